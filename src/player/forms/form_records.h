// What the game-play manager needs to know of each of the player's forms.
#pragma once

#include "core/player_mode.h"
#include "core/prelude.h"

namespace engine {
class Animator;
class AudioClip;
namespace ui {
class Box;
}
}  // namespace engine

namespace game {

/// The objects of one form.
struct PlayerTransformation {
    std::string PlayerName = "Robot";
    Ref<Object> Player, PlayerCamera, PlayerCanvas, TransformationButtons, PlayerFrontCamera, PlayerTransitionCamera;
    game::PlayerMode PlayerMode = game::PlayerMode::Robot;
    Ref<Object> normalCrossHair;
    Ref<ui::Box> lockedCrossHair;  ///< aim rays are cast through it
    Ref<Object> RayPoint;
};

/// The effects of changing into and out of one form. An effect is over when its controller starts a transition.
struct PlayerTransformationAnimation {
    game::PlayerMode PlayerMode = game::PlayerMode::Robot;
    Ref<Object> PlayerMesh;
    Ref<Animator> TransformationAnimation, ReverseTransformationAnimation;
    Ref<Object> TransformationEndParticle;
    std::shared_ptr<AudioClip> TransformationSound;
};

}  // namespace game
