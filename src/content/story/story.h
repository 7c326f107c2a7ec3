#pragma once

namespace content {

/// A minute at dusk: Baron Slag's plan, the order to his gang, and the robot that wakes to stop them.
void BuildStoryScene();

}  // namespace content
