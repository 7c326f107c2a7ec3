#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"

namespace engine {
class Body;
}

namespace game {

/// Flies an enemy's projectile straight ahead, and stops it at the first thing that it meets.
class ProjectileMoveScript : public Component {
public:
    bool UpdateParticlesOnEnable = false;  ///< set up at every switch-on, and not once at its start
    float speed = 0;                       ///< metres a second
    Template muzzleFlash, hitEffect;
    AudioClipPtr shotSFX, hitSFX;
    ObjectList trails;
    Vec3 offset;  ///< added to the forward direction
    bool collided = false;

    void UpdateProjectile();
    Routine DestroyParticle(float waitTime);
    void OnTriggerEnter(Collider& other) override;

private:
    void OnSwitchOn() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Body> body;
    Ref<AudioSource> source;
};

}  // namespace game
