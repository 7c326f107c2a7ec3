// The rig that every robot and person shares, so that one set of clips moves them all.
//
//     Rig > Hips > Chest > Head > Eyes
//                        > Back
//                        > ArmL > ForearmL > HandL > GripL     (and R)
//                > ThighL > ShinL > FootL                      (and R)
//
// Parts and poses are in rig units, in which the hips stand 1 high; "Rig" is scaled by the legs' length in metres.
// Limbs rest hanging down. What is held in a Grip points along the fingers.
#pragma once

#include "content/models/kit.h"

namespace content {

namespace biped {
inline constexpr float kLegBone = 0.46f, kAnkleHeight = 0.08f, kWaistHeight = 0.1f;
}

/// Each part is modelled about its own joint; limbs are the right ones.
struct BipedParts {
    Shape hips, chest, head, arm, forearm, hand, thigh, shin, foot;
    float hipSpread = 0.1f;
    Vec2 shoulder{0.24f, 0.44f};  ///< from the waist
    float neckHeight = 0.52f;     ///< from the waist
    float armLength = 0.3f, forearmLength = 0.28f;
};

/// Builds the rig below `object`, whose origin is between the feet, and returns "Rig". Meshes are shared by `name`.
Object& AddBiped(Object& object, const std::string& name, const std::function<BipedParts()>& parts, float legLength,
                 MaterialPtr material);

}  // namespace content
