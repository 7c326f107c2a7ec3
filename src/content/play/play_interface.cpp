/*
 * Builds the status bar, hints, dialogs and small effects of the play scene, and stores them in
 * the GameManager fields through which they are shown and filled. BuildPlayInterface runs the
 * steps; PlayerInterface and UserInterface must be set before it, as its two screens are made
 * below them. Dialogs are filled first and then hidden. The functions at the end are helpers for
 * other play screens too, and WhenOn and WhenOff also serve here to run code when an object is
 * switched.
 */
#include "content/play/play_interface.h"

#include "content/effects/effects.h"
#include "content/models/robots.h"
#include "content/sounds/sounds.h"
#include "core/global_timer.h"
#include "core/utility/scene_helpers.h"
#include "engine/render/camera.h"
#include "menus/rate_us.h"

namespace content {
using namespace theme;

namespace {

void BuildStatusBar(GameManager& game, Object& hud) {
    game.HealthFiller = Bar(hud, TopLeft(396, 30, 234, 38), colors::Good, "heart");
    // Both counters are made inside this box, so it comes first, and hiding it hides them
    // together.
    game.coinsBox = Group(hud, "Coins", TopRight(366, 24, 220, 108));
    game.CoinsText = Counter(game.coinsBox, "coin", "0", TopStrip(0, 54));
    game.XpText = Counter(game.coinsBox, "star", "0", BottomStrip(0, 46), colors::Energy);
    game.PauseButton =
        IconButton(hud, "pause", TopRight(24, 24, 96, 96), ACTION(game, GameManager, Pause), "Escape").Self();
    Object& video =
        IconButton(hud, "video", TopRight(248, 24, 96, 96), ACTION(game, GameManager, OpenRewardedVideoWindow)).Self();
    // The same button goes into two lists, so a replacement has to go into both.
    game.ShopsButtons.push_back(video);
    game.ButtonsToDisableEnableDuringQuest.push_back(video);

    auto flash = [&](const char* text, Place place, Color color) {
        return Ref(Flash(hud, text, place, 1.4f, color).Self());
    };
    // The flashes have lanes of their own, so they can show together: coins cover 203 to 257 above
    // the centre, takedown 159 to 201 and respect 109 to 155. Health and energy are on the other
    // side.
    game.CoinsFlashText = flash("<icon=coin> +20", Center(330, 230, 260, 54), colors::Coin);
    game.XPFlashText = flash("<icon=crosshairs-gps> Takedown", Center(330, 180, 260, 42), colors::Energy);
    game.RespectFlashText = flash("Respect +", Center(330, 132, 260, 46), colors::Accent);
    game.HealthUpTextFlash = flash("<icon=heart> Health up", Center(-330, 230, 340, 54), colors::Good);
    game.EnergyUpTextFlash = flash("<icon=flash> Energy up", Center(-330, 170, 340, 54), colors::Energy);
}

void BuildHints(GameplayScene& scene, Object& hud) {
    GameManager& game = scene.game;
    // The voice sits under the managers and not the HUD, so hiding the status bar doesn't switch
    // it off.
    game.InteractableTutorialAudioSource = scene.managers.AddChild("Guide").Add<AudioSource>();
    game.InteractableTutorialText = Notice(hud, "", Bottom(0, 170, 760, 130), 6);
    game.InteractableTutorialText->size = 32;
    // Notice returns its text, but the window to switch on and off is the text's parent. The two
    // notices below are stored the same way.
    game.InteractableTutorialWindow = game.InteractableTutorialText->Self().Parent();
    game.NavToggleClip = Line("Use this button to toggle road path assist on and off while on missions.");
    game.CallRejectClip = Line("Use the cell phone button to play the mission.");
    game.careerUnlocked = Notice(hud, "Career mode is open!", Top(0, 300, 700, 90)).Self().Parent();
    game.SecretModeUnlocked =
        Notice(hud, "Zozoz Ivarir is open. Wait for the call!", Top(0, 220, 760, 70), 6).Self().Parent();
}

void BuildEndScreens(GameManager& game, Object& screen) {
    // Adds the two exits after the buttons a dialog already has, then hides it, so its own content
    // must be done by then. The dialog is passed by value, but the copy works on the same screen
    // objects. That is why Resume comes before Restart and Home on the pause screen.
    auto withExits = [&](Dialog dialog) {
        dialog.AddButton("<icon=replay> Restart", ACTION(game, GameManager, Restart), Tone::Plain, "R");
        dialog.AddButton("<icon=home> Home", ACTION(game, GameManager, Home), Tone::Plain, "H");
        return Ref(dialog.Hidden());
    };
    Dialog pause(screen, "Paused", {1040, 440});
    pause.AddText("The city can wait. Restarting keeps your coins and your finished quests.", 34);
    pause.AddButton("<icon=play> Resume", ACTION(game, GameManager, Resume), Tone::Primary, "Escape");
    game.PauseScreen = withExits(pause);
    game.FailedScreen = withExits(Dialog(screen, "Mission Failed", {900, 320}));
    game.PassedScreen = withExits(Dialog(screen, "Mission Passed", {900, 320}));
    // A full-screen tint at a quarter of full opacity, so that play shows through.
    game.HurtScreen = Picture(screen, {}, Fill(), WithAlpha(colors::Bad, 0.25f)).Self().SetActive(false);
    game.DeathScreen = Flash(screen, "Shut Down", Center(0, 100, 1200, 140), 5, colors::Bad).Self();
}

void BuildCoinBoxes(GameManager& game, Object& screen) {
    Dialog question(screen, "Free Coins");
    // The 1000 here and in the success dialog is just text, so both must be changed along with the
    // sum that is paid.
    question.AddText("Watch a short video for <color=#FFD640><icon=coin> 1000</color> coins?");
    auto& offer = question.root.Add<EnableDisableGivenGameObjects>();
    Object& watch = Group(question.buttons, "Watch", Sized(360, 100));
    Action yes = ACTION(game, GameManager, YesToRewardedVideo);
    // This button and the next fill the same slot and share one action; they differ in tone. The
    // component on the dialog's root holds both.
    offer.RewardedButtonForRobotSelection =
        TextButton(watch, "<icon=video> Watch", Fill(), yes, Tone::Good, "Return").Self();
    offer.RewardedButtonForCharacterSelection =
        TextButton(watch, "<icon=video> Watch", Fill(), yes, Tone::Primary, "Return").Self();
    question.AddButton("No thanks", ACTION(game, GameManager, NoToRewardedVideo), Tone::Plain, "Escape");
    game.RewardedVideoQuestionWindow = question.Hidden();

    Dialog success(screen, "Congratulations!");
    success.AddText("<color=#FFD640><icon=coin> 1000</color> coins are yours.");
    success.AddButton("OK", ACTION(game, GameManager, BackFromRewardedSuccess), Tone::Primary, "Return");
    AddSound(success.root, sounds::Cash());
    game.RewardedVideoSuccessWindow = success.Hidden();

    Dialog failure(screen, "No Video");
    failure.AddText("No video is available right now.");
    failure.AddButton("OK", ACTION(game, GameManager, BackFromRewardedFailure), Tone::Primary, "Return");
    game.RewardedVideoFailureWindow = failure.Hidden();
}

/// The countdown badge belongs to the whole run; here it comes and goes with the status bar.
void TieBadgeToStatusBar(GameplayScene& scene) {
    // The badge gets false in one case: managers on and status bar off. With the bar on, or the
    // managers off, it gets true. The timer is looked up at each call, because there may be none.
    auto update = [&managers = scene.managers, &bar = *scene.game.PlayerInterface] {
        if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(bar.IsActive() || !managers.IsActive());
    };
    // Either object can change the result, so both are watched, in both directions.
    for (Object* object : {&scene.managers, scene.game.PlayerInterface.Get()}) {
        WhenOn(*object, update);
        WhenOff(*object, update);
    }
}

void BuildEffects(GameplayScene& scene) {
    GameManager& game = scene.game;
    Object& group = scene.world.AddChild("Effects");
    // Six copies let a new blast start while earlier ones are still playing.
    for (int i = 0; i < 6; ++i) {
        Object& blast = effects::AddOneOff(group, "Destruction", effects::Explosion(3));
        AddSound(blast, sounds::Explosion(), 0.7f, true);
        game.EffectOnDestroyTraFficCars.push_back(blast);
    }
    game.BloodSpatter = effects::AddOneOff(group, "Hit", effects::HitBurst(Rgb(palette::Red)));
    auto roundPlayer = [&](const char* name, Color color) {
        Object& aura = effects::AddOneOff(group, name, effects::Aura(color));
        // The aura is put at the player's position at the moment it is switched on, and isn't
        // moved from here after that. ActivePlayer must be set by then.
        WhenOn(aura, [&] { aura.SetPosition(game.ActivePlayer->Position()); });
        return Ref(aura);
    };
    game.EnergyShield = roundPlayer("EnergyShield", colors::Energy);
    game.PowerUpParticle = roundPlayer("PowerUp", colors::Accent);
}

}  // namespace

void BuildPlayInterface(GameplayScene& scene) {
    GameManager& game = scene.game;
    Object& hud = Screen(game.PlayerInterface, "Status");
    BuildStatusBar(game, hud);
    BuildHints(scene, hud);
    Object& dialogs = Screen(game.UserInterface, "Dialogs", order::Panels);
    BuildEndScreens(game, dialogs);
    BuildCoinBoxes(game, dialogs);
    TieBadgeToStatusBar(scene);
    BuildEffects(scene);
}

Object& AddSceneCamera(Object& parent, int priority, Vec3 position, Vec3 target) {
    // Position and target are read in the same space and must differ, since their difference is
    // the view direction. With the defaults the camera looks along +Z from the parent's origin.
    Object& object = parent.AddChild("Camera", position, LookRotation(target - position));
    auto& camera = object.Add<Camera>();
    camera.priority = priority;
    camera.fieldOfView = 48;
    camera.layers = layers::World;
    return object;
}

ui::Text& AddLetterbox(Object& screen) {
    Picture(screen, {}, TopStrip(0, 100), colors::Ink);
    // The text lies inside the lower bar, with 340 left free at both sides, and starts empty for
    // the caller to fill.
    return Label(Picture(screen, {}, BottomStrip(0, 170), colors::Ink), "", Inset(340, 16, 340, 16), 40);
}

ui::Sprite HeroPortrait() {
    return Portrait("hero bust", [](Object& model) { AddHero(model); }, {.yaw = 160, .focus = 0.55f});
}

void WhenOn(Object& object, std::function<void()> call) {
    // Each call adds a component of its own, so several reactions can hang on one object. What
    // `call` holds by reference must live as long as the object does.
    object.Add<OnEnableDisableGameObject>().onEnableGameObject.Subscribe(object, std::move(call));
}

void WhenOff(Object& object, std::function<void()> call) {
    object.Add<OnEnableDisableGameObject>().onDisableGameObject.Subscribe(object, std::move(call));
}

}  // namespace content
