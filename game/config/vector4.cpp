/*
 * Fills X, Y, Z and W through FieldReader and prints them as record text: 0, 0, 0 and 1 give "{
 * x:0,y:0,z:0,w:1,}".
 */
#include "game/config/vector4.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

vector4::vector4(const nlohmann::json& node)
    : X(FieldReader::Float(node, "x")),
      Y(FieldReader::Float(node, "y")),
      Z(FieldReader::Float(node, "z")),
      W(FieldReader::Float(node, "w")) {}

std::string vector4::ToString() const {
    return RecordText().Field("x", X).Field("y", Y).Field("z", Z).Field("w", W).Done();
}

}  // namespace cfg
