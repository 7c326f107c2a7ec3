// Trigger volumes that kill the enemies that they touch.
#pragma once

#include "core/prelude.h"

namespace game {

/// Takes all the health of a shooter or a droid.
void KillOutright(const Object& enemy);
/// Forward from the player, and up.
Vec3 KickPush();

/// Strikes whatever is inside it at every physics step. Its object must be tagged "SmashCollider".
class SmashCollider : public Component {
public:
    int SmashDamage = 0;  ///< to cars and civilians

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Strikes whatever enters it.
class ApplyDamageToEnemyOnTrigger : public Component {
public:
    int Damage = 0;  ///< to cars

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
