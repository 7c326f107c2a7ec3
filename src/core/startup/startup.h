// The chain from the boot scene to the first menu, and the loading scene that every later change of scene passes.
#pragma once

#include "core/prelude.h"
#include "core/skin_swap.h"
#include "engine/ui/graphics.h"

namespace engine {
class Animator;
}

namespace game {

/// Empties the preference store when the release has changed.
/// The preference that names the version last seen; another one wipes the store.
inline constexpr const char* kVersionKey = "CurrentVersion";
/// The release that is running, as that preference names it.
std::string RunningVersion();

class DeletePreviousData : public Component {
    void OnSwitchOn() override;
};

class VersionCheck : public Component {
public:
    int VERSION_CHECK = 1;
};

/// The boot scene: goes on to the consent scene.
class LoadingController : public Component {
    void OnCreate() override;
};

/// The consent scene: records the consent, reads the balance, and waits for the ad service.
class UserConsentManager : public Component {
    void OnStart() override;
    Routine GoOn();
};

/// A bar with a percentage that fills at a steady rate.
class ProgressScreen : public Component {
public:
    Ref<ui::Text> percentLoadedText;
    Ref<ui::Image> fillBar, fillBarCircle;

protected:
    explicit ProgressScreen(float seconds) : seconds(seconds) {}
    void ShowProgress(float amount);

private:
    void OnFrame() override { ShowProgress(fillBar->fillAmount + timing::Delta() / seconds); }
    float seconds;
};

/// The loading scene: shows its tips, then loads the scene that GlobalTimer names.
class SplashScript : public ProgressScreen, public FourSkins {
public:
    SplashScript() : ProgressScreen(20) {}

    int DefaultSceneIndex = 4;
    Ref<ui::Text> timepassStrings, NotificationBarText;
    Ref<Object> allPanels, particles, NotificationBar;
    Ref<Animator> robot;

    struct ShopItemSkin {
        std::string ItemID;
        std::vector<MaterialPtr> materials;
        std::vector<TexturePtr> textures;
    };
    /// Materials do not outlive the process, so the equipped ones of these are put on again.
    std::vector<ShopItemSkin> shopSkins;

private:
    void OnSwitchOn() override;
    void ReadRoute();
    void ApplySkins();
    Routine Load(int target);
    bool showAD = false;
};

/// A loading overlay that loads nothing.
class dummyLoading : public ProgressScreen {
public:
    dummyLoading() : ProgressScreen(5) {}
    Ref<ui::Text> timepassStrings;

private:
    void OnSwitchOn() override;
    Routine ShowTips();
};

/// The older loader: loads one scene after a delay.
class Loading : public Component {
public:
    int DefaultSceneIndex = 0;
    bool LoadDefaultScene = false;
    float loadSceneTime = 0;  ///< seconds

    void LoadNow();
    void InitiateLoading();
    void InitiateLoading(int);
    bool IsLoading() const { return LoaderSync != nullptr; }

private:
    void OnStart() override { CallAfter(loadSceneTime, &Loading::LoadNow); }
    void OnFrame() override;
    std::shared_ptr<SceneLoad> LoaderSync;
};

/// Points a Loading at the loading scene and switches it on.
class SplashLoader : public Component {
public:
    Ref<Loading> Loader;

private:
    void OnStart() override;
};

}  // namespace game
