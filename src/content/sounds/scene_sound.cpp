/*
 * Makes one SoundManager object, gives it a child for each audio source, and fills its clip fields
 * with effects, music and spoken lines. The given score starts at once as the background loop,
 * while the sad loop waits on a child that is switched off. Clips come from the builders in
 * sounds, music and Line.
 */
#include "content/sounds/scene_sound.h"

#include "content/sounds/sounds.h"

namespace content {
using namespace game;

SoundManager& BuildSoundManager(AudioClipPtr score) {
    Object& root = NewObject("SoundManager");
    auto& sound = root.Add<SoundManager>();
    // Gives every source its own child object, so that volume and playback are set for each alone.
    // These sources get no clip here.
    auto source = [&](const char* name, float volume) {
        auto& added = root.AddChild(name).Add<AudioSource>();
        added.volume = volume;
        // The sounds of the world that it plays fade out as far off as a one-shot at a place does.
        added.minDistance = 10, added.maxDistance = 110;
        return Ref(added);
    };
    sound.AudioPlayer = source("Effects", 0.4f);
    sound.CiviliansSound = source("Civilians", 0.4f);
    sound.TransformationPlayer = source("Transformation", 0.8f);
    sound.CareerModeAudioSource = source("Voice", 1);
    sound.BGM = AddLoop(root.AddChild("BGM"), score, 0.3f).Self();
    // The child is switched off before the loop is added, so the sad music begins when the child
    // is switched on.
    sound.SadBGM = AddLoop(root.AddChild("SadBGM").SetActive(false), music::Sad(), 0.5f).Self();
    sound.SadBGM->Add<MasterSound>();

    // The same clip that the BGM source is already playing.
    sound.BGMusic = score;
    sound.SoundDuringQuestFight = music::Fight();
    sound.SadBGMusic = music::Sad();
    sound.DieSound = sounds::Cry("cry", 190, 0.55f);
    sound.FemaleDieSound = sounds::Cry("high cry", 480, 0.55f);
    sound.ShootSound = sounds::Gunshot();
    sound.EnemyShootSound = sounds::EnemyGunshot();
    sound.MetalHitSound = sounds::MetalHit();
    sound.CarHorn = sounds::CarHorn();
    sound.EnemyLaserShootSound = sounds::Laser();
    sound.PoliceRadioChatter = Line("All units, rogue robot sighted downtown.", voices::Hero);
    // Line caches by voice and words, so building another scene's manager finds these clips again
    // instead of making new ones.
    for (auto* line : {"Oh! You startled me.", "Are you the one from the news?", "Mind your feet, big guy."}) {
        sound.FemaleDialogs.push_back(Line(line, voices::Woman));
    }
    for (auto* line : {"Whoa, that is a big robot.", "Hey, I am walking here!", "Go get them, champ."}) {
        sound.MaleDialogs.push_back(Line(line, voices::Man));
    }
    sound.PickupSound = sounds::Pickup();
    sound.HealthPickUpSound = sounds::Heal();
    sound.MetalClankSound = sounds::MetalClank();
    sound.ATMSound = sounds::Cash();
    sound.EnergyChargerSound = sounds::Charge();
    sound.AmmoReloadSound = sounds::Reload();
    sound.QuestCompleteSound = sounds::Fanfare();
    sound.PopupSound = sounds::Popup();
    sound.LevelStartingSound = Line("The level is about to start.", voices::Announcer);
    sound.LevelObjectiveSound = Line("Here is your objective.", voices::Announcer);
    sound.EnemySpottedSound = Line("Enemy spotted!", voices::Announcer);
    sound.GetReadySound = Line("Get ready!", voices::Announcer);
    // Cry adds a growl below a pitch of 150: the tiger, lion and hippo get it, the gorilla at 165
    // does not.
    sound.TigerDeathSound = sounds::Cry("tiger cry", 135, 1);
    sound.LionDeathSound = sounds::Cry("lion cry", 100, 1.4f);
    sound.HippoDeathSound = sounds::Cry("hippo cry", 62, 1.1f);
    sound.GorillaDeathSound = sounds::Cry("gorilla cry", 165, 0.9f);
    return sound;
}

}  // namespace content
