/*
 * Runs the game in a desktop window: turns SDL's events into the engine's input, keeps time, and
 * shows the pictures. Play owns the loop. Each round it passes waiting events to Handle, which
 * feeds input or updates Presence, then has the game run one frame, which draws through Display.
 * While Presence says the window is away, the loop waits for events instead of stepping. Pointer
 * places go through PixelAt, which relies on the engine's screen size, so Play sets that size
 * before it polls.
 */
#include "app/application.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "content/scenes/scenes.h"
#include "engine/audio/output.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/ui.h"

namespace app {
using namespace engine;

namespace {

// Real fingers are masked to 31 bits in Handle and so are zero or more; -1 cannot clash with one.
constexpr int kMouseFinger = -1;

// SDL counts y downward and the engine upward, so y is turned over: (.25, .25) on a 1280x720
// screen becomes pixel (320, 540).
Vec2 PixelAt(Vec2 fractionFromTopLeft) { return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * ScreenSize(); }

// The mouse comes in window units, which on a dense display are not pixels, so it is first made a
// fraction of the window. A size of zero counts as 1, to keep the division finite.
Vec2 MousePixel(Window& window, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
    return PixelAt(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

/// A game whose window is minimised, hidden or out of focus stands still and silent, as a phone's does off screen.
struct Presence {
    // `exposed` stays set until Play takes it, unlike the other two, which follow the window's
    // state.
    bool focused = true, shown = true, exposed = false;
    bool Away() const { return !focused || !shown; }
    void Take(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; return;
            case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; return;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: shown = false; return;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: shown = true; return;
            case SDL_WINDOWEVENT_EXPOSED: exposed = true; return;
        }
    }
};

void Handle(const SDL_Event& event, Window& window, Presence& presence) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the cast cannot give a negative
    // number.
    auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };
    auto touch = [&] { return PixelAt({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        // SDL turns SIGINT and SIGTERM into this too.
        case SDL_QUIT: return RequestQuit();
        case SDL_FINGERDOWN: return input::FingerDown(finger(), touch());
        case SDL_FINGERMOTION: return input::FingerMove(finger(), touch());
        case SDL_FINGERUP: return input::FingerUp(finger());
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input::FingerDown(kMouseFinger, MousePixel(window, event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // A mouse that moves with its left button up is no finger on the screen, so its motion
            // is dropped.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return input::FingerMove(kMouseFinger, MousePixel(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input::FingerUp(kMouseFinger);
            return;
        case SDL_MOUSEWHEEL:
            return input::Scroll(MousePixel(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only real presses and releases pass; the repeats of a held key would look like new
            // presses.
            if (!event.key.repeat) input::SetKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::LoseFocus();
            return presence.Take(event.window);
    }
}

}  // namespace

// The order matters: the base Game is built first, the device's services go in next, and the
// scenes are registered before the first is loaded.
Application::Application(GameOptions options, platform::Options device) : Game(std::move(options)) {
    platform::Install(std::move(device));
    content::RegisterScenes();
    LoadScene(0);
}

void Display::Draw() {
    ui::Paint(worldCanvases, screen);
    // In software the picture is finished by other threads, which would sit idle while the next frame's rules run;
    // so it is shown only once the next one has got as far as it can without it.
    renderer.Draw(worldCanvases, screen, [this] {
        // Reading the flag also clears it, so one drawn picture is swapped here once at most. The
        // first call finds nothing drawn and swaps nothing, and an offscreen display does not swap
        // here at all.
        if (std::exchange(drawn, false) && shows) window.Swap();
    });
    renderer.Flush();
    drawn = true;
}

void Play(engine::Game& game, Display& display) {
    using Clock = std::chrono::steady_clock;
    // Several of the game's timers count frames.
    constexpr auto kShortestFrame = std::chrono::microseconds(16'666);
    // Without this SDL would also report each touch as a mouse event, and one tap would arrive as
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput();
    // One frame back, so that the first round does not sleep and its step is about a sixtieth of a
    // second, not zero.
    auto last = Clock::now() - kShortestFrame;
    Presence presence;
    while (!QuitRequested()) {
        if (presence.Away()) {
            audio::PauseSoundCard(true);
            // The wait ends after a quarter of a second even without an event, so a request to
            // quit is still noticed.
            if (SDL_Event event; SDL_WaitEventTimeout(&event, 250)) Handle(event, display.window, presence);
            // Uncovered meanwhile: show the picture where it stood, without a step.
            if (std::exchange(presence.exposed, false)) display.Draw(), display.window.Swap();
            // The time away is not played when the game comes back.
            last = Clock::now() - kShortestFrame;
            if (!presence.Away()) audio::PauseSoundCard(false);
            continue;
        }
        std::this_thread::sleep_until(last + kShortestFrame);
        SetScreenSize(display.window.Size());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, display.window, presence);
        // An event just handled may have taken the window away. The next round then pauses the
        // sound before any further step is played.
        if (presence.Away()) continue;
        auto now = Clock::now();
        // `last` moves to `now` as the step is measured, so no time is lost or counted twice: a
        // frame that starts 20 ms after the one before gets .02.
        game.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), [&] { display.Draw(); });
        KeepScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

std::filesystem::path DefaultDataDir() {
    auto path = UserDataFolder("alloy-city");
    if (path.empty()) Warn("There is no folder to keep data in. Play goes on, but progress is not saved.");
    return path;
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest;
    // The trailing %c catches leftovers: "1280x720" reads 2 items, "1280x720p" reads 3 and "1280"
    // only 1. Five digits at most keep the numbers from overflowing. The count is tested first, so
    // `size` is compared only when both halves were read; 32x720 fails, as clamping changes it to
    // 64x720.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || size != glm::clamp(size, 64, 8192)) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, each from 64 to 8192, such as 1280x720");
    }
    return size;
}

}  // namespace app
