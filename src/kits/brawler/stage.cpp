/*
 * Surrounds the fighters with a camera, triggers, screens and sound. FollowCamera uses the current
 * area's gate twice, to bound its own view and, through KeptInArea, to bound where fighters may
 * stand. HealthBars reads the fighters each frame, while menus, fades, slow motion and music act
 * when called. LevelSetup switches the chosen parts on in OnCreate, so they are active before Open
 * shows the first menu.
 */
#include "kits/brawler/stage.h"

#include "engine/scene/tween.h"
#include "kits/brawler/fighter.h"

namespace kits::brawler {

Vec3 FollowCamera::KeptInArea(Vec3 position) const {
    if (!area) return position;
    Vec3 gate = area->Self().Position(), half = area->Size() / 2.f;
    // Stops 0.8 short of the gate's near face: a gate at x = 20 that is 1 thick lets a fighter go
    // to 18.7.
    return {Clamp(position.x, leftEnd, gate.x - half.x - 0.8f), position.y,
            Clamp(position.z, gate.z - half.z, gate.z + half.z)};
}

void FollowCamera::OnLateFrame() {
    if (targets.empty() || !targets[0]) return;
    Vec3 wanted = Flat(targets[0]->Position());
    if (area) {
        Vec3 gate = area->Self().Position();
        // Follows only half of the target's way across the street: with the gate at z = 0, a
        // target at 4 gives 2.
        wanted = {Clamp(wanted.x, leftEnd + halfView, gate.x - halfView), 0, Lerp(gate.z, wanted.z, 0.5f)};
    }
    // Without a focus yet, the first frame starts at the wanted point and does not glide in from
    // elsewhere.
    focus = SmoothDamp(focus.value_or(wanted), wanted, velocity, smoothTime, timing::Delta());
    // Shake is both strength and time left, as it falls by 1 a second: 0.3 metres die away in 0.3
    // s.
    shake = MoveTowards(shake, 0, timing::Delta());
    Vec3 jolt = Vec3(std::sin(timing::Now() * 71), std::sin(timing::Now() * 93), 0) * shake;
    Self().SetPose(*focus + offset + jolt, LookRotation(kUp * 2.2f - offset));
}

void AreaTrigger::OnTriggerEnter(Collider& other) {
    auto fighter = other.Self().Get<Fighter>();
    // The exchange comes last, so that an enemy walking in does not use up the trigger.
    if (!fighter || !fighter->isPlayer || std::exchange(entered, true)) return;
    onEnter.Raise();
    Self().Destroy();
}

void HandPointer::Deactivate() {
    // A Show that is still waiting would otherwise bring the hand back after this.
    CancelAllCalls();
    hand->SetActive(false);
}

void SlowMotion::Begin(float seconds) {
    left = seconds;
    timing::SetScale(scale);
}

void SlowMotion::OnFrame() {
    // A pause has set a scale of its own, and must keep it.
    if (left > 0 && (left -= timing::RealDelta()) <= 0 && timing::Scale() == scale) timing::SetScale(1);
}

void UIManager::ShowMenu(const std::string& name) {
    DisableAllScreens();
    menus.at(name)->SetActive(true);
}

void UIManager::DisableAllScreens() {
    for (auto& [name, menu] : menus) menu->SetActive(false);
}

void UIManager::FadeTo(float alpha, float seconds) {
    // Ends a fade under way, so that two do not pull at the same alpha; the new one starts from
    // the value reached.
    StopTweens(*this);
    auto apply = [this](float now) {
        fader->color.a = now;
        fader->Self().SetActive(now > 0);
    };
    TweenValue(*this, fader->color.a, alpha, seconds, apply, {.ease = Ease::Linear, .realTime = true});
}

void HealthBars::OnFrame() {
    for (Fighter* fighter : Fighter::All()) {
        if (!fighter->isPlayer) continue;
        player->SetFill(fighter->HealthLeft());
        auto victim = fighter->lastVictim;
        enemyPlate->SetActive(victim && victim->Self().IsActive());
        if (!victim) continue;
        enemy->SetFill(victim->HealthLeft());
        enemyName->text = victim->Self().name;
    }
}

void MusicPlayer::PlayMusic(const std::string& name) {
    auto source = Self().Get<AudioSource>();
    // A song that is already playing goes on and does not start again.
    if (source->IsPlaying() && source->clip == songs.at(name)) return;
    source->clip = songs.at(name);
    source->loop = true;
    source->Play();
}

void LevelSetup::OnCreate() {
    if (createInputManager) SetAllActive({InputManager}, true);
    if (createUI) UI->SetActive(true);
    if (createAudioPlayer) audioplayer->Self().SetActive(true);
    if (createGameCamera) GameCamera->SetActive(true);
}

void LevelSetup::Open() {
    if (UIManager::Instance && !showMenuAtStart.empty()) UIManager::Instance->ShowMenu(showMenuAtStart);
    if (playMusic && createAudioPlayer) CallAfter(1, &LevelSetup::PlayMusic);
}

}  // namespace kits::brawler
