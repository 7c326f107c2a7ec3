/*
 * Hands out the starting cash and then walks the player through one purchase. The first component
 * claims the gift as soon as it starts, counts it up on screen and, after four seconds, gives the
 * view back to the player with the shop's button on. In the second, each click handler closes its
 * own step and opens the next, until the purchase is stored and LeadBack points the way out. The
 * handlers do not check which step is current, so the order rests on which buttons are shown and
 * interactable.
 */
#include "missions/tutorial/shop_tutorial.h"

#include "core/game_manager.h"
#include "core/skin_swap.h"
#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {

namespace {

/// A quick player would otherwise hear two lines at once.
void Say(const Ref<AudioSource>& source, const AudioClipPtr& line) {
    // A missing source or clip only makes the step silent.
    if (!source || !line) return;
    source->Stop();
    source->PlayOneShot(line);
}

}  // namespace

void InventoryTutorialUIManager::OnStart() {
    ClaimCash();
    SendEvent("CashClaim_Start");
}

void InventoryTutorialUIManager::ClaimCash() {
    PlayTutorialUIVoiceOver(GotCashClip);
    GameManager::Instance->UpdateInitialReward();
    SetAllActive({ClaimButton}, false);
    SetAllActive({CongratsTextObject, CashConfeti, CashAnimationObject}, true);
    CallAfter(4, &InventoryTutorialUIManager::DisableTutorialUI);
    StartRoutine(CountUp());
}

Routine InventoryTutorialUIManager::CountUp() {
    // The total ends exactly on InitialCoins only for multiples of 100: 300 shows 100, 200, 300.
    // Without the wait the whole count would run at once.
    while (CashCount < GameManager::Instance->InitialCoins) {
        co_await Seconds(0.0001f);
        CashCount += 100;
        CashText->text = std::to_string(CashCount);
    }
}

void InventoryTutorialUIManager::DisableTutorialUI() {
    SetAllActive({TutorialUICamera, ClaimPanel}, false);
    SetAllActive({Player, PlayerCamera, InventoryTutorialShopButton, maskingUI}, true);
}

void InventoryTutorialUIManager::EnableShopTutorialPlayerDialogPanel() {
    SetAllActive({TutorialUICamera}, false);
    SetAllActive({ShopTutorialPlayerDialogPanel, Player, PlayerCamera, PlayerFrontCamera}, true);
    PlayTutorialUIVoiceOver(DialogPanelClip);
    // The clip's length times the button, so DialogPanelClip must be set here, though Say would do
    // without it.
    CallAfter(DialogPanelClip->Length(), &InventoryTutorialUIManager::EnableDialogContinueButton);
}

void InventoryTutorialUIManager::DialogContinue() {
    SetAllActive({PlayerFrontCamera, ShopTutorialPlayerDialogPanel}, false);
    InventoryTutorialShopButton->SetActive(true);
}

void InventoryTutorialUIManager::PlayTutorialUIVoiceOver(const AudioClipPtr& audioClip) {
    Say(TutorialAudioSource, audioClip);
}

void InventoryTutorialManager::OnSwitchOn() { TotalCoinsText->text = std::to_string(prefs::GetInt("Coins")); }

void InventoryTutorialManager::OnStart() {
    BeginStep(*CategoryMasking, SelectCategoryClip, "Tutorial Category", "Press Button to select Category");
}

void InventoryTutorialManager::BeginStep(Object& mask, const AudioClipPtr& voice, const char* header,
                                         const char* description) {
    // All masks go down first, so the one raised next stands alone.
    DisableAllMasking();
    mask.SetActive(true);
    PlayTutorialVoiceOver(voice);
    Header->text = header;
    Description->text = description;
}

void InventoryTutorialManager::ClickTutorialCategory() {
    CategoryPointer->SetActive(false);
    SetAllActive({ItemPointer, TutorialItemContainer}, true);
    CategoryButton->interactable = false;
    BeginStep(*itemMasking, SelectWeaponClip, "Tutorial Item", "Press Button to select Item");
}

void InventoryTutorialManager::ClickTutorialItem() {
    SetAllActive({ItemPointer, Sword}, false);
    SetAllActive({BuyPointer, ItemObject, RightPanel, BuyButton->Self()}, true);
    Robot->Play("Shop_Pistol");
    ItemButton->interactable = false;
    BeginStep(*BuyButtonMasking, BuyWeapnClip, "Buy Item", "Press Button to Buy Item");
}

void InventoryTutorialManager::TutorialBuyButton() {
    SetAllActive({BuyButton->Self(), BuyPointer}, false);
    SwapTextures({ItemObjectMaterial}, {ItemObjectTexture});
    // For an ItemID of "Bow" the keys are "BowUnlocked" and "CurrentEquippedBow".
    prefs::SetInt(ItemID + "Unlocked", 1);
    // The look of every later start comes from these keys.
    for (const std::string& other : otherItemIDs) prefs::SetInt("CurrentEquipped" + other, 0);
    // Written after the others are cleared, so it stays 1 even if otherItemIDs also lists this
    // item.
    prefs::SetInt("CurrentEquipped" + ItemID, 1);
    SuccessParticle->SetActive(true);
    // The item is already unlocked by now, so too few coins do not block the lesson.
    UpdateIventoryCoins(ItemPrice, false);
    PlayTutorialVoiceOver(PurchasedSuccessClip);
    DisableAllMasking();
    StartRoutine(LeadBack());
}

void InventoryTutorialManager::UpdateIventoryCoins(int coins, bool add) {
    // Spending is capped at the balance: a price of 500 with 300 coins takes 300, and a balance
    // below 0 loses nothing more.
    ApplicationManager::AddCoins(add ? coins : -std::min(coins, std::max(*ApplicationManager::Coins, 0)));
    TotalCoinsText->text = std::to_string(prefs::GetInt("Coins"));
}

Routine InventoryTutorialManager::LeadBack() {
    co_await Seconds(3);
    HintPopup->SetActive(true);
    co_await Seconds(5);
    HintPopup->SetActive(false);
    // The back button appears 8 seconds after the purchase, once the hint has gone.
    SetAllActive({BackPointer, BackButton->Self()}, true);
    BeginStep(*backButtonMasking, GobackClip, "Back", "Press Button to go back to Gameplay");
}

void InventoryTutorialManager::PlayTutorialVoiceOver(const AudioClipPtr& audioClip) {
    Say(TutorialAudioSource, audioClip);
}

}  // namespace game
