#include "content/menus/tutorial_mask.h"

#include "missions/tutorial/tutorial_mask.h"

namespace content {

using namespace theme;

namespace {

/// Keeps its element over one on another canvas, and a copy of the key cap shown when the original is.
class Overlie : public Component {
public:
    explicit Overlie(Object& target) : target(target) {}
    Ref<Object> cap, copy;

private:
    void OnLateFrame() override {
        const Rect rect = ui::ScreenRect(target);
        ui::Box& box = *Self().Get<ui::Box>();
        box.size = rect.Size() / ui::ScreenScale();
        box.MoveToScreen(rect.Center());
        if (!cap) return;
        copy->SetActive(cap->IsOn());
        // The cap moves out of a neighbour's way.
        static_cast<Place&>(*copy->Get<ui::Box>()) = *cap->Get<ui::Box>();
    }
    Object& target;
};

/// The control's key cap again, at its place on the overlying element.
void CopyKeyCap(const Object& control, Overlie& overlie) {
    for (const auto& component : control.Components()) {
        auto* owner = dynamic_cast<ui::Control*>(component.get());
        if (!owner || !owner->keyCap) continue;
        const Object& cap = *owner->keyCap;
        const ui::Image& face = *cap.Get<ui::Image>();
        ui::Image& copy = Picture(overlie, face.sprite, *cap.Get<ui::Box>(), face.color);
        const ui::Text& name = *cap.GetInChildren<ui::Text>(true);
        Label(copy, name.text, Fill(2), name.size, name.color).bold = name.bold;
        overlie.cap = owner->keyCap;
        overlie.copy = copy.Self();
        return;
    }
}

/// Rounds the hole's corners as its target's: a round button gets a round hole.
class HoleShape : public Component {
public:
    HoleShape(const game::TutorialMaskScript& mask, ui::Image& rim) : mask(mask), rim(rim) {}

private:
    void OnLateFrame() override {
        const Ref<game::TutorialMaskUIObject>& target = mask.Target();
        if (!target) return;
        Ref<ui::Image> face = target->Self().GetInParents<ui::Image>();
        // A corner is never more than half the shorter side, which makes the round one.
        rim.sprite.border = face && face->round ? kInfinity : kCorner;
    }
    static constexpr float kCorner = 32;  ///< a plate's corner and the gap round it
    const game::TutorialMaskScript& mask;
    ui::Image& rim;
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
    // The rim only darkens the gap's corners; like the gap, it lets touches through.
    hole.Add<HoleShape>(mask, Picture(hole, Cutout(0), Fill(-kGap), WithAlpha(colors::Ink, 0.55f)));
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
    auto& overlie = above.Add<Overlie>(pointer);
    // The target's shape decides the ring's.
    Pointer(target, from).SetActive(true).SetParent(above, false);
    // The mask would darken a cap that juts out of the hole.
    CopyKeyCap(target.object, overlie);
    return pointer;
}

}  // namespace content
