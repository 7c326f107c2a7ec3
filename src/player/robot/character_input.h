// Between the robot and its on-screen controls.
#pragma once

#include "engine/input/input.h"
#include "player/robot/robot_controller.h"

namespace game::Ostrel {

class RobotCameraController;

/// Turns the controls into one InputModel for each physics step, and turns the camera.
class CharacterInput : public Component {
public:
    Ref<RobotController> playerController;
    Ref<Object> camTrans;  ///< movement is in its frame
    Ref<RobotCameraController> fennickCamera;
    InputModel inputModel;  ///< a press stays latched here until a physics step has used it

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
};

/// Shows the buttons that the robot can use now.
class HandleGamePlayButtons : public Component {
public:
    ObjectList flyingButton, abilitiesButtons;
    Ref<Object> ropeButton;
    LayerMask ropeLayerMask = 0;
    float maxDisance = 250;

private:
    void OnStart() override { fennickController = Self().Get<RobotController>(); }
    void OnFrame() override;
    bool AimsAtRopeTarget() const;

    Ref<RobotController> fennickController;
};

/// The controls by name.
struct InputHandler {
    static bool GetButtonDown(std::string_view name) { return input::ButtonDown(name); }
    static bool GetButton(std::string_view name) { return input::Button(name); }
    static bool GetButtonUp(std::string_view name) { return input::ButtonUp(name); }
    static float GetAxis(std::string_view name) { return input::Axis(name); }
    /// A touch counts as the first mouse button; there is no other.
    static bool GetMouseButtonDown(int id) { return id == 0 && input::TouchBegan(); }
    static bool GetMouseButtonUp(int id) { return id == 0 && input::TouchEnded(); }
    static bool GetMouseButton(int id) { return id == 0 && input::Touching(); }
    static Vec2 GetMousePosition() { return input::TouchPoint(); }
};

}  // namespace game::Ostrel
