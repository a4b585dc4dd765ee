#pragma once
// The texts the code shows, by key. Each is the translation of its Chinese source text; the brackets are
// the toolkit's rich-text markup and {0}/{1} are filled in by the caller. Keys without a text in this
// game answer "" without a lookup.
#include <string>
#include <string_view>

namespace ui {

class GameText {
public:
    // Searches the code-text table; the functions generated for the Source keys take this way.
    static std::string _(std::string_view text);
    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    static std::string __(std::string_view text);

    // Source texts, as the translation files key them.
    struct Source {
        static constexpr std::string_view TIPS_0 = "厉害啦！";
        static constexpr std::string_view TIPS_1 = "真棒！";
        static constexpr std::string_view TIPS_2 = "不错！";
        static constexpr std::string_view TIPS_3 = "第{0}关解锁";
        static constexpr std::string_view TIPS_22 = "当前网络不可用，请检查后重试。";
        static constexpr std::string_view COMMON_2 = "长按3秒退出游戏";
        static constexpr std::string_view UI_0 = "LEVEL ";
        static constexpr std::string_view UI_1 = "重置游戏";
        static constexpr std::string_view UI_2 = "（长按3秒）";
        static constexpr std::string_view UI_3 = "（重置完毕）";
        static constexpr std::string_view UI_4 = "Wreck Crew[br][/br][size=40]推倒整栋大楼！[/size]";
        static constexpr std::string_view UI_5 = "当前无可播放视频，请检查网络后重试。";
        static constexpr std::string_view UI_6 = "用时[color=#FFFF00]{0}[/color]秒";
        static constexpr std::string_view UI_7 = "超越[color=#00FF00]{0}%[/color]的玩家！";
        static constexpr std::string_view UI_8 = "Wreck Crew[br][/br][size=24](第{0}关)[/size]";
        static constexpr std::string_view UI_9 =
            "用时[color=#FFFF00]{0}[/color]秒,[br][/br]超越[color=#00FF00]{1}%[/color]的玩家！";
        static constexpr std::string_view UI_10 = "关卡{0}[br][/br]完成！";
        static constexpr std::string_view UI_11 = "金币不足，前往游戏赚取更多金币吧！";
        static constexpr std::string_view UI_12 = "解锁[br][/br][size=24](第{0}关)[/size]";
        // Ours: the question Escape asks over the heads-up display, and its two buttons.
        static constexpr std::string_view QUIT_0 = "退出游戏？";
        static constexpr std::string_view QUIT_1 = "退出";
        static constexpr std::string_view QUIT_2 = "继续";
        // Ours: the sign the sound keys show (music on, music off, sound effects on, sound effects off).
        static constexpr std::string_view SOUND_0 = "音乐：开";
        static constexpr std::string_view SOUND_1 = "音乐：关";
        static constexpr std::string_view SOUND_2 = "音效：开";
        static constexpr std::string_view SOUND_3 = "音效：关";
        // Ours: why a level was lost, on the fail window.
        static constexpr std::string_view FAIL_0 = "平台被击落了！";
        static constexpr std::string_view FAIL_1 = "平台撞上了大楼！";
        // Ours: the hand that shows a new player the first purchase and the first ball.
        static constexpr std::string_view HAND_0 = "点击雇佣工人";
        static constexpr std::string_view HAND_1 = "扔下铁球！";
    };
    static constexpr std::string_view kSources[] = {
        Source::TIPS_0,  Source::TIPS_1,  Source::TIPS_2, Source::TIPS_3, Source::TIPS_22, Source::COMMON_2,
        Source::UI_0,    Source::UI_1,    Source::UI_2,   Source::UI_3,   Source::UI_4,    Source::UI_5,
        Source::UI_6,    Source::UI_7,    Source::UI_8,   Source::UI_9,   Source::UI_10,   Source::UI_11,
        Source::UI_12,   Source::QUIT_0,  Source::QUIT_1, Source::QUIT_2, Source::SOUND_0, Source::SOUND_1,
        Source::SOUND_2, Source::SOUND_3, Source::FAIL_0, Source::FAIL_1, Source::HAND_0,  Source::HAND_1,
    };

#define WRECKCREW_GAME_TEXT(key) \
    static std::string key() {   \
        return _(Source::key);   \
    }
    WRECKCREW_GAME_TEXT(TIPS_0)
    WRECKCREW_GAME_TEXT(TIPS_1)
    WRECKCREW_GAME_TEXT(TIPS_2)
    WRECKCREW_GAME_TEXT(TIPS_3)
    WRECKCREW_GAME_TEXT(TIPS_22)
    WRECKCREW_GAME_TEXT(COMMON_2)
    WRECKCREW_GAME_TEXT(UI_0)
    WRECKCREW_GAME_TEXT(UI_1)
    WRECKCREW_GAME_TEXT(UI_2)
    WRECKCREW_GAME_TEXT(UI_3)
    WRECKCREW_GAME_TEXT(UI_4)
    WRECKCREW_GAME_TEXT(UI_5)
    WRECKCREW_GAME_TEXT(UI_6)
    WRECKCREW_GAME_TEXT(UI_7)
    WRECKCREW_GAME_TEXT(UI_8)
    WRECKCREW_GAME_TEXT(UI_9)
    WRECKCREW_GAME_TEXT(UI_10)
    WRECKCREW_GAME_TEXT(UI_11)
    WRECKCREW_GAME_TEXT(UI_12)
    WRECKCREW_GAME_TEXT(QUIT_0)
    WRECKCREW_GAME_TEXT(QUIT_1)
    WRECKCREW_GAME_TEXT(QUIT_2)
    WRECKCREW_GAME_TEXT(SOUND_0)
    WRECKCREW_GAME_TEXT(SOUND_1)
    WRECKCREW_GAME_TEXT(SOUND_2)
    WRECKCREW_GAME_TEXT(SOUND_3)
    WRECKCREW_GAME_TEXT(FAIL_0)
    WRECKCREW_GAME_TEXT(FAIL_1)
    WRECKCREW_GAME_TEXT(HAND_0)
    WRECKCREW_GAME_TEXT(HAND_1)
#undef WRECKCREW_GAME_TEXT

// A table of macro calls, which the formatter cannot lay out stably.
// clang-format off
#define WRECKCREW_NO_TEXT(key) \
    static std::string key() { return {}; }
#define WRECKCREW_NO_TEXT_10(prefix, tens)                                                              \
    WRECKCREW_NO_TEXT(prefix##tens##0) WRECKCREW_NO_TEXT(prefix##tens##1) WRECKCREW_NO_TEXT(prefix##tens##2) \
    WRECKCREW_NO_TEXT(prefix##tens##3) WRECKCREW_NO_TEXT(prefix##tens##4) WRECKCREW_NO_TEXT(prefix##tens##5) \
    WRECKCREW_NO_TEXT(prefix##tens##6) WRECKCREW_NO_TEXT(prefix##tens##7) WRECKCREW_NO_TEXT(prefix##tens##8) \
    WRECKCREW_NO_TEXT(prefix##tens##9)
    // TIPS_4 … TIPS_21
    WRECKCREW_NO_TEXT(TIPS_4) WRECKCREW_NO_TEXT(TIPS_5) WRECKCREW_NO_TEXT(TIPS_6) WRECKCREW_NO_TEXT(TIPS_7)
    WRECKCREW_NO_TEXT(TIPS_8) WRECKCREW_NO_TEXT(TIPS_9) WRECKCREW_NO_TEXT_10(TIPS_, 1)
    WRECKCREW_NO_TEXT(TIPS_20) WRECKCREW_NO_TEXT(TIPS_21)
    WRECKCREW_NO_TEXT(TIPS_23)
    // TIPS_25 … TIPS_55
    WRECKCREW_NO_TEXT(TIPS_25) WRECKCREW_NO_TEXT(TIPS_26) WRECKCREW_NO_TEXT(TIPS_27) WRECKCREW_NO_TEXT(TIPS_28)
    WRECKCREW_NO_TEXT(TIPS_29) WRECKCREW_NO_TEXT_10(TIPS_, 3) WRECKCREW_NO_TEXT_10(TIPS_, 4)
    WRECKCREW_NO_TEXT(TIPS_50) WRECKCREW_NO_TEXT(TIPS_51) WRECKCREW_NO_TEXT(TIPS_52) WRECKCREW_NO_TEXT(TIPS_53)
    WRECKCREW_NO_TEXT(TIPS_54) WRECKCREW_NO_TEXT(TIPS_55)
    // TIPS_61 … TIPS_74
    WRECKCREW_NO_TEXT(TIPS_61) WRECKCREW_NO_TEXT(TIPS_62) WRECKCREW_NO_TEXT(TIPS_63) WRECKCREW_NO_TEXT(TIPS_64)
    WRECKCREW_NO_TEXT(TIPS_65) WRECKCREW_NO_TEXT(TIPS_66) WRECKCREW_NO_TEXT(TIPS_67) WRECKCREW_NO_TEXT(TIPS_68)
    WRECKCREW_NO_TEXT(TIPS_69) WRECKCREW_NO_TEXT(TIPS_70) WRECKCREW_NO_TEXT(TIPS_71) WRECKCREW_NO_TEXT(TIPS_72)
    WRECKCREW_NO_TEXT(TIPS_73) WRECKCREW_NO_TEXT(TIPS_74)
    // TIPS_77 … TIPS_82
    WRECKCREW_NO_TEXT(TIPS_77) WRECKCREW_NO_TEXT(TIPS_78) WRECKCREW_NO_TEXT(TIPS_79) WRECKCREW_NO_TEXT(TIPS_80)
    WRECKCREW_NO_TEXT(TIPS_81) WRECKCREW_NO_TEXT(TIPS_82)
    WRECKCREW_NO_TEXT(STORE_TEXT_1) WRECKCREW_NO_TEXT(STORE_TEXT_2) WRECKCREW_NO_TEXT(STORE_TEXT_3)
    WRECKCREW_NO_TEXT(STORE_TEXT_4)
    WRECKCREW_NO_TEXT(COMMON_1) WRECKCREW_NO_TEXT(COMMON_7) WRECKCREW_NO_TEXT(COMMON_15) WRECKCREW_NO_TEXT(COMMON_16)
    WRECKCREW_NO_TEXT(TIME_0) WRECKCREW_NO_TEXT(TIME_1) WRECKCREW_NO_TEXT(TIME_2)
    WRECKCREW_NO_TEXT(NOTIFY_0)
#undef WRECKCREW_NO_TEXT_10
#undef WRECKCREW_NO_TEXT
    // clang-format on
};

}  // namespace ui
