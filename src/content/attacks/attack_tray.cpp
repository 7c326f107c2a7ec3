/*
 * Builds the on-screen buttons for the robot's attacks from one table, five to a page, with a
 * sixth place for the button that turns the page. The input names in the table tie it all
 * together: they make the buttons, key the map of them, and let the end of AddAttackTray hang
 * locks, use counts and gauges on the right ones. That end part fetches the abilities from the
 * robot's body and dereferences them, so the attacks must be added before the tray.
 */
#include "content/attacks/attack_looks.h"
#include "content/attacks/attacks.h"
#include "content/menus/locks.h"
#include "content/models/palette.h"
#include "player/attacks/attack_callbacks.h"

namespace content {

using namespace Ostrel;
using namespace theme;

namespace {

struct Entry {
    std::string input, label, icon;
    uint32_t color;
    bool needsGround;  ///< hidden while it cannot start; never one that is held, or that also ends its power
};

constexpr int kPageSize = 5;
constexpr float kSide = 124, kStep = 142;

// Row order is screen order: each run of five makes a page, and the place in the run gives the
// key, 1 to 5. Moving a row moves both its button and its key.
const std::vector<Entry>& Entries() {
    using namespace palette;
    static const std::vector<Entry> entries{{"SuperKick", "Kick", "soccer", Yellow, true},
                                            {"HulkSmash", "Smash", "format-vertical-align-bottom", Sand, false},
                                            {"ThunderAttack", "Thunder", "flash", Yellow, true},
                                            {"LazerEye", "Laser", "eye", Red, false},
                                            {"FireThrow", "Fire balls", "fire", Orange, false},

                                            {"FireRainAttackInput", "Fire rain", "weather-pouring", Orange, false},
                                            {"HammerMagicAttackInput", "Hammer", "gavel", Gold, false},
                                            {"SwordMagicAttackInput", "Swords", "sword", Pink, false},
                                            {"BlueBlazeAttackInput", "Blaze", "fire", Cyan, false},
                                            {"AttractionAttackInput", "Pull", "magnet-on", Magenta, false},

                                            {"RunAttack", "Charge", "fast-forward", Red, true},
                                            {"SharkAttack", "Shark", "fish", Sky, true},
                                            {"TornadoAttack", "Tornado", "weather-windy", Silver, true},
                                            {"HorseAttack", "Horses", "paw", Amber, true},
                                            {"rotatableTornadoAttack", "Spin", "sync", Lime, false},

                                            {"FireballAttack", "Comet", "white-balance-sunny", Orange, true},
                                            {"FireTorch", "Torch", "spray", Amber, false},
                                            {"Ttornado", "Gust", "rotate-3d", Teal, false},
                                            {"WeatherEffectInput", "Storm", "weather-lightning", Sky, false},
                                            {"ChangeCloth", "Armour", "tshirt-crew", White, true}};
    return entries;
}

// Throws on a name that is not in the table, so a misspelt input stops the build instead of giving
// a blank button.
Face FaceOf(const std::string& input, std::string key = {}) {
    auto entry = std::ranges::find(Entries(), input, &Entry::input);
    if (entry == Entries().end()) throw std::out_of_range("no attack is named " + input);
    return {entry->icon, entry->label, std::move(key), Rgb(entry->color)};
}

}  // namespace

// Two columns filled in pairs, the even index at the larger offset. The division is a whole-number
// one: index 5 gives 30 across and 200 + 2 * 142 = 484 down.
Place AttackPlace(int index) { return TopRight(30 + (1 - index % 2) * kStep, 200 + index / 2 * kStep, kSide, kSide); }

ui::TouchButton& AddAttackButton(Node parent, const std::string& input, Place place, std::string key) {
    return PlayButton(parent, input, FaceOf(input, std::move(key)), place);
}

void AddAttackTray(Robot& robot, GameManager& game) {
    Object& holder = Group(robot.controls, "Attacks");
    Object& tray = Group(holder, "Tray");
    ObjectList pages;
    std::map<std::string, Ref<Object>> buttons;
    for (int i = 0; const Entry& entry : Entries()) {
        const int index = i++ % kPageSize;
        // The argument is worked out before the page is added, so pages.empty() holds for the
        // first page alone and the others start switched off.
        if (index == 0) pages.emplace_back(Group(tray, "Page").SetActive(pages.empty()));
        Object& slot = Group(pages.back(), "Slot", AttackPlace(index));
        buttons[entry.input] =
            AddAttackButton(slot, entry.input, Sized(kSide, kSide), std::to_string(index + 1)).Self();
        // The slot is handed over and not the button, so that the lock and badge hung on the
        // button below go out with it.
        if (entry.needsGround) robot.buttons->abilitiesButtons.emplace_back(slot);
    }
    auto turnPage = [pages] {
        // The page in view is read from the pages themselves, with no counter to keep in step.
        // This relies on one page being on: the first is switched on above, and each turn swaps
        // one for the next. From the last of four, (3 + 1) % 4 leads back to the first.
        const size_t shown = std::ranges::find_if(pages, [](auto& page) { return page->IsOn(); }) - pages.begin();
        pages[shown]->SetActive(false);
        pages[(shown + 1) % pages.size()]->SetActive(true);
    };
    Object& more = RoundButton(tray, {"Tray(attacks)", turnPage}, {"chevron-double-right", "More", "6", colors::Accent},
                               AttackPlace(kPageSize))
                       .Self();
    // This needs its own loop, because the total is not known until all the pages exist.
    for (size_t i = 0; i < pages.size(); ++i) {
        Object& footer = Group(pages[i], "PageNumber", *more.Get<ui::Box>());
        Heading(footer, fmt::format("{} / {}", i + 1, pages.size()), Bottom(0, -36, kSide, 34), 26);
    }
    // The forms' tray uses the same keys while it is open.
    attack_looks::Animate(holder, [&tray, controls = robot.controls, forms = Ref<Object>()](float) mutable {
        // Looked up until it is found and then kept, so the forms' tray may be built after this
        // one. Until then the attacks stay visible.
        if (!forms) forms = controls->Find("Forms");
        tray.SetActive(!forms || !forms->IsActive());
    });

    Object& body = *robot.body;
    // Gives an attack its lock and its badge of uses left, and returns the button's picture for
    // those abilities that keep it. The attack's counter name must be set by now, and the input
    // must be in the table, or at() throws.
    auto counted = [&](CharacterAbility& attack, const std::string& input) {
        Object& button = *buttons.at(input);
        attack.AttackLockingUnlocking = AddAttackLock(game, button, attack.AttackPrefsAttackCounter, FaceOf(input));
        auto& badge = Picture(button, Disc(), TopLeft(-6, -6, 44, 44), colors::Accent);
        attack.CurrentUseAvaibleAttack_text = Label(badge, "", Fill(2), 30, colors::Ink);
        return button.Get<ui::Image>();
    };
    // The counter name plus "Input" must spell a table entry: "FireRainAttack" finds
    // "FireRainAttackInput".
    for (auto& cast : body.GetAllInChildren<MagicCast>(true))
        cast->EffectButton = counted(*cast, cast->AttackPrefsAttackCounter + "Input");
    body.Get<AttractionAttack>()->AttrectionEffect = counted(*body.Get<AttractionAttack>(), "AttractionAttackInput");
    counted(*body.Get<HorseAttackAbility>(), "HorseAttack");
    // The storm gets its button's picture but neither lock nor badge.
    body.Get<WeatherChangeEffect>()->EffectButton = buttons.at("WeatherEffectInput")->Get<ui::Image>();

    auto charge = [&](const std::string& input) -> ui::Slider& {
        return Gauge(buttons.at(input), Bottom(0, -12, 100, 18), FaceOf(input).color);
    };
    body.Add<TornadoUIUpdater>().slider = charge("rotatableTornadoAttack");
    body.Add<FireTorchUIUpdater>().slider = charge("FireTorch");
}

}  // namespace content
