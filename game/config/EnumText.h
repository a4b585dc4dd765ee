#pragma once
// Member names of the table's enumerations, for the records' text form. A value outside the members
// renders as its number.
#include <string>

#include "game/config/Enums.h"

namespace cfg {

std::string ToString(EnumWorkerType v);
std::string ToString(EnumEnemyType v);
std::string ToString(EnumRoomType v);
std::string ToString(Game::EnumRoomType v);

}  // namespace cfg
