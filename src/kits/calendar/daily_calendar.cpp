/*
 * Offers one reward for each local calendar day and keeps its progress in two prefs, the last day
 * claimed and the date of that claim. Show derives all marks and texts from them. Missed dates do
 * not set the progress back.
 */
#include "kits/calendar/daily_calendar.h"

#include <ctime>

#include "engine/scene/timing.h"
#include "engine/storage/prefs.h"

namespace kits {
namespace {

const std::string kLastDay = "DailyRewardDay", kLastDate = "DailyRewardDate";

}  // namespace

int DailyCalendar::Today() const {
    using namespace std::chrono;
    // Counts days from the local date, so that the day turns at local midnight and not at UTC's.
    const std::time_t time = system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(
        sys_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday).time_since_epoch().count());
}

bool DailyCalendar::CanClaim() const { return Today() > prefs::GetInt(kLastDate, -1); }

// Days count from 1. With seven of them, 0 gives 1, 3 gives 4 and 7 starts again at 1.
int DailyCalendar::NextDay() const {
    const int last = prefs::GetInt(kLastDay);
    return last < 1 || last >= std::ssize(days) ? 1 : last + 1;
}

void DailyCalendar::Claim() {
    if (!CanClaim()) return;
    const int day = NextDay();
    prefs::SetInt(kLastDate, Today());
    prefs::SetInt(kLastDay, day);
    Show();
    onClaimPrize.Raise(day);
}

void DailyCalendar::OnStart() {
    Show();
    panel->SetActive(CanClaim());
}

void DailyCalendar::OnFrame() {
    // Midnight may pass while the menu is open.
    if (timing::Frame() % 60 == 0) Show();
}

void DailyCalendar::Show() {
    const bool due = CanClaim();
    // After a full round a due reward gives 0 here, which clears the old marks.
    const int claimed = due ? NextDay() - 1 : prefs::GetInt(kLastDay);
    for (int i = 0; i < std::ssize(days); ++i) {
        SetAllActive({days[i].claimedMark}, i < claimed);
        SetAllActive({days[i].dueMark}, due && i == claimed);
    }
    SetAllActive({dueBadge}, due);
    claimButton->interactable = due;
    statusText->text = due ? "Today's reward is ready!" : "Come back tomorrow for the next reward.";
}

}  // namespace kits
