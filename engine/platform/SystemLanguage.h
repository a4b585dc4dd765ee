#pragma once
// The language a device is set to, as far as the game tells languages apart.
namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

}  // namespace engine
