#include "content/scenes/scenes.h"

#include "content/scenes/gameplay.h"
#include "content/scenes/startup.h"
#include "content/story/story.h"
#include "content/tutorial/tutorial_scene.h"
#include "content/waves/waves.h"
#include "core/collision_layers.h"
#include "core/startup/startup.h"
#include "engine/storage/prefs.h"

namespace content {

void RegisterScenes() {
    SetUpCollisionLayers();
    // What an earlier run could not write never changes the version, or it would wipe the store.
    prefs::KeepOwnRun(game::kVersionKey, game::RunningVersion());
    RegisterScene(0, "Boot", BuildBootScene);
    RegisterScene(1, "Consent", BuildConsentScene);
    RegisterScene(2, "Loading", BuildLoadingScene);
    RegisterScene(3, "Story", BuildStoryScene);
    RegisterScene(4, "MainMenu", BuildMainMenuScene);
    RegisterScene(5, "Tutorial", BuildTutorialScene);
    RegisterScene(6, "GamePlayMain", BuildGameplayScene);
    RegisterScene(7, "SecretMode", BuildWaveScene);
}

}  // namespace content
