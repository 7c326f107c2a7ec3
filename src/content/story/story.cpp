/*
 * Builds the whole story cutscene as a tree of objects, most of them switched off, and hands them
 * to a CutSceneScripter through its fields. BuildStoryScene makes the city, narrator, script and
 * screen, then calls one builder for each set: foundry, downtown and plaza. Sounds and camera
 * moves hang on the objects they belong to and start when those are switched on, so running the
 * story is largely a matter of switching objects. The builders read fields filled before them, so
 * their order matters.
 */
#include "content/story/story.h"

#include "content/animations/biped_clips.h"
#include "content/city/city.h"
#include "content/effects/effects.h"
#include "content/models/cars.h"
#include "content/models/people.h"
#include "content/models/robots.h"
#include "content/models/weapons.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "engine/render/lighting.h"
#include "missions/story/cutscene_helpers.h"
#include "missions/story/story_scene.h"
#include "missions/story/voice_lines.h"

namespace content {
using namespace theme;

namespace {

constexpr float kRunSpeed = 4.5f;

// Each first state has its own cached controller. Every state can be reached from any other by a
// trigger of the same name, so these names must match what callers play or set. They do not always
// describe the clip: "Attack" is a run with a weapon carried, and "TalkC" is a phone call.
ControllerPtr ActorController(const char* firstState = "Idle") {
    return Cached(std::string("actor ") + firstState, [&]() -> ControllerPtr {
        const std::map<std::string, ClipPtr> states{
            {"Idle", clips::Idle(poses::Heroic())},
            {"TalkA", clips::Talk()},
            {"TalkB", clips::TalkWithBothHands()},
            {"TalkC", clips::Phone()},
            {"AttackPointer", clips::Point()},
            {"Attack", clips::Gait(kRunSpeed, kPersonLegLength).With(poses::Carry())},
            {"Armed", clips::Idle(poses::Stand() | poses::Carry())},
            {"Asleep", Clip::Still("Asleep", poses::Crouch() | poses::Trunk({35, 0, 0}, {30, 0, 0}))},
            {"ONE_HAND", clips::Talk()},
            {"BOTH_HANDS", clips::TalkWithBothHands()},
            {"WALK", clips::Gait(1.4f, kPersonLegLength)}};
        auto controller = std::make_shared<AnimationController>();
        // The only place where firstState has an effect, so it must come before the loop. The map
        // is walked in alphabetical order and would otherwise register "Armed" first for everyone.
        // The loop then gives this state its clip, so firstState has to be one of the map's names.
        controller->State(firstState);
        for (auto& [name, clip] : states) {
            controller->State(name, clip);
            controller->FromAny(name, 0.35f).On(name);
        }
        return controller;
    });
}

// Actors and cameras of one set are both placed through this on the same spot, so their
// coordinates share an origin and the set can move to another clearing without changing any
// number.
Object& At(Object& parent, const char* name, const city::Spot& spot) {
    return parent.AddChild(name, spot.position, spot.Rotation());
}

/// A camera that is off, and makes its move whenever it is switched on.
Object& AddShot(Object& set, float seconds, Placement from, Placement to) {
    Object& camera = AddSceneCamera(set, 10).SetActive(false);
    // A Placement is a position and the point to look at. The player sits on the camera it moves,
    // so switching on that one object starts both.
    camera.Add<CutscenePlayer>().Move(camera, 0, seconds, from, to);
    return camera;
}

/// Three cars race into the yard and unfold into the Baron and his two captains.
void BuildFoundry(CutSceneScripter& script, Object& cast, Object& cameras) {
    const city::Clearing& yard = city::CityPlan().ClearingIn(city::District::Industry, 1);
    Object &set = At(cast, "Foundry", yard), &shots = At(cameras, "Foundry", yard);
    script.Scene1Characters = set;
    script.EnemyCars = set.AddChild("Cars");
    // The robots wait, hidden, on the very places where the cars will stop. Switching Cars off and
    // Robots on is the whole transformation, and each group carries its own sound.
    script.EnemyRobots = set.AddChild("Robots").SetActive(false);
    auto& arrival = script.EnemyCars->Add<CutscenePlayer>();
    AddLoop(*script.EnemyCars, sounds::Engine(), 0.5f).pitch = 1.5f;
    AddSound(*script.EnemyRobots, sounds::Transform());
    // Makes one car and the robot that replaces it, both from the same place and in the design's
    // colours, and returns the robot's animator.
    auto villain = [&](const RobotDesign& design, Vec3 place, float yaw) {
        Object& car = script.EnemyCars->AddChild("Car");
        AddCar(car, CarBody{}, design.colors.main);
        // Adding place.x again makes the cars start spread out and close in: the one bound for x
        // 3.4 starts at x 6.8, 40 further along z, and takes 4.6 s.
        arrival.Move(car, 0, 4.6f, {place + Vec3(place.x, 0, 40), place}, {place, place - kForward});
        Object& robot = script.EnemyRobots->AddChild(design.name, place, Euler(0, yaw, 0));
        AddRobot(robot, design);
        effects::Add(robot, "Change", effects::Aura(Rgb(design.colors.light), 2));
        effects::Add(robot, "Dust", effects::Dust(3));
        return Ref(robot.Add<Animator>(ActorController()));
    };
    script.EnemyBoss = villain(robots::Warlord, {0, 0, -4}, 0);
    script.AuroraZetaRobot = villain(robots::Duellist, {3.4f, 0, 0}, 230);
    script.MurderWitchRobot = villain(robots::Witch, {-3.4f, 0, 0}, 130);
    // Needs the Baron's finished model, since the phone hangs on its "GripR" part. It starts
    // hidden.
    script.CellPhone = AddPhone(*script.EnemyBoss->Self().Find("GripR")).SetActive(false);
    for (float side : {-7.f, 7.f}) {
        effects::Add(
            AddShape(set, "Brazier", Cone(0.5f, 1.2f, palette::Charcoal, 6, 0.9f).At(0, 0.6f, 0), {}, {side, 0, -8}),
            "Fire", effects::Fire(1.4f), {0, 1.2f, 0});
    }

    // A point 0.72 of the way up the Baron, at the z where he stands. His shot looks at it from
    // start to end, so he stays framed while the camera closes in.
    const Vec3 boss{0, robots::Warlord.height * 0.72f, -4};
    // The opening shot, and so the only one that starts switched on.
    script.EnemyCarsCamera =
        AddShot(shots, 6, {{-14, 1.2f, 10}, {0, 1, 32}}, {{-7, 3, 9}, {0, 1.6f, -2}}).SetActive(true);
    script.EnemyBossCamera = AddShot(shots, 7, {{-1.6f, 1.2f, 4}, boss}, {{1, 1.9f, 1.2f}, boss});
    // Camera A looks at x 3.4, where the Duellist stands, and camera B at x -3.4, the Witch's
    // place. Move a robot and its camera's target has to follow.
    script.EnemyRobotACam =
        AddShot(shots, 7, {{-1.4f, 2.2f, -1.6f}, {3.4f, 1.7f, 0}}, {{0.6f, 2, -2.6f}, {3.4f, 1.8f, 0}});
    script.EnemyRobotBCam =
        AddShot(shots, 7, {{1.4f, 1.4f, -1.6f}, {-3.4f, 1.7f, 0}}, {{-0.6f, 1.8f, -2.6f}, {-3.4f, 1.8f, 0}});
}

/// The henchman takes the call and sends his gang into the streets.
void BuildDowntown(CutSceneScripter& script, Object& cast, Object& cameras) {
    const city::Clearing& square = city::CityPlan().ClearingIn(city::District::Towers);
    // Off from the start, so that this set stays out of sight during the foundry scene.
    Object &set = At(cast, "Downtown", square).SetActive(false), &shots = At(cameras, "Downtown", square);
    script.Scene2Characters = set;
    Object& henchman = set.AddChild("Henchman");
    script.HenchmanCellphone = AddPhone(*AddPerson(henchman, Person::Gangster, 2).Find("GripR"));
    script.EnemyHenchman = henchman.Add<Animator>(ActorController("TalkC"));
    for (int i = 0; i < 6; ++i) {
        // Pairs in a widening wedge behind the henchman. Numbers 0 and 1 stand at x -1.5 and 1.5,
        // z -2; numbers 4 and 5 at x -4.1 and 4.1, z -4. The integer division picks the row and
        // the remainder the side.
        Vec3 place{(1.5f + 1.3f * static_cast<float>(i / 2)) * (i % 2 ? 1 : -1), 0, -2 - static_cast<float>(i / 2)};
        Object& gangster = set.AddChild("Gangster", place);
        AddWeapon(*AddPerson(gangster, Person::Gangster, i + 3).Find("GripR"), WeaponModel::Rifle,
                  EnemyWeaponMaterial());
        script.Gangsters.push_back(gangster.Add<Animator>(ActorController("Armed")));
        // Lets the clips themselves carry the gangsters forward, so they leave their places when
        // they run.
        script.Gangsters.back()->appliesRootMotion = true;
        // Marks where this gangster began. Both lists grow together, so the same index means the
        // same gangster.
        script.ResetterTransforms.push_back(set.AddChild("Start", place));
    }
    using Kind = TalkType::talkType;
    // Two people in talk, 1.4 apart and turned opposite ways, and one walker. The kinds share
    // their names with states of the controller.
    for (auto [kind, place, yaw] : {std::tuple{Kind::ONE_HAND, Vec3(-6, 0, -12), 90.f},
                                    {Kind::BOTH_HANDS, Vec3(-4.6f, 0, -12), 270.f},
                                    {Kind::WALK, Vec3(7, 0, -14), 270.f}}) {
        Object& extra = set.AddChild("Extra");
        AddPerson(extra, kind == Kind::BOTH_HANDS ? Person::Man : Person::Woman, static_cast<int>(kind));
        extra.Add<Animator>(ActorController());
        auto& talk = extra.Add<TalkType>();
        talk.HandType = kind;
        // The extra itself is added at the set's origin; its real place is known only through this
        // mark.
        talk.pos = set.AddChild("Mark", place, Euler(0, yaw, 0));
    }
    script.EnemyHenchmanCamera =
        AddShot(shots, 7, {{-1.6f, 1.5f, 4.2f}, {0, 1.3f, 0}}, {{0.5f, 1.5f, 2.4f}, {0, 1.4f, 0}});
    script.EnemyHenchmanCameraB = AddShot(shots, 3, {{-1, 0.6f, 7}, {0, 1.2f, 0}}, {{-0.5f, 3, 14}, {0, 1, 4}});
}

/// On the plaza, the robot wakes.
void BuildAwakening(CutSceneScripter& script, Object& cameras, voiceOverManager& narrator, ui::Text& subtitle) {
    // Used for both the voice and the subtitle, so that they cannot drift apart.
    const char* words = "But on the plaza, an old guardian was waking up.";
    narrator.AllClip = {{"Awakening", 0, Line(words), 4}};
    Object& shot = cameras.AddChild("Plaza").SetActive(false);
    // Despite the field's name this is the plaza shot. It holds the camera, the hero and the
    // player, so switching it on starts the whole awakening. It is not placed on a clearing but
    // stays at the origin of Cameras.
    script.EnemyHenchmanCameraC = shot;
    Object &camera = AddSceneCamera(shot, 10), &hero = shot.AddChild("Hero", {}, Euler(0, 180, 0));
    AddHero(hero);
    // The ring and the sound hang on the spark, so the single SetActive at 3.4 s sets off all
    // three.
    Object& spark = effects::AddOneOff(hero, "Spark", effects::Aura(colors::Energy, 1.8f));
    effects::Add(spark, "Ring", effects::ShockRing(7));
    AddSound(spark, sounds::Charge());
    auto& animator = hero.Add<Animator>(ActorController("Asleep"));
    // The robot's clips cue its weapons, which an actor does not carry.
    auto& fix = hero.Add<CutSceneFix>();
    animator.ClipEvent("ShootDuringAnimation").Subscribe(fix, &CutSceneFix::ShootDuringAnimation);
    animator.ClipEvent("DisableFireBallShooting").Subscribe(fix, &CutSceneFix::DisableFireBallShooting);
    auto& player = shot.Add<CutscenePlayer>();
    // Times count from the start of this shot. The last dialogue is cleared at 0.8 s because the
    // subtitle that follows at 1 s fills the same area. The spark comes at 3.4 s, shortly before
    // the hero leaves "Asleep" at 3.8 s. The lambdas refer to scene objects, not to locals of this
    // function.
    player.Move(camera, 0, 8, {{9, 9, -18}, {0, 2, 0}}, {{-1.2f, 0.9f, -4.6f}, {0, 1.7f, 0}})
        .Signal(0.8f, [&script] { script.DialogText->text = ""; })
        .Signal(1, [&narrator] { narrator.StartInstruction(0); })
        .Signal(3.4f, [&spark] { spark.SetActive(true); })
        .Animate(animator, 3.8f, "Idle", 1.2f);
    // Runs on the same player, so the first subtitle starts at 1 s together with the narrator. It
    // lasts 4 s and is gone before the next begins at 5.2 s.
    auto& track = player.AddTrack<SubtitleTrack>(subtitle);
    track.AddClip({1, 4, 0.3f, 0.5f}, std::make_unique<SubtitleClip>(words));
    track.AddClip({5.2f, 5, 0.6f, 0}, std::make_unique<SubtitleClip>("<b>Alloy City needs you.</b>"));
}

// Fills Dialogues and DialogueClips in step, so a text and its voice share an index. The order is
// that of the story: five lines at the foundry, then two by Knuckles. Each voice sits on an object
// of its own that is off, and switching it on speaks the line.
void AddLines(CutSceneScripter& script) {
    const Voice aurora{Voice::Speaker::Woman, 1.05f, 1.05f, 0.5f}, witch{Voice::Speaker::Woman, 0.85f, 1, 0.8f};
    for (auto [who, voice, words] :
         {std::tuple{"Baron Slag", voices::Villain, "Look at it. A whole city of metal, and none of it is mine yet."},
          {"Aurora Zeta", aurora, "The police run on one network, Baron. Steal the grid key, and they are yours."},
          {"Baron Slag", voices::Villain, "Then we take the key, the police, and every power cell they own."},
          {"Murder Witch", witch, "And with that power, I will light the furnace of your iron dragon."},
          {"Baron Slag", voices::Villain, "Knuckles. It is time. Start with the towers, and leave nothing."},
          {"Knuckles", voices::Man, "You got it, boss. There is nobody left in this town who can stop us."},
          {"Knuckles", voices::Man, "You heard him, boys. Take it all!"}}) {
        script.Dialogues.push_back(fmt::format("<color=#FFB821>{}:</color> {}", who, words));
        script.DialogueClips.push_back(
            AddSound(script.Self().AddChild("Line").SetActive(false), Line(words, voice)).Self());
    }
}

// Each switch is two buttons on the same spot, one for each state, meant to be seen one at a time.
// The icon shows the present state and the action asks for the opposite: the "volume-high" button
// turns the sound off.
void AddSwitches(Object& screen, Object& captions, AudioSource& music) {
    auto& switches = screen.Add<DisableSoundsAndContant>();
    // The group and not a single label, so every caption inside it is switched together.
    switches.Assets = {captions};
    switches.audioS = music;
    // Holds a listener on the screen object, not one of the shots' cameras.
    switches.camera = screen.Add<AudioListener>();
    auto button = [&](const char* icon, float x, Action action) {
        return Ref(IconButton(screen, icon, BottomLeft(x, 38, 96, 96), std::move(action)).Self());
    };
    switches.soundOffButton = button("volume-high", 30, ACTION(switches, DisableSoundsAndContant, Audio, false));
    switches.soundOnButton = button("volume-off", 30, ACTION(switches, DisableSoundsAndContant, Audio, true));
    switches.CaptionOffButton =
        button("message-text", 146, ACTION(switches, DisableSoundsAndContant, EnableAssets, false));
    switches.CaptionOnButton =
        button("message-outline", 146, ACTION(switches, DisableSoundsAndContant, EnableAssets, true));
}

}  // namespace

void BuildStoryScene() {
    lighting::SetSky(city::DuskSky());
    auto& story = NewObject("Story").Add<LoadAfterVideo>();
    auto& narrator = NewObject("Narrator").Add<voiceOverManager>();
    auto& narratorVoice = narrator.Self().Add<AudioSource>();
    // The volume is the same 0.16 as normalMusice below; keep them equal. This source must exist
    // before AddSwitches, which dereferences it.
    narrator.MainAudioSource = AddLoop(NewObject("Music"), music::Waves(), 0.16f);
    narrator.normalMusice = 0.16f;
    narrator.duplorEffect = 0.08f;
    city::BuildCity(NewObject("City"), false);

    auto& script = NewObject("Script").Add<CutSceneScripter>();
    story.CutsceneTime = 61;
    story.CutsceneTimeLine = script.Self();
    story.Self().Add<AfterCutScene>().cutscne = script.Self();
    story.EnabelModels = NewObject("Cast");
    Object& cameras = NewObject("Cameras");
    Object& screen = Screen(NewObject("Interface"), "Story");
    AddLetterbox(screen);
    Object& captions = Group(screen, "Captions", BottomStrip(16, 138, 340));
    // Each call adds another empty label filling the same strip. Dialogue, opening and awakening
    // get one each, so texts shown at the same time would overlap.
    auto caption = [&] { return Ref(Label(captions, "", Fill(), 40)); };
    script.DialogText = caption();
    // The box is the label's own object, so switching it hides the text as well.
    script.DialogBox = script.DialogText->Self().SetActive(false);
    story.SkipButton = TextButton(screen, "Skip <icon=skip-next>", BottomRight(30, 36, 280, 100),
                                  ACTION(story, LoadAfterVideo, Skip), Tone::Plain, "Return")
                           .Self();
    AddSwitches(screen, captions, *narrator.MainAudioSource);

    auto& opening = narrator.Self().Add<voiceOver>();
    const char* words = "One evening, three cars came to the old foundry of Alloy City.";
    opening.Voices = {{words, 5.4f, 0, Line(words)}};
    opening.startTime = 0.8f;
    opening.vcAudioSource = narratorVoice;
    opening.textHolder = caption();
    auto& background = narrator.Self().Add<IsBgOnOff_voiceOver>();
    background.myVoiceOver = opening;
    // Again the caption itself, as there is no separate background picture.
    background.bgImage = opening.textHolder->Self();

    AddLines(script);
    // The builders need the Cast object and the cameras' parent, both made above. The awakening
    // also uses DialogText while it plays, so the captions have to be set up by then.
    BuildFoundry(script, *story.EnabelModels, cameras);
    BuildDowntown(script, *story.EnabelModels, cameras);
    BuildAwakening(script, cameras, narrator, *caption());
}

}  // namespace content
