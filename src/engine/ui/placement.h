// The toolkit's own view of the canvases. Nothing is laid out until a touch or a picture asks.
#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace engine::ui {

/// An element's rectangle, about its centre: in pixels on the screen, in canvas units in the world.
struct Placement {
    Vec2 center, xAxis{1, 0}, yAxis{0, 1}, size;

    Vec2 ToScreen(Vec2 local) const { return center + xAxis * local.x + yAxis * local.y; }
    Vec2 ToLocal(Vec2 pixel) const;
    Rect Bounds() const;
};
Placement PlacementOf(const Object& element);

/// An element with what it inherits.
struct Shown {
    const Object* object = nullptr;
    Placement placement;
    float alpha = 1;
    bool interactable = true, catchesTouches = true, clipped = false;
    Rect clip;
};

/// From the bottom to the top.
std::vector<Canvas*> ActiveCanvases();
/// Visits the canvas's active elements in drawing order. The visitor may change what the children inherit, and
/// returns false to skip them.
void Walk(const Canvas& canvas, const std::function<bool(Shown&)>& visit);

}  // namespace engine::ui
