/*
 * Sets an enemy's look, stride and temper. The two look components act when switched on, the
 * stride component feeds the animator each frame, and NPC waits for its brain's damaged event and
 * then changes that brain's behaviour.
 */
#include "world/enemies/enemy_traits.h"

#include "core/skin_swap.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/storage/prefs.h"
#include "kits/agent/agent_brain.h"
#include "world/enemies/spawning.h"

namespace game {

using kits::AgentBrain;

void ChangeBotTexture::OnSwitchOn() {
    if (!EnemiesSpawnScript::Instance || botsMaterials.empty()) return;
    int& next = EnemiesSpawnScript::Instance->i;
    const int count = static_cast<int>(botsMaterials.size());
    // The turn is shared through the spawner, so robots switched on one after another take
    // successive looks. With three materials, turn 2 gives the last and wraps to 0. The remainder
    // here also covers a turn left by a longer list: 4 gives entry 1.
    CurrentMaterial = botsMaterials[next % count];
    for (auto& mesh : meshes) mesh->material = CurrentMaterial;
    next = (next + 1) % count;
}

void ChangeSkin::OnSwitchOn() {
    const bool special = prefs::GetInt("CurrentSMLevel") == CurrentLevel;
    SwapTextures({EnemyBodyMeterial, EnemyHeadMeterial}, {special ? EnemyBodyTexture : DefaultEnemyBodyTexture,
                                                          special ? EnemyHeadTexture : DefaultEnemyHeadTexture});
}

void AgentStride::OnFrame() {
    const auto agent = Self().Get<NavAgent>();
    Self().Get<Animator>()->SetFloat("speed", agent->IsEnabled() ? Length(agent->Velocity()) : 0, 0.08f,
                                     timing::Delta());
}

void NPC::OnStart() {
    auto brain = Self().Get<AgentBrain>();
    brain->waitBeforeAttack = waitBeforeNextAttack;
    brain->damaged.Subscribe(*this, &NPC::OnDamaged);
}

void NPC::OnDamaged() {
    // Only the first injury changes the brain. With SHOOT it sets isShooting and goes on, while
    // the next one finds the flag set and returns.
    bool& roused = attackType == ATTACKTYPE::NONE ? fleed : attackType == ATTACKTYPE::SHOOT ? isShooting : isAttacking;
    if (std::exchange(roused, true)) return;
    auto brain = Self().Get<AgentBrain>();
    if (attackType == ATTACKTYPE::NONE) {
        brain->confidence = AgentBrain::Confidence::Coward;
        brain->behaviour = AgentBrain::Behaviour::Cautious;
        brain->wanderGait = AgentBrain::Gait::Run;
        return;
    }
    brain->behaviour = AgentBrain::Behaviour::Aggressive;
    if (player) brain->target = player;
    brain->wanderType = AgentBrain::WanderType::Destination;
    brain->confidence = AgentBrain::Confidence::Brave;
}

}  // namespace game
