/*
 * Finds a language's display name by walking a fixed table of code and name pairs.
 */
#include "ui/localisation/LangueDef.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueName.h"

namespace ui {

std::string LangueDef::GetLangueName(std::string_view langueCode) {
    using C = LangueCode;
    using N = LangueName;
    // The size has to follow the number of rows. Too many rows do not compile, but too few do, and
    // leave empty pairs at the end that an empty code would match without the error being logged.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kNames{{
        {C::en_US, N::en_US}, {C::zh_CN, N::zh_CN}, {C::zh_TW, N::zh_TW}, {C::pt, N::pt}, {C::ru, N::ru},
        {C::ja, N::ja},       {C::es, N::es},       {C::ko, N::ko},       {C::id, N::id}, {C::de, N::de},
        {C::ms, N::ms},       {C::th, N::th},       {C::vi, N::vi},       {C::ar, N::ar}, {C::it, N::it},
        {C::fr, N::fr},       {C::tr, N::tr},       {C::uk, N::uk},       {C::pl, N::pl}, {C::nl, N::nl},
    }};
    for (const auto& [code, name] : kNames)
        if (code == langueCode) return std::string(name);
    engine::Log::Error("@LangueDefine un handle langue name: ", langueCode);
    return {};
}

}  // namespace ui
