/*
 * Works out where interface elements lie, from the canvas down to the child, afresh on each
 * request. PlacementOf climbs from an element to its canvas and composes placements on the way
 * back, while Walk descends from a canvas and hands the children a copy of what they inherit. Both
 * run Arrange on an object before they place it, because Arrange writes the boxes that PlaceInside
 * reads. Canvases enter a per-game list when they switch on, and ActiveCanvases filters and sorts
 * that list for whoever walks them.
 */
#include "engine/game.h"
#include "engine/scene/per_game.h"
#include "engine/ui/placement.h"

namespace engine::ui {

namespace {

struct Canvases {
    std::vector<Ref<Canvas>> active;
};

Placement PlaceCanvas(const Canvas& canvas) {
    if (canvas.inWorld) return {.size = canvas.worldSize};
    float scale = ScreenScale();
    return {ScreenSize() / 2.f, {scale, 0}, {0, scale}, ScreenSize() / scale};
}

void ArrangeChildren(const Object& object) {
    if (Ref<Layout> layout = object.Get<Layout>()) layout->Arrange();
}

// The centre is found by way of the pivot, since scale and roll leave that point where it is. In a
// parent 400 wide, anchors and pivot at x = 1, position -10 and size 50 put the pivot at 0.5 * 400
// - 10 = 190 and the centre at 190 - 0.5 * 50 = 165.
Placement PlaceInside(const Placement& parent, const Object& object) {
    Placement placed = parent;
    Vec2 pivotPoint = parent.center, pivotToCenter;
    if (Ref<Box> box = object.Get<Box>()) {
        placed.size = (box->anchorMax - box->anchorMin) * parent.size + box->size;
        Vec2 anchor = box->anchorMin + (box->anchorMax - box->anchorMin) * box->pivot;
        pivotPoint = parent.ToScreen((anchor - 0.5f) * parent.size + box->position);
        pivotToCenter = (0.5f - box->pivot) * placed.size;
    }
    Vec3 right = object.LocalRotation() * kRight * object.LocalScale().x;
    Vec3 up = object.LocalRotation() * kUp * object.LocalScale().y;
    placed.xAxis = parent.xAxis * right.x + parent.yAxis * right.y;
    placed.yAxis = parent.xAxis * up.x + parent.yAxis * up.y;
    placed.center = pivotPoint + placed.xAxis * pivotToCenter.x + placed.yAxis * pivotToCenter.y;
    return placed;
}

void ApplyGroup(const Object& object, Shown& shown) {
    Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    shown.alpha *= Clamp01(group->alpha);
    shown.interactable &= group->interactable;
    shown.catchesTouches &= group->catchesTouches;
}

void WalkFrom(Shown shown, const std::function<bool(Shown&)>& visit) {
    const Object& object = *shown.object;
    ApplyGroup(object, shown);
    if (!visit(shown) || object.Children().empty()) return;
    // The clip is set after the visit, so it cuts the children and not the element itself. Nested
    // clips intersect, and a turned one counts as its upright bounding rectangle.
    if (object.Get<Clip>()) {
        Rect own = shown.placement.Bounds();
        shown.clip = shown.clipped ? Rect{glm::max(own.min, shown.clip.min), glm::min(own.max, shown.clip.max)} : own;
        shown.clipped = true;
    }
    for (const Object* child : object.Children()) {
        if (!child->IsOn() || child->Get<Canvas>()) continue;
        // This comes before PlaceInside, as fitsBox may change the child's own size.
        ArrangeChildren(*child);
        Shown inner = shown;
        inner.object = child;
        inner.placement = PlaceInside(shown.placement, *child);
        WalkFrom(inner, visit);
    }
}

}  // namespace

float ScreenScale() {
    Vec2 ratio = ScreenSize() / kReferenceSize;
    // The lower bound keeps divisions by the scale finite when the screen has no size.
    return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
    float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Axes without area cannot be inverted. Infinity makes the hit test in TargetAt fail.
    if (std::abs(determinant) < 1e-9f) return Vec2(kInfinity);
    Vec2 d = pixel - center;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
}

Rect Placement::Bounds() const {
    Vec2 half = (glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y)) / 2.f;
    return {center - half, center + half};
}

Placement PlacementOf(const Object& element) {
    ArrangeChildren(element);
    if (Ref<Canvas> canvas = element.Get<Canvas>()) return PlaceCanvas(*canvas);
    return PlaceInside(element.Parent() ? PlacementOf(*element.Parent()) : PlaceCanvas(Canvas()), element);
}

Rect ScreenRect(const Object& element) { return PlacementOf(element).Bounds(); }
Vec2 SizeOf(const Object& element) { return PlacementOf(element).size; }
Vec2 ScreenToLocal(const Object& element, Vec2 pixel) { return PlacementOf(element).ToLocal(pixel); }

void Box::MoveToScreen(Vec2 pixel) {
    if (!Self().Parent()) return;
    // Anchors and pivot stay, so a step of the position moves the centre by the same step in the
    // parent's units.
    Placement parent = PlacementOf(*Self().Parent());
    position += parent.ToLocal(pixel) - parent.ToLocal(PlaceInside(parent, Self()).center);
}

void Canvas::OnSwitchOn() {
    // Equal sort orders keep the order of their first showing.
    auto& active = PerGame<Canvases>().active;
    std::erase_if(active, [](const Ref<Canvas>& canvas) { return !canvas; });
    if (std::ranges::find(active, Ref<Canvas>(this)) == active.end()) active.emplace_back(this);
}

std::vector<Canvas*> ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : PerGame<Canvases>().active) {
        if (canvas && canvas->IsActiveAndEnabled()) canvases.push_back(canvas.Get());
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Walk(const Canvas& canvas, const std::function<bool(Shown&)>& visit) {
    Shown shown{&canvas.Self(), PlacementOf(canvas.Self())};
    // Groups above a nested canvas still fade and lock it. The canvas's own group is left to
    // WalkFrom, or it would count twice.
    for (Ref<Object> above = canvas.Self().Parent(); above; above = above->Parent()) ApplyGroup(*above, shown);
    WalkFrom(shown, visit);
}

void Layout::Arrange() const {
    // The children are first set from a top left corner at zero, with y growing down.
    const int along = vertical ? 1 : 0, across = 1 - along;
    std::vector<Box*> boxes;
    for (const Object* child : Self().Children()) {
        if (Ref<Box> box = child->IsOn() ? child->Get<Box>() : nullptr) boxes.push_back(box.Get());
    }
    const Vec2 downAlign{align.x, 1 - align.y};
    const size_t count = perLine > 0 ? perLine : boxes.size();
    Vec2 total;
    for (size_t first = 0; first < boxes.size(); first += count) {
        std::span line(boxes.data() + first, std::min(count, boxes.size() - first));
        float thickness = 0, length = 0;
        for (Box* box : line) thickness = std::max(thickness, box->size[across]);
        if (first > 0) total[across] += spacing[across];
        for (Box* box : line) {
            box->position[along] = length + box->size[along] / 2;
            box->position[across] =
                total[across] + (thickness - box->size[across]) * downAlign[across] + box->size[across] / 2;
            length += box->size[along] + spacing[along];
        }
        total[along] = std::max(total[along], length - spacing[along]);
        total[across] += thickness;
    }
    for (Box* box : boxes) {
        box->anchorMin = box->anchorMax = align;
        box->pivot = Vec2(0.5f);
        // Moves the block to its alignment and turns y up. Two boxes 100 wide in a row with
        // spacing 16 start at 50 and 166 with a total of 216, so a centred row puts them at -58
        // and 58.
        box->position = (box->position - total * downAlign) * Vec2(1, -1);
    }
    if (Ref<Box> own = fitsBox ? Self().Get<Box>() : nullptr) {
        for (int axis : {0, 1}) {
            // Where the anchors differ, the size is only an addition to their span, so that axis
            // is left alone.
            if (own->anchorMin[axis] == own->anchorMax[axis]) own->size[axis] = total[axis];
        }
    }
}

}  // namespace engine::ui
