/*
 * Paints the wall pictures of the city's buildings and wraps them in one cached material per
 * facade. FacadeMaterial cuts a square texture into kBays by kBays bays, chooses each bay's lamp
 * and hands the bay to PaintBay, which layers walls, trim and glass from back to front. Every
 * stroke goes through Bay::Fill, which writes the day colour and the night glow at the same
 * texels, so the two pictures line up. The bays of a facade share one random stream, so adding or
 * moving a draw changes whatever is painted after it.
 */
#include "content/city/site.h"

namespace content::city {
namespace {

constexpr int kBayTexels = 64;

/// Paints one bay of a facade, in fractions of the bay from its bottom left.
struct Bay {
    Texture &day, &night;
    glm::ivec2 origin;
    RandomStream& random;
    Color lamp = kBlack;

    // The area is left, bottom, right, top; the right and top ends are left out after rounding. A
    // bar from 0.485 to 0.515 covers texels 31 and 32 of 64. A stroke replaces what lay under it
    // in both pictures, so a wall painted over lit glass is dark at night.
    void Fill(Vec4 area, const std::function<Color(Vec2)>& colorAt, Color glow) const {
        const glm::ivec4 texels(glm::round(area * float{kBayTexels}));
        for (int y = texels.y; y < texels.w; ++y) {
            for (int x = texels.x; x < texels.z; ++x) {
                const Vec2 at = Vec2(x - texels.x, y - texels.y) / Vec2(texels.z - texels.x, texels.w - texels.y);
                day.At(origin.x + x, origin.y + y) = ToPixel(colorAt(at));
                night.At(origin.x + x, origin.y + y) = ToPixel(WithAlpha(glow * (0.8f + 0.2f * at.y), 1));
            }
        }
    }
    /// In the building's own colour.
    void Wall(Vec4 area, float shade) const {
        Fill(
            area, [=](Vec2) { return Color(shade, shade, shade, 1); }, kBlack);
    }
    void Trim(Vec4 area, uint32_t hex) const {
        // Alpha 0 keeps the trim's own colour, where the alpha of 1 in Wall takes the building's.
        Fill(
            area, [color = Rgb(hex, 0)](Vec2) { return color; }, kBlack);
    }
    /// Glass that mirrors the sky, and takes that share of the building's colour.
    void Glass(Vec4 area, float tinted = 0) const {
        // Drawn once per pane, so neighbouring panes differ while each stays even.
        const float bright = random.Range(0.f, 0.25f);
        const Color low = Lerp(Rgb(0x386090), Rgb(0xb4c0cc), tinted), high = Lerp(Rgb(0x9cd4f8), Rgb(0xf0f6ff), tinted);
        Fill(
            area,
            [=](Vec2 at) {
                // A slanted streak: it ends at x = 0.23 at the bottom of the pane and spans 0.57
                // to 0.83 at the top.
                const float sheen = std::abs(at.x - at.y * 0.6f - 0.1f) < 0.13f ? 0.16f : 0;
                // The blend peaks below 0.5 + 0.25 + 0.16 = 0.91, so it never runs past the high
                // colour.
                return WithAlpha(Lerp(low, high, at.y * 0.5f + bright + sheen), tinted);
            },
            lamp);
    }
};

void PaintBay(Facade facade, const Bay& bay, int column) {
    using namespace palette;
    switch (facade) {
        case Facade::Curtain:
            bay.Wall({0, 0, 1, 1}, 0.55f);
            bay.Glass({0.04f, 0.2f, 0.96f, 0.97f}, 0.9f);
            break;
        case Facade::Office:
            bay.Wall({0, 0, 1, 0.05f}, 0.85f);
            bay.Wall({0.14f, 0.22f, 0.86f, 0.88f}, 0.68f);
            bay.Glass({0.18f, 0.26f, 0.82f, 0.84f});
            bay.Wall({0.485f, 0.26f, 0.515f, 0.84f}, 0.68f);
            break;
        case Facade::Ribbon:
            bay.Wall({0, 0.34f, 1, 0.92f}, 0.45f);
            bay.Glass({0.025f, 0.38f, 0.975f, 0.88f});
            break;
        case Facade::Shop: {
            constexpr uint32_t kSigns[] = {Red, Teal, Amber, Blue};
            bay.Wall({0, 0, 1, 0.1f}, 0.6f);
            bay.Trim({0.08f, column % 2 ? 0.f : 0.1f, 0.92f, 0.72f}, Gunmetal);
            bay.Glass({0.11f, 0.14f, column % 2 ? 0.55f : 0.89f, 0.69f});
            // Odd bays get a narrower window and, beside it, a second pane that reaches almost to
            // the ground.
            if (column % 2) bay.Glass({0.6f, 0.04f, 0.89f, 0.62f});
            const Color sign = Rgb(kSigns[bay.random.Range(0, 4)], 0);
            bay.Fill(
                {0.14f, 0.77f, 0.86f, 0.92f}, [=](Vec2) { return sign; }, sign * 0.8f);
            // Five marks, at 0.22 to 0.66. Each is at most 0.09 wide in steps of 0.11, so gaps
            // remain.
            for (float x = 0.22f; x < 0.72f; x += 0.11f) {
                bay.Fill(
                    {x, 0.815f, x + bay.random.Range(0.05f, 0.09f), 0.875f}, [](Vec2) { return Rgb(White, 0); },
                    kWhite);
            }
            break;
        }
        case Facade::Shuttered:
            bay.Wall({0, 0, 1, 0.04f}, 0.86f);
            // The white frame of the next case covers the middle of this panel and leaves a green
            // strip on each side.
            bay.Trim({0.14f, 0.27f, 0.86f, 0.8f}, Forest);
            [[fallthrough]];
        case Facade::Cottage:
            bay.Trim({0.27f, 0.24f, 0.73f, 0.84f}, White);
            bay.Glass({0.31f, 0.28f, 0.69f, 0.8f});
            bay.Trim({0.485f, 0.28f, 0.515f, 0.8f}, White);
            bay.Trim({0.31f, 0.58f, 0.69f, 0.61f}, White);
            bay.Wall({0.24f, 0.19f, 0.76f, 0.24f}, 0.65f);
            break;
        case Facade::Works:
            bay.Wall({0, 0, 0.07f, 1}, 0.8f);
            bay.Wall({0, 0, 1, 0.06f}, 0.72f);
            bay.Trim({0.22f, 0.36f, 0.86f, 0.88f}, Gunmetal);
            // The panes are 0.185 wide in steps of 0.205, so the dark panel shows between them as
            // bars.
            for (float x : {0.24f, 0.445f, 0.65f}) {
                for (float y : {0.38f, 0.63f}) bay.Glass({x, y, x + 0.185f, y + 0.23f});
            }
            break;
        case Facade::Ribbed:
            for (float x : {0.f, 0.25f, 0.5f, 0.75f}) bay.Wall({x, 0, x + 0.09f, 1}, 0.8f);
            bay.Wall({0, 0, 1, 0.05f}, 0.62f);
            break;
        case Facade::Count: break;
    }
}

}  // namespace

Vec2 BaySize(Facade facade) {
    switch (facade) {
        case Facade::Shop: return {4.4f, 4.6f};
        case Facade::Works: return {5, 6};
        case Facade::Ribbed: return {2.4f, 2.7f};
        default: return {3.1f, 3.5f};
    }
}

MaterialPtr FacadeMaterial(Facade facade) {
    const std::string name = fmt::format("Facade {}", static_cast<int>(facade));
    return Cached(name, [&] {
        constexpr int kSize = kBays * kBayTexels;
        const TexturePtr day = MakeTexture(name, kSize, kSize),
                         night = MakeTexture(name + " lit", kSize, kSize, kBlack);
        day->repeat = night->repeat = true;
        // The seed hangs on the facade's number: a facade looks the same in every run, but
        // reordering the enum repaints it.
        RandomStream random(11 + static_cast<int>(facade));
        for (int i = 0; i < kBays * kBays; ++i) {
            Bay bay{*day, *night, glm::ivec2(i % kBays, i / kBays) * kBayTexels, random};
            if (facade == Facade::Shop || random.Chance(0.42f)) {
                bay.lamp = (random.Chance(0.8f) ? Color(0.95f, 0.66f, 0.16f, 1) : Color(0.5f, 0.66f, 0.62f, 1)) *
                           random.Range(0.7f, 1.f);
            }
            PaintBay(facade, bay, i);
        }
        MaterialPtr material = MakeMaterial(name);
        material->SetTexture(slots::Main, day);
        // Ribbed has no glass, so its night picture stays black and is not attached.
        if (facade != Facade::Ribbed) material->SetTexture(slots::Emission, night);
        material->SetFloat(slots::NightOnly, 1);
        material->SetFloat(slots::TintMask, 1);
        return material;
    });
}

}  // namespace content::city
