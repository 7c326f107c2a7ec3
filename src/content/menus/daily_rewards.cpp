/*
 * Builds the daily gift interface: a button with a badge that opens a dialog with one card per
 * day, and a second dialog that congratulates on a prize. Two components on the returned root do
 * the work. DailyCalendar receives the cards, the status text and the claim button, while
 * DailyPrize receives the calendar and the widgets of the second dialog.
 */
#include "content/menus/daily_rewards.h"

#include "content/sounds/sounds.h"
#include "kits/calendar/daily_calendar.h"
#include "menus/rewards/coin_rewards.h"
#include "platform/device.h"

namespace content {
using namespace theme;
using game::DailyPrize;
using kits::DailyCalendar;

namespace {

DailyCalendar::Day AddDay(Object& row, int day) {
    // Days count from 1 and the table from 0.
    const int coins = DailyPrize::kCoins[day - 1];
    // Days 1 and 2 show a coin, 3 and 4 a stack of cash, and later ones a gift.
    const Sprite picture = Sprite::Icon(day < 3 ? "coin" : day < 5 ? "cash-multiple" : "gift");
    Object& card = Panel(row, "Day", Sized(230, 300), colors::Card);
    Label(card, fmt::format("Day {}", day), TopStrip(16, 50), 36, colors::Muted);
    // The picture grows with the day, from 102 on day 1 to 150 on day 5.
    const float size = 90.f + 12 * day;
    Picture(card, picture, Center(0, 4, size, size), colors::Coin);
    Heading(card, std::to_string(coins), BottomStrip(18, 60), 46);
    Object& due = Pulse(Picture(card, RoundedOutline(), Fill(-6), colors::Accent), 0.03f);
    // Added last so that it lies over the rest of the card. The tick is its child and so shows and
    // hides with it.
    Object& claimed = Picture(card, Rounded(), Fill(), WithAlpha(colors::Ink, 0.7f)).Self();
    Icon(claimed, "check", Sized(140, 140), colors::Good);
    return {coins, "Coins", picture, due, claimed};
}

}  // namespace

Object& BuildDailyRewards(Object& parent, Place place) {
    Object& root = Group(parent, "DailyRewards", place);
    auto& calendar = root.Add<DailyCalendar>();
    // Hands over the function itself, not a time, so the calendar can ask for the current time
    // whenever it needs it.
    calendar.now = platform::Now;
    ui::Button& opener = TextButton(root, "<icon=calendar-check> DAILY GIFT", Fill(),
                                    ACTION(calendar, DailyCalendar, Open), Tone::Plain);
    calendar.dueBadge = Pulse(Picture(opener, Disc(), TopRight(-10, -10, 36, 36), colors::Bad), 0.2f);

    Object& screen = Screen(root, "Panels", order::Panels);
    Dialog dialog(screen, "Daily Rewards", {1380, 720});
    Object& row = Row(dialog.body, TopStrip(10, 300), 24);
    // The table's length sets the number of cards, and the cards go in by day, so index 0 is day
    // 1.
    for (int day = 1; day <= std::ssize(DailyPrize::kCoins); ++day) calendar.days.push_back(AddDay(row, day));
    calendar.statusText = Label(dialog.body, "", BottomStrip(10, 60), 36);
    calendar.claimButton = dialog.AddButton("Claim", ACTION(calendar, DailyCalendar, Claim), Tone::Good, "Return");
    dialog.AddClose();
    calendar.panel = dialog.Hidden();

    auto& prize = root.Add<DailyPrize>();
    prize.calendar = calendar;
    Dialog reward(screen, "Congratulations!", {820, 600});
    prize.rewardImage = Picture(reward.body, {}, Top(0, 0, 190, 190), colors::Coin);
    Pulse(prize.rewardImage);
    prize.rewardText = Heading(reward.body, "", BottomStrip(10, 80), 52);
    // OK closes both dialogs: the button's own action closes this one, and the added binding
    // closes the calendar behind it.
    reward.AddButton("OK", Close(reward.root), Tone::Primary, "Return").Bind(Close(dialog.root));
    AddSound(reward.root, sounds::Cash());
    prize.rewardPanel = reward.Hidden();
    return root;
}

}  // namespace content
