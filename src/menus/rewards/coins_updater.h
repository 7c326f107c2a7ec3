#pragma once

#include "core/prelude.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"

namespace game {

/// A coin text that counts up in steps of 50, and ends on the stored balance.
class CoinsUpdater : public Component {
public:
    Ref<ui::Text> coinText;
    void UpdateCoins(int startAmount, int EndAMount) { StartRoutine(CountUp(startAmount, EndAMount)); }

private:
    Routine CountUp(int64_t shown, int end) {
        co_await Seconds(0.5f);
        while (shown <= end) {
            coinText->text = std::to_string(shown += 50);
            co_await NextFrame();
        }
        coinText->text = std::to_string(prefs::GetInt("Coins"));
    }
};

}  // namespace game
