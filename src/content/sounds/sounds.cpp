/*
 * Makes the game's sounds by synthesis, and attaches clips to objects. An effect is a list of
 * tones, each with its own wave, pitch sweep, start, length and filters, which Effect mixes into
 * one clip; Arpeggio spreads a template tone over several notes. Music takes step patterns written
 * as strings, and Line turns text into speech and caches the clip. AddSound and AddLoop put a clip
 * on an object through AddPlaying and differ only in looping.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/synth.h"
#include "engine/core.h"

namespace content {
using namespace engine;
using namespace synth;

namespace sounds {

// A tone is written by position, as wave, from, to, start, length and volume, or by field name.
// One tone cannot mix the two, which is why neighbours in a list may look different.
Clip Click() {
    return Effect("click", {{Triangle, 900, 1400, 0, 0.06f}, {.wave = Noise, .length = 0.015f, .volume = 0.3f}},
                  {0.5f});
}
// The second note starts at 0.06 while the first still sounds until 0.16, so the two blend into
// one short rise.
Clip Popup() { return Effect("popup", Arpeggio({72, 79}, 0.06f, {.length = 0.16f}), {0.6f}); }
// Falls where the popup rises, and its low-pass dulls the square wave, so a refusal is told apart
// by ear.
Clip Denied() {
    return Effect("denied",
                  Arpeggio({50, 46}, 0.13f, {.wave = Square, .length = 0.14f, .decay = 0.5f, .lowpass = 1200}), {0.6f});
}
Clip Tick() { return Effect("tick", {{Square, 1700, 1100, 0, 0.03f}}, {0.5f}); }
Clip Coin() { return Effect("coin", Arpeggio({86, 93}, 0.07f, {.wave = Triangle, .length = 0.28f}), {0.7f}); }
// Six notes start 0.06 apart and last 0.22 each, so up to four sound at once and the clip jingles
// for about 0.52 seconds.
Clip Cash() {
    return Effect("cash", Arpeggio({88, 91, 86, 93, 89, 98}, 0.06f, {.wave = Triangle, .length = 0.22f, .decay = 3}),
                  {.loudness = 0.8f, .echo = 0.4f});
}
Clip Pickup() {
    return Effect("pickup", Arpeggio({69, 73, 76, 81}, 0.055f, {.wave = Square, .length = 0.16f, .lowpass = 3000}),
                  {.loudness = 0.8f, .echo = 0.5f});
}
Clip Heal() {
    return Effect("heal", Arpeggio({64, 68, 71, 76, 80}, 0.09f, {.length = 0.4f, .attack = 0.03f}),
                  {.loudness = 0.8f, .echo = 0.6f});
}

// The saw climbs from 90 to 900 in 0.9 seconds. The high sine enters at 0.85, just before the
// climb ends, so that no gap parts the two.
Clip Charge() {
    return Effect("charge", {{.wave = Saw,
                              .from = 90,
                              .to = 900,
                              .length = 0.9f,
                              .attack = 0.3f,
                              .decay = 0.3f,
                              .lowpass = 2500,
                              .tremolo = 0.6f,
                              .wobbleRate = 24},
                             {Sine, 1760, 0, 0.85f, 0.4f}});
}

// Five running notes start 0.13 apart, the last at 0.52, and end at 0.68.
Clip Fanfare() {
    auto tones = Arpeggio({67, 72, 76, 79, 76}, 0.13f, {.wave = Saw, .length = 0.16f, .decay = 0.5f, .lowpass = 2600});
    // A step of 0 starts all four notes together as a chord. It enters at 0.65, while the last
    // running note still sounds, and holds until 1.75.
    for (Tone tone : Arpeggio({60, 76, 79, 84}, 0,
                              {.wave = Saw,
                              .start = 0.65f,
                              .length = 1.1f,
                              .volume = 0.5f,
                              .decay = 1,
                              .lowpass = 3000,
                              .vibrato = 0.005f})) {
        tones.push_back(tone);
    }
    return Effect("fanfare", tones, {.echo = 0.6f});
}

// Each note lasts 0.5 but the next comes after 0.28, so the falling notes smear into each other.
// The last one starts at 0.84 and ends at 1.34.
Clip Failure() {
    return Effect("failure",
                  Arpeggio({62, 61, 58, 50}, 0.28f, {.wave = Saw, .length = 0.5f, .decay = 1, .lowpass = 1100}),
                  {.echo = 0.5f});
}

Clip PhoneRing() {
    auto tones = Arpeggio({83, 88, 86, 91, 83, 88, 86, 95}, 0.11f, {.wave = Triangle, .length = 0.14f, .decay = 1});
    // A tone without volume only lengthens the clip. The last note ends at 0.77 + 0.14 = 0.91 and
    // this one at 1.9, so a repeated ring has a pause of about a second.
    tones.push_back({.start = 1, .length = 0.9f, .volume = 0});
    return Effect("phone ring", tones, {0.7f});
}

// The low-pass opens from 500 to 2600 while the noise swells and fades, which gives the sense of
// something rushing past.
Clip Whoosh() {
    return Effect("whoosh",
                  {{.wave = Noise,
                    .length = 0.28f,
                    .attack = 0.12f,
                    .decay = 1,
                    .lowpass = 500,
                    .lowpassTo = 2600,
                    .highpass = 250}},
                  {0.6f});
}
Clip Punch() {
    return Effect("punch",
                  {{Sine, 190, 48, 0, 0.16f}, {.wave = Noise, .length = 0.08f, .volume = 0.6f, .lowpass = 2200}});
}

// The pitches are no whole multiples of each other, 1370 / 830 being about 1.65, so the ear hears
// struck metal and not a musical note. The higher ones die away sooner.
Clip MetalHit() {
    return Effect("metal hit",
                  {{Sine, 830, 0, 0, 0.25f},
                   {Sine, 1370, 0, 0, 0.18f, 0.7f},
                   {Sine, 2310, 0, 0, 0.12f, 0.5f},
                   {.wave = Noise, .length = 0.04f}},
                  {0.8f});
}

// Deeper and longer than the metal hit, at up to 0.45 seconds against 0.25, for a heavier piece of
// metal.
Clip MetalClank() {
    return Effect("metal clank", {{Square, 210, 190, 0, 0.3f},
                                  {Sine, 563, 0, 0, 0.45f, 0.7f},
                                  {Sine, 1190, 0, 0, 0.3f, 0.5f},
                                  {.wave = Noise, .length = 0.1f, .lowpass = 3000}});
}

Clip Footstep() {
    return Effect("footstep",
                  {{Sine, 120, 55, 0, 0.11f},
                   {.wave = Noise, .length = 0.05f, .volume = 0.3f, .lowpass = 1500},
                   {Sine, 940, 0, 0.01f, 0.06f, 0.1f}},
                  {0.5f});
}

Clip Thud() {
    return Effect("thud", {{Sine, 110, 32, 0, 0.45f},
                           {.wave = Noise, .length = 0.4f, .volume = 0.5f, .lowpass = 900, .lowpassTo = 120}});
}
// The closing low-pass turns a bright crack into a dull tail, and the falling sine adds the kick.
Clip Gunshot() {
    return Effect("gunshot", {{.wave = Noise, .length = 0.2f, .decay = 4, .lowpass = 6000, .lowpassTo = 600},
                              {Sine, 240, 55, 0, 0.11f}});
}
// Starts duller than the other gunshot, at 3000 against 6000, and has a square wave in it, so the
// two can be told apart in a fight.
Clip EnemyGunshot() {
    return Effect("enemy gunshot",
                  {{.wave = Noise, .length = 0.15f, .decay = 4, .lowpass = 3000, .lowpassTo = 900},
                   {Square, 420, 130, 0, 0.07f, 0.5f}},
                  {0.7f});
}
Clip Laser() { return Effect("laser", {{Saw, 2100, 240, 0, 0.22f}, {Sine, 1000, 130, 0, 0.22f}}, {0.7f}); }

// Three moments in a row: a click at 0, a soft slide from 0.16 to 0.28, and at 0.34 the final
// snap, made of a tone and noise that start together.
Clip Reload() {
    return Effect("reload",
                  {{.wave = Noise, .length = 0.04f, .highpass = 1500},
                   {.wave = Noise, .start = 0.16f, .length = 0.12f, .volume = 0.3f, .attack = 0.08f, .highpass = 900},
                   {Square, 620, 380, 0.34f, 0.06f},
                   {.wave = Noise, .start = 0.34f, .length = 0.05f}},
                  {0.7f});
}

// The filter opens from 700 to 3500, so the rocket seems to gather speed; the explosion below does
// the reverse and sinks from 2400 to 70.
Clip RocketLaunch() {
    return Effect("rocket launch", {{.wave = Noise, .length = 0.8f, .attack = 0.03f, .lowpass = 700, .lowpassTo = 3500},
                                    {Sine, 150, 45, 0, 0.25f}});
}

Clip Explosion() {
    return Effect(
        "explosion",
        {{.wave = Noise, .length = 1.3f, .decay = 3, .lowpass = 2400, .lowpassTo = 70}, {Sine, 95, 26, 0, 0.7f, 1.3f}},
        {1.3f});
}

// A short crackle without low tones comes first. The rumble joins at 0.05 and rolls on until 2.05,
// getting darker as its low-pass closes.
Clip Thunder() {
    return Effect("thunder",
                  {{.wave = Noise, .length = 0.3f, .highpass = 900, .tremolo = 0.7f, .wobbleRate = 43},
                   {.wave = Noise,
                    .start = 0.05f,
                    .length = 2,
                    .lowpass = 600,
                    .lowpassTo = 70,
                    .tremolo = 0.5f,
                    .wobbleRate = 5}},
                  {.loudness = 1.2f, .echo = 0.6f});
}

// Notes of 0.08 start 0.11 apart, and the gaps of 0.03 make them separate mechanical steps.
Clip Transform() {
    auto tones =
        Arpeggio({52, 47, 57, 50, 62, 55, 67}, 0.11f, {.wave = Square, .length = 0.08f, .lowpass = 1800, .drive = 2});
    tones.push_back({.wave = Saw,
                     .from = 120,
                     .to = 760,
                     .length = 0.85f,
                     .volume = 0.4f,
                     .decay = 0.3f,
                     .lowpass = 2000,
                     .tremolo = 0.7f,
                     .wobbleRate = 31});
    // The closing thump starts at 0.82, just before the rising saw ends at 0.85, so the movement
    // runs straight into it.
    tones.push_back({Sine, 160, 45, 0.82f, 0.3f, 1.5f});
    return Effect("transform", tones);
}

// With a step of 0 both notes sound together, and with no decay they hold their level as a pressed
// horn does.
Clip CarHorn() {
    return Effect("car horn", Arpeggio({65, 69}, 0, {.wave = Saw, .length = 0.45f, .decay = 0, .lowpass = 1900}),
                  {0.7f});
}

// Made to be repeated, like the rotor, jet and fire below: the tones have no decay and fill the
// whole clip, so the end is as loud as the start. The wobble also fits a whole number of times,
// here 29 in one second; a fraction would make the seam audible.
Clip Engine() {
    return Effect(
        "engine",
        {{.wave = Saw, .from = 58, .length = 1, .decay = 0, .lowpass = 650, .tremolo = 0.4f, .wobbleRate = 29},
         {.wave = Square, .from = 87, .length = 1, .volume = 0.5f, .decay = 0, .lowpass = 450}},
        {0.7f, true});
}

Clip Rotor() {
    return Effect("rotor",
                  {{.wave = Noise, .length = 1, .decay = 0, .lowpass = 420, .tremolo = 1, .wobbleRate = 13},
                   {.wave = Saw, .from = 52, .length = 1, .volume = 0.4f, .decay = 0, .lowpass = 300}},
                  {0.7f, true});
}

Clip Jet() {
    return Effect("jet",
                  {{.wave = Noise, .length = 2, .decay = 0, .lowpass = 1100, .highpass = 120},
                   {.from = 1250, .length = 2, .volume = 0.04f, .decay = 0}},
                  {0.6f, true});
}

// Over 2 seconds the rates of 9 and 17 give 18 and 34 whole wobbles, so both layers meet their own
// start again.
Clip Fire() {
    return Effect(
        "fire",
        {{.wave = Noise, .length = 2, .decay = 0, .lowpass = 380, .tremolo = 0.4f, .wobbleRate = 9},
         {.wave = Noise, .length = 2, .volume = 0.25f, .decay = 0, .highpass = 2500, .tremolo = 1, .wobbleRate = 17}},
        {0.7f, true});
}

// The voice slides from 1.25 times the pitch down to 0.7 times; a pitch of 100 runs from 125 to
// 70. Below 150 a fast tremolo turns the cry into a growl, while from 150 up the tremolo is 0 and
// the slower rate is left to the vibrato.
Clip Cry(const std::string& name, float pitch, float seconds) {
    return Effect(name,
                  {{.wave = Saw,
                    .from = pitch * 1.25f,
                    .to = pitch * 0.7f,
                    .length = seconds,
                    .attack = 0.08f,
                    .decay = 1,
                    .lowpass = 1700,
                    .lowpassTo = 650,
                    .highpass = 250,
                    .vibrato = 0.07f,
                    .tremolo = pitch < 150 ? 0.6f : 0,
                    .wobbleRate = pitch < 150 ? 27.f : 9.f,
                    .drive = 2},
                   {.wave = Noise, .length = seconds, .volume = 0.3f, .attack = 0.1f, .decay = 1, .lowpass = 1100}});
}

}  // namespace sounds

namespace music {

// Every drum, bass and accompaniment row that has steps has sixteen of them. The last row has two
// groups of four for each number in the braced list: eight numbers and sixteen groups here, four
// and eight in the sad music. Keep that ratio when changing a piece.
AudioClipPtr Menu() {
    return Music("menu music", {108,
                                45,
                                {0, 5, 2, 6, 0, 5, 3, 4},
                                "x.....x.x.......",
                                "....x.......x...",
                                "..x...x...x...xx",
                                "0-.0..0.0-.0..3.",
                                "0123012301230123",
                                "4--2 0-24 5--4 2--- 4--6 9-76 6--- 8-6. 7--4 7-89 9--7 5--- 5-7- a-9- 8--- 4--.",
                                Saw});
}

// Ends with the wave, so the number that the fight, sad and wave music give after it keeps its
// default.
AudioClipPtr City() {
    return Music("city music", {100,
                                43,
                                {2, 6, 0, 5, 2, 6, 3, 5},
                                "x......x..x.....",
                                "....x.......x...",
                                "x.x.x.x.x.x.x.xx",
                                "0-..0.2.0-..3.2.",
                                "0.2.1.3.0.2.4.3.",
                                "2-46 9-6. 8-6- .346 7-4- 2-4. 5--- .... 6-9- b-9. a-86 8--. 7-5- 3-57 9--7 5--.",
                                Triangle});
}

AudioClipPtr Fight() {
    return Music("fight music", {150,
                                 40,
                                 {0, 0, 5, 6, 0, 0, 3, 4},
                                 "x...x...x...x.x.",
                                 "....x.......x..x",
                                 "xxx.xxx.xxx.xxx.",
                                 "0.00.0300.00.030",
                                 "0203020302030204",
                                 "7.7. 67-4 7.7. 9-87 9-7- 5-7- 8--6 3-6- 7.7. 9a-9 b-a- 9-7- a--7 5-7- 8-8- b--.",
                                 Square,
                                 1400});
}

AudioClipPtr Sad() {
    return Music("sad music", {66,
                               45,
                               {0, 3, 5, 4},
                               "x...............",
                               "",
                               "........x.......",
                               "0-------2-------",
                               "0-1-2-3-2-1-0-1-",
                               "4--3 2--- 3--2 0--- 2--0 5--- 4--- 1--.",
                               Sine,
                               350});
}

AudioClipPtr Waves() {
    return Music("wave music", {138,
                                38,
                                {0, 0, 6, 5, 0, 2, 3, 4},
                                "x..x..x...x.x...",
                                "....x.......x...",
                                "x.xxx.xxx.xxx.xx",
                                "00.300.200.30.20",
                                "3210321032104321",
                                "7-4- 7897 4--- .234 6-3- 6786 5--- 7-9- b-9- 7-9b 9--6 4-6- a-7- 5-7a b--- 8-4.",
                                Saw,
                                1700});
}

// Songs 0 and 1 are picked by number, and any other value, a negative one included, gets the last
// song, so the caller always receives a clip.
AudioClipPtr Radio(int song) {
    if (song == 0) {
        return Music("Chrome Highway", {124,
                                        42,
                                        {0, 5, 2, 6},
                                        "x...x...x...x...",
                                        "....x.......x...",
                                        "..x...x...x...x.",
                                        "0.3.0.3.0.3.0.3.",
                                        "0120120120120123",
                                        "7-94 -79- 9-7- 5-4- 6-94 -69- 8--6 3--.",
                                        Saw,
                                        1200});
    }
    if (song == 1) {
        return Music("Harbour Lights", {88,
                                        46,
                                        {3, 6, 2, 5},
                                        "x.....x...x.....",
                                        "....x..x....x...",
                                        "x.xxx.x.x.xxx.x.",
                                        "0--..2.0--..1.2.",
                                        "..3...2...4...2.",
                                        "5-79 -7.. 8-6- -3.. 6-9b -9.. 7--5 2--.",
                                        Triangle});
    }
    return Music("Piston Party", {160,
                                  44,
                                  {2, 2, 5, 6},
                                  "x...x..xx...x...",
                                  "..x...x...x...x.",
                                  "xxxxxxxxxxxxxxxx",
                                  "0.2.3.2.0.2.3.2.",
                                  "0.1.2.3.4.3.2.1.",
                                  "2469 6.6. 9.b9 6-4. 5797 c-9. a.86 8-6.",
                                  Square,
                                  1000});
}

}  // namespace music

AudioClipPtr Line(const std::string& text, Voice voice) {
    // Holds all that shapes the speech, so the same words in another voice become another clip. A
    // new field of Voice that changes the sound has to be added here, or two voices would share
    // one clip.
    auto key =
        fmt::format("{} {} {} {} {}", static_cast<int>(voice.speaker), voice.pitch, voice.pace, voice.metallic, text);
    // The outer lambda may refer to the arguments, as it is needed only during this call. The
    // inner one copies text and voice, because the clip keeps it after the call has returned.
    return Cached(key, [&] {
        return std::make_shared<AudioClip>(
            text, [=] { return Speak(text, voice); }, 0, true);
    });
}

namespace {
// The settings are made before Play, so that the very first sound already has the right volume and
// looping. The flag for switching on serves objects that are still off, and those that are
// switched off and on again.
AudioSource& AddPlaying(Object& object, AudioClipPtr clip, float volume, bool spatial, bool loop) {
    auto& source = object.Add<AudioSource>(std::move(clip));
    source.volume = volume;
    source.spatial = spatial;
    source.loop = loop;
    source.playOnSwitchOn = true;
    // On a live object the switch-on has passed already.
    source.Play();
    return source;
}
}  // namespace

// Sounds once each time the object is switched on, so effects that are shown again and again need
// no call of their own to be heard.
AudioSource& AddSound(Object& object, AudioClipPtr clip, float volume, bool spatial) {
    return AddPlaying(object, std::move(clip), volume, spatial, false);
}

// The returned source lets the caller keep hold of the loop, to change its volume or stop it
// later.
AudioSource& AddLoop(Object& object, AudioClipPtr clip, float volume, bool spatial) {
    return AddPlaying(object, std::move(clip), volume, spatial, true);
}

}  // namespace content
