/*
 * Reads the command line, opens the window, builds the game and plays it until it ends. Any
 * standard exception on the way, such as a bad --size, becomes a warning and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/application.h"
#include "engine/audio/output.h"
#include "engine/scene/fault.h"

int main(int argc, char** argv) try {
    std::string dataDir, size = "1280x720";
    bool fullscreen = false;
    CLI::App options("Alloy City: a transforming robot in an open city", "alloy-city");
    options.set_version_flag("--version", "Alloy City " ALLOY_VERSION);
    options.add_option("--data-dir", dataDir, "Where progress is kept, instead of your own data folder");
    options.add_option("--size", size, "The window's size")->capture_default_str();
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // Returns from main by itself after --help, --version or a wrong option, before any window
    // opens.
    CLI11_PARSE(options, argc, argv);

    // The display comes before the game, which needs the window's size, and being declared first
    // it also outlives the game.
    app::Display display({"Alloy City", app::ParseSize(size), fullscreen});
    app::Application game({dataDir.empty() ? app::DefaultDataDir() : std::filesystem::path(dataDir),
                           std::random_device()(), display.window.Size()},
                          {});
    if (!engine::audio::OpenSoundCard()) engine::Warn("There is no sound card, so the game runs silent.");
    engine::audio::PrepareClipsAhead();
    app::Play(game, display);
    return 0;
} catch (const std::exception& error) {
    engine::Warn(std::string("alloy-city: ") + error.what());
    return 1;
}
