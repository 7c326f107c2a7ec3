// The first visit to the shop: a gift of cash, then a guided purchase.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace engine {
// A Ref is all that is held here, so the full header is needed only where Robot plays.
class Animator;
}

namespace game {

/// Pays the starting cash and leads to the shop's button.
class InventoryTutorialUIManager : public Component {
public:
    // DisableTutorialUI switches both on, together with the player.
    Ref<Object> InventoryTutorialShopButton, maskingUI;
    Ref<ui::Text> CashText;
    Ref<Object> CashAnimationObject, ClaimPanel, ClaimButton, CongratsTextObject, CashConfeti;
    Ref<Object> ShopTutorialPlayerDialogPanel, DialogContinueButton;
    Ref<Object> TutorialUICamera, PlayerFrontCamera, Player, PlayerCamera;
    Ref<AudioSource> TutorialAudioSource;
    AudioClipPtr GotCashClip, DialogPanelClip;

    void ClaimCash();
    void DisableTutorialUI();
    void EnableShopTutorialPlayerDialogPanel();
    // Runs on a timer, when the dialogue line has had time to finish.
    void EnableDialogContinueButton() { DialogContinueButton->SetActive(true); }
    void DialogContinue();
    void PlayTutorialUIVoiceOver(const AudioClipPtr& audioClip);

private:
    void OnStart() override;
    Routine CountUp();
    // The amount shown, not the balance. It is not reset, so another count goes on from where the
    // last one stopped.
    int CashCount = 0;
};

/// The shop in four guided steps: category, item, buy, back.
class InventoryTutorialManager : public Component {
public:
    // Must list the four masks below, as BeginStep lowers only what is in here.
    ObjectList AllmaskingObjects;
    Ref<Object> CategoryMasking, itemMasking, BuyButtonMasking, backButtonMasking;
    // A step's pointer goes off with its click; BackPointer comes on from LeadBack.
    Ref<Object> CategoryPointer, ItemPointer, BuyPointer, BackPointer;
    Ref<ui::Button> CategoryButton, ItemButton, BuyButton, BackButton;
    Ref<Object> TutorialItemContainer, RightPanel, HintPopup, SuccessParticle;
    Ref<ui::Text> TotalCoinsText, Header, Description;
    Ref<Animator> Robot;
    // ItemObject takes the place of Sword when the item is chosen.
    Ref<Object> ItemObject, Sword;

    // Part of the saved keys, so a changed id no longer finds what was stored under the old one.
    std::string ItemID;
    std::vector<std::string> otherItemIDs;  ///< the rest of its category
    int ItemPrice = 0;
    // TutorialBuyButton pairs this material with the texture below.
    MaterialPtr ItemObjectMaterial;
    TexturePtr ItemObjectTexture;

    Ref<AudioSource> TutorialAudioSource;
    AudioClipPtr PurchasedSuccessClip, SelectCategoryClip, SelectWeaponClip, BuyWeapnClip, GobackClip;

    void ClickTutorialCategory();
    void ClickTutorialItem();
    void TutorialBuyButton();
    void DisableAllMasking() { SetAllActive(AllmaskingObjects, false); }
    /// The balance stops at 0.
    void UpdateIventoryCoins(int coins, bool add);
    void PlayTutorialVoiceOver(const AudioClipPtr& audioClip);

private:
    void OnSwitchOn() override;
    void OnStart() override;
    void BeginStep(Object& mask, const AudioClipPtr& voice, const char* header, const char* description);
    Routine LeadBack();
};

}  // namespace game
