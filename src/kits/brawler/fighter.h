// Fighters of a beat-'em-up that runs along +X.
#pragma once

#include "engine/core.h"
#include "engine/render/listed.h"

namespace kits::brawler {
using namespace engine;

struct Attack {
    std::string state;  ///< of the animator
    float seconds = 0.4f;
    int damage = 10;
    float reach = 2.3f;
    float arc = 70;  ///< degrees to each side
    bool knocksDown = false;
};

/// Walks, jumps, strikes and takes blows. Its animator has the states "Move" (blended by "speed"), "Jump", "Hit",
/// "Down" and "GetUp", and one for each attack.
class Fighter : public Listed<Fighter> {
public:
    enum class State { Free, Attacking, Jumping, Staggered, Down, GettingUp, Dead };
    static constexpr float kBlowLands = 0.42f, kGetUpTime = 0.8f;

    /// Raised for any enemy, with its object, as its last blow lands.
    static inline Event<Object&> onUnitDestroy;

    bool isPlayer = false;
    int maxHealth = 100;
    float speed = 4, radius = 0.6f;
    bool armoured = false;  ///< blows do not interrupt its attacks
    float grace = 0;        ///< seconds after a blow in which it takes no other
    Attack jumpAttack;
    Event<> onSwing, onJump, onFall, onDeath;
    Event<Vec3> onHurt;

    State Doing() const { return state; }
    bool IsFree() const { return state == State::Free; }
    bool IsDead() const { return state == State::Dead; }
    bool CanBeHit() const;
    float HealthLeft() const { return Clamp01(1 - static_cast<float>(damageTaken) / static_cast<float>(maxHealth)); }
    /// Its blow has landed or missed, so the next of a combo may follow.
    bool CanFollowUp() const { return IsFree() || (state == State::Attacking && age > attack.seconds * 0.68f); }
    Ref<Fighter> NearestOpponent() const;
    Ref<Fighter> lastVictim;

    /// For this frame; up to length 1.
    void Walk(Vec3 direction) { wish = ClampLength(Flat(direction), 1); }
    void Face(Vec3 direction);
    void Jump();
    /// In the air it makes the jump attack instead.
    void Strike(const Attack& next);
    void TakeBlow(const Attack& blow, Vec3 from);

private:
    void OnSwitchOn() override;
    void OnLateFrame() override;
    void Enter(State next, const std::string& animation, float fade = 0.08f);
    void Advance();
    void LandBlow();
    void Move();

    State state = State::Free;
    Attack attack;
    float age = 0, blowDue = -1, safeUntil = 0, rise = 0;
    int damageTaken = 0;
    Vec3 wish, slide;
    Quat facing;
};

/// Steers the fighter on its object by the stick and the buttons "Punch", "Kick" and "Jump".
class PlayerControl : public Component {
public:
    std::vector<Attack> punchCombo, kickCombo;

private:
    void OnFrame() override;

    const std::vector<Attack>*pressed = nullptr, *running = nullptr;
    float pressedAt = 0, struckAt = 0;
    size_t step = 0;
};

/// Rings the target with the others, and goes in to attack when it is given a turn.
class FighterAI : public Listed<FighterAI> {
public:
    Ref<Object> target;  ///< the player, unless it is set
    bool enableAI = true;
    std::vector<Attack> attacks;
    float rest = 1.6f;  ///< seconds between its turns

    /// Gives turns to those that have waited longest, and the others a place in the ring.
    static void SetTactics(int maxAttackers);
    bool HasTurn() const { return hasTurn; }

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<Fighter> Opponent() const;

    bool hasTurn = false;
    float readyAt = 0;
    Vec3 ringPlace;  ///< from the target
};

}  // namespace kits::brawler
