#include "content/menus/tutorial_mask.h"

#include "missions/tutorial/tutorial_mask.h"

namespace content {

using namespace theme;

namespace {

/// Keeps its element over one on another canvas.
class Overlie : public Component {
public:
    explicit Overlie(Object& target) : target(target) {}

private:
    void OnLateFrame() override {
        const Rect rect = ui::ScreenRect(target);
        ui::Box& box = *Self().Get<ui::Box>();
        box.size = rect.Size() / ui::ScreenScale();
        box.MoveToScreen(rect.Center());
    }
    Object& target;
};

}  // namespace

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

Object& AddMaskPointer(Node target, Vec2 from) {
    Object& pointer = Group(target, "Pointer").SetActive(false);
    Object& above = Group(Screen(pointer, "Above the mask", order::Tutorial + 2), "Target", Sized(0, 0));
    above.Add<Overlie>(pointer);
    // The target's shape decides the ring's.
    Pointer(target, from).SetActive(true).SetParent(above, false);
    return pointer;
}

}  // namespace content
