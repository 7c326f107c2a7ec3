/*
 * Builds the interface's widgets by stacking a few simple pieces. Small functions turn offsets and
 * margins into a Place, and Group hangs a child with a box at that Place. Picture and Label put a
 * graphic on such a child, and panels, bars, buttons and dialogs are made of those. Controls are
 * added to an element once it has its face, then pass through AnswerPresses and AddKey, which look
 * at that face to place the key cap. Most builders return the component or object that the caller
 * goes on to fill or adjust.
 */
#include "content/ui/theme.h"

#include "content/sounds/sounds.h"

namespace content::theme {

namespace {

const Color kShade{0.74f, 0.7f, 0.68f, 1};

// Uses one point as both anchors and as pivot, and turns offsets inward at the right and top
// edges. A TopRight x of 28 becomes -28; a negative offset pushes the element out past the edge.
Place Anchored(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, anchor, {anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y}, {width, height}};
}

Object& Lined(Node parent, std::string name, Place place, bool vertical, int perLine, float spacing, Vec2 align) {
    auto& layout = Group(parent, std::move(name), place).Add<ui::Layout>();
    layout.vertical = vertical;
    layout.perLine = perLine;
    layout.spacing = Vec2(spacing);
    layout.align = align;
    return layout.Self();
}

Color ColorOf(Tone tone) {
    switch (tone) {
        case Tone::Primary: return colors::Accent;
        case Tone::Good: return colors::Good;
        case Tone::Bad: return colors::Bad;
        default: return Rgb(0x35507f, 0.95f);
    }
}

// Goes with ColorOf: a tone named in neither falls back to the dark blue plate with Text on it.
Color InkOn(Tone tone) { return tone == Tone::Primary || tone == Tone::Good ? colors::Ink : colors::Text; }

ui::Image& Plate(Node parent, Place place, Tone tone) {
    ui::Image& plate = Picture(parent, Rounded(), place, ColorOf(tone));
    plate.bottomShade = kShade;
    Picture(plate, RoundedOutline(), Fill(), WithAlpha(kWhite, tone == Tone::Plain ? 0.3f : 0.5f));
    return plate;
}

void AnswerPresses(ui::Control& control, std::string key) {
    control.pressScale = 0.92f;
    control.dimsWhenLocked = true;
    AddKey(control, std::move(key));
}

// Sizes the contents by the height of the place, so that must be a real height. With a side of
// 200, a labelled picture is 116 across and raised by 26, and its label sits 54 below the middle
// at size 28. A label alone is centred at size 52. When both are given, the picture wins over the
// icon.
ui::Image& RoundFace(Node parent, const Face& face, Place place) {
    ui::Image& disc = Picture(parent, Disc(), place, WithAlpha(colors::Ink, 0.62f));
    disc.catchesTouches = disc.round = true;
    Picture(disc, Ring(0.045f), Fill(), WithAlpha(face.color, 0.85f));
    float side = place.size.y;
    bool labelled = !face.label.empty();
    float share = face.picture ? (labelled ? 0.58f : 0.78f) : (labelled ? 0.5f : 0.6f);
    // A labelled picture stands higher, clear of its label.
    float lift = labelled ? side * (face.picture ? 0.13f : 0.09f) : 0;
    Picture(disc,
            face.picture        ? face.picture
            : face.icon.empty() ? Sprite()
                                : Sprite::Icon(face.icon),
            Center(0, lift, side * share, side * share), face.picture ? kWhite : face.color)
        .SetEnabled(face.picture || !face.icon.empty());
    if (labelled) {
        bool alone = !face.picture && face.icon.empty();
        float size = alone ? side * 0.26f : Clamp(side * 0.17f, 20, 28);
        Heading(disc, face.label, Center(0, alone ? 0 : -side * 0.27f, side * 0.9f, size * 1.1f), size).wrap = false;
    }
    return disc;
}

std::string ShortKeyName(const std::string& key) {
    static const std::map<std::string, std::string> names{
        {"Escape", "Esc"},   {"Return", "Enter"},           {"Left Shift", "Shift"},        {"Left Ctrl", "Ctrl"},
        {"Left Alt", "Alt"}, {"Left", "<icon=arrow-left>"}, {"Right", "<icon=arrow-right>"}};
    auto found = names.find(key);
    return found == names.end() ? key : found->second;
}

// Overwrites the size in the place to fit the name: "Esc" gives 19 + 36 = 55. An icon tag gets a
// fixed 32, because its length says nothing about the width of what is drawn.
Object& ShowKey(Node element, const std::string& key, Place place) {
    std::string name = ShortKeyName(key);
    place.size = {name.starts_with('<') ? 32 : 19 + 12.f * name.size(), 30};
    ui::Image& cap = Picture(element, Rounded(8), place, Rgb(0xdfe7f5, 0.92f));
    cap.Self().name = "Key";
    Label(cap, name, Fill(2), 20, colors::Ink).bold = true;
    return cap.Self();
}

}  // namespace

Place TopLeft(float x, float y, float width, float height) { return Anchored({0, 1}, x, y, width, height); }
Place Top(float x, float y, float width, float height) { return Anchored({0.5f, 1}, x, y, width, height); }
Place TopRight(float x, float y, float width, float height) { return Anchored({1, 1}, x, y, width, height); }
Place Left(float x, float y, float width, float height) { return Anchored({0, 0.5f}, x, y, width, height); }
Place Center(float x, float y, float width, float height) { return Anchored({0.5f, 0.5f}, x, y, width, height); }
Place Right(float x, float y, float width, float height) { return Anchored({1, 0.5f}, x, y, width, height); }
Place BottomLeft(float x, float y, float width, float height) { return Anchored({0, 0}, x, y, width, height); }
Place Bottom(float x, float y, float width, float height) { return Anchored({0.5f, 0}, x, y, width, height); }
Place BottomRight(float x, float y, float width, float height) { return Anchored({1, 0}, x, y, width, height); }
Place Fill(float margin) { return Inset(margin, margin, margin, margin); }
Place Sized(float width, float height) { return Center(0, 0, width, height); }

// The box stretches with its parent, so its size is what it lacks, as a negative number. Inset(48,
// 124, 48, 156) gives a position of (0, 16) and a size of (-96, -280). Builders that derive sizes
// from a place must allow for that.
Place Inset(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}
// Stretches across the parent with a fixed height. TopStrip(18, 76, 80) lies 18 below the top and
// is 160 narrower than the parent.
Place TopStrip(float y, float height, float margin) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * margin, height}};
}
Place BottomStrip(float y, float height, float margin) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * margin, height}};
}

Object& Screen(Node parent, std::string name, int sortOrder) {
    return parent->AddChild(std::move(name)).Add<ui::Canvas>(sortOrder).Self();
}

Object& WorldCanvas(Node parent, std::string name, Vec3 localPosition, Vec2 size) {
    auto& canvas = parent->AddChild(std::move(name), localPosition).Add<ui::Canvas>();
    canvas.inWorld = true;
    canvas.worldSize = size;
    return canvas.Self();
}

// Moving the pivot alone would shift the element, so the position makes up for it. For
// TopRight(28, 20, 100, 40) the position goes from (-28, -20) to (-78, -40), and the box stays
// where it was.
Object& Group(Node parent, std::string name, Place place) {
    // Whatever corner it hangs by, an element turns and scales about its middle.
    place.position += (0.5f - place.pivot) * place.size;
    place.pivot = Vec2(0.5f);
    return parent->AddChild(std::move(name)).Add<ui::Box>(place).Self();
}

Object& Panel(Node parent, std::string name, Place place, Color color) {
    ui::Image& plate = Picture(parent, Rounded(), place, color);
    plate.catchesTouches = true;
    plate.bottomShade = kShade;
    plate.Self().name = std::move(name);
    Picture(plate, RoundedOutline(), Fill(), colors::Edge);
    return plate.Self();
}

// Catches touches over its whole area, so that they do not reach what lies behind it.
Object& Backdrop(Node parent, std::string name, float alpha) {
    auto& veil = Group(parent, std::move(name)).Add<ui::Image>(Sprite(), WithAlpha(colors::Ink, alpha));
    veil.catchesTouches = true;
    return veil.Self();
}

Object& Row(Node parent, Place place, float spacing, Vec2 align) {
    return Lined(parent, "Row", place, false, 0, spacing, align);
}
Object& Column(Node parent, Place place, float spacing, Vec2 align) {
    return Lined(parent, "Column", place, true, 0, spacing, align);
}
Object& Grid(Node parent, Place place, int columns, float spacing, Vec2 align) {
    return Lined(parent, "Grid", place, false, columns, spacing, align);
}

// The clear image gives the window a surface for touches in the gaps between items. The content's
// lines run across the scrolling direction, hence the negated vertical, with the given number of
// items in each.
ui::ScrollView& List(Node parent, std::string name, Place place, bool vertical, int across, float spacing) {
    Object& window = Group(parent, std::move(name), place);
    window.Add<ui::Image>(Sprite(), kClear).catchesTouches = true;
    window.Add<ui::Clip>();
    Object& content =
        Lined(window, "Content", {}, !vertical, across, spacing, vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    content.Get<ui::Layout>()->fitsBox = true;
    auto& view = window.Add<ui::ScrollView>();
    view.vertical = vertical;
    view.content = content.Get<ui::Box>();
    // Written straight into the box, because Group would move the pivot back to the middle. Pinned
    // by its top left corner, the content grows down or to the right as it is fitted to its items.
    // It spans the window's width when vertical and its height otherwise.
    static_cast<Place&>(*view.content) = {{0, vertical ? 1 : 0}, {vertical ? 1 : 0, 1}, {0, 1}};
    return view;
}

ui::Image& Picture(Node parent, Sprite sprite, Place place, Color color) {
    return Group(parent, "Picture", place).Add<ui::Image>(std::move(sprite), color);
}

ui::Image& Icon(Node parent, std::string icon, Place place, Color color) {
    return Picture(parent, Sprite::Icon(std::move(icon)), place, color);
}

ui::Text& Label(Node parent, std::string text, Place place, float size, Color color, Vec2 align) {
    auto& label = Group(parent, "Label", place).Add<ui::Text>(std::move(text), size);
    label.color = color;
    label.align = align;
    return label;
}

ui::Text& Heading(Node parent, std::string text, Place place, float size, Color color, Vec2 align) {
    ui::Text& label = Label(parent, std::move(text), place, size, color, align);
    label.bold = true;
    label.outline = WithAlpha(colors::Ink, 0.85f);
    return label;
}

ui::Text& Counter(Node parent, std::string icon, std::string text, Place place, Color color) {
    Object& plate = Panel(parent, "Counter", place);
    // A counter only shows a value, so it must not take touches as other panels do.
    plate.Get<ui::Image>()->catchesTouches = false;
    float side = place.size.y * 0.7f;
    Icon(plate, std::move(icon), Left(14, 0, side, side), color);
    ui::Text& value = Label(plate, std::move(text), Inset(side + 20, 4, 18, 4), place.size.y * 0.55f);
    value.bold = true;
    value.wrap = false;
    return value;
}

// Returns the fill, not the track; the track is the fill's parent, which Gauge relies on. A
// stretched place without a height counts as 24 thick, giving a rim of 3.36. The icon hangs
// outside, ending 2 units left of the track.
ui::Image& Bar(Node parent, Place place, Color color, std::string icon) {
    float thickness = place.size.y > 0 ? place.size.y : 24, rim = Clamp(thickness * 0.14f, 2, 4);
    ui::Image& track = Picture(parent, Rounded(10), place, WithAlpha(colors::Ink, 0.75f));
    track.Self().name = "Bar";
    ui::Image& fill = Picture(track, Rounded(7), Fill(rim), color);
    fill.bottomShade = kShade;
    if (!icon.empty()) {
        float side = std::max(thickness * 1.6f, 44.f);
        Heading(track, "<icon=" + icon + ">", Left(-side - 2, 0, side, side), side * 0.85f, color);
    }
    return fill;
}

ui::Slider& Gauge(Node parent, Place place, Color color, std::string icon) {
    ui::Image& fill = Bar(parent, place, color, std::move(icon));
    auto& slider = fill.Self().Parent()->Add<ui::Slider>();
    // The slider serves only to show a value here, so it takes no input.
    slider.interactable = false;
    slider.fill = fill;
    slider.SetValue(1);
    return slider;
}

// The first key gets the visible cap; later ones are only added to the list. The control needs its
// image before this call, since a round face moves the cap, and a control without one is treated
// as a plate.
void AddKey(ui::Control& control, std::string key) {
    if (key.empty()) return;
    Ref<ui::Image> face = control.Self().Get<ui::Image>();
    if (control.keys.empty()) {
        // A disc's cap sits on its rim, and a plate's hangs from its lower edge. Where that would lie on a neighbour
        // or off the screen, the cap moves into its own control's corner, which a disc leaves free and a plate's
        // text stays away from.
        const bool round = face && face->round;
        const Vec2 outside = round ? Vec2(0.82f, 0.9f) : Vec2(0.5f, -0.03f), corner = round ? Vec2(1) : Vec2(1, 0);
        constexpr float kInset = 4;
        // The first place is the usual one, the second the fallback in the corner. The offset
        // points inward: corner (1, 0) gives (-4, 4).
        control.keyCapPlaces = {{outside, outside, Vec2(0.5f)},
                                {corner, corner, corner, (Vec2(0.5f) - corner) * 2.f * kInset}};
        control.keyCap = ShowKey(control, key, control.keyCapPlaces[0]);
        // The cap's width is known only once ShowKey has measured the name, so both places get
        // their size afterwards.
        for (Place& place : control.keyCapPlaces) place.size = control.keyCap->Get<ui::Box>()->size;
    }
    control.keys.push_back(std::move(key));
}

// Reuses the element's graphic as the touch surface, or adds a clear image when it has none. This
// comes before AnswerPresses, which looks for that image.
ui::Button& MakeButton(Node element, Action action, std::string key) {
    Ref<ui::Graphic> face = element->Get<ui::Graphic>();
    if (!face) face = element->Add<ui::Image>(Sprite(), kClear);
    face->catchesTouches = true;
    auto& button = element->Add<ui::Button>();
    button.clickSound = sounds::Click();
    AnswerPresses(button, std::move(key));
    return button.Bind(std::move(action));
}

ui::Button& TextButton(Node parent, std::string text, Place place, Action action, Tone tone, std::string key) {
    ui::Image& plate = Plate(parent, place, tone);
    // A button that fills its parent has no height of its own to go by.
    float size = place.size.y > 0 ? Clamp(place.size.y * 0.42f, 26, 54) : 42;
    Label(plate, std::move(text), Inset(18, 8, 18, 8), size, InkOn(tone)).bold = true;
    return MakeButton(plate, std::move(action), std::move(key));
}

ui::Button& IconButton(Node parent, std::string icon, Place place, Action action, std::string key, Tone tone) {
    ui::Image& plate = Plate(parent, place, tone);
    // The margin comes from the shorter side, so the place needs a size of its own: 96 by 96
    // leaves about 17 all round.
    Icon(plate, std::move(icon), Fill(std::min(place.size.x, place.size.y) * 0.18f), InkOn(tone));
    return MakeButton(plate, std::move(action), std::move(key));
}

// Hides the object without destroying it, so that it can be shown again.
Action Close(Node panel) {
    return {"Close", [object = Ref<Object>(panel.object)] { object->SetActive(false); }};
}

ui::Toggle& Switch(Node parent, std::string name, Place place, bool on) {
    ui::Image& track = Picture(parent, Rounded(), place, Rgb(0x35507f));
    track.catchesTouches = true;
    auto& toggle = track.Self().Add<ui::Toggle>();
    float side = place.size.y - 16;
    toggle.offMark = Picture(track, Rounded(12), Left(8, 0, side, side), colors::Muted).Self();
    // Covers the whole track in the "on" colour and carries its own knob at the right, so one
    // object switches both.
    toggle.onMark = Picture(track, Rounded(), Fill(), colors::Good).Self();
    Picture(toggle.onMark, Rounded(12), Right(8, 0, side, side));
    toggle.clickSound = sounds::Click();
    toggle.Bind(Named(std::move(name)));
    toggle.Set(on);
    AnswerPresses(toggle, {});
    return toggle;
}

ui::Slider& Slider(Node parent, std::string name, Place place) {
    Object& area = Group(parent, std::move(name), place);
    area.Add<ui::Image>(Sprite(), kClear).catchesTouches = true;
    auto& slider = area.Add<ui::Slider>();
    // A place stretched across its parent has a width of zero or less and counts as horizontal,
    // even though its height is the larger number.
    slider.vertical = place.size.y > place.size.x && place.size.x > 0;
    Place track = slider.vertical ? Place{{0.5f, 0}, {0.5f, 1}, Vec2(0.5f), {}, {26, 0}}
                                  : Place{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {0, 26}};
    slider.fill = Bar(area, track);
    slider.fill->fill = slider.vertical ? ui::Image::Fill::Up : ui::Image::Fill::Right;
    ui::Image& handle = Picture(area, Disc(), Sized(60, 60));
    handle.catchesTouches = true;
    handle.bottomShade = kShade;
    slider.handle = handle.Self().Get<ui::Box>();
    slider.SetValue(0);
    return slider;
}

ui::TouchButton& PlayButton(Node parent, std::string button, Face face, Place place) {
    Object& object = RoundFace(parent, face, place).Self();
    // The name is copied here before the string is moved into the control.
    object.name = button;
    auto& control = object.Add<ui::TouchButton>(std::move(button));
    AnswerPresses(control, face.key);
    // Set after AnswerPresses, which would otherwise put back its own 0.92.
    control.pressScale = 0.86f;
    return control;
}

ui::Button& RoundButton(Node parent, Action action, Face face, Place place) {
    return MakeButton(RoundFace(parent, face, place), std::move(action), face.key);
}

ui::Stick& Stick(Node parent, Place place) {
    ui::Image& base = Picture(parent, Disc(), place, WithAlpha(colors::Ink, 0.38f));
    base.Self().name = "Move";
    base.catchesTouches = base.round = true;
    Picture(base, Ring(0.02f), Fill(), WithAlpha(colors::Text, 0.6f));
    // With a side of 200 the letters stand 76 from the middle, the knob is 88 across and the reach
    // is 72. The letters are plain labels; no keys are bound here.
    float side = place.size.y, rim = side * 0.38f;
    const std::pair<const char*, Vec2> hints[] = {{"W", {0, rim}}, {"A", {-rim, 0}}, {"S", {0, -rim}}, {"D", {rim, 0}}};
    for (auto [key, at] : hints)
        Label(base, key, Center(at.x, at.y, 40, 40), 26, WithAlpha(colors::Text, 0.7f)).bold = true;
    ui::Image& knob = Picture(base, Disc(), Sized(side * 0.44f, side * 0.44f), WithAlpha(colors::Text, 0.85f));
    knob.bottomShade = {0.6f, 0.68f, 0.8f, 1};
    auto& stick = base.Self().Add<ui::Stick>();
    stick.knob = knob.Self().Get<ui::Box>();
    stick.reach = side * 0.36f;
    return stick;
}

ui::LookPad& LookPad(Node parent) {
    // A canvas of its own lets order::LookPad decide which screens lie above the pad.
    Object& pad = Screen(parent, "Look", order::LookPad);
    pad.Add<ui::Image>(Sprite(), kClear).catchesTouches = true;
    return pad.Add<ui::LookPad>();
}

// Members are initialised in the order the class declares them, whatever the order here, so root
// and panel must be declared before the parts built on them. The body's insets clear its
// neighbours: the title ends at 94 and the accent line at 106, above 124, while the buttons reach
// up to 140, below 156.
Dialog::Dialog(Node parent, std::string heading, Vec2 size)
    : root(Backdrop(parent, heading)),
      panel(PopIn(Panel(root, "Panel", Sized(size.x, size.y), Rgb(0x16233f, 0.97f)))),
      body(Group(panel, "Body", Inset(48, 124, 48, 156))),
      buttons(Row(panel, BottomStrip(40, 100, 40), 28)),
      title(Heading(panel, heading, TopStrip(18, 76, 80), 54)) {
    Picture(panel, Rounded(3), Top(0, 100, 180, 6), colors::Accent);
}

// The text fills the whole body, so a second one would lie over the first.
ui::Text& Dialog::AddText(std::string text, float size) { return Label(body, std::move(text), Fill(), size); }

ui::Button& Dialog::AddButton(std::string text, Action action, Tone tone, std::string key) {
    ui::Button& button = TextButton(buttons, std::move(text), Sized(0, 100), std::move(action), tone, std::move(key));
    // Shares out the row's width, which is the panel's less 80, with gaps of 28. On a panel 900
    // wide, three buttons get 848 / 3 - 28, about 255 each, while a single one is held at 360.
    // Each new button changes the share, so all are resized.
    float share = (panel.Get<ui::Box>()->size.x - 52) / buttons.ChildCount() - 28;
    for (Object* each : buttons.Children()) each->Get<ui::Box>()->size.x = std::min(share, 360.f);
    return button;
}

ui::Button& Dialog::AddClose(Action action) {
    // An action without a name stands for the default, which hides the veil and the panel
    // together.
    if (action.name.empty()) action = Close(root);
    return IconButton(panel, "close", TopRight(-28, -28, 96, 96), std::move(action), "Escape", Tone::Bad);
}

}  // namespace content::theme
