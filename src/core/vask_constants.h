/*
 * Gives fixed string keys and one distance as compile-time constants, so that code can name a key
 * and have a misspelling fail to compile. Everything is static, so no object of the struct is
 * needed, and the header can be included in several source files without clashing definitions.
 */
#pragma once

#include <string_view>

namespace game {

/// The items' unlock keys by name. The shop itself builds them from its item ids.
struct VaskConstants {
    // Being a static constexpr member, it is implicitly inline and needs no definition in a source
    // file.
    static constexpr float NodesMaxDistance = 50;
    // The views point at string literals and so stay valid for the whole run. Robots and vehicles
    // are numbered to six, the other families to three. Spelling matters, because string
    // comparison is case-sensitive: the horse and dragon keys begin in lower case, and `Robot1` is
    // the one key without the suffix, so a key put together by pattern may not equal its constant
    // here.
    static constexpr std::string_view Robot1 = "Robot1", Robot2Unlocked = "Robot2Unlocked",
                                      Robot3Unlocked = "Robot3Unlocked", Robot4Unlocked = "Robot4Unlocked",
                                      Robot5Unlocked = "Robot5Unlocked", Robot6Unlocked = "Robot6Unlocked",
                                      Melee1Unlocked = "Melee1Unlocked", Melee2Unlocked = "Melee2Unlocked",
                                      Melee3Unlocked = "Melee3Unlocked", Pistol1Unlocked = "Pistol1Unlocked",
                                      Pistol2Unlocked = "Pistol2Unlocked", Pistol3Unlocked = "Pistol3Unlocked",
                                      Rifle1Unlocked = "Rifle1Unlocked", Rifle2Unlocked = "Rifle2Unlocked",
                                      Rifle3Unlocked = "Rifle3Unlocked", ShotGun1Unlocked = "ShotGun1Unlocked",
                                      ShotGun2Unlocked = "ShotGun2Unlocked", ShotGun3Unlocked = "ShotGun3Unlocked",
                                      SMG1Unlocked = "SMG1Unlocked", SMG2Unlocked = "SMG2Unlocked",
                                      SMG3Unlocked = "SMG3Unlocked", Vehicle1Unlocked = "Vehicle1Unlocked",
                                      Vehicle2Unlocked = "Vehicle2Unlocked", Vehicle3Unlocked = "Vehicle3Unlocked",
                                      Vehicle4Unlocked = "Vehicle4Unlocked", Vehicle5Unlocked = "Vehicle5Unlocked",
                                      Vehicle6Unlocked = "Vehicle6Unlocked", horse1Unlocked = "horse1Unlocked",
                                      horse2Unlocked = "horse2Unlocked", horse3Unlocked = "horse3Unlocked",
                                      Eagle1Unlocked = "Eagle1Unlocked", Eagle2Unlocked = "Eagle2Unlocked",
                                      Eagle3Unlocked = "Eagle3Unlocked", Snake1Unlocked = "Snake1Unlocked",
                                      Snake2Unlocked = "Snake2Unlocked", Snake3Unlocked = "Snake3Unlocked",
                                      Tiger1Unlocked = "Tiger1Unlocked", Tiger2Unlocked = "Tiger2Unlocked",
                                      Tiger3Unlocked = "Tiger3Unlocked", dragon1Unlocked = "dragon1Unlocked",
                                      dragon2Unlocked = "dragon2Unlocked", dragon3Unlocked = "dragon3Unlocked";
};

}  // namespace game
