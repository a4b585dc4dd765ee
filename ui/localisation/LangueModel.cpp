/*
 * Keeps the current language and swaps source texts for translated ones. Init settles the language
 * code, then LoadLangue builds both file paths from it: code texts are parsed into a map here,
 * while interface texts go to the GUI toolkit. Lookups return their input when the map has no
 * entry, so a failed load still leaves strings to show.
 */
#include "ui/localisation/LangueModel.h"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/gui/UIPackage.h"
#include "foundation/assets/AssetManager.h"
#include "ui/localisation/CustomFontConfig.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueTool.h"

namespace ui {
namespace {

// The callback writes to a local through a reference, so it has to run before LoadResource
// returns. The result stays null if no asset is delivered.
std::shared_ptr<engine::TextAsset> LoadText(const std::string& path) {
    std::shared_ptr<engine::TextAsset> text;
    foundation::AssetManager::LoadResource<engine::TextAsset>(
        path, [&text](std::shared_ptr<engine::TextAsset> t) { text = std::move(t); }, false);
    return text;
}

long LineOf(const std::string& text, ptrdiff_t offset) {
    const ptrdiff_t end = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + std::count(text.begin(), text.begin() + end, '\n');
}

}  // namespace

void LangueModel::Init() {
    // The code must be set first, because the iso code and the file names in LoadLangue derive
    // from it.
    langueCode = LangueTool::GetSystemDefaultLangue();
    isoCode = LangueCode::Code2Iso(langueCode);
    engine::Log::Info("language: ", langueCode);
    CustomFontConfig::ValidateFontByLangCode();
    LoadLangue();
}

void LangueModel::LoadLangue() {
    LoadCodeText();
    LoadUIText();
}

bool LangueModel::ParseCodeText(const std::string& xml, const std::string& origin,
                                std::unordered_map<std::string, std::string>& out) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        engine::Log::Warning("Langue code text ", origin, ": line ", LineOf(xml, r.offset),
                             ": not well-formed XML (", r.description(), "); the current texts stay");
        return false;
    }
    // Takes the last top-level element, stepping back over nodes of other kinds.
    pugi::xml_node root = doc.last_child();
    while (root && root.type() != pugi::node_element) root = root.previous_sibling();
    for (const pugi::xml_node e : root.children()) {
        if (e.type() != pugi::node_element) continue;
        const std::string original = e.attribute("original").value();
        // Only the first child's value is read. An entry that starts with a nested element
        // therefore reads as empty and is skipped, since element nodes carry no value.
        const std::string translation = e.first_child().value();
        if (translation.empty()) {
            engine::Log::Warning("Langue code text ", origin, ": line ", LineOf(xml, e.offset_debug()),
                                 ": entry \"", original, "\" has no text; skipped");
            continue;
        }
        // emplace leaves an existing key alone: after A=x, a later A=y changes nothing and
        // triggers the warning.
        if (!out.emplace(original, translation).second)
            engine::Log::Warning("Langue code text ", origin, ": line ", LineOf(xml, e.offset_debug()),
                                 ": \"", original, "\" appears again; the first one stays");
    }
    return true;
}

void LangueModel::LoadCodeText() {
    const std::string path = "Langue/" + langueCode + "_code";
    const std::shared_ptr<engine::TextAsset> text = LoadText(path);
    if (!text) {
        engine::Log::Warning("un find langue code text @", langueCode);
        return;
    }
    // Parsing fills a local map that replaces the table as a whole and only on success, so entries
    // of two languages never mix.
    std::unordered_map<std::string, std::string> entries;
    if (ParseCodeText(text->text(), path, entries)) _dicCodeText = std::move(entries);
}

void LangueModel::LoadUIText() {
    const std::string path = "Langue/" + langueCode + "_ui";
    const std::shared_ptr<engine::TextAsset> text = LoadText(path);
    if (!text) {
        engine::Log::Warning("un find langue ui text @", langueCode);
        return;
    }
    engine::gui::UIPackage::SetStringsSource(text->text(), path);
}

std::string LangueModel::TransCodeText(std::string_view text) const {
    // The map is keyed by std::string, so the view is copied into one for the lookup.
    auto it = _dicCodeText.find(std::string(text));
    return it != _dicCodeText.end() ? it->second : std::string(text);
}

std::string LangueModel::TransTemplateText(std::string_view text) const {
    auto it = _dicTemplateText.find(std::string(text));
    return it != _dicTemplateText.end() ? it->second : std::string(text);
}

void LangueModel::ChangeLangue(std::string_view code) {
    // Choosing the current language again returns before the preference is written.
    if (code == langueCode) return;
    langueCode = std::string(code);
    engine::PlayerPrefs::SetString(std::string(PREFS_KEY_LANGUE), langueCode);
}

}  // namespace ui
