/*
 * Reads a pair of floats from a JSON node and writes it back as log text, such as "{ x:1,y:2,}".
 */
#include "game/config/vector2.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

vector2::vector2(const nlohmann::json& node)
    : X(FieldReader::Float(node, "x")), Y(FieldReader::Float(node, "y")) {}

std::string vector2::ToString() const {
    return RecordText().Field("x", X).Field("y", Y).Done();
}

}  // namespace cfg
