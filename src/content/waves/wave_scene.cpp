/*
 * Builds the brawl in code: street, player, level, camera, interface, two cutscenes and the gangs.
 * The actors are made switched off and handed to the EnableItemsAfterCutScene controller, which
 * holds the intro, the start items, the boss cutscene and the gangs in their order. The boss
 * cutscene has to exist before the gangs, because each boss fills in and starts that one shared
 * show when it is switched on. The saved "CurrentSMLevel" sets both the enemies' strength and the
 * number shown.
 */
#include "content/animations/biped_clips.h"
#include "content/city/city.h"
#include "content/effects/effects.h"
#include "content/models/skins.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "content/waves/waves.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/sequencer/cutscene.h"
#include "engine/storage/prefs.h"
#include "kits/brawler/fighter.h"
#include "missions/waves/wave_mode.h"
#include "world/enemies/enemy_traits.h"

namespace content {
using namespace kits::brawler;
using namespace palette;
using namespace theme;
using namespace waves;

namespace {

// `size` counts the fighters of an ordinary area. The taunt may be a bare pointer because it
// points to a literal: a boss's handler keeps it after the list from Gangs is gone.
struct Gang {
    int size;
    RobotDesign fighter, boss;
    const char* taunt;
};

// The intro takes its guards from the last entry, so a gang added at the end would replace them.
std::vector<Gang> Gangs() {
    using Head = RobotDesign::Head;
    using Shoulders = RobotDesign::Shoulders;
    using Back = RobotDesign::Back;
    auto gang = [](int size, const char* name, const char* bossName, SkinColors colors, Head head, Head bossHead,
                   Shoulders shoulders, Back back, const char* taunt) {
        return Gang{size,
                    {name, colors, head, Shoulders::Plain, Back::Bare, 0.85f, 2.3f},
                    {bossName, colors, bossHead, shoulders, back, 1.35f, 3.5f},
                    taunt};
    };
    return {
        gang(2, "Scrapper", "King Rivet", {Orange, Brown, Silver, Charcoal, Black, Yellow}, Head::Cyclops, Head::Crown,
             Shoulders::Wheels, Back::Tanks, "I will melt you down for spoons."),
        gang(2, "Viper", "Lady Venom", {Green, Charcoal, Lime, Black, Black, Lime}, Head::Hood, Head::Hood,
             Shoulders::Spiked, Back::Blades, "One scratch is all I need."),
        gang(4, "Icebreaker", "Old Glacier", {White, Sky, Silver, Slate, Navy, Cyan}, Head::Dome, Head::Horned,
             Shoulders::Plated, Back::Blades, "Hold still. This will be cold."),
        gang(4, "Cinder", "The Furnace", {Red, Charcoal, Amber, Black, Black, Orange}, Head::Horned, Head::Cyclops,
             Shoulders::Spiked, Back::Tanks, "Come closer. Feel the heat."),
        gang(3, "Shade", "Zozoz Ivarir", {Purple, Charcoal, Gold, Black, Black, Magenta}, Head::Visor, Head::Crown,
             Shoulders::Spiked, Back::Cape, "So you answered my call."),
    };
}

// `along` runs east from the start and `across` from the middle of the lane: OnStreet(6) is x -58,
// z -293.
Vec3 OnStreet(float along, float across = 0, float height = 0) { return {kStart + along, height, kLaneZ + across}; }

void BuildStreet() {
    lighting::SetSky(city::DuskSky());
    Object& street = city::BuildCity(NewObject("Street"), false);
    Shape barrel = Cylinder(0.45f, 1.1f, Crimson).At(0, 0.55f, 0) +
                   Cylinder(0.48f, 0.08f, Charcoal).At(0, 0.3f, 0).Repeated(2, {0, 0.5f, 0});
    Shape barrier = Box({2.6f, 0.9f, 0.6f}, Concrete).Tapered(1, 0.45f).At(0, 0.45f, 0) +
                    Box({2.2f, 0.12f, 0.4f}, content::Glow(Magenta)).At(0, 0.72f, 0);
    Shape dressing;
    // Runs from 0 to 98 in steps of 14, so eight groups, two to an area. At 5.4 across they stand
    // outside the lane, whose half width is 4, and the fire starts at 1.1, the barrel's top.
    for (float along = 0; along < kAreas * kAreaLength; along += 14) {
        dressing += barrel.At(OnStreet(along + 2, kLaneHalf + 1.4f)) +
                    barrier.Repeated(3, {3, 0, 0}).At(OnStreet(along + 6, kLaneHalf + 1.4f));
        effects::Add(street, "Fire", effects::Fire(0.8f), OnStreet(along + 2, kLaneHalf + 1.4f, 1.1f));
    }
    // The four turned barriers, at -4, -1.3, 1.4 and 4.1 across, close the road 1.8 m behind the
    // start.
    AddShape(street, "Dressing", dressing + barrier.Turned(0, 90).Repeated(4, {0, 0, 2.7f}).At(OnStreet(-1.8f, -4)));
}

// Starts off, on the Station layer, which SetUpCollisionLayers lets touch the player alone. The
// gates are alike, so they share one cached mesh.
BoxCollider& AddGate(Object& parent, float along) {
    Object& gate = parent.AddChild("Gate", OnStreet(along)).SetLayer(layers::Station).SetActive(false);
    auto bars = Cached("wave gate", [] {
        Shape post = Box({0.4f, 3.2f, 0.4f}, Gunmetal, 0.06f).At(0, 1.6f, 0);
        return (post.At(0, 0, -kLaneHalf - 0.5f).Repeated(2, {0, 0, 2 * kLaneHalf + 1}) +
                Box({0.08f, 0.08f, 2 * kLaneHalf + 1}, content::Glow(Magenta))
                    .At(0, 0.5f, 0)
                    .Repeated(4, {0, 0.75f, 0}))
            .ToMesh();
    });
    gate.Add<Gate>().barrier = AddMesh(gate, "Barrier", bars);
    return gate.Add<BoxCollider>(Vec3(1, 12, 2 * kLaneHalf), Vec3(0, 5, 0));
}

struct BossShow {
    Ref<CutscenePlayer> player;
    Ref<ui::Text> name, caption;
    Ref<AudioSource> voice;
};

// The camera's path is in the root's own space, so moving the root to a boss's pose frames that
// boss. The second move starts from the pose where the first one ends, which keeps the shot
// unbroken. The name stays empty until a boss fills it in.
BossShow BuildBossCutscene(Object& root) {
    Object& camera = AddSceneCamera(root, 20);
    Object& screen = Screen(root, "Captions", order::Panels);
    auto& player = root.Add<CutscenePlayer>();
    player.Move(camera, 0, 1.6f, {{1.5f, 0.5f, 4}, {0, 0.8f, 0}}, {{1.5f, 2.2f, 4.6f}, {0, 2.7f, 0}});
    player.Move(camera, 1.6f, 2.4f, {{1.5f, 2.2f, 4.6f}, {0, 2.7f, 0}}, {{-3.5f, 1.2f, 8}, {0, 2.1f, 0}});
    ui::Text& caption = AddLetterbox(screen);
    return {player, Heading(screen, "", TopStrip(10, 80), 58, colors::Bad), caption, root.Add<AudioSource>()};
}

Object& BuildGang(const Gang& gang, const BossShow& show) {
    // Strength stops growing at the fifth level, while the number shown goes on to 99: a saved 7
    // reads "Level 8" and fights at level 4.
    int level = std::clamp(prefs::GetInt("CurrentSMLevel"), 0, 4);
    Object& group = NewObject(gang.boss.name + "'s gang").SetActive(false);
    auto& system = group.Add<EnemyWaveSystem>();
    system.MaxAttackers = gang.size > 2 ? 2 : 1;
    // The last level's fighters wear gold.
    auto& skin = group.Add<ChangeSkin>();
    skin.CurrentLevel = 4;
    skin.EnemyBodyMeterial = skin.EnemyHeadMeterial = RobotMaterial(gang.fighter.name, gang.fighter.colors);
    skin.DefaultEnemyBodyTexture = skin.DefaultEnemyHeadTexture =
        Skin("Plain " + gang.fighter.name, gang.fighter.colors);
    skin.EnemyBodyTexture = skin.EnemyHeadTexture = Skin("Champion", {Gold, Black, White, Charcoal, Black, Red});

    for (int area = 0; area < kAreas; ++area) {
        float start = kAreaLength * static_cast<float>(area);
        // The gate stands at the area's far end. The reference holds for this pass alone, since
        // adding the next wave may move the earlier ones.
        EnemyWave& wave = system.EnemyWaves.emplace_back(
            EnemyWave{fmt::format("Wave {}", area + 1), AddGate(group, start + kAreaLength)});
        bool last = area == kAreas - 1;
        // The last area has the boss and half a gang: sizes 2, 3 and 4 give 2, 2 and 3 enemies
        // there.
        for (int i = 0; i < (last ? gang.size / 2 + 1 : gang.size); ++i) {
            bool boss = last && i == 0;
            // The boss takes the middle; the others alternate sides, even `i` at 3.2 and odd at
            // -3.2, inside the lane's half width of 4. They face west, toward the player's
            // approach.
            Vec3 place = OnStreet(start + 13 + 1.8f * static_cast<float>(i), boss ? 0 : i % 2 ? -3.2f : 3.2f);
            Object& enemy = group.AddChild("", place, Euler(0, 270, 0)).SetActive(false);
            MakeEnemy(enemy, boss ? gang.boss : gang.fighter, boss, level);
            wave.EnemyList.push_back(enemy);
        }
    }
    Object& boss = *system.EnemyWaves.back().EnemyList.front();
    // Everything but the boss is captured by copy, as this runs after the build is over; the voice
    // line is prepared now. Texts and pose are set before the show is switched on, so it opens on
    // this boss at the place where he stands.
    WhenOn(boss, [&boss, show, taunt = gang.taunt, line = Line(gang.taunt, voices::Villain)] {
        show.name->text = boss.name;
        show.caption->text = taunt;
        show.player->Self().TakePoseOf(boss).SetActive(true);
        show.voice->PlayOneShot(line);
        boss.Get<Animator>()->CrossFade("Cheer", 0.2f);
    });
    // Cheer has no state set to follow it in FighterController, so the end of the show has to
    // bring the boss back.
    show.player->stopped.Subscribe(boss, [&boss] { boss.Get<Animator>()->CrossFade("Move", 0.2f); });
    return group;
}

CutscenePlayer& BuildIntro() {
    Object& root = NewObject("Intro", OnStreet(0)).SetActive(false);
    Object &camera = AddSceneCamera(root, 20), &hero = root.AddChild("Hero");
    AddHeroModel(hero);
    // LookAt takes a point in the world, hence OnStreet. It lies 2.5 to the side of the hero's
    // line and 3.5 up, so the bolts pass him by.
    Object& turret = root.AddChild("Turret", {26, 1.4f, 3}).LookAt(OnStreet(0, 2.5f, 3.5f));
    AddShape(turret, "Gun",
             Box({1, 0.9f, 1.4f}, Purple, 0.1f) + Cylinder(0.2f, 1.4f, Gunmetal).Turned(90).At(0, 0, 1.2f) +
                 Cone(0.8f, 1.2f, Charcoal).At(0, -0.8f, 0));
    auto& gun = turret.Add<CutsceneProjectileFiring>();
    gun.fireDelay = 0.6f;
    gun.projectileToSpawn = [](Object& shot) {
        AddShape(shot, "Bolt", Sphere(0.22f, content::Glow(Magenta)));
        effects::AddTrail(shot, Rgb(Magenta), 0.3f, 0.3f);
        AddSound(shot, sounds::Laser(), 0.4f, true);
        shot.Add<Body>().SetGravity(false);
        shot.Destroy(1.6f);
    };
    auto& player = root.Add<CutscenePlayer>();
    // A copy, because the list from Gangs dies at the end of this statement.
    const RobotDesign shade = Gangs().back().fighter;
    // The middle guard stands 2.4 ahead of the others and points at 4.2 s. The outer two cheer at
    // 3.8 and 4.6 s, and the three start after the camera has cut to them at 3.5.
    for (float across : {-2.4f, 0.f, 2.4f}) {
        Object& guard = root.AddChild("Guard", {20 + std::abs(across), 0, across - 1}, Euler(0, 270, 0));
        AddFighterModel(guard, shade);
        player.Animate(*guard.Get<Animator>(), 4.2f + across / 6, across == 0 ? "Point" : "Cheer");
    }

    Object& screen = Screen(root, "Captions", order::Panels);
    const char* words = "No guns and no tricks, tin hero. Fight your way down my road, if you can.";
    AddLetterbox(screen).text = words;
    Heading(screen, "Zozoz Ivarir", TopStrip(10, 80), 58, Rgb(0xC58BFF));
    TextButton(screen, "Skip <icon=skip-next>", BottomRight(30, 36, 280, 100), ACTION(player, CutscenePlayer, Stop),
               Tone::Plain, "Return");
    AddLoop(root, music::Waves(), 0.2f);
    Animator& actor = *hero.Get<Animator>();
    // The hero covers 6 m in 2.5 s, which is 2.4 m/s: the same as the animator's speed, so his
    // feet don't slide. Both end at 2.5, or he would stride on the spot. The camera's second move
    // starts from a new place, so the shot cuts at 3.5.
    player.Sound(root.Add<AudioSource>(), 0.8f, Line(words, voices::Villain))
        .Signal(0, [&actor] { actor.SetFloat("speed", 2.4f); })
        .Move(hero, 0, 2.5f, {{0, 0, 0}, {20, 0, 0}}, {{6, 0, 0}, {20, 0, 0}}, false)
        .Signal(2.5f, [&actor] { actor.SetFloat("speed", 0); })
        .Move(camera, 0, 3.5f, {{9, 0.6f, -3}, {1, 1.4f, 0}}, {{11, 1.6f, -2.4f}, {6, 1.7f, 0}})
        .Move(camera, 3.5f, 3.8f, {{11, 2, -4}, {21, 1.6f, 0}}, {{1, 3, -3.2f}, {18, 1.2f, 0}});
    return player;
}

Object& BuildInterface() {
    Object& root = NewObject("UI").SetTag("UI").SetActive(false);
    auto& manager = root.Add<SecretModeInterface>();
    Object& hud = Screen(root, "HUD");
    manager.menus["HUD"] = hud;
    manager.fader = Picture(Screen(root, "Fader", order::Tutorial), {}, Fill(), colors::Ink);

    // Pictures are taken from models as the scene is built, before the hero's own material takes its skin: they
    // dress their model in that skin themselves.
    const int skin = HeroSkin();
    const auto hero = [skin](Object& model) { AddHero(model, FixedMaterial(SkinSet::Robot, skin)); };
    auto& bars = hud.Add<HealthBars>();
    Picture(Panel(hud, "Face", TopLeft(24, 24, 130, 130)),
            Portrait(fmt::format("Wave hero {}", skin), hero, {.focus = 0.35f}), Fill(6));
    bars.player = Bar(hud, TopLeft(170, 40, 520, 46), colors::Good);
    Heading(hud, fmt::format("Level {}", std::clamp(prefs::GetInt("CurrentSMLevel"), 0, 98) + 1),
            TopLeft(174, 94, 300, 48), 34, colors::Text, kAlignLeft);
    bars.enemyPlate = Group(hud, "Enemy", TopRight(150, 40, 520, 102));
    bars.enemy = Bar(bars.enemyPlate, TopStrip(0, 46), colors::Bad);
    bars.enemyName = Heading(bars.enemyPlate, "", BottomStrip(0, 48), 34, colors::Text, kAlignRight);
    IconButton(hud, "pause", TopRight(24, 24, 96, 96), ACTION(manager, SecretModeInterface, PauseSecretMode), "Escape");

    Stick(hud);
    // Poses a still model for a button's picture, seen from the side. The skin is in the name
    // because a portrait is made once for each name: without it, another skin would show the old
    // picture. The pose's joints must exist on the hero.
    auto striking = [&](const char* name, const Pose& pose) {
        return Portrait(fmt::format("{} {}", name, skin),
                        [pose, hero](Object& model) {
                            hero(model);
                            for (auto& joint : pose.joints) model.Find(joint.joint)->Rotate(joint.angles);
                        },
                        {.yaw = 90, .pitch = 0});
    };
    PlayButton(hud, "Punch",
               {.label = "Punch",
                .key = "J",
                .picture = striking("Punching", poses::Guard() | poses::RightArm({-90, 0, 0}, 0))},
               BottomRight(270, 60, 180, 180));
    PlayButton(hud, "Kick",
               {.label = "Kick",
                .key = "K",
                .picture = striking("Kicking", poses::Guard() | Pose{{"ThighR", {-100, 0, 0}}, {"ShinR"}})},
               BottomRight(60, 130, 180, 180));
    PlayButton(hud, "Jump", {"arrow-up-bold", "Jump", "Space"}, BottomRight(240, 280, 140, 140));
    Object& hand =
        Pulse(Heading(hud, "GO <icon=hand-pointing-right>", Right(60, 130, 420, 170), 130, colors::Accent), 0.12f)
            .SetActive(false);
    AddSound(hand, sounds::Pickup(), 0.6f);
    root.Add<HandPointer>().hand = hand;
    return root;
}

}  // namespace

void BuildWaveScene() {
    auto& skins = NewObject("Skins").Add<SecretModePlayerUpdater>();
    skins.RobotBodyMaterial = skins.RobotHeadMaterial = HeroMaterial();
    // The same ids as HeroSkin reads.
    for (int i = 0; i < std::ssize(SkinsOf(SkinSet::Robot)); ++i) {
        skins.robotUpdaters.push_back(
            {fmt::format("Robot{}", i + 1), SkinTexture(SkinSet::Robot, i), SkinTexture(SkinSet::Robot, i)});
    }
    auto& controller = NewObject("Controller").Add<EnableItemsAfterCutScene>();
    BuildStreet();

    // The intro's hero walks from 0 to 6 along, so the player appears where he stopped.
    Object& player = NewObject("", OnStreet(6), Euler(0, 90, 0)).SetActive(false);
    MakePlayer(player);
    controller.defaultPlayerPrefab = MakePlayer;

    auto& level = NewObject("Level").SetActive(false).Add<LevelInit>();
    level.sm_lvl = std::clamp(prefs::GetInt("CurrentSMLevel"), 0, 98) + 1;
    // Must be a key of the interface's `menus`, as "Waves" below must be one of the `songs`.
    level.showMenuAtStart = "HUD";
    level.UI = BuildInterface();
    level.LevelMusic = "Waves";
    level.audioplayer = NewObject("Music").Add<MusicPlayer>();
    level.audioplayer->songs["Waves"] = music::Waves();
    level.audioplayer->Self().Add<AudioSource>().volume = 0.45f;
    level.GameCamera = NewObject("Camera").SetActive(false);
    auto& camera = level.GameCamera->Add<Camera>();
    camera.fieldOfView = 52;
    // The trees of the promenade stand right beside it.
    camera.nearClip = 5;
    camera.farClip = 260;
    camera.layers = layers::World;
    level.GameCamera->Add<SlowMotion>();
    auto& follow = level.GameCamera->Add<FollowCamera>();
    follow.targets = {player};
    follow.leftEnd = kStart;
    follow.halfView = 5;
    // Fighters at the near edge are 4 closer than the lane's middle, which leaves 6.5 of the 10.5:
    // still beyond the near clip of 5.
    follow.offset = {0, 5.2f, -10.5f};
    controller._LevelInit = level;
    controller.EnableStartItems = {level.Self(), player};

    controller.IntroCutscene = BuildIntro();
    BossShow show = BuildBossCutscene(NewObject("Boss cutscene").SetActive(false));
    controller.BossCutscene = show.player;
    for (auto& gang : Gangs()) controller.EnemiesToEnable.push_back(BuildGang(gang, show));
}

}  // namespace content
