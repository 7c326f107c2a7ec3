// Poses and clips for the biped rig (content/models/biped.h). Rename or retime a clip, or add events, as it comes:
//
//     controller->State("Shoot", clips::Shoot(poses::AimRifle()).Event(.1f, "Bang"));
//
// A limb's negative pitch swings it forward, so elbows bend negative and knees positive; positive roll lifts a
// right limb outward. The trunk's positive pitch leans it forward, and its positive yaw turns it right.
#pragma once

#include "engine/animation/clip.h"

namespace content {

namespace poses {
using engine::Pose;
using engine::Vec3;

/// Hips and legs, with each foot at its place on the ground or above it. All are offsets from standing at rest.
Pose Legs(Vec3 hipsOffset, Vec3 leftFoot, Vec3 rightFoot, Vec3 hipsAngles = {}, float leftToeDip = 0,
          float rightToeDip = 0);
Pose RightArm(Vec3 shoulder, float elbowBend, Vec3 wrist = {});
/// Given as for the right arm, and mirrored.
Pose LeftArm(Vec3 shoulder, float elbowBend, Vec3 wrist = {});
Pose Arms(Vec3 shoulder, float elbowBend, Vec3 wrist = {});
Pose Trunk(Vec3 chest, Vec3 head = {});

Pose Stand();
/// Feet apart and chest out.
Pose Heroic();
/// Fists up.
Pose Guard();
Pose Crouch();
Pose Airborne();
Pose Seated();
Pose OnBack();
Pose OnFace();
/// These are of the upper body only, and aim the right Grip straight ahead.
Pose AimPistol();
Pose AimRifle();
/// A gun held low, ready.
Pose Carry();
}  // namespace poses

namespace clips {
using engine::Clip;
using engine::Pose;
using engine::Vec3;

/// Breathing in that pose.
Clip Idle(const Pose& pose = poses::Stand());
/// A walk, run or sprint, by its speed, in any direction, whose feet hold still on the ground. `velocity`, in metres a
/// second, is also its root motion. All gaits blend with each other, and raise "Footstep".
Clip Gait(Vec3 velocity, float legLength);
inline Clip Gait(float speed, float legLength) { return Gait({0, 0, speed}, legLength); }

// These loop.
Clip Talk();
Clip TalkWithBothHands();
Clip Phone();
Clip Wave();
Clip Cheer();
Clip Cower();
Clip FightIdle();
/// One shot's recoil a lap, at its start, from an aiming pose.
Clip Shoot(const Pose& aim, float seconds = 0.5f);

// These play once. Blows are right-sided (use Flipped), start and end in Guard, and land at kBlowLands.
inline constexpr float kBlowLands = 0.42f;
Clip Punch();
Clip Hook();
Clip Uppercut();
Clip Kick();
Clip SpinKick();
/// Both fists from overhead to the ground.
Clip Smash();
/// A sword's cut.
Clip Slash();
Clip Point();
Clip HandOver();
Clip Hit(const Pose& from = poses::Stand());
/// They end in OnBack and OnFace, from which the two GetUp clips start.
Clip FallBack();
Clip FallFront();
Clip GetUpFromBack();
Clip GetUpFromFace();
/// Sinks to its knees and topples.
Clip Death();
}  // namespace clips

}  // namespace content
