#pragma once
// The texts that replace those of package components as they are built, read from the toolkit's
// translation XML:
//     <resources><string name="itbhc66yj07r3-txtTitle">Level</string>…</resources>
// where a name is the component's package id + item id, "-", the child's name.
#include <map>
#include <string>
#include <string_view>

namespace engine::gui {

class TranslationSource {
public:
    static TranslationSource& inst();

    // Replaces all strings; a malformed document is refused with an error naming `origin` and the
    // place, and the current strings stay.
    bool LoadFromXml(std::string_view xml, std::string_view origin);
    void Clear() { strings_.clear(); }
    const std::string* Find(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace engine::gui
