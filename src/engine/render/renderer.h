#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

/// Draws the running game with OpenGL ES 3.0, into the context that is current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Texture cameras, the screen camera with the world's canvases, then the screen's interface; at ScreenSize().
    /// `present` shows the last picture: it is called once, just before the window's buffer is drawn to, so that
    /// the drawing of this one that needs no window can start while that one is still being finished.
    void Draw(const DrawList& worldCanvases, const DrawList& screen, const std::function<void()>& present = {});
    /// Has the picture drawn, without waiting for it.
    void Flush();
    /// Waits until the picture is complete.
    void Finish();
    Texture ReadPicture();
    /// Multisampling. It starts on, except where the drawing is done in software.
    void SetSmoothEdges(bool smooth);
    /// Does the slow work that a driver does the first time, so that it comes before anything moves rather than in
    /// the middle of a scene.
    void Prepare();

    struct Stats {
        int triangles = 0, drawCalls = 0;
    };
    Stats LastFrame() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Throws when the file cannot be written.
void WritePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace engine
