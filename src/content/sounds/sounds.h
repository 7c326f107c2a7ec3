// The sounds, songs and voices that many features share. A feature's own sounds lie beside it, made with synth.h.
#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/speech.h"

namespace content {

namespace sounds {
using Clip = engine::AudioClipPtr;
Clip Click();
Clip Popup();
Clip Denied();
Clip Tick();
Clip Coin();
Clip Cash();
Clip Pickup();
Clip Heal();
Clip Charge();
Clip Fanfare();
Clip Failure();
Clip PhoneRing();  ///< a loop
Clip Whoosh();
Clip Punch();
Clip MetalHit();
Clip MetalClank();
Clip Footstep();
Clip Thud();
Clip Gunshot();
Clip EnemyGunshot();
Clip Laser();
Clip Reload();
Clip RocketLaunch();
Clip Explosion();
Clip Thunder();
Clip Transform();
Clip CarHorn();
Clip Engine();  ///< a loop; raise its pitch with the speed
Clip Rotor();   ///< a loop
Clip Jet();     ///< a loop
Clip Fire();    ///< a loop
/// A beast's roar or a person's cry, around that pitch in Hz.
Clip Cry(const std::string& name, float pitch, float seconds);
}  // namespace sounds

namespace music {
engine::AudioClipPtr Menu();
engine::AudioClipPtr City();
engine::AudioClipPtr Fight();
engine::AudioClipPtr Sad();
engine::AudioClipPtr Waves();
inline constexpr int kRadioSongs = 3;
/// Its name is the song's title.
engine::AudioClipPtr Radio(int song);
}  // namespace music

namespace voices {
using Speaker = engine::Voice::Speaker;
inline constexpr engine::Voice Guide{Speaker::Woman}, Woman{Speaker::Woman, 1.08f, 1.1f},
    Man{Speaker::Man, 1.05f, 1.1f}, Elder{Speaker::Scot}, Announcer{Speaker::Man, 0.9f, 1, 0.3f},
    Hero{Speaker::Machine, 0.95f, 1, 0.6f}, Villain{Speaker::Man, 0.78f, 1, 0.8f};
}  // namespace voices

/// The game's one clip of that line in that voice, named by its words.
engine::AudioClipPtr Line(const std::string& text, engine::Voice voice = voices::Guide);

/// A source that plays whenever the object is switched on.
engine::AudioSource& AddSound(engine::Object& object, engine::AudioClipPtr clip, float volume = 1,
                              bool spatial = false);
engine::AudioSource& AddLoop(engine::Object& object, engine::AudioClipPtr clip, float volume = 1, bool spatial = false);

}  // namespace content
