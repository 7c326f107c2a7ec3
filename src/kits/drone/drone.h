#pragma once

#include "engine/core.h"

namespace kits {
using namespace engine;

/// Hovers its body, and moves and turns it by its feeds.
class Drone : public Component {
public:
    /// Each from 0 to 1; a turning feed may be more.
    struct Feeds {
        float forward = 0, backward = 0, leftward = 0, rightward = 0, upward = 0, downward = 0;
        float rotateLeft = 0, rotateRight = 0;
    } feeds;
    float rotationAmount = 2;  ///< 1 is 50 degrees a second

    float forwardSpeed = 24, sideSpeed = 12, climbSpeed = 12;  ///< metres a second
    float agility = 2.5f;                                      ///< how fast it takes up a speed, in shares a second
    float sideTurn = 0;                                        ///< degrees a second that it turns into a sideways move
    float clearance = 1.2f;                                    ///< metres that it keeps above the ground
    LayerMask groundLayers = kAllLayers;

    float wantedHeading = 0, currentHeading = 0;
    /// Asked once, at its start; without an answer it keeps its body's heading.
    std::function<std::optional<float>()> startingHeading;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void FollowOutsideTurns();
};

}  // namespace kits
