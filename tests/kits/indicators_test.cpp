/*
 * Checks how off-screen targets are marked round the edge of a 1280 by 720 screen. The fixture
 * builds a camera, a canvas and eight hidden marks, and each test places targets, runs a frame or
 * two so that the indicator lays the marks out, and then reads them back through Shown or
 * Pointing. Both walk the marks in the same order and skip inactive ones, so an entry's index
 * stands for a target's rank by distance. The tests create their targets from near to far to match
 * that order.
 */
#include "kits/map/indicators.h"

#include "support/game_test.h"

using namespace engine;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
    // from 0 to 10 and b from 10 to 20, the test 10 < 10 fails.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// A camera at the origin that looks along +z, and an indicator with marks built as the city builds them.
class Indicators : public GameTest {
protected:
    Indicators() {
        SetScreenSize({1280, 720});
        NewObject("Eye").Add<Camera>();
        Object& screen = NewObject("Indicators").Add<ui::Canvas>().Self();
        auto& indicator = screen.Add<kits::OffScreenIndicator>();
        for (int i = 0; i < 8; ++i) {
            // A mark starts inactive, so Shown counts it only after the indicator has switched it
            // on for a target.
            Object& mark = Element(screen, {0, 0}, {56, 56}).SetActive(false);
            // The arrow sits 38 off the centre of a holder of its own. Turning the holder swings
            // the arrow round the badge while the badge and the label stay upright, which is why
            // Pointing reads the rotation of the arrow's parent.
            ui::Image& arrow = Element(Element(mark, {0, 0}, {56, 56}), {0, 38}, {72, 72}).Add<ui::Image>();
            indicator.marks.push_back({mark.Get<ui::Box>(), Element(mark, {0, 0}, {38, 38}).Add<ui::Image>(), arrow,
                                       Element(mark, {0, -66}, {140, 32}).Add<ui::Text>("", 26)});
        }
        marks = indicator.marks;
    }
    static Object& Element(Object& parent, Vec2 position, Vec2 size) {
        return parent.AddChild("Element").Add<ui::Box>(ui::Place{.position = position, .size = size}).Self();
    }
    kits::IndicatorTarget& Target(Vec3 position, float scale = 0.6f, bool showsDistance = false) {
        auto& target = NewObject("Target", position).Add<kits::IndicatorTarget>(kWhite, "target");
        target.scale = scale;
        target.showsDistance = showsDistance;
        return target;
    }
    /// What each shown mark covers, the nearest target's first.
    std::vector<Rect> Shown() const {
        std::vector<Rect> shown;
        for (const auto& mark : marks) {
            if (!mark.box->Self().IsActive()) continue;
            Rect covers = ui::ScreenRect(mark.box->Self());
            if (!mark.distance->text.empty()) {
                const Rect label = ui::ScreenRect(mark.distance->Self());
                // The label hangs outside the mark's own box: unscaled it spans -82 to -50 in
                // height while the box ends at -28. Without this union two labels could collide
                // unnoticed.
                covers = {glm::min(covers.min, label.min), glm::max(covers.max, label.max)};
            }
            shown.push_back(covers);
        }
        return shown;
    }
    /// The way each shown mark's arrow points on the screen, the nearest target's first.
    std::vector<Vec2> Pointing() const {
        std::vector<Vec2> pointing;
        for (const auto& mark : marks) {
            if (mark.box->Self().IsActive()) pointing.push_back(Vec2(mark.arrow->Self().Parent()->Rotation() * kUp));
        }
        return pointing;
    }
    static void ExpectOnScreen(const std::vector<Rect>& shown) {
        for (const Rect& covers : shown) {
            // Both rectangles are upright, so two opposite corners inside the screen put the whole
            // mark inside it.
            EXPECT_TRUE(Rect({}, ScreenSize()).Contains(covers.min) && Rect({}, ScreenSize()).Contains(covers.max))
                << fmt::format("({}, {}) to ({}, {})", covers.min.x, covers.min.y, covers.max.x, covers.max.y);
        }
    }

    std::vector<kits::OffScreenIndicator::Mark> marks;
};

TEST_F(Indicators, MarksOfTargetsBehindInOneDirectionSpreadAlongTheRingTheNearestInItsOwnPlace) {
    struct Case {
        const char* name;
        int targets;
        float scale;
        bool showsDistance;
    };
    for (const Case& test : {Case{"badges", 6, 0.6f, false}, Case{"labelled", 5, 1, true}, Case{"all", 8, 1, false}}) {
        SCOPED_TRACE(test.name);
        Object& group = NewObject("Group");
        Target({0.3f, 0, -6}, test.scale, test.showsDistance).Self().SetParent(&group);
        Frames(1);
        // Where the nearest mark sits with no rivals is the reference for the later check that the
        // crowd has not pushed it aside.
        const Rect alone = Shown().at(0);
        for (int i = 1; i < test.targets; ++i) {
            // Distances grow by 3 per target (9, 12, 15 and so on), so the first target at 6 stays
            // the nearest.
            const float far = 6.f + 3.f * static_cast<float>(i);
            Target({0.3f + 0.4f * static_cast<float>(i % 3), 0, -far}, test.scale, test.showsDistance)
                .Self()
                .SetParent(&group);
        }
        Frames(1);
        const std::vector<Rect> shown = Shown();
        ASSERT_EQ(shown.size(), static_cast<size_t>(test.targets));
        EXPECT_LT(Length(shown[0].Center() - alone.Center()), 0.5f);
        for (size_t a = 0; a < shown.size(); ++a) {
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(Overlap(shown[a], shown[b])) << a << " and " << b;
        }
        ExpectOnScreen(shown);
        // The next case needs an empty ring, so the whole group goes at once and a frame passes
        // before new targets are made.
        group.Destroy();
        Frames(1);
    }
}

TEST_F(Indicators, MarksThatMakeWayOnTheRingStillPointAtTheirOwnTargets) {
    struct Case {
        const char* name;
        float yaw;  ///< of the crowd of targets as seen from the eye
    };
    for (const Case& test : {Case{"behind", 180}, Case{"ahead on the left", -62}, Case{"ahead on the right", 70},
                             Case{"behind on the right", 140}}) {
        SCOPED_TRACE(test.name);
        std::vector<Ref<Object>> crowd;
        for (int i = 0; i < 6; ++i) {
            // Depth grows by 2.5 per target while the sideways and upward shifts stay within half
            // a unit, so crowd[i] is also the i-th nearest and together[i] belongs to it.
            const Vec3 spot(0.5f * static_cast<float>(i % 3) - 0.5f, 0.4f * static_cast<float>(i % 2),
                            6.f + 2.5f * static_cast<float>(i));
            crowd.push_back(Target(Euler(0, test.yaw, 0) * spot, 1).Self());
        }
        Frames(1);
        const std::vector<Vec2> together = Pointing();
        ASSERT_EQ(together.size(), crowd.size());
        for (size_t i = 0; i < crowd.size(); ++i) {
            // Just one target stays active, so its arrow is measured with no neighbour to make way
            // for.
            for (size_t other = 0; other < crowd.size(); ++other) crowd[other]->SetActive(other == i);
            Frames(1);
            const std::vector<Vec2> alone = Pointing();
            ASSERT_EQ(alone.size(), 1u);
            // The dot product of two unit directions is the cosine of the angle between them, so
            // the arrow may stray by less than two degrees.
            EXPECT_GT(glm::dot(together[i], alone[0]), std::cos(Radians(2.f)))
                << "target " << i << " together (" << together[i].x << ", " << together[i].y << "), alone ("
                << alone[0].x << ", " << alone[0].y << ")";
        }
        for (auto& target : crowd) target->Destroy();
        Frames(1);
    }
}

TEST_F(Indicators, MarksTooManyForTheRingStillSpreadAndStayOnScreen) {
    for (int i = 0; i < 8; ++i) Target({0, 0, -5.f - static_cast<float>(i)}, 5);
    Frames(2);
    const std::vector<Rect> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    ExpectOnScreen(shown);
    const float side = shown[0].Size().x;
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // At this scale overlap is tolerated, but no two centres may come closer than half a
            // mark's width, so marks cannot pile up on one spot.
            EXPECT_GT(Length(shown[a].Center() - shown[b].Center()), side / 2) << a << " and " << b;
        }
    }
}

}  // namespace
