/*
 * Turns the active canvases into vertices, indices and batches, and lists which texts and graphics
 * can be seen on the screen. Paint makes a Painter for each canvas, and unless it is hidden Walk
 * calls its Visit from the bottom up, so later triangles cover earlier ones. Visit settles alpha
 * and press scale, drops what lies outside the clip, and sends the rest to PaintImage or
 * PaintText. Those have Use choose a batch before they add triangles, because AddTriangle counts
 * into the last batch. VisibleTexts and VisibleGraphics take the same walk over screen canvases
 * alone and draw nothing.
 */
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/font.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace engine::ui {

namespace {

constexpr float kUnseen = 0.004f;
constexpr float kLockedAlpha = 0.45f;
/// Metres by which a label in the world stands before the camera's subject when it starts to fade, and is gone.
constexpr float kFadeFrom = 0.5f, kFadeTo = 1.5f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Turns one canvas into triangles.
class Painter {
public:
    // A screen canvas keeps the default axes, so its pixel placements go into the vertices as they
    // are. For one in the world the origin has to be set before Shrink and Fade, which both read
    // it.
    Painter(DrawList& list, const Canvas& canvas) : list(list), canvas(canvas) {
        if (!canvas.inWorld) return;
        Ref<Camera> camera = canvas.facesCamera ? Camera::Current() : nullptr;
        Quat facing = (camera ? camera->Self() : canvas.Self()).Rotation();
        float unit = canvas.metresPerUnit * canvas.Self().Scale().y;
        origin = canvas.Self().Position();
        if (camera) {
            unit *= Shrink(*camera, unit);
            fade = Fade(*camera);
        }
        right = facing * kRight * unit;
        up = facing * kUp * unit;
    }

    /// Nothing of it would show.
    bool Hidden() const { return fade < kUnseen; }

    bool Visit(Shown& element) {
        // False also skips the children: alpha is only ever multiplied down, so none of them could
        // show.
        if (element.alpha < kUnseen) return false;
        for (auto& component : element.object->Components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (!control) continue;
            // The change is made in the element that Walk hands on, so the children dim too, and
            // below they shrink with a pressed control.
            if (control->dimsWhenLocked && !control->interactable) element.alpha *= kLockedAlpha;
            if (control->IsPressed()) {
                element.placement.xAxis *= control->pressScale;
                element.placement.yAxis *= control->pressScale;
            }
        }
        // The children are still visited, since they may reach outside this rectangle and into the
        // clip.
        if (element.clipped && !Overlap(element.placement.Bounds(), element.clip)) return true;
        shown = &element;
        for (auto& component : element.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || graphic->color.a * element.alpha < kUnseen) continue;
            if (auto* image = dynamic_cast<Image*>(graphic)) PaintImage(*image);
            if (auto* text = dynamic_cast<Text*>(graphic)) PaintText(*text);
        }
        return true;
    }

private:
    /// A label that faces the camera grows as it nears; past its largest size on screen it keeps that size.
    float Shrink(const Camera& camera, float unit) const {
        if (canvas.largestOnScreen <= 0) return 1;
        Vec3 centre = camera.WorldToScreen(origin);
        if (centre.z <= camera.nearClip) return 0;
        float side = std::max(canvas.worldSize.x, canvas.worldSize.y) * unit;
        // The longer side is projected along the camera's right and measured in reference units.
        // If it spans 400 and the limit is 200, the factor is 0.5.
        Vec3 edge = camera.WorldToScreen(origin + camera.Self().Right() * side);
        float across = Length(Vec2(edge) - Vec2(centre)) / ScreenScale();
        return across > canvas.largestOnScreen ? canvas.largestOnScreen / across : 1;
    }

    /// One nearer than the camera's subject stands in front of it and would cover the view, so it fades out.
    float Fade(const Camera& camera) const {
        Vec3 eye = camera.Self().Position(), forward = camera.Self().Forward();
        float depth = Dot(origin - eye, forward);
        if (depth <= camera.nearClip) return 0;
        if (!camera.subject || !camera.subject->IsActive()) return 1;
        float behind = Dot(camera.subject->Position() - eye, forward) - depth;
        // With the subject one metre behind the label this is 1 - (1 - 0.5) / 1 = 0.5.
        return 1 - Clamp01((behind - kFadeFrom) / (kFadeTo - kFadeFrom));
    }

    // Compares with the last batch alone, because joining an earlier one would change what covers
    // what. Clips in the world are in canvas units and not in pixels, so they are not passed on;
    // there Visit only drops elements that lie wholly outside.
    void Use(const TexturePtr& texture) {
        bool clipped = shown->clipped && !canvas.inWorld;
        int layer = canvas.inWorld ? canvas.Self().Layer() : 0;
        if (!list.batches.empty()) {
            const DrawList::Batch& last = list.batches.back();
            bool sameClip = last.clipped == clipped &&
                            (!clipped || (last.clip.min == shown->clip.min && last.clip.max == shown->clip.max));
            if (last.texture == texture && last.layer == layer && sameClip) return;
        }
        list.batches.push_back({texture, static_cast<uint32_t>(list.indices.size()), 0, clipped, shown->clip, layer});
    }

    uint32_t AddVertex(Vec2 local, Vec2 uv, Color color) {
        Vec2 point = shown->placement.ToScreen(local);
        color.a *= shown->alpha * fade;
        list.vertices.push_back({origin + right * point.x + up * point.y, uv, ToPixel(color)});
        return static_cast<uint32_t>(list.vertices.size() - 1);
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        list.indices.insert(list.indices.end(), {a, b, c});
        list.batches.back().indexCount += 3;
    }

    void AddQuad(Rect area, Rect uv, Color bottom, Color top) {
        uint32_t first = AddVertex(area.min, uv.min, bottom);
        AddVertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom);
        AddVertex(area.max, uv.max, top);
        AddVertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    /// Glyphs are drawn at their size on screen, whatever their object's scale, so that motion makes no new ones.
    void AddGlyph(GlyphId id, Vec2 pen, float size, Color color, bool outlined = false) {
        // Size on screen varies with distance in the world, so one picture size serves there.
        // Elsewhere size 21 at scale 1.5 gives 31.5, which rounds to 32 pixels.
        float wanted = canvas.inWorld ? 48 : size * ScreenScale();
        int pixels = std::clamp(static_cast<int>(wanted + 0.5f), 4, 256);
        const GlyphPicture& picture = Rasterize(id, pixels, outlined);
        if (!picture.page) return;
        float unit = size / pixels;
        const Placement& placement = shown->placement;
        // Text that is neither turned nor scaled is set on whole pixels, one picture pixel to one
        // of the screen. For size 21 at scale 1.5 the unit becomes 1 / 1.5 = 0.667 instead of 21 /
        // 32 = 0.656. At 256 the picture may have been cut down from a larger size and still has
        // to be stretched.
        if (!canvas.inWorld && placement.xAxis == Vec2(ScreenScale(), 0) && pixels < 256) {
            pen = placement.ToLocal(glm::round(placement.ToScreen(pen)));
            unit = 1 / ScreenScale();
        }
        Use(picture.page);
        AddQuad({pen + picture.pixels.min * unit, pen + picture.pixels.max * unit}, picture.uv, color, color);
    }

    void PaintText(const Text& text) {
        const Text::Lines& lines = text.Set(shown->placement.size);
        auto pass = [&](Vec2 offset, std::optional<Color> plain, bool outlined) {
            for (const auto& glyph : lines.glyphs) {
                if (glyph.character == ' ' || glyph.character == '\n') continue;
                // The text's alpha is taken out of its colour here, because the next line applies
                // it to every colour, the shadow's and the outline's included.
                Color color = plain ? *plain : glyph.color.value_or(WithAlpha(text.color, 1));
                color.a *= text.color.a;
                Vec2 pen = glyph.pen + offset;
                float size = lines.size;
                if (glyph.id.face == Face::Icons) {
                    size *= kInlineIconScale;
                    pen.y += kCapHeight / 2 * lines.size - IconMiddle() * size;
                }
                AddGlyph(glyph.id, pen, size, color, outlined);
            }
        };
        // Shadow, outline and fill go down in this order so that each covers the one before. The
        // shadow drops by 6% of the size but at least 2: 3 units at size 50, 2 at size 20.
        if (text.shadow.a > 0) pass({0, -std::max(2.f, lines.size * 0.06f)}, text.shadow, false);
        if (text.outline.a > 0) pass({}, text.outline, true);
        pass({}, {}, false);
    }

    void PaintImage(const Image& image) {
        const Sprite& sprite = image.sprite;
        Vec2 size = shown->placement.size;
        float amount = Clamp01(image.fillAmount);
        // Later steps divide by the size, so an empty rectangle must stop here.
        if (amount == 0 || size.x <= 0 || size.y <= 0) return;
        if (!sprite.icon.empty()) {
            float side = std::min(size.x, size.y);
            return AddGlyph(FindIcon(sprite.icon), Vec2(-0.5f, -IconMiddle()) * side, side, image.color);
        }
        TexturePtr texture = sprite.make ? (*sprite.make)() : sprite.texture;
        if (image.keepAspect && texture) {
            Vec2 natural = Vec2(texture->width, texture->height) * sprite.uv.Size();
            // A part of 200x100 pixels in a 100x100 box takes the smaller ratio, 0.5, and becomes
            // 100x50.
            size = natural * std::min(size.x / natural.x, size.y / natural.y);
        }
        Use(texture);
        if (image.fill == Image::Fill::Clockwise && amount < 1) return PaintSector(image, size, amount);

        Rect whole{-size / 2.f, size / 2.f}, area = whole;
        if (image.fill == Image::Fill::Right) area.max.x = area.min.x + size.x * amount;
        if (image.fill == Image::Fill::Left) area.min.x = area.max.x - size.x * amount;
        if (image.fill == Image::Fill::Up) area.max.y = area.min.y + size.y * amount;
        if (image.fill == Image::Fill::Down) area.min.y = area.max.y - size.y * amount;
        // Shades by height in the whole rectangle, so a partly filled bar keeps the gradient of a
        // full one.
        auto shaded = [&](float y) { return image.color * Lerp(image.bottomShade, kWhite, y / size.y + 0.5f); };
        auto patch = [&](Rect part, Rect fractions) {
            Rect uv{sprite.uv.min + sprite.uv.Size() * fractions.min, sprite.uv.min + sprite.uv.Size() * fractions.max};
            AddQuad(part, uv, shaded(part.min.y), shaded(part.max.y));
        };
        // The picture is cut and not squeezed: filled to the right by 0.25, a width of 200 covers
        // -100 to -50 and the fractions 0 to 0.25.
        if (sprite.border <= 0) return patch(area, {area.min / size + 0.5f, area.max / size + 0.5f});

        // Half the filled area is the most that a border can take, or opposite corners would
        // overlap. With width 100 and border 20 the cuts are -50, -30, 30 and 50. Each corner
        // takes half of the picture in both directions, and the parts between stretch its centre
        // line.
        float border = std::min({sprite.border, area.Size().x / 2, area.Size().y / 2});
        const Vec2 cuts[] = {area.min, area.min + border, area.max - border, area.max};
        const float fractions[] = {0, 0.5f, 0.5f, 1};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Rect part{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
                if (part.Size().x <= 0 || part.Size().y <= 0 || (sprite.hollow && x == 1 && y == 1)) continue;
                patch(part, {{fractions[x], fractions[y]}, {fractions[x + 1], fractions[y + 1]}});
            }
        }
    }

    /// A fan with a spoke at every corner and every middle of a side.
    void PaintSector(const Image& image, Vec2 size, float amount) {
        const Rect& uv = image.sprite.uv;
        auto spoke = [&](float degrees) {
            Vec2 direction{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
            // Stretches the direction to the edge of a unit square: at 45 degrees (0.707, 0.707)
            // becomes the corner (0.5, 0.5). Zero degrees points up and the angle runs clockwise.
            direction *= 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
            return AddVertex(direction * size, uv.Center() + direction * uv.Size(), image.color);
        };
        uint32_t hub = AddVertex({}, uv.Center(), image.color), last = spoke(0);
        // An amount of 0.3 ends at 108 degrees, with spokes at 0, 45, 90 and 108.
        for (float degrees = 0; degrees < 360 * amount; degrees += 45) {
            uint32_t next = spoke(std::min(degrees + 45, 360 * amount));
            AddTriangle(hub, std::exchange(last, next), next);
        }
    }

    DrawList& list;
    const Canvas& canvas;
    const Shown* shown = nullptr;
    Vec3 origin, right = kRight, up = kUp;
    float fade = 1;
};

}  // namespace

void Paint(DrawList& worldCanvases, DrawList& screen) {
    for (DrawList* list : {&worldCanvases, &screen}) {
        list->vertices.clear();
        list->indices.clear();
        list->batches.clear();
    }
    for (const Canvas* canvas : ActiveCanvases()) {
        Painter painter(canvas->inWorld ? worldCanvases : screen, *canvas);
        if (painter.Hidden()) continue;
        Walk(*canvas, [&](Shown& element) { return painter.Visit(element); });
    }
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : ActiveCanvases()) {
        if (canvas->inWorld) continue;
        Walk(*canvas, [&](Shown& element) {
            Ref<Text> text = element.object->Get<Text>();
            // A clipped element is measured against its clip alone, any other against the screen.
            Rect window = element.clipped ? element.clip : Rect{{}, ScreenSize()};
            if (text && text->IsEnabled() && text->color.a * element.alpha >= kUnseen &&
                Overlap(element.placement.Bounds(), window)) {
                if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(plain);
            }
            return true;
        });
    }
    return texts;
}

std::vector<GraphicInfo> VisibleGraphics() {
    std::vector<GraphicInfo> found;
    for (const Canvas* canvas : ActiveCanvases()) {
        if (canvas->inWorld) continue;
        Walk(*canvas, [&](Shown& element) {
            if (element.alpha < kUnseen) return false;
            const Rect window = element.clipped ? element.clip : Rect{{}, ScreenSize()};
            for (auto& component : element.object->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->IsEnabled() || graphic->color.a * element.alpha < kUnseen) continue;
                Rect rect = element.placement.Bounds();
                auto* text = dynamic_cast<Text*>(graphic);
                if (text) {
                    const Text::Lines& lines = text->Set(element.placement.size);
                    if (lines.glyphs.empty()) continue;
                    // The same box of a glyph as a link word's.
                    rect = {Vec2(kInfinity), Vec2(-kInfinity)};
                    // The rectangle starts inside out, so the first corner sets both ends. At size
                    // 40 a glyph with advance 0.5 reaches from 12 units below its pen to 36 above,
                    // and 20 to the right.
                    for (const auto& glyph : lines.glyphs) {
                        for (Vec2 corner : {glyph.pen - Vec2(0, 0.3f) * lines.size,
                                            glyph.pen + Vec2(glyph.advance, 0.9f) * lines.size}) {
                            Vec2 pixel = element.placement.ToScreen(corner);
                            rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
                        }
                    }
                }
                if (auto* image = dynamic_cast<Image*>(graphic); image && image->fillAmount <= 0) continue;
                if (Overlap(rect, window))
                    found.push_back({const_cast<Object*>(element.object), rect, canvas->sortOrder,
                                     graphic->color.a * element.alpha, text != nullptr});
            }
            return true;
        });
    }
    return found;
}

}  // namespace engine::ui
