/*
 * Makes textures and materials, and keeps a per-game queue of new textures that a renderer can
 * collect before their first draw. MakeTexture adds to the queue and TakeMadeTextures empties it
 * up to the current frame.
 */
#include "engine/render/resources.h"

#include <deque>

#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"

namespace engine {
namespace {

// The weak pointer lets a texture die while it waits here.
struct Made {
    int frame;
    std::weak_ptr<Texture> texture;
};

}  // namespace

// Adding 0.5 rounds to nearest, as the conversion cuts off: 0.5 becomes 127.5, then 128.
Pixel ToPixel(Color color) { return Pixel(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

TexturePtr MakeTexture(std::string name, int width, int height, Color fill) {
    auto texture = MakeRenderTexture(std::move(name), width, height);
    texture->pixels.assign(static_cast<size_t>(width) * height, ToPixel(fill));
    auto& made = PerGame<std::deque<Made>>();
    // Without a renderer nobody takes them.
    constexpr size_t kMostKept = 4096;
    // Dead entries are swept only at the limit. If it is still full of living ones, the new
    // texture is left off the list but returned as usual.
    if (made.size() >= kMostKept) std::erase_if(made, [](const Made& entry) { return entry.texture.expired(); });
    if (made.size() < kMostKept) made.push_back({timing::Frame(), texture});
    return texture;
}

std::vector<std::weak_ptr<Texture>> TakeMadeTextures() {
    auto& made = PerGame<std::deque<Made>>();
    std::vector<std::weak_ptr<Texture>> taken;
    // Entries stand in frame order, so the loop can stop at the first from this frame, whose
    // pixels may still be changing.
    for (; !made.empty() && made.front().frame < timing::Frame(); made.pop_front()) {
        if (!made.front().texture.expired()) taken.push_back(std::move(made.front().texture));
    }
    return taken;
}

TexturePtr MakeRenderTexture(std::string name, int width, int height) {
    return std::make_shared<Texture>(Texture{.name = std::move(name), .width = width, .height = height});
}

TexturePtr Material::GetTexture(const std::string& slot) const {
    auto found = textures.find(slot);
    return found == textures.end() ? nullptr : found->second;
}

float Material::GetFloat(const std::string& slot, float fallback) const {
    auto found = floats.find(slot);
    return found == floats.end() ? fallback : found->second;
}

MaterialPtr MakeMaterial(std::string name, Shading shading, Color color) {
    return std::make_shared<Material>(Material{.name = std::move(name), .shading = shading, .color = color});
}

}  // namespace engine
