// A walker of the older kind on a flat, walkable square: what the street tests bump into and knock about.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"
#include "world/traffic/older_civilians.h"

inline void AddWalkableSquare() {
    using namespace engine;
    Object& ground = NewObject("Ground");
    ground.Add<BoxCollider>(Vec3(40, 1, 40), kUp * -0.5f);
    ground.Add<NavSurface>().Bake({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {-20, 0, -20}, {20, 0, 20}, {20, 0, -20}});
}

/// Its body, trigger, agent, animator, model and folded-away rag doll, as a street person has them.
inline game::CivilianAI& AddOlderCivilian(engine::Object& object) {
    using namespace engine;
    object.Add<CapsuleCollider>(0.3f, 1.7f, kUp * 0.85f);
    object.Add<SphereCollider>(1.5f, kUp).SetTrigger();
    object.Add<Body>().SetKinematic().FreezeRotation();
    auto& brain = object.Add<game::CivilianAI>();
    brain.AIAgent = object.Add<NavAgent>();
    brain.AnimationController = object.Add<Animator>(ControllerOf({Clip::Still("Walk", {})}));
    brain.CharacterModel = object.AddChild("Model");
    brain.RagDoll = object.AddChild("Doll").SetActive(false);
    return brain;
}
