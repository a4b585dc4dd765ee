/*
 * Turns enumeration values into member names by using the value as an index into a name table.
 */
#include "game/config/EnumText.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cfg {

namespace {
// The sign is tested before the cast, as a negative value would turn into a huge index. With five
// names, 4 gives the last one, while 5 comes out as "5".
template <size_t N>
std::string Name(const std::array<std::string_view, N>& names, int32_t v) {
    if (v >= 0 && static_cast<size_t>(v) < N) return std::string(names[static_cast<size_t>(v)]);
    return std::to_string(v);
}
constexpr std::array<std::string_view, 5> kWorker{"DrillWorker", "ChainSawWorker", "BombWorker",
                                                  "SlingshotWorker", "HammerWorker"};
constexpr std::array<std::string_view, 1> kEnemy{"Police"};
// Serves both room enumerations, so its order must follow the values of each.
constexpr std::array<std::string_view, 5> kRoom{"Base", "Normal", "Sleeping", "Gym", "Police"};
}  // namespace

std::string ToString(EnumWorkerType v) {
    return Name(kWorker, static_cast<int32_t>(v));
}
std::string ToString(EnumEnemyType v) {
    return Name(kEnemy, static_cast<int32_t>(v));
}
std::string ToString(EnumRoomType v) {
    return Name(kRoom, static_cast<int32_t>(v));
}
std::string ToString(Game::EnumRoomType v) {
    return Name(kRoom, static_cast<int32_t>(v));
}

}  // namespace cfg
