/*
 * Names tag strings as constants. They are char pointers, so compare them by content, not by
 * comparing two pointers.
 */
#pragma once
namespace foundation {

struct ZefTags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* EditorOnly = "EditorOnly";
};

}  // namespace foundation
