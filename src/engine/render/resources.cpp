#include "engine/render/resources.h"

namespace engine {

Pixel ToPixel(Color color) { return Pixel(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

TexturePtr MakeTexture(std::string name, int width, int height, Color fill) {
    auto texture = MakeRenderTexture(std::move(name), width, height);
    texture->pixels.assign(static_cast<size_t>(width) * height, ToPixel(fill));
    return texture;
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
