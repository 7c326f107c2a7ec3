// The modelling kit: flat-shaded shapes, the skins that colour them, and models of jointed parts.
//
//     Shape bench = Box({2, .1f, .6f}, palette::Brown, .02f).At(0, .5f, 0);
//     bench += Box({.1f, .5f, .5f}, palette::Slate).At(.8f, .25f, 0).Mirrored();
//     AddShape(street, "Bench", bench);
#pragma once

#include "content/models/palette.h"
#include "core/prelude.h"
#include "engine/render/resources.h"

namespace content {

using namespace game;

/// A cell of a skin. The last two are white in every skin, for parts that bring their own colour.
enum class Slot : uint8_t { Main, Second, Trim, Frame, Dark, Light, Glass, Extra, Plain, PlainGlow, Count };

/// What a face is coloured with: a cell of the model's skin, or a colour of its own.
struct Paint {
    Paint(Slot slot, float shade = 1) : slot(slot), color(shade, shade, shade, 1) {}
    Paint(Color color) : color(color) {}
    Paint(uint32_t hex) : color(Rgb(hex)) {}
    Slot slot = Slot::Plain;
    Color color;
};
/// The same colour, giving off light.
Paint Glow(Paint paint);

/// The colours of a skin, in the order of `Slot`. `light` glows.
struct SkinColors {
    uint32_t main = palette::White, second = palette::Steel, trim = palette::Silver, frame = palette::Gunmetal,
             dark = palette::Black, light = palette::Cyan, glass = palette::Glass, extra = palette::White;
};
/// A row of cells whose alpha says how much each one glows. There is one skin for each name.
TexturePtr Skin(const std::string& name, const SkinColors& colors);
/// The shared material of this name, which starts with `skin` as both its main and its emission texture.
MaterialPtr SkinMaterial(const std::string& name, const TexturePtr& skin);
/// For shapes whose faces all bring their own colour.
MaterialPtr PlainMaterial();

/// A heap of flat faces. Every change returns a changed copy, so that calls chain.
class Shape {
public:
    /// A convex face that looks along Cross(b - a, c - a).
    void AddFace(const std::vector<Vec3>& corners, Paint paint);
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b, a; }

    [[nodiscard]] Shape At(Vec3 offset) const;
    [[nodiscard]] Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turning and scaling are about the origin: do them before At.
    [[nodiscard]] Shape Turned(float pitch, float yaw = 0, float roll = 0) const;
    [[nodiscard]] Shape Turned(Quat rotation) const;
    [[nodiscard]] Shape Scaled(Vec3 scale) const;
    [[nodiscard]] Shape Scaled(float scale) const { return Scaled(Vec3(scale)); }
    /// Narrows toward the top, where width and depth are these fractions of the bottom's.
    [[nodiscard]] Shape Tapered(float width, float depth) const;
    /// Narrows toward the front, where width and height are these fractions of the back's.
    [[nodiscard]] Shape Nosed(float width, float height) const;
    /// Shears it: the top moves this far against the bottom.
    [[nodiscard]] Shape Leaned(float x, float z) const;
    /// Its mirror image across X; and the shape together with that image.
    [[nodiscard]] Shape Flipped() const { return Scaled({-1, 1, 1}); }
    [[nodiscard]] Shape Mirrored() const { return *this + Flipped(); }
    [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
    /// Copies spread evenly round the axis.
    [[nodiscard]] Shape Around(int count, Vec3 axis = kUp) const;
    [[nodiscard]] Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
    [[nodiscard]] Shape Painted(Paint paint) const;
    /// Drops the faces that look that way, such as those against the ground.
    [[nodiscard]] Shape Without(Vec3 facing) const;

    bool IsEmpty() const { return faces.empty(); }
    Bounds Extent() const;
    int TriangleCount() const { return static_cast<int>(points.size() - 2 * faces.size()); }
    void AppendTo(Mesh& mesh) const;
    MeshPtr ToMesh() const;

private:
    struct Face {
        int first, count;
        Paint paint;
    };
    Vec3 NormalOf(const Face& face) const;

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

// Solids are centred on the origin and stand along Y, unless they are given their points.

/// 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, Paint paint, float bevel = 0);
/// A ramp: full height at the back, none at the front.
Shape Wedge(Vec3 size, Paint paint);
Shape Cylinder(float radius, float height, Paint paint, int sides = 8);
Shape Cone(float radius, float height, Paint paint, int sides = 8, float topRadius = 0);
Shape Sphere(float radius, Paint paint, int sides = 8);
/// A rod between two points, from one radius to another.
Shape Rod(Vec3 from, Vec3 to, float radius, float endRadius, Paint paint, int sides = 6);
/// One face that looks along +Z, and one that looks up.
Shape Quad(Vec2 size, Paint paint);
Shape Tile(Vec2 size, Paint paint);
/// A convex face that is seen from both sides.
Shape Sheet(std::vector<Vec3> corners, Paint paint);
/// An outline in (x, y), concave or not and either way round, made `depth` thick along Z.
Shape Extrude(std::vector<Vec2> outline, float depth, Paint paint);
/// A side view in (z, y), made `width` thick along X.
Shape Profile(std::vector<Vec2> outline, float width, Paint paint);

/// A cross-section of a loft. Its paint, when given, holds from here to the next section.
struct Section {
    float at, width, depth;
    float shift = 0;
    std::optional<Paint> paint = {};
};
/// For `sides`: a rectangle with its corners cut off.
inline constexpr int kChamfered = 0;
/// A skin over sections at heights `at`, each shifted along Z. 4 sides make a rectangle.
Shape Loft(std::vector<Section> sections, Paint paint, int sides = kChamfered);
/// The same lying along Z: `depth` is the height, and `shift` lifts it.
Shape Hull(std::vector<Section> sections, Paint paint, int sides = kChamfered);

/// A child that draws the shape. For anything built more than once, use a Model or a cached mesh.
Object& AddShape(Object& parent, std::string name, const Shape& shape, MaterialPtr material = {}, Vec3 position = {});
Object& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material = {}, Vec3 position = {});

/// A tree of named joints, each with its rigid part. Its copies share the meshes.
class Model {
public:
    /// `position` is in the parent joint's space; the parent "" is the model's object.
    void Joint(std::string name, std::string_view parent, Vec3 position, const Shape& shape = {});
    /// Adds `name`L and `name`R, given the right one. Each hangs from the parent of its side, if that is a pair too.
    void JointPair(const std::string& name, const std::string& parent, Vec3 position, const Shape& shape = {});
    /// Builds the joints below `object`.
    void AddTo(Object& object, MaterialPtr material = {}) const;
    int TriangleCount() const;

private:
    struct Part {
        std::string name;
        int parent;
        Vec3 position;
        MeshPtr mesh;
    };
    int IndexOf(std::string_view name) const;
    std::vector<Part> parts;
};

/// The game's one model of this name.
const Model& CachedModel(const std::string& name, const std::function<Model()>& make);

}  // namespace content
