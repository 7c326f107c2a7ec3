/*
 * Builds the pictures and sounds of the special attacks from emitters, modelled shapes and
 * synthesised tones, all hung on or below the object passed in. Building happens once. From then
 * on a Timeline component hands its callback the seconds since the object was switched on, and the
 * callbacks work out positions, turns and scales from that number instead of adding up frame by
 * frame, so switching the object off and on replays the look. Emitter delays, tone starts and
 * timeline formulas count from that same moment, so they have to be changed together. Many of the
 * lengths come from attack_times, which the animation clips use too.
 */
#include "content/attacks/attack_looks.h"

#include "content/effects/effects.h"
#include "content/models/creatures.h"
#include "content/models/kit.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/render/camera.h"
#include "player/attacks/special_attack.h"

namespace content::attack_looks {

using namespace effects;
using namespace attack_times;
using namespace palette;
using synth::Noise;

namespace {

// Sizes written in terms of this follow the attack's rules, so a change of reach widens the
// picture as well. Distances written as plain numbers, such as the 11 in Shark, do not follow.
constexpr float kReach = Ostrel::SpecialAttack::kReach;

// Keeps the clock behind Animate. The clock belongs to one component, so several timelines on the
// same object run side by side without sharing anything.
class Timeline : public Component {
public:
    explicit Timeline(std::function<void(float)> atTime) : atTime(std::move(atTime)) {}

private:
    // The assignment resets the clock and passes the 0 on, so a callback gets exactly 0 once at
    // each start. FacingChild depends on that value to notice the start.
    void OnSwitchOn() override { atTime(clock = 0); }
    void OnFrame() override { atTime(clock += timing::Delta()); }

    std::function<void(float)> atTime;
    float clock = 0;
};

// Gives the attack sounds the same echo and level. The looped sound of Whirlwind goes its own way,
// since it has to repeat.
void Sound(Object& object, const std::string& name, std::vector<synth::Tone> tones) {
    AddSound(object, synth::Effect(name, std::move(tones), {.echo = .25f}), .75f);
}

// A blow whose pitch sinks to a third while it sounds: Boom(0, 90) slides from 90 to 30.
synth::Tone Boom(float start, float pitch, float length = .9f) {
    return {.from = pitch, .to = pitch / 3, .start = start, .length = length, .drive = 2};
}

// Noise whose lowpass limit slides from one value to the other. Rising limits swell and brighten,
// as 500 to 5000 in Kick; falling ones die away like a blast, as 7000 to 900 in Shark. A long
// attack makes it creep in rather than hit.
synth::Tone Rush(float start, float length, float from, float to, float attack = .004f) {
    return {.wave = Noise,
            .start = start,
            .length = length,
            .volume = .8f,
            .attack = attack,
            .decay = 1,
            .lowpass = from,
            .lowpassTo = to};
}

/// Rings that run out to the edge of what is hurt.
void Waves(Object& object, uint32_t color, float delay, float reach = kReach) {
    // Raised a little so that the rings do not lie in the ground. Two follow each other .14 s
    // apart, and their size is a full width, hence twice the reach.
    Object& level = object.AddChild("Waves", {0, .25f, 0});
    for (float late : {0.f, .14f})
        Rings(Rgb(color)).Burst(1).Delay(delay + late).Size(reach * 2).Life(.7f).AddTo(level);
}

/// Copies of a shape that keep their colours' brightness and stay upright.
Emitter Standing(const std::string& name, const std::function<Shape()>& shape) {
    // Starts from Flames and replaces its colours, sizes and spin with constant ones, so that the
    // shape's own colours show unchanged. A caller may still set others afterwards, as Bolts does.
    Emitter emitter = Flames().Colors({kWhite}).Sizes({1}).Spin(0).Size(1);
    // The name is the key for the mesh and the shape is passed as a builder, so two different
    // shapes must not share a name.
    emitter.mesh = Cached(name, [&] { return shape().ToMesh(); });
    emitter.upright = true;
    return emitter;
}

// The mesh is white, so one bolt shape serves any colour: the tint runs from white to the colour
// given. The short lives make the bolts flicker.
Emitter Bolts(Color color) {
    return Standing("Bolt",
                    [] {
                        Shape bolt;
                        Vec3 from;
                        for (int i = 1; i <= 9; ++i) {
                            // Each joint is 2.4 higher than the last, so nine rods reach 21.6.
                            // Sine and cosine of uneven steps throw the joints sideways by up to
                            // 1.1 and .9, which looks random but gives the same bolt each time.
                            Vec3 to{std::sin(i * 2.6f) * 1.1f, i * 2.4f, std::cos(i * 3.7f) * .9f};
                            bolt += Rod(from, to, .14f, .14f, kWhite, 4);
                            // Joints 3, 6 and 9 grow a thin branch that crosses to the other side
                            // and down: from x = 1 it ends at x = -1.5, 2.5 lower.
                            if (i % 3 == 0) bolt += Rod(to, to + Vec3(-to.x * 2.5f, -2.5f, 1), .1f, 0, kWhite, 4);
                            from = to;
                        }
                        return bolt;
                    })
        .Colors({kWhite, color})
        .Life(.14f, .26f);
}

/// Twisting bands of wind, 1 m in radius at the top and 1 m high.
Shape Funnel(uint32_t light, uint32_t dark, float thickness) {
    Shape band;
    // A point on the spiral for t from 0 at the foot to 1 at the top. It makes 900 degrees, two
    // and a half turns, while the radius grows from .2 to 1, slowly at first because t is squared.
    auto at = [](float t) { return Euler(0, t * 900, 0) * Vec3(0, t, .2f + .8f * t * t); };
    for (int i = 0; i < 30; ++i) {
        Vec3 a = at(i / 30.f), b = at((i + 1) / 30.f), up = kUp * thickness;
        // The band has a constant upright height in the funnel's own units, so scaling stretches
        // it too: .17 becomes 1.53 in Tornadoes, which is 9 high, and .035 becomes about .25 in
        // Whirlwind, which is 7 high. Of every six pieces four are light and two dark, which makes
        // the spinning visible.
        band += Sheet({a, b, b + up, a + up}, Glow(i % 6 < 4 ? light : dark));
    }
    return band.Around(2);
}

Shape SharkShape() {
    // The nose points along +z, the direction that LookRotation in Shark turns along the leap. A
    // model built the other way round would swim backwards.
    Shape shark = Hull(
        {{-4.6f, .25f, .4f}, {-2, 1.3f, 1.5f}, {.6f, 2.1f, 2.2f}, {2.6f, 1.7f, 1.3f, .35f}, {4.3f, .25f, .25f, .7f}},
        Slate, 8);
    shark += Hull({{-2.4f, .7f, .5f, -.45f}, {.6f, 1.8f, 1.1f, -.65f}, {2, 1.5f, .6f, -.85f}, {3.5f, .6f, .25f, -1.3f}},
                  White, 8);
    shark += Box({1.1f, .7f, .8f}, Crimson).At(0, -.4f, 2.2f);
    shark += Profile({{1, .9f}, {-.9f, 2.7f}, {-.9f, .8f}}, .22f, Slate);
    shark += Profile({{-4.1f, 0}, {-5.8f, 2.1f}, {-5.1f, 0}, {-5.5f, -1.4f}}, .2f, Slate);
    // Side fin and eye are joined first and mirrored together, so only one side is written down.
    shark += (Sheet({{.9f, -.4f, 1.3f}, {2.9f, -1.5f, -.4f}, {.9f, -.4f, 0}}, Slate) +
              Sphere(.16f, Black, 5).At(.68f, .6f, 2.9f))
                 .Mirrored();
    // Four teeth step forward by .33 and inward by .12 each, from x = .55 to x = .19, following
    // the narrowing snout; the mirror makes them eight. These are turned over to point down, while
    // the next row stays upright to meet them.
    shark += Cone(.11f, .45f, White, 4).Turned(180).At(.55f, -.35f, 2.6f).Repeated(4, {-.12f, .13f, .33f}).Mirrored();
    shark += Cone(.11f, .45f, White, 4).At(.55f, -.5f, 2.3f).Repeated(4, {-.1f, -.14f, .33f}).Mirrored();
    return shark;
}

/// Its handle's end is at the origin.
Shape HammerShape() {
    return Cylinder(.05f, 1.1f, Glow(Tan), 6).At(0, .45f, 0) + Box({.3f, .3f, .52f}, Glow(Gold), .04f).At(0, 1, 0) +
           Box({.34f, .34f, .08f}, Glow(White), .02f).At(0, 1, -.2f).Repeated(2, {0, 0, .4f});
}

// The blade points up, away from the grip near the origin, as a hand needs it. SwordRain turns the
// same shape over.
Shape SwordShape() {
    return Loft({{.14f, .16f, .04f}, {1.1f, .13f, .04f}, {1.35f, .01f, .01f}}, Glow(Pink), 4) +
           Box({.42f, .07f, .08f}, Glow(Purple)).At(0, .12f, 0) + Cylinder(.035f, .3f, Glow(White), 5).At(0, -.04f, 0);
}

/// Below an effect that is only moved: it faces the way the view does when it starts.
Object& FacingChild(Object& object) {
    Object& child = object.AddChild("Facing");
    Animate(child, [&child](float time) {
        // Reads the view only at the start, so the effect does not swing round when the player
        // looks elsewhere during the attack. Only the yaw is taken, which keeps it level when the
        // camera looks down. Without a current camera the rotation stays as it was.
        if (auto camera = Camera::Current(); camera && time == 0) child.SetRotation(Euler(0, camera->Self().Yaw(), 0));
    });
    return child;
}

/// Switches its object off that many seconds after it was switched on.
void EndsAfter(Object& object, float seconds) {
    // Adds a timeline of its own, so it can be combined with others on the object. Switching off
    // also stops emitters that have no time limit, and a later switch-on starts the count again
    // from 0.
    Animate(object, [&object, seconds](float time) {
        if (time > seconds) object.SetActive(false);
    });
}

MaterialPtr GoldSkin() {
    return SkinMaterial(
        "Stampede", Skin("Stampede", {.main = Amber, .second = Cream, .trim = White, .frame = Brown, .light = Yellow}));
}

// One state and no way out of it, so the legs gallop for as long as the horse is shown. It does
// not carry the horse anywhere: Stampede moves its horses by timeline, and StampedeCall lets them
// run on the spot. All horses of a look share the one controller.
std::shared_ptr<AnimationController> Gallop() {
    auto gallop = std::make_shared<AnimationController>();
    gallop->State("Move", clips::CreatureMove(Creature::Horse, 14));
    return gallop;
}

}  // namespace

void Animate(Object& object, std::function<void(float)> atTime) { object.Add<Timeline>(std::move(atTime)); }

// The delays fit the SuperKick clip, which lasts kKick = 1 s: it moves forward from .2 and has its
// leg out from .34, where the Boom sounds.
void Kick(Object& object) {
    Streaks(Rgb(Yellow)).Rate(160, .4f).Delay(.25f).Cone(22, .7f).Speed(14, 24).Size(.12f, .22f).AddTo(object);
    // Rings otherwise lie flat; the child's quarter turn stands them up as hoops across the
    // direction of the kick.
    Rings(Rgb(Amber))
        .Rate(12, .35f)
        .Delay(.28f)
        .Size(4.5f)
        .Life(.35f)
        .AddTo(object.AddChild("Hoops", {}, Euler(90, 0, 0)));
    Sound(object, "SuperKick", {Rush(.1f, .4f, 500, 5000, .2f), Boom(.34f, 220, .3f)});
}

void GroundSmash(Object& object) {
    Waves(object, Sand, 0);
    for (int ring = 1; ring <= 4; ++ring) {
        // Rings of rock grow outwards: heights 1.6, 2.5, 3.4 and 4.3, the last ring standing 1.5
        // inside the reach.
        const float radius = ring * kReach / 4 - 1.5f, height = .7f + ring * .9f;
        Shape rock = Cone(.35f + ring * .35f, height, ring % 2 ? Brown : Tan, 5)
                         .Turned(18, ring * 20)
                         .At(0, height * .4f, radius);
        Object& rocks = AddShape(object, "Rocks", rock.Around(5 + ring * 4).Turned(0, ring * 17));
        Animate(rocks, [&rocks, ring, height](float time) {
            // Rises within .12 s, each ring .07 s after the one before, so the fourth starts at
            // .21 s. The second factor has its ends swapped to count down, and all rings sink
            // together from .8 to 1.05 s. The product counts on InverseLerp staying between 0 and
            // 1.
            const float up = InverseLerp(0, .12f, time - (ring - 1) * .07f) * InverseLerp(1.05f, .8f, time);
            // At up = 0 the ring is lowered by its own full height, and at 1 it stands where it
            // was modelled.
            rocks.SetLocalPosition({0, (up - 1) * height, 0});
        });
    }
    Shards(Rgb(Tan)).Burst(70).Disc(kReach * .7f, 25).Speed(7, 14).Size(.3f, .7f).AddTo(object);
    Sound(object, "GroundSmash", {Boom(0, 90), Rush(0, 1, 900, 120), Boom(.15f, 60)});
}

void RunSmash(Object& object) {
    Waves(object, Red, 0);
    // The speed is a multiple of the reach, so the wall of fire still spreads with the rings when
    // the reach is changed.
    Flames(Rgb(Red)).Burst(120).Ring(1).Speed(kReach * 1.1f).Size(.9f, 1.7f).Life(.85f).AddTo(object);
    Flames().Burst(26).Disc(.9f, 8).Speed(6, 22).Size(.7f, 1.4f).Life(.7f).AddTo(
        object.AddChild("Pillar", {0, 0, 1.6f}));
    Sound(object, "RunSmash", {Boom(0, 150, .6f), Rush(0, 1.1f, 5000, 300)});
}

void Shark(Object& object) {
    constexpr float kBite = kShark * .45f;
    Object& pool = AddShape(object, "Pool", Cylinder(kReach, .04f, Water, 28).At(0, .2f, 0));
    Object& shark = AddShape(object, "Shark", SharkShape());
    Puffs(Rgb(Sky)).Rate(50).Sphere(1.2f).Gravity(1).Size(.3f, .7f).AddTo(shark);
    Animate(object, [&pool, &shark](float time) {
        // The pool opens in .5 s and closes in the last .3 s. The .01 keeps the scale above zero,
        // since a scale of zero flattens the shape and cannot be inverted.
        const float wide = .01f + InverseLerp(0, .5f, time) * InverseLerp(kShark, kShark - .3f, time);
        pool.SetLocalScale({wide, 1, wide});
        // Time measured from the top of the leap, in units of .85 s. At the start t is about
        // -1.16, which puts the shark some 6 below the ground and out of sight; it breaks the
        // surface near .35 s and dives back near 1.63 s.
        const float t = (time - kBite) / .85f;
        // The look direction is the slope of the path itself, 11 across and -16t up, so the nose
        // rises before the top and dips after it. The -2 turns it slightly towards the robot.
        shark.SetLocalPose({t * 11, 4.6f - 8 * t * t, 11}, LookRotation({11, -16 * t, -2}));
    });
    Waves(object, White, kBite);
    Puffs(Rgb(White))
        .Burst(90)
        .Delay(kBite)
        .Disc(kReach * .9f, 10)
        .Speed(5, 10)
        .Gravity(1.5f)
        .Size(.4f, .9f)
        .AddTo(object);
    Sound(object, "SharkLeap",
          {Rush(0, .9f, 400, 2500, .4f),
           {.wave = synth::Saw,
            .from = 82,
            .to = 87,
            .length = .9f,
            .volume = .5f,
            .decay = 0,
            .lowpass = 500,
            .tremolo = .9f},
           Boom(kBite, 180, .2f),
           Rush(kBite, 1.1f, 7000, 900)});
}

// Strikes from kStrike, .4 s, the moment when the Thunder clip has the arm up. The Square tone
// climbs for exactly that long and breaks off into the first clap.
void Thunder(Object& object) {
    constexpr float kStrike = kThunder * .2f;
    Bolts(Rgb(Yellow)).Rate(60, 1.3f).Delay(kStrike).Disc(kReach).AddTo(object);
    // Starts .1 s before the others, so that the raised hand seems to call the rest down.
    Bolts(Rgb(Yellow)).Rate(10, 1.3f).Delay(kStrike - .1f).AddTo(object.AddChild("Caller", {.3f, 3, 0}));
    Streaks(Rgb(Yellow)).Rate(150, 1.3f).Delay(kStrike).Disc(kReach, 50).Speed(5, 10).Size(.15f).AddTo(object);
    Waves(object, Yellow, kStrike);
    Sound(object, "ThunderCall",
          {{.wave = synth::Square, .from = 90, .to = 1400, .length = kStrike, .volume = .3f, .decay = 0},
           Rush(kStrike, .5f, 9000, 800),
           Rush(.8f, .4f, 8000, 600),
           Rush(1.2f, .8f, 9000, 200),
           Boom(kStrike, 70, 1.4f)});
}

void Tornadoes(Object& object) {
    constexpr float kPeak = kTornado * .74f;
    // Built once and shared by the seven funnels. Its top is 3 in radius, which the path below
    // allows for.
    const MeshPtr mesh = Funnel(Silver, Slate, .17f).Scaled({3, 9, 3}).ToMesh();
    for (int i = 0; i < 7; ++i) {
        Object& funnel = AddMesh(object, "Funnel", mesh);
        Puffs(Rgb(Sand)).Rate(18).Ring(.8f).Speed(2, 4).Size(.5f, 1).AddTo(funnel);
        Animate(funnel, [&funnel, i](float time) {
            // Each funnel circles at 70 degrees a second while moving out from 9 to kReach - 3, so
            // that its rim, 3 wide, touches the edge of the reach at kPeak, 1.92 s. The 7.f keeps
            // the spacing a fraction.
            funnel.SetLocalPose(Euler(0, i * 360 / 7.f + time * 70, 0) * Vec3(0, 0, Lerp(9, kReach - 3, time / kPeak)),
                                Euler(0, time * 800, 0));
            funnel.SetLocalScale(Vec3(.01f + InverseLerp(0, .7f, time) * InverseLerp(kTornado, kTornado - .3f, time)));
        });
    }
    Waves(object, Silver, kPeak);
    Sound(object, "Tornadoes", {Rush(0, kTornado, 250, 2200, 1.6f), Boom(kPeak, 100, .6f)});
}

void Stampede(Object& object) {
    constexpr float kSeconds = 1.3f;
    auto gallop = Gallop();
    const MaterialPtr gold = GoldSkin();
    // Pairs to the left and right, closer together in front than behind, with the way straight
    // ahead and straight back left open.
    for (float yaw : {-150.f, -85.f, -48.f, -18.f, 18.f, 48.f, 85.f, 150.f}) {
        Object& horse = object.AddChild("Horse", {}, Euler(0, yaw, 0));
        AddCreature(horse, Creature::Horse, gold);
        horse.Add<Animator>(gallop);
        Puffs(Rgb(Cream)).Rate(22).Sphere(.4f).Size(.4f, .8f).AddTo(horse);
        Animate(horse, [&horse, yaw](float time) {
            // The position is in the parent's space, where the horse's own rotation does not
            // count, so the yaw has to be applied again to make it run the way it faces.
            horse.SetLocalPosition(Euler(0, yaw, 0) * kForward * Lerp(2, kReach, time / kSeconds));
            horse.SetLocalScale(Vec3(.01f + InverseLerp(0, .15f, time) * InverseLerp(kSeconds, kSeconds - .2f, time)));
        });
    }
    Waves(object, Amber, 0);
    std::vector<synth::Tone> tones{Boom(0, 110, .5f),
                                   {.wave = synth::Saw,
                                    .from = 1100,
                                    .to = 520,
                                    .start = .1f,
                                    .length = .8f,
                                    .volume = .35f,
                                    .lowpass = 2600,
                                    .vibrato = .25f,
                                    .wobbleRate = 13}};
    // The whole-number division hoof / 3 counts groups, and each group waits .06 s more. Hooves 0,
    // 1, 2 fall at .10, .18, .26 and hoof 3 at .40, which gives the three-beat gallop. Reordering
    // the factors would even out the rhythm.
    for (int hoof = 0; hoof < 12; ++hoof) tones.push_back(Boom(.1f + hoof * .08f + hoof / 3 * .06f, 260, .05f));
    Sound(object, "Stampede", tones);
    // The horses have only shrunk to .01 by then and their dust has no time limit, so the whole
    // object is switched off.
    Animate(object, [&object](float time) {
        if (time > kSeconds) object.SetActive(false);
    });
}

// Uses kSpinReach instead of the general reach, and the sound lasts kSpin. The streaks have no end
// of their own and run until the object is switched off.
void Spin(Object& object) {
    Streaks(Rgb(Lime)).Rate(160).Ring(1).Speed(14, 18).Swirl(260).Size(.15f, .3f).Life(.5f).AddTo(
        object.AddChild("Blades", {0, 1.5f, 0}));
    Waves(object, Lime, 0, kSpinReach);
    Sound(object, "Spin",
          {{.wave = synth::Saw,
            .from = 160,
            .to = 420,
            .length = kSpin,
            .decay = .6f,
            .lowpass = 1400,
            .tremolo = .9f,
            .wobbleRate = 13}});
}

// Has no timeline and no end: funnel, leaves, rings and sound go on until the object is switched
// off. Funnel and rings are both sized by kWhirlReach, as the funnel shape has a radius of 1 at
// its top.
void Whirlwind(Object& object) {
    AddShape(object, "Funnel", Funnel(Teal, White, .035f).Scaled({kWhirlReach, 7, kWhirlReach}));
    Shards(Rgb(Green)).Rate(30).Disc(kWhirlReach).Speed(4, 7).Gravity(0).Swirl(300).AddTo(object);
    Rings(Rgb(Teal)).Rate(3).Size(kWhirlReach * 2).AddTo(object.AddChild("Edge", {0, .25f, 0}));
    AddLoop(object,
            synth::Effect("Whirlwind",
                          {{.wave = Noise, .length = 2, .decay = 0, .lowpass = 650, .tremolo = .6f, .wobbleRate = 3}},
                          {.loop = true}),
            .5f);
}

void FireRain(Object& object) {
    // Height, speed and delay belong together: from 22 up, a flame at 26 a second needs about .85
    // s, which is when the flames on the ground start. The negative speeds send a disc's particles
    // down.
    Object& sky = object.AddChild("Sky", {0, 22, 0});
    Flames().Rate(70, 1.7f).Disc(kReach).Speed(-26, -22).Size(.9f, 1.5f).Sizes({1}).Life(1).AddTo(sky);
    Streaks(Rgb(Orange)).Rate(110, 1.7f).Disc(kReach).Speed(-28, -24).Size(.3f, .5f).Stretch(.14f).Life(.9f).AddTo(sky);
    Flames().Rate(170, 1.4f).Delay(.85f).Disc(kReach, 20).Speed(2, 6).Size(.8f, 1.7f).AddTo(object);
    Waves(object, Orange, 1);
    Sound(object, "FireRain",
          {{.from = 2200, .to = 500, .length = 1, .volume = .25f, .decay = 0},
           Rush(.9f, 1.6f, 2500, 400),
           Boom(1, 120, .4f),
           Boom(1.3f, 95, .4f),
           Boom(1.55f, 140, .4f),
           Boom(1.9f, 85, .5f)});
}

void HammerFall(Object& object) {
    Object& facing = FacingChild(object);
    // The offset fits the scale of 9. The handle's end stays at x = -9, and the head, 1 along the
    // handle, comes down 9 further on at x = 0, right above Impact.
    Object& hammer = AddShape(facing, "Hammer", HammerShape(), {}, {-9, 2.2f, 13});
    Animate(hammer, [&hammer](float time) {
        // Squaring the fraction makes the fall speed up. It ends at 1 s, the delay used by the
        // stars, the shards, the rings and the deep tones.
        const float fall = InverseLerp(.7f, 1, time);
        hammer.SetLocalRotation(Euler(0, 90, 0) * Euler(Lerp(20, 90, fall * fall), 0, 0));
        hammer.SetLocalScale(Vec3(.01f + 9 * InverseLerp(0, .35f, time) * InverseLerp(2.55f, 2.3f, time)));
    });
    Object& impact = facing.AddChild("Impact", {0, 0, 13});
    Stars(Rgb(Yellow)).Burst(70).Delay(1).Dome(2).Speed(8, 22).Size(.9f, 1.6f).Life(1.1f).AddTo(impact);
    Shards(Rgb(Concrete)).Burst(40).Delay(1).Disc(4, 40).Speed(8, 16).Size(.4f, .8f).AddTo(impact);
    Waves(object, Gold, 1);
    Sound(object, "HammerFall",
          {Rush(.6f, .4f, 300, 3000, .3f),
           Boom(1, 80),
           {.wave = synth::Triangle, .from = 523, .start = 1, .length = 1.4f, .volume = .6f},
           {.from = 1381, .start = 1, .length = 1, .volume = .4f}});
}

void SwordRain(Object& object) {
    auto swords = [] {
        // Turned tip down and scaled, the blade reaches about 4.6 below its origin; lifting it by
        // 3.9 leaves the point roughly .7 in the ground.
        return Standing("Falling sword", [] { return SwordShape().Turned(0, 20, 180).Scaled(3.4f).At(0, 3.9f, 0); });
    };
    // Two emitters make one rain. These fall 34 * .55 = 18.7 from a height of 19, and the first
    // arrive at .4 + .55 = .95 s. Just then the second emitter starts to place the same sword
    // standing still, as if stuck. Changing height, speed or life breaks the join.
    swords().Rate(60, 1.1f).Delay(.4f).Disc(kReach).Speed(-34).Life(.55f).AddTo(object.AddChild("Sky", {0, 19, 0}));
    swords().Rate(130, .45f).Delay(.95f).Disc(kReach).Life(1.15f).AddTo(object);
    Waves(object, Magenta, 1);
    auto tones =
        synth::Arpeggio({100, 96, 103, 98, 105, 93, 101}, .1f, {.wave = synth::Triangle, .start = .95f, .length = .5f});
    tones.push_back(Rush(.3f, .8f, 2000, 9000, .6f));
    Sound(object, "SwordRain", tones);
}

void BlueBlaze(Object& object) {
    Flames(Rgb(Blue)).Rate(50, .6f).Disc(1.6f).Speed(4, 8).Swirl(300).Size(.3f, .6f).AddTo(object);
    // Bursts out when the coil above stops, at .6 s. At 260 a second and a life of 1 s about 260
    // flames are alive at once, which the limit of 300 has room for.
    Flames(Rgb(Blue))
        .Rate(260, 1.4f)
        .Delay(.6f)
        .Ring(2.5f)
        .Speed(kReach * .85f)
        .Gravity(-.7f)
        .Size(.7f, 1.5f)
        .Life(1)
        .Limit(300)
        .AddTo(object);
    Waves(object, Cyan, .6f);
    Sound(object, "BlueBlaze",
          {{.wave = synth::Saw, .from = 60, .to = 240, .length = .6f, .volume = .5f, .decay = 0, .lowpass = 900},
           Rush(.6f, 1.9f, 1200, 4500),
           Boom(.6f, 130, .5f)});
}

void HandHammer(Object& object) { AddShape(object, "Hammer", HammerShape()); }
void HandSword(Object& object) { AddShape(object, "Sword", SwordShape()); }

void Pull(Object& object) {
    // Turned so that particles leaving the disc fly back towards the robot. At 24 a second for .65
    // s the rings cover 15.6 of the 17, shrinking to .3 of their size on the way. At 1 s the pull
    // ends and the burst at Near answers it.
    Object& far = object.AddChild("Far", {0, 1.6f, 17}, Euler(-90, 0, 0));
    Rings(Rgb(Magenta))
        .Rate(12, 1)
        .Disc(0)
        .Speed(24)
        .Size(6)
        .Sizes({1, .3f})
        .Colors({Rgb(Magenta)})
        .Life(.65f)
        .AddTo(far);
    Streaks(Rgb(Pink)).Rate(90, 1).Disc(3).Speed(24).Size(.15f).Life(.6f).AddTo(far);
    Streaks(Rgb(Magenta))
        .Burst(50)
        .Delay(1)
        .Cone(18, .5f)
        .Speed(20, 35)
        .Size(.2f)
        .AddTo(object.AddChild("Near", {0, 1.6f, 2}));
    Sound(object, "Attraction",
          {{.from = 900, .to = 140, .length = 1, .decay = 0, .vibrato = .2f, .wobbleRate = 16}, Boom(1, 300, .4f)});
}

void SmashWindUp(Object& object) {
    // The ground gathers under the robot as it leaps: dust drawn in and stones that rise, until the blow lands.
    constexpr float kLands = kSmash * .5f;
    // A negative speed draws the dust inwards from the ring. It stops .1 s before kLands, the 1 s
    // at which the HulkSmash clip strikes.
    Puffs(Rgb(Sand))
        .Rate(90, kLands - .1f)
        .Ring(3.5f)
        .Speed(-4, -2)
        .Gravity(-.25f)
        .Size(.5f, 1)
        .Life(.6f)
        .AddTo(object.AddChild("Dust", {0, .2f, 0}));
    Shards(Rgb(Tan)).Rate(45, kLands - .2f).Disc(4).Speed(2, 5).Gravity(-.15f).Size(.25f, .55f).Life(.8f).AddTo(object);
    Glows(Rgb(Orange))
        .Rate(10, kLands)
        .Sphere(.3f)
        .Size(1.3f, 1.7f)
        .Life(.3f)
        .AddTo(object.AddChild("Fists", {0, 2.4f, .4f}));
    // Sizes that run from 1 down to .2 turn the usual wave round, so the rings close in instead of
    // spreading.
    Rings(Rgb(Sand)).Rate(5, kLands).Sizes({1, .2f}).Size(9).Life(.5f).AddTo(object.AddChild("Gather", {0, .25f, 0}));
    EndsAfter(object, kLands + .2f);
}

void RunCharge(Object& object) {
    // The charging fist burns and leaves a trail of fire along the run.
    constexpr float kStrikes = kRun * .35f;
    // Not attached, so the flames stay where they were born while the fist moves on, and that
    // makes the trail. The glow two lines on is attached and keeps to the fist. All stop at
    // kStrikes, .7 s, where the RunSmash clip punches.
    Flames(Rgb(Red)).Rate(150, kStrikes).Sphere(.3f).Speed(0, 1).Size(.25f, .5f).Life(.35f, .5f).AddTo(object);
    Streaks(Rgb(Orange)).Rate(90, kStrikes).Sphere(.8f).Speed(3, 7).Size(.08f, .14f).AddTo(object);
    Glows(Rgb(Red)).Rate(12, kStrikes).Size(1.4f, 1.8f).Life(.2f).Attached().AddTo(object);
    EndsAfter(object, kStrikes + .3f);
}

void FireballCharge(Object& object) {
    // A ball of fire swells in the hand, drawing sparks in, before it is thrown.
    Flames(Rgb(Orange)).Rate(90).Sphere(.35f).Speed(0, .4f).Size(.35f, .6f).Life(.25f, .4f).Attached().AddTo(object);
    Glows(Rgb(Amber)).Rate(14).Size(1.6f, 2.2f).Life(.2f).Attached().AddTo(object);
    Stars(Rgb(Yellow)).Rate(40).Sphere(1.4f).Speed(-3, -2).Size(.2f, .35f).Life(.4f).Attached().AddTo(object);
    // Grows from .3 to 1.3 of its size over kLaunch. The emitters are attached so that the ball
    // stays together while the hand moves.
    Animate(object, [&object](float time) { object.SetLocalScale(Vec3(.3f + InverseLerp(0, kLaunch, time))); });
}

void StampedeCall(Object& object) {
    // Two golden horses gallop beside the robot as it rears, before the herd breaks out.
    auto gallop = Gallop();
    const MaterialPtr gold = GoldSkin();
    for (float side : {-2.6f, 2.6f}) {
        Object& horse = object.AddChild("Horse", {side, 0, .8f});
        AddCreature(horse, Creature::Horse, gold);
        horse.Add<Animator>(gallop);
        Puffs(Rgb(Cream)).Rate(30).Ring(.6f).Speed(1, 2).Size(.4f, .8f).AddTo(horse);
        Animate(horse, [&horse](float time) {
            // Full size from .15 s until kStomp, then gone within .1 s. EndsAfter waits .05 s
            // longer, so the switch-off cuts no visible horse.
            horse.SetLocalScale(
                Vec3(.01f + 1.1f * InverseLerp(0, .15f, time) * InverseLerp(kStomp + .1f, kStomp, time)));
        });
    }
    Stars(Rgb(Yellow)).Rate(50, kStomp).Disc(1.4f).Speed(2, 4).Swirl(200).AddTo(object);
    EndsAfter(object, kStomp + .15f);
}

void FireRainCall(Object& object) {
    // Fire rises from the raised hands into the sky, from where it will rain.
    constexpr float kUntil = kCastEffect + .5f;
    for (float side : {-.7f, .7f}) {
        Flames(Rgb(Red))
            .Rate(110, kUntil)
            .Disc(.25f, 6)
            .Speed(16, 24)
            .Size(.5f, .9f)
            .Colors({Rgb(Yellow), Rgb(Orange), Rgb(Red), Rgb(Crimson)})
            .Life(.7f, .9f)
            .AddTo(object.AddChild("Column", {side, 2.8f, 0}));
    }
    // High and ahead of the robot. The switch-off comes 1 s after the last emission, which gives
    // the flames, with their life of .8 s, time to burn out.
    Object& cloud = object.AddChild("Cloud", {0, 10, 12});
    Flames(Rgb(Red)).Rate(60, kUntil).Disc(7).Speed(0, 1).Size(1.6f, 2.6f).Sizes({.2f, 1, 1, 0}).Life(.8f).AddTo(cloud);
    Puffs(Rgb(Slate)).Rate(30, kUntil).Disc(8).Speed(0, 1).Size(2, 3).Life(1.2f).AddTo(cloud);
    EndsAfter(object, kUntil + 1);
}

// Gravity below zero makes the coil climb while Swirl turns it. Emission ends .2 s after
// kCastEffect, so the call overlaps the beginning of the blaze.
void BlazeCall(Object& object) {
    // Blue fire coils round the robot and climbs before it bursts out.
    constexpr float kUntil = kCastEffect + .2f;
    Flames(Rgb(Blue))
        .Rate(160, kUntil)
        .Ring(1.6f)
        .Speed(1, 2)
        .Gravity(-.6f)
        .Swirl(420)
        .Size(.5f, .9f)
        .Life(.7f)
        .AddTo(object.AddChild("Coil", {0, .3f, 0}));
    Glows(Rgb(Cyan))
        .Rate(8, kUntil)
        .Sphere(.4f)
        .Size(3.5f, 4.5f)
        .Life(.4f)
        .AddTo(object.AddChild("Core", {0, 1.4f, 0}));
    Rings(Rgb(Cyan)).Rate(6, kUntil).Sizes({1, .25f}).Size(5).Life(.45f).AddTo(object.AddChild("Draw", {0, .25f, 0}));
    EndsAfter(object, kUntil + .8f);
}

void Storm(Object& object) {
    // The limit is exactly what lives at once: 900 a second for .5 s is 450. Falling from 13 at 26
    // to 30 a second, a drop covers 13 to 15 and so reaches the ground before it vanishes.
    Streaks(Rgb(Sky)).Rate(900).Disc(18).Speed(-30, -26).Size(.07f).Stretch(.05f).Life(.5f).Limit(450).AddTo(
        object.AddChild("Rain", {0, 13, 4}));
    // Heavy clouds roll in low over the street ahead, lit from inside by flashes.
    Object& clouds = object.AddChild("Clouds", {0, 11, 12});
    // Fills the sky at once with clouds that live 6 s. The next emitter, with 8 a second living 3
    // to 4 s, keeps 24 to 32 up after these have gone.
    Puffs(Rgb(Slate)).Burst(24).Disc(11).Speed(0, .5f).Size(4, 6).Sizes({.6f, 1, 1, 1}).Life(6).AddTo(clouds);
    Puffs(Rgb(Charcoal)).Rate(8).Disc(12).Speed(0, .5f).Size(4, 6).Life(3, 4).AddTo(clouds);
    Glows(Rgb(Sky)).Rate(3).Disc(9).Size(10, 14).Life(.15f).AddTo(clouds);
    Bolts(Rgb(Sky)).Burst(2).Disc(8).Size(1.4f, 2).AddTo(object.AddChild("First", {0, 0, 14}));
}

void Lightning(Object& object) {
    // SelfDestroying wraps the builder, and the result is called on the object straight away.
    // Seven a second for 3 s make about 21 bolts.
    SelfDestroying([](Object& bolts) { Bolts(Rgb(Sky)).Rate(7, 3).Disc(12).Size(1.6f, 2.4f).AddTo(bolts); })(object);
}

void Gust(Object& object) {
    // Wind that blows ahead, pale and straight, where the whirling attacks turn.
    Object& blow = object.AddChild("Blow", {0, 1.4f, .8f});
    Streaks(Rgb(White))
        .Rate(360, .7f)
        .Cone(26, 2.2f)
        .Speed(20, 28)
        .Size(.14f, .22f)
        .Stretch(.06f)
        .Life(.4f)
        .AddTo(blow);
    Puffs(Rgb(Silver)).Rate(50, .7f).Cone(30, 1.5f).Speed(8, 13).Drag(2).Size(.8f, 1.4f).Life(.6f).AddTo(blow);
    // A cone of 0 degrees sends the rings straight ahead, 14 * .55 = 7.7 far.
    Rings(Rgb(White)).Rate(7, .7f).Cone(0).Speed(14).Size(5).Life(.55f).AddTo(blow);
    Sound(object, "Gust", {Rush(0, .7f, 500, 3000, .25f)});
}

void ArmourBlast(Object& object) {
    // The same .46 stands in the callback of the ChangeCloth state, so both have to change
    // together; with kCloth = 2.2 it is about 1 s. The pieces are white to take the tints.
    constexpr float kBlast = kCloth * .46f;
    Stars(Rgb(Cyan)).Rate(70, kBlast).Disc(1.3f).Speed(2, 4).Swirl(400).AddTo(object);
    Pieces(Box({1, .7f, .12f}, kWhite, .04f).ToMesh())
        .Tints({Rgb(Blue), Rgb(White), Rgb(Cyan), Rgb(Red)})
        .Burst(170)
        .Delay(kBlast)
        .Dome(1)
        .Speed(8, kReach)
        .Gravity(.4f)
        .Size(.4f, .9f)
        .Life(1.1f)
        .AddTo(object.AddChild("Chest", {0, 1.6f, 0}));
    Waves(object, White, kBlast);
}

}  // namespace content::attack_looks
