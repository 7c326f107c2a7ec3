// The city's weather, and what is left after something is hit.
#pragma once

#include "core/prelude.h"

namespace engine {
class MeshView;
}

namespace game {

/// Rain and fair weather by turns, once either has been started.
class WeatherSystem : public Component {
public:
    Ref<Object> DayLight, RainLight, RainThunder;
    ObjectList Rain;
    float StartRainAfterMinutes = 180;  ///< seconds, in spite of its name
    float RainTime = 60;                ///< seconds
    Color AmbientColor{1, 0, 0, 1};

    void EnableRain();
    void DisableRain();
    void EnableRainThunder() { RainThunder->SetActive(true); }

private:
    void ShowRain(bool raining);
};

/// A street prop that the player can knock down, and that stands again once the player is far away.
class TreePhysics : public Component {
public:
    float CullDistance = 99;
    bool isStall = false;  ///< it stays visible

    void InactiveTree();
    void ReactivateTree();
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine WaitForPlayerToLeave();
    void SetStanding(bool standing);

    bool Once = false, Hit = false;
    Vec3 position;
    Quat rotation;
};

/// The loose pieces of a destroyed robot, which go back to it after a while.
class DestroyByTimeExtended : public Component {
public:
    float lifeTime = 3;  ///< seconds
    std::vector<Quat> robotPartsRotation;
    std::vector<Vec3> robotPartsPosition;
    Ref<Object> myParent, OrignalMesh;
    std::vector<Ref<MeshView>> meshes;
    bool isBot = false;

    void Changematerial();
    void GetRobotPartsTransform();
    void RestRobotPartsTransform();
    void DisableDestrucableRobot();

private:
    void OnSwitchOn() override;
};

}  // namespace game
