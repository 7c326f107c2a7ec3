// Small components that give an enemy its look, its stride and its temper.
#pragma once

#include "core/prelude.h"
#include "engine/render/mesh_view.h"

namespace game {

/// Gives each open-world robot the next of a few looks.
class ChangeBotTexture : public Component {
public:
    std::vector<MaterialPtr> botsMaterials;
    std::vector<Ref<MeshView>> meshes;
    MaterialPtr CurrentMaterial;

private:
    void OnSwitchOn() override;
};

/// Dresses the wave mode's enemies differently on one of its levels.
class ChangeSkin : public Component {
public:
    int CurrentLevel = 0;
    MaterialPtr EnemyBodyMeterial, EnemyHeadMeterial;
    TexturePtr EnemyBodyTexture, EnemyHeadTexture, DefaultEnemyBodyTexture, DefaultEnemyHeadTexture;

private:
    void OnSwitchOn() override;
};

/// Tells its animator, as "speed", how fast its navigation agent is going.
class AgentStride : public Component {
    void OnFrame() override;
};

/// How an AgentBrain that minds its own business answers being hurt.
class NPC : public Component {
public:
    enum class NPC_Type { CIVILIAN, GANGSTER, POLICE, ARMY, NONE };
    struct NPC_Data {
        int dataID = 0, health = 100;
        NPC_Type npcType = NPC_Type::NONE;
        bool isDead = false;
    };

    enum class ATTACKTYPE { MELEE, SHOOT, NONE };
    ATTACKTYPE attackType = ATTACKTYPE::NONE;
    float waitBeforeNextAttack = 1.5f;  ///< seconds
    Ref<Object> player;                 ///< when empty, whoever hurt it

private:
    void OnStart() override;
    void OnDamaged();
    bool fleed = false, isShooting = false, isAttacking = false;
};

}  // namespace game
