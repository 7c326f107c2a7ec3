/*
 * Builds the minimap, the full map and the guides that lead the player through the city. The maps
 * are a real scene far under the streets: a textured plane, a route line and icons, all on the Map
 * layer and seen by two orthographic cameras. The general BuildMaps makes this for any city scene
 * and returns references to the parts; the GameplayScene version calls it, then ties the parts to
 * the GameManager and adds the quest controls, the arrows and the off-screen marks. The plane has
 * to exist before the full map, which hangs its pan and zoom on it.
 */
#include "content/city/maps.h"

#include "content/city/city.h"
#include "content/city/map_icons.h"
#include "content/effects/emitter.h"
#include "content/models/kit.h"
#include "content/ui/theme.h"
#include "core/global_timer.h"
#include "core/utility/scene_helpers.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"
#include "kits/map/indicators.h"
#include "kits/map/map_kit.h"
#include "missions/map/game_ui.h"
#include "missions/map/route_guide.h"
#include "missions/waves/wave_mode.h"

namespace content {
using namespace theme;
using city::kMapHeight;

namespace {

// The route button and the quest hint are placed from this size too, so they move with the frame.
constexpr float kMiniMapSize = 300;

/// A canvas that only the map cameras see.
Object& MapCanvas(Object& parent, std::string name, int sortOrder, Vec2 size = {100, 100}) {
    // The sort orders in use are 0 for plain icons, 1 for district names, 2 for pinned icons, 3
    // for the player's outline and 4 for the arrow, so the player is drawn over the rest.
    Object& object = WorldCanvas(parent, std::move(name), {}, size).SetLayer(layers::Map);
    object.Get<ui::Canvas>()->facesCamera = false;
    object.Get<ui::Canvas>()->sortOrder = sortOrder;
    return object;
}

kits::MapIcon& KeepOnMap(Object& canvas, float size) {
    auto& icon = canvas.Add<kits::MapIcon>();
    // Heights are stacked from the plane at -100: the route is lifted to 2 above it and icons to 5
    // above it, with the cameras 50 above.
    icon.height = kMapHeight + 5;
    icon.size = size;
    return icon;
}

Object& AddMapPlane(Object& parent) {
    auto mesh = std::make_shared<Mesh>(Mesh{.indices = {0, 1, 2, 0, 2, 3}});
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Corner uv (0, 0) lies at the lowest x and z, the same way round as Stamp paints the
        // picture. If the two differed, icons would no longer stand on their places.
        mesh->vertices.push_back({Vec3(uv.x * 2 - 1, 0, uv.y * 2 - 1) * city::kMapHalf, kUp, uv});
    }
    const MaterialPtr material = MakeMaterial("Map", Shading::Unlit);
    material->SetTexture(slots::Main, city::MapPicture());
    return AddMesh(parent, "MapPlane", mesh, material, kUp * kMapHeight).SetLayer(layers::Map);
}

/// Its size is negative, which turns the picture half round; so does its heading.
Camera& AddMapCamera(Object& parent, std::string name, float size) {
    auto& camera = parent.AddChild(std::move(name), kUp * (kMapHeight + 50), Euler(90, 180, 0)).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = -size;
    // From height -50 this reaches down to -110, just past the plane. The city itself is behind
    // the camera.
    camera.farClip = 60;
    camera.layers = MaskOf(layers::Map);
    camera.drawsSky = false;
    camera.background = Rgb(city::kMapSea);
    return camera;
}

Object& AddPlayerIcon(Object& parent) {
    Object& icon = parent.AddChild("PlayerIcon");
    Object& outline = MapCanvas(icon, "Outline", 3).SetActive(false);
    Pulse(Picture(outline, Ring(0.16f), Fill(), colors::Energy), 0.15f);
    KeepOnMap(outline, 0.24f);
    Object& arrow = MapCanvas(icon, "Arrow", 4);
    // The dark arrow is 136 wide behind a white one of 100, which leaves a dark border around it.
    Icon(arrow, "navigation", Center(0, 2, 136, 136), colors::Ink);
    Icon(arrow, "navigation", Fill(), kWhite);
    KeepOnMap(arrow, 0.14f).turns = false;
    return icon;
}

ui::Button& BuildMiniMap(Object& screens, GameUI& map) {
    Object& screen = Screen(screens, "MiniMap");
    map.panels.miniMap = screen;
    Camera& camera = AddMapCamera(screen, "MiniMapView", 85);
    // The target has to be set before the frame's picture below takes it.
    camera.target = MakeRenderTexture("Minimap", 256, 256);
    camera.frameInterval = 2;
    map.mapUI.miniMapView = camera;

    Object& frame = Panel(screen, "Frame", TopLeft(24, 24, kMiniMapSize, kMiniMapSize), colors::Ink);
    // The inset of 8 leaves the panel's ink showing as a border.
    Picture(frame, camera.target, Fill(8));
    ui::Button& open = MakeButton(frame, ACTION(map, GameUI, ShowBigMap, true), "M");
    open.pressScale = 0.97f;
    return open;
}

// Needs the finished maps: it reads the minimap's screen from the GameUI and points at the button
// that opens the full map.
void AddQuestMapControls(GameManager& game, const Maps& maps) {
    Object& screen = *maps.map.panels.miniMap;
    game.MapQuestTutorialPointer = Pointer(maps.open, {1, 0});
    Heading(game.MapQuestTutorialPointer, "Open the map to pick a quest", Left(kMiniMapSize + 130, 0, 640, 70), 42,
            colors::Accent, kAlignLeft);
    // When the minimap goes off, the hint is dropped if the tutorial is over or the full map is
    // on. If the minimap is hidden for another reason during the tutorial, the hint keeps its
    // state. The full map has to be on already when this event runs for that test to see it.
    screen.Add<OnEnableDisableGameObject>().onDisableGameObject.Subscribe(game, [&game] {
        if (!game.isOnMapQuestTutorial || game.MapUI->panels.bigMap->IsOn())
            SetAllActive({game.MapQuestTutorialPointer}, false);
    });

    mapPathCreator& guide = maps.guide;
    guide.MapActivationSprite = AddRouteToggle(screen, ACTION(guide, mapPathCreator, TogglePathAssist));
    // Takes the icon's direct parent as the button, so the icon must stay a direct child of it.
    guide.MapActivationButton = guide.MapActivationSprite->Self().Parent();
    game.NavTogglePointer = HideAfter(Pointer(guide.MapActivationButton, {1, 0}), 6);
}

void AddDistrictNames(Object& parent) {
    for (int district = 0; district < city::kDistrictCount; ++district) {
        // The fourth component counts the blocks, so dividing by it gives their mean. Two blocks
        // at x = 0 and x = 100 sum to x = 100 and w = 2, which puts the name at 50. Each district
        // needs at least one block, or this divides by zero.
        Vec4 sum;
        for (const city::Block& block : city::CityPlan().blocks) {
            if (static_cast<int>(block.district) == district) sum += Vec4(block.position, 1);
        }
        Object& canvas = MapCanvas(parent.AddChild("District", Vec3(sum) / sum.w), "Name", 1, {500, 100});
        Heading(canvas, city::NameOf(static_cast<city::District>(district)), Fill(), 64);
        KeepOnMap(canvas, 0.17f);
    }
}

void AddLegend(Object& screen) {
    // The height fits eight rows: 8 * 46 + 7 * 6 = 410, and 32 of padding makes 442 of the 446.
    // Another row takes 52 more.
    Object& column = Column(Panel(screen, "Legend", BottomLeft(24, 24, 300, 446)), Fill(16), 6);
    for (const city::MapSymbol& symbol : {city::kFoodSymbol, city::kChargerSymbol, city::kAtmSymbol, city::kGiftSymbol,
                                          city::kHealthSymbol, city::kGangSymbol, city::kRingSymbol}) {
        Object& row = Group(column, symbol.label, Sized(268, 46));
        Icon(row, symbol.icon, Left(0, 0, 40, 40), Rgb(symbol.color));
        Label(row, symbol.label, Inset(54, 0, 0, 0), 28, colors::Text, kAlignLeft);
    }
    // Every kind of parked vehicle has its own icon; one row shows them all.
    Object& row = Group(column, city::kVehicleSymbol.label, Sized(268, 46));
    // Steps of 34 put the four icons at 0 to 102 and leave 136 for the label to start from.
    float left = 0;
    for (const char* icon : {city::kCarIcon, city::kBikeIcon, city::kHelicopterIcon, city::kBoardIcon}) {
        Icon(row, icon, Left(left, 0, 32, 32), Rgb(city::kVehicleSymbol.color));
        left += 34;
    }
    Label(row, city::kVehicleSymbol.label, Inset(left + 8, 0, 0, 0), 28, colors::Text, kAlignLeft);
}

/// Returns the way back.
ui::Button& BuildFullMap(Object& screens, GameUI& map) {
    // The panel starts off. The camera and the district names are its children, so they come and
    // go with it.
    Object& panel = Screen(screens, "BigMap").SetActive(false);
    map.panels.bigMap = panel;
    panel.Add<OpacitySetter>();
    panel.Add<UnlockedSMPanal>();  // the notice would lie over the map
    // Four times the minimap's 85, so it shows four times as much of the city each way.
    Camera& camera = AddMapCamera(panel, "BigMapView", 340);
    camera.priority = 100;
    map.mapUI.bigMapView = camera;
    // Relies on BuildMaps having set mapPlane already.
    auto& panZoom = map.mapUI.mapPlane->Add<kits::MapPanZoom>();
    panZoom.camera = camera;
    panZoom.startCenter = {72, 0, 0};  // the middle of what the list of quests leaves free
    panZoom.SetEnabled(false);
    AddDistrictNames(panel);

    Object& screen = Group(panel, "MapControls");
    Backdrop(screen, "MapPan", 0).Add<kits::MapTouchPad>().map = panZoom;
    ui::Button& back = TextButton(screen, "<icon=arrow-left> Back", TopLeft(24, 24, 250, 96),
                                  ACTION(map, GameUI, ShowBigMap, false), Tone::Plain, "Escape");
    // M opens the map from the minimap's button, so it closes it as well.
    back.keys.push_back("M");
    IconButton(screen, "plus", TopLeft(24, 150, 96, 96), ACTION(map, GameUI, MapSize, 70), "E");
    IconButton(screen, "minus", TopLeft(24, 262, 96, 96), ACTION(map, GameUI, MapSize, -70), "Q");
    AddLegend(screen);
    return back;
}

// Gives the guide two lines for one route, one on the map plane and one on the road, each with an
// offset that lifts it to its own height.
void BuildRoute(Object& parent, mapPathCreator& guide) {
    auto& onMap = parent.AddChild("MapRoute").SetLayer(layers::Map).Add<LineView>(effects::VeilMaterial(), 5.5f);
    onMap.startColor = onMap.endColor = colors::Accent;
    onMap.level = true;
    guide.lineRenderer = onMap;
    guide.lineOffset = kUp * (kMapHeight + 2);

    const TexturePtr chevrons = effects::PaintTexture("Route", 64, [](Vec2 at) {
        // Paints a V that points along +x: the middle of the band is at x = 0.3 on the centre line
        // and at x = -0.3 where |y| is 1. The factor 14 sets how sharp its edges are.
        const float mark = Clamp01((0.26f - std::abs(at.x + std::abs(at.y) * 0.6f - 0.3f)) * 14);
        return WithAlpha(Lerp(Rgb(0x18a8ff), Rgb(0xb8f4ff), mark),
                         (0.4f + 0.55f * mark) * Clamp01((1 - std::abs(at.y)) * 10));
    });
    // The line repeats the picture along its length and scrolls it, which needs a wrapping
    // texture.
    chevrons->repeat = true;
    const MaterialPtr material = MakeMaterial("Route", Shading::Transparent);
    material->SetTexture(slots::Main, chevrons);
    auto& onRoad = parent.AddChild("RoadRoute").SetLayer(layers::Effects).Add<LineView>(material, 0.9f);
    onRoad.level = true;
    onRoad.tileLength = 1.6f;
    onRoad.scroll = 1.5f;
    guide.onRoadLineRenderer = onRoad;
    guide.RoadlineOffset = kUp * 0.12f;
}

/// A solid arrow along +Z. The head's top is a flat arrowhead, bright against a darker belly: seen from above, even
/// almost end on, its outline reads. The shaft lies lower than the head's top, so from the side the head stands out
/// both above and below it.
Shape QuestArrow() {
    const std::vector<Vec2> head{{0.68f, 0}, {0, 1.3f}, {-0.68f, 0}};
    Shape arrow = Extrude(head, 0.14f, palette::Yellow).Turned(90).At(0, 0.25f, 0);
    arrow += Hull({{0.02f, 1.22f, 0.5f, -0.06f}, {1.2f, 0.04f, 0.04f, 0.17f}}, palette::Orange);
    // The shaft runs to 0.05, slightly past the head's base at 0, so no gap opens between them.
    arrow += Hull({{-1.3f, 0.4f, 0.3f, 0.04f}, {0.05f, 0.4f, 0.3f, 0.04f}}, palette::Yellow);
    arrow += Hull({{-1.3f, 0.3f, 0.08f, -0.15f}, {0.05f, 0.3f, 0.08f, -0.15f}}, palette::Orange);
    return arrow;
}

void BuildArrows(GameManager& game, Object& pointer) {
    const Shape arrow = QuestArrow();
    // Each hangs over its form, below the line of its camera, so that it is seen from above and keeps off the middle.
    const auto above = [&](float height, float scale) {
        // The same shape serves each form, with only height and scale changed. All of these arrows
        // start switched off.
        Object& shown = AddShape(pointer, "DirectionArrow", arrow, {}, kUp * height);
        shown.SetLocalScale(Vec3(scale));
        return Ref(shown.SetActive(false));
    };
    game.DirectionArrow = above(2, 1.35f);
    game.EagleDirectionArrow = above(0.3f, 0.55f);
    game.HelicopterDirectionArrow = above(0.6f, 0.7f);
    // Scripted levels aim an arrow of their own, whatever the player's form.
    Object& guide = pointer.AddChild("GuideArrow", kUp * 3.2f);
    AddShape(guide, "Arrow", arrow).SetActive(false);
    // The manager sits on the parent, which stays on while the arrow below it is off.
    guide.Add<arrowManager>();
}

void BuildIndicators(GameManager& game) {
    Object& screen = Screen(game.IndicatorCanvas, "Indicators", order::Indicators);
    auto& indicator = screen.Add<kits::OffScreenIndicator>();
    game.TargetIndicator = indicator;
    // The marks are made once, up front and switched off, as a fixed set of eight.
    for (int i = 0; i < 8; ++i) {
        Object& mark = Group(screen, "Mark", Sized(56, 56)).SetActive(false);
        // The arrow sits 38 off the centre of a group as large as the mark, so turning the group
        // carries the arrow round the disc. It is made first, and the disc, icon and text follow.
        ui::Image& arrow = Icon(Group(mark, "Turn", Fill()), "menu-up", Center(0, 38, 72, 72));
        Picture(mark, Disc(), Fill(), colors::Panel);
        indicator.marks.push_back({mark.Get<ui::Box>(), Icon(mark, "map-marker", Fill(9)), arrow,
                                   Heading(mark, "", Center(0, -66, 140, 32), 26)});
    }
}

}  // namespace

Object& city::AddMapIcon(Object& object, std::string icon, Color color, bool pinned) {
    Object& canvas = MapCanvas(object, "MapIcon", pinned ? 2 : 0);
    // A pinned icon swaps the colours: dark sign on a coloured disc instead of coloured sign on a
    // dark one.
    Picture(canvas, Disc(), Fill(), pinned ? color : colors::Ink);
    Icon(canvas, std::move(icon), Fill(15), pinned ? colors::Ink : color);
    KeepOnMap(canvas, pinned ? 0.15f : 0.105f).pinned = pinned;
    return canvas;
}

ui::Image& AddRouteToggle(Object& screen, Action action) {
    // The minimap's frame ends at 24 + 300 = 324 and this starts at 340, which leaves a gap of 16.
    ui::Button& toggle = IconButton(screen, "routes", TopLeft(24, kMiniMapSize + 40, 96, 96), std::move(action), "N");
    for (auto& image : toggle.Self().GetAllInChildren<ui::Image>()) {
        // The button may hold other images, so the right one is found by its icon's name. Renaming
        // the icon above without this test ends in the exception.
        if (image->sprite.icon != "routes") continue;
        image->color = {0, 1, 0, 1};
        return *image;
    }
    throw std::logic_error("the route button has no icon");
}

Maps BuildMaps(Object& managers, Object& world, Object& screens, std::function<Ref<Object>()> player) {
    auto& map = managers.AddChild("GameUI").Add<GameUI>();
    auto& guide = managers.AddChild("RouteGuide").Add<mapPathCreator>();
    Object& maps = world.AddChild("Maps");
    Object& pointer = maps.AddChild("MapPointer");
    // The player is passed as a function because the active form can change after the maps are
    // built.
    pointer.Add<kits::MapPointer>().player = std::move(player);
    map.mapUI.mapPlane = AddMapPlane(maps);
    // One icon serves both fields.
    map.mapUI.playerIcon = map.instPlayerIcon = AddPlayerIcon(maps);
    ui::Button& open = BuildMiniMap(screens, map);
    ui::Button& back = BuildFullMap(screens, map);
    // Comes after both builders, since they are what fill in the two cameras.
    auto& cameras = maps.Add<kits::MapCameras>();
    cameras.small = map.mapUI.miniMapView;
    cameras.full = map.mapUI.bigMapView;
    Object& route = maps.AddChild("Route");
    BuildRoute(route, guide);
    // The result holds references only, so it must not outlive the scene's objects.
    return {map, guide, pointer, route, open, back};
}

void BuildMaps(GameplayScene& scene) {
    GameManager& game = scene.game;
    const Maps maps =
        BuildMaps(scene.managers, scene.world, *game.NavigationInterface, [&game] { return game.ActivePlayer; });
    game.MapUI = maps.map;
    game.MapPath = maps.guide;
    // Needs the active camera and the player to be set on the game before the maps are built.
    maps.map.UpdateCameraAndPlayer(game.activeCamera->GetInChildren<Camera>(true), game.ActivePlayer);
    AddQuestMapControls(game, maps);
    // The arrows hang under the map pointer and so travel with the player.
    BuildArrows(game, maps.pointer);
    BuildIndicators(game);
}

}  // namespace content
