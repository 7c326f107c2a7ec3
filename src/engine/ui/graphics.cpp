/*
 * Turns tagged text into glyphs with positions, and builds sprites from icon names or from
 * textures made later. Text::Set parses the string once, breaks it into lines at smaller and
 * smaller sizes until it fits, then gives the glyphs their pens about the box's centre. The result
 * is kept with all it was set from, and LinkAt tests a pixel against those same glyphs. PlainText
 * needs the parsing alone.
 */
#include <charconv>

#include "engine/ui/font.h"
#include "engine/ui/placement.h"

namespace engine::ui {

namespace {

using Glyph = Text::Lines::Glyph;
constexpr float kLineHeight = 1.18f;

std::optional<Color> ParseColor(std::string_view name) {
    static const std::map<std::string_view, uint32_t> named{
        {"red", 0xff4d42},    {"green", 0x55e062},  {"lime", 0x8cff4d},  {"blue", 0x55a8ff},  {"cyan", 0x4de8ff},
        {"yellow", 0xffe14d}, {"orange", 0xffa52e}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0xa0a8b4}};
    if (auto found = named.find(name); found != named.end()) return Rgb(found->second);
    uint32_t hex = 0;
    if (!name.starts_with('#') ||
        std::from_chars(name.data() + 1, name.data() + name.size(), hex, 16).ec != std::errc()) {
        return {};
    }
    // Nine characters mean #RRGGBBAA: #ff000080 is red at 128/255, about half opaque.
    return name.size() == 9 ? Rgb(hex >> 8, (hex & 255) / 255.f) : Rgb(hex);
}

char32_t TakeCharacter(std::string_view& rest) {
    auto lead = static_cast<unsigned char>(rest.front());
    size_t length = std::min<size_t>(lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1, rest.size());
    // The mask strips the length bits of the lead byte: C3 A9 has length 2, so 3 << 6 | 0x29 gives
    // 0xE9. A sequence cut off by the end of the text is read as far as it goes.
    char32_t character = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) character = character << 6 | (rest[i] & 0x3f);
    rest.remove_prefix(length);
    return character;
}

/// Turns tagged text into glyphs. What is not a known tag is shown as it stands.
class Parser {
public:
    Parser(Text::Lines& out, bool bold) : out(out), boldDepth(bold) {}

    void Read(std::string_view rest) {
        while (!rest.empty()) {
            size_t end = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
            // After a refused tag only its opening bracket is taken as a character, so a known tag
            // further on is still found.
            if (end != std::string_view::npos && ReadTag(rest.substr(1, end - 1))) {
                rest.remove_prefix(end + 1);
                continue;
            }
            const char* start = rest.data();
            char32_t character = TakeCharacter(rest);
            out.plain.append(start, rest.data());
            if (character != '\r') Add(FindGlyph(boldDepth > 0 ? Face::Bold : Face::Regular, character), character, 1);
        }
    }

private:
    bool ReadTag(std::string_view tag) {
        size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        if (name == "color") {
            // An unknown colour is pushed too, as none, so that its closing tag does not end the
            // colour around it.
            colors.push_back(ParseColor(value));
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "b" || name == "/b") {
            boldDepth += name == "b" ? 1 : -1;
        } else if (name == "link") {
            link = static_cast<int>(out.links.size());
            out.links.emplace_back(value);
        } else if (name == "/link") {
            link = -1;
        } else if (name == "icon") {
            Add(FindIcon(std::string(value)), 0, kInlineIconScale);
        } else {
            return false;
        }
        return true;
    }

    void Add(GlyphId id, char32_t character, float scale) {
        float advance = character == '\n' ? 0 : Advance(id) * scale;
        out.glyphs.push_back({id, character, colors.empty() ? std::nullopt : colors.back(), link, advance});
    }

    Text::Lines& out;
    std::vector<std::optional<Color>> colors;
    int boldDepth, link = -1;
};

struct Line {
    size_t first, end;
    float width;
};

/// Widths are in multiples of the size. A word that is too long stays whole.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, float maxWidth) {
    std::vector<Line> lines;
    Line line{}, upToSpace{};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].character == ' ') upToSpace = line;
        line.end = i + 1;
        line.width += glyphs[i].advance;
        if (glyphs[i].character == '\n') {
            lines.push_back(line);
            line = upToSpace = {i + 1, i + 1, 0};
        } else if (line.width > maxWidth && upToSpace.end > upToSpace.first) {
            lines.push_back(upToSpace);
            // This is the space itself, which the loop's ++i steps over; the glyphs after it are
            // measured anew. In "ab cd", each 0.5 wide with 1.8 allowed, c reaches 2.0: the line
            // ends before index 2 and the next begins at 3.
            i = upToSpace.end;
            line = upToSpace = {i + 1, i + 1, 0};
        }
    }
    // Pushed even when empty: HeightOf and the search for the widest line need at least one.
    lines.push_back(line);
    return lines;
}

float HeightOf(const std::vector<Line>& lines) { return (lines.size() - 1) * kLineHeight + 1; }

}  // namespace

Sprite Sprite::Icon(std::string name) {
    Sprite sprite;
    sprite.icon = std::move(name);
    return sprite;
}

Sprite Sprite::Lazy(std::function<TexturePtr()> make) {
    Sprite sprite;
    // Copies of the sprite share this function, so a texture once made serves them all.
    sprite.make = std::make_shared<std::function<TexturePtr()>>(
        [make = std::move(make), made = TexturePtr()]() mutable { return made ? made : made = make(); });
    return sprite;
}

std::string Text::PlainText() const {
    Lines parsed;
    Parser(parsed, bold).Read(text);
    size_t first = parsed.plain.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return parsed.plain.substr(first, parsed.plain.find_last_not_of(' ') - first + 1);
}

const Text::Lines& Text::Set(Vec2 box) const {
    // Whatever changes the layout belongs in this tie, or stale lines are returned. The reference
    // given out holds until a call with a change replaces the lines.
    auto source = std::tie(text, size, box, align, bold, wrap, shrinkToFit);
    if (lines && lines->source == source) return *lines;
    lines = std::make_shared<Lines>();
    lines->source = source;
    Parser(*lines, bold).Read(text);

    float fitted = size;
    std::vector<Line> broken;
    for (;; fitted *= 0.94f) {
        // A smaller size fits more to a wrapped line, so each pass breaks the lines again. 36 goes
        // to 33.84 and on; the first size under 10 is accepted even if it does not fit.
        broken = BreakLines(lines->glyphs, wrap ? box.x / fitted : kInfinity);
        float widest = std::ranges::max(broken, {}, &Line::width).width;
        if (!shrinkToFit || fitted < 10 || (widest * fitted <= box.x && HeightOf(broken) * fitted <= box.y)) break;
    }
    lines->size = fitted;

    // The spare height is shared out by align.y: a text 40 high in a box of 100 has its top at 50
    // for 1, and at 20 for 0.5.
    float top = box.y / 2 - (box.y - HeightOf(broken) * fitted) * (1 - align.y);
    // Centres the capitals in the first line: at size 100 the baseline is 83 below the top, which
    // leaves 17 above the capitals and 17 under them.
    float baseline = top - (1 + kCapHeight) / 2 * fitted;
    for (const Line& line : broken) {
        float x = (box.x - line.width * fitted) * align.x - box.x / 2;
        for (size_t i = line.first; i < line.end; ++i) {
            lines->glyphs[i].pen = {x, baseline};
            x += lines->glyphs[i].advance * fitted;
        }
        baseline -= kLineHeight * fitted;
    }
    return *lines;
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
    Placement placement = PlacementOf(Self());
    const Lines& set = Set(placement.size);
    for (const Glyph& glyph : set.glyphs) {
        // Reaches from under the baseline to above the capitals, in the fitted size and not the
        // one asked for.
        Rect area{glyph.pen - Vec2(0, 0.3f) * set.size, glyph.pen + Vec2(glyph.advance, 0.9f) * set.size};
        if (glyph.link >= 0 && area.Contains(placement.ToLocal(pixel))) return set.links[glyph.link];
    }
    return {};
}

}  // namespace engine::ui
