// The coins that the world and the calendar give.
#pragma once

#include "engine/ui/widgets.h"
#include "player/stations/stations.h"

namespace kits {
class DailyCalendar;
}

namespace game {

/// A dropped pack of coins, which lasts until it is taken or its time is up.
class CoinsPickup : public Component {
public:
    bool PickedUp = false;
    int Coins = 0;
    float AutoDestructTime = 20;  ///< seconds
    Ref<Object> CoinsMesh, PickupParticle;
    std::shared_ptr<AudioClip> CoinCound;

    void AutoDestruct() { Self().Destroy(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnSwitchOn() override { CallAfter(AutoDestructTime, &CoinsPickup::AutoDestruct); }
    void OnSwitchOff() override;
};

class ATMTrigger : public ServiceTrigger {
public:
    Ref<Object> CoinShower;

    void RechargeATM() { Recharge(); }

private:
    void Serve() override;
};

/// A box that offers coins for a video to the player who touches it.
class InGameRewardsHandler : public Component {
public:
    enum class Rewards { GiftReward, Bonus };
    Rewards CurrentReward = Rewards::GiftReward;
    Ref<Object> ChildObject;

    void SetListeners();
    void SetAdPanelActive(bool active);
    Ref<ui::Button> GetWatchAdButton() const;
    Ref<ui::Button> GetCloseAdButton() const;
    void GiveRewards();
    Routine EnableRewardCollider(float seconds);
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsGift() const { return CurrentReward == Rewards::GiftReward; }
    void SetShown(bool shown);
    void Watch();
    void Close();
};

/// Pays the day that the calendar beside it hands out, and says so.
class DailyPrize : public Component {
public:
    static constexpr std::array<int, 5> kCoins{1000, 2000, 3000, 5000, 10000};

    Ref<kits::DailyCalendar> calendar;
    Ref<Object> rewardPanel;
    Ref<ui::Image> rewardImage;
    Ref<ui::Text> rewardText;

    /// `day` counts from 1.
    void OnClaimPrize(int day);

private:
    void OnCreate() override;
};

}  // namespace game
