// What the window and the playtest driver need of the interface.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine::ui {

/// Lays out every active canvas and lists its triangles.
void Paint(DrawList& worldCanvases, DrawList& screen);

struct ControlInfo {
    Ref<Object> object;
    Rect rect;            ///< pixels from the bottom left
    bool usable = false;  ///< a finger on its centre would work it
    /// Where a finger goes to give a deflection in [-1, 1]; empty for a control that is swiped or only pressed.
    std::function<Vec2(Vec2 deflection)> pointFor;
    bool swiped = false;  ///< a look pad or a scroll view
};
std::vector<ControlInfo> VisibleControls();
/// Without their tags.
std::vector<std::string> VisibleTexts();

/// An image or a text that a screen canvas draws.
struct GraphicInfo {
    Ref<Object> object;
    Rect rect;  ///< pixels from the bottom left: a text's glyphs, an image's whole rectangle
    int canvasOrder = 0;
    float opacity = 1;  ///< its colour's alpha, faded with what it inherits
    bool text = false;
};
/// From the bottom to the top; what a clip or the screen's edge hides entirely is left out.
std::vector<GraphicInfo> VisibleGraphics();

}  // namespace engine::ui
