/*
 * Builds the state machine that animates the robot. Ground, air, rope and fight states share one
 * set of whole-body states and refer to each other by name, so a state may be named as a target
 * before it is made. Flags, numbers and triggers set by the game choose the transitions, and
 * blends turn stick and jump values into motion. A second layer for the arms and trunk comes last
 * and follows the weapon in hand, whatever the body is doing.
 */
#include "content/robot/robot_states.h"

#include "content/models/robots.h"
#include "content/robot/robot_clips.h"
#include "player/robot/state_callbacks.h"

namespace content {

using namespace engine;
using namespace game::Ostrel;
namespace hero = clips::hero;

namespace {

// The shipped multipliers of the root motion. The gaits allow for them, so that the feet hold the ground.
constexpr float kWalkMultiplier = 1.5f, kSprintMultiplier = 2;

Clip Gait(Vec3 velocity, float multiplier = 1) {
    // The stored velocity is divided by what the game will multiply it with: a sprint of 15 is
    // stored as 7.5 and comes out as 15 again.
    return clips::Gait(velocity, kHeroLegLength).Moving(velocity / multiplier);
}

/// The ways off the ground. The first step after a switch-on has not yet found the ground, hence the speeds.
void AddTakeOffs(AnimationState& state) {
    state.To("Fly", .25f).If("isFlying");
    // Between -2 and 2 a missing ground is ignored, so a small bump does not start the Air state:
    // at a jump value of -1 the robot stays where it is, at -3 it falls.
    state.To("Air", .08f).IfAbove("jump", 2).IfNot("isGrounded");
    state.To("Air", .2f).IfBelow("jump", -2).IfNot("isGrounded");
}

/// A state of standing still, which the stick ends.
void AddWaysOut(AnimationState& state) {
    AddTakeOffs(state);
    state.To("Move", .1f).IfAbove("moveAmount", .1f);
}

void AddAttackStarts(AnimationState& state) {
    state.To("Strafe", .12f).If("isStrafing");
    state.To("Combat", .04f).If("canDoCombat");
    state.To("Melee", .04f).If("canDoMeleeAttack");
}

void AddGroundStates(AnimationController& controller) {
    auto& move = controller.State("Move").Behaviour<CancelCustomAction>();
    // The positions are values of `moveAmount`, not speeds: 1 plays the gait of 7 and 2.5 the
    // sprint of 15. The sprint has its own multiplier, so a change to either constant has to reach
    // the right entries.
    move.Blend("moveAmount", {{0, clips::Idle(poses::Heroic())},
                              {.35f, Gait(kForward * 2.2f, kWalkMultiplier)},
                              {1, Gait(kForward * 7.f, kWalkMultiplier)},
                              {2.5f, Gait(kForward * 15.f, kSprintMultiplier)}});
    AddTakeOffs(move);
    move.To("Climb").If("isClimbing");
    AddAttackStarts(move);
    // Tired needs a `moveAmount` below .05, while the way out needs more than .1. The gap keeps a
    // stick near the limit from flipping between the two states, and lets an exhausted robot still
    // walk.
    move.To("Tired", .35f).If("staminaDown").IfBelow("moveAmount", .05f);

    auto& tired = controller.State("Tired", hero::Tired());
    AddWaysOut(tired);
    AddAttackStarts(tired);
    tired.To("Move", .4f).IfNot("staminaDown");

    // The entry at the centre of the blend, for no movement: the guard with its trunk set
    // straight.
    std::vector<AnimationState::Motion> steps{{{}, clips::Idle(poses::Guard() | poses::Trunk({}))}};
    for (int angle = 0; angle < 360; angle += 45) {
        // `way` has length 1, so the eight gaits lie on a circle around the idle; angle 0 lands on
        // (0, 1). They pass no multiplier, so the clips move at the full 4.5.
        Vec3 way = Euler(0, angle, 0) * kForward;
        steps.push_back({{way.x, way.z}, Gait(way * 4.5f)});
    }
    auto& strafe = controller.State("Strafe").Blend("strafe", "forward", steps);
    AddTakeOffs(strafe);
    strafe.To("Move").IfNot("isStrafing");
}

void AddAirStates(AnimationController& controller) {
    // `jumpLeg` chooses the leading knee, 0 for the right and -.2 for the left, and `jump` goes
    // from rising at 7 to falling at -9. A jump value of -1 is halfway between the two.
    auto& air = controller.State("Air").Blend("jumpLeg", "jump",
                                              {{{0, 7}, hero::Leap(1)},
                                               {{-.2f, 7}, hero::Leap(1).Flipped()},
                                               {{0, -9}, hero::Leap(-1)},
                                               {{-.2f, -9}, hero::Leap(-1).Flipped()}});
    air.To("Glide", .3f).If("isGliding");
    auto& glide = controller.State("Glide", hero::Glide()).Behaviour<GlidingCompleted>();
    for (AnimationState* falling : {&air, &glide}) {
        falling->To("Climb", .05f).If("isClimbing");
        falling->To("Fly").If("isFlying");
        // Move comes before Land because its conditions are those of Land plus a pushed stick; the
        // other way round, Land would catch a running landing as well. The limit on `jump` keeps a
        // fresh take-off, still marked as grounded, from landing at once.
        falling->To("Move", .06f).If("isGrounded").IfBelow("jump", 2).IfAbove("moveAmount", .1f);
        falling->To("Land", .05f).If("isGrounded").IfBelow("jump", 2);
    }
    auto& land = controller.State("Land", hero::Land().Event(.02f, "Land"));
    AddWaysOut(land);
    land.Then("Move");

    std::vector<AnimationState::Motion> leans, holds;
    // Flight and climbing use the same five directions, so one loop fills both blends. The zero
    // direction gives the hover for one and the motionless Cling for the other.
    for (Vec2 way : {Vec2(), Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        leans.push_back({way, hero::Fly(way)});
        holds.push_back({way, hero::Climb(way)});
    }
    controller.State("Fly").Blend("strafe", "forward", leans).To("Air", .25f).IfNot("isFlying");

    Clip hurrying = hero::Climb({0, 1});
    // Pushing past 1 up a wall leads to this faster climb: the cycle shortens from .5 to .34 s and
    // the speed rises from 1.6 to 2.72.
    holds.push_back({{0, 1.5f}, hurrying.Lasting(.34f).Moving(hurrying.Velocity() * 1.7f)});
    auto& climb = controller.State("Climb").Blend("strafe", "forward", holds);
    climb.To("Air").IfNot("isClimbing");
    controller.FromAny("ClimbOver", .05f).On("climbUpNormal");
    controller.FromAny("FlipOver", .05f).On("climbUpSprint");
    controller.State("ClimbOver", hero::ClimbOver().Event(.4f, "Land")).Then("Move");
    controller.State("FlipOver", hero::FlipOver().Event(.65f, "Land")).Then("Move");
    controller.State("JumpFromWall", hero::JumpFromWall()).Then("Air");
}

void AddRopeStates(AnimationController& controller) {
    auto& cast = controller.State("rope_Flying", hero::RopeThrow()).Behaviour<FlyingRopeAnimation>();
    std::vector<AnimationState*> flights{&cast};
    for (int style = 0; style < 3; ++style) {
        std::string name = fmt::format("RopeFlight{}", style);
        // When the throw ends, `ropeRandomAnimations` picks the flight, and 0, 1 and 2 are the
        // values that have one.
        cast.Then(name, .12f).IfEquals("ropeRandomAnimations", style);
        flights.push_back(&controller.State(name, hero::RopeFlight(style)));
    }
    // The throw is in this list too, so a wall, a cancel or a lost rope can end it before any
    // flight has begun.
    for (AnimationState* flight : flights) {
        flight->To("Climb", .1f).If("isClimbing");
        flight->To("Air").On("ropeFlyCancel");
        flight->To("Air").IfNot("isRopeActive");
    }
    controller.State("rope_drag", hero::RopeDrag()).To("Move", .25f).IfNot("isRopeActive");
}

/// A state that picks each blow in turn for as long as `held` holds.
std::vector<AnimationState*> AddCombo(AnimationController& controller, const std::string& name, const std::string& held,
                                      std::vector<Clip> blows) {
    auto& picker = controller.State(name, Clip::Still("Guard", poses::Guard()));
    // The sequencer is told how many blows there are, and `combatId` must stay below that number,
    // since it selects the state: 2 in Combat leads to Combat2.
    picker.Behaviour(CombatAttackSequencer(static_cast<int>(blows.size()))).Behaviour<DoingCombat>();
    std::vector<AnimationState*> states;
    for (int i = 0; i < std::ssize(blows); ++i) {
        auto& blow = controller.State(fmt::format("{}{}", name, i), blows[i].Event(.26f, "Swing")).Speed(1.25f);
        picker.To(blow.name, .04f).IfEquals("combatId", i);
        AddTakeOffs(blow);
        // The stick can break off a blow from .55 of its length on. From .82 on, a held attack
        // goes back to the picker for the next blow; without either, the blow plays out and ends
        // in Move.
        blow.To("Move", .12f).After(.55f).IfAbove("moveAmount", .1f);
        blow.To(name, .04f).After(.82f).If(held);
        blow.Then("Move", .25f);
        // The caller uses these pointers after more states have been added, so the controller must
        // keep its states at fixed addresses.
        states.push_back(&blow);
    }
    return states;
}

void AddFightStates(AnimationController& controller) {
    using enum BodyPart;
    auto fists = AddCombo(
        controller, "Combat", "canDoCombat",
        {clips::Punch(), clips::Hook().Flipped(), clips::Kick(), clips::Uppercut(), clips::SpinKick().Flipped()});
    // One entry for each blow above, in the same order, with flipped clips counted on the left:
    // the flipped hook is LeftHand. The loop below runs over the blows, so a new blow needs an
    // entry here.
    const BodyPart parts[] = {RightHand, LeftHand, RightLeg, RightHand, LeftLeg};
    for (size_t i = 0; i < fists.size(); ++i) fists[i]->Behaviour(CombatAnimCallBack(parts[i], .3f, .66f));
    for (AnimationState* swing :
         AddCombo(controller, "Melee", "canDoMeleeAttack", {clips::Slash(), hero::Backhand(), hero::SpinSlash()})) {
        swing->Behaviour<MellWeaponAnimCallBack>();
    }
    controller.State("Death", clips::Death()).To("Move", .4f).IfNot("isDead");
    controller.FromAny("Death").On("death");
}

/// How a gun is held, over whatever the legs do.
void AddArmsLayer(AnimationController& controller) {
    using namespace weapon_slots;
    // States made from here on belong to this layer.
    controller.AddLayer({"Chest"});
    auto& free = controller.State("ArmsFree");
    auto& carry = controller.State("Carry", Clip::Still("Carry", poses::Carry()));
    for (AnimationState* lowered : {&free, &carry}) {
        // The pistol has to be asked about first, because the transition to AimRifle does not look
        // at the weapon and would take the pistol too.
        lowered->To("AimPistol", .08f).If("isAiming").IfEquals("weaponId", Pistol);
        lowered->To("AimRifle", .08f).If("isAiming");
    }
    // These conditions must hold together, whereas flying and death below are separate
    // transitions, so that either one frees the arms. The two lists of slots cover all seven; a
    // new slot has to join one of them.
    for (int gun : {Rifle, SMG, ShotGun, Launcher})
        free.To("Carry").IfEquals("weaponId", gun).IfNot("isFlying").IfNot("isDead");
    for (int light : {Fists, Pistol, Melee}) carry.To("ArmsFree", .08f).IfEquals("weaponId", light);
    for (const char* busy : {"isFlying", "isDead"}) carry.To("ArmsFree").If(busy);
    controller.State("AimPistol", Clip::Still("AimPistol", poses::AimPistol())).To("ArmsFree").IfNot("isAiming");
    controller.State("AimRifle", Clip::Still("AimRifle", poses::AimRifle())).To("Carry").IfNot("isAiming");
    // Reload ends in Carry for any weapon. With a pistol, Carry then leads on to ArmsFree, or to
    // AimPistol while aiming.
    controller.State("Reload", hero::Reload()).Behaviour<ReloadAnimatioCallBack>().Then("Carry", .08f);
    controller.FromAny("Reload", .1f).On("reload");
}

}  // namespace

ControllerPtr RobotStates(const AddStates& addStates) {
    auto controller = std::make_shared<AnimationController>();
    AddGroundStates(*controller);
    AddAirStates(*controller);
    AddRopeStates(*controller);
    AddFightStates(*controller);
    // Extra states are added before the arms layer is opened, so they join the whole-body states.
    // An empty `addStates` is skipped.
    if (addStates) addStates(*controller);
    AddArmsLayer(*controller);
    return controller;
}

}  // namespace content
