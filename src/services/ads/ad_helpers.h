// Small components around the ads.
#pragma once

#include "core/startup/startup.h"
#include "engine/ui/layout.h"

namespace game {

/// The countdown in front of the robot selection.
class SponcerScreen : public ProgressScreen {
public:
    SponcerScreen() : ProgressScreen(3) {}
    Ref<ui::Text> text;
    void ContinueToRobotSelection();

private:
    void OnSwitchOn() override;
    Routine CountDown();
};

/// Moves a panel aside when the remote layout leaves room for a rectangle ad.
class SetPanelPositions_JOQ_MidRect : public Component {
public:
    Ref<ui::Box> InnerPanel;
    Vec2 Panel_Position_Left, Panel_Position_Middle;
    void HideBanner();
    void ShowBanner() {}

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

/// Gives a watch-video button the look that a remote number picks.
class ChangeButtonColorText : public Component {
public:
    bool isShop = false;
    Ref<ui::Image> Button, icon, Adicon;
    Ref<ui::Text> Header, contact;
    std::vector<ui::Sprite> ColourSprites, IconSprites, AdIconSprites;
    std::vector<Color> TextColor;

private:
    void OnSwitchOn() override;
};

/// The same for the watch-video buttons of the selection screens.
class ExperimentOnButton : public Component {
public:
    std::vector<ui::Sprite> ButtonImage;
    ObjectList SelectionButton;

private:
    void OnSwitchOn() override;
};

/// Holds the interval of timed ad breaks. None is ever shown.
class GamePlayAdManager : public Component {
public:
    static inline Ref<GamePlayAdManager> Instance;
    float TimeToDisplayAd = 0, _TimeToDisplayAd = 0;  ///< seconds
    bool AdTimeStart = false;
    void hideOnGUIItems(bool) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSwitchOff() override { SceneLoaded.Unsubscribe(*this); }
    void FollowScene();
};

/// Markers from when scenes showed banners.
class BannerAdCalling : public Component {};
class SmartBannerState : public Component {
public:
    bool HideOnEnable = false, ShowOnEnable = false, HideOnDisable = false, ShowOnDisable = false;
};

}  // namespace game
