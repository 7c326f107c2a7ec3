// The call screen, a quest's texts during play, its celebration and the map's list.
#include "content/effects/effects.h"
#include "content/quests/quests.h"
#include "content/sounds/sounds.h"
#include "missions/quests/quest_data.h"

namespace content::quests {
using namespace theme;

namespace {

// The phone is built once with an empty face, name and topic, which are filled in anew each time
// the screen is switched on.
void BuildCallScreen(GameManager& game) {
    Object& screen = Screen(game.MasterUserInterface, "CallScreen", order::Panels).SetActive(false);
    game.CallScreen = screen;
    AddLoop(screen, sounds::PhoneRing());
    Object& phone = PopIn(Panel(Backdrop(screen, "Dim", 0.35f), "Phone", Center(0, 0, 560, 900), colors::Ink));
    Object& glass = Panel(phone, "Glass", Fill(18), Rgb(0x1b3560));
    Picture(glass, Rounded(6), Top(0, 22, 120, 12), colors::Ink);
    Label(glass, "<icon=phone-incoming> Incoming call", TopStrip(60, 60), 36, colors::Muted);
    Pulse(Picture(glass, theme::Glow(), Top(0, 90, 440, 440), WithAlpha(colors::Energy, 0.6f)), 0.12f);
    ui::Image& face = Picture(glass, {}, Top(0, 150, 320, 320));
    ui::Text& name = Heading(glass, "", TopStrip(480, 76, 20), 56);
    ui::Text& topic = Label(glass, "", TopStrip(556, 56, 20), 34, colors::Accent);
    // CurrentQuestData has to be set before the screen is shown, as its index picks the design.
    // The design's agent number then picks the caller, so quest 0 shows whoever hands out the
    // first design.
    WhenOn(screen, [&] {
        const Design& design = Designs().at(game.CurrentQuestData->currentQuestIndex);
        const Contact& caller = Contacts()[design.agent];
        face.sprite = caller.Face();
        name.text = caller.title;
        topic.text = design.name;
    });
    // Both rows take the same place on the glass, and the game holds each one separately. The
    // first offers Accept alone, so that call cannot be put off; the second adds Later.
    auto buttons = [&](bool mayDecline) {
        Object& row = Row(glass, BottomStrip(70, 110), 24);
        if (mayDecline)
            TextButton(row, "<icon=phone-hangup> Later", Sized(230, 110), ACTION(game, GameManager, CancelCallScreen),
                       Tone::Bad, "Escape");
        TextButton(row, "<icon=phone> Accept", Sized(230, 110), ACTION(game, GameManager, NextCallScreen), Tone::Good,
                   "Return");
        return Ref(row);
    };
    game.FirstCallButton = buttons(false);
    game.SecondCallButton = buttons(true);
}

// Creates the texts shown during play and leaves them empty or at "0". GameManager gets the
// handles and is the one to fill and show them.
void BuildQuestTexts(GameManager& game) {
    Object& hud = Screen(game.PlayerInterface, "QuestTexts");
    Object& box = Panel(hud, "Instruction", Top(0, 24, 620, 76)).SetActive(false);
    // The box lies over the play area, so its image lets touches through to what is beneath.
    box.Get<ui::Image>()->catchesTouches = false;
    game.QuestInstructionBox = box;
    game.QuestInstructionText = Label(box, "", Inset(20, 6, 20, 6), 34);
    PopIn(game.QuestInstructionText);
    // The right inset of 190 leaves room for the time: 150 wide, 20 from the edge, with 20
    // between. The instruction shares this box and spans its full width, so the two texts should
    // not be filled together.
    game.QuestIncomingText = Label(box, "", Inset(20, 6, 190, 6), 34, colors::Muted, kAlignRight);
    game.QuestIncomingTimeText = Heading(box, "", Right(20, 0, 150, 64), 44, colors::Accent, kAlignLeft);

    Object& kills = PopIn(Panel(hud, "Kills", Top(0, 112, 250, 68))).SetActive(false);
    game.QuestKillBox = kills;
    Icon(kills, "crosshairs-gps", Left(16, 0, 48, 48), colors::Bad);
    // The numbers are aligned towards the slash, so extra digits grow outwards and the slash stays
    // put.
    game.CurrentQuestKillsText = Heading(kills, "0", Left(70, 0, 64, 60), 42, colors::Text, kAlignRight);
    Heading(kills, "/", Left(136, 0, 30, 60), 42, colors::Muted);
    game.MaximumQuestKillsText = Heading(kills, "0", Left(168, 0, 64, 60), 42, colors::Text, kAlignLeft);

    // Sits at the same height as the kill box, so the two are meant for different stages of a
    // quest.
    game.QuestCollectibleItemBoxText = Notice(hud, "", Top(0, 112, 420, 68), 5);
    // The game needs the whole box to switch it, and Notice returns only its text.
    game.QuestCollectibleItemBox = game.QuestCollectibleItemBoxText->Self().Parent();
    Icon(game.QuestCollectibleItemBox, "package-variant-closed", Left(16, 0, 48, 48), colors::Energy);

    // The group pulses, since a ring fight hides the button by its scale.
    game.PhoneCallPopup = Pulse(Group(hud, "Phone", Top(0, 24, 380, 96)), 0.03f);
    // The button is hidden by itself, while the group around it stays on and carries the pulse.
    game.CallResumeButton = TextButton(game.PhoneCallPopup, "<icon=cellphone> Play Mission", Fill(),
                                       ACTION(game, GameManager, ResumeCall), Tone::Good, "Return")
                                .Self()
                                .SetActive(false);
    game.NextQuestComingClip = Line("A new quest is coming.");
}

// Builds the banners for success and failure and the celebration around the player. All start
// hidden, and the game holds the handles that show them.
void BuildVerdicts(GameplayScene& scene) {
    GameManager& game = scene.game;
    Object& screen = Screen(game.UserInterface, "Verdicts", order::Panels);
    // A band 170 high across the full width, at 0.72 of the screen's height. The heading pops in
    // within it while the band itself does not.
    auto banner = [&](const char* text, Color color) {
        Object& strip =
            Picture(screen, {}, {{0, 0.72f}, {1, 0.72f}, Vec2(0.5f), {}, {0, 170}}, WithAlpha(colors::Ink, 0.75f))
                .Self();
        PopIn(Heading(strip, text, Fill(20), 96, color));
        return Ref(strip.SetActive(false));
    };
    game.PowerUpWindow = banner("<icon=trophy> Mission Accomplished", colors::Accent);
    game.MissionAccomplishedClip = Line("Mission accomplished!", voices::Announcer);
    game.QuestAbortScreen = banner("Quest Failed!", colors::Bad);
    // The failure sound belongs to its banner, whereas the success line is handed to the game as a
    // clip.
    AddSound(*game.QuestAbortScreen, sounds::Failure());

    Object& party = scene.world.AddChild("Celebration").SetActive(false);
    game.QuestUpCelebration = party;
    // The celebration moves to the player each time it is switched on, so the effects below are
    // placed relative to them. It does not follow them afterwards.
    WhenOn(party, [&] { party.SetPosition(game.ActivePlayer->Position()); });
    // Four bursts stand 3 units out, one on each side, so confetti is in view whichever way the
    // camera looks.
    for (Vec3 place : {Vec3{3, 1, 0}, {-3, 1, 0}, {0, 1, 3}, {0, 1, -3}})
        effects::Add(party, "Confetti", effects::Confetti(3), place);
    effects::Add(party, "Coins", effects::CoinBurst(40), {0, 3, 0});
    effects::Add(party, "Beam", effects::MarkerBeam(colors::Coin, 2, 6));
    AddSound(party, sounds::Cash());
    // The reward's screen is a child of the celebration and vanishes with it. The amount is fixed
    // text, not read from the game.
    Pulse(PopIn(Heading(Screen(party, "Reward"), "<icon=coin> +2500", Center(0, 280, 900, 150), 120, colors::Coin)),
          0.04f);
}

}  // namespace

void BuildQuestScreens(GameplayScene& scene) {
    BuildCallScreen(scene.game);
    BuildQuestTexts(scene.game);
    BuildVerdicts(scene);
}

}  // namespace content::quests
