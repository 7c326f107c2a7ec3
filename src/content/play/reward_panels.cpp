/*
 * Builds the quest completion dialog, the rate-us prompt and the offers of coins for a video.
 * BuildRewardPanels makes two screens and three builders fill them, storing windows, texts and
 * buttons in CustomeAdCaller, whose methods many of the buttons call; Home and Next on the
 * completion dialog go to GameManager. Dialogs are filled first and then hidden, so they are ready
 * but switched off when the scene starts.
 */
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "menus/rate_us.h"
#include "platform/device.h"
#include "services/ads/ad_panels.h"

namespace content {
using namespace theme;

namespace {

void BuildCompletion(GameplayScene& scene, Object& screen) {
    CustomeAdCaller& ads = scene.ads;
    Dialog dialog(screen, "Quest Completed", {1320, 760});
    ads.HeaderText = dialog.title;
    Object& hero = Group(dialog.body, "Hero", Left(10, 0, 460, 460));
    // Made before the portrait so that it lies behind it. The negative fill lets the glow reach 30
    // past the edges of the hero's box.
    ads.BG = Pulse(Picture(hero, theme::Glow(), Fill(-30), WithAlpha(colors::Accent, 0.7f)));
    // Switches the glow back on whenever the dialog opens, whatever state it was left in.
    WhenOn(dialog.root, [&ads] { ads.BG->SetActive(true); });
    Picture(hero, HeroPortrait(), Fill());
    ads.RobotLandParticle = AddSound(hero, sounds::Thud());

    Object& rows = Column(dialog.body, Right(0, 0, 700, 480), 14);
    // Adds a line to the column and returns its value text, which starts at 0 and is filled in
    // later. The name's right inset of 240 keeps it clear of the value, which takes up 28 + 200 =
    // 228.
    auto row = [&](const char* icon, const char* name, Color color) {
        Object& plate = Panel(rows, name, Sized(700, 84), colors::Card);
        Icon(plate, icon, Left(22, 0, 52, 52), color);
        Label(plate, name, Inset(96, 0, 240, 0), 38, colors::Text, kAlignLeft);
        ui::Text& value = Heading(plate, "0", Right(28, 0, 200, 70), 46, color, kAlignRight);
        value.Self().Add<AudioSource>(sounds::Coin()).volume = 0.2f;
        return Ref(value);
    };
    // Rows stand in the order of these calls. Four of them take 4 * 84 + 3 * 14 = 378 of the
    // column's 480, so a fifth would just fit, at 476.
    ads.Time_Text = row("timer", "Time", colors::Text);
    ads.Level = row("flag", "Level", colors::Text);
    ads.Reward = row("gift", "Reward", colors::Text);
    ads.Total = row("trophy", "Total", colors::Coin);

    ads.HomeButton = dialog
                         .AddButton("<icon=home> Home", ACTION(scene.game, GameManager, QuestComplete_Btn_HomeClick),
                                    Tone::Plain, "H")
                         .Self();
    // The button's own label is empty. A fixed "x2" and a separate number lie on it instead, so
    // the number can change through DoubleCoinsText alone.
    Object& twice = dialog.AddButton("", ACTION(ads, CustomeAdCaller, DoubleCoinsReward), Tone::Good, "X").Self();
    Heading(twice, "<icon=video> x2", Inset(24, 10, 180, 10), 40);
    ads.DoubleCoinsText = Heading(twice, "0", Right(24, 0, 150, 80), 40);
    ads.RewardedDubleConins = twice;
    ads.NextButton = dialog
                         .AddButton("Next <icon=play>", ACTION(scene.game, GameManager, QuestComplete_Btn_NextClick),
                                    Tone::Primary, "Return")
                         .Self();
    TextButton(dialog.panel, "<icon=video> +200", TopRight(24, 14, 220, 96), ACTION(ads, CustomeAdCaller, AddCoins),
               Tone::Plain, "C");
    // This field holds the whole completion dialog, not a separate waiting notice.
    ads.WaitingForAdWindow = dialog.Hidden();

    Object& tap = Backdrop(screen, "TapToContinue", 0.45f).SetActive(false);
    Pulse(Heading(tap, "Tap to continue", Center(0, -200, 1000, 110), 68), 0.04f);
    // The backdrop itself is the button, so a tap anywhere on it counts. A press scale of 1 keeps
    // the whole screen from shrinking under the finger.
    MakeButton(tap, ACTION(ads, CustomeAdCaller, GotoGameplay)).pressScale = 1;
    tap.Get<ui::Button>()->keys = {"Return"};
    ads.ShowTapToContinue = tap;
}

void BuildRateUs(GameplayScene& scene, Object& screen) {
    CustomeAdCaller& ads = scene.ads;
    ads._RateUsNow = scene.managers.Add<RateUsNow>();
    Dialog prompt(screen, "Enjoying Alloy City?", {960, 480});
    Label(prompt.panel, "Tap a star to rate the game.", TopStrip(130, 70), 38);
    Object& row = Row(prompt.panel, BottomStrip(70, 150), 16);
    for (int stars = 1; stars <= 5; ++stars) {
        Object& slot = Panel(row, "Star", Sized(150, 150), colors::Card);
        Icon(slot, "star-outline", Fill(14), colors::Muted);
        // The lit star lies over the outline and starts switched off. The list is filled in rising
        // order, so index 2 is the third star, whose slot also answers to key 3.
        Object& lit = PopIn(Icon(slot, "star", Fill(10), colors::Coin)).SetActive(false);
        AddSound(lit, sounds::Tick());
        ads.RateUsStars.push_back(lit);
        MakeButton(slot, ACTION(ads, CustomeAdCaller, OpenGoogleRateUs, stars), std::to_string(stars));
    }
    // The close button gets two actions, one to close the prompt and one to send the event.
    prompt.AddClose(ACTION(ads, CustomeAdCaller, OnCloseRateus))
        .Bind(ACTION(ads, CustomeAdCaller, SendEventOnRateUsClose));
    ads.RateUsWindow = prompt.Hidden();

    Dialog review(screen, "Thank You!", {900, 480});
    const std::string& page = platform::OperatorSettings().rateUsLink;
    ui::Text& text = review.AddText("We are glad that you like Alloy City.");
    // With no store page set, the thanks stay plain text. Otherwise the id in the link tag must
    // match the "store" key given to HrefManager, and the text has to catch touches for the link
    // to be tapped.
    if (!page.empty()) {
        text.text += "\n<link=store><color=#38C2FF>Write a review</color></link>";
        text.catchesTouches = true;
        text.Self().name = "StoreLink";
        text.Self().Add<HrefManager>().hyperLinkDetails = {{"store", page}};
    }
    // OK both closes the dialog and tells ReviewManager that it was closed.
    review.AddButton("OK", Close(review.root), Tone::Primary, "Return")
        .Bind({"", platform::ReviewManager::DialogClosed});
    // The capture refers to the root object and not to `review`, a local that is gone once this
    // function returns.
    platform::ReviewManager::onShowDialog.Subscribe(review.Hidden(), [&root = review.root] { root.SetActive(true); });
}

void BuildOffers(CustomeAdCaller& ads, Object& screen) {
    // Builds one offer. `kind` goes into the button names, as in "Gift_WatchAd_btn"; the two
    // buttons go back to the caller through the Ref parameters, and the hidden window is the
    // result.
    auto offer = [&](const std::string& kind, const char* title, const char* icon, const char* text,
                     Ref<ui::Button>& watch, Ref<ui::Button>& close) {
        Dialog dialog(screen, title, {900, 600});
        Pulse(Icon(dialog.body, icon, Top(0, 10, 170, 170), colors::Coin));
        Label(dialog.body, text, BottomStrip(0, 120), 38);
        watch = dialog.AddButton("<icon=video> Watch", Named(kind + "_WatchAd_btn"), Tone::Good, "Return");
        close = dialog.AddButton("No thanks", Named(kind + "_Close_btn"), Tone::Plain, "Escape");
        AddSound(dialog.root, sounds::Popup());
        return Ref(dialog.Hidden());
    };
    ads.Gift_AdPanel = offer("Gift", "A Gift Box", "gift", "Watch a short video to open it.", ads.Gift_WatchAd_btn,
                             ads.Gift_Close_btn);
    ads.Bonus_AdPanel = offer("Bonus", "A Bonus Box", "package-variant", "Watch a short video to claim the bonus.",
                              ads.Bonus_WatchAd_btn, ads.Bonus_Close_btn);
    ads.Free_AdPanel = offer("Free", "Free Coins", "coin", "Watch a short video for 1000 coins.", ads.Free_WatchAd_btn,
                             ads.Free_Close_btn);

    // The text is kept first because the popup is found as its parent. It starts empty and needs
    // its words before it is shown.
    ads.RewardAddedPopupText = Notice(screen, "", Top(0, 230, 700, 100));
    ads.RewardAddedPopup = ads.RewardAddedPopupText->Self().Parent();
    // The 200 matches the "+200" button on the completion dialog; change the two texts together.
    ads.CongratulationRewardedVideo =
        Notice(screen, "<icon=coin> 200 coins added!", Top(0, 40, 700, 100)).Self().Parent();
    // The cash sound goes to the two popups about a reward, and not to the one about a missing
    // video.
    for (auto& paid : {ads.RewardAddedPopup, ads.CongratulationRewardedVideo}) AddSound(*paid, sounds::Cash());
    ads.RewardedVideoNotAvailable =
        Notice(screen, "No video is available right now.", Top(0, 40, 800, 100)).Self().Parent();

    Dialog noAd(screen, "No Ad");
    noAd.AddText("There is no ad to show right now.");
    noAd.AddButton("Back", ACTION(ads, CustomeAdCaller, NoAdsToDisplayBack), Tone::Primary, "Return");
    ads.NoAdToDisplayWindow = noAd.Hidden();
}

}  // namespace

// A screen meant to lie between these two needs an order from Panels + 3 to Panels + 7.
void BuildRewardPanels(GameplayScene& scene) {
    BuildCompletion(scene, Screen(scene.panels, "Completion", order::Panels + 2));
    // The lucky spin opens together with the rate-us prompt, and lies between these two.
    Object& above = Screen(scene.panels, "Offers", order::Panels + 8);
    BuildRateUs(scene, above);
    BuildOffers(scene.ads, above);
}

}  // namespace content
