/*
 * Drives the shop's browsable lists: priced entries that can be bought, the in-game gun list, and
 * the small movers that turn models and slide scroll views. A priced carousel keeps its place in
 * CurrentIndex, and Update redraws everything from that entry and stores the index. Unlocks are
 * kept in prefs and read back when an entry is created.
 */
#include "menus/shop/carousels.h"

#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"

namespace game {

void PricedStats::OnCreate() {
    IsUnlocked |= DefaultUnlockedItem;
    CheckUnlockStatus();
}

// Only ever adds an unlock: an entry free by default stays open even though its pref was never
// written.
void PricedStats::CheckUnlockStatus() { IsUnlocked |= prefs::GetInt(UnlockKey()) == 1; }

void PricedStats::UnlockItem() {
    IsUnlocked = true;
    prefs::SetInt(UnlockKey(), 1);
}

// Each entry needs at least as many bars as there are fillers. The model is chosen by CurrentIndex
// rather than by the entry passed in, so the two must agree.
void Showcase::Show(const ShowcaseStats& entry) {
    nameText->text = entry.Name;
    for (size_t i = 0; i < fillers.size(); ++i) fillers[i]->SetFill(entry.bars[i]);
    for (int i = 0; i < std::ssize(models); ++i) models[i]->SetActive(i == CurrentIndex);
}

void PricedCarousel::OnCreate() {
    if (models.size() != entries.size()) Log("ERROR - CHARACTER MODELS AND DATA ARRAYS MISMATCH");
}

void PricedCarousel::Update() {
    const PricedStats& entry = *entries.at(CurrentIndex);
    Show(entry);
    PriceTag->text = "BUY $ " + std::to_string(entry.UnlockPrice);
    LockedItem(!entry.IsUnlocked);
    prefs::SetInt(indexKey, CurrentIndex);
}

void PricedCarousel::LockedItem(bool Status) {
    NextButton->SetActive(!Status);
    Locked->SetActive(Status);
}

// Adding count before the remainder keeps it from going negative: with 5 entries, stepping back
// from 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives 0. The list must not be empty.
void PricedCarousel::Step(int direction) {
    int count = static_cast<int>(entries.size());
    CurrentIndex = (CurrentIndex + direction + count) % count;
    Update();
}

void PricedCarousel::ResetList() {
    CurrentIndex = 0;
    SetAllActive(models, false);
}

void PricedCarousel::Buy() {
    PricedStats& entry = *entries.at(CurrentIndex);
    // Checked before anything changes, so a player short of coins sees the window and loses
    // nothing; a balance equal to the price is enough.
    if (*ApplicationManager::Coins < entry.UnlockPrice) {
        NoCashWindow->SetActive(true);
        return;
    }
    LockedItem(false);
    entry.UnlockItem();
    ApplicationManager::AddCoins(-entry.UnlockPrice);
    MainMenuController->UpdateEconomy();
    prefs::SetInt(indexKey, CurrentIndex);
}

Routine PricedCarousel::FreeButton(float time) {
    co_await Seconds(time);
    if (auto button = Self().Get<ui::Button>()) button->interactable = true;
}

// Stops at both ends instead of wrapping round. At least one gun is needed, because std::clamp
// requires an upper bound no lower than 0.
void GunInventory::Step(int direction) {
    CurrentIndex = std::clamp(CurrentIndex + direction, 0, static_cast<int>(GunsData.size()) - 1);
    UpdateGun();
}

void GunInventory::ResetList() {
    CurrentIndex = 0;
    UpdateGun();
}

void GunInventory::SelectGun() {
    Log("Current Gun Index is " + std::to_string(CurrentIndex));
    GameManager& game = *GameManager::Instance;
    game.CurrentGun = CurrentIndex;
    game.CloseInventory();
    game.ActivateGun(CurrentIndex);
}

void GunInventory::Back() { GameManager::Instance->CloseInventory(); }

void TrackPadRotation::OnFrame() {
    float swipe = input::Axis("Mouse X");
    // Swipes of 0.15 or less count as no input, so slight movement does not turn the model. Beyond
    // that the swipe adds to the automatic turn: 0.5 at rotationSpeed 100 adds 50 to the speed.
    float speed = (std::abs(swipe) > 0.15f ? swipe * rotationSpeed : 0) + (canRotate ? AutoRotateSpeed : 0);
    Self().Rotate({0, speed * timing::Delta(), 0});
}

void ScrollRectSmoothMover::OnSwitchOn() {
    isMoving = false;
    ResetPosition();
}

void ScrollRectSmoothMover::OnStart() {
    leftButton->onClick.Subscribe(*this, &ScrollRectSmoothMover::MoveScrollRectLeft);
    rightButton->onClick.Subscribe(*this, &ScrollRectSmoothMover::MoveScrollRectRight);
}

// The target is taken from the present position, so a click during a move starts from there.
// Clamping keeps it in range: 0.9 plus 0.25 becomes 1.
void ScrollRectSmoothMover::MoveBy(float amount) {
    targetScrollPos = Clamp01(scrollRect->Progress() + amount);
    isMoving = true;
}

void ScrollRectSmoothMover::OnFrame() {
    if (!isMoving) return;
    // Covers a share of the remaining distance each frame, so it slows near the target: from 0 to
    // 0.5 with a share of 0.1, the first step reaches 0.05. Since this may never land exactly, the
    // move ends within 0.01.
    float position = Lerp(scrollRect->Progress(), targetScrollPos, scrollSpeed * timing::Delta());
    scrollRect->SetProgress(position);
    isMoving = std::abs(position - targetScrollPos) > 0.01f;
}

void SliderRobot::StateToggle(bool val) {
    Anim->Play(val ? InState : OutState);
    InOut = val;
}

// Read once per activation, so a balance that changes while this is visible appears the next time
// it is switched on.
void setEconomy::OnSwitchOn() { Coins->text = std::to_string(*ApplicationManager::Coins); }

}  // namespace game
