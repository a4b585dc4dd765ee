#pragma once
// The emoji a bubble above a resident's head can show.
#include <cstdint>

namespace Game {

enum class EmojiType : int32_t {
    Sleep = 0,
    Angry = 1,
    Muscle = 2,
    Fear = 3,
};

}  // namespace Game
