// Where interface elements lie. Lengths are reference units: a 1920x1080 canvas fits any landscape window. Y is up.
#pragma once

#include "engine/scene/object.h"

namespace engine::ui {

inline const Vec2 kReferenceSize{1920, 1080};
/// Pixels to one reference unit.
float ScreenScale();

/// Shows the elements below its object. A canvas inside another is laid out and sorted on its own.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;  ///< higher is on top
    /// A canvas in the world is centred on its object, is read from behind its forward axis, and takes no touches.
    bool inWorld = false;
    bool facesCamera = true;
    Vec2 worldSize{200, 100};
    float metresPerUnit = 0.01f;
    /// Reference units across its longer side, at most, of one that faces the camera; 0 lets it grow.
    float largestOnScreen = 200;

private:
    void OnSwitchOn() override;
};

/// A rectangle that hangs between two anchors, which are fractions of its parent's rectangle.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};  ///< the point of the rectangle that `position` places, and that it turns and scales about
    Vec2 position;
    Vec2 size;  ///< added to the span of the anchors
};

/// An element's rectangle. An object without one fills its parent's. The object's local scale and roll apply; its
/// local position does not.
class Box : public Component, public Place {
public:
    explicit Box(const Place& place = {}) : Place(place) {}

    /// Moves it so that its centre lies on that pixel.
    void MoveToScreen(Vec2 pixel);
};

/// The pixels that an element covers, from the bottom left.
Rect ScreenRect(const Object& element);
/// An element's size in its own units.
Vec2 SizeOf(const Object& element);
/// A pixel in an element's own units, from its centre.
Vec2 ScreenToLocal(const Object& element, Vec2 pixel);

/// Fades or locks everything below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool catchesTouches = true;
};

/// Lines up the children that are on. Each keeps its own size.
class Layout : public Component {
public:
    bool vertical = false;
    int perLine = 0;  ///< 0 never wraps
    Vec2 spacing{16};
    Vec2 align{0.5f};      ///< where the whole lies in this element; (0, 1) is the top left
    bool fitsBox = false;  ///< sizes this element's box to its children, as a scroll view's content needs

    void Arrange() const;
};

/// Hides whatever of its children lies outside its rectangle.
class Clip : public Component {};

}  // namespace engine::ui
