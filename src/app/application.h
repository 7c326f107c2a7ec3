#pragma once

#include "engine/game.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "platform/platform.h"

namespace app {

/// The whole game with its services and scenes, about to boot.
class Application : public engine::Game {
public:
    Application(engine::GameOptions options, platform::Options device);
};

/// A window, and the drawing of the running game into it.
class Display {
public:
    explicit Display(const engine::WindowOptions& options) : window(options), shows(!options.offscreen) {
        renderer.Prepare();
    }
    /// Draws the frame, and shows the one before, which was being finished meanwhile.
    void Draw();

    engine::Window window;
    engine::Renderer renderer;

private:
    engine::DrawList worldCanvases, screen;
    bool shows, drawn = false;
};

/// Plays in real time until the window is closed, a signal asks to stop, or the game quits.
void Play(engine::Game& game, Display& display);

/// The user's own folder for this game.
std::filesystem::path DefaultDataDir();
/// Reads "1280x720"; throws on anything else.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace app
