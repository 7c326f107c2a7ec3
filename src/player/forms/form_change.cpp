/*
 * Plays the two halves of a change of form as routines, each waiting for its effect's animator to
 * start a transition. FoldAway hides the old mesh before its effect, and Unfold shows the new mesh
 * after its own, so the effect stands in for the body. Both sound through one shared audio source,
 * so they should run one after the other.
 */
#include "player/forms/form_change.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"

namespace game {
namespace {

Routine PlayEffect(Ref<Animator> effect, AudioClipPtr sound) {
    auto source = SoundManager::Instance->TransformationPlayer;
    source->clip = sound;
    source->Play();
    effect->Self().SetActive(true);
    // An effect whose body was switched off meanwhile would never reach its transition.
    while (effect->IsActiveAndEnabled() && !effect->IsInTransition()) co_await NextFrame();
    effect->Self().SetActive(false);
}

}  // namespace

std::optional<PlayerMode> FormNamed(const std::string& name) {
    using enum PlayerMode;
    // This button's name is matched by hand; the others must equal NameOf of a listed form, and
    // anything else gives an empty result.
    if (name == "FlyingEagle") return Eagle;
    for (PlayerMode form : {Robot, Vehicle, StuntBike, Snake, Tiger, Dragon, ScifiBike}) {
        if (name == NameOf(form)) return form;
    }
    return {};
}

Routine FoldAway(const std::vector<PlayerTransformationAnimation>& records, PlayerMode form) {
    for (auto& record : records) {
        if (record.PlayerMode != form || !record.ReverseTransformationAnimation) continue;
        SetAllActive({record.TransformationEndParticle}, true);
        record.PlayerMesh->SetActive(false);
        co_await PlayEffect(record.ReverseTransformationAnimation, record.TransformationSound);
    }
}

Routine Unfold(const std::vector<PlayerTransformationAnimation>& records, PlayerMode form) {
    for (auto& record : records) {
        if (record.PlayerMode != form || !record.TransformationAnimation) continue;
        co_await PlayEffect(record.TransformationAnimation, record.TransformationSound);
        SetAllActive({record.PlayerMesh, record.TransformationEndParticle}, true);
    }
}

void TakePlaceOf(Object& body, const Object& place) {
    body.SetPosition(place.Position());
    // Yaw ends 2 degrees short of the old body's: 90 becomes 88.
    body.SetLocalRotation(Euler(EulerAngles(place.LocalRotation()) - Vec3(0, 2, 0)));
}

}  // namespace game
