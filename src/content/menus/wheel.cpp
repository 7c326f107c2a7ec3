/*
 * Builds the lucky wheel's screen: a disc of eight prizes, a frame that names the prize, the spin
 * controls and the reward panel. One table of prizes feeds the painted face, the sectors, the
 * pictures in the frame and the coin amounts in the configuration, all by the same index. The
 * functions here create the elements and store them in the wheel's, spin counter's and reward's
 * components, which the game code then drives. Some elements need others to exist first, such as
 * the prize frame before the disc, so the build order matters.
 */
#include "content/menus/wheel.h"

#include "content/effects/emitter.h"
#include "content/menus/shop_items.h"
#include "content/menus/stage.h"
#include "content/sounds/sounds.h"
#include "menus/rewards/coins_updater.h"
#include "menus/shop/carousels.h"
#include "menus/wheel/fortune_wheel.h"

namespace content {

using namespace theme;
using namespace Brindmoor;

namespace {

// The bulbs stand 360 / 24 = 15 degrees apart.
constexpr int kLights = 24;
constexpr float kDiameter = 760;

// A prize is either coins or a skin: `coins` at 0 means a skin, and then `category` and `skin` say
// which one.
struct Prize {
    const char* label;
    int coins;
    InventoryCategory category;
    int skin;
    uint32_t color;
};
constexpr auto kCoins = InventoryCategory::None;
// Listed clockwise from the top. BuildRewardPanel reads the skins from positions 0, 2, 4 and 6, so
// a new order here has to be followed there.
constexpr Prize kPrizes[] = {
    {"Robot Skin", 0, InventoryCategory::Robot, 3, 0x4FA8F0}, {"1000", 1000, kCoins, 0, 0x7A45C9},
    {"Car Skin", 0, InventoryCategory::Vehicle, 3, 0xF5A03A}, {"2000", 2000, kCoins, 0, 0x1F8F86},
    {"Tiger Skin", 0, InventoryCategory::Tiger, 1, 0xE2504A}, {"3000", 3000, kCoins, 0, 0x2D55C0},
    {"SMG Skin", 0, InventoryCategory::SMG, 2, 0x8CCB4A},     {"4000", 4000, kCoins, 0, 0xB93A9C}};
constexpr int kSectors = std::size(kPrizes);
constexpr float kSectorAngle = 360.f / kSectors;

// Angles start at the top, unlike the usual sine and cosine: 0 gives (0, radius) and 90 gives
// (radius, 0).
Vec2 Clockwise(float degrees, float radius) {
    return Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))) * radius;
}

Sprite WheelFace() {
    return Sprite::Lazy([] {
        return effects::PaintTexture("Wheel", 512, [](Vec2 at) {
            // `turn` counts sectors clockwise, and the added half centres sector 0 on the top.
            // Straight up gives 0.5, so sector 0; 30 degrees gives 30 / 45 + 0.5 = 1.17, so sector
            // 1.
            float turn = Repeat(Degrees(std::atan2(at.x, at.y)) / kSectorAngle + 0.5f, kSectors), radius = Length(at);
            // Whole values of `turn` are the borders between sectors. The angle to the nearest one
            // times the radius is a length, which keeps the spokes equally wide from hub to rim.
            float toSpoke = Radians(std::abs(turn - std::round(turn)) * kSectorAngle) * radius;
            // The remainder keeps the index in the table should rounding bring `turn` up to 8. The
            // colour brightens from 0.62 at the hub to 1.04 at the rim.
            Color color = Rgb(kPrizes[static_cast<int>(turn) % kSectors].color) * (0.62f + 0.42f * radius);
            // The pale spoke gives way to the sector's colour between 0.005 and 0.009 from the
            // border, and the disc fades out over the last 0.005 of its radius.
            return WithAlpha(Lerp(Rgb(0xFFE9A8), color, (toSpoke - 0.005f) * 250), Clamp01((1 - radius) * 200));
        });
    });
}

// A solid core that ends at half the radius, within a halo that thins out towards the edge. A halo
// of 0 leaves the bare core, as for an unlit bulb.
Sprite Bulb(Color core, float halo) {
    return effects::PaintTexture("Bulb", 32, [=](Vec2 at) {
        return WithAlpha(core, std::max(Clamp01((0.5f - Length(at)) * 12), halo * Clamp01(1 - Length(at))));
    });
}

// For coins the returned image is the icon inside the group, inset by a tenth of the height, so
// switching it off leaves the empty group on.
ui::Image& PrizePicture(Node parent, const Prize& prize, Place place) {
    if (prize.coins == 0) return Picture(parent, ItemPortrait(prize.category, prize.skin), place);
    return Icon(Group(parent, "Coins", place), "coin", Fill(place.size.y * 0.1f), colors::Coin);
}

/// Names the prize in the frame while the wheel's own label there is blank, as it is once a prize is paid.
class PrizeCaption : public Component {
public:
    explicit PrizeCaption(const FortuneWheel& wheel) : wheel(wheel) {}

private:
    // The loop stops at once while the wheel's label has text, which leaves this caption empty, so
    // the two never show together. Otherwise it looks for the prize picture that is on; picture i
    // and sector i belong together because BuildDisc adds both in one pass.
    void OnLateFrame() override {
        std::string name;
        for (int i = 0; i < kSectors && wheel.selectedText->text.empty(); ++i) {
            if (wheel.AllRewardImages.at(i)->IsOn())
                name = wheel.wheelPartsParent->Child(i).Get<WheelPart>()->CurrentReward;
        }
        Self().Get<ui::Text>()->text = name;
    }
    const FortuneWheel& wheel;
};

// Later elements lie over earlier ones: gold rim, bulbs, face, hub, pointer. The sectors hang on
// the turning face, while the rest hangs on the stage and stays still.
void BuildDisc(FortuneWheel& wheel, Object& stage, Object& prizeFrame) {
    Picture(stage, Disc(), Fill(-48), Rgb(0xE2A52E)).bottomShade = {0.7f, 0.55f, 0.4f, 1};
    wheel.lightsParent = Group(stage, "Lights");
    for (int i = 0; i < kLights; ++i) {
        // The bulbs' centres are 402 from the middle. With a half width of 26 they just reach the
        // rim's edge at 380 + 48 = 428.
        Vec2 at = Clockwise(360.f * i / kLights, kDiameter / 2 + 22);
        ui::Image& bulb = Picture(wheel.lightsParent, {}, Center(at.x, at.y, 52, 52));
        bulb.Self().Add<DotLight>().spRend = bulb;
    }
    wheel.wheelToRotate = Picture(stage, WheelFace(), Fill()).Self();
    wheel.wheelToRotate->Add<WheelIdleRotation>().sectorDegrees = kSectorAngle;
    wheel.wheelPartsParent = Group(wheel.wheelToRotate, "Sectors");
    for (int i = 0; i < kSectors; ++i) {
        const Prize& prize = kPrizes[i];
        // Each sector is turned clockwise by its index, to match the painted face: sector 2 is at
        // -90 degrees, on the right. Its contents can then be placed as if it were at the top.
        auto& part = Group(wheel.wheelPartsParent, prize.label)
                         .SetLocalRotation(Euler(0, 0, -i * kSectorAngle))
                         .Add<WheelPart>();
        part.CurrentReward = prize.coins > 0 ? fmt::format("{} Coins", prize.coins) : prize.label;
        Heading(part, prize.label, Center(0, 318, 210, 50), prize.coins > 0 ? 46 : 36);
        PrizePicture(part, prize, Center(0, 222, 136, 136));
        // Half a sector back is the border with the previous one, so each spoke gets a single peg.
        Vec2 peg = Clockwise(-kSectorAngle / 2, kDiameter / 2 - 14);
        part.pointCollider = Picture(part, Disc(), Center(peg.x, peg.y, 22, 22)).Self().Add<DotForSound>();
        // The large picture goes into the fixed frame, not onto the disc, and starts off. The list
        // must keep the sectors' order, as PrizeCaption looks up names by it.
        part.CurrentRewardImage = PrizePicture(prizeFrame, prize, Sized(210, 210)).Self().SetActive(false);
        wheel.AllRewardImages.push_back(part.CurrentRewardImage);
    }
    Icon(Picture(stage, Disc(), Sized(130, 130), Rgb(0xFFD35C)), "star", Fill(20), Rgb(0x9A5B12));
    Heading(stage, "<icon=map-marker>", Top(0, -104, 150, 150), 126, colors::Bad);
}

void BuildRewardPanel(FortuneWheel& wheel, Object& screen, ui::Text& balance) {
    // Beside the wheel, under the prize's frame, over the spin counter and button, which are locked meanwhile.
    Object& panel = PopIn(Panel(screen, "Reward", Center(470, -140, 560, 250), Rgb(0x16233F))).SetActive(false);
    wheel.RewardPanal = panel;
    auto& reward = panel.Add<RewardScript>();
    // The order is robot, car, tiger and SMG, taken from the table's even positions.
    static_cast<FourSkins&>(reward) = SkinsFor(kPrizes[0].skin, kPrizes[2].skin, kPrizes[4].skin, kPrizes[6].skin);
    AddSound(panel, sounds::Fanfare(), 0.7f);
    Object& lines = Group(panel, "Lines", Fill(24));
    reward.RewardText = Heading(lines, "", TopStrip(4, 116), 40);
    reward.CoinsText = Heading(lines, "", BottomStrip(0, 76), 60, colors::Coin);
    balance.Self().Add<CoinsUpdater>().coinText = balance;
    // The balance in the screen's corner is used here as well, so it has to be built before this
    // panel.
    reward.Coins = balance.Self();
    reward.AmountMoving = PopIn(Heading(screen, "", TopRight(40, 124, 280, 80), 60, colors::Coin)).SetActive(false);
    reward.CoinParticle = Burst(screen, TopRight(180, 90, 0, 0), Sprite::Icon("coin"), colors::Coin, 380);
    AddSound(*reward.CoinParticle, sounds::Cash());
}

// The hand pointers are attached to the buttons, so each button has to be made first.
void BuildSpinControls(FortuneWheel& wheel, CheckAvailbilityOfSpin& spins, Object& side) {
    spins.Amount = Counter(side, "ticket", "", Top(0, 376, 220, 76), colors::Accent);
    wheel.spinButton = TextButton(side, "SPIN", Top(0, 476, 420, 130), Named("spinButton"), Tone::Primary, "Space");
    wheel.SpinButtonHandPointer = Pointer(wheel.spinButton, {1, 0});
    wheel.RewardedVideoButton = TextButton(side, "<icon=movie> +1 SPIN", Top(0, 644, 420, 100),
                                           ACTION(spins, CheckAvailbilityOfSpin, ShowVideoAd), Tone::Good);
    wheel.RewardedButtonHandPointer = Pointer(wheel.RewardedVideoButton, {1, 0});
    ui::Text& countdown = Label(side, "", Top(0, 762, 420, 40), 28, colors::Muted);
    countdown.Self().Add<TimerForSpin>().timerText = countdown;
}

}  // namespace

Object& BuildFortuneWheel(Object& parent, Action back, Action next) {
    Object& screen = Screen(parent, "Fortune wheel", order::Panels).SetActive(false);
    auto& config = screen.Add<FortuneWheelConfig>();
    // Writes into existing elements and adds none, so the configuration must have room for all
    // eight. Skins are passed on as 0.
    std::ranges::transform(kPrizes, config.prizes.begin(), &Prize::coins);
    config.tingSound = sounds::Tick();
    config.illuminatiDots = {Bulb(Rgb(0x7A4A14), 0), Bulb(Rgb(0xFFFBE0), 1.2f)};
    // Starts and ends at rest, is fastest a third of the way through and then slows for a long
    // time: at half the time the wheel has made 0.69 of its turn.
    config.animationCurve = [](float t) { return 1 - std::pow(1 - t, 3.f) * (1 + 3 * t); };
    auto& wheel = screen.Add<FortuneWheel>();
    auto& spins = screen.Add<CheckAvailbilityOfSpin>();
    spins.FirebaseEvent = "SpinnerRewardedVideo";

    AddWallpaper(screen);
    AddTopBar(screen, "Lucky Spin");
    wheel.backButton = AddBackButton(screen, std::move(back));
    ui::Text& balance = Counter(screen, "coin", "", TopRight(30, 22, 280, 76));
    balance.Self().Add<setEconomy>().Coins = balance;

    wheel.Stage = Group(screen, "Stage");
    Object& side = Group(wheel.Stage, "Side", Center(470, -50, 460, 810));
    Object& frame = Panel(side, "Prize", Top(0, 10, 420, 340));
    wheel.ShowImage = Picture(frame, theme::Glow(), Top(0, 0, 280, 260), WithAlpha(colors::Energy, 0.45f));
    wheel.selectedText = Heading(frame, "", BottomStrip(20, 60, 20), 46, colors::Accent);
    Heading(frame, "", BottomStrip(20, 60, 20), 46, colors::Accent).Self().Add<PrizeCaption>(wheel);
    // Takes the glow's element as the frame for the prize pictures, so ShowImage has to be set by
    // now.
    BuildDisc(wheel, Group(wheel.Stage, "Wheel", Center(-330, -80, kDiameter, kDiameter)), wheel.ShowImage->Self());
    BuildSpinControls(wheel, spins, side);
    // Without an action there is no Next button, and the wheel's reference to it stays unset.
    if (next.run) {
        wheel.NextButton = TextButton(screen, "NEXT <icon=chevron-right>", BottomRight(20, 30, 220, 100),
                                      std::move(next), Tone::Plain, "Return")
                               .Self();
    }
    BuildRewardPanel(wheel, screen, balance);
    wheel.winParticles = Burst(screen, Center(-330, 0, 0, 0));

    Dialog noVideo(screen, "No Video");
    noVideo.AddText("No video is available right now. Please try again later.");
    // Besides closing the dialog, OK switches on the stage, which holds the wheel and the spin
    // controls.
    noVideo.AddButton("OK", Close(noVideo.root), Tone::Primary, "Escape").Bind({{}, [&wheel] {
                                                                                    wheel.Stage->SetActive(true);
                                                                                }});
    spins.videoNotAvailablePanal = noVideo.Hidden();
    return screen;
}

}  // namespace content
