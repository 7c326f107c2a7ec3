// One-purpose components that turn, scroll, copy and switch things.
#pragma once

#include "core/prelude.h"
#include "engine/render/resources.h"

namespace engine {
class AudioClip;
class MeshView;
}  // namespace engine

namespace game {

struct Vector3andSpace {
    Vec3 value;
};

/// Turns about its own axes.
class myRotate : public Component {
public:
    Vector3andSpace rotateDegreesPerSecond;

private:
    void OnFrame() override { Self().Rotate(rotateDegreesPerSecond.value * timing::Delta()); }
};

/// Turns about its own upright axis.
class Rotator : public Component {
public:
    float Speed = 90;  ///< degrees a second

private:
    void OnFrame() override { Self().Rotate({0, Speed * timing::Delta(), 0}); }
};

/// Circles a target, looking at it.
class RotateAroundObjec : public Component {
public:
    Ref<Object> target;
    float speedMod = 10;  ///< degrees a second

private:
    void OnStart() override { Self().LookAt(target->Position()); }
    void OnFrame() override;
};

/// Slides the main texture of a view's material.
class TextureUVOffset : public Component {
public:
    Vec2 scrollOfset;  ///< a second
    Ref<MeshView> renderer;

    void ChangeValueOffsetTime() { scrollOfset.x = -scrollOfset.x; }

private:
    void OnFrame() override;
    Vec2 offset;
    float speed = 1;
};

/// Destroys its object some time after it starts.
class AutoDestroy : public Component {
public:
    float DestroyTime = 0;  ///< seconds
    void DestroyParticles() { Self().Destroy(); }

private:
    void OnStart() override { Self().Destroy(DestroyTime); }
};

/// Makes copies of a template where it stands.
class spawnParts : public Component {
public:
    Template parts;
    void spawn() { Instantiate(parts, Self().Position(), Self().Rotation()).SetActive(true); }
};

/// Goes back to its parent's pose when it is switched off.
class RagDollResetter : public Component {
    void OnSwitchOff() override { Self().SetLocalPose({}, {}); }
};

/// Changes the sky when it is switched on.
class SkyboxChanger : public Component {
public:
    MaterialPtr SkyboxMaterial;

private:
    void OnSwitchOn() override;
};

/// Shows the arrows when it is switched off.
class ActivateArrows : public Component {
public:
    Ref<Object> Arrows;

private:
    void OnSwitchOff() override { SetAllActive({Arrows}, true); }
};

/// Shows the glow when it is switched off.
class ActivateGlowParticles : public Component {
public:
    Ref<Object> GlowParticles;

private:
    void OnSwitchOff() override { SetAllActive({GlowParticles}, true); }
};

/// Lets an animation's events switch a dragon's fire.
class DragoFire : public Component {
public:
    Ref<Object> FireParticle;
    void FireOn() { FireParticle->SetActive(true); }
    void FireOff() { FireParticle->SetActive(false); }
};

/// Switches a group of enemies, and shows the button that undoes it.
class DemoEnemies : public Component {
public:
    Ref<Object> Enemies, ActivateButton, DeactivateButton;
    void ActivateEnemies(bool State);
};

/// What the hover bike shows and plays for the stunt of that name.
struct StuntParticles {
    std::string ParticleName;
    ObjectList Particles;
    std::shared_ptr<AudioClip> StuntAudioClip;
};

}  // namespace game
