/*
 * Builds the set on which menus and shops show their models, along with small interface pieces
 * that their screens share. The scenery is assembled from simple shapes into cached meshes: podium
 * and deck in front, two rows of buildings behind, and a painted sky at the back. Stage, hero and
 * camera meet on the Preview layer; the camera draws that layer alone, so whatever is added to the
 * stage has to be put on it. Distances are tied together across the functions, from the podium's
 * top at height 0 to the sky at depth 80.
 */
#include "content/menus/stage.h"

#include "content/animations/biped_clips.h"
#include "content/effects/emitter.h"
#include "content/models/robots.h"
#include "content/models/skins.h"
#include "engine/animation/controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "menus/shop/carousels.h"

namespace content {

namespace {

// Height of the deck. The podium's top is at 0, where models stand, and its sloping foot ends at
// -0.25 - 0.12 = -0.37, just under the deck, so no gap shows.
constexpr float kFloor = -0.36f;

Shape Podium() {
    Shape podium = Cylinder(2.25f, 0.1f, palette::Slate, 32).At(0, -0.05f, 0);
    podium += Cylinder(2.32f, 0.07f, Glow(palette::Cyan), 32).At(0, -0.1f, 0);
    podium += Cone(2.75f, 0.24f, palette::Gunmetal, 32, 2.42f).At(0, -0.25f, 0);
    podium += Box({0.34f, 0.07f, 0.2f}, Glow(palette::Amber)).At(0, -0.24f, 2.56f).Around(16);
    // Raised 0.004 above the top, since two surfaces at the same height would flicker.
    podium += Tile({0.05f, 0.5f}, palette::Steel).At(0, 0.004f, 1.9f).Around(24);
    return podium;
}

Shape Deck() {
    Shape deck = Tile({60, 30}, 0x26314A).At(0, kFloor, -5);
    deck += Tile({0.04f, 30}, 0x3B4C70).At(-21, kFloor + 0.005f, -5).Repeated(15, {3, 0, 0});
    deck += Tile({60, 0.04f}, 0x3B4C70).At(0, kFloor + 0.005f, -5).Repeated(5, {0, 0, 3});
    deck += Box({60, 0.7f, 0.4f}, palette::Gunmetal).At(0, 0, 10);
    deck += Box({1.4f, 0.08f, 0.05f}, Glow(palette::Amber)).At(-21, 0.15f, 9.78f).Repeated(15, {3, 0, 0});
    // The light strip juts out of the pylon's front face, which is at -0.45. The pylon is tilted
    // before it is moved, so it leans about its own centre, and mirroring supplies the other side.
    Shape pylon =
        Box({0.9f, 9, 0.9f}, palette::Gunmetal, 0.12f) + Box({0.14f, 8, 0.1f}, Glow(palette::Cyan)).At(0, 0, -0.46f);
    deck += pylon.Turned(0, 0, 12).At(6.2f, 3.6f, 8).Mirrored() + pylon.Turned(0, 0, 12).At(11.5f, 3.6f, 7).Mirrored();
    return deck;
}

// The fixed seed gives the same city on each run. Every draw uses up the stream, so an added or
// reordered random call changes all buildings after it.
Shape Skyline() {
    Shape city;
    RandomStream random(11);
    for (auto [z, color] : {std::pair{70.f, 0x4A3F7Cu}, {50.f, 0x232652u}}) {
        for (float x = -80; x < 80;) {
            // Height grows with depth, so both rows rise about equally high in the picture: up to
            // 10 at depth 50 and up to 14 at depth 70.
            float width = random.Range(3.5f, 7.f), top = random.Range(0.02f, 0.2f) * z;
            // Each building reaches from -20 up to `top`, which hides its foot below the deck.
            // With a top of 5 the quad is 25 high and centred at -7.5.
            city += Quad({width, top + 20}, color).Turned(0, 180).At(x + width / 2, top / 2 - 10, z);
            // Only the near row, at depth 50, gets windows. They sit 0.1 in front of the wall, and
            // about three in ten are lit.
            for (float y = top - 1; y > -4 && z < 60; y -= 1.1f) {
                for (float u = 0.8f; u < width - 0.5f; u += 0.9f) {
                    if (random.Chance(0.3f))
                        city += Quad({0.4f, 0.5f}, 0x9C7F6Eu).Turned(0, 180).At(x + u, y, z - 0.1f);
                }
            }
            x += width + random.Range(0.2f, 1.5f);
        }
    }
    return city;
}

// Paints the sky as four rows of two coloured corners, which blend into each other in between. The
// topmost colour equals the stage camera's background, so no edge shows above it.
MeshPtr Dusk() {
    auto mesh = std::make_shared<Mesh>();
    for (auto [y, color] : {std::pair{-12.f, 0xFFB066u}, {4.f, 0xE0707Au}, {15.f, 0x5B4A9Cu}, {34.f, 0x131B45u}}) {
        auto top = static_cast<uint32_t>(mesh->vertices.size());
        for (float x : {-120.f, 120.f}) mesh->vertices.push_back({{x, y, 80}, -kForward, {}, ToPixel(Rgb(color))});
        // Joins a row to the one below with two triangles; the first row has none below. For the
        // second row `top` is 2, which gives 0, 2, 3 and 0, 3, 1.
        if (top > 0) mesh->indices.insert(mesh->indices.end(), {top - 2, top, top + 1, top - 2, top + 1, top - 1});
    }
    return mesh;
}

// Smash and Guard lead into each other, as do Shop_Melee and Ready, so those shows repeat until
// another state is chosen. Shop_Robot plays once and settles into Idle.
ControllerPtr HeroShow() {
    auto controller = std::make_shared<AnimationController>();
    Pose stance = poses::Heroic();
    controller->State("Idle", clips::Idle(stance));
    controller->State("Cheer", clips::Cheer());
    controller->State("Smash", clips::Smash().Event(clips::kBlowLands, "Lands")).Then("Guard");
    controller->State("Guard", clips::FightIdle()).To("Smash").After(2);
    controller->State("Shop_Robot", clips::Uppercut()).Then("Idle", 0.4f);
    controller->State("Shop_Melee", clips::Slash()).Then("Ready");
    controller->State("Ready", clips::FightIdle()).To("Shop_Melee").After(3);
    // At arm's length a gun stands clear of the armour.
    for (auto state : {"Shop_Pistol", "Shop_Rifle", "Shop_ShotGun", "Shop_SMG"}) {
        controller->State(state, clips::Idle(stance | poses::AimPistol()));
    }
    return controller;
}

}  // namespace

Object& BuildStage(Object& parent) {
    Object& stage = parent.AddChild("Stage");
    AddMesh(stage, "Deck", Cached("Stage deck", [] { return (Podium() + Deck()).ToMesh(); }))
        .Get<MeshView>()
        ->castsShadow = false;
    // Unlit, because the colours of skyline and sky are already those of dusk; lamps would change
    // them.
    MaterialPtr flat = Cached("Stage backdrop", [] { return MakeMaterial("Backdrop", Shading::Unlit); });
    AddMesh(stage, "Skyline", Cached("Stage skyline", [] { return Skyline().ToMesh(); }), flat)
        .Get<MeshView>()
        ->castsShadow = false;
    AddMesh(stage, "Dusk", Cached("Stage dusk", Dusk), flat).Get<MeshView>()->castsShadow = false;
    effects::Stars(Rgb(palette::Cyan))
        .Rate(6)
        .Disc(2.3f)
        .Speed(0.4f, 0.9f)
        .Life(2, 3)
        .Size(0.06f, 0.14f)
        .AddTo(stage.AddChild("Motes"));
    return stage.SetLayerDeep(layers::Preview);
}

// Tilts down by 0.9 over the distance, so from a height of 1.9 it looks at a point about 1 above
// the podium. At 8.2 that is about 6.3 degrees. The far clip of 120 has to take in the sky, 80
// behind the podium.
Camera& AddStageCamera(Object& parent, float distance, float shift) {
    auto& camera =
        parent.AddChild("Stage camera", {-shift, 1.9f, -distance}, Euler(Degrees(0.9f / distance), 0, 0)).Add<Camera>();
    camera.fieldOfView = 34;
    camera.farClip = 120;
    camera.layers = MaskOf(layers::Preview);
    camera.drawsSky = false;
    camera.background = Rgb(0x131B45);
    return camera;
}

// The start angle goes to both the node and its rotation component, so the two agree from the
// first frame.
Object& AddTurntable(Object& parent, bool turnsByItself) {
    const Vec3 start{0, turnsByItself ? 125 : 195, 0};
    auto& turn = parent.AddChild("Turntable", {}, Euler(start)).Add<TrackPadRotation>();
    turn.startRotation = start;
    turn.rotationSpeed = -140;
    turn.canRotate = turnsByItself;
    turn.AutoRotateSpeed = 8;
    return turn.Self();
}

// The pad gets no keys, as Left and Right already step the showrooms' carousels.
void AddTurntablePad(Object& parent) { theme::LookPad(parent).steerKeys = {}; }

Object& AddStageHero(Object& parent, MaterialPtr material) {
    Object& hero = parent.AddChild("Hero");
    AddHero(hero, std::move(material));
    hero.Add<Animator>(Cached("Stage hero", HeroShow));
    return hero.SetLayerDeep(layers::Preview);
}

// Asks for skin 0 by number, so the equipped skin plays no part.
theme::Sprite HeroBust() {
    return theme::Portrait("Hero bust", [](Object& o) { AddHero(o, FixedMaterial(SkinSet::Robot, 0)); },
                           {160, 4, 0.42f});
}

void AddLogo(theme::Node parent, theme::Place place, float size) {
    using namespace theme;
    Object& logo = Group(parent, "Logo", place);
    Picture(logo, theme::Glow(), Center(0, -size * 0.2f, size * 9, size * 3.4f), WithAlpha(colors::Ink, 0.75f));
    Heading(logo, "ALLOY <color=#FFB821>CITY</color>", Center(0, size * 0.2f, size * 6.4f, size * 1.1f), size).shadow =
        WithAlpha(colors::Ink, 0.7f);
    Picture(logo, Rounded(3), Center(0, -size * 0.34f, size * 5.3f, size * 0.05f), colors::Energy);
    Heading(logo, "ONE ROBOT.  EVERY SHAPE.", Center(0, -size * 0.6f, size * 5.4f, size * 0.32f), size * 0.27f,
            colors::Energy);
}

Object& AddWallpaper(theme::Node parent) {
    ui::Image& ground = theme::Picture(parent, {}, theme::Fill(), Rgb(0x2A3F80));
    ground.bottomShade = {0.25f, 0.22f, 0.25f, 1};
    ground.catchesTouches = true;
    return ground.Self();
}

// The title starts at 140, clear of the back button, which ends at 22 + 96 = 118.
ui::Text& AddTopBar(theme::Node parent, std::string caption) {
    using namespace theme;
    ui::Image& strip = Picture(parent, {}, TopStrip(0, 120), WithAlpha(colors::Ink, 0.82f));
    Picture(strip, {}, BottomStrip(0, 3), colors::Edge);
    // The tabs in the middle leave no room for a second line; a long title shrinks instead.
    ui::Text& title = Heading(strip, std::move(caption), Left(140, 0, 450, 100), 46, colors::Text, kAlignLeft);
    title.wrap = false;
    return title;
}

ui::Button& AddBackButton(theme::Node parent, Action action) {
    return theme::IconButton(parent, "arrow-left-bold", theme::TopLeft(22, 10, 96, 96), std::move(action), "Escape");
}

// The caption is 12 taller than the bar and starts 6 higher, so their centres line up: with y at
// 116 both are at 128.
ui::Image& AddStatBar(theme::Node panel, std::string caption, float y, Color color) {
    using namespace theme;
    Label(panel, std::move(caption), TopLeft(28, y - 6, 140, 36), 26, colors::Muted, kAlignLeft).bold = true;
    return Bar(panel, TopRight(28, y, 236, 24), color);
}

}  // namespace content
