#include "game/config/Tables.h"

namespace cfg {

Tables::Tables(const Loader& loader) : _tbLevel(std::make_unique<cfg::TbLevel>(loader("tblevel"))) {
    _tbLevel->ResolveRef(*this);
}

}  // namespace cfg
