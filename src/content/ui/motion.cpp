// The theme's moving elements.
#include "content/ui/theme.h"
#include "engine/game.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui.h"

namespace content::theme {

namespace {

/// Poses its object by the real seconds since it was switched on.
class Motion : public Component {
public:
    explicit Motion(std::function<void(Object&, float)> pose) : pose(std::move(pose)) {}

private:
    // Poses at age 0 straight away, so no frame shows the state in which the last run ended. Each
    // switching on plays the motion anew.
    void OnSwitchOn() override { pose(Self(), age = 0); }
    void OnFrame() override { pose(Self(), age += timing::RealDelta()); }

    std::function<void(Object&, float)> pose;
    float age = 0;
};

// Adds a Motion with every call, so one element can have several, as in Flash, which both pops in
// and hides itself.
Object& Animate(Node element, std::function<void(Object&, float)> pose) {
    return element->Add<Motion>(std::move(pose)).Self();
}

/// Moves its element to the clearest of its places whenever what lies under it changes.
class KeepsClear : public Component {
public:
    explicit KeepsClear(std::vector<Place> places) : places(std::move(places)) {}

private:
    void OnSwitchOn() override { Settle(); }
    // Settles late in the frame, after the ordinary OnFrame calls have moved or switched other
    // elements.
    void OnLateFrame() override { Settle(); }

    void Settle() {
        std::vector<Rect> things = ThingsShown();
        Ref<ui::Box> box = Self().Get<ui::Box>();
        // A place that covers nothing is kept, even if an earlier one in the list has become free,
        // so the element does not jump about without need.
        if (Covered(Room(*box), things) == 0) return;
        const Place* best = nullptr;
        float least = kInfinity;
        // Earlier places are preferred: only a smaller cover replaces the best so far, so of 300,
        // 120 and 120 the second wins. With no places at all the element stays where it is.
        for (const Place& place : places) {
            float covered = Covered(Room(place), things);
            if (covered < least) std::tie(best, least) = std::pair{&place, covered};
            if (covered == 0) break;
        }
        if (best) static_cast<Place&>(*box) = *best;
    }

    /// The rectangle that the element takes at that place, at its full size.
    Rect Room(const Place& place) {
        // Finds the rectangle by really moving the element there, measuring it and putting it
        // back. The scale is set to 1 meanwhile, since an element that is still popping in at 0.8
        // would seem to need less room than it soon will.
        Ref<ui::Box> box = Self().Get<ui::Box>();
        const Place was = *box;
        const Vec3 scale = Self().LocalScale();
        static_cast<Place&>(*box) = place;
        if (scale != Vec3(1)) Self().SetLocalScale(Vec3(1));
        Rect room = ui::ScreenRect(Self());
        static_cast<Place&>(*box) = was;
        if (scale != Vec3(1)) Self().SetLocalScale(scale);
        return room;
    }

    /// What must stay in sight: texts, pictures and working controls, but not backdrops (pictures that hold a quarter
    /// of the screen or span it, such as a dialog's panel or a bar), nor what lies mostly under a solid backdrop drawn
    /// later.
    std::vector<Rect> ThingsShown() const {
        const std::vector<ui::GraphicInfo> graphics = ui::VisibleGraphics();
        // One less each way, so that a picture that misses the screen's full width by a fraction
        // still counts as spanning it.
        const Vec2 screen = ScreenSize() - 1.f;
        const auto backdrop = [&](const ui::GraphicInfo& graphic) {
            const Vec2 size = graphic.rect.Size();
            return !graphic.text &&
                   (size.x >= screen.x || size.y >= screen.y || size.x * size.y * 4 >= screen.x * screen.y);
        };
        std::vector<Rect> things;
        for (auto graphic = graphics.begin(); graphic != graphics.end(); ++graphic) {
            // Faint pictures do not count, but a text does at any opacity.
            if (Within(*graphic->object) || backdrop(*graphic) || (!graphic->text && graphic->opacity < 0.4f)) continue;
            const float area = graphic->rect.Size().x * graphic->rect.Size().y;
            // Looks only at what comes later in the list, so it relies on the graphics being in
            // drawing order. One backdrop alone must cover three quarters: of an area of 100 it
            // has to hide 75, and two that hide 40 each are not added up.
            const bool hidden = std::any_of(graphic + 1, graphics.end(), [&](const ui::GraphicInfo& above) {
                return above.opacity >= 0.8f && backdrop(above) && Covered(graphic->rect, {above.rect}) * 4 >= area * 3;
            });
            if (!hidden) things.push_back(graphic->rect);
        }
        for (const ui::ControlInfo& control : ui::VisibleControls()) {
            if (control.usable && !control.swiped && !Within(*control.object)) things.push_back(control.rect);
        }
        return things;
    }

    // Counts the element itself and everything under it, which would otherwise make it flee from
    // its own picture.
    bool Within(const Object& object) const {
        for (const Object* at = &object; at; at = at->Parent().Get()) {
            if (at == &Self()) return true;
        }
        return false;
    }

    // Adds up the overlaps, so a button counted both as a picture and as a control weighs double.
    // The sum serves to compare places; only 0 has a meaning of its own.
    static float Covered(const Rect& room, const std::vector<Rect>& things) {
        float covered = 0;
        for (const Rect& thing : things) {
            Vec2 overlap = glm::min(room.max, thing.max) - glm::max(room.min, thing.min);
            // Both sides are tested, because two negative overlaps would multiply to a positive
            // area.
            if (overlap.x > 0 && overlap.y > 0) covered += overlap.x * overlap.y;
        }
        return covered;
    }

    std::vector<Place> places;
};

float Wave(float age, float perSecond) { return 0.5f - 0.5f * std::cos(age * perSecond * 2 * kPi); }

}  // namespace

// Sets the scale outright, between 1 and 1 + amount, so it cannot share an element with PopIn,
// which sets it too.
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
        // Grows from 0.8 to 1 in 0.22 seconds, going a little past 1 on the way. Once it has
        // settled, the test below saves setting the same scale every frame.
        Vec3 scale(0.8f + 0.2f * Eased(Ease::OutBack, Clamp01(age / 0.22f)));
        if (self.LocalScale() != scale) self.SetLocalScale(scale);
    });
}

Object& HideAfter(Node element, float seconds) {
    Ref<ui::CanvasGroup> group = element->Get<ui::CanvasGroup>();
    if (!group) group = element->Add<ui::CanvasGroup>();
    return Animate(element, [=](Object& self, float age) {
        // Fades over the last 0.3 seconds: with `seconds` at 2, the alpha is 0.5 at age 1.85. The
        // element is then switched off, not destroyed, so it can be shown again.
        group->alpha = Clamp01((seconds - age) / 0.3f);
        if (age > seconds) self.SetActive(false);
    });
}

// The label comes back switched off; switching it on starts both motions, and it goes off again by
// itself.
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

Object& KeepClear(Node element, std::vector<Place> places) {
    return element->Add<KeepsClear>(std::move(places)).Self();
}

Object& Pointer(Node target, Vec2 from) {
    Object& pointer = Group(target, "Pointer").SetActive(false);
    Ref<ui::Image> face = target->Get<ui::Image>();
    Pulse(Picture(pointer, face && face->round ? Ring(0.08f) : RoundedOutline(26), Fill(-10), colors::Accent), 0.1f);

    // `side` is the anchor on the target's edge and `away` the unit direction outwards: from {1,
    // 0} they are (1, 0.5) and (1, 0). The lower limit on the length avoids a division by zero.
    Vec2 side = 0.5f + from * 0.5f, away = from / std::max(Length(from), 1e-3f);
    ui::Text& arrow =
        Heading(pointer, "<icon=arrow-up-bold>", {side, side, Vec2(0.5f), {}, Vec2(130)}, 104, colors::Accent);
    // The icon points up, so it is turned to look back at the target: from {1, 0} the angle is 90
    // degrees and it points left, from {0, 1} it is 180 and it points down.
    arrow.Self().SetLocalRotation(Euler(0, 0, Degrees(std::atan2(away.x, -away.y))));
    Animate(arrow,
            [=](Object& self, float age) { self.Get<ui::Box>()->position = away * (60 + 26 * Wave(age, 1.4f)); });
    return pointer;
}

Object& Burst(Node parent, Place place, Sprite piece, Color color, float reach) {
    Object& burst = HideAfter(Group(parent, "Burst", place).SetActive(false), 1.8f);
    const std::array confetti{colors::Accent, colors::Energy, colors::Good, colors::Bad, colors::Text};
    // A fixed seed, so bursts built with the same arguments fly alike.
    RandomStream random(7);
    for (int i = 0; i < (piece ? 20 : 44); ++i) {
        Vec2 velocity = (random.InsideCircle() + Vec2(0, 0.6f)) * reach;
        float spin = random.Range(-500.f, 500.f);
        ui::Image& image =
            Picture(burst, piece, piece ? Sized(54, 54) : Sized(24, 13), piece ? color : random.Pick(confetti));
        Animate(image, [=](Object& self, float age) {
            // Thrown and then pulled down: a piece with an upward speed of 0.6 * reach is back at
            // its starting height after 0.6 / 0.7, about 0.86 seconds.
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
        // The smaller of the two ramps counts. With 0.9, 0.35 and 0.4 the screen is half dark at
        // age 0.45, fully dark from 0.9 to 1.25 and half clear at 1.45. A length of 0 skips its
        // ramp, and the division with it.
        black->color.a = Clamp01(std::min(darken > 0 ? age / darken : 1, clear > 0 ? left / clear : 1));
        if (left < 0) self.SetActive(false);
    });
}

}  // namespace content::theme
