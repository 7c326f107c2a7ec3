/*
 * Finds glyphs in three font faces, measures them, and draws them on demand into shared texture
 * pages. A glyph's face and index lead to its advance, or through Rasterize to a cached picture
 * that tells where it lies on a page and how it sits about the pen. One Fonts object, fetched
 * through PerGame, holds the faces, the cache and the page being filled.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"

namespace engine::ui {

namespace {

constexpr int kPageSize = 1024;
// The cache is emptied as pages 6, 12, 18 and so on are begun, so it covers at most six.
constexpr size_t kMostPages = 6;

class Fonts {
public:
    Fonts() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) {
            throw std::runtime_error("the font library does not start");
        }
        const std::string folder = "/usr/share/fonts/truetype/";
        const char* files[] = {"play/Play-Regular.ttf", "play/Play-Bold.ttf",
                               "materialdesignicons-webfont/materialdesignicons-webfont.ttf"};
        for (int i = 0; i < 3; ++i) {
            if (FT_New_Face(library, (folder + files[i]).c_str(), 0, &faces[i])) {
                throw std::runtime_error("cannot read the font " + folder + files[i]);
            }
        }
    }
    ~Fonts() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face operator[](Face face) const { return faces[static_cast<int>(face)]; }

    const GlyphPicture& Picture(GlyphId id, int size, bool outlined) {
        // Index from bit 32, size from bit 8, face in bits 1 and 2, outline in bit 0: glyph 5 at
        // size 36, bold and outlined, is 0x500002403.
        uint64_t key = uint64_t(id.index) << 32 | uint64_t(size) << 8 | uint64_t(id.face) << 1 | outlined;
        if (auto found = pictures.find(key); found != pictures.end()) return found->second;
        GlyphPicture picture = Draw(id, size, outlined);
        // Draw may empty the cache, so the entry is made after it. For the same reason the
        // returned reference must not be kept across another call.
        return pictures[key] = picture;
    }

    std::unordered_map<std::string, uint32_t> icons;

private:
    GlyphPicture Draw(GlyphId id, int size, bool outlined) {
        FT_Face face = (*this)[id.face];
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (outlined) {
            // FreeType takes the radius in 64ths of a pixel: size 36 gives 2.52 pixels, passed as
            // 161.
            auto radius = static_cast<FT_Fixed>(64 * Clamp(size * 0.07f, 1.2f, 5));
            FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, true);
        }
        GlyphPicture picture;
        if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
            picture = Store(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return picture;
    }

    GlyphPicture Store(const FT_BitmapGlyphRec& glyph) {
        const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows), padded = size + 2;
        if (size.x == 0 || size.y == 0) return {};
        // Glyphs stand side by side on shelves. A full shelf is followed by one above its tallest
        // glyph, and only then is the page's height tested.
        if (pen.x + padded.x > kPageSize) pen = {0, shelfTop};
        if (!page || pen.y + padded.y > kPageSize) {
            // Resizing the window asks for ever more sizes, so the old ones are dropped now and then.
            if (++pageCount % kMostPages == 0) pictures.clear();
            page = MakeTexture("glyphs", kPageSize, kPageSize, WithAlpha(kWhite, 0));
            pen = {0, shelfTop = 0};
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The bitmap starts with its top row, the page with its bottom one: of ten rows,
                // row 0 goes to pen.y + 10 and row 9 to pen.y + 1, inside the blank margin.
                page->At(pen.x + 1 + x, pen.y + size.y - y).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            }
        }
        ++page->revision;
        Vec2 corner(glyph.left - 1, glyph.top - size.y - 1);
        GlyphPicture picture{page,
                             {Vec2(pen) / float(kPageSize), Vec2(pen + padded) / float(kPageSize)},
                             {corner, corner + Vec2(padded)}};
        shelfTop = std::max(shelfTop, pen.y + padded.y);
        pen.x += padded.x;
        return picture;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face faces[3] = {};
    std::unordered_map<uint64_t, GlyphPicture> pictures;
    TexturePtr page;
    size_t pageCount = 0;
    glm::ivec2 pen;
    int shelfTop = 0;
};

}  // namespace

GlyphId FindGlyph(Face face, char32_t character) {
    return {face, FT_Get_Char_Index(PerGame<Fonts>()[face], character)};
}

GlyphId FindIcon(const std::string& name) {
    Fonts& fonts = PerGame<Fonts>();
    auto [entry, isNew] = fonts.icons.try_emplace(name);
    if (isNew) {
        // An unknown name stays stored as 0, so its fault is reported once and not at every
        // lookup.
        entry->second = FT_Get_Name_Index(fonts[Face::Icons], name.c_str());
        if (entry->second == 0) ReportFault("Sprite.Icon", "the icon font has no \"" + name + "\"");
    }
    return {Face::Icons, entry->second};
}

float Advance(GlyphId glyph) {
    FT_Face face = PerGame<Fonts>()[glyph.face];
    FT_Fixed advance = 0;
    // Unscaled font units keep the result independent of the size last set by Draw: 1024 of 2048
    // units is 0.5.
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

const GlyphPicture& Rasterize(GlyphId glyph, int pixelSize, bool outlined) {
    return PerGame<Fonts>().Picture(glyph, pixelSize, outlined);
}

float IconMiddle() {
    FT_Face face = PerGame<Fonts>()[Face::Icons];
    // The descender is negative below the baseline: 448 and -64 in an em of 512 give 0.375.
    return (face->ascender + face->descender) / 2.f / face->units_per_EM;
}

}  // namespace engine::ui
