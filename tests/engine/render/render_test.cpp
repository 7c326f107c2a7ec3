#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using CameraTest = GameTest;
using ParticleTest = GameTest;

TEST_F(CameraTest, RaysAndProjectionAgreeAndANegativeSizeTurnsThePicture) {
    auto& camera = NewObject("Camera", {3, 9, -4}, Euler(30, 70, 0)).Add<Camera>();
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 seen = camera.WorldToViewport(camera.ViewportRay({0.8f, 0.3f}).At(20));
        EXPECT_THAT(seen * Vec3(1, 1, 0), IsNear(Vec3(0.8f, 0.3f, 0), 1e-3f));
    }
    const Vec3 point = camera.ViewportRay({0.8f, 0.3f}).At(20);
    camera.orthographicSize *= -1;
    EXPECT_THAT(camera.WorldToViewport(point) * Vec3(1, 1, 0), IsNear(Vec3(0.2f, 0.7f, 0), 1e-3f));
}

TEST_F(ParticleTest, AOneOffHidesItselfAndLeavesTheGamesRandomNumbersAlone) {
    Object& effect = Instantiate([](Object& object) {
        object.Add<ParticleSystem>(ParticleSettings{.duration = 0.5f, .burst = 5, .rate = 20, .speed = {1, 2}});
        object.Add<EffectEnd>();
    });
    RandomStream before = Random();
    for (int round = 0; round < 2; ++round) {
        effect.SetActive(true);
        RunFor(0.8f);
        EXPECT_NEAR(effect.Get<ParticleSystem>()->Particles().size(), 15, 1);
        RunFor(1);
        EXPECT_FALSE(effect.IsOn());
    }
    EXPECT_EQ(Random().Value(), before.Value());
}

/// A box between the corners, of one colour, its faces looking out.
void AddBox(Mesh& mesh, Vec3 low, Vec3 high, Pixel color) {
    const Vec3 center = (low + high) / 2.f, half = (high - low) / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            Vec3 out, across, up;
            out[axis] = side;
            across[(axis + 1) % 3] = 1;
            up[(axis + 2) % 3] = 1;
            if (side < 0) std::swap(across, up);
            const auto first = static_cast<uint32_t>(mesh.vertices.size());
            for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                const Vec3 point = center + (out + across * corner.x + up * corner.y) * half;
                mesh.vertices.push_back({.position = point, .normal = out, .color = color});
            }
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
}

/// Looks straight down on 20 m of ground.
class RenderTest : public GameTest {
protected:
    static constexpr int kSize = 100;

    RenderTest() {
        SetScreenSize({kSize, kSize});
        camera.orthographic = true;
        camera.orthographicSize = 10;
    }
    static Object& AddTile(Vec3 position, float half, MaterialPtr material) {
        auto mesh = std::make_shared<Mesh>(Mesh{.indices = {0, 1, 2, 0, 2, 3}});
        for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
            mesh->vertices.push_back({corner * half, kUp});
        }
        return NewObject("Tile", position).Add<MeshView>(mesh, material).Self();
    }
    static MaterialPtr TreeMaterial(bool twoSided) {
        MaterialPtr material = MakeMaterial("Tree", Shading::Lit);
        material->twoSided = twoSided;
        return material;
    }
    /// The colour drawn where a point of the world falls in the camera's picture.
    Vec3 SeenAt(Vec3 point) {
        renderer.Draw({}, {});
        const Vec3 at = camera.WorldToViewport(point) * float(kSize);
        return Vec3(renderer.ReadPicture().At(int(at.x), int(at.y))) / 255.f;
    }
    /// A green box 1 m across and 2 m high at (0, 0, 6), which the camera follows.
    Object& AddSubject() {
        auto body = std::make_shared<Mesh>();
        AddBox(*body, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, Pixel(0, 255, 0, 255));
        Object& subject = NewObject("Subject", {0, 0, 6});
        subject.Add<MeshView>(body, MakeMaterial("Subject", Shading::Lit));
        camera.subject = subject;
        return subject;
    }
    Vec3 ColorAt(float x, float z, const DrawList& screen = {}) {
        renderer.Draw({}, screen);
        return Vec3(renderer.ReadPicture().At(int(x * 5) + 50, int(z * 5) + 50)) / 255.f;
    }

    Window window{{.size = {kSize, kSize}, .offscreen = true}};
    Renderer renderer;
    Camera& camera = NewObject("Camera", {0, 20, 0}, Euler(90, 0, 0)).Add<Camera>();
};

TEST_F(RenderTest, TheSunCastsShadowsAndFacesAreOneSided) {
    lighting::SetSky(MakeSky("Sky", {.toSun = Normalize({1, 1, 0})}));
    const MaterialPtr grey = MakeMaterial("Grey", Shading::Lit, Color(0.5f, 0.5f, 0.5f, 1));
    AddTile({}, 10, grey);
    Object& roof = AddTile({5, 5, 0}, 2, MakeMaterial("Red", Shading::Lit, Color(1, 0, 0, 1)));
    for (bool smooth : {false, true}) {
        renderer.SetSmoothEdges(smooth);
        EXPECT_LT(ColorAt(0, 0).r, ColorAt(-5, 0).r * 0.7f);
        EXPECT_THAT(ColorAt(5, 0), IsNear(Vec3(1, 0, 0), 0.05f));
    }
    roof.SetRotation(Euler(180, 0, 0));
    EXPECT_THAT(ColorAt(5, 0), IsNear(ColorAt(-5, 0), 0.02f));
}

TEST_F(RenderTest, AThingOutsideThePictureCastsAShadowOnlyWhereTheShadowFallsInIt) {
    lighting::SetSky(MakeSky("Sky", {.toSun = Normalize({1, 1, 0})}));
    const MaterialPtr grey = MakeMaterial("Grey", Shading::Lit, Color(0.5f, 0.5f, 0.5f, 1));
    AddTile({}, 10, grey);
    // High beyond the right edge, its shadow falls 8 m to the left, into the picture.
    AddTile({14, 8, 0}, 2, grey);
    EXPECT_LT(ColorAt(6, 0).r, ColorAt(-5, 0).r * 0.7f);
    const int triangles = renderer.LastFrame().triangles;
    // Low beyond the left edge, its shadow falls farther out: it is not drawn at all.
    AddTile({-14, 2, 0}, 1, grey);
    ColorAt(0, 0);
    EXPECT_EQ(renderer.LastFrame().triangles, triangles);
}

TEST_F(RenderTest, AMeshFarLargerThanThePictureFillsItWithOnlyTheTrianglesInView) {
    // 80 m of ground in cells of 2 m, whose edges do not meet the picture's: it shows the middle 20 m.
    constexpr int kCells = 40;
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const auto first = static_cast<uint32_t>(mesh->vertices.size());
            for (Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)}) {
                mesh->vertices.push_back({(Vec3(column, 0, row) + corner) * 2.f - Vec3(41.8f, 0, 41.8f), kUp});
            }
            mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    NewObject("Ground").Add<MeshView>(mesh, MakeMaterial("Green", Shading::Unlit, Color(0, 1, 0, 1)));
    for (Vec2 at : {Vec2(-10, -10), Vec2(9.9f, -10), Vec2(-10, 9.9f), Vec2(9.9f, 9.9f), Vec2(0, 0)}) {
        EXPECT_EQ(ColorAt(at.x, at.y), Vec3(0, 1, 0)) << at.x << ", " << at.y;
    }
    EXPECT_LT(renderer.LastFrame().triangles, kCells * kCells * 2 / 8);
}

/// A blue trunk 2.5 m high, and over it a red crown 4 m across and 4 m high: two parts that a camera may come close to.
MeshPtr MakeTree(bool drawnAlone) {
    auto mesh = std::make_shared<Mesh>();
    mesh->hideableParts.push_back(0);
    AddBox(*mesh, {-0.2f, 0, -0.2f}, {0.2f, 2.5f, 0.2f}, Pixel(0, 0, 255, 255));
    mesh->hideableParts.push_back(mesh->indices.size());
    AddBox(*mesh, {-2, 2.5f, -2}, {2, 6.5f, 2}, Pixel(255, 0, 0, 255));
    // Unused vertices make it large enough to be drawn alone rather than in a shared draw.
    if (drawnAlone) mesh->vertices.resize(1000, mesh->vertices.back());
    return mesh;
}

std::string Text(Vec3 color) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b); }
bool IsRed(Vec3 color) { return color.r > 0.2f && color.r > 3 * std::max(color.g, color.b); }
bool IsBlue(Vec3 color) { return color.b > 0.2f && color.b > 3 * std::max(color.r, color.g); }
bool IsGreen(Vec3 color) { return color.g > 0.2f && color.g > 3 * std::max(color.r, color.b); }

TEST_F(RenderTest, OfATreeThatACameraWithoutASubjectPassesOnlyTheCrownItStandsInIsLeftOutAndTheTrunkAndShadowStay) {
    lighting::SetSky(MakeSky("Sky", {.toSun = Normalize({1, 1, 0})}));
    camera.orthographic = false;
    AddTile({}, 10, MakeMaterial("Grey", Shading::Lit, Color(0.5f, 0.5f, 0.5f, 1)));
    for (bool drawnAlone : {false, true}) {
        for (bool twoSided : {false, true}) {
            SCOPED_TRACE(testing::Message() << "drawn alone " << drawnAlone << ", two-sided " << twoSided);
            const MaterialPtr material = TreeMaterial(twoSided);
            const MeshPtr mesh = MakeTree(drawnAlone);
            // Two trees 6 m apart, which share a draw when they are small.
            Object& near = NewObject("Tree");
            Object& far = NewObject("Tree", {-6, 0, 0});
            for (Object* tree : {&near, &far}) tree->Add<MeshView>(mesh, material).hiddenNear = 4;

            // 4 m from the trunk, within the whole tree's sphere but outside the crown: both are drawn.
            camera.Self().SetPose({0, 2, -4}, Euler(0, 0, 0));
            EXPECT_TRUE(IsRed(SeenAt({0, 3, -2}))) << Text(SeenAt({0, 3, -2}));
            EXPECT_TRUE(IsBlue(SeenAt({0, 1.5f, -0.2f}))) << Text(SeenAt({0, 1.5f, -0.2f}));

            // Inside the crown and looking down, the trunk is seen, and so is the crown's shadow, toward -X.
            camera.Self().SetPose({0, 4.5f, 0}, Euler(90, 0, 0));
            EXPECT_TRUE(IsBlue(SeenAt({0, 2.5f, 0}))) << Text(SeenAt({0, 2.5f, 0}));
            renderer.Draw({}, {});
            const Texture picture = renderer.ReadPicture();
            EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Pixel pixel) { return IsRed(Vec3(pixel) / 255.f); }));
            const Vec3 shaded = SeenAt({-1.5f, 0, 1}), sunny = SeenAt({1.5f, 0, 1});
            EXPECT_LT(shaded.r, sunny.r * 0.7f) << Text(shaded) << " " << Text(sunny);

            // Looking out of it, the other tree, in the same draw, keeps its crown.
            camera.Self().SetPose({0, 4.5f, 0}, Euler(0, -90, 0));
            EXPECT_TRUE(IsRed(SeenAt({-4, 4.5f, 0}))) << Text(SeenAt({-4, 4.5f, 0}));

            // A map's flat view draws all of it: from inside, the crown's underside is seen when it has two sides.
            camera.orthographic = true;
            camera.Self().SetPose({0, 4.5f, 0}, Euler(90, 0, 0));
            if (twoSided) {
                EXPECT_TRUE(IsRed(SeenAt({1, 2.5f, 1}))) << Text(SeenAt({1, 2.5f, 1}));
            }
            camera.orthographic = false;
            near.Destroy();
            far.Destroy();
            Frames(1);
        }
    }
}

TEST_F(RenderTest, OfPropsByTheLensOnlyThePartsBetweenTheCameraAndItsSubjectAreLeftOutAndTheirShadowsStay) {
    lighting::SetSky(MakeSky("Sky", {.toSun = Normalize({1, 0.5f, 0})}));
    camera.orthographic = false;
    AddTile({}, 10, MakeMaterial("Grey", Shading::Lit, Color(0.5f, 0.5f, 0.5f, 1)));
    // A green subject 2 m high, 6 m ahead of the eye, which looks along +Z from 1.5 m up.
    AddSubject();
    for (bool drawnAlone : {false, true}) {
        for (bool twoSided : {false, true}) {
            SCOPED_TRACE(testing::Message() << "drawn alone " << drawnAlone << ", two-sided " << twoSided);
            const MaterialPtr material = TreeMaterial(twoSided);
            const MeshPtr mesh = MakeTree(drawnAlone);
            // One tree 3 m ahead, on the way to the subject, and one beside it, which share a draw when small.
            Object& between = NewObject("Tree", {0, 0, 3});
            Object& beside = NewObject("Tree", {-1.3f, 0, 3});
            for (Object* tree : {&between, &beside}) tree->Add<MeshView>(mesh, material).hiddenNear = 4;

            // The trunk on the way is left out and the subject is seen through it; the one beside stays, and so do
            // both crowns, which are over the line to the subject. The missing trunk's shadow is still cast.
            camera.Self().SetPose({0, 1.5f, 0}, Euler(0, 0, 0));
            EXPECT_TRUE(IsGreen(SeenAt({0, 1, 2.8f}))) << Text(SeenAt({0, 1, 2.8f}));
            EXPECT_TRUE(IsBlue(SeenAt({-1.3f, 1, 2.8f}))) << Text(SeenAt({-1.3f, 1, 2.8f}));
            EXPECT_TRUE(IsRed(SeenAt({0.5f, 2.5f, 4}))) << Text(SeenAt({0.5f, 2.5f, 4}));
            const Vec3 shaded = SeenAt({-0.7f, 0, 3}), sunny = SeenAt({0.7f, 0, 3});
            EXPECT_LT(shaded.r, sunny.r * 0.7f) << Text(shaded) << " " << Text(sunny);

            // Farther back than the reach, the trunk on the way is drawn.
            camera.Self().SetPose({0, 1.5f, -1.5f}, Euler(0, 0, 0));
            EXPECT_TRUE(IsBlue(SeenAt({0, 1, 2.8f}))) << Text(SeenAt({0, 1, 2.8f}));

            // From inside a crown, looking at the subject, that crown is left out, as is the other one the eye is in.
            camera.Self().SetPose({0, 4.5f, 3}, LookRotation(Vec3(0, 1, 6) - Vec3(0, 4.5f, 3)));
            EXPECT_TRUE(IsGreen(SeenAt({0, 1, 6}))) << Text(SeenAt({0, 1, 6}));
            renderer.Draw({}, {});
            const Texture picture = renderer.ReadPicture();
            EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Pixel pixel) { return IsRed(Vec3(pixel) / 255.f); }));
            between.Destroy();
            beside.Destroy();
            Frames(1);
        }
    }
}

TEST_F(RenderTest, APartLeftOutByTheLensStaysOutHalfASecondAndWhileNearTheSightlineAndOneAtItsEdgeStaysDrawn) {
    lighting::SetSky(MakeSky("Sky", {.toSun = Normalize({1, 0.5f, 0})}));
    camera.orthographic = false;
    AddTile({}, 10, MakeMaterial("Grey", Shading::Lit, Color(0.5f, 0.5f, 0.5f, 1)));
    Object& subject = AddSubject();
    camera.Self().SetPose({0, 1.5f, 0}, Euler(0, 0, 0));
    // As the view swings, a tree 3 m ahead moves across the way to the subject: its trunk in the middle of it, at its
    // edge, where it covers an eighth of the subject's width, just beside it, or well beside it; or along the way,
    // farther than the reach.
    constexpr Vec3 kMiddle(0, 0, 3), kEdge(0.42f, 0, 3), kNear(0.62f, 0, 3), kBeside(1, 0, 3), kFar(0, 0, 4.5f);
    for (bool drawnAlone : {false, true}) {
        SCOPED_TRACE(testing::Message() << "drawn alone " << drawnAlone);
        Object& tree = NewObject("Tree", kEdge);
        tree.Add<MeshView>(MakeTree(drawnAlone), TreeMaterial(false)).hiddenNear = 4;
        const auto trunkDrawn = [&](Vec3 at) {
            tree.SetPosition(at);
            Frames(1);
            return IsBlue(SeenAt(at + Vec3(0, 1, -0.2f)));
        };
        EXPECT_TRUE(trunkDrawn(kEdge));
        EXPECT_FALSE(trunkDrawn(kMiddle));
        // Once left out, it stays out while near the way, however long; a second camera there never left it out.
        for (Vec3 near : {kEdge, kNear, kFar, kEdge}) {
            Frames(30);
            EXPECT_FALSE(trunkDrawn(near)) << Text(near);
        }
        Camera& second = NewObject("Second", {0, 1.5f, 0}).Add<Camera>();
        second.priority = 1;
        second.subject = subject;
        EXPECT_TRUE(trunkDrawn(kEdge));
        second.Self().Destroy();
        EXPECT_FALSE(trunkDrawn(kEdge));
        EXPECT_TRUE(trunkDrawn(kBeside));
        // Left out again and at once beside, it stays out for half a second.
        EXPECT_FALSE(trunkDrawn(kMiddle));
        EXPECT_FALSE(trunkDrawn(kBeside));
        Frames(23);
        EXPECT_FALSE(trunkDrawn(kBeside));
        Frames(5);
        EXPECT_TRUE(trunkDrawn(kBeside));
        // Left out, then gone while out: the next tree does not take over what was left out of it.
        EXPECT_FALSE(trunkDrawn(kMiddle));
        tree.Destroy();
        Frames(1);
    }
}

TEST_F(RenderTest, InterfaceBatchesAlikeShareADrawUnlessOneBetweenOverlapsThem) {
    // Red on the left, blue in the middle, then white where `last` is: the whites may share a draw only when the
    // blue one lies clear of the last.
    const TexturePtr blue = MakeTexture("Blue", 1, 1, Color(0, 0, 1, 1));
    const auto screen = [&](float last) {
        DrawList list;
        for (auto [left, color] : {std::pair(0.f, Pixel(255, 0, 0, 255)), {40.f, Pixel(255)}, {last, Pixel(255)}}) {
            const auto first = static_cast<uint32_t>(list.vertices.size());
            for (Vec2 corner : {Vec2(0, 0), Vec2(20, 0), Vec2(20, 100), Vec2(0, 100)}) {
                list.vertices.push_back({Vec3(corner + Vec2(left, 0), 0), Vec2(0.5f), color});
            }
            list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        list.batches = {{nullptr, 0, 6}, {blue, 6, 6}, {nullptr, 12, 6}};
        return list;
    };
    camera.Self().SetActive(false);
    const Vec3 clear = ColorAt(8, 0, screen(80));
    const int apart = renderer.LastFrame().drawCalls;
    EXPECT_EQ(clear, Vec3(1));
    EXPECT_EQ(ColorAt(-2, 0, screen(80)), Vec3(0, 0, 1));
    EXPECT_EQ(ColorAt(-2, 0, screen(30)), Vec3(1));
    EXPECT_EQ(renderer.LastFrame().drawCalls, apart + 1);
}

TEST_F(RenderTest, AMeshDrawnByOneRendererIsDrawnAlikeByTheNextAndItsCopyByItsOwnShape) {
    Object& tile = AddTile({}, 4, MakeMaterial("Blue", Shading::Unlit, Color(0, 0, 1, 1)));
    EXPECT_EQ(ColorAt(0, 0), Vec3(0, 0, 1));
    renderer.~Renderer();
    new (&renderer) Renderer;
    EXPECT_EQ(ColorAt(0, 0), Vec3(0, 0, 1));
    // Moved to one side in the copy, which is then drawn in the first one's place.
    MeshView& view = *tile.Get<MeshView>();
    auto copy = std::make_shared<Mesh>(*view.mesh);
    for (Vertex& vertex : copy->vertices) vertex.position.x += 6;
    view.mesh = copy;
    EXPECT_EQ(ColorAt(-3, 0), Vec3(0));
    EXPECT_EQ(ColorAt(8, 0), Vec3(0, 0, 1));
}

TEST_F(RenderTest, ALineIsDrawnOnlyAsFarAsItsProgress) {
    auto& line = NewObject("Line").Add<LineView>(MakeMaterial("Rope", Shading::Transparent), 1.f);
    line.points = {{-8, 0, 0}, {-4, 0, 0}, {8, 0, 0}};
    line.material->SetFloat(slots::Progress, 0.5f);
    EXPECT_EQ(ColorAt(-1, 0), Vec3(1));
    EXPECT_EQ(ColorAt(1, 0), Vec3(0));
}

TEST_F(RenderTest, APortraitIsDrawnOnceAndShowsWhatIsBehindIt) {
    const MaterialPtr paint = MakeMaterial("Green", Shading::Unlit, Color(0, 1, 0, 1));
    AddTile({0, 0, 5}, 3, paint);
    camera.target = MakeRenderTexture("Portrait", 32, 32);
    camera.drawsSky = false;
    camera.background = kClear;
    camera.frameInterval = 0;
    const Pixel red(255, 0, 0, 255), white(255);
    DrawList screen{.indices = {0, 1, 2, 3, 4, 5}, .batches = {{nullptr, 0, 3}, {camera.target, 3, 3}}};
    for (Pixel color : {red, white}) {
        for (Vec2 uv : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)})
            screen.vertices.push_back({Vec3(uv * 100.f, 0), uv, color});
    }
    EXPECT_EQ(ColorAt(0, -5, screen), Vec3(1, 0, 0));
    paint->color = kWhite;
    Frames(2);
    EXPECT_EQ(ColorAt(0, 5, screen), Vec3(0, 1, 0));
    camera.Redraw();
    EXPECT_EQ(ColorAt(0, 5, screen), Vec3(1));
}

TEST_F(RenderTest, ARenewedPictureIsShownFromTheNextFrameAndAWantedOneAtOnce) {
    const MaterialPtr paint = MakeMaterial("Paint", Shading::Unlit, Color(0, 1, 0, 1));
    AddTile({0, 0, 5}, 3, paint);
    camera.target = MakeRenderTexture("View", 32, 32);
    camera.drawsSky = false;
    DrawList screen{.indices = {0, 1, 2}, .batches = {{camera.target, 0, 3}}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)})
        screen.vertices.push_back({Vec3(uv * 100.f, 0), uv, Pixel(255)});
    EXPECT_EQ(ColorAt(0, 5, screen), Vec3(0, 1, 0));
    // Drawn anew in each later frame, and shown in the one after.
    for (const Color& color : {Color(0, 0, 1, 1), Color(1, 0, 0, 1)}) {
        const Vec3 shown = Vec3(paint->color);
        paint->color = color;
        Frames(1);
        EXPECT_EQ(ColorAt(0, 5, screen), shown);
        EXPECT_EQ(ColorAt(0, 5, screen), Vec3(color));
    }
    paint->color = kWhite;
    camera.Redraw();
    EXPECT_EQ(ColorAt(0, 5, screen), Vec3(1));
}

}  // namespace
