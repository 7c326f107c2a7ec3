/*
 * Sets up the locks on the scene and one shared dialog that offers a locked attack in return for
 * watching an ad. BuildLocks has to run first: it stores the attacks manager in the game and fills
 * in that manager's dialog fields. AddAttackLock then takes one row of the manager at a time,
 * gives it a lock button whose press hands over the row's name, and adds the attack's picture to
 * the shared dialog.
 */
#include "content/menus/locks.h"

#include "content/sounds/sounds.h"

namespace content {
using namespace theme;

void BuildLocks(GameplayScene& scene) {
    scene.managers.Add<EnviromentCarsLockingManager>();
    scene.managers.Add<HeliCopterLockingManager>();
    scene.managers.Add<AtvBikeLockingManager>();
    scene.managers.Add<RingFightLockingManager>();
    scene.managers.Add<StatesLockingManager>();
    scene.managers.Add<stuntBikeStuntLocking>();
    auto& attacks = scene.managers.Add<AttacksLockingManager>();
    scene.game.attacksLockingManager = attacks;

    Object& screen = Screen(scene.game.UserInterface, "Locks", order::Panels + 1);
    Dialog panel(screen, "", {900, 620});
    // AddAttackLock fetches this component through `stateUnlockPanel`, so it must sit on the
    // object that `Hidden()` returns.
    panel.root.Add<DisableAllitems>();
    attacks.panelTitle = panel.title;
    Pulse(Picture(panel.body, Glow(), Top(0, -30, 280, 280), WithAlpha(colors::Accent, 0.6f)));
    attacks.unlockText = Label(panel.body, "", BottomStrip(0, 100), 36);
    attacks.ShowingAdText = Label(panel.body, "", BottomStrip(0, 100), 36);
    attacks.watchAdButton =
        panel.AddButton("<icon=video> Watch", ACTION(attacks, AttacksLockingManager, WatchAd), Tone::Good).Self();
    attacks.Okbutton = panel.AddButton("OK", Close(panel.root), Tone::Primary, "Return").Self();
    attacks.CrossButton = panel.AddClose().Self();
    AddSound(panel.root, sounds::Pickup());
    attacks.stateUnlockPanel = panel.Hidden();
    attacks.NoVideoAdAvailable =
        Notice(screen, "No video is available right now.", Top(0, 230, 800, 90)).Self().Parent();
}

CheckStateWithConfig& AddAttackLock(GameManager& game, Object& button, const std::string& name, const Face& face) {
    AttacksLockingManager& attacks = *game.attacksLockingManager;
    auto* row = attacks.Row(name);
    if (!row) throw std::out_of_range("no attack's lock is named " + name);
    ui::Button& lock = RoundButton(*button.Parent(), ACTION(attacks, AttacksLockingManager, MyStateName, name),
                                   {.icon = "lock", .label = "<icon=video> " + face.label, .color = colors::Muted},
                                   *button.Get<ui::Box>());
    row->HeaderText = face.label;
    row->stateUnLockButton = button;
    // The lock is appended while the button and picture are assigned, so a second call for one row
    // keeps both locks but only the latest button and picture.
    row->stateLockButton.push_back(lock);
    // The `Dialog` helper was local to BuildLocks, so its body is reached through the label placed
    // there.
    Object& body = *attacks.unlockText->Self().Parent();
    // A real picture is tinted white to keep its own colours; an icon takes the face's colour.
    row->currentStateSprite = Picture(body, face.picture ? face.picture : Sprite::Icon(face.icon), Top(0, 20, 180, 180),
                                      face.picture ? kWhite : face.color)
                                  .Self()
                                  .SetActive(false);
    attacks.stateUnlockPanel->Get<DisableAllitems>()->DeactiveObjectsList.push_back(row->currentStateSprite);

    auto& overlay = lock.Self().SetActive(false).Add<CheckStateWithConfig>();
    overlay.stateName = name;
    overlay.LockButton = lock.Self();
    return overlay;
}

}  // namespace content
