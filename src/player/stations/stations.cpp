/*
 * Serves the player from stations and pickups that act on touch. A station checks the player's
 * mode, marks itself used and then calls its own Serve; a recharge or a new switch-on makes it
 * ready again. Pickups heal once and switch themselves off, and their switch-off handler resets
 * them for the next showing. All of them work through the shared GameManager.
 */
#include "player/stations/stations.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"

namespace game {

void ServiceTrigger::Recharge() {
    Once = false;
    Particles->SetActive(true);
}

void ServiceTrigger::OnTriggerEnter(Collider&) {
    // A contact refused here leaves the station ready. The null test also covers Serve and
    // ShowHintOnce, which use GameManager without testing it.
    if (Once || !GameManager::Instance || GameManager::Instance->currentPlayerMode != PlayerMode::Robot) return;
    Once = true;
    Particles->SetActive(false);
    Serve();
}

void ServiceTrigger::ShowHintOnce(const std::string& key, int hint) {
    if (prefs::GetInt(key) != 0) return;
    // Stored under the key, so the hint stays away in later sessions too.
    prefs::SetInt(key, 1);
    GameManager::Instance->ShowInteractableTutorialBox(hint);
}

void EnergyChargerTrigger::Serve() {
    GameManager::Instance->AddEnergy(1000);
    if (SoundManager::Instance) SoundManager::Instance->PlayEnergyChargerSound();
    ShowHintOnce("EnergyChargerTutorial", 2);
}

void FoodStallTrigger::Serve() {
    GameManager::Instance->AddHealth(HealthPoints);
    if (SoundManager::Instance) SoundManager::Instance->PlayHealthPickUpSound();
    SalesWoman->SetTrigger("GiveHealth");
    ShowHintOnce("HealthStandTutorial", 1);
}

// The caller must make sure that GameManager exists, as HealthPickUp does before calling.
void ShowReviveEffect() {
    const GameManager& game = *GameManager::Instance;
    if (!game.HealthReviveParticles) return Log("-NO HEALTH REGENERATION PARTICLES EXIST-");
    game.HealthReviveParticles->SetPosition(game.ActivePlayer->Position()).SetActive(true);
}

void HealthPickUp::OnSwitchOn() {
    // Saved so that OnSwitchOff can put it back, whatever is done to AutoDestructTime during the
    // showing.
    AutoDestructSaveTime = AutoDestructTime;
    CallAfter(AutoDestructTime, &HealthPickUp::AutoDestruct);
}

void HealthPickUp::OnSwitchOff() {
    // Or the call left over from this showing would cut the next one short.
    CancelCall(&HealthPickUp::AutoDestruct);
    // Makes the pickup usable again when the same object is next switched on.
    PickedUp = false;
    if (GameManager::Instance) GameManager::Instance->HealthPickUpActive = false;
    AutoDestructTime = AutoDestructSaveTime;
}

void HealthPickUp::OnTriggerEnter(Collider& other) {
    if (PickedUp || !other.HasTag(tags::Player) || !GameManager::Instance) return;
    GameManager::Instance->AddHealth(HealthPoints);
    ShowReviveEffect();
    if (SoundManager::Instance) SoundManager::Instance->PlayHealthPickUpSound();
    // Set before the switch-off, whose handler clears it again; set afterwards, it would carry
    // over and block the next showing.
    PickedUp = true;
    Self().SetActive(false);
}

void HealthPickUp::AutoDestruct() {
    if (!PickedUp) Self().SetActive(false);
}

void PlayerInvincibilitySequence::OnSwitchOn() {
    if (GameManager::Instance) GameManager::Instance->PlayerInvincible = true;
}

void PlayerInvincibilitySequence::OnSwitchOff() {
    if (GameManager::Instance) GameManager::Instance->PlayerInvincible = false;
}

}  // namespace game
