/*
 * Builds the robot's on-screen controls and wires them to the components on its body. AddControls
 * makes the screen first, because the crosshairs, the button groups and the ammo plate hang below
 * it, and stores the parts in `Robot` for later callers. Walking and flying have a group of
 * buttons each. AddWeaponButton and AddStamina build on what AddControls has stored, so they come
 * after it; AddStamina also needs the walking ability and the hub's animator in place.
 */
#include "content/effects/effects.h"
#include "content/robot/robot_parts.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "content/ui/theme.h"
#include "player/robot/movement.h"
#include "player/robot/stamina.h"
#include "player/weapons/weapons.h"

namespace content {

using namespace Ostrel;
using namespace theme;

namespace {

/// Four brackets on a ring, edged in black so that any tint reads against the city.
TexturePtr Reticle() {
    return Cached("Reticle", [] {
        return effects::PaintTexture("Reticle", 96, [](Vec2 at) {
            // Absolute values fold the four quarters into one, so the shape is described once and
            // appears four times.
            Vec2 p = glm::abs(at);
            // Negative means inside, and `max` keeps what is inside both terms: a ring of radius
            // .72, cut away near the axes. At (.72, 0) the ring gives -.05 but the cut gives .26,
            // so the point is out.
            float arc = std::max(std::abs(Length(p) - .72f) - .05f, .26f - std::min(p.x, p.y));
            // The ticks sit in the gaps of the ring: each lies along an axis from .5 to .9 and
            // reaches .04 to either side of it.
            float tick = std::max(std::min(p.x, p.y) - .04f, std::abs(std::max(p.x, p.y) - .7f) - .2f);
            float outside = std::min(arc, tick);
            // White at 0 turns to black by .02, where the opacity is down to .6. The edge then
            // fades out between .04 and .07.
            return Color(Vec3(InverseLerp(.02f, 0, outside)),
                         Lerp(1, .6f, outside * 50) * InverseLerp(.07f, .04f, outside));
        });
    });
}

AudioClipPtr Breathing() {
    std::vector<synth::Tone> gasps;
    // The bursts start .45 s apart and last .4 s, so they do not overlap. The volume falls from 1
    // to .5, and the odd ones have the lower cutoff, which makes two sounds in turn.
    for (int i = 0; i < 6; ++i) {
        gasps.push_back({.wave = synth::Noise,
                         .start = i * .45f,
                         .length = .4f,
                         .volume = 1 - i * .1f,
                         .attack = .12f,
                         .decay = 1,
                         .lowpass = i % 2 ? 900.f : 1700.f,
                         .highpass = 350});
    }
    return synth::Effect("HeavyBreathing", gasps, {.loudness = .7f});
}

Object& AxisButton(Object& parent, const std::string& axis, float value, Face face, Place place) {
    // The name has to be made before `face` is moved away. The label in it tells two buttons of
    // one axis apart, as in UpDown(Up) and UpDown(Down).
    std::string name = fmt::format("{}({})", axis, face.label);
    auto& button = PlayButton(parent, name, std::move(face), place);
    button.axis = axis;
    button.axisValue = value;
    return button.Self();
}

void AddFlightButtons(Robot& robot) {
    Object& group = Group(*robot.controls, "Flight").SetActive(false);
    constexpr float kTurn = .4f;
    AxisButton(group, "UpDown", 1, {"arrow-up-bold", "Up", "Space"}, BottomRight(70, 70, 180, 180));
    AxisButton(group, "UpDown", -1, {"arrow-down-bold", "Down", "Left Shift"}, BottomRight(290, 40, 150, 150));
    AxisButton(group, "RightLeft", kTurn, {"rotate-right", "Right", "X"}, BottomRight(470, 40, 130, 130));
    AxisButton(group, "RightLeft", -kTurn, {"rotate-left", "Left", "Z"}, BottomRight(630, 40, 130, 130));
    robot.buttons->flyingButton = {group};

    // A child of the screen and not of either group, so it stays in reach when the walking or the
    // flight buttons are off.
    robot.flyButton =
        PlayButton(*robot.controls, "FlyingInput", {"rocket", "Fly", "Q"}, BottomRight(70, 290, 130, 130)).Self();
    Object& lit = Picture(*robot.flyButton, Ring(.1f), Fill(-4), colors::Energy).Self().SetActive(false);
    robot.body->Get<FlyingAbility>()->buttonToTurnOn.emplace_back(lit);
}

void AddAmmoCounter(Robot& robot, Object& parent) {
    // The counter sits on the controls and not on its plate, since the plate starts switched off.
    auto& ammo = robot.controls->Add<AmmoCounter>();
    Object& plate = Picture(parent, Rounded(), BottomRight(630, 70, 180, 70), colors::Panel).Self().SetActive(false);
    ammo.inventory = robot.inventory;
    ammo.display = plate;
    ammo.MagCounter = Heading(plate, "0", Left(8, 0, 80, 60), 46, colors::Accent, kAlignRight);
    ammo.InventoryCounter = Label(plate, "/ 0", Right(6, -3, 78, 50), 30, colors::Muted, kAlignLeft);
    robot.ammo = ammo;
}

}  // namespace

Crosshairs AddCrosshairs(Object& screen) {
    ui::Image& dot = Picture(screen, Disc(), Sized(12, 12), WithAlpha(colors::Ink, .6f));
    Picture(dot, Disc(), Fill(2.5f));
    Object& locked = Picture(screen, Reticle(), Sized(72, 72)).Self();
    auto kick = std::make_shared<AnimationController>();
    kick->State("Still");
    Pose open{{"", {}, {}, Vec3(1.35f)}};
    // A shot starts from the opened pose and is back at the plain one after .14 s; the return to
    // Still then takes no blend.
    kick->State("Shooting", Clip("Shooting", .14f).Key(0, open).Key(1, {})).Then("Still", 0);
    locked.Add<CrossHairScript>().crossHairAnim = locked.Add<Animator>(kick);
    return {dot.Self(), locked.Get<ui::Box>()};
}

// The body must already carry the flying ability, and the hub and the inventory must be set.
// `controls` and `buttons` are filled early because the helpers called further down read them.
void AddControls(Robot& robot, Object& screens) {
    Object& screen = Screen(screens, "RobotControls", order::Controls);
    robot.controls = screen;
    robot.buttons = robot.body->Add<HandleGamePlayButtons>();
    robot.crosshairs = AddCrosshairs(screen);
    auto& pad = LookPad(screen);
    // The camera turns slowly enough for the stick to steer it, so the pad makes up for that.
    pad.sensitivity = 5;
    robot.lookPad = pad.Self();
    robot.stick = Stick(screen).Self();

    Object& onFoot = Group(screen, "OnFoot");
    robot.body->Get<FlyingAbility>()->buttonToTurnOff = {onFoot};
    Sprite fist = WeaponPicture(weapon_slots::Fists);
    robot.fireButton =
        PlayButton(onFoot, "Fire1", {.label = "Attack", .key = "F", .picture = fist}, BottomRight(60, 60, 200, 200))
            .Self();
    robot.jumpButton =
        PlayButton(onFoot, "Jump", {"arrow-up-bold", "Jump", "Space"}, BottomRight(290, 40, 150, 150)).Self();
    robot.sprintButton =
        PlayButton(onFoot, "Sprint", {"run", "Sprint", "Left Shift"}, BottomRight(470, 40, 130, 130)).Self();
    robot.ropeButton =
        PlayButton(onFoot, "Rope", {"anchor", "Rope", "E", colors::Energy}, BottomRight(250, 230, 130, 130)).Self();
    robot.buttons->ropeButton = robot.ropeButton;
    robot.buttons->ropeLayerMask = kRopeLayers;
    AddFlightButtons(robot);
    AddAmmoCounter(robot, onFoot);

    auto& icons = robot.body->Add<InventoryGamePlayUIUpdater>();
    icons.combatSprite = fist;
    // The weapon's picture is found by its sprite, so the other images of the button are left out.
    // This works because the button was built with the same `fist`.
    for (auto& image : robot.fireButton->GetAllInChildren<ui::Image>()) {
        if (image->sprite == fist) icons.weaponIcon.push_back(image);
    }
    // OnInit runs when the hub raises its event and not here, so the icons are filled in
    // beforehand.
    robot.hub->onInit.Subscribe(icons, &InventoryGamePlayUIUpdater::OnInit);
}

void AddWeaponButton(const Robot& robot, Action action) {
    // The fire button's parent is the OnFoot group, so this button is switched off along with the
    // rest of that group.
    RoundButton(robot.fireButton->Parent(), std::move(action), {"sword", "Weapon", "Tab"},
                BottomRight(420, 215, 120, 120));
}

PlayerStamina& AddStamina(const Robot& robot, Object& panels) {
    auto& stamina = robot.body->Add<PlayerStamina>();
    stamina.playerAnimator = robot.hub->mAnimator;
    stamina.movementAbility = robot.body->Get<FreeMovementAbility>();
    // Stamina and the walking ability hold each other, so the link has to be set on both sides.
    stamina.movementAbility->playerStamina = stamina;
    stamina.heavyBreathingSoundAudioSrc = robot.body->AddChild("Breath").Add<AudioSource>(Breathing());
    stamina.staminaRefilledParticles =
        effects::AddOneOff(*robot.body, "StaminaRefilled", effects::Aura(colors::Energy));
    AddSound(*stamina.staminaRefilledParticles, sounds::Charge());

    stamina.staminaImage = Bar(robot.controls, TopLeft(396, 84, 234, 28), colors::Energy, "run");
    stamina.LowStaminaBlinker =
        Pulse(Picture(stamina.staminaImage->Self().Parent(), RoundedOutline(12), Fill(-5), colors::Bad), .05f, 3)
            .SetActive(false);

    Object& screen = Screen(panels, "StaminaPrompt", order::Panels + 1);
    Dialog dialog(screen, "Low stamina");
    dialog.AddText("Your robot is out of breath.\nWatch a video to refill its stamina now, or let it rest.");
    dialog.AddButton("<icon=video> Refill", ACTION(stamina, PlayerStamina, WatchAdToRestoreStamina), Tone::Good,
                     "Return");
    // Rest calls the stamina component and also closes the dialog through the extra binding.
    // Refill has no such binding and leaves the dialog to the component.
    dialog.AddButton("Rest", ACTION(stamina, PlayerStamina, ClosePopup), Tone::Plain, "Escape")
        .Bind(Close(dialog.root));
    stamina.StaminaDownPopup = dialog.Hidden();
    // Keeps the object around the text and not the text itself, so that the whole notice can be
    // shown or hidden at once.
    stamina.NoVideoAvailable =
        Notice(screen, "No video is available right now.", Top(0, 140, 1000, 100)).Self().Parent();
    return stamina;
}

}  // namespace content
