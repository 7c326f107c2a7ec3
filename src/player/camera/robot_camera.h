// The robot's third-person camera.
#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
struct RayHit;
}  // namespace engine

namespace game::Ostrel {

class RobotController;

/// The framings of a robot camera. In each triple X is sideways, Y the height and Z the distance.
struct CameraValues {
    float turnSmooth = 0.1f, moveSpeed = 9, aimSpeed = 25, y_rotate_Speed = 8, adaptSpeed = 9;
    float minAngle = -35, maxAngle = 35;
    float normalX = 0, normalY = 0, normalZ = -4;
    float aimX = 0, aimY = 0, aimZ = -0.5f;
    float tornadoX = 0.1f, tornadoY = 0, tornadoZ = 10;
    float flyingIdleX = 0, flyingIdleY = 0, flyingIdleZ = 0;
    float flyingMoveX = 0, flyingMoveY = 0, flyingMoveZ = 0;
    float aimIdleX = 0, aimIdleY = 0, aimIdleZ = 0;
    float aimMoveX = 0, aimMoveY = 0, aimMoveZ = 0;
    float SprintCamValue = 0;
};

/// The corners of a camera's near plane.
struct ClipPlanePoints {
    Vec3 UpperLeft, UpperRight, LowerLeft, LowerRight;
};

namespace Extent {
/// As they would lie with the camera at `pos`.
ClipPlanePoints NearClipPlanePoints(const Camera& camera, Vec3 pos, float clipPlaneMargin);
}  // namespace Extent

/// Orbits the robot, swings back behind it when left alone, and pulls in before walls. It needs positive distances.
class RobotCameraController : public Component {
public:
    Ref<Object> target, currentTarget;
    Ref<RobotController> fennick;
    CameraValues cameraValues;
    LayerMask cullingLayer = MaskOf(layers::Default);

    float rightOffset = 0, defaultDistance = 2.5f, height = 1.4f, offSetPlayerPivot = 0;
    Vec3 rotationOffset;
    float xMouseSensitivity = 3, yMouseSensitivity = 3;  ///< degrees a physics step
    float yMinLimit = -40, yMaxLimit = 80;
    float resetTme = 1;                                       ///< seconds without input before it swings back
    float autoRotateSpeed = 0.02f, normalSmoothRotation = 5;  ///< shares of the remaining turn, each frame
    bool lockCamera = false;                                  ///< it follows the robot's facing
    bool debugLock = false;

    void Init();
    /// Once a physics step: the look axes, then the move axes.
    void RotateCamera(float x, float y, float horizontal, float vertical, float rightLeft);
    /// Puts it behind the robot.
    void ZizirResetCamera();
    void SetTarget(Ref<Object> newTarget) { currentTarget = newTarget ? newTarget : target; }
    void SetMainTarget(Object& newTarget);
    Ray ScreenPointToRay(Vec3 point) const;
    static float ClampAngle(float angle, float min, float max);
    bool CullingRayCast(Vec3 from, const ClipPlanePoints& to, RayHit& hit, float length, LayerMask mask);

private:
    void OnStart() override { Init(); }
    void OnLateFrame() override;
    void ChooseFraming(bool moving);
    void TakeAnglesOf(const Object& object);
    Vec3 AvoidObstacles(Vec3 direction);

    static constexpr float turnSmooth = 0.1f, checkHeightRadius = 0.4f, clipPlaneMargin = 0, cullingMinDist = 0.1f;
    Ref<Camera> camera;
    Ref<Object> targetLookAt;  ///< the pivot
    bool isInit = false;
    float resetter = 0;            ///< seconds without look input
    float mouseX = 0, mouseY = 0;  ///< yaw and pitch
    Vec2 anglesBefore;             ///< the same, one physics step ago
    float smoothX = 0, smoothY = 0, smoothXVelocity = 0, smoothYVelocity = 0;
    float distance = 5, cullingDistance = 0, currentHeight = 0, cullingHeight = 0.2f;
};

}  // namespace game::Ostrel
