/*
 * Fills three floats from the matching keys of a JSON node and lists them in the same order for
 * the log.
 */
#include "game/config/vector3.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

vector3::vector3(const nlohmann::json& node)
    : X(FieldReader::Float(node, "x")), Y(FieldReader::Float(node, "y")), Z(FieldReader::Float(node, "z")) {}

std::string vector3::ToString() const {
    return RecordText().Field("x", X).Field("y", Y).Field("z", Z).Done();
}

}  // namespace cfg
