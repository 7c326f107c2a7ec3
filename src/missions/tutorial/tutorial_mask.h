// The dark overlay with which tutorials point at one control.
#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets.h"

namespace game {

/// Marks an element as the mask's target while it is on.
class TutorialMaskUIObject : public Component {
public:
    bool disableMaskOnDisable = false;
    Ref<ui::Button> maskClickButton;  ///< a further button that closes the mask
    std::string message = "Press this button to shoot";

private:
    void OnSwitchOn() override { StartRoutine(EnableMask()); }
    void OnSwitchOff() override;
    Routine EnableMask();
};

/// Fits the overlay's hole over a target, and closes it when the target is used.
class TutorialMaskScript : public Component {
public:
    static inline Ref<TutorialMaskScript> instance;
    Ref<Object> maskingUIParent;
    Ref<ui::Box> unmaskedCircle;
    bool showMessageText = true;
    Ref<ui::Text> messageText;

    void EnableMask(TutorialMaskUIObject& maskObject, bool enable, const std::string& msg);
    void DisableMask() { SetAllActive({maskingUIParent}, false); }
    /// The element that the hole lies over, or the one that it last lay over.
    const Ref<TutorialMaskUIObject>& Target() const { return currentMaskObject; }

private:
    void OnCreate() override;
    /// The hole stays on its target when the window changes shape.
    void OnLateFrame() override { FitHole(); }
    void FitHole();
    Ref<TutorialMaskUIObject> currentMaskObject;
};

}  // namespace game
