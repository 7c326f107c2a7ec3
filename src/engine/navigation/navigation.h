// The navigation mesh, paths over it, and agents that walk it.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

namespace navigation {
struct Mesh;
class Crowd;
}  // namespace navigation

/// The scene's navigation mesh, there for as long as this component is on.
class NavSurface : public Component {
public:
    /// Three world points a triangle, each facing along Cross(b - a, c - a).
    /// Only what can be walked to from `start` is kept, so no point of the mesh lies inside a building or on a roof.
    /// In a build the mesh is there once the build is over; in a scene's build that is over several frames.
    void Bake(const std::vector<Vec3>& triangles, Vec3 start = {});

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

    std::shared_ptr<navigation::Mesh> mesh;
};

struct NavPath {
    std::vector<Vec3> corners;  ///< empty when there is no path
    bool complete = false;      ///< otherwise it ends as near as it can get
};

namespace navigation {
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
NavPath FindPath(Vec3 from, Vec3 to);
}  // namespace navigation

/// Walks its object to a destination, around walls and other agents. Setting the object's position moves it.
class NavAgent : public Component {
public:
    float speed = 3.5f, acceleration = 8;
    float angularSpeed = 240;
    float stoppingDistance = 0;
    float radius = 0.5f;
    bool stopped = false;  ///< keeps its path but stands
    bool turnsObject = true;

    bool SetDestination(Vec3 point);
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    float RemainingDistance() const;
    Vec3 Velocity() const;
    bool IsOnMesh() const;
    bool Warp(Vec3 point);

private:
    friend class navigation::Crowd;
    void OnSwitchOn() override;
    void OnSwitchOff() override;

    int slot = -1;  ///< in the crowd; -1 while it is off the mesh
    Vec3 placed;    ///< where it last put its object
    std::optional<Vec3> destination;
};

}  // namespace engine
