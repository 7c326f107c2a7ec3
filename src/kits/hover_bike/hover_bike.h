#pragma once

#include "kits/vehicle/drive.h"

namespace kits {

/// Floats its body on a cushion of air: it turns on the spot, and drifts wide through corners.
class HoverBike : public Drive {
public:
    float hoverHeight = 0.9f;  ///< metres
    float turnRate = 125;      ///< degrees a second
    float sideGrip = 2.2f;     ///< the share of its sideways speed that it loses each second

    /// Jumps at that upward speed, if it is on its cushion.
    void Hop(float speed);

private:
    void OnPhysicsStep() override;

    bool cushioned = false;
};

}  // namespace kits
