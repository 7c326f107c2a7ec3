#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "engine/audio/output.h"
#include "playtest/commands.h"

int main(int argc, char** argv) try {
    playtest::Options given;
    std::string dataDir, size = "1280x720", ads = "fill";
    int scene = -1;
    CLI::App options("Alloy City on a virtual clock: a command a line in, a line of JSON out", "playtest");
    options.add_option("--data-dir", dataDir)->required();
    options.add_option("--seed", given.seed);
    options.add_option("--size", size);
    options.add_option("--fps", given.fps)->check(CLI::Range(3.f, 1000.f));
    options.add_option("--memory-mb", given.memoryMb);
    options.add_option("--os-level", given.osLevel);
    options.add_option("--ads", ads)->check(CLI::IsMember({"fill", "none"}));
    options.add_flag("--window", given.window, "Draw every frame, and show it in a window");
    options.add_option("--scene", scene, "Boot first, and load this scene with the first frame")
        ->check(CLI::Range(0, 7));
    CLI11_PARSE(options, argc, argv);
    // The range lets NaN through, and a clock that steps by NaN stands still.
    if (!std::isfinite(given.fps)) throw std::invalid_argument("--fps takes a number from 3 to 1000");
    given.dataDir = dataDir;
    given.size = app::ParseSize(size);
    given.adsFill = ads == "fill";

    bool allOk = true;
    {
        playtest::Driver driver(given);
        engine::audio::PrepareClipsAhead();
        if (scene >= 0) driver.SkipTo(scene);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == line.npos) continue;
            auto answer = playtest::Execute(driver, line);
            std::cout << answer.json << std::endl;
            allOk &= answer.ok;
        }
    }
    return allOk && engine::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    engine::Warn(std::string("playtest: ") + error.what());
    return 1;
}
