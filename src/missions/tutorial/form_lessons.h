// The tutorial's two ways to change form.
#pragma once

#include "player/camera/aim_lock.h"
#include "player/forms/form_records.h"

namespace game {

using _PlayerTransformationTutorial = PlayerTransformationAnimation;

/// Changes form as game play does, with the effects of folding and unfolding.
class PlayerTransformationTutorial : public FormList {
public:
    PlayerMode currentPlayerMode = PlayerMode::Robot;
    std::vector<_PlayerTransformationTutorial> playerTransformationAnimations;
    Ref<Object> ActivePlayer, activeCamera, Inventory;

    void TransformPlayer(const std::string& PlayerName);
    void OpenInventory(bool state) { Inventory->SetActive(state); }

private:
    Routine EnablePlayerTransformation(PlayerMode playerMode);
    void SwapBodies(PlayerMode playerMode);
    bool isSnakeState = false;  ///< from then on a new body starts at the step's place
};

/// A fixed chain of direct swaps, each under a burst of particles.
class TutorialTransformation : public Component {
public:
    Ref<Object> RobotPlayer, CarPlayer, HorsePlayer, EaglePlayer, SnakePlayer, TigerPlayer, DragonPlayer;
    Ref<Object> RobotCamera, CarCamera, HorseCamera, EagleCamera, SnakeCamera, TigerCamera, DragonCamera;
    Ref<Object> TransformationParticles, Inventory;

    void TransformRobotToCarTutorial();
    void TransformCarToTigerTutorial();
    void TransformTigerToEagleTutorial();
    void TransformEagleToTigerTutorial();
    void TransformTigerToDragonTutorial();
    void TransformDragonToSnakeTutorial();
    void TransformSnakeToRobotTutorial();
    void OpenInventory(bool state) { Inventory->SetActive(state); }
    void TurnOffTransformationParticles() { TransformationParticles->SetActive(false); }

private:
    struct Shape {
        Ref<Object> body, camera;
    };
    enum class Turn { YawOnly, Whole };
    void Swap(const Shape& from, const Shape& to, Turn turn, const Object& burstAt);
};

}  // namespace game
