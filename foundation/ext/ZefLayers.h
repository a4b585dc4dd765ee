/*
 * Names layer numbers as compile-time ints; they are plain indices, not bit masks, as values like
 * 5 and 13 show.
 */
#pragma once
namespace foundation {

struct ZefLayers {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENTFX = 1;
    static constexpr int IGNORERAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int Woker = 10;
    static constexpr int Projectile = 11;
    static constexpr int BuildingPiece = 12;
    static constexpr int Navlayer = 13;
};

}  // namespace foundation
