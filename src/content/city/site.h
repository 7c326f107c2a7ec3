// The building site that the city's makers work on: it gathers what they add into a few meshes for each block.
#pragma once

#include "content/city/plan.h"
#include "content/models/kit.h"

namespace content::city {

/// Walls are textured, since windows of geometry would be most of the city's triangles.
enum class Facade { Curtain, Office, Ribbon, Shop, Shuttered, Cottage, Works, Ribbed, Count };
MaterialPtr FacadeMaterial(Facade facade);
/// The width and height of one bay, and how many of them the texture holds each way.
Vec2 BaySize(Facade facade);
inline constexpr int kBays = 4;

/// For shapes whose glowing faces light up only at night.
MaterialPtr NightMaterial();
/// A colour of the palette, lighter or darker.
Color Shade(uint32_t hex, float shade);
/// A box without a bottom that stands on y = 0.
Shape Slab(Vec3 size, Paint paint);
/// A flat frame between two squares, given by their half sizes.
Shape Frame(float inner, float outer, Paint paint);
/// A flat disc, or a ring when `inner` is above 0.
Shape Circle(float radius, Paint paint, int sides = 16, float inner = 0);

class Site {
public:
    /// `obstacles` gains the triangles that the navigation mesh must go round.
    Site(Object& object, std::vector<Vec3>& obstacles) : object(object), obstacles(obstacles) {}

    /// What follows is given in the space of this spot.
    void MoveTo(const Spot& newSpot) { spot = newSpot; }

    /// Seen from any distance.
    void Add(const Shape& shape) { solid += Placed(shape); }
    /// Seen only from near.
    void AddDetail(const Shape& shape) { detail += Placed(shape); }
    /// Flat things. Add what lies on top first: what it covers is then not shaded.
    void AddGround(const Shape& shape) { ground += Placed(shape); }
    /// The four walls of a box that stands on `base`.
    void AddWalls(Facade facade, Vec3 base, Vec3 size, Color color, int seed);
    /// A pool of lamplight on the ground at night.
    void AddLightPool(Vec3 center, float radius);
    /// A solid box that stands on `base`, turned about it.
    void AddCollider(Vec3 base, Vec3 size, Quat turn = {}, int layer = layers::Buildings);
    void AddRoundCollider(Vec3 base, float radius, float height);
    Object& AddChild(std::string name, Vec3 position);
    void Finish();

private:
    Shape Placed(const Shape& shape) const { return shape.Turned(spot.Rotation()).At(spot.position); }

    Object& object;
    std::vector<Vec3>& obstacles;
    Spot spot;
    Shape solid, detail, ground;
    Mesh walls[static_cast<int>(Facade::Count)], pools;
};

/// Towers, houses and works; false for any other kind.
bool RaiseBuilding(Site& site, const Structure& structure);
void RaiseScenery(Site& site, const Structure& structure);
/// A tree's trunk and, apart, its crown, which a camera may swing into.
struct TreeParts {
    Shape trunk, crown;
};
TreeParts TreeShapes(float height, int seed);
/// The two together.
Shape TreeShape(float height, int seed);
void LayStreets(Site& site, const Block& block);
/// One of the island's four sides, with the sea beyond it.
void LayShore(Site& site, int side);
void AddProp(Object& parent, const Prop& prop);

}  // namespace content::city
