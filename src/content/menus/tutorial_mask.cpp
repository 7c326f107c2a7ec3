#include "content/menus/tutorial_mask.h"

#include "missions/tutorial/tutorial_mask.h"

namespace content {

using namespace theme;

Object& BuildTutorialMask(Object& parent) {
    auto& mask = parent.AddChild("Tutorial mask").Add<game::TutorialMaskScript>();
    Object& screen = Screen(mask, "Mask", order::Tutorial);
    mask.maskingUIParent = Group(screen, "Overlay").SetActive(false);
    Object& hole = Group(mask.maskingUIParent, "Hole", Sized(100, 100));
    mask.unmaskedCircle = hole.Get<ui::Box>();

    // Four sheets hang on the hole's sides and reach past any screen.
    constexpr float kFar = 8000, kGap = 14;
    const Place sheets[] = {Top(0, -kFar - kGap, 2 * kFar, kFar),
                            Bottom(0, -kFar - kGap, 2 * kFar, kFar),
                            {{0, 0}, {0, 1}, {1, 0.5f}, {-kGap, 0}, {kFar, 2 * kGap}},
                            {{1, 0}, {1, 1}, {0, 0.5f}, {kGap, 0}, {kFar, 2 * kGap}}};
    for (const Place& sheet : sheets) Picture(hole, {}, sheet, WithAlpha(colors::Ink, 0.55f)).catchesTouches = true;
    mask.messageText = Heading(mask.maskingUIParent, "", Center(0, 120, 1100, 160), 54);
    return screen;
}

Object& AddMaskTarget(ui::Button& button, std::string message) {
    auto& target = Group(button, "Mask target").SetActive(false).Add<game::TutorialMaskUIObject>();
    target.disableMaskOnDisable = true;
    target.maskClickButton = button;
    target.message = std::move(message);
    return target.Self();
}

}  // namespace content
