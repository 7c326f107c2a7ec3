// The list of quests on the full map.
#include "content/quests/quests.h"
#include "missions/map/game_ui.h"
#include "missions/quests/map_quest_manager.h"

namespace content::quests {
using namespace theme;

// One details strip at the bottom serves two lists above it: the full one and a tutorial one with
// a single entry. The widgets are handed to MapQuestManager, whose methods the buttons call.
void BuildMapQuestList(GameplayScene& scene) {
    Object& map = *scene.game.MapUI->panels.bigMap;
    Object& root =
        Group(Screen(map, "QuestList", order::Panels + 1), "Quests", {{1, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {520, -48}});
    auto& list = root.Add<MapQuestManager>();
    list.MapBackButton = map.Find("GameUI.ShowBigMap(false)")->Get<ui::Button>();

    Object& details = Panel(root, "Details", BottomStrip(0, 330));
    list.QuestNameText = Heading(details, "Choose a quest", TopStrip(14, 60, 20), 42, colors::Accent);
    list.QuestDescriptionText = Label(details, "Any quest can be played from here.", TopStrip(76, 120, 24), 30);
    list.StartButton = TextButton(details, "<icon=play> Start", BottomStrip(22, 100, 40),
                                  ACTION(list, MapQuestManager, StartOnMapQuest), Tone::Good, "Return");
    list.AbortButton = TextButton(details, "<icon=close> Abort", BottomStrip(22, 100, 40),
                                  ACTION(list, MapQuestManager, AbortOnMapQuest), Tone::Bad);
    list.StartButtonPointer = Pointer(list.StartButton, {-1, 0});
    // Both buttons fill the same strip, so they start hidden and should not be shown together.
    SetAllActive({list.StartButton->Self(), list.AbortButton->Self()}, false);

    // Entries show index + 1 but select by the zero-based index: the card "1" calls SelectMapQuest
    // with 0. Both lists use this, so the tutorial's entry selects the same quest as the first in
    // the full list.
    auto addEntry = [&](Object& parent, int index, Place place) -> Object& {
        const Design& design = Designs()[index];
        Object& entry = Panel(parent, design.name, place, colors::Card);
        Heading(entry, std::to_string(index + 1), Left(14, 0, 64, 70), 42, colors::Accent);
        Label(entry, design.name, Inset(90, 6, 76, 6), 34, colors::Text, kAlignLeft);
        Icon(entry, design.delivery ? "package-variant-closed" : "crosshairs-gps", Right(20, 0, 44, 44), colors::Muted);
        MakeButton(entry, ACTION(list, MapQuestManager, SelectMapQuest, index));
        return entry;
    };
    // 346 is the 330 of the details strip plus a gap of 16.
    list.QuestButtons = Panel(root, "All", Inset(0, 0, 0, 346));
    Object& entries = List(list.QuestButtons, "QuestList", Fill(14), true, 1, 10).content->Self();
    for (int index = 0; index < std::ssize(Designs()); ++index) {
        Object& glow = Picture(addEntry(entries, index, Sized(492, 96)), RoundedOutline(), Fill(), colors::Accent)
                           .Self()
                           .SetActive(false);
        // The index stored here is the one BuildQuests gives the matching QuestData, as both walk
        // Designs() in order. The glow is the entry's outline, hidden until it is switched on.
        list.MapQuestDatas.push_back({Designs()[index].name, Designs()[index].summary, index, glow});
    }

    list.TutorialQuestButtons = Panel(root, "Tutorial", BottomStrip(346, 280));
    Label(list.TutorialQuestButtons, "Quests can be started from the map too. Tap this one, then Start.",
          TopStrip(16, 130, 24), 32);
    Object& first = addEntry(*list.TutorialQuestButtons, 0, BottomStrip(20, 96, 14));
    Object& pointer = Pointer(first, {-1, 0}).SetActive(true);
    // Tapping the entry also closes the pointer, as its hint has then been followed.
    first.Get<ui::Button>()->Bind(Close(pointer));

    // Until the map's tutorial has opened the list, the panel would be empty.
    WhenOn(root,
           [&list, &details] { details.SetActive(list.QuestButtons->IsOn() || list.TutorialQuestButtons->IsOn()); });
}

}  // namespace content::quests
