#pragma once

#include <chrono>

#include "engine/ui/widgets.h"

namespace kits {

using namespace engine;

/// One prize a calendar day, in turn and then round again. It opens its panel when it starts with one due.
class DailyCalendar : public Component {
public:
    struct Day {
        int amount = 0;
        std::string unit;
        ui::Sprite picture;
        Ref<Object> dueMark, claimedMark;
    };

    std::function<std::chrono::system_clock::time_point()> now;
    std::vector<Day> days;
    Ref<Object> panel, dueBadge;
    Ref<ui::Button> claimButton;
    Ref<ui::Text> statusText;
    /// With the day, counted from 1.
    Event<int> onClaimPrize;

    /// Only on a later date than the last claim's, so setting the clock back gains nothing.
    bool CanClaim() const;
    int NextDay() const;
    void Claim();
    void Open() { panel->SetActive(true); }

private:
    void OnStart() override;
    void OnFrame() override;
    void Show();
    /// The local date, in days since 1970.
    int Today() const;
};

}  // namespace kits
