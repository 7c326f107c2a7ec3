// Flying pieces and particles that explode.
#pragma once

#include "core/prelude.h"

namespace game {

/// Explodes when it strikes something, or else ten seconds after its start.
class Explosive : public Component {
public:
    Template pieces;  ///< made where it strikes
    float ExplosionRadius = 20, ExplosionForce = 1000, DamageRadius = 20;
    int Damage = 20;
    Ref<Object> Owner;  ///< is not hurt
    std::vector<std::string> IgnoreTag;

    /// Explodes now, and is gone a second later.
    void DesNow();
    void ExplosionDamage();
    bool DoDamageCheck(const Object& gob) const { return std::ranges::count(IgnoreTag, gob.tag) == 0; }

protected:
    void OnStart() override { CallAfter(10, &Explosive::DesNow); }
    void Burst(const std::vector<Vec3>& points);
    virtual void Hurt(const Object& victim) const;
};

/// A piece that explodes on contact.
class whenCollied : public Explosive {
    void OnCollisionEnter(const Collision& collision) override;
};

/// An effect that explodes when its particles strike. It alone hurts a dragon.
class ParticlesDestruction : public Explosive {
    void OnStart() override;
    void OnFrame() override;
    void Hurt(const Object& victim) const override;

    std::vector<Vec3> strikes;
};

}  // namespace game
