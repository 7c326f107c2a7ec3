/*
 * Keeps the current level, its start time and its ad counts, and offers one call for each moment
 * worth reporting. Paid ads arrive through AdPaid from the ads wrapper, and only when Instance is
 * set.
 */
#pragma once

#include "services/analytics/byte_brew_manager.h"

namespace game {

/// The older, level-based analytics front end. No shipped scene holds one.
class ByteBrewController : public Component {
public:
    static inline Ref<ByteBrewController> Instance;
    // Reordering these changes the location numbers in the ad reports. The value starts as
    // MainMenu, and AdPaid reads whatever was set last.
    enum class Screen { MainMenu, GamePlay, Pause, LevelEnd } screen{};

    void LevelStarted(std::string levelId);
    void LevelEnded();
    // Pause and resume only send events; they leave startTime and the counts alone.
    void LevelPaused() { SendForLevel("level_pause"); }
    void LevelResumed() { SendForLevel("level_resume"); }
    void TutorialStepCompleted(int step) { Send("tutorial_step_complete", {{"step_id", std::to_string(step)}}); }
    void FirstLevelProgress(int percent) { Send("lvl_1_progress", {{"lvl_1_progress", std::to_string(percent)}}); }
    void SecondLevelProgress(int percent) { Send("lvl_2_progress", {{"lvl_2_progress", std::to_string(percent)}}); }
    void AdPaid(ByteBrewAdTypes type, const platform::AdInfo& ad);

private:
    void OnCreate() override;
    static void Send(const char* name, const EventParameters& parameters);
    void SendForLevel(const char* name, EventParameters parameters = {}) const;
    void SendProgression(const char* status) const;

    // Events sent before the first LevelStarted carry level 1.
    std::string level = "1";
    float startTime = 0;
    std::map<ByteBrewAdTypes, int> adCounts;
};

/// Markers that a scene may carry; they do nothing.
class ByteBrewExampleManager : public Component {};
class BytebrewTestDelete : public Component {};

}  // namespace game
