// Marks on the screen that show where things are, and point at those that are out of view.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/listed.h"
#include "engine/ui/widgets.h"

namespace kits {

using namespace engine;

/// While it is on, its object is marked.
class IndicatorTarget : public Listed<IndicatorTarget> {
public:
    explicit IndicatorTarget(Color color = kWhite, std::string icon = "map-marker")
        : color(color), icon(std::move(icon)) {}

    Color color;
    std::string icon;
    float height = 3;  ///< of the mark above the object
    float scale = 1;
    bool marksOnScreen = true;
    bool showsDistance = true;

    float DistanceFrom(Vec3 point) const { return Distance(Self().Position(), point); }
};

/// Gives each target a mark, the nearest first, for as long as the marks last. Pointing marks share their ring: the
/// nearest lies where its target points, and each farther one slides along the ring to the nearest spot clear of
/// the marks already laid.
class OffScreenIndicator : public Component {
public:
    struct Mark {
        Ref<ui::Box> box;
        Ref<ui::Image> icon, arrow;  ///< the arrow's parent turns; it points up at rest
        Ref<ui::Text> distance;
    };

    Ref<Camera> camera;  ///< when it is empty or off, the one that draws
    std::vector<Mark> marks;
    Vec2 reach{0.44f, 0.6f};  ///< how far from the centre a pointing mark lies, as a share of the half screen

private:
    void OnLateFrame() override;
    /// Returns where on the ring it points, if it is off screen.
    std::optional<Vec2> Show(const Mark& mark, const IndicatorTarget& target, const Camera& view) const;
    /// Lays it at `place` on the ring, its arrow turned toward where its target lies: a mark that made way for
    /// another still points at its own target.
    void Point(const Mark& mark, Vec2 place, Vec2 toward) const;
    /// The spot on the ring nearest that place where a mark covering `extent` about its centre covers nothing taken.
    Vec2 ClearPlace(Vec2 place, const Rect& extent, const std::vector<Rect>& taken) const;
};

}  // namespace kits
