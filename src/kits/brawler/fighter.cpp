/*
 * Runs the fighters of both sides on one state machine. PlayerControl and FighterAI state their
 * intentions in OnFrame through Walk, Face, Jump and Strike; OnLateFrame then ages the state,
 * lands a blow that is due and moves the body. A blow goes from LandBlow to the victim's TakeBlow,
 * which picks the victim's next state. A FighterAI attacks only after SetTactics has given it a
 * turn, and gives that turn up when it strikes.
 */
#include "kits/brawler/fighter.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "kits/brawler/stage.h"

namespace kits::brawler {
namespace {
constexpr float kGravity = 26, kJumpSpeed = 10, kStaggerTime = 0.38f, kDownTime = 1.2f;
constexpr float kPressLasts = 0.35f, kComboLapses = 0.9f, kRingRadius = 4.5f;

Vec3 Between(const Component& from, const Component& to) { return Flat(to.Self().Position() - from.Self().Position()); }
}  // namespace

void Fighter::OnSwitchOn() {
    Listed::OnSwitchOn();
    facing = Self().Rotation();
    if (!IsDead()) Enter(State::Free, "Move");
}

// Also cancels a blow that has not landed yet, so a fighter staggered in its wind-up loses the
// strike. Strike must therefore set blowDue after this call.
void Fighter::Enter(State next, const std::string& animation, float fade) {
    state = next;
    age = 0;
    blowDue = -1;
    Self().Get<Animator>()->CrossFade(animation, fade);
}

// Relies on the order of State: Down, GettingUp and Dead come last and cannot be hit. A new state
// must be placed with that in mind.
bool Fighter::CanBeHit() const { return state < State::Down && timing::Now() >= safeUntil; }

Ref<Fighter> Fighter::NearestOpponent() const {
    Fighter* nearest = nullptr;
    for (Fighter* other : All()) {
        if (other->isPlayer == isPlayer || other->state >= State::Down) continue;
        if (!nearest || Length(Between(*this, *other)) < Length(Between(*this, *nearest))) nearest = other;
    }
    return nearest;
}

void Fighter::Face(Vec3 direction) {
    if (Length(Flat(direction)) > 0.05f) facing = LookRotation(Flat(direction));
}

void Fighter::Jump() {
    if (!IsFree()) return;
    Enter(State::Jumping, "Jump");
    attack = {};
    rise = kJumpSpeed;
    onJump.Raise();
}

void Fighter::Strike(const Attack& next) {
    // Jump clears the attack, so an empty state name means that this jump has not used its air
    // attack yet.
    bool inAir = state == State::Jumping && attack.state.empty();
    if (!inAir && !CanFollowUp()) return;
    attack = inAir ? jumpAttack : next;
    Enter(inAir ? State::Jumping : State::Attacking, attack.state, 0.05f);
    // An attack of 0.4 s lands at 0.168 s, and CanFollowUp lets the next one start after 0.272 s.
    blowDue = attack.seconds * kBlowLands;
    slide = facing * kForward * 3.f;
}

void Fighter::LandBlow() {
    blowDue = -1;
    onSwing.Raise();
    // Loops over a copy, so that handlers raised by TakeBlow may add or remove fighters meanwhile.
    for (Fighter* other : std::vector(All())) {
        Vec3 offset = Between(*this, *other);
        bool above = other->Self().Position().y > Self().Position().y + 1;
        if (other->isPlayer == isPlayer || above || !other->CanBeHit()) continue;
        // Reach is measured to the victim's edge: 2.3 with a radius of 0.6 hits at up to 2.9
        // between centres.
        if (Length(offset) > attack.reach + other->radius || Angle(facing * kForward, offset) > attack.arc) continue;
        lastVictim = other;
        other->TakeBlow(attack, Self().Position());
    }
}

void Fighter::TakeBlow(const Attack& blow, Vec3 from) {
    if (!CanBeHit()) return;
    Vec3 away = Normalize(Flat(Self().Position() - from));
    damageTaken += blow.damage;
    safeUntil = timing::Now() + grace;
    onHurt.Raise(Self().Position() + kUp * 1.6f - away * radius);
    bool dies = damageTaken >= maxHealth;
    // Armour has taken the damage by now and only spares the reaction. A fatal blow still fells
    // it, and so does a knockdown that comes while it is not attacking.
    if (!dies && armoured && (state == State::Attacking || !blow.knocksDown)) return;
    Face(-away);
    if (!dies && !blow.knocksDown) {
        slide = away * 2.5f;
        return Enter(State::Staggered, "Hit", 0.03f);
    }
    slide = away * 9.f;
    rise = 5;
    // The state is set before the events go out, so their listeners already see the fighter as
    // Down or Dead.
    Enter(dies ? State::Dead : State::Down, "Down", 0.03f);
    onFall.Raise();
    if (!dies) return;
    onDeath.Raise();
    if (!isPlayer) onUnitDestroy.Raise(Self());
}

void Fighter::Advance() {
    age += timing::Delta();
    if (blowDue >= 0 && age >= blowDue) LandBlow();
    if (state == State::Down && age > kDownTime) return Enter(State::GettingUp, "GetUp");
    // A jump must be falling to end. In its first frame the feet are still on the ground, and
    // without the test of rise it would be over at once.
    bool over = (state == State::Attacking && age > attack.seconds) ||
                (state == State::Staggered && age > kStaggerTime) || (state == State::GettingUp && age > kGetUpTime) ||
                (state == State::Jumping && rise <= 0 && Self().Position().y <= 0);
    if (over) Enter(State::Free, "Move", 0.12f);
}

void Fighter::Move() {
    float delta = timing::Delta();
    Vec3 walk = IsFree() || state == State::Jumping ? wish * speed : Vec3();
    Vec3 position = Self().Position() + (walk + slide + kUp * rise) * delta;
    // Exponential decay makes the slide fade alike at any frame rate: after 0.1 s about 55% is
    // left.
    slide *= std::exp(-6 * delta);
    rise = position.y > 0 ? rise - kGravity * delta : 0;
    position.y = std::max(position.y, 0.f);
    // Each fighter moves only itself out of an overlap, by a part of it each frame, so two that
    // collide drift apart smoothly.
    for (Fighter* other : All()) {
        Vec3 gap = Between(*other, *this);
        float overlap = radius + other->radius - Length(gap);
        if (other != this && overlap > 0 && state < State::Down && other->state < State::Down)
            position += Normalize(gap) * overlap * Clamp01(8 * delta);
    }
    // Comes after the pushing, so that a crowd cannot shove a fighter out of the area.
    if (auto camera = FollowCamera::Instance) position = camera->KeptInArea(position);
    Self().SetPose(position, RotateTowards(Self().Rotation(), facing, 1100 * delta));
    // Backing away plays the walk in reverse.
    Self().Get<Animator>()->SetFloat("speed", Length(walk) * (Dot(walk, facing * kForward) < -0.1f ? -1 : 1), 0.06f,
                                     delta);
    // A wish lasts one frame; whoever steers must call Walk again in the next.
    wish = {};
}

void Fighter::OnLateFrame() {
    Advance();
    Move();
}

void PlayerControl::OnFrame() {
    Fighter& fighter = *Self().Get<Fighter>();
    Vec3 stick{input::Axis("Horizontal"), 0, input::Axis("Vertical")};
    fighter.Walk(stick);
    if (fighter.IsFree()) fighter.Face(stick);
    if (input::ButtonDown("Jump")) fighter.Jump();

    // A press during a blow is kept for a moment, so that combos need no exact timing.
    float now = timing::Now();
    if (input::Button("Punch")) pressed = &punchCombo, pressedAt = now;
    if (input::Button("Kick")) pressed = &kickCombo, pressedAt = now;
    if (!pressed || now > pressedAt + kPressLasts) return;
    if (!fighter.CanFollowUp() && fighter.Doing() != Fighter::State::Jumping) return;
    // The same button within 0.9 s of the last strike goes on to the next step, and wraps round:
    // three punches run 0, 1, 2, 0. The other button, or a longer pause, starts at 0.
    step = pressed == running && now < struckAt + kComboLapses ? (step + 1) % pressed->size() : 0;
    // Clears the kept press, so that it strikes only once.
    running = std::exchange(pressed, nullptr);
    struckAt = now;
    auto opponent = fighter.NearestOpponent();
    // Must come before Strike, whose lunge follows the facing. An opponent within the ring's
    // radius is aimed at before the stick's direction.
    fighter.Face(opponent && Length(Between(fighter, *opponent)) < kRingRadius ? Between(fighter, *opponent) : stick);
    fighter.Strike(running->at(step));
}

void FighterAI::OnStart() {
    readyAt = timing::Now() + Random().Range(0.5f, rest);
    if (!target && FollowCamera::Instance) target = FollowCamera::Instance->targets.at(0);
}

Ref<Fighter> FighterAI::Opponent() const {
    auto opponent = enableAI && target && target->IsActive() ? target->Get<Fighter>() : nullptr;
    return opponent && !opponent->IsDead() && !Self().Get<Fighter>()->IsDead() ? opponent : nullptr;
}

// Ring places follow the list's order and are given before the sort, so they do not shuffle as
// turns change: four members stand at 90, 180, 270 and 360 degrees. After the sort the earliest
// readyAt comes first, and of the first maxAttackers only those whose rest is over get a turn.
void FighterAI::SetTactics(int maxAttackers) {
    std::vector<FighterAI*> gang;
    for (FighterAI* member : All()) {
        if (member->Opponent()) gang.push_back(member);
    }
    for (size_t i = 0; i < gang.size(); ++i) {
        gang[i]->ringPlace =
            Euler(0, 90 + 360.f * static_cast<float>(i) / static_cast<float>(gang.size()), 0) * kForward * kRingRadius;
    }
    std::ranges::stable_sort(gang, {}, &FighterAI::readyAt);
    for (int place = 0; FighterAI * member : gang)
        member->hasTurn = place++ < maxAttackers && timing::Now() >= member->readyAt;
}

void FighterAI::OnFrame() {
    Fighter& fighter = *Self().Get<Fighter>();
    auto opponent = Opponent();
    if (!opponent || !fighter.IsFree()) return;
    Vec3 toOpponent = Between(fighter, *opponent);
    fighter.Face(toOpponent);
    if (!hasTurn || opponent->Doing() >= Fighter::State::Down) {
        Vec3 toPlace = toOpponent + ringPlace;
        // KeptInArea works on positions in the world, so the way to the place is made one and then
        // turned back.
        if (auto camera = FollowCamera::Instance)
            toPlace = camera->KeptInArea(Self().Position() + toPlace) - Self().Position();
        // Within 0.6 of its place it stands still, which keeps it from jittering about the spot.
        if (Length(toPlace) > 0.6f) fighter.Walk(Normalize(toPlace) * 0.6f);
    } else if (Length(toOpponent) > attacks.front().reach) {
        fighter.Walk(toOpponent);
    } else {
        fighter.Strike(Random().Pick(attacks));
        hasTurn = false;
        readyAt = timing::Now() + rest * Random().Range(1.f, 1.6f);
    }
}

}  // namespace kits::brawler
