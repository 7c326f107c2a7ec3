/*
 * Builds the shared rig as a chain of joints placed relative to their parents, caches it by name,
 * and turns and scales each copy after adding it.
 */
#include "content/models/biped.h"

namespace content {

namespace {

Model Jointed(const BipedParts& parts) {
    Model model;
    model.Joint("Rig", "", {});
    model.Joint("Hips", "Rig", kUp, parts.hips);
    model.Joint("Chest", "Hips", {0, biped::kWaistHeight, 0}, parts.chest);
    model.Joint("Head", "Chest", {0, parts.neckHeight, 0}, parts.head);
    model.Joint("Eyes", "Head", {0, .15f, .14f});
    model.Joint("Back", "Chest", {0, .3f, parts.chest.Extent().min.z});
    model.JointPair("Arm", "Chest", {parts.shoulder, 0}, parts.arm);
    model.JointPair("Forearm", "Arm", {0, -parts.armLength, 0}, parts.forearm);
    model.JointPair("Hand", "Forearm", {0, -parts.forearmLength, 0}, parts.hand);
    model.JointPair("Grip", "Hand", {0, -.07f, 0});
    // Hips stand at 1, and two leg bones of 0.46 with the ankle's 0.08 make exactly 1, so the
    // soles meet the ground.
    model.JointPair("Thigh", "Hips", {parts.hipSpread, 0, 0}, parts.thigh);
    model.JointPair("Shin", "Thigh", {0, -biped::kLegBone, 0}, parts.shin);
    model.JointPair("Foot", "Shin", {0, -biped::kLegBone, 0}, parts.foot);
    return model;
}

}  // namespace

Object& AddBiped(Object& object, const std::string& name, const std::function<BipedParts()>& parts, float legLength,
                 MaterialPtr material) {
    CachedModel(name, [&] { return Jointed(parts()); }).AddTo(object, std::move(material));
    // The model has one root, "Rig", so the child just added last is the rig; adding anything to
    // `object` before this line would break that.
    Object& rig = object.Child(object.ChildCount() - 1);
    for (const char* grip : {"GripL", "GripR"}) rig.Find(grip)->SetLocalRotation(Euler(90, 0, 0));
    return rig.SetLocalScale(Vec3(legLength));
}

}  // namespace content
