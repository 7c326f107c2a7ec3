/*
 * A marker, once switched on, waits briefly and hands itself to the overlay script, which
 * remembers it as the target and subscribes to its controls. Using one of those controls closes
 * the overlay, and while it is open the hole is refitted on every late frame.
 */
#include "missions/tutorial/tutorial_mask.h"

namespace game {

Routine TutorialMaskUIObject::EnableMask() {
    co_await RealSeconds(0.3f);
    if (TutorialMaskScript::instance) TutorialMaskScript::instance->EnableMask(*this, true, message);
}

void TutorialMaskUIObject::OnSwitchOff() {
    if (TutorialMaskScript::instance) TutorialMaskScript::instance->EnableMask(*this, false, message);
}

void TutorialMaskScript::OnCreate() {
    if (!instance) instance = this;
}

void TutorialMaskScript::EnableMask(TutorialMaskUIObject& maskObject, bool enable, const std::string& msg) {
    if (!enable) {
        // Switching a marker off closes the overlay only if its flag asks for it;
        // currentMaskObject is kept either way.
        if (maskObject.disableMaskOnDisable) DisableMask();
        return;
    }
    currentMaskObject = maskObject;
    for (const Ref<ui::Button>& button : {maskObject.maskClickButton, maskObject.Self().Get<ui::Button>()}) {
        if (button) button->onClick.Subscribe(*this, &TutorialMaskScript::DisableMask);
    }
    if (auto toggle = maskObject.Self().Get<ui::Toggle>())
        toggle->onChanged.Subscribe(*this, [this](bool) { DisableMask(); });
    if (messageText) {
        messageText->text = msg;
        messageText->Self().SetActive(showMessageText);
    }
    maskingUIParent->SetActive(true);
    FitHole();
}

void TutorialMaskScript::FitHole() {
    // This runs on every late frame, so a closed overlay or an absent target has to end it early.
    if (!currentMaskObject || !maskingUIParent->IsActive()) return;
    Rect target = ui::ScreenRect(currentMaskObject->Self());
    unmaskedCircle->size = target.Size() / ui::ScreenScale();
    unmaskedCircle->MoveToScreen(target.Center());
}

}  // namespace game
