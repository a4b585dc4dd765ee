#pragma once
// The current language and its code-text table. Init picks the language from the device (a stored
// choice is not read back), sets the fonts and loads the language's two translation files.
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/core/SingletonBase.h"

namespace ui {

class LangueModel : public foundation::SingletonBase<LangueModel> {
public:
    static constexpr std::string_view PREFS_KEY_LANGUE = "langue_code";

    std::string langueCode = "zh_CN";
    std::string isoCode = "zh_CN";

    void Init();
    void LoadLangue();
    // A file that is missing or not well-formed XML leaves the current table with one warning.
    void LoadCodeText();
    // The toolkit's string source for the packages built from now on.
    void LoadUIText();
    // The translation of a source text; the source text itself when the table has none.
    std::string TransCodeText(std::string_view text) const;
    std::string TransTemplateText(std::string_view text) const;
    // Stores the choice; nothing is reloaded.
    void ChangeLangue(std::string_view code);

private:
    friend class foundation::SingletonBase<LangueModel>;
    LangueModel() = default;
    // Entries of a code-text document, or false (with a warning) when it cannot be read.
    static bool ParseCodeText(const std::string& xml, const std::string& origin,
                              std::unordered_map<std::string, std::string>& out);

    std::unordered_map<std::string, std::string> _dicCodeText;
    std::unordered_map<std::string, std::string> _dicTemplateText;
};

}  // namespace ui
