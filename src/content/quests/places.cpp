// The agent with the briefing, the marker, the dropped items and the delivery point.
#include "content/animations/biped_clips.h"
#include "content/city/map_icons.h"
#include "content/effects/effects.h"
#include "content/models/kit.h"
#include "content/quests/quests.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "engine/sequencer/cutscene.h"
#include "kits/map/indicators.h"
#include "missions/quests/quest_places.h"
#include "missions/quests/quest_starter.h"
#include "player/camera/camera_helpers.h"

namespace content::quests {
using namespace theme;

namespace {

// The controller is cached under one key, so the contacts at the agent's place and at the delivery
// point share it instead of building one each.
ControllerPtr ContactController() {
    return Cached("contact", []() -> ControllerPtr {
        auto controller = std::make_shared<AnimationController>();
        controller->State("Idle", clips::Idle());
        controller->State("TalkA", clips::Talk());
        controller->State("TalkB", clips::TalkWithBothHands());
        controller->State("Point", clips::Point()).Then("TalkA");
        // A state's name is also the trigger that enters it, from whatever state is running, with
        // a blend of 0.3. Point has no such trigger; it passes on to TalkA when it ends.
        for (auto* state : {"Idle", "TalkA", "TalkB"}) controller->FromAny(state, 0.3f).On(state);
        return controller;
    });
}

// Makes one hidden figure for each contact, in the order of Contacts(). A contact's number is
// therefore also its index in this list, and Briefing relies on that to find its actor.
ObjectList AddContacts(Object& parent) {
    ObjectList people;
    for (auto& contact : Contacts()) {
        Object& person = parent.AddChild(contact.title).SetLayer(layers::Default).SetActive(false);
        contact.model(person);
        person.Add<Animator>(ContactController());
        people.push_back(person);
    }
    return people;
}

/// A trigger that only the player meets.
Object& AddZone(Object& parent, const char* name, Vec3 size, Vec3 center) {
    // The centre is relative to the zone's own origin. The quest marker's box, 60 high around 28,
    // reaches from 2 below its origin to 58 above. Zones start switched off.
    Object& zone = parent.AddChild(name).SetLayer(layers::Station).SetActive(false);
    zone.Add<BoxCollider>(size, center).SetTrigger();
    return zone;
}

/// Shows a goal in the street, on the maps and at the screen's edge.
Object& AddBeacon(Object& parent, Color color, const char* icon, float radius) {
    // The beam, the indicator and the map icon hang on one object, so a caller can switch the
    // whole beacon through the reference returned.
    Object& beacon = parent.AddChild("Beacon").SetLayer(layers::Effects);
    effects::Add(beacon, "Beam", effects::MarkerBeam(color, radius));
    beacon.Add<kits::IndicatorTarget>(color, icon);
    city::AddMapIcon(beacon, icon, color, true);
    return beacon;
}

// These buttons share one corner and the same key, so they start hidden; two shown at once in one
// screen would cover each other.
Object& AddCornerButton(Object& screen, const char* text, Action action, Tone tone = Tone::Primary) {
    return TextButton(screen, text, BottomRight(30, 36, 280, 100), std::move(action), tone, "Return")
        .Self()
        .SetActive(false);
}

// Lays out the ways past a briefing: a plain skip, a skip that first asks through a popup, and one
// that goes straight to the video. The choice between them is left to QuestStarter, which gets a
// handle to each widget and whose methods the buttons call.
void BuildSkipping(QuestStarter& agent, Object& screen) {
    agent.CutsceneSkipButton =
        AddCornerButton(screen, "Skip <icon=skip-next>", ACTION(agent, QuestStarter, SkipCutScene), Tone::Plain);
    agent.SkipButtonAfterTime =
        AddCornerButton(screen, "Skip <icon=skip-next>", ACTION(agent, QuestStarter, TimerPopup), Tone::Plain);
    agent.ShowDirectAdButtonAfterTime =
        AddCornerButton(screen, "<icon=video> Skip", ACTION(agent, QuestStarter, DirectAdOnButton), Tone::Good);
    agent.TimeRemainingText = Counter(screen, "timer", "", BottomRight(60, 50, 200, 70), colors::Muted);
    // The handle is the text's parent, so hiding it takes the frame away along with the number.
    agent.Timer = agent.TimeRemainingText->Self().Parent()->SetActive(false);
    // Runs the same SkipCutScene as the skip button, under an action name of its own. BuildQuest
    // hands this one button to every quest, so it is shared between them.
    agent.NextDialogButton = TextButton(screen, "Let's go", BottomLeft(30, 36, 280, 100),
                                        {"NextDialogButton", ACTION(agent, QuestStarter, SkipCutScene).run})
                                 .Self()
                                 .SetActive(false);

    // The offer leads either to the video or back through TimerPopupOnCancel. The thanks dialog
    // below has its own action, SkipCutSceneAfterVideoAd, to end the briefing.
    Dialog offer(screen, "Skip the Briefing?");
    offer.AddText("Watch a short video to skip it.");
    offer.AddButton("<icon=video> Watch", ACTION(agent, QuestStarter, WatchVideoToSkip), Tone::Good);
    offer.AddButton("Cancel", ACTION(agent, QuestStarter, TimerPopupOnCancel), Tone::Plain, "Escape");
    agent.TimerPopUp = offer.Hidden();

    Dialog thanks(screen, "Congratulations!");
    thanks.AddText("You can skip the briefing now.");
    thanks.AddButton("Skip", ACTION(agent, QuestStarter, SkipCutSceneAfterVideoAd), Tone::Primary, "Return");
    agent.CongratulationPopup = thanks.Hidden();
}

// Has to run before the quests are built: it sets QuestStarterObject, whose list of cutscenes
// BuildQuest extends and whose fields Briefing reads.
void BuildAgent(GameplayScene& scene, AudioSource& voice) {
    GameManager& game = scene.game;
    Object& root = AddZone(scene.world, "Agent", {10, 12, 12}, {0, 4, 1});
    auto& agent = root.Add<QuestStarter>();
    game.QuestStarterObject = agent;
    agent.Characters = AddContacts(root);
    agent.QuestVoiceOverAudioSource = voice;
    agent.Particles = effects::Add(root, "Halo", effects::MarkerBeam(colors::Energy, 0.8f, 3));
    // Camera and target both lie at z 1.5, half of kTalkingDistance, so the view comes from the
    // side and is centred between the agent and the player.
    agent.Cam = AddSceneCamera(root, 10, {5, 2.2f, 1.5f}, {0, 1.4f, 1.5f}).SetActive(false);
    agent.enableFocusCamera = root.Add<EnableFocusCamera>();
    agent.enableFocusCamera->CameraFocalPoint = root.AddChild("FocalPoint", {0, 1.5f, 0});
    agent.TempAudioListener = scene.managers.AddChild("CutsceneListener").SetActive(false);

    Object& screen = Screen(game.MasterUserInterface, "Briefing", order::Panels).SetActive(false);
    agent.CutScenes = screen;
    agent.DialogText = AddLetterbox(screen);
    game.QuestVideoTextField = Heading(screen, "", TopStrip(10, 80), 54, colors::Accent);
    BuildSkipping(agent, screen);
    // Tidies up whichever way the screen is closed. Otherwise a skipped line would go on sounding,
    // and its text and button would still be there at the next briefing.
    WhenOff(screen, [&agent, &voice] {
        voice.Stop();
        agent.DialogText->text = "";
        agent.NextDialogButton->SetActive(false);
    });

    // These notices have a screen of their own, so they can still be seen once the Briefing screen
    // is off, as "Briefing skipped" must be.
    Object& notices = Screen(game.MasterUserInterface, "Statement", order::Hud + 1);
    agent.miniCongratulationPopup = Notice(notices, "Briefing skipped").Self().Parent();
    agent.InstructionBox = Panel(notices, "Statement", Bottom(0, 20, 1400, 130), colors::Ink).SetActive(false);
    agent.InstructionteText = Label(agent.InstructionBox, "", Fill(14), 38);
}

// Builds the place where a quest begins and the popup that goes with it. The voice is the same
// source the agent speaks through.
void BuildMarker(GameplayScene& scene, AudioSource& voice) {
    GameManager& game = scene.game;
    // Tall, so that the flying forms can reach it.
    Object& root = AddZone(scene.world, "QuestMarker", {16, 60, 16}, {0, 28, 0});
    auto& marker = root.Add<QuestPlayer>();
    // The call to RotateRobotTowards after an enemy's reveal aims at this object.
    game.QuestObject = root;
    marker.LocationParticles = AddBeacon(root, colors::Accent, "flag", 3);
    marker.UserInterface = game.UserInterface;
    marker.VoiceOverAudioSource = voice;

    Object& screen = Screen(game.MasterUserInterface, "MarkerPopup", order::Panels);
    Dialog popup(screen, "Your Mission");
    marker.InstructionText = popup.AddText("");
    marker.ContinueButton = popup.AddButton("Continue", Named("ContinueButton"), Tone::Primary, "Return");
    marker.ContinueButton->Self().SetActive(false);
    marker.InstructionPopup = popup.Hidden();
    // Makes a hidden button that turns the player back into the robot. It is called twice, giving
    // the car and the flying form separate buttons at the same spot.
    auto backToRobot = [&] {
        auto& button = TextButton(screen, "Change into the robot", Center(0, -200, 560, 110),
                                  ACTION(game, GameManager, TransformPlayer, "Robot"));
        // Besides the change of form, one press also starts the quest and closes the button, so
        // the player needs no second tap.
        button.Bind(ACTION(marker, QuestPlayer, StartQuestAfterTransform)).Bind(Close(button));
        return Ref(button.Self().SetActive(false));
    };
    marker.CarToRobotTransfrom = backToRobot();
    marker.FlyingToRobotTransform = backToRobot();
}

// Sets up the handover. BuildQuest stores where it takes place and who receives the item; this
// builds the figures, the beacon and the talk that all deliveries share.
void BuildDeliveryPoint(GameplayScene& scene) {
    Object& root = AddZone(scene.world, "DeliveryPoint", {7, 24, 7}, {0, 11, 0});
    auto& point = root.Add<QuestEnding>();
    scene.game.QuestDeliveryObject = root;
    point.Characters = AddContacts(root);
    point.Particles = AddBeacon(root, colors::Good, "account", 2.5f);
    // Cam is a holder rather than the camera itself. The camera and the captions are its children,
    // so both come and go with it, and switching it on runs the placement below.
    point.Cam = root.AddChild("Talk").SetActive(false);
    Object& camera = AddSceneCamera(*point.Cam, 10);
    // The player may come from any side: the receiver turns to meet them, and the camera takes in both.
    WhenOn(*point.Cam, [&point, &root, &camera, &game = scene.game] {
        // Height is dropped, so the figures turn only about the vertical and do not tilt towards a
        // player standing higher or lower.
        Vec3 toPlayer = Flat(game.ActivePlayer->Position() - root.Position());
        for (auto& person : point.Characters) person->SetRotation(LookRotation(toPlayer));
        // The view centres 0.4 of the way to the player, counting at most 4 units of distance. A
        // player 10 away shifts it by 1.6, not 4, so the receiver stays in the picture.
        Vec3 middle = root.Position() + ClampLength(toPlayer, 4) * 0.4f + kUp * 1.4f;
        Vec3 side = Normalize(Cross(kUp, toPlayer));
        // Of the two sides of the line between them, this takes the one towards the root's right.
        // The sum below then cannot cancel out.
        if (Dot(side, root.Right()) < 0) side = -side;
        // With the root at the origin, unrotated, and the player 10 ahead on +Z, middle is (0,
        // 1.4, 1.6), side is +X, and the camera stands at (6.5, 2.6, 1.6).
        camera.SetPosition(middle + Normalize(side + root.Right() * 0.8f) * 6.5f + kUp * 1.2f).LookAt(middle);
    });
    Object& screen = Screen(point.Cam, "Captions", order::Panels);
    point.FinalDialogueText = AddLetterbox(screen);
    point.NextButton = AddCornerButton(screen, "Next <icon=play>", ACTION(point, QuestEnding, EndQuest));
}

// Builds the item's model by its look. Names are matched exactly, and any other text falls through
// to the spiked ball at the end.
Shape ItemShape(const std::string& look) {
    using namespace palette;
    if (look == "Key") {
        // Each step acts on what was built before it: the bar is raised by 0.2, copied six times
        // into a ring, and only then is the ring lifted by 0.4. In another order the bow would not
        // close. The two teeth sit at -0.55 and -0.35.
        return Box({0.42f, 0.1f, 0.1f}, Gold).At(0, 0.2f, 0).Around(6, kForward).At(0, 0.4f, 0) +
               Box({0.12f, 0.85f, 0.1f}, Gold).At(0, -0.2f, 0) +
               Box({0.22f, 0.1f, 0.1f}, Gold).At(0.15f, -0.55f, 0).Repeated(2, {0, 0.2f, 0});
    }
    if (look == "Chip") {
        // The pins start at x -0.27 and step by 0.18 to 0.27, which centres four on one edge;
        // turning that row around gives 16.
        return Box({0.8f, 0.8f, 0.1f}, Forest, 0.02f) + Box({0.36f, 0.36f, 0.16f}, content::Glow(Lime)) +
               Box({0.08f, 0.14f, 0.04f}, Gold).At(-0.27f, 0.46f, 0).Repeated(4, {0.18f, 0, 0}).Around(4, kForward);
    }
    if (look == "Case") {
        // Only the bracketed part is mirrored, giving the handle's second post and the second
        // strap at negative x.
        return Box({1, 0.7f, 0.24f}, Brown, 0.04f) + Box({0.36f, 0.06f, 0.08f}, Black).At(0, 0.48f, 0) +
               (Box({0.06f, 0.14f, 0.08f}, Black).At(0.15f, 0.4f, 0) + Box({0.1f, 0.72f, 0.26f}, Gold).At(0.3f, 0, 0))
                   .Mirrored();
    }
    if (look == "Cell") {
        // A step of 0.84 from -0.42 puts the second cap at 0.42, so both ends match.
        return Cylinder(0.26f, 0.7f, content::Glow(Cyan)) +
               Cylinder(0.32f, 0.16f, Gunmetal).At(0, -0.42f, 0).Repeated(2, {0, 0.84f, 0}) +
               Cylinder(0.12f, 0.12f, Silver).At(0, 0.56f, 0);
    }
    return Sphere(0.36f, content::Glow(Orange)) + Cone(0.13f, 0.36f, Gunmetal, 4).At(0, 0.48f, 0).Around(6, kForward);
}

}  // namespace

// The look is captured by value, since the returned template runs later, when the caller's string
// may be gone.
Template Collectible(const std::string& look) {
    return [look](Object& item) {
        item.name = "QuestItem";
        // It reaches far down, because a flying enemy leaves it in the air.
        item.SetLayer(layers::Station).Add<BoxCollider>(Vec3{4.5f, 60, 4.5f}, Vec3{0, -12, 0}).SetTrigger();
        item.Add<CollectibleQuestItem>();
        Object& shown = item.AddChild("Look").SetLayer(layers::Effects);
        // The trigger stays at the item, but what is seen goes to ground level below it. An item
        // left at (5, 20, 7) is shown at (5, 0, 7), and its box still reaches down past the
        // ground.
        shown.SetPosition(Flat(item.Position()));
        AddBeacon(shown, colors::Energy, "package-variant-closed", 1.6f);
        effects::Add(shown, "Halo", effects::Halo(colors::Energy, 1.6f), {0, 1.4f, 0});
        AddShape(shown, "Item", ItemShape(look).Scaled(1.3f), {}, {0, 1.4f, 0});
        // Over one cycle the item swings 50 degrees to each side once and bobs by 0.15 twice. Both
        // sines end where they began, so the loop has no jump.
        shown.Add<Animator>(ControllerOf({Clip::Cycle("Turn", 3, 12, [](float t) -> Pose {
            return {{"Item", {0, 50 * std::sin(2 * kPi * t), 0}, {0, 0.15f * std::sin(4 * kPi * t), 0}}};
        })}));
    };
}

// The agent is read when the template runs, not when it is made. CharacterNumber and DialogClips
// must therefore be those of the current quest by then.
Template Briefing(GameManager& game) {
    return [&game](Object& root) {
        QuestStarter& agent = *game.QuestStarterObject;
        root.name = "Briefing";
        // Taking the agent's pose lets the shots below be written relative to the agent, wherever
        // the quest has put them.
        root.TakePoseOf(agent.Self());
        Object& camera = AddSceneCamera(root, 30);
        Animator& actor = *agent.Characters.at(agent.CharacterNumber)->Get<Animator>();
        // The agent faces +Z and the player; the road lies to +X.
        const Vec3 face{0, 1.5f, 0}, between{0, 1.4f, kTalkingDistance / 2}, hero{0, 1.7f, kTalkingDistance};
        // Each shot is a start and an end, and each of those is a camera position with the point
        // it looks at. The three show both people, the agent's face and the player.
        const std::array<std::pair<Placement, Placement>, 3> shots{{
            {{{11, 9, -5}, between}, {{5.5f, 2, 1}, between}},
            {{{1.7f, 1.7f, 2.6f}, face}, {{1.2f, 1.6f, 2}, face}},
            {{{2, 1.4f, -3.6f}, hero}, {{3, 1, -2.6f}, hero}},
        }};
        auto& player = root.Add<CutscenePlayer>();
        float time = 0;
        // Each line starts where the last one ended. Clips of 2 and 3 seconds start at 0 and 2,
        // Idle follows at 5, and the scene ends at 7.
        for (size_t line = 0; line < agent.DialogClips.size(); ++line) {
            // Shots and gestures both repeat after three lines, so the fourth has the first shot
            // and TalkA again.
            auto [from, to] = shots[line % shots.size()];
            float seconds = agent.DialogClips[line]->Length();
            player.Move(camera, time, seconds, from, to)
                .Animate(actor, time, std::array{"TalkA", "TalkB", "Point"}[line % 3]);
            time += seconds;
        }
        player.Animate(actor, time, "Idle").RunUntil(time + 2);
    };
}

// The agent and the marker are given one audio source, which hangs on the managers because both
// places start switched off.
void BuildQuestPlaces(GameplayScene& scene) {
    auto& voice = scene.managers.AddChild("QuestVoice").Add<AudioSource>();
    BuildAgent(scene, voice);
    BuildMarker(scene, voice);
    BuildDeliveryPoint(scene);
}

}  // namespace content::quests
