#pragma once
// Every configuration table of the game (here only the level table), built through one loader.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/config/TbLevel.h"

namespace cfg {

class Tables {
public:
    // The JSON document of a table by its file name ("tblevel").
    using Loader = std::function<nlohmann::json(const std::string& fileName)>;

    // DataError when a table cannot be read or is malformed.
    explicit Tables(const Loader& loader);

    const cfg::TbLevel& TbLevel() const { return *_tbLevel; }

private:
    std::unique_ptr<cfg::TbLevel> _tbLevel;
};

}  // namespace cfg
