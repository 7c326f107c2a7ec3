/*
 * Declares the component that holds the state of the game-play scene and ties hints, calls,
 * quests, forms and rewards together. OnCreate loads saved and configured values, OnStart chooses
 * the hints, and OnFrame then drives the timers. A quest from a call goes from
 * NextQuestApproaching through the countdown to InitateCallScreen, and from there to
 * NextCallScreen or CancelCallScreen. The parts talk through shared fields: OnQuest and
 * isOnMapQuest tell which quest runs, ShowIncomingQuestTime lets the countdown move, and
 * currentPlayerMode decides which shop and arrow apply. Many references are used without a test,
 * so the scene has to fill them before play starts.
 */
#pragma once

#include "core/player_mode.h"
#include "core/prelude.h"
#include "player/forms/form_records.h"

namespace engine {
// Declarations are enough here because the class holds these types only through Ref or shared_ptr.
// Code that uses their members has to include the full definitions.
class AudioSource;
class CutscenePlayer;
struct Material;
namespace ui {
class Button;
class Image;
class Text;
class TouchButton;
}  // namespace ui
}  // namespace engine

namespace kits {
class OffScreenIndicator;
}

namespace game {

class AttacksLockingManager;
class GameUI;
class InventoryManager;
class mapPathCreator;
class PickableCar;
class QuestContainer;
class QuestData;
class QuestStarter;
class RingFightManager;
class AmmoCounter;
namespace Ostrel {
class CharacterInventory;
}

/// Runs the game-play scene: its set-up, the phone-call quest loop, the player's form, coins and exits.
class GameManager : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;
    // Set first thing in OnCreate, so it is empty until the scene's manager has been created.
    static inline Ref<GameManager> Instance;

    // Set-up, hints and shops: game_manager.cpp.

    Ref<Object> ModeManagerGO, Enviroment;
    /// The world's groups, switched on a second apart.
    Ref<Object> AllPlayers, Quest, TrafficContainer, NpcContainer, helicopterInEnv, AtvBikeInEnv, EnableRingFight,
        EnviromentCars, EnemyPoolGO;
    // MasterUserInterface and UserInterface are switched separately: after the shop's cutscene the
    // first is on and the second off, and ActivateMasterUI brings on both.
    Ref<Object> MasterUserInterface, UserInterface, IndicatorCanvas, PlayerInterface, AllControls, InventoryInterface,
        NavigationInterface;
    Ref<Object> GameStartPopup, ShopTutorialUI, careerUnlocked;
    // Its length decides how long GameStartPopup stays up.
    Clip GameStartPopupClip;
    Ref<CutscenePlayer> ShopCutscene;
    Ref<Object> InteractableTutorialObject;
    // One camera for each stop of the tour. The texts and clips below are read with the same
    // index, so they may not be shorter than this list.
    ObjectList InteractableTutorialCameras;
    std::vector<std::string> InteractableTutorialTexts;
    std::vector<Clip> InteractableTutorialClips;
    Ref<ui::Text> InteractableTutorialDialogText, InteractableTutorialText;
    // Plays every clip that goes through PlayHint, which covers the tour, the popup and the later
    // hints.
    Ref<AudioSource> InteractableTutorialAudioSource;
    Ref<Object> InteractableTutorialWindow, NavTogglePointer;
    Clip NavToggleClip, CallRejectClip;
    // InventoryShop opens only for the robot. The other forms get CharactersInventoryShop.
    Ref<Object> InventoryShop, CharactersInventoryShop;
    Ref<InventoryManager> CharacterInventoryManager;
    // GunSprites is indexed by gun slot, with entry 0 belonging to the bare fists.
    ObjectList ShopsButtons, GunSprites;
    Ref<Object> ShootingButton, PunchButton;
    Ref<Ostrel::CharacterInventory> TPI;
    Ref<AmmoCounter> AmmoCounterWindow;
    Ref<AttacksLockingManager> attacksLockingManager;
    std::shared_ptr<Material> SkyboxMaterial;
    // Indexed by the saved sky number; needs at least one entry.
    std::vector<std::shared_ptr<Material>> DayNight;
    // 0 is no gun, and the guns start at 1.
    int CurrentGun = 0;
    // isInventoryOpen changes only through CheckIfInventoryOpened. It is separate from the private
    // InventoryOpen, which OpenInventory and CloseInventory keep and which ResumeCall obeys.
    bool isInventoryOpen = false, isOnModeLevel = false, MobActive = false;
    Ref<Object> TrafficRobot, TrafficRobotMesh;
    bool TrafficRobotActive = false;

    void InitializeGame();
    void ChangeDayNight();
    void ChangeSkybox();
    void ActivateGun(int slot);
    void ToggleGunInventoryButtonSprites(int index);
    // Acts on whatever camera is active at the time of the call, and needs one to be set.
    void EnableDisablePlayerMainCameras(bool on) { activeCamera->SetActive(on); }
    void EnableDisablePlayerFrontCameras(bool on) { SetAllActive({ActivePlayerFrontCamera}, on); }
    void toggleSecretTimer(bool active);
    void CheckIfInventoryOpened(bool open) { isInventoryOpen = open; }
    void OpenInventory();
    void CloseInventory();
    void EnableInventoryShop(bool state);
    void EnableCharactersInventoryShop(bool state);
    void DebugractersInventoryShop(bool state);
    // True means that the game comes back, false that it makes way for a shop.
    void DisableShopOnQuestComplete(bool state);
    void EnableCurrentCharacterSlot();
    void DisableAllInputs();
    void DisconnectStickyInput() {}
    // Takes 1 to 8; 6 and 7 also play a clip.
    void ShowInteractableTutorialBox(int messageIdentifier);
    void CareerModeUnlocked();
    void WeaponEquipt_Tutorial();
    void ShopCutsceneState(bool state);
    void StartShopTutorial();
    // True opens the lesson's shop, false closes it and goes on to the game. Works in robot form
    // only.
    void EnableShopTutorial(bool state);
    void SkipInteractableTutorial();
    void ActivateMasterUIDelay();
    void ActivateMasterUI();

    // The call and the waiting for it: game_manager_calls.cpp. The quest itself: game_manager_quests.cpp.

    bool UseQuest = true, TestQuest = false;
    // Quest indices are zero-based, while events and levels use the index plus one: CurrentQuest 2
    // is reported as quest 3. TestQuestNo replaces the saved index when TestQuest is set.
    int TestQuestNo = 0, CurrentQuest = 0, TotalNumberOfQuests = 0;
    Ref<QuestData> CurrentQuestData;
    Ref<QuestContainer> QuestDataHolder;
    // Accepting a call sets OnQuest to the opposite of isOnMapQuest, and NextQuestApproaching
    // clears both. Code that cares about any quest has to test the two together, as the arrows do.
    bool OnQuest = false, isOnMapQuest = false, isOnMapQuestTutorial = false, isOnmapQuestTutorialCustom = false;
    float CallScreenTimeFirstTime = 20, CallScreenTime = 20;  ///< seconds to the first call, and to later ones
    // CallScreenFirstTimeActive is true until the first call rings. After that a countdown also
    // needs CallScreenTimeActive, which a declined call sets. ShowIncomingQuestTime holds back
    // both kinds.
    bool CallScreenFirstTimeActive = true, CallScreenTimeActive = false, ShowIncomingQuestTime = false;
    // Of FirstCallButton and SecondCallButton exactly one shows during a call: the second when the
    // config allows declining, the first when it does not.
    Ref<Object> CallScreen, PhoneCallPopup, FirstCallButton, SecondCallButton, CallResumeButton, LiveCallContinueButton;
    Ref<Object> QuestObject, QuestDeliveryObject, CollectibleItem;
    Ref<QuestStarter> QuestStarterObject;
    Ref<Object> QuestInstructionBox, QuestKillBox, QuestCollectibleItemBox, QuestWindow;
    Ref<ui::Text> QuestInstructionText, QuestIncomingText, QuestIncomingTimeText, CurrentQuestKillsText,
        MaximumQuestKillsText, QuestCollectibleItemBoxText, QuestVideoTextField;
    Clip NextQuestComingClip, MissionAccomplishedClip;
    int QuestKillCount = 0, WaveKillCount = 0;
    ObjectList ButtonsToDisableEnableDuringQuest;
    Ref<Object> PowerUpWindow, PowerUpParticle, QuestUpCelebration, MapQuestTutorialPointer, SecretModeUnlocked;
    Ref<Object> DirectionArrow, EagleDirectionArrow, HelicopterDirectionArrow;
    // Asked for its goal on every frame as soon as one of the arrows above is set, so it must be
    // set too.
    Ref<mapPathCreator> MapPath;
    Ref<GameUI> MapUI;
    // Turned on by ActivateQuest. While it and OnQuest hold, OnFrame keeps passing the path its
    // target.
    bool MapNavigationActive = false, FlightModeBodyLookOverride = false;

    void NextQuestApproaching();
    // The countdown to the next call begins two seconds after this, and in career mode not at all.
    void CallNewQuestAfterAd() { CallAfter(2, &GameManager::NextQuestApproaching); }
    void InitateCallScreen();
    // Accepts the call: the public way into the private AgentLiveCallScreen.
    void NextCallScreen() { AgentLiveCallScreen(); }
    void CancelCallScreen();
    void ResumeCall();
    void ActivateQuest();
    void StartOnMapQuestTutorial();
    void SetCurrentQuestDataFromMapSelection(int questIndex);
    void StartQuest();
    void PlayQuest();
    void RegisterQuestEnemyKill(Object& enemy);
    void DeliveryQuest();
    void CompleteQuest();
    // Aborting is a routine, so the caller goes on without waiting for it to finish.
    void AbortQuest() { StartRoutine(Abort()); }
    void PlayQuestMissionStatement(bool state);
    void QuestComplete_Btn_NextClick();
    void QuestComplete_Btn_HomeClick();
    void CallAd();
    void EnableContinueButton();
    void EnableLiveCallContinueButton() { SetAllActive({LiveCallContinueButton}, true); }
    void NextDialog();
    // Adds no delay of its own; it is NextDialog under a second name.
    void NextDialogDelay() { NextDialog(); }
    void MapPathAssistActivateDelay();
    Routine DeactivateQuest(float seconds);
    // The message and clip are taken by value because a routine outlives the call that starts it,
    // and references could be gone after its first wait.
    Routine EnableCollectablePopup(std::string message, Clip clip, float wait);
    void FlashPowerUpText() { StartRoutine(Celebrate()); }
    void AcceptQuest();
    void DeclineQuest() { QuestWindow->SetActive(false); }
    // The passed screen comes three seconds after the call, through WinQuest.
    void EndQuest() { CallAfter(3, &GameManager::WinQuest); }
    void WinQuest() { PassedScreen->SetActive(true); }
    /// Sends "Quest3Complete" during a quest from a call and "MapQuest3Complete" during one from the map.
    void SendQuestEvent(std::string_view suffix) const;
    /// Sends "Quest3Popup_Open", whatever is running.
    void SendCallQuestEvent(std::string_view suffix) const;

    // The player's form: game_manager_forms.cpp.

    std::vector<PlayerTransformation> playerTransformations;
    std::vector<PlayerTransformationAnimation> playerTransformationAnimations;
    // Read by the shops, the arrows and the hints. OnStart puts it back to the robot whatever it
    // was set to.
    PlayerMode currentPlayerMode = PlayerMode::Robot;
    // ActivePlayer and activeCamera go off while a shop is open and come on again when it closes,
    // so both must point at the current form's objects by then.
    Ref<Object> ActivePlayer, activeCamera, ActiveTransitionCamera, ActivePlayerFrontCamera, ActivePlayerControls,
        ActivePlayerTransformationButton, priviousPlayer;
    std::vector<Ref<PickableCar>> PickableCars;
    Ref<PickableCar> CurrentPickableCar;
    Ref<Object> PickCarButton, PickHelicopterButton, PickAtvButton, SkateBoardButton;
    Ref<Object> RobotScaningParticle, TransformationParticles;
    std::shared_ptr<Material> ScanMaterial;
    Ref<kits::OffScreenIndicator> TargetIndicator;

    void TransformPlayer(const std::string& playerName);
    void ScanPickableCar();
    void PickableCarToRobot();
    void RotateRobotTowards(const Object& target);
    void ResetCamera();
    void EnableVehicleKinematic(bool state);
    void SetMapNavigation(Object& camera, Object& body);
    void SetEmeraldAITarget();
    void TransformedPlayerPositionRotation(Object& body);

    // Coins, health, energy and exits: game_manager_status.cpp.

    int InitialCoins = 5000, Health = 100, Energy = 1000, HurtScreenTimer = 120;
    // The share of the whole that one point of energy stands for: 1000 points times 0.001 make 1.
    // InitializeGame sets both numbers together, and they have to change together.
    float EnergyUnit = 0.001f;
    // Dead keeps a call from ringing while its time runs on, whereas isInRingFight stops the
    // countdown itself.
    bool Dead = false, PlayerInvincible = false, HealthPickUpActive = false, isInRingFight = false;
    Ref<ui::Text> CoinsText, XpText;
    Ref<ui::Image> HealthFiller;
    Ref<Object> coinsBox, HurtScreen, EnergyShield, BloodSpatter, HealthReviveParticles, HealthPickUpObject;
    Ref<Object> CoinsFlashText, XPFlashText, HealthUpTextFlash, EnergyUpTextFlash, RespectFlashText;
    ObjectList EffectOnDestroyTraFficCars;
    Ref<Object> DeathScreen, FailedScreen, PassedScreen, PauseScreen, QuestAbortScreen, PauseButton;
    Ref<Object> RewardedVideoQuestionWindow, RewardedVideoFailureWindow, RewardedVideoSuccessWindow;
    Ref<ui::Button> GroundSmashButton, EnergyLightningButton;
    Ref<Object> JumpButtonSprite, JumpButton;
    Ref<Object> RingFightButton, PlayerRingControlls;
    Ref<RingFightManager> RingFight;

    void UpdateCoinsUI();
    /// Pays 2500, whatever it is passed.
    void AddCoins(int coinsToAdd);
    void RegisterEnemyKill(int value);
    void AddCoinsByATM();
    // Each call pays the full InitialCoins again, 5000 by default.
    void UpdateInitialReward() { Pay(InitialCoins); }
    void AddCoinsByVideo(int reward);
    void AddCoinsByVideo();
    void EnableParticlesOnKillingTrafficCars(const Object& place);
    void FlashRespectText() { RespectFlashText->SetActive(true); }
    void AddHealth(int healthPoints);
    void UpdateHealthFiller(int value, bool positive);
    /// In the city, enemy fire does not hurt.
    void PlayerDamage(int /*damage*/) {}
    void AddEnergy(int energyPoints);
    void ActivateHurtScreen();
    // Runs on every frame outside career mode, once the hints are over.
    void CheckHurtScreenTimer();
    void CheckDeath();
    void Die();
    void ActivateFailedScreen();
    void CheckLowHealth() {}
    void PromptLowHealth() {}
    void ConsumeEnergy(int energyPoints);
    void ToggleEnergyFunctions(bool state);
    void ActivateHealthPickUp(const Object& place);
    void Pause();
    void Resume();
    void Home();
    void Restart();
    void MoveOnFromTutorial();
    void LoadLoadingScene();
    void StartRingFightOnButtonClick();
    void OpenRewardedVideoWindow() { RewardedVideoQuestionWindow->SetActive(true); }
    void NoToRewardedVideo() { RewardedVideoQuestionWindow->SetActive(false); }
    void YesToRewardedVideo();
    void BackFromRewardedSuccess() { RewardedVideoSuccessWindow->SetActive(false); }
    void BackFromRewardedFailure() { RewardedVideoFailureWindow->SetActive(false); }

private:
    // These four are private here but are still reached through the virtual functions of
    // Component, so other code cannot call them on a GameManager by mistake.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSwitchOff() override;
    Routine InteractableTour();
    void EndFirstPlayHints();
    void SkipShopTutorial();
    void LeaveShopCutscene();
    Routine SwitchWorldOn();
    void CountPlayMinutes();
    void TurnDirectionArrows();
    void SwitchShop(Object& shop, bool open);
    bool PlayHint(const Clip& clip);

    void CountDownToCall();
    void ActivateCallResume();
    void HangUp();
    // Static because it touches nothing of this object, only the player's stamina.
    static void RefillStamina(bool refills);
    void SendMapQuestEvent(std::string_view suffix) const;
    void AgentLiveCallScreen();
    void DeactivateAgentLiveCallScreen();
    void InitializePreQuestData();
    void ResumeUserInterface();
    void MathPathAssistActivate();
    void UpBGVolume();
    void ShowInstruction(const std::string& text);
    void InstantiateQuestCollectible(Object& lastEnemy);
    void EndFight(const std::string& verdict);
    void HideDirectionArrows();
    void CountRedirects();
    Routine Celebrate();
    void showAdOnQuestCelebrationStart();
    void InitializeNextQuest();
    void InitializeNextQuest_OnRedirection();
    void QuestEndEvent();
    Routine Abort();
    void DespawnQuestEnemies();
    void ResetQuestState();
    void DeactivateQuestOnAbort();

    Routine Transform(PlayerMode form);
    Routine SwitchForm(PlayerMode form);
    Routine ShowFormButtons(Ref<Object> buttons);
    // A plain method in spite of its name: it returns void, so nothing can wait for it.
    void ScanPickableCarRoutine();

    void Pay(int coins);

    // The first is the tour's current stop. The second goes up with each NextDialog and back to 0
    // when the live call is put away.
    int InteractableWindowCounter = 0, LiveCallDialogCounter = 0;
    // InteractableTutorialPlaying holds back most of OnFrame. isNavToggleShown limits the
    // road-path hint to once in the life of this object.
    bool InteractableTutorialPlaying = false, isNavToggleShown = false, InventoryOpen = false;
    // CancelCallWithTimeText blanks the countdown after a declined call. isCallDecline and
    // isQuestFirstCall keep their events from being sent twice, and the first also changes the
    // event sent on accepting.
    bool QuestSpawning = false, CancelCallWithTimeText = false, isCallDecline = false, isQuestFirstCall = false;
    float _CallScreenTimeDefault = 0, HealthUnit = 0, AnalyticsTime = 60;
    // Coins is a copy of the application's total, taken in InitializeGame.
    int CurrentAnalyticMinutes = 0, Coins = 0, XP = 0, KillPoints = 0, EnemyKillCount = 0;
    bool AnalyticsTimeFreeze = false;
    size_t nextDestructionEffect = 0;
    Ref<Object> CarAudioSources;
};

}  // namespace game
