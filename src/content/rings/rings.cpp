// The rings' places in the city, their intros and their controls.
#include "content/rings/rings.h"

#include "content/animations/biped_clips.h"
#include "content/city/map_icons.h"
#include "content/city/plan.h"
#include "content/effects/effects.h"
#include "content/models/people.h"
#include "content/play/play_interface.h"
#include "content/robot/robot.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "engine/sequencer/cutscene.h"
#include "menus/locks/lock_managers.h"
#include "missions/rings/ring_fight_manager.h"
#include "world/near_player.h"

namespace content {
using namespace rings;
using namespace theme;

namespace {

// Places one ring site in the city for each champion and fills in the RingFightManager that runs
// its fight. BuildRings makes the shared controls once, then AddSite lays out each site in
// coordinates local to its clearing: scenery that shows near the player, the spot where a fight is
// offered, the intro, the party, the crowd and the opponent. Most of these start switched off and
// are handed to the manager as references. Switching the crowd on also changes the music and puts
// the opponent back in its corner. The game's JumpButton and ActivePlayer must be set before any
// of this runs.
constexpr float kIntroSeconds = 8;
// Both corners are on the mat, inside the ropes at 6.5. The spot lies outside them, on the one
// side without a stand.
const Vec3 kPlayerCorner{0, kMatHeight, 3}, kChampionCorner{0, kMatHeight, -4}, kSpot{0, 0, 12};

AudioClipPtr Bell() {
    std::vector<synth::Tone> strokes;
    for (float start : {0.f, .22f, .44f}) {
        // Each stroke sounds three pitches together, the higher ones softer: volumes 1, .42 and
        // .26. A stroke lasts a second but the next follows after .22, so they ring into each
        // other.
        for (float pitch : {880.f, 2110.f, 3350.f})
            strokes.push_back({.from = pitch, .start = start, .length = 1, .volume = 880 / pitch, .decay = 4});
    }
    return synth::Effect("RingBell", strokes);
}

void BuildControls(GameManager& game) {
    // Among the buttons of the robot on foot, so that no fight starts in flight.
    game.RingFightButton = Pulse(TextButton(game.JumpButton->Parent(), "<icon=trophy> Fight!", Bottom(0, 50, 300, 110),
                                            ACTION(game, GameManager, StartRingFightOnButtonClick), Tone::Primary, "R"))
                               .SetActive(false);

    Object& controls = Screen(game.AllControls, "RingControls", order::Controls).SetActive(false);
    LookPad(controls).sensitivity = 5;
    Stick(controls);
    PlayButton(controls, "Fire1", {.label = "Attack", .key = "F", .picture = WeaponPicture(weapon_slots::Melee)},
               BottomRight(60, 60, 200, 200));
    PlayButton(controls, "Jump", {"arrow-up-bold", "Jump", "Space"}, BottomRight(290, 40, 150, 150));
    game.PlayerRingControlls = controls;
}

// The intro has its own ring, champion and challenger, so it can play without moving the real
// fighters. The champion looks along +z and the challenger is turned by 180 degrees to face it.
CutscenePlayer& AddIntro(Object& site, const Champion& champion) {
    Object& intro = site.AddChild("Intro").SetActive(false);
    AddRing(intro, champion);
    Object& rival = intro.AddChild("Champion", kChampionCorner);
    Animator& moves = AddChampionModel(rival, rival, champion);
    Object& hero = intro.AddChild("Challenger", kPlayerCorner, Euler(0, 180, 0));
    AddHero(hero);
    hero.Add<Animator>(Cached("challenger", [] { return ControllerOf({clips::FightIdle()}); }));

    Object& camera = AddSceneCamera(intro, 50);
    ui::Text& caption = AddLetterbox(Screen(intro, "Captions", order::Panels));
    auto& voice = intro.Add<AudioSource>();
    auto& cutscene = intro.Add<CutscenePlayer>();
    auto say = [&](float time, const std::string& speaker, const std::string& words, Voice by) {
        cutscene.Sound(voice, time, Line(words, by));
        // The text is joined and stored by value, since the strings passed in are gone by the time
        // the signal fires. The speaker's tag goes into the caption only and is never part of the
        // spoken line.
        cutscene.Signal(time, [&caption, text = speaker + words] { caption.text = text; });
    };
    const std::string& name = champion.design.name;
    say(0, "", fmt::format("In this corner: {}, {}!", name, champion.title), voices::Announcer);
    say(3.8f, fmt::format("<color=#FFB821>{}:</color> ", name), champion.taunt, voices::Villain);
    say(6.4f, "", "Ready? Fight!", voices::Announcer);

    const float height = champion.design.height;
    // The close-up's offsets are multiplied by the height, so tall and short champions fill the
    // picture alike.
    const Vec3 chest = kChampionCorner + kUp * height * .6f;
    // Each shot gives a start and a length, and they join without a gap: 0 to 2.8, then 3.4
    // seconds to 6.2, then the rest of kIntroSeconds. Moving one boundary means changing both
    // neighbours. The two blows, at 3 and 4.7, fall within the close-up.
    cutscene.Move(camera, 0, 2.8f, {{11, 8, 15}, {0, 2, -2}}, {{-3, 5, 11}, {0, 2.8f, -4}})
        .Move(camera, 2.8f, 3.4f, {chest + Vec3(-.9f, -.1f, 1.6f) * height, chest},
              {chest + Vec3(.7f, .1f, 1.55f) * height, chest})
        .Move(camera, 6.2f, kIntroSeconds - 6.2f, {{2.4f, 2.2f, -1.8f}, kPlayerCorner + kUp * 1.4f},
              {{1.2f, 2, -1.2f}, kPlayerCorner + kUp * 1.5f})
        .Animate(moves, 3, "Attack0")
        .Animate(moves, 4.7f, fmt::format("Attack{}", champion.blows.size() - 1));
    return cutscene;
}

Object& AddCelebrations(Object& site, const Champion& champion) {
    Object& party = site.AddChild("Celebrations").SetActive(false);
    for (Vec3 place : {Vec3(-4, 1, -4), {4, 1, -4}, {-4, 1, 4}, {4, 1, 4}, {0, 1, 0}})
        effects::Add(party, "Confetti", effects::Confetti(3), place);
    effects::Add(party, "Coins", effects::CoinBurst(40), kUp);
    AddSound(party, sounds::Fanfare());
    Object& verdict = PopIn(Panel(Screen(party, "Verdict"), "Plate", Bottom(0, 50, 700, 200)));
    Heading(verdict, "<icon=trophy> Victory!", TopStrip(10, 120), 96, colors::Accent);
    Label(verdict, "You beat " + champion.design.name, BottomStrip(14, 60), 44);
    return party;
}

Object& AddOrganiser(Object& parent, int variant) {
    // This comes to (3, 0, 10.5): outside the ropes, and about 3.35 from the spot's centre, so
    // clear of its 2.2 trigger.
    Object& organiser = parent.AddChild("Organiser", kSpot + Vec3(3, 0, -1.5f), Euler(0, -20, 0));
    AddPerson(organiser, Person::Agent, variant);
    organiser.Add<Animator>(Cached("ring organiser", [] { return ControllerOf({clips::Wave()}); }));
    return organiser;
}

void PlayFightMusicWith(Object& crowd) {
    // Both callbacks share this one slot, which has to outlive the function. It is empty until the
    // crowd first goes on.
    auto before = std::make_shared<AudioClipPtr>();
    // The current clip must be saved before the change, or the fight music itself would be
    // restored afterwards.
    WhenOn(crowd, [before] {
        *before = SoundManager::Instance->BGM->Get<AudioSource>()->clip;
        SoundManager::Instance->ChangeBGMusic(music::Fight());
    });
    WhenOff(crowd, [before] {
        // The crowd can also go off while the scene is being torn down, when the sound manager may
        // already be gone.
        if (SoundManager::Instance) SoundManager::Instance->ChangeBGMusic(*before);
    });
}

// The number picks the district, the organiser's look and the crowd's seed, so it must stay within
// the range of city::District.
void AddSite(GameplayScene& scene, const Champion& champion, int number) {
    GameManager& game = scene.game;
    const city::Clearing& clearing = city::CityPlan().ClearingIn(static_cast<city::District>(number), 2);
    const std::string name = "RingFightWith_" + champion.design.name;
    Object& site = game.EnableRingFight->AddChild(name, clearing.position, clearing.Rotation());
    Object& scenery = site.AddChild("Scenery").SetActive(false);
    // This sits on the site and not on the scenery, which it has to switch back on after hiding
    // it.
    auto& shown = site.Add<ShownNearPlayer>();
    shown.shown = scenery;
    shown.distance = 170;
    AddStands(scenery, champion);

    Object& spot = site.AddChild("Spot", kSpot).SetLayer(layers::Station);
    spot.Add<SphereCollider>(2.2f, kUp).SetTrigger();
    city::AddMapIcon(spot, city::kRingSymbol.icon, Rgb(city::kRingSymbol.color));
    auto& fight = spot.Add<RingFightManager>();
    fight.RingFightName = name;
    fight._RingFightLockingManager = scene.managers.Get<RingFightLockingManager>();
    fight.Ring = AddRing(scenery, champion);
    fight.Celebrations = AddCelebrations(site, champion);
    fight.Particle = effects::Add(scenery, "Marker", effects::MarkerBeam(champion.Colour(), 2, 5), kSpot);
    // Near the middle and half turned, so that neither the ropes nor the robot hide the champion from the camera.
    fight.PlayerRingPosition = site.AddChild("Start", {0, kMatHeight, 0}, Euler(0, 205, 0));
    // Far enough to the side, 4.5 against a trigger radius of 2.2, that a player put here does not
    // stand in the spot again.
    fight.PlayerOutsidePosition = site.AddChild("Outside", kSpot + Vec3(-4.5f, 0, 0));
    fight.FightStartCutscene = AddIntro(site, champion);
    fight.StartCutsceneTime = kIntroSeconds;
    fight.Agent = AddOrganiser(scenery, number);
    fight.Spectators = AddCrowd(site, 3 * number);
    PlayFightMusicWith(*fight.Spectators);

    Object& enemy = site.AddChild("Enemy");
    MakeOpponent(enemy, champion, *game.ActivePlayer);
    fight.Enemy = enemy;
    // The opponent may have wandered in an earlier fight, so each new one starts it from its
    // corner, facing the challenger.
    WhenOn(*fight.Spectators, [&enemy] { enemy.SetLocalPose(kChampionCorner, {}); });
    AddSound(enemy, Bell(), 0.6f);
}

}  // namespace

void BuildRings(GameplayScene& scene) {
    BuildControls(scene.game);
    int number = 0;
    // The list lives only as long as this loop, so callbacks that AddSite leaves behind must copy
    // what they need from the champion.
    for (const Champion& champion : Champions()) AddSite(scene, champion, number++);
}

}  // namespace content
