// Keeping the city cheap: things that run only where the player is.
#pragma once

#include "core/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// To the active player; kInfinity when there is none.
float DistanceToPlayer(Vec3 point);

/// Switches an object on when the player comes near, and off when the player leaves.
class ShownNearPlayer : public Component {
public:
    Ref<Object> shown;
    float distance = 100;

private:
    void OnFrame() override;
    std::optional<bool> wasNear;
};

/// Enables the bodies of the props below it only round the player; elsewhere they stand as fixed as walls.
class PropBodies : public Component {
public:
    float reach = 22;

private:
    void OnStart() override;
    void OnFrame() override;
    std::vector<Ref<Body>> bodies;
};

/// Fills in its object the first time it is switched on, which many of the city's objects never are.
class BuiltOnFirstUse : public Component {
public:
    explicit BuiltOnFirstUse(Template fill) : fill(std::move(fill)) {}

private:
    void OnCreate() override { Instantiate(fill, Self().Position(), Self().Rotation(), Self()); }
    Template fill;
};

}  // namespace game
