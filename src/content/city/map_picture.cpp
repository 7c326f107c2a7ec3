/*
 * Draws the city map as a texture straight from the city plan, so map and city agree. MapPicture
 * stamps shapes from the bottom up: sea, land, shore road, the lots with their structures, and a
 * disc in the middle. Later stamps cover earlier ones, so their order matters.
 */
#include "content/city/city.h"
#include "content/city/site.h"

namespace content::city {
namespace {

constexpr int kSize = 1024;
constexpr float kTexel = 2 * kMapHalf / kSize;

/// Paints a rectangle with rounded corners; its sides lie along the axes.
void Stamp(Texture& picture, Vec3 center, Vec2 half, float rounding, Color color) {
    // World -kMapHalf falls on texel 0 and +kMapHalf on kSize; world Z becomes the picture's y.
    const Vec2 middle = (Vec2(center.x, center.z) + kMapHalf) / kTexel, reach = half / kTexel;
    const glm::ivec2 from = glm::max(glm::ivec2(middle - reach) - 1, 0),
                     to = glm::min(glm::ivec2(middle + reach) + 1, kSize - 1);
    const float radius = rounding / kTexel;
    const Pixel solid = ToPixel(color);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const float outX = std::abs(x + 0.5f - middle.x) - reach.x + radius,
                        outY = std::abs(y + 0.5f - middle.y) - reach.y + radius;
            // Measures how far the texel's centre lies inside the edge: 0.5 on the edge itself, 1
            // half a texel further in. Values between 0 and 1 blend, which gives a soft rim one
            // texel wide.
            const float cover = radius + 0.5f - (outX > 0 && outY > 0 ? std::hypot(outX, outY) : std::max(outX, outY));
            Pixel& pixel = picture.At(x, y);
            if (cover > 0) pixel = cover >= 1 ? solid : ToPixel(Lerp(Color(pixel) / 255.f, color, cover));
        }
    }
}

void StampStructure(Texture& picture, const Structure& structure, Color building) {
    // A quarter turn swaps width and depth: {36, 9, 19} becomes {19, 9, 36}. Only quarter turns
    // give the true outline here.
    const Vec3 size = glm::abs(structure.Rotation() * structure.size);
    const Vec2 half = Vec2(size.x, size.z) / 2.f;
    // A rounding of half the width makes a circle of a square footprint.
    const auto round = [&](Color color) { Stamp(picture, structure.position, half, half.x, color); };
    switch (structure.kind) {
        case Kind::Bench:
        case Kind::Hedge:
        case Kind::FlowerBed: break;
        case Kind::Tree:
        case Kind::Pine: round(Rgb(0x3C8548)); break;
        case Kind::Pond:
        case Kind::Fountain: round(Rgb(palette::Water)); break;
        case Kind::Helipad: round(Rgb(palette::Slate)); break;
        case Kind::Tank:
        case Kind::Chimney:
        case Kind::Bandstand: round(building); break;
        // Taking 0.5 off each side keeps a line of lot colour between houses that touch.
        default: Stamp(picture, structure.position, half - 0.5f, 1, building);
    }
}

}  // namespace

TexturePtr MapPicture() {
    return Cached("City map", [] {
        // Both tables are indexed by the district's number and must follow the order of the enum.
        constexpr uint32_t kLots[] = {0x6C7F9E, 0xA8835F, 0x6FA55E, 0x57A650, 0x5E8A94, 0x857A6C};
        constexpr uint32_t kBuildings[] = {0xB4C8E8, 0xE8B088, 0xEDE3C4, 0xE6D9B0, 0xA6D2DA, 0xC9B9A2};
        TexturePtr picture = MakeTexture("City map", kSize, kSize, Rgb(kMapSea));
        Stamp(*picture, {}, Vec2(kEdge), 3, Rgb(0xC2AE80));
        Stamp(*picture, {}, Vec2(kShoreRoad), 5, Rgb(0x2B3344));
        for (const Block& block : CityPlan().blocks) {
            const int district = static_cast<int>(block.district);
            Stamp(*picture, block.position, Vec2(kBlockHalf), 4, Rgb(kLots[district]));
            for (const Structure& structure : block.structures)
                StampStructure(*picture, structure, Rgb(kBuildings[district]));
        }
        Stamp(*picture, {}, Vec2(20), 20, Rgb(0xD2C8B4));
        return picture;
    });
}

}  // namespace content::city
