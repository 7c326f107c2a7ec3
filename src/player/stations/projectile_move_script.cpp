/*
 * Launches a projectile with a muzzle flash and a sound, moves it each physics step, and stops it
 * at its first contact with something not tagged Bullet. Setup happens either at each switch-on or
 * once at the start, as UpdateParticlesOnEnable decides. A contact zeroes speed, and the physics
 * step then leaves the object where it is.
 */
#include "player/stations/projectile_move_script.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"

namespace game {

void ProjectileMoveScript::OnSwitchOn() {
    if (UpdateParticlesOnEnable) {
        collided = false;
        for (const Ref<Object>& trail : trails) {
            const Ref<ParticleSystem> particles = trail ? trail->Get<ParticleSystem>() : nullptr;
            if (!particles) return;
            particles->Play();
        }
        UpdateProjectile();
    }
    source = Self().Get<AudioSource>();
}

void ProjectileMoveScript::OnStart() {
    if (!UpdateParticlesOnEnable) UpdateProjectile();
}

void ProjectileMoveScript::UpdateProjectile() {
    body = Self().Get<Body>();
    if (muzzleFlash) {
        Object& flash = Instantiate(muzzleFlash, Self().Position(), LookRotation(Self().Forward() + offset));
        const Ref<ParticleSystem> particles = flash.GetInChildren<ParticleSystem>();
        // Lives until the last particle can have died: a duration of 1 and a longest lifetime of
        // 0.5 give 1.5 seconds.
        flash.Destroy(particles ? particles->duration + particles->lifetime.max : 0);
    }
    PlayOnce(source, shotSFX);
}

Routine ProjectileMoveScript::DestroyParticle(float waitTime) { co_await Seconds(waitTime); }

void ProjectileMoveScript::OnPhysicsStep() {
    // The sum is not normalised, so offset changes the pace as well as the direction. With no
    // offset, a speed of 10 and a step of 0.02 move it 0.2.
    if (speed != 0 && body)
        Self().SetPosition(Self().Position() + (Self().Forward() + offset) * (speed * timing::Delta()));
}

void ProjectileMoveScript::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so touching another bullet does not use up the one impact.
    if (!other.HasTag("Bullet") && !std::exchange(collided, true)) {
        PlayOnce(source, hitSFX);
        for (const Ref<Object>& trail : trails) {
            if (Ref<ParticleSystem> particles = trail ? trail->Get<ParticleSystem>() : nullptr) particles->Stop();
        }
        speed = 0;
        if (body) body->SetKinematic();
    }
    if (!other.HasTag(tags::Player)) return;
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(20);
    if (hitEffect) Instantiate(hitEffect, Self().Position(), Self().Rotation());
}

}  // namespace game
