// The theme's moving elements.
#include "content/ui/theme.h"
#include "engine/scene/tween.h"

namespace content::theme {

namespace {

/// Poses its object by the real seconds since it was switched on.
class Motion : public Component {
public:
    explicit Motion(std::function<void(Object&, float)> pose) : pose(std::move(pose)) {}

private:
    void OnSwitchOn() override { pose(Self(), age = 0); }
    void OnFrame() override { pose(Self(), age += timing::RealDelta()); }

    std::function<void(Object&, float)> pose;
    float age = 0;
};

Object& Animate(Node element, std::function<void(Object&, float)> pose) {
    return element->Add<Motion>(std::move(pose)).Self();
}

float Wave(float age, float perSecond) { return 0.5f - 0.5f * std::cos(age * perSecond * 2 * kPi); }

}  // namespace

Object& Pulse(Node element, float amount, float perSecond) {
    return Animate(element,
                   [=](Object& self, float age) { self.SetLocalScale(Vec3(1 + amount * Wave(age, perSecond))); });
}

Object& Spin(Node element, float degreesPerSecond) {
    return Animate(element,
                   [=](Object& self, float age) { self.SetLocalRotation(Euler(0, 0, -age * degreesPerSecond)); });
}

Object& PopIn(Node element) {
    return Animate(element, [](Object& self, float age) {
        Vec3 scale(0.8f + 0.2f * Eased(Ease::OutBack, Clamp01(age / 0.22f)));
        if (self.LocalScale() != scale) self.SetLocalScale(scale);
    });
}

Object& HideAfter(Node element, float seconds) {
    Ref<ui::CanvasGroup> group = element->Get<ui::CanvasGroup>();
    if (!group) group = element->Add<ui::CanvasGroup>();
    return Animate(element, [=](Object& self, float age) {
        group->alpha = Clamp01((seconds - age) / 0.3f);
        if (age > seconds) self.SetActive(false);
    });
}

ui::Text& Flash(Node parent, std::string text, Place place, float seconds, Color color) {
    ui::Text& label = Heading(parent, std::move(text), place, 72, color);
    HideAfter(PopIn(label.Self().SetActive(false)), seconds);
    return label;
}

ui::Text& Notice(Node parent, std::string text, Place place, float seconds) {
    Object& plate = Panel(parent, "Notice", place).SetActive(false);
    plate.Get<ui::Image>()->catchesTouches = false;
    HideAfter(PopIn(plate), seconds);
    return Label(plate, std::move(text), Inset(28, 10, 28, 10), 38);
}

Object& Pointer(Node target, Vec2 from) {
    Object& pointer = Group(target, "Pointer").SetActive(false);
    Ref<ui::Image> face = target->Get<ui::Image>();
    Pulse(Picture(pointer, face && face->round ? Ring(0.08f) : RoundedOutline(26), Fill(-10), colors::Accent), 0.1f);

    Vec2 side = 0.5f + from * 0.5f, away = from / std::max(Length(from), 1e-3f);
    ui::Text& arrow =
        Heading(pointer, "<icon=arrow-up-bold>", {side, side, Vec2(0.5f), {}, Vec2(130)}, 104, colors::Accent);
    arrow.Self().SetLocalRotation(Euler(0, 0, Degrees(std::atan2(away.x, -away.y))));
    Animate(arrow,
            [=](Object& self, float age) { self.Get<ui::Box>()->position = away * (60 + 26 * Wave(age, 1.4f)); });
    return pointer;
}

Object& Burst(Node parent, Place place, Sprite piece, Color color, float reach) {
    Object& burst = HideAfter(Group(parent, "Burst", place).SetActive(false), 1.8f);
    const std::array confetti{colors::Accent, colors::Energy, colors::Good, colors::Bad, colors::Text};
    RandomStream random(7);
    for (int i = 0; i < (piece ? 20 : 44); ++i) {
        Vec2 velocity = (random.InsideCircle() + Vec2(0, 0.6f)) * reach;
        float spin = random.Range(-500.f, 500.f);
        ui::Image& image =
            Picture(burst, piece, piece ? Sized(54, 54) : Sized(24, 13), piece ? color : random.Pick(confetti));
        Animate(image, [=](Object& self, float age) {
            self.Get<ui::Box>()->position = velocity * age - Vec2(0, 0.7f * reach * age * age);
            self.SetLocalRotation(Euler(0, 0, spin * age));
        });
    }
    return burst;
}

Object& Fade(Node parent, float darken, float hold, float clear) {
    Object& screen = Screen(parent, "Fade", order::Fade).SetActive(false);
    Ref<ui::Image> black = Picture(screen, {}, Fill(), colors::Ink);
    return Animate(screen, [=](Object& self, float age) {
        float left = darken + hold + clear - age;
        black->color.a = Clamp01(std::min(darken > 0 ? age / darken : 1, clear > 0 ? left / clear : 1));
        if (left < 0) self.SetActive(false);
    });
}

}  // namespace content::theme
