/*
 * Opens an SDL window with an OpenGL ES context, visible or offscreen, and takes it down again.
 * The constructor picks a video driver, sets the context attributes, then creates window and
 * context; the attributes must come first because SDL reads them at creation. A failure goes
 * through Fail, which cleans up itself, since no destructor runs for a constructor that throws.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Once the drawing driver is unloaded, the leak checker takes its tables for leaks that nobody can be named for.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine {

Window::Window(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and trying it would print a complaint of its own.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // Left to itself, SDL falls back on drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint or environment is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_ClearError();
        Fail("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Also catches a failed window, since the context is then still null.
    if (!context) Fail("this display offers no OpenGL ES 3.0");
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window, 320, 180);
    // Adaptive sync is tried first; where the driver refuses it, plain vertical sync is used.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Close() {
    // The context goes before its window. Null members are skipped, so this also serves a
    // half-finished constructor.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& what) {
    // Copied before Close, whose SDL calls may replace the error text.
    const std::string detail = SDL_GetError();
    Close();
    throw std::runtime_error(detail.empty() ? what : what + " (" + detail + ")");
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// The desktop fullscreen flag includes this bit, so both kinds of fullscreen count.
bool Window::IsFullscreen() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace engine
