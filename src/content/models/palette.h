// The game's one palette, as 0xRRGGBB.
#pragma once

#include <cstdint>

namespace content::palette {

// Each value packs one byte per channel and leaves the top byte zero, so there is no alpha. The
// greys run from light to dark, and neither end is a pure 0xFFFFFF or 0x000000.
inline constexpr uint32_t White = 0xF3F5F7, Silver = 0xC3CCD6, Steel = 0x8592A3, Slate = 0x566274, Gunmetal = 0x363F4F,
                          Charcoal = 0x232833, Black = 0x14161C;
// Red, for one, is 226 red, 59 green and 52 blue.
inline constexpr uint32_t Red = 0xE23B34, Crimson = 0x9E2130, Orange = 0xF5832A, Amber = 0xFFB52E, Yellow = 0xFFDD45,
                          Gold = 0xE2AE38, Lime = 0x9BDB45, Green = 0x45A84F, Forest = 0x27693F, Olive = 0x6B7A3C,
                          Teal = 0x21AFA3, Cyan = 0x4FE3FF, Sky = 0x82C4F5, Blue = 0x2D6FE0, Navy = 0x213668,
                          Purple = 0x7A45C9, Magenta = 0xE845C4, Pink = 0xF58FB4;
inline constexpr uint32_t Cream = 0xF4E6C4, Sand = 0xD9BD87, Tan = 0xB98A58, Brown = 0x7A4E2D, Bark = 0x4A3020,
                          Brick = 0xB5543C, Concrete = 0xB4B6B4, Asphalt = 0x484C55, Grass = 0x6DB84E, Water = 0x2F8FCB,
                          Glass = 0x2B4763;

}  // namespace content::palette
