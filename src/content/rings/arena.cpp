// A ring, its stands and its crowd.
#include "content/animations/biped_clips.h"
#include "content/models/people.h"
#include "content/rings/rings.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "content/ui/theme.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "world/near_player.h"

namespace content::rings {
using namespace palette;

namespace {

// Builds the place of a fight from plain shapes: the ring with its sign, three stands and the
// crowd. Meshes are cached under fixed keys and shared between rings, while the champion's
// material fills in the colour slots, so one shape serves every champion. The stands' mesh, their
// colliders and the fans' seats are all worked out from RowTop, which keeps them in line when a
// row changes. AddWalls serves both the low ropes and the tall barrier that goes on and off with
// the crowd.
constexpr int kRows = 2, kSeatsInRow = 5;
constexpr float kStandYaws[] = {90, 180, 270};

/// The middle of the top of a row, on the stand that lies ahead of the ring.
Vec3 RowTop(int row) { return {0, 0.6f * (row + 1), 11.5f + 1.5f * row}; }

// The layers end at slightly different heights so that no two top faces share a plane and flicker:
// the rim at .14, the mat at .16, the two discs at .17 and .18.
Shape RingShape() {
    const float side = 2 * kRingHalf;
    Shape ring = Box({side + 1.4f, kMatHeight - .02f, side + 1.4f}, Slot::Main).At(0, kMatHeight / 2 - .01f, 0);
    ring += Box({side - .4f, kMatHeight, side - .4f}, Navy).At(0, kMatHeight / 2, 0);
    ring += Cylinder(2.8f, .02f, Slot::Light, 20).At(0, kMatHeight, 0);
    ring += Cylinder(2.6f, .04f, Slot::Main, 20).At(0, kMatHeight, 0);
    ring += Extrude({{-.5f, 0}, {0, 2.2f}, {.5f, 0}}, .06f, White).Turned(90).Around(5).At(0, kMatHeight, 0);
    // One post and one side's ropes, at heights .8, 1.3 and 1.8; Around(4) turns them into the
    // whole fence.
    Shape edge = Cylinder(.16f, 2.3f, Silver).At(0, 1.15f, 0) + Box({.55f, 1.4f, .55f}, Slot::Main, .1f).At(0, 1.3f, 0);
    edge = (edge + Sphere(.24f, Slot::Light).At(0, 2.4f, 0)).At(kRingHalf, 0, kRingHalf);
    for (int rope = 0; rope < 3; ++rope) {
        float y = .8f + .5f * rope;
        edge += Rod({-kRingHalf, y, kRingHalf}, {kRingHalf, y, kRingHalf}, .055f, .055f, rope == 1 ? White : Red);
    }
    ring += edge.Around(4);
    Shape mast = Box({.3f, 8, .3f}, Gunmetal).At(0, 4, 0) + Box({1.1f, .6f, .5f}, Glow(Cream), .08f).At(0, 8.2f, 0);
    ring += mast.At(5, 0, -kRingHalf - 1.4f).Mirrored();
    return ring + Box({9.8f, 2.2f, .2f}, Charcoal).At(0, 6.4f, -kRingHalf - 1.4f);
}

/// Four unseen walls along the ropes, which cameras and blows pass through.
void AddWalls(Object& parent, float height, float thickness) {
    // The inner face lies at kRingHalf - .1 whatever the thickness: a wall 2 thick spans 6.4 to
    // 8.4. Its half length is then 8.5, so neighbours overlap at the corners and leave no gap.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        parent.AddChild("Wall", {}, Euler(0, yaw, 0))
            .SetLayer(layers::Boundary)
            .Add<BoxCollider>(Vec3(2 * (kRingHalf + thickness), height, thickness),
                              Vec3(0, height / 2, kRingHalf + thickness / 2 - .1f));
    }
}

MaterialPtr MaterialOf(const Champion& champion) { return RobotMaterial(champion.design.name, champion.design.colors); }

AudioClipPtr Roar() {
    std::vector<synth::Tone> voices;
    // The wobble rates come to .25, .75, 2.25 and 4.75, which makes 1, 3, 9 and 19 whole swings in
    // four seconds, so the loop joins without a jump in loudness.
    for (int i = 0; i < 4; ++i) {
        voices.push_back({.wave = synth::Noise,
                          .length = 4,
                          .decay = 0,
                          .lowpass = 800 + 450.f * i,
                          .highpass = 300 + 300.f * i,
                          .tremolo = .5f,
                          .wobbleRate = .25f + .5f * i * i});
    }
    return synth::Effect("CrowdRoar", voices, {.loop = true});
}

}  // namespace

Object& AddRing(Object& parent, const Champion& champion) {
    Object& ring = AddMesh(parent, "Ring", Cached("ring", [] { return RingShape().ToMesh(); }), MaterialOf(champion));
    const float side = 2 * kRingHalf + 1.4f;
    // Twice the mat's height but centred on the ground, so the collider's top is at kMatHeight,
    // level with the visible mat.
    ring.AddChild("Mat").SetLayer(layers::Ground).SetTag(tags::Env).Add<BoxCollider>(Vec3(side, 2 * kMatHeight, side));
    AddWalls(ring, 1.8f, .2f);
    Object& sign = theme::WorldCanvas(ring, "Name", {0, 6.4f, -kRingHalf - 1.25f}, {900, 210});
    sign.SetLocalRotation(Euler(0, 180, 0)).Get<ui::Canvas>()->facesCamera = false;
    theme::Heading(sign, champion.design.name, theme::Fill(), 170, champion.Colour());
    return ring;
}

void AddStands(Object& parent, const Champion& champion) {
    auto size = [](int row) { return Vec3(11, RowTop(row).y, 1.5f); };
    // Halving only the height centres each block between the ground and its top: row 1 is 1.2 high
    // with its middle at .6.
    auto middle = [](int row) { return RowTop(row) * Vec3(1, .5f, 1); };
    MeshPtr mesh = Cached("ring stand", [&] {
        Shape stand;
        for (int row = 0; row < kRows; ++row) {
            stand += Box(size(row), Slate).At(middle(row));
            stand += Box({11.1f, .12f, .4f}, Slot::Main).At(RowTop(row) - Vec3(0, .03f, .6f));
        }
        return stand.ToMesh();
    });
    for (float yaw : kStandYaws) {
        Object& stand = AddMesh(parent, "Stand", mesh, MaterialOf(champion)).SetLocalRotation(Euler(0, yaw, 0));
        stand.SetLayer(layers::Ground).SetTag(tags::Env);
        for (int row = 0; row < kRows; ++row) stand.Add<BoxCollider>(size(row), middle(row));
    }
}

Object& AddCrowd(Object& parent, int seed) {
    Object& crowd = parent.AddChild("Spectators").SetActive(false);
    // The crowd is there for just as long as the robot must stay inside the ropes.
    AddWalls(crowd, 40, 2);
    AddLoop(crowd, Roar(), 0.3f);
    // The seed is captured by value because the fans are made after this function has returned.
    crowd.Add<BuiltOnFirstUse>([seed](Object& people) {
        int number = seed;
        for (float yaw : kStandYaws) {
            for (int seat = 0; seat < kRows * kSeatsInRow; ++seat, ++number) {
                // Seats alternate between the rows, one step sideways each time, so the back row
                // looks through the gaps in front. The 4.5 centres ten seats, from -4.5 to 4.5,
                // and must follow kRows and kSeatsInRow.
                Vec3 place = RowTop(seat % kRows) + kRight * (seat - 4.5f);
                Object& fan = people.AddChild("Fan", Euler(0, yaw, 0) * place, Euler(0, yaw + 180, 0));
                AddPerson(fan, number % 3 ? Person::Man : Person::Woman, number % 8);
                bool waves = number % 4 == 0;
                fan.Add<Animator>(Cached(waves ? "waving fan" : "cheering fan",
                                         [&] { return ControllerOf({waves ? clips::Wave() : clips::Cheer()}); }))
                    .speed = 0.8f + 0.07f * (number % 7);
            }
        }
    });
    return crowd;
}

}  // namespace content::rings
