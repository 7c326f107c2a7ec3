// The tutorial's lessons, and what they are put together from.
#pragma once

#include "content/robot/robot.h"
#include "content/ui/theme.h"
#include "missions/tutorial/tutorial.h"

namespace content {

/// What a step says. `line` is spoken and shown; `keys` is shown under it.
struct Wording {
    std::string event, heading, line, keys;

    std::string Text() const;
};

/// One step in the making. Its groups are on while it is current.
struct Lesson {
    Tutorial& tutorial;
    size_t index;
    Object &screen, &world;

    TutorialStep& Step() const { return tutorial.tutorialSteps[index]; }
    /// Makes it one of the step's own objects, which go out of use at the trigger.
    Object& Own(theme::Node node) const;
    /// An arrow at the control from the side `from`, with the mask round it unless the view is needed.
    Object& PointAt(theme::Node control, Vec2 from, bool mask = true) const;
    /// Makes one of the robot's buttons end the step at its first press.
    void Teach(ui::TouchButton& real, Vec2 from = {-1, 0}) const;
    void EndWhen(std::function<bool()> condition) const { world.Add<TutorialTrigger>(std::move(condition)); }
};

struct TutorialScene {
    Tutorial& tutorial;
    Object &world, &screens;
    const Robot& robot;
    Object& start;  ///< where a step begins unless it says otherwise; all face along +Z

    /// `seconds` are left to the player after the trigger.
    Lesson Add(const Wording& wording, float seconds) const;
};

/// A hand that sweeps that way along the screen: 1 is right.
void AddSwipeHint(Object& screen, float direction);

void AddRobotLessons(const TutorialScene& scene);
void AddMapLessons(const TutorialScene& scene);
void AddFormLessons(const TutorialScene& scene);

}  // namespace content
