// What the interface shows: images and texts.
#pragma once

#include <optional>

#include "engine/render/resources.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine::ui {

/// A picture: a texture (a camera's too), an icon of the icon font, or plain colour when empty.
struct Sprite {
    Sprite() = default;
    Sprite(TexturePtr texture) : texture(std::move(texture)) {}
    /// By its glyph's name: "run", "fire", "settings".
    static Sprite Icon(std::string name);
    /// Made when first drawn.
    static Sprite Lazy(std::function<TexturePtr()> make);

    TexturePtr texture;
    std::string icon;
    std::shared_ptr<std::function<TexturePtr()>> make;
    Rect uv{{0, 0}, {1, 1}};
    float border = 0;     ///< above 0, corners of this size keep their shape and the texture's middle line stretches
    bool hollow = false;  ///< the middle of a bordered sprite is empty, and is not drawn

    explicit operator bool() const { return texture || make || !icon.empty(); }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && icon == other.icon && make == other.make;
    }
};

class Graphic : public Component {
public:
    Color color = kWhite;
    /// A touch goes to the topmost graphic that catches it, and from there up to the nearest control.
    bool catchesTouches = false;
};

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

    enum class Fill { Right, Left, Up, Down, Clockwise };  ///< the way it grows; clockwise starts at the top
    Sprite sprite;
    float fillAmount = 1;  ///< drawn clamped to [0, 1]
    Fill fill = Fill::Right;
    Color bottomShade = kWhite;  ///< multiplies the colour toward the bottom edge
    bool keepAspect = false;
    bool round = false;  ///< catches touches only inside its ellipse

    /// Stores it clamped.
    void SetFill(float amount) { fillAmount = Clamp01(amount); }
};

/// Understands <color=#RRGGBB> or a colour's name, <b>, <link=ID>, their closing tags, and <icon=NAME>.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float size = 36) : text(std::move(text)), size(size) {}

    std::string text;
    float size;
    Vec2 align{0.5f};  ///< (0, 1) is the top left
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = true;
    Color outline = kClear;
    Color shadow = kClear;

    std::string PlainText() const;
    /// The id of the link word under that pixel.
    std::optional<std::string> LinkAt(Vec2 pixel) const;

    struct Lines;
    /// Its glyphs set in a box of that size; kept until something changes.
    const Lines& Set(Vec2 box) const;

private:
    mutable std::shared_ptr<Lines> lines;
};

}  // namespace engine::ui
