// The look of every screen. Each function adds an element to a parent and returns its main component;
// `.Self()` is its object. Later siblings lie on top. Lengths are reference units of a 1920x1080 screen.
//
//   auto& hud = theme::Screen(root, "Hud");
//   theme::IconButton(hud, "pause", theme::TopRight(24, 24, 96, 96), ACTION(game, GameManager, Pause), "Escape");
//   theme::PlayButton(hud, "Jump", {"arrow-up-bold", "Jump", "Space"}, theme::BottomRight(60, 60, 150, 150));
//   auto dialog = theme::Dialog(hud, "Paused");
//   dialog.AddButton("Resume", ACTION(game, GameManager, Resume));
//   game.PauseScreen = dialog.Hidden();
#pragma once

#include "engine/core.h"
#include "engine/ui/widgets.h"

namespace content::theme {

using namespace engine;
using ui::Place;
using ui::Sprite;

namespace colors {
inline const Color Accent{1, 0.72f, 0.13f, 1}, Ink{0.04f, 0.06f, 0.11f, 1}, Panel{0.05f, 0.08f, 0.15f, 0.88f},
    Card{0.13f, 0.19f, 0.31f, 0.95f}, Edge{0.45f, 0.62f, 0.85f, 0.55f}, Text{0.96f, 0.98f, 1, 1},
    Muted{0.64f, 0.72f, 0.84f, 1}, Good{0.3f, 0.82f, 0.38f, 1}, Bad{0.94f, 0.28f, 0.25f, 1}, Energy{0.22f, 0.76f, 1, 1},
    Coin{1, 0.84f, 0.25f, 1};
}

/// Sort orders of screens.
namespace order {
inline constexpr int LookPad = -10, Indicators = -5, Controls = 0, Hud = 10, Panels = 20, Tutorial = 30,
                     CrossScene = 40, Fade = 50, Ad = 60;
}

/// An object, or any component on it.
struct Node {
    Node(Object& object) : object(object) {}
    Node(const Component& component) : object(component.Self()) {}
    template <class T>
    Node(const Ref<T>& reference) : Node(*reference) {}
    Object* operator->() const { return &object; }
    Object& object;
};

// Places. From an edge or corner, x and y count inward to the element's own edge; along a middle line they count
// right and up.
Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Center(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);
Place Fill(float margin = 0);
Place Inset(float left, float top, float right, float bottom);
/// The parent's whole width.
Place TopStrip(float y, float height, float margin = 0);
Place BottomStrip(float y, float height, float margin = 0);
/// In the middle, or wherever a row, column or grid puts it.
Place Sized(float width, float height);

// Shapes, white until an image tints them.
Sprite Rounded(float radius = 18);
Sprite RoundedOutline(float radius = 18);
/// A rounded plate that brings its own colours, for elements whose look is changed by a swap of sprites.
Sprite Card(Color fill, Color edge);
Sprite Disc();
/// `thickness` is a fraction of the radius.
Sprite Ring(float thickness = 0.08f);
Sprite Glow();
/// Clear inside a rounded rectangle and solid in its corners: a hole to lay into a sheet. With a radius of half its
/// side, the hole is round.
Sprite Cutout(float radius);
/// A picture of a model, made once for each name. Yaw 180 looks it in the face; `focus` is the part of its height,
/// from the top, that fills the picture.
struct PortraitView {
    float yaw = 150, pitch = 10, focus = 1;
};
Sprite Portrait(const std::string& name, const Template& model, PortraitView view = {});

// Containers.
Object& Screen(Node parent, std::string name, int sortOrder = order::Hud);
/// A canvas in the world that faces the camera; 100 units are a metre.
Object& WorldCanvas(Node parent, std::string name, Vec3 localPosition, Vec2 size = {200, 100});
Object& Group(Node parent, std::string name, Place place = Fill());
/// A dark plate with a fine edge. It catches touches.
Object& Panel(Node parent, std::string name, Place place, Color color = colors::Panel);
/// Dims and blocks everything under it.
Object& Backdrop(Node parent, std::string name, float alpha = 0.6f);
Object& Row(Node parent, Place place, float spacing = 20, Vec2 align = Vec2(0.5f));
Object& Column(Node parent, Place place, float spacing = 20, Vec2 align = Vec2(0.5f));
Object& Grid(Node parent, Place place, int columns, float spacing = 20, Vec2 align = Vec2(0.5f));
/// Add the items, each Sized, to its `content`. `across` is how many lie side by side.
ui::ScrollView& List(Node parent, std::string name, Place place, bool vertical = true, int across = 1,
                     float spacing = 16);

// Things to see. None catches touches.
ui::Image& Picture(Node parent, Sprite sprite, Place place, Color color = kWhite);
ui::Image& Icon(Node parent, std::string icon, Place place, Color color = colors::Text);
inline const Vec2 kAlignLeft{0, 0.5f}, kAlignCenter{0.5f, 0.5f}, kAlignRight{1, 0.5f}, kAlignTopLeft{0, 1};
/// Wraps, and shrinks to fit its place.
ui::Text& Label(Node parent, std::string text, Place place, float size = 36, Color color = colors::Text,
                Vec2 align = kAlignCenter);
/// Bold and outlined: readable over the city.
ui::Text& Heading(Node parent, std::string text, Place place, float size = 56, Color color = colors::Text,
                  Vec2 align = kAlignCenter);
/// An icon and a value on a small plate, such as the coin balance. The plate is the text's parent.
ui::Text& Counter(Node parent, std::string icon, std::string text, Place place, Color color = colors::Coin);
/// Returns the part that fills; the whole bar is its parent.
ui::Image& Bar(Node parent, Place place, Color color = colors::Accent, std::string icon = {});
/// A bar that is set through a slider.
ui::Slider& Gauge(Node parent, Place place, Color color = colors::Accent, std::string icon = {});

// Controls. An action names its control. `key` is a keyboard key, and is shown on the control.
enum class Tone { Primary, Plain, Good, Bad };
/// The text may hold icons: "<icon=play> Play".
ui::Button& TextButton(Node parent, std::string text, Place place, Action action, Tone tone = Tone::Primary,
                       std::string key = {});
ui::Button& IconButton(Node parent, std::string icon, Place place, Action action, std::string key = {},
                       Tone tone = Tone::Plain);
/// Makes any element a button, with the press look and the click.
ui::Button& MakeButton(Node element, Action action, std::string key = {});
/// For a button that a component hooks up itself.
inline Action Named(std::string name) { return {std::move(name), {}}; }
/// "Close": switches the panel off.
Action Close(Node panel);
/// Binds a key to the control and shows it on the control's corner.
void AddKey(ui::Control& control, std::string key);
ui::Toggle& Switch(Node parent, std::string name, Place place, bool on);
/// Upright when its place is taller than wide.
ui::Slider& Slider(Node parent, std::string name, Place place);

/// The face of a round button of play.
struct Face {
    std::string icon, label, key;
    Color color = colors::Text;
    Sprite picture;  ///< instead of the icon
};
/// Holds the named virtual button while pressed.
ui::TouchButton& PlayButton(Node parent, std::string button, Face face, Place place);
/// The same look, for an operation.
ui::Button& RoundButton(Node parent, Action action, Face face, Place place);
/// "Move", on WASD.
ui::Stick& Stick(Node parent, Place place = BottomLeft(90, 80, 300, 300));
/// "Look": the whole screen, on a canvas of its own under every other control.
ui::LookPad& LookPad(Node parent);

/// A titled panel over a backdrop, with its buttons in a row along the bottom.
struct Dialog {
    Dialog(Node parent, std::string title, Vec2 size = {900, 520});

    Object &root, &panel;
    Object& body;  ///< between the title and the buttons
    Object& buttons;
    ui::Text& title;

    /// Fills the body.
    ui::Text& AddText(std::string text, float size = 40);
    ui::Button& AddButton(std::string text, Action action, Tone tone = Tone::Primary, std::string key = {});
    /// A cross on the corner, on Escape. Without an action it only closes the dialog.
    ui::Button& AddClose(Action action = {});
    Object& Hidden() { return root.SetActive(false); }
};

// Motion, all in real time. Each returns the element's object.
Object& Pulse(Node element, float amount = 0.08f, float perSecond = 1.4f);
Object& Spin(Node element, float degreesPerSecond);
/// Springs up whenever it is switched on.
Object& PopIn(Node element);
/// Fades out and switches itself off that long after each switch-on.
Object& HideAfter(Node element, float seconds);
/// A text that starts off; switched on, it pops up and hides itself.
ui::Text& Flash(Node parent, std::string text, Place place = Center(0, 240, 1400, 110), float seconds = 2,
                Color color = colors::Accent);
/// The same as a line on a plate. Switch on the returned text's parent.
ui::Text& Notice(Node parent, std::string text, Place place = Top(0, 170, 1000, 100), float seconds = 3);
/// While on, keeps the element at the first of its places that lies on nothing else shown on the screen: no text,
/// control or picture, though a panel or a backdrop may lie under it where it is bare. With none clear, the least
/// covered.
Object& KeepClear(Node element, std::vector<Place> places);
/// A pulsing ring round the target and an arrow that bobs toward it from the side `from`. It starts off.
Object& Pointer(Node target, Vec2 from = {0, 1});
/// Pieces that fly up from the place, fall and are gone. It starts off. Without a sprite they are confetti.
Object& Burst(Node parent, Place place, Sprite piece = {}, Color color = kWhite, float reach = 900);
/// A black screen that starts off; switched on, it darkens, holds, clears and switches itself off.
Object& Fade(Node parent, float darken = 0.3f, float hold = 0.4f, float clear = 0.5f);

}  // namespace content::theme
