// The scene's set-up, the first-play hints, the per-frame step and the shops.
#include "core/game_manager.h"

#include "core/game_manager_common.h"
#include "engine/input/input.h"
#include "engine/render/lighting.h"
#include "engine/sequencer/cutscene.h"
#include "menus/shop/inventory.h"
#include "player/weapons/weapons.h"

namespace game {
namespace {
/// A stored index that lies outside its list counts as 0.
int IndexWithin(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : 0; }
}  // namespace

// Subscribing here means the end of the cutscene itself leads to StartShopTutorial, without a
// direct call. OnSwitchOff takes the subscription back.
void GameManager::OnCreate() {
    Instance = this;
    timing::SetScale(1);
    InitializeGame();
    Enviroment->SetActive(true);
    if (ShopCutscene) ShopCutscene->stopped.Subscribe(*this, &GameManager::StartShopTutorial);
    ChangeDayNight();
}

void GameManager::OnSwitchOff() {
    if (ShopCutscene) ShopCutscene->stopped.Unsubscribe(*this);
}

void GameManager::InitializeGame() {
    Energy = 1000;
    EnergyUnit = 0.001f;
    HealthUnit = 1.f / static_cast<float>(Health);
    Coins = *ApplicationManager::Coins;
    XP = prefs::GetInt("XP");
    CoinsText->text = std::to_string(Coins);
    XpText->text = std::to_string(XP);
    auto& quests = QuestDataHolder->QuestDataContainer;
    // TestQuest lets TestQuestNo stand in for the saved quest. Either number is zero-based and
    // falls back to 0 when out of range: with 10 quests, a saved 10 gives quest 0. The lookup
    // below therefore fails only on an empty list.
    CurrentQuest = IndexWithin(TestQuest ? TestQuestNo : prefs::GetInt("CurrentQuest"), quests.size());
    TotalNumberOfQuests = static_cast<int>(quests.size());
    CurrentQuestData = quests.at(CurrentQuest);
    // Without a config instance, health and both call waits keep the values already in their
    // fields.
    if (auto config = byteBrewConfig::Instance) {
        Health = config->generic_Data.PlayerHealth;
        CallScreenTimeFirstTime = static_cast<float>(config->quest_Data.FirstCallTime);
        CallScreenTime = static_cast<float>(config->quest_Data.SecondCallTime);
    }
    // Taken after the config block, so it copies the configured wait and not the field's initial
    // one.
    _CallScreenTimeDefault = CallScreenTime;
}

// There are three ways in. With the tour turned off in the config, play goes straight to the
// shop's lesson or past it; a player who has been here before skips to the start popup; a first
// run gets the tour.
void GameManager::OnStart() {
    if (!Config().gameplay_Data.Interactable_Tutorial_Show) {
        EndFirstPlayHints();
    } else if (prefs::GetInt("GamePlayFirstRun") != 0) {
        SkipInteractableTutorial();
    } else {
        SendEvent("Interactable_Tut_Start");
        StartRoutine(InteractableTour());
    }
    ActivateGun(0);
    UpdateCoinsUI();
    currentPlayerMode = PlayerMode::Robot;
    audio::SetListenerVolume(1);
    SendEvent("Gameplay");
    DataSetter::SetMode(ModeType::Openworld);
    const std::string place = ByteBrewEventTags::GAME_PLAY;
    SetAdContext(ByteBrewEventTags::GAME_PLAY_AD_DETAIL, place, place);
    SendEvent(place, {{place, place}});
}

// While the hints play, neither the career manager nor the timers for the hurt screen, the call
// and the play minutes run. The map path and the arrows are still updated.
void GameManager::OnFrame() {
    if (!InteractableTutorialPlaying) {
        if (InCareerMode()) {
            // Doing this here rather than in OnStart is what makes a career level wait until
            // InteractableTutorialPlaying is cleared.
            ModeManagerGO->SetActive(true);
        } else {
            CheckHurtScreenTimer();
            CountDownToCall();
            CountPlayMinutes();
        }
    }
    if (MapNavigationActive && OnQuest && MapPath->endTransform) MapPath->SetTarget(MapPath->endTransform);
    TurnDirectionArrows();
}

// At most one arrow is on at a time, the one of the current form. An eagle on a quest sees only
// EagleDirectionArrow, and a robot sees none of the three. With no goal, the arrow stays on but
// keeps its last direction.
void GameManager::TurnDirectionArrows() {
    for (auto& [form, arrow] : {std::pair{PlayerMode::Dragon, DirectionArrow},
                                {PlayerMode::Eagle, EagleDirectionArrow},
                                {PlayerMode::Vehicle, HelicopterDirectionArrow}}) {
        if (!arrow) continue;
        bool shown = currentPlayerMode == form && (OnQuest || isOnMapQuest);
        arrow->SetActive(shown);
        if (Ref<Object> goal = MapPath->Goal(); shown && goal) arrow->LookAt(goal->Position());
    }
}

void GameManager::CountPlayMinutes() {
    // A freeze is tested first, so the time left is kept and not used up. RealDelta makes the
    // minutes independent of the game's time scale.
    if (AnalyticsTimeFreeze || (AnalyticsTime -= timing::RealDelta()) > 0) return;
    AnalyticsTime = 60;
    // The counter goes up before it is sent, so the first full minute reports PlayMins1.
    SendEvent(fmt::format("PlayMins{}", ++CurrentAnalyticMinutes));
}

void GameManager::ChangeDayNight() {
    // A saved index outside the list picks the first sky, so DayNight must hold at least one.
    lighting::SetSky(DayNight.at(IndexWithin(prefs::GetInt("isSkybox"), DayNight.size())));
}
void GameManager::ChangeSkybox() { lighting::SetSky(SkyboxMaterial); }

// The result tells callers whether the clip started. Those that time a next step read the clip's
// length only when it is true.
bool GameManager::PlayHint(const Clip& clip) { return PlayOnce(InteractableTutorialAudioSource, clip); }

// Each stop shows its text and camera, waits, plays its clip and waits for its length. The number
// of cameras sets the number of stops, so texts and clips need at least as many entries. Three
// cameras give stops 0, 1 and 2, and the loop ends after 2. The list may not be empty, as the end
// is tested only after a stop.
Routine GameManager::InteractableTour() {
    InteractableTutorialPlaying = true;
    // The loop variable is a reference to the member, so the current stop survives the waits and
    // can be read from outside the routine.
    for (int& stop = InteractableWindowCounter;; ++stop) {
        InteractableTutorialDialogText->text = InteractableTutorialTexts.at(stop);
        InteractableTutorialCameras.at(stop)->SetActive(true);
        // The previous camera goes off only after the new one is on, so the view is never without
        // one between stops.
        if (stop > 0) InteractableTutorialCameras[stop - 1]->SetActive(false);
        InteractableTutorialObject->SetActive(true);
        co_await Seconds(stop == 0 ? 1 : 2);
        PlayHint(InteractableTutorialClips.at(stop));
        co_await Seconds(InteractableTutorialClips[stop]->Length());
        if (stop + 1 >= std::ssize(InteractableTutorialCameras)) break;
    }
    EndFirstPlayHints();
}

// Both the finished tour and a start without one come through here.
void GameManager::EndFirstPlayHints() {
    Config().gameplay_Data.WeaponEquip_Tutorial_Show ? WeaponEquipt_Tutorial() : SkipShopTutorial();
}

// Only starts the cutscene. The rest follows when that stops: StartShopTutorial shows the lesson,
// and EnableShopTutorial(false) later lets the game go on. The music lowered here is raised again
// by LeaveShopCutscene.
void GameManager::WeaponEquipt_Tutorial() {
    // A career level waits for the shop's lesson, also when no tour came before it.
    if (InCareerMode()) InteractableTutorialPlaying = true;
    InteractableTutorialObject->SetActive(false);
    SendEvent("Interactable_Tut_End");
    ShopCutsceneState(true);
    SoundManager::Instance->SlowDownBGVolume();
}

void GameManager::ShopCutsceneState(bool state) {
    if (ShopCutscene) ShopCutscene->Self().SetActive(state);
    SendEvent(state ? "Shop_CS_Start" : "Shop_CS_End");
}

void GameManager::StartShopTutorial() {
    LeaveShopCutscene();
    ShopTutorialUI->SetActive(true);
}

// Ends in the same state as a finished lesson, because EnableShopTutorial(false) also releases the
// hints and brings up the start popup.
void GameManager::SkipShopTutorial() {
    prefs::SetInt("InventoryTutorial", 1);
    LeaveShopCutscene();
    EnableShopTutorial(false);
}

// UserInterface stays off under the master one until ActivateMasterUI switches both on.
void GameManager::LeaveShopCutscene() {
    ShopCutsceneState(false);
    UpBGVolume();
    UserInterface->SetActive(false);
    MasterUserInterface->SetActive(true);
}

// True opens the shop in place of the player and camera; false closes it and starts play. In a
// form other than the robot nothing happens at all, not even the saved flag.
void GameManager::EnableShopTutorial(bool state) {
    if (currentPlayerMode != PlayerMode::Robot) return;
    SetAllActive({ShopTutorialUI}, false);
    // Holds the call countdown until NextQuestApproaching allows it again.
    ShowIncomingQuestTime = false;
    SetAllActive({ActivePlayer, activeCamera}, !state);
    SetAllActive({InventoryShop}, state);
    UpdateCoinsUI();
    // Must be saved before SkipInteractableTutorial, which reads it and would otherwise wait five
    // seconds. It is saved on opening too, so leaving during the lesson does not bring the tour
    // back.
    prefs::SetInt("GamePlayFirstRun", 1);
    if (!state) SkipInteractableTutorial();
    SendEvent(state ? "Shop_Tut_Start" : "Shop_Tut_End");
}

void GameManager::SkipInteractableTutorial() {
    InteractableTutorialObject->SetActive(false);
    InteractableTutorialPlaying = false;
    if (prefs::GetInt("GamePlayFirstRun") == 0) return CallAfter(5, &GameManager::ActivateMasterUIDelay);
    SetAllActive({ActivePlayer, activeCamera}, true);
    ActivateMasterUIDelay();
}

void GameManager::ActivateMasterUIDelay() {
    GameStartPopup->SetActive(true);
    // The popup stays for the length of its clip, and ActivateMasterUI then takes it down.
    if (PlayHint(GameStartPopupClip)) CallAfter(GameStartPopupClip->Length(), &GameManager::ActivateMasterUI);
}

// From here the game proper runs: the wait for the first call begins while the world is still
// being filled in.
void GameManager::ActivateMasterUI() {
    GameStartPopup->SetActive(false);
    SetAllActive({UserInterface, MasterUserInterface}, true);
    NextQuestApproaching();
    StartRoutine(SwitchWorldOn());
}

// Nine groups come on one by one, the first after one second and the last after nine, so their
// start-up does not fall into a single frame. Each of the nine must be set, as it is used
// directly.
Routine GameManager::SwitchWorldOn() {
    const ObjectList groups{AllPlayers,   Quest,           TrafficContainer, NpcContainer, helicopterInEnv,
                            AtvBikeInEnv, EnableRingFight, EnviromentCars,   EnemyPoolGO};
    for (auto& group : groups) {
        co_await RealSeconds(1);
        group->SetActive(true);
    }
    if (auto timer = GlobalTimer::Instance; timer && !timer->isSecretModeUnlocked) timer->OpacityTime(1);
}

// Identifiers count from 1, so 7 picks kHints[6], the cell phone line. The window opens before the
// range is checked: 0 or 9 shows it with whatever text it had.
void GameManager::ShowInteractableTutorialBox(int messageIdentifier) {
    constexpr std::string_view kHints[] = {
        "Use The Food Stand To Recharge Health.",
        "Use The Energy Charger To Recharge AMMO And Energy For Special Moves.",
        "Use The ATMs Around The City To Collect Coins.",
        "Go To An Energy Charger To Restore Energy For Special Moves.",
        "Go To An Energy Charger To Recharge AMMO.",
        "Use This Button To Toggle Road Path Assist On And Off While On Missions",
        "Use The Cell Phone Button To Play Mission!",
        "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash And Respect!",
    };
    InteractableTutorialWindow->SetActive(true);
    if (messageIdentifier < 1 || messageIdentifier > std::ssize(kHints)) return;
    InteractableTutorialText->text = kHints[messageIdentifier - 1];
    if (messageIdentifier == 6) {
        SetAllActive({NavTogglePointer}, true);
        PlayHint(NavToggleClip);
    }
    if (messageIdentifier == 7) PlayHint(CallRejectClip);
}

// The index must match exactly, so this has to be called while CurrentQuest still holds the
// unlocking quest. The saved flag makes the unlock happen once.
void GameManager::CareerModeUnlocked() {
    if (CurrentQuest != Config().generic_Data.CareerUnlockedIndex || prefs::GetInt("career") == 1) return;
    careerUnlocked->SetActive(true);
    prefs::SetInt("career", 1);
}

// Slot 0 means no gun. The counter numbers its weapons from 0 without that empty slot, so slot 3
// selects weapon 2. Going back to slot 0 leaves the last selected weapon in place.
void GameManager::ActivateGun(int slot) {
    CurrentGun = slot;
    TPI->OnEquipWeapon(slot);
    AmmoCounterWindow->GunEquipped = slot > 0;
    if (slot > 0) AmmoCounterWindow->SelectedWeapon = slot - 1;
}

// Index 0 stands for fists and shows the punch button. Any other index, even one without a sprite,
// shows the shooting button.
void GameManager::ToggleGunInventoryButtonSprites(int index) {
    SetAllActive(GunSprites, false);
    if (index >= 0 && index < std::ssize(GunSprites)) GunSprites[index]->SetActive(true);
    SetAllActive({ShootingButton}, index != 0);
    SetAllActive({PunchButton}, index == 0);
}

void GameManager::toggleSecretTimer(bool active) {
    if (GlobalTimer::Instance) GlobalTimer::Instance->ToggleTimeCounter(active);
}

void GameManager::OpenInventory() {
    SetAllActive({NavigationInterface, PlayerInterface}, false);
    InventoryOpen = true;
    SetAllActive({InventoryInterface}, true);
}

// InitateCallScreen calls this as well, so an incoming call puts the time scale back to 1 even if
// no inventory was open.
void GameManager::CloseInventory() {
    SetAllActive({InventoryInterface}, false);
    SetAllActive({NavigationInterface, PlayerInterface}, true);
    timing::SetScale(1);
    InventoryOpen = false;
}

// True gives the game back and lets the call countdown go on; false hides the player, camera and
// interface and holds the countdown. SwitchShop therefore passes the opposite of open.
void GameManager::DisableShopOnQuestComplete(bool state) {
    ShowIncomingQuestTime = state;
    SetAllActive({ActivePlayer, activeCamera, UserInterface}, state);
}

void GameManager::SwitchShop(Object& shop, bool open) {
    DisableShopOnQuestComplete(!open);
    shop.SetActive(open);
    UpdateCoinsUI();
}

void GameManager::EnableInventoryShop(bool state) {
    if (currentPlayerMode == PlayerMode::Robot) SwitchShop(*InventoryShop, state);
}

void GameManager::EnableCharactersInventoryShop(bool state) {
    if (currentPlayerMode != PlayerMode::Robot) DebugractersInventoryShop(state);
}

// Has no check of the form, unlike the method above that calls it.
void GameManager::DebugractersInventoryShop(bool state) {
    SwitchShop(*CharactersInventoryShop, state);
    // The slot of the current form is opened a quarter of a second after the shop comes on, not in
    // the same step.
    if (state) CallAfter(0.25f, &GameManager::EnableCurrentCharacterSlot);
}

void GameManager::EnableCurrentCharacterSlot() {
    // The form's name is the key, so the slots have to go by the same names as NameOf gives.
    CharacterInventoryManager->OpenSlotOnButtonClick(std::string(NameOf(currentPlayerMode)));
}

// The vehicles' buttons feed the same table as all the others, so one release serves both.
void GameManager::DisableAllInputs() { input::ReleaseAll(); }

}  // namespace game
