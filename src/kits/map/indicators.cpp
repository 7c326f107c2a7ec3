#include "kits/map/indicators.h"

#include "engine/game.h"

namespace kits {

void OffScreenIndicator::OnLateFrame() {
    const Ref<Camera> view = camera && camera->IsActiveAndEnabled() ? camera : Camera::Current();
    std::vector<IndicatorTarget*> targets;
    if (view) targets = IndicatorTarget::All();
    std::ranges::sort(targets, {}, [&](auto* target) { return target->DistanceFrom(view->Self().Position()); });
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i < targets.size()) {
            Show(marks[i], *targets[i], *view);
        } else {
            marks[i].box->Self().SetActive(false);
        }
    }
}

void OffScreenIndicator::Show(const Mark& mark, const IndicatorTarget& target, const Camera& view) const {
    const Vec3 seen = view.WorldToViewport(target.Self().Position() + kUp * target.height);
    Vec2 place = Vec2(seen) * 2.f - 1.f;
    const bool onScreen = seen.z > 0 && std::abs(place.x) < 0.95f && std::abs(place.y) < 0.92f;
    mark.box->Self().SetActive(!onScreen || target.marksOnScreen).SetLocalScale(Vec3(target.scale));
    // What is behind is projected mirrored; it reads best along the bottom edge.
    if (seen.z <= 0) place = {-place.x, -std::max(std::abs(place.y), 1.f)};
    if (!onScreen) place /= Length(place / reach);
    mark.box->MoveToScreen((place + 1.f) / 2.f * ScreenSize());
    mark.icon->sprite = ui::Sprite::Icon(target.icon);
    mark.icon->color = mark.arrow->color = target.color;
    const Vec2 outward = place * ScreenSize();
    mark.arrow->Self().Parent()->SetActive(!onScreen).SetLocalRotation(
        Euler(0, 0, Degrees(std::atan2(-outward.x, outward.y))));
    mark.distance->text =
        target.showsDistance ? fmt::format("{:.0f} m", target.DistanceFrom(view.Self().Position())) : "";
}

}  // namespace kits
