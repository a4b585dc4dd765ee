/*
 * Builds the level table from the loader's JSON, then has its records resolve their references.
 */
#include "game/config/Tables.h"

#include <nlohmann/json.hpp>

namespace cfg {

Tables::Tables(const Loader& loader) : _tbLevel(std::make_unique<cfg::TbLevel>(loader("tblevel"))) {
    _tbLevel->ResolveRef(*this);
}

}  // namespace cfg
