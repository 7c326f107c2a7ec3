#pragma once

#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< needs no display, and shows nothing
};

/// A resizable window whose OpenGL ES 3.0 context is current. Destroy the Renderer before it.
class Window {
public:
    /// Throws one plain sentence when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Of the picture, in pixels.
    glm::ivec2 Size() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// Shows what was drawn.
    void Swap();
    SDL_Window* Handle() const { return window; }

private:
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
