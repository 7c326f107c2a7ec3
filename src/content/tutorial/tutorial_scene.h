#pragma once

namespace content {

/// The first-play tutorial, on the city's plaza.
void BuildTutorialScene();

}  // namespace content
