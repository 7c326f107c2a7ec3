#pragma once

#include <filesystem>
#include <functional>

#include "engine/math/math.h"

namespace engine {

struct GameOptions {
    std::filesystem::path dataDir;  ///< empty: nothing is stored on disk
    uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};
};

/// Owns the scene and every engine service. One exists at a time, and it leaves no state behind.
class Game {
public:
    explicit Game(GameOptions options = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Runs one frame of that many real seconds. `draw` is called at the frame's drawing stage.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
};

const std::filesystem::path& DataDir();
/// Takes the data folder's lock again when the folder was made anew; false while another copy of the game holds it.
bool HoldDataFolder();
/// The shipped `assets` folder.
std::filesystem::path AssetDir();
/// In pixels. Screen points count from the bottom left.
Vec2 ScreenSize();
void SetScreenSize(glm::ivec2 size);

/// Runs at the start of the next frame, as an outside service's answer would.
void PostToNextFrame(std::function<void()> call);
void RequestQuit();
bool QuitRequested();
/// Whether the screen must not dim while the game runs.
bool KeepScreenAwake();
void SetKeepScreenAwake(bool keep);

}  // namespace engine
