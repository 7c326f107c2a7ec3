/*
 * Runs the game one frame at a time: RunFrame advances the clocks, takes in input and posted
 * calls, lets physics catch up, then runs frame steps, animation and late steps before it mixes
 * sound, draws and destroys what is doomed. The order matters, since later stages build on what
 * earlier ones wrote. Options, posted calls and flags sit in one Host per game, which the free
 * functions at the end read and change.
 */
#include "engine/game.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/scene/world.h"
#include "engine/sequencer/cutscene.h"
#include "engine/stages.h"
#include "engine/storage/folder_lock.h"

namespace engine {
namespace {

struct Host {
    GameOptions options;
    std::vector<std::function<void()>> posted;
    bool quit = false, keepAwake = false;
    FolderLock lock;
};

std::vector<std::function<void()>> cleanUps;

// If a step were 0.02 s, a frame that puts clock.now 0.05 s ahead would run two steps and leave
// 0.01 s for a later frame.
void RunPhysics(World& world, FrameClock& clock) {
    while (clock.physicsNow + timing::kPhysicsStep <= clock.now + 1e-6) {
        world.RunStarts();
        clock.physicsNow += timing::kPhysicsStep;
        clock.inPhysicsStep = true;
        stages::BeginPhysicsStep();
        // Must come before the components' physics steps, because it sets the share of a swipe
        // that Axis gives them.
        stages::ShareOutSwipes();
        world.RunPhysicsSteps();
        stages::SimulatePhysics();
        world.RunStarts();
        PerGame<Scheduler>().Resume(Wait::Kind::PhysicsStep);
        clock.inPhysicsStep = false;
    }
    stages::ShowBodiesBetweenSteps();
}

}  // namespace

Game::Game(GameOptions options) {
    // Before anything of the game exists, so that a second copy leaves nothing behind.
    FolderLock lock = options.dataDir.empty() ? FolderLock() : FolderLock(options.dataDir);
    // The seed is read here because the next line moves the options away.
    Random() = RandomStream(options.seed);
    PerGame<Host>().options = std::move(options);
    PerGame<Host>().lock = std::move(lock);
}

Game::~Game() {
    PerGame<World>().Unload(true);
    while (!cleanUps.empty()) {
        // Taken off the list before it runs, so that a clean-up may itself call AtGameEnd: this
        // loop then runs the newcomer next.
        auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

void Game::RunFrame(float seconds, const std::function<void()>& draw) {
    auto& world = PerGame<World>();
    auto& scheduler = PerGame<Scheduler>();
    auto& clock = PerGame<FrameClock>();
    ++clock.frame;
    // A long stall counts as kLongestFrame at most, which also limits the physics steps it can
    // bring due at a given scale.
    clock.realDelta = Clamp(seconds, 0, timing::kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    stages::HoldPreferences(true);

    stages::RunInput();
    // The list is swapped out first, so a call that posts another leaves it for the next frame.
    for (auto& call : std::exchange(PerGame<Host>().posted, {})) Guarded(*this, "service callback", call);
    world.RunStarts();

    RunPhysics(world, clock);

    world.RunFrameSteps();
    scheduler.RunCalls();
    scheduler.Resume(Wait::Kind::Frame);
    stages::RunTweens();
    stages::RunNavigation();

    world.RunStarts();
    CutscenePlayer::RunAll();
    Animator::RunAll();

    world.RunLateSteps();
    stages::ShowKeyCaps();

    stages::MixSound();
    // Nothing that the player sees is only in memory.
    stages::SavePreferences();
    if (draw) draw();
    scheduler.Resume(Wait::Kind::EndOfFrame);
    world.DestroyDoomed();
    world.ChangeSceneIfDue();
    stages::SavePreferences();
    stages::HoldPreferences(false);
}

void AtGameEnd(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

const std::filesystem::path& DataDir() { return PerGame<Host>().options.dataDir; }
bool HoldDataFolder() { return DataDir().empty() || PerGame<Host>().lock.Renew(DataDir()); }
std::filesystem::path AssetDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }
Vec2 ScreenSize() { return PerGame<Host>().options.screenSize; }
// A window shrunk to 0 by 0 is kept as 1 by 1, so dividing by a side stays possible.
void SetScreenSize(glm::ivec2 size) { PerGame<Host>().options.screenSize = glm::max(size, 1); }
void PostToNextFrame(std::function<void()> call) { PerGame<Host>().posted.push_back(std::move(call)); }
void RequestQuit() { PerGame<Host>().quit = true; }
bool QuitRequested() { return PerGame<Host>().quit; }
bool KeepScreenAwake() { return PerGame<Host>().keepAwake; }
void SetKeepScreenAwake(bool keep) { PerGame<Host>().keepAwake = keep; }

}  // namespace engine
