/*
 * Turns translation XML into a lookup table shared by the whole process. A load checks the
 * document element by element into a local table and swaps that in only at the end, so lookups see
 * either the old strings or the complete new set. Complaints carry a line number worked out from
 * the parser's byte offset.
 */
#include "engine/gui/TranslationSource.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine::gui {
namespace {

long LineAt(std::string_view text, ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + std::count(text.begin(), end, '\n');
}

}  // namespace

TranslationSource& TranslationSource::inst() {
    static TranslationSource source;
    return source;
}

bool TranslationSource::LoadFromXml(std::string_view xml, std::string_view origin) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        Log::Error("UI strings ", origin, ": line ", LineAt(xml, r.offset),
                   ": not valid XML: ", r.description());
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "resources") {
        Log::Error("UI strings ", origin, ": line ", LineAt(xml, root.offset_debug()), ": root element <",
                   root.name(), "> should be <resources>");
        return false;
    }
    std::map<std::string, std::string, std::less<>> strings;
    for (const pugi::xml_node e : root.children()) {
        // Text standing between the elements is ignored rather than refused.
        if (e.type() != pugi::node_element) continue;
        const long line = LineAt(xml, e.offset_debug());
        if (std::string_view(e.name()) != "string") {
            Log::Error("UI strings ", origin, ": line ", line, ": element <", e.name(),
                       "> should be <string>");
            return false;
        }
        const std::string name = e.attribute("name").value();
        if (name.empty()) {
            Log::Error("UI strings ", origin, ": line ", line, ": <string> without a \"name\"");
            return false;
        }
        // emplace leaves an existing key alone, which is what makes the first entry win.
        if (!strings.emplace(name, e.child_value()).second)
            Log::Warning("UI strings ", origin, ": line ", line, ": \"", name,
                         "\" appears again; the first one stays");
    }
    strings_ = std::move(strings);
    return true;
}

// The pointer leads into the table, so it is good only until the next successful load or Clear.
const std::string* TranslationSource::Find(std::string_view key) const {
    auto it = strings_.find(key);
    return it != strings_.end() ? &it->second : nullptr;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] { TranslationSource::inst().Clear(); });
}  // namespace

}  // namespace engine::gui
