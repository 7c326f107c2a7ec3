/*
 * Gives the player another body in two independent ways. TransformPlayer looks a form up by name,
 * folds the old one away, swaps bodies and unfolds the new one, carrying currentPlayerMode and
 * ActivePlayer from one change to the next. TutorialTransformation keeps no record of the current
 * form: its methods name both ends, so they must be called in an order where each starts from the
 * body that is on.
 */
#include "missions/tutorial/form_lessons.h"

#include "missions/tutorial/tutorial.h"
#include "player/forms/form_change.h"

namespace game {

void PlayerTransformationTutorial::TransformPlayer(const std::string& PlayerName) {
    const auto form = FormNamed(PlayerName);
    // Unknown names and the bike leave the player as is.
    if (!form || form == PlayerMode::ScifiBike) return;
    isSnakeState |= form == PlayerMode::Snake;
    StartRoutine(EnablePlayerTransformation(*form));
}

Routine PlayerTransformationTutorial::EnablePlayerTransformation(PlayerMode playerMode) {
    // Folding comes first because SwapBodies overwrites currentPlayerMode, which still names the
    // old form here.
    co_await FoldAway(playerTransformationAnimations, currentPlayerMode);
    SwapBodies(playerMode);
    if (AimLockController::instance) AimLockController::instance->ChangePlayerStats(playerMode, false);
    co_await Unfold(playerTransformationAnimations, playerMode);
}

void PlayerTransformationTutorial::SwapBodies(PlayerMode playerMode) {
    // The loop may switch the old body off before it reaches the new one, but ActivePlayer points
    // to the old body until the match, so its place can still be read.
    for (const _PlayerTransformation& form : playerTransformations) {
        if (form.PlayerMode != playerMode) {
            SetAllActive({form.Player, form.PlayerCamera}, false);
            continue;
        }
        currentPlayerMode = playerMode;
        if (playerMode == PlayerMode::Dragon) {
            form.Player->SetPosition(ActivePlayer->Position() + kUp * 20.f)
                .SetLocalRotation(ActivePlayer->LocalRotation());
        } else {
            TakePlaceOf(*form.Player,
                        isSnakeState ? *Tutorial::Instance->CurrentStep().PlayerPositions : *ActivePlayer);
        }
        SetAllActive({form.Player, form.PlayerCamera}, true);
        ActivePlayer = form.Player;
        if (form.PlayerCamera) activeCamera = form.PlayerCamera;
    }
}

void TutorialTransformation::Swap(const Shape& from, const Shape& to, Turn turn, const Object& burstAt) {
    SetAllActive({from.body, from.camera}, false);
    Vec3 angles = EulerAngles(from.body->LocalRotation());
    if (turn == Turn::YawOnly) {
        const Vec3 own = EulerAngles(to.body->LocalRotation());
        // Only the heading carries over: from (10, 90, 5) onto a body at (0, 30, 0) gives (0, 90,
        // 0).
        angles = {own.x, angles.y, own.z};
    }
    to.body->SetPose(from.body->Position() + kUp * 2.f, Euler(angles));
    SetAllActive({to.body, to.camera}, true);
    // Placed after the pose is set, because burstAt may be the body that has just moved.
    TransformationParticles->SetPosition(burstAt.Position()).SetActive(true);
    CallAfter(1, &TutorialTransformation::TurnOffTransformationParticles);
}

void TutorialTransformation::TransformRobotToCarTutorial() {
    Swap({RobotPlayer, RobotCamera}, {CarPlayer, CarCamera}, Turn::YawOnly, *CarPlayer);
}
// The chain has two tigers: HorsePlayer after the car, TigerPlayer after the eagle.
void TutorialTransformation::TransformCarToTigerTutorial() {
    Swap({CarPlayer, CarCamera}, {HorsePlayer, HorseCamera}, Turn::YawOnly, *HorsePlayer);
}
void TutorialTransformation::TransformTigerToEagleTutorial() {
    Swap({HorsePlayer, HorseCamera}, {EaglePlayer, EagleCamera}, Turn::Whole, *HorsePlayer);
}
void TutorialTransformation::TransformEagleToTigerTutorial() {
    Swap({EaglePlayer, EagleCamera}, {TigerPlayer, TigerCamera}, Turn::Whole, *EaglePlayer);
}
void TutorialTransformation::TransformTigerToDragonTutorial() {
    Swap({TigerPlayer, TigerCamera}, {DragonPlayer, DragonCamera}, Turn::Whole, *DragonPlayer);
}
void TutorialTransformation::TransformDragonToSnakeTutorial() {
    Swap({DragonPlayer, DragonCamera}, {SnakePlayer, SnakeCamera}, Turn::Whole, *SnakePlayer);
}
void TutorialTransformation::TransformSnakeToRobotTutorial() {
    Swap({SnakePlayer, SnakeCamera}, {RobotPlayer, RobotCamera}, Turn::Whole, *SnakePlayer);
}

}  // namespace game
