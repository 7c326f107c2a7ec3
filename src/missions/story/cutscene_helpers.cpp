/*
 * Implements small components that pose, animate and retexture cutscene actors when they are
 * switched on, and that toggle sound and captions by button.
 */
#include "missions/story/cutscene_helpers.h"

#include "engine/animation/animator.h"

namespace game {

void TalkType::OnSwitchOn() {
    Self().SetLocalPose(pos->LocalPosition(), pos->LocalRotation());
    if (!IsPrePlay) startAnimByName(static_cast<int>(HandType));
}

void TalkType::OnFrame() {
    if (walk) Self().Translate(kForward * speed * timing::Delta());
}

void TalkType::startAnimByName(int type) {
    // The order must match talkType, since its value is the index: 2 plays "WALK" and, unless
    // IsPrePlay is set, makes StateCheck turn walking on. An index above 7 throws.
    constexpr std::array kStates{"ONE_HAND",  "BOTH_HANDS", "WALK", "Rifle_ShootOnce",
                                 "Rifle_Hit", "idle_short", "Idle", "Talking"};
    Self().Get<Animator>()->Play(kStates.at(type));
    HandType = static_cast<talkType>(type);
    if (!IsPrePlay) StateCheck(type);
}

void timelineCharacterPosSet::OnSwitchOn() {
    objTrans->SetParent(Self(), false);
    objTrans->SetLocalPose({}, {}).SetLocalScale(Vec3(1));
}

void timelineCharacterTextureSet::OnSwitchOn() {
    mat->SetTexture(slots::Main, tex);
    // Replaced only where the material already has an emission texture, so that others do not
    // begin to glow.
    if (mat->GetTexture(slots::Emission)) mat->SetTexture(slots::Emission, tex);
}

bool CutsceneInteractable::Toggle(Object& object) {
    ButtonSound->Play();
    return object.SetActive(!object.IsOn()).IsOn();
}

void DisableSoundsAndContant::OnStart() {
    SetAllActive({soundOnButton, CaptionOnButton}, false);
    SetAllActive({soundOffButton, CaptionOffButton}, true);
}

void DisableSoundsAndContant::EnableAssets(bool on) {
    SetAllActive(Assets, on);
    // The button shown is the one for the opposite state: with captions on, only the off button is
    // visible.
    CaptionOnButton->SetActive(!on);
    CaptionOffButton->SetActive(on);
}

void DisableSoundsAndContant::Audio(bool on) {
    camera->SetEnabled(on);
    audioS->SetEnabled(on);
    soundOnButton->SetActive(!on);
    soundOffButton->SetActive(on);
}

}  // namespace game
