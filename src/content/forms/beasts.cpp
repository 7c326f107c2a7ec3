// The forms that run and slither.
#include "content/forms/form_frame.h"
#include "content/models/creatures.h"
#include "content/sounds/synth.h"
#include "engine/input/input.h"
#include "player/forms/animals.h"
#include "player/forms/form_helpers.h"
#include "player/robot/movement.h"
#include "player/robot/stamina.h"

namespace content {
using namespace effects;
using namespace theme;

namespace {

// The running speed of both beasts. The movement clips are made for the same figure, so changing
// it here keeps feet and ground in step.
constexpr float kPace = 20;

/// Throws the body up as its state begins, and carries it forward through the first half.
struct Spring : StateBehaviour {
    Spring(float up, float forward) : up(up), forward(forward) {}
    void OnStateEnter(Animator& animator, float) override {
        // Not from mid-air, or one attack after another would be a flight.
        if (!animator.Self().Get<checkIsGrounded>()->isGrounded) return;
        // Only the level part of the velocity is kept; the upward part is replaced, so every
        // spring from the ground starts at the same rate whatever the body was doing vertically.
        Body& body = *animator.Self().Get<Body>();
        body.SetVelocity(Flat(body.Velocity()) + kUp * up);
    }
    // Tops the forward speed up to the target and never brakes: with a target of 22, a beast at 20
    // gains 2 and one at 25 gains nothing. This also runs when the state began in mid-air, where
    // only the upward throw is withheld.
    void OnStateUpdate(Animator& animator, float time) override {
        Body& body = *animator.Self().Get<Body>();
        const Vec3 ahead = animator.Self().Forward();
        if (time < .5f)
            body.SetVelocity(body.Velocity() + ahead * std::max(forward - Dot(body.Velocity(), ahead), 0.f));
    }
    float up, forward;
};

/// Standing, running, sprinting, the plain attack and death.
std::shared_ptr<AnimationController> Gaits(Creature creature, const char* sprint) {
    auto controller = std::make_shared<AnimationController>();
    controller->State("Movement", clips::CreatureIdle(creature)).To("Running").IfAbove("Speed", .5f);
    controller->State("Running", clips::CreatureMove(creature, kPace)).To("Movement").IfBelow("Speed", .5f);
    // The caller names this state, and no transition made here leads into it. It reuses the
    // running clip, played 1.35 times as fast, and falls back to "Movement" once the speed drops.
    controller->State(sprint, clips::CreatureMove(creature, kPace)).Speed(1.35f).To("Movement").IfBelow("Speed", .5f);
    controller->State("Action", clips::CreatureAttack(creature)).Then("Movement");
    // No transition leads out, so the beast stays lying on its side; the lift of .4 goes with the
    // quarter turn.
    controller->State("Death", Clip("Death", .6f).Key(0, {}).Key(1, {{"Rig", {0, 0, 90}, kUp * .4f}}));
    controller->FromAny("Action").On("Action");
    controller->FromAny("Death").On("Death");
    return controller;
}

// Gives a form its beast body. The mover must already be on the frame's body, since its speed and
// animator are filled in here; callers can use the mover's animator only after this call.
void AddBeast(const FormFrame& frame, Creature creature, MoterBehaviour& mover, ControllerPtr controller,
              float radius) {
    AddCreature(frame.model, creature);
    // The centre is one radius up, so the ball rests on the ground at the body's origin. Without
    // friction it does not cling to walls or brake the speed that the mover sets.
    frame.body.Add<SphereCollider>(radius, kUp * radius).SetFriction(0);
    // A ball would otherwise roll and take the model with it.
    frame.rigid.FreezeRotation();
    frame.body.Add<AnimalFooting>();
    mover.speed = kPace;
    mover.animator = frame.body.Add<Animator>(std::move(controller));
    auto& dust = frame.body.Add<kits::OnAtSpeed>();
    // The threshold is 22, just above the pace of 20, so an ordinary run raises no dust and a
    // faster one does.
    dust.speed = kPace * 1.1f;
    dust.objects = {frame.body.AddChild("Dust", {0, .15f, -1}).SetActive(false)};
    Puffs(Rgb(palette::Sand))
        .Rate(30)
        .Sphere(.3f)
        .Speed(.5f, 1.5f)
        .Size(.25f, .5f)
        .Life(.3f, .5f)
        .AddTo(*dust.objects[0]);
}

// Noise with the low end cut away. A rattle of 0 leaves a plain hiss, while .9 makes the loudness
// pulse deeply enough to be heard as a rattle.
AudioClipPtr Hiss(const char* name, float seconds, float rattle) {
    return synth::Effect(name,
                         {{.wave = synth::Noise,
                           .length = seconds,
                           .attack = .05f,
                           .decay = 1,
                           .highpass = 3200,
                           .tremolo = rattle,
                           .wobbleRate = 30}},
                         {.loudness = .7f});
}

}  // namespace

// The order matters here: the extra states join the controller before the animator takes it, the
// mover exists before AddBeast fills it in, and the clip events are subscribed after that, through
// the animator AddBeast stored.
Form BuildTiger(Object& world, Object& screens) {
    const Creature creature = Creature::Tiger;
    const Color color = Rgb(palette::Orange);
    const FormFrame frame(world, screens, PlayerMode::Tiger, "Tiger", 1.2f);
    auto controller = Gaits(creature, "RunFast");
    const Clip leap = clips::CreatureGlide(creature).Lasting(1.05f).Event(.98f, "Landed");
    // A high leap with modest forward speed; the pounce below turns that round, 5.5 up and 22
    // ahead, for a low, long jump.
    controller->State("FoxJump", leap).Behaviour(Spring(13, 6)).Then("Movement");
    controller->State("JumpNew", clips::CreatureAttack(creature).Lasting(.85f))
        .Behaviour(Spring(5.5f, 22))
        .Then("Movement");
    controller->State("JumpBothLegsNew", clips::CreatureAttack(creature).Lasting(.9f)).Then("Movement");
    controller->State("JumpBothLegs", clips::CreatureAttack(creature).Event(.5f, "Smash").Event(.95f, "Landed"))
        .Then("Movement");

    auto& beast = frame.body.Add<HorseController>();
    AddBeast(frame, creature, beast, controller, 1);
    beast.turnSpeed = 1.5f;
    beast.RunSpeedMultip = 1.5f;
    beast.jumpNewTime = .45f;
    // Spring looks this component up on the same body and uses it without a null check, so a form
    // with springing states cannot do without it.
    beast.m_checkIsGrounded = frame.body.Add<checkIsGrounded>();
    beast.AttackSound = sounds::Cry("TigerRoar", 110, 1);
    beast.JumpSound = sounds::Cry("TigerSnarl", 170, .35f);
    // The colour is captured by value, because the blow may be built after this function has
    // returned.
    beast.Smashollider = AddSmash(frame.body, {0, .3f, 2}, 6, [color](Object& blow) {
        ShockRing(6, color)(blow);
        Add(blow, "Dust", Dust(3));
        AddSound(blow, sounds::Thud());
    });
    beast.fireParticle = AddOneOff(frame.body, "Blaze", Aura(color, 2));
    beast.RunMusic = frame.body.Add<AudioSource>(sounds::Footstep());
    beast.RunMusic->volume = .35f;
    beast.animator->ClipEvent("Footstep").Subscribe(beast, &HorseController::RunSound);
    beast.animator->ClipEvent("Smash").Subscribe(beast, &HorseController::SmashNow);
    // Sent near the end of both the leap and the two-legged smash, so either one clears the jump
    // flag.
    beast.animator->ClipEvent("Landed").Subscribe(beast, [&beast] {
        beast.JumpBoolFalse();
        // A sprint that ended in the air was not heard of.
        if (!input::Button("Run")) beast.ResetRun();
    });
    frame.sway.perCornering = .3f;
    frame.Chase(6.5f, 2.6f, 9).swing = 6;

    // The roar button carries two actions: the attack itself and the blaze particles bound to the
    // same press. Leap and sprint stay out of this list.
    beast.AttacksButtons = {
        frame.AddButton(0, ACTION(beast, HorseController, JumpNew), {"paw", "Pounce", "F", color}),
        frame.AddButton(3, ACTION(beast, HorseController, JumpBothLegsNew), {"pulse", "Roar", "E", color})
            .Bind(ACTION(beast, HorseController, ActiveFireParticle))};
    frame.AddButton(1, ACTION(beast, HorseController, Jump), {"arrow-up-bold", "Leap", "Space"});
    // Streaks off the flanks for as long as the sprint is held.
    Object& streaks = frame.body.AddChild("SprintStreaks").SetActive(false);
    // One trail for each flank. Both hang under a single parent, so SprintAddOnVariant needs only
    // that one object.
    for (const float side : {-.55f, .55f}) AddTrail(streaks.AddChild("Streak", {side, 1, -.6f}), color, .1f, .3f);
    frame.body.Add<SprintAddOnVariant>().BlurryComicStrip = streaks;
    ui::TouchButton& run = frame.AddButton(2, "Run", {"run", "Sprint", "Left Shift"});
    // Resetting first clears a sprint that is still on, for instance one whose release went by in
    // mid-air, before the new one begins.
    run.onDown.Subscribe(beast, [&beast] { beast.ResetRun(), beast.RunFast(); });
    run.onUp.Subscribe(beast, &HorseController::ResetRun);
    return frame.Finish(color);
}

Form BuildSnake(Object& world, Object& screens) {
    const Color venom = Rgb(palette::Lime);
    const FormFrame frame(world, screens, PlayerMode::Snake, "Snake", 1);
    auto controller = Gaits(Creature::Snake, "Snake RunFast");
    controller->State("Snake Attack2", clips::CreatureAttack(Creature::Snake).Lasting(.45f)).Then("Movement");
    // A full turn needs the middle key: 0 and 360 degrees are the same attitude, so passing
    // through 180 gives the turn its direction. The rig rises .5 by then and is back down at the
    // end.
    const auto whirl = [](float angle, float lift) { return Pose{{"Rig", {0, angle, 0}, kUp * lift}}; };
    controller
        ->State("Snake Attack1", Clip("Whip", .55f).Key(0, whirl(0, 0)).Key(.5f, whirl(180, .5f)).Key(1, whirl(360, 0)))
        .Then("Movement");

    auto& snake = frame.body.Add<SankeController>();
    frame.body.Add<AudioSource>();
    AddBeast(frame, Creature::Snake, snake, controller, .8f);
    snake.turnSpeed = 2.2f;
    snake.AttackSound = Hiss("SnakeHiss", .5f, 0);
    // Here RunMusic takes a clip, whereas the tiger's takes an audio source.
    snake.RunMusic = Hiss("SnakeRattle", .9f, .9f);
    snake.Smashollider = AddSmash(frame.body, {0, .5f, 1}, 5.5f, [venom](Object& blow) {
        ShockRing(5.5f, venom)(blow);
        Puffs(venom).Burst(22).Cone(35, .3f).Speed(8, 16).Drag(3).Size(.25f, .6f).Life(.3f, .45f).AddTo(
            blow.AddChild("Venom", kUp));
    });
    // The slither is a loop of band-limited noise with no decay, so its level does not sag at each
    // repeat. The idle volume of 0 keeps a resting snake silent.
    frame
        .AddEngine(synth::Effect("Slither",
                                 {{.wave = synth::Noise,
                                   .length = 1,
                                   .decay = 0,
                                   .lowpass = 2600,
                                   .highpass = 900,
                                   .tremolo = .7f,
                                   .wobbleRate = 4}},
                                 {.loudness = .6f, .loop = true}),
                   .9f, 1.4f)
        .idleVolume = 0;
    frame.Chase(7.5f, 2.8f, 12).swing = 5;

    frame.AddButton(0, ACTION(snake, SankeController, SnakeAttack1), {"tooth", "Bite", "F", venom});
    frame.AddButton(1, ACTION(snake, SankeController, SnakeAttack2), {"sync", "Whip", "E", venom});
    ui::TouchButton& dash = frame.AddButton(2, "Run", {"chevron-double-up", "Dash", "Left Shift"});
    // Release undoes the flag and the speed in the same order as they were set; RunSound has no
    // counterpart there.
    dash.onDown.Subscribe(snake, [&snake] { snake.runningboolt(), snake.RunFast(), snake.RunSound(); });
    dash.onUp.Subscribe(snake, [&snake] { snake.runningboolF(), snake.ResetRun(); });
    return frame.Finish(venom);
}

}  // namespace content
