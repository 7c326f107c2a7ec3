/*
 * Builds the screen for picking a career level: a row of cards that scrolls sideways, a slider
 * below it and a play button. BuildCareerLevelList sets up the scroll view, then hands
 * LevelUIPanel the card maker, the container and the sprites for the row. ScrollBar links slider
 * and view in both directions.
 */
#include "menus/level_list.h"

#include "content/career/career.h"
#include "menus/main_menu.h"

namespace content {
using namespace game;
using namespace theme;

namespace {

constexpr float kCardWidth = 345, kCardHeight = 470;

void MakeLevelCard(Object& card) {
    card.Add<ui::Box>(Sized(kCardWidth, kCardHeight));
    auto& level = card.Add<LevelInfo>();
    level.LevelStateImage = card.Add<ui::Image>();
    // LevelRender becomes the fighter's portrait, not the sky behind it, because AddLevelPicture
    // returns the inner image.
    level.LevelRender = AddLevelPicture(card, Top(0, 18, 309, 320));
    level.LevelNameText = Heading(card, "", BottomStrip(28, 80, 16), 54);
    level.Selector = Picture(card, RoundedOutline(22), Fill(-6), colors::Accent).Self();
    Heading(level.Selector, "<icon=check-circle>", TopLeft(26, 26, 80, 80), 68, colors::Good);
    level.Lock = Picture(card, Rounded(), Fill(), WithAlpha(colors::Ink, 0.65f)).Self();
    Icon(level.Lock, "lock", Center(0, 50, 130, 130), colors::Accent);
    level.LevelButton = MakeButton(card, ACTION(level, LevelInfo, LevelPressed));
    level.LevelButton->pressScale = 0.97f;
}

/// Moves the list, and follows it. Fifty levels are a long way to swipe.
class ScrollBar : public Component {
public:
    ScrollBar(ui::Slider& slider, ui::ScrollView& view) : slider(slider), view(view) {}

private:
    void OnStart() override { slider->onChanged.Subscribe(*view, &ui::ScrollView::SetProgress); }
    // Copies the view's position back late in the frame, so the handle also keeps up when the list
    // is moved by other means than the slider.
    void OnLateFrame() override { slider->SetValue(view->Progress(), false); }
    Ref<ui::Slider> slider;
    Ref<ui::ScrollView> view;
};

}  // namespace

std::vector<Sprite> LevelPictures() {
    std::vector<Sprite> pictures;
    for (EnemyTypes kind :
         {EnemyTypes::Shooter, EnemyTypes::SwordNinja, EnemyTypes::HeavyRobot, EnemyTypes::GundumRobot})
        pictures.push_back(FighterPortrait(kind));
    return pictures;
}

ui::Image& AddLevelPicture(Node parent, Place place) {
    ui::Image& sky = Picture(parent, {}, place, Rgb(0xFFD9A0));
    sky.bottomShade = Rgb(0x5C7FD0);
    // A square as wide as the place, resting on its lower edge: a card's 309 by 320 sky leaves 11
    // free above the portrait.
    return Picture(sky, {}, Bottom(0, 0, place.size.x, place.size.x));
}

void BuildCareerLevelList(MainMenu& menu, Object& screen) {
    // The view is one card wide, so that any card can come to the middle; its neighbours show beside it.
    Object& window = Group(screen, "Levels", Center(0, 40, kCardWidth, kCardHeight));
    // Invisible, but far wider than the one-card window, so touches beside the middle card are
    // caught too.
    Picture(window, {}, Center(0, 0, 2600, kCardHeight + 60), kClear).catchesTouches = true;
    Object& cards = window.AddChild("Content");
    auto& layout = cards.Add<ui::Layout>();
    // The gap is what a card leaves of the pitch, so neighbouring cards start exactly kLevelPitch
    // apart whatever their width.
    layout.spacing = Vec2(LevelUIPanel::kLevelPitch - kCardWidth);
    layout.align = {0, 0.5f};
    layout.fitsBox = true;
    auto& view = window.Add<ui::ScrollView>();
    view.vertical = false;
    view.content = cards.Add<ui::Box>(Place{{0, 0}, {0, 1}, {0, 1}, {}, {}});

    auto& list = screen.Add<LevelUIPanel>();
    list.LevelPrefab = MakeLevelCard;
    list.LevelContainer = cards;
    // The panel and the scroll view must hold the same box, or they would work on different
    // content.
    list.contentPanel = view.content;
    list.LevelNormalSprite = Card(colors::Card, colors::Edge);
    list.LevelSelectSprite = Card(Rgb(0xB8641A), colors::Accent);
    list.LevelLockedSprite = Card(colors::Ink, colors::Muted);
    list.LevelSprite = LevelPictures();

    ui::Slider& slider = Slider(screen, "LevelScroll", Center(0, -290, 1100, 96));
    slider.stepKeys = {"Left", "Right"};
    screen.Add<ScrollBar>(slider, view);
    TextButton(screen, "<icon=play> PLAY", BottomRight(30, 50, 320, 110), ACTION(menu, MainMenu, NextScene),
               Tone::Primary, "Return");
}

}  // namespace content
