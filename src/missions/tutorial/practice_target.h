#pragma once

#include "engine/physics/physics.h"
#include "world/health/damage_receiver.h"

namespace game {

/// Something to try an attack on. It does not fight back, and its fall counts for nothing.
class PracticeTarget : public DamageReceiver {
public:
    void DealDamage(int Damage) override {
        if (Health <= 0) return;
        Lose(Damage);
        if (Health > 0) return;
        Switch(DestructionParticles, true);
        Self().Child(0).SetActive(false);
        Switch(healthCanvas, false);
        Enable<Collider>(Self(), false);
        ClearAimLock();
    }
};

}  // namespace game
