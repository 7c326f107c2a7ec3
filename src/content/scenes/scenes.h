#pragma once

namespace content {

/// Makes the game's eight scenes known by their build indices.
void RegisterScenes();

}  // namespace content
