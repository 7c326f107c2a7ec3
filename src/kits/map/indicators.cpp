/*
 * Lays out the marks each late frame in two passes. The first gives marks to the nearest targets
 * and fixes those on screen; the second lays the pointing ones, nearest first, round an elliptical
 * ring, each adding its rectangle to the taken ones that later marks avoid. Places are measured
 * from the centre in half screens, so the edges are at -1 and 1, while overlaps and ways are in
 * pixels.
 */
#include "kits/map/indicators.h"

#include "engine/game.h"

namespace kits {

namespace {

Vec2 ToPixel(Vec2 place) { return (place + 1.f) / 2.f * ScreenSize(); }

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    // Both sides must be positive, since two negative ones would multiply to a false overlap.
    return common.x > 0 && common.y > 0 ? common.x * common.y : 0;
}

/// The pixels a shown mark covers: its badge, and its label when that says something.
Rect Covers(const OffScreenIndicator::Mark& mark) {
    const Rect badge = ui::ScreenRect(mark.box->Self());
    if (mark.distance->text.empty()) return badge;
    const Rect label = ui::ScreenRect(mark.distance->Self());
    return {glm::min(badge.min, label.min), glm::max(badge.max, label.max)};
}

}  // namespace

void OffScreenIndicator::OnLateFrame() {
    const Ref<Camera> view = camera && camera->IsActiveAndEnabled() ? camera : Camera::Current();
    std::vector<IndicatorTarget*> targets;
    if (view) targets = IndicatorTarget::All();
    std::ranges::sort(targets, {}, [&](auto* target) { return target->DistanceFrom(view->Self().Position()); });
    // Marks on screen stay over their targets, so the pointing ones make way for them.
    std::vector<Rect> taken;
    std::vector<std::pair<const Mark*, Vec2>> pointing;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i >= targets.size()) {
            marks[i].box->Self().SetActive(false);
        } else if (const auto place = Show(marks[i], *targets[i], *view)) {
            pointing.emplace_back(&marks[i], *place);
        } else if (marks[i].box->Self().IsActive()) {
            taken.push_back(Covers(marks[i]));
        }
    }
    for (const auto& [mark, place] : pointing) {
        // Taken relative to the badge's centre, so that spots can be tried without moving the
        // mark.
        const Rect extent = Moved(Covers(*mark), -ui::ScreenRect(mark->box->Self()).Center());
        const Vec2 clear = ClearPlace(place, extent, taken);
        Point(*mark, clear, place);
        taken.push_back(Moved(extent, ToPixel(clear)));
    }
}

std::optional<Vec2> OffScreenIndicator::Show(const Mark& mark, const IndicatorTarget& target,
                                             const Camera& view) const {
    const Vec3 seen = view.WorldToViewport(target.Self().Position() + kUp * target.height);
    Vec2 place = Vec2(seen) * 2.f - 1.f;
    const bool onScreen = seen.z > 0 && std::abs(place.x) < 0.95f && std::abs(place.y) < 0.92f;
    mark.box->Self().SetActive(!onScreen || target.marksOnScreen).SetLocalScale(Vec3(target.scale));
    mark.icon->sprite = ui::Sprite::Icon(target.icon);
    mark.icon->color = mark.arrow->color = target.color;
    mark.arrow->Self().Parent()->SetActive(!onScreen);
    mark.distance->text =
        target.showsDistance ? fmt::format("{:.0f} m", target.DistanceFrom(view.Self().Position())) : "";
    if (onScreen) {
        mark.box->MoveToScreen(ToPixel(place));
        return std::nullopt;
    }
    // What is behind is projected mirrored; it reads best along the bottom edge.
    if (seen.z <= 0) place = {-place.x, -std::max(std::abs(place.y), 1.f)};
    // Scales the place onto the ring: with a reach of 0.44 across, (0.88, 0) is 2 reaches out and
    // becomes (0.44, 0). Off screen the place is never the centre, so the length is not 0.
    return place / Length(place / reach);
}

void OffScreenIndicator::Point(const Mark& mark, Vec2 place, Vec2 toward) const {
    mark.box->MoveToScreen(ToPixel(place));
    // The angle is taken in screen proportions; a target straight up gives 0 and one to the right
    // -90, to suit an arrow that rests pointing up.
    const Vec2 outward = toward * ScreenSize();
    mark.arrow->Self().Parent()->SetLocalRotation(Euler(0, 0, Degrees(std::atan2(-outward.x, outward.y))));
}

Vec2 OffScreenIndicator::ClearPlace(Vec2 place, const Rect& extent, const std::vector<Rect>& taken) const {
    const auto crowding = [&](Vec2 spot) {
        const Rect covers = Moved(extent, ToPixel(spot));
        float area = 0;
        for (const Rect& other : taken) area += Overlap(covers, other);
        return area;
    };
    struct Spot {
        Vec2 place;
        float crowding, way;  ///< the way in pixels along the ring from where it points
    };
    // If this place is already clear, both searches stop at their first step.
    Spot best{place, crowding(place), 0};
    // Half a turn each way covers the ring, in steps of a few pixels. On a ring too full for a clear spot, the least
    // crowded one does.
    constexpr int kStepsPerTurn = 720;
    const float start = std::atan2(place.y / reach.y, place.x / reach.x);
    for (const float turn : {1.f, -1.f}) {
        Vec2 last = place;
        float way = 0;
        for (int step = 1; step <= kStepsPerTurn / 2; ++step) {
            const float angle = start + turn * static_cast<float>(step) * (2 * kPi / kStepsPerTurn);
            const Vec2 spot = reach * Vec2(std::cos(angle), std::sin(angle));
            // Equal angles cover unequal lengths on an ellipse, so the way is summed in pixels.
            way += Length(ToPixel(spot) - ToPixel(last));
            last = spot;
            // The way only grows from here, so nothing better than the clear spot already found
            // remains in this direction.
            if (best.crowding <= 0 && way >= best.way) break;
            const float area = crowding(spot);
            if (area < best.crowding || (area == best.crowding && way < best.way)) best = {spot, area, way};
        }
    }
    return best.place;
}

}  // namespace kits
