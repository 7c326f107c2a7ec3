// Glyphs of the text and icon fonts, and texts set in lines.
#pragma once

#include "engine/ui/graphics.h"

namespace engine::ui {

enum class Face : uint8_t { Regular, Bold, Icons };

struct GlyphId {
    Face face = Face::Regular;
    uint32_t index = 0;
};
GlyphId FindGlyph(Face face, char32_t character);
/// Reports a fault for an unknown name.
GlyphId FindIcon(const std::string& name);
/// As a fraction of the size.
float Advance(GlyphId glyph);

struct GlyphPicture {
    TexturePtr page;  ///< none for a blank
    Rect uv;
    Rect pixels;  ///< about the pen, which is on the baseline
};
/// `outlined` gives the fattened shape that goes behind the glyph.
const GlyphPicture& Rasterize(GlyphId glyph, int pixelSize, bool outlined = false);
/// How far above the pen an icon's middle lies, as a fraction of its size.
float IconMiddle();

struct Text::Lines {
    struct Glyph {
        GlyphId id;
        char32_t character = 0;
        std::optional<Color> color;
        int link = -1;
        float advance = 0;  ///< a fraction of the size
        Vec2 pen;           ///< units from the box's centre
    };
    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    std::string plain;
    float size = 0;

    /// What it was set from.
    std::tuple<std::string, float, Vec2, Vec2, bool, bool, bool> source;
};
inline constexpr float kCapHeight = 0.66f, kInlineIconScale = 1.1f;

}  // namespace engine::ui
