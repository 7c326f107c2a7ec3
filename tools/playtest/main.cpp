/*
 * Lets another program or a person play the game by text: the options build a driver, then each
 * line of standard input that is not blank is carried out and answered by one line on standard
 * output. With --record the game's mix is added to a WAV file after each command. A run that gets
 * through its input returns 0 if each answer was ok and the engine gathered no faults, and
 * otherwise 1, as does an exception.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/audio/output.h"
#include "playtest/commands.h"

namespace {

/// Keeps the game's mix as a float WAV file, so that its loudness can be measured; the header is finished on close.
class WavFile {
public:
    explicit WavFile(const std::string& path) : file(path, std::ios::binary) {
        if (!file) throw std::runtime_error("cannot write " + path);
        // A header with length 0 holds the first 44 bytes, which the destructor writes over once
        // the length is known.
        Header(0);
    }
    ~WavFile() {
        file.seekp(0);
        Header(written);
    }
    void Append(const std::vector<float>& samples) {
        file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
        written += static_cast<uint32_t>(samples.size() * 4);
    }

private:
    void Put(uint32_t value, int bytes) {
        // WAV wants the lowest byte first: Put(16, 4) writes 16, 0, 0, 0.
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
    }
    void Header(uint32_t dataBytes) {
        const uint32_t rate = engine::audio::kRecordingRate;
        // The RIFF length leaves out its own first 8 bytes, so it is the other 36 of the header
        // plus the data.
        file.write("RIFF", 4), Put(36 + dataBytes, 4), file.write("WAVEfmt ", 8), Put(16, 4);
        // Format 3 is float, here with two channels of 32 bits. A frame takes 8 bytes, which at
        // 44,100 frames a second makes 352,800 bytes a second.
        Put(3, 2), Put(2, 2), Put(rate, 4), Put(rate * 8, 4), Put(8, 2), Put(32, 2);
        file.write("data", 4), Put(dataBytes, 4);
    }
    std::ofstream file;
    uint32_t written = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options given;
    std::string dataDir, size = "1280x720", ads = "fill";
    int scene = -1;
    std::string record;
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
    options.add_option("--record", record, "Write what the game mixes to this WAV file (stereo float, 44.1 kHz)");
    // On a bad option or --help this macro returns from main by itself.
    CLI11_PARSE(options, argc, argv);
    // The range lets NaN through, and a clock that steps by NaN stands still.
    if (!std::isfinite(given.fps)) throw std::invalid_argument("--fps takes a number from 3 to 1000");
    given.dataDir = dataDir;
    given.size = app::ParseSize(size);
    given.adsFill = ads == "fill";

    bool allOk = true;
    {
        // The inner block closes the WAV file and then the driver before the faults are counted
        // below, so that faults in shutting down count too.
        playtest::Driver driver(given);
        engine::audio::PrepareClipsAhead();
        std::optional<WavFile> wav;
        if (!record.empty()) {
            // Recording is started first, so that a refusal leaves no empty file behind.
            if (!engine::audio::StartRecording()) throw std::runtime_error("the mix cannot be recorded here");
            wav.emplace(record);
        }
        if (scene >= 0) driver.SkipTo(scene);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == line.npos) continue;
            auto answer = playtest::Execute(driver, line);
            if (wav) wav->Append(engine::audio::TakeRecording());
            // std::endl flushes, so a program that waits for the answer before it sends the next
            // command is not left hanging.
            std::cout << answer.json << std::endl;
            allOk &= answer.ok;
        }
    }
    return allOk && engine::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    engine::Warn(std::string("playtest: ") + error.what());
    return 1;
}
