#pragma once

#include "engine/render/resources.h"

namespace game {

/// Gives shared material i texture i, which changes every model that uses it.
inline void SwapTextures(const std::vector<engine::MaterialPtr>& materials,
                         const std::vector<engine::TexturePtr>& textures) {
    for (size_t i = 0; i < materials.size(); ++i) {
        for (auto slot : {"_MainTex", "_EmissionMap", "_DetailAlbedoMap"})
            materials[i]->SetTexture(slot, textures.at(i));
    }
}

/// The four skins that the first run and the fortune wheel hand out.
struct FourSkins {
    std::vector<engine::MaterialPtr> RobotMeterials, CarMeterials, TigerMeterials, GunMeterials;
    std::vector<engine::TexturePtr> RobotTextures, CarTextures, TigerTextures, GunTextures;

    void ChangeRobotSkin() const { SwapTextures(RobotMeterials, RobotTextures); }
    void ChangeCarSkin() const { SwapTextures(CarMeterials, CarTextures); }
    void ChangeTigerSkin() const { SwapTextures(TigerMeterials, TigerTextures); }
    void ChangeGunSkin() const { SwapTextures(GunMeterials, GunTextures); }
};

}  // namespace game
