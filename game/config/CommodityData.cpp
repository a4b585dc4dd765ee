/*
 * Builds a worker's shop entry from JSON and renders it as text; a missing or mistyped field
 * throws, so no half-filled record comes into being.
 */
#include "game/config/CommodityData.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

CommodityData::CommodityData(const nlohmann::json& node)
    : Type(FieldReader::Enum<EnumWorkerType>(node, "type")),
      Price(FieldReader::Int(node, "price")),
      IconUrl(FieldReader::String(node, "icon_url")) {}

std::string CommodityData::ToString() const {
    return RecordText().Field("type", Type).Field("price", Price).Field("iconUrl", IconUrl).Done();
}

}  // namespace cfg
