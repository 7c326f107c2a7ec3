// Showcases that step through models one at a time, and their small companions.
#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets.h"

namespace engine {
class Animator;
}

namespace game {

class MainMenu;

/// A name and four bars from 0 to 1: power, damage, range and reload, or speed, handling, braking and fuel.
class ShowcaseStats : public Component {
public:
    std::string Name;
    std::array<float, 4> bars{};
};
class GunStats : public ShowcaseStats {
public:
    float &Power = bars[0], &Damage = bars[1], &Range = bars[2], &Reload = bars[3];
};

/// An entry that coins unlock.
class PricedStats : public ShowcaseStats {
public:
    int Index = 0, UnlockPrice = 0;
    std::string Key;
    bool OverRideKeyIndexing = false, IsUnlocked = false, DefaultUnlockedItem = false;

    void UnlockItem();
    void CheckUnlockStatus();

private:
    void OnCreate() override;
    std::string UnlockKey() const { return OverRideKeyIndexing ? Key : Key + std::to_string(Index); }
};
class RobotStats : public PricedStats {
public:
    float &Power = bars[0], &Damage = bars[1], &Range = bars[2], &Reload = bars[3];
};
class AnimalStats : public PricedStats {
public:
    float &Speed = bars[0], &Handling = bars[1], &Braking = bars[2], &Fuel = bars[3];
};
class CarStats : public PricedStats {
public:
    float &Speed = bars[0], &Handling = bars[1], &Braking = bars[2], &Fuel = bars[3];
};

/// What the carousels share: a model for each entry, a name and four bars.
class Showcase : public Component {
public:
    ObjectList models;
    Ref<ui::Text> nameText;
    std::array<Ref<ui::Image>, 4> fillers;

protected:
    void Show(const ShowcaseStats& entry);
    int CurrentIndex = 0;
};

/// Wraps round, and sells its locked entries.
class PricedCarousel : public Showcase {
public:
    std::vector<Ref<PricedStats>> entries;
    Ref<ui::Text> PriceTag;
    Ref<Object> NextButton, Locked, NoCashWindow;
    Ref<MainMenu> MainMenuController;

    void NextItem() { Step(1); }
    void PreviousItem() { Step(-1); }
    void ResetList();
    void Buy();
    void Update();
    /// Frees the button on its own object after that many seconds.
    void InteractableCheck(float time) { StartRoutine(FreeButton(time)); }

protected:
    explicit PricedCarousel(const char* indexKey) : indexKey(indexKey) {}

private:
    void OnCreate() override;
    void Step(int direction);
    void LockedItem(bool Status);
    Routine FreeButton(float time);
    const char* indexKey;
};

// Each carousel knows the shared fields by its own names.

class RobotSelection : public PricedCarousel {
public:
    RobotSelection() : PricedCarousel("SelectedRobot") {}
    ObjectList& RobotCharacters = models;
    std::vector<Ref<PricedStats>>& RobotsData = entries;
    Ref<ui::Text>& RobotNameText = nameText;
    Ref<ui::Image>& PowerFiller = fillers[0];
    Ref<ui::Image>& DamageFiller = fillers[1];
    Ref<ui::Image>& RangeFiller = fillers[2];
    Ref<ui::Image>& ReloadFiller = fillers[3];
    void UpdateRobot() { Update(); }
};

class AnimalSelectionController : public PricedCarousel {
public:
    AnimalSelectionController() : PricedCarousel("SelectedAnimal") {}
    ObjectList& AnimalCharacters = models;
    std::vector<Ref<PricedStats>>& AnimalsData = entries;
    Ref<ui::Text>& AnimalNameText = nameText;
    Ref<ui::Image>& PowerFiller = fillers[0];
    Ref<ui::Image>& DamageFiller = fillers[1];
    Ref<ui::Image>& RangeFiller = fillers[2];
    Ref<ui::Image>& ReloadFiller = fillers[3];
    void UpdateAnimal() { Update(); }
};

class CarSelectionController : public PricedCarousel {
public:
    CarSelectionController() : PricedCarousel("SelectedCar") {}
    ObjectList& CarCharacters = models;
    std::vector<Ref<PricedStats>>& CarsData = entries;
    Ref<ui::Text>& CarNameText = nameText;
    Ref<ui::Image>& SpeedFiller = fillers[0];
    Ref<ui::Image>& HandlingFiller = fillers[1];
    Ref<ui::Image>& BrakingFiller = fillers[2];
    Ref<ui::Image>& FuelFiller = fillers[3];
    void UpdateCar() { Update(); }
};

/// Picks the robot's weapon in play. Entry 0 is bare hands.
class GunInventory : public Showcase {
public:
    std::vector<Ref<GunStats>> GunsData;
    ObjectList& Guns = models;
    Ref<ui::Text>& GunNameText = nameText;
    Ref<ui::Image>& PowerFiller = fillers[0];
    Ref<ui::Image>& DamageFiller = fillers[1];
    Ref<ui::Image>& RangeFiller = fillers[2];
    Ref<ui::Image>& ReloadFiller = fillers[3];

    void NextItem() { Step(1); }
    void PreviousItem() { Step(-1); }
    void ResetList();
    void SelectGun();
    void Back();

private:
    void OnCreate() override { UpdateGun(); }
    void Step(int direction);
    void UpdateGun() { Show(*GunsData.at(CurrentIndex)); }
};

/// A turntable that also follows a swipe.
class TrackPadRotation : public Component {
public:
    float rotationSpeed = 10, AutoRotateSpeed = 10;  ///< degrees a second
    bool canRotate = true;
    Vec3 startRotation;

private:
    void OnFrame() override;
    void OnSwitchOff() override { Self().SetLocalRotation(Euler(startRotation)); }
};

/// Glides a horizontal list by a left and a right button.
class ScrollRectSmoothMover : public Component {
public:
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::Button> leftButton, rightButton;
    float scrollSpeed = 0.1f, scrollAmount = 0.1f;

    void ResetPosition() { scrollRect->SetProgress(0); }
    void MoveScrollRectLeft() { MoveBy(-scrollAmount); }
    void MoveScrollRectRight() { MoveBy(scrollAmount); }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { isMoving = false; }
    void OnStart() override;
    void OnFrame() override;
    void MoveBy(float amount);
    bool isMoving = false;
    float targetScrollPos = 0;
};

/// A panel that slides in or out.
class SliderRobot : public Component {
public:
    bool InOut = true;
    std::string InState, OutState;
    Ref<Animator> Anim;

    void StateToggle(bool val);

private:
    void OnSwitchOn() override { StateToggle(InOut); }
};

/// Shows the balance when it is switched on.
class setEconomy : public Component {
public:
    Ref<ui::Text> Coins;

private:
    void OnSwitchOn() override;
};

}  // namespace game
