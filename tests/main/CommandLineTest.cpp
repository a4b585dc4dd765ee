/*
 * Checks the command line parser from both sides: argument lists it must accept, with the values
 * that then stand in Options, and argument lists it must refuse with a message. ParseCommandLine
 * takes the arguments without the program name and reports through its result, the Options object
 * and an error string. The accepting test reuses one Options, so it resets it before each further
 * parse; the refusing test makes a new one for each case.
 */
#include <gtest/gtest.h>

#include "main/CommandLine.h"

using wreckcrew::Options;
using wreckcrew::ParseCommandLine;

TEST(CommandLine, AcceptsTheDocumentedOptions) {
    Options o;
    std::string err;
    // An ASSERT, because the lines below dereference optional values such as frames and levels,
    // which may be unset after a refused parse.
    ASSERT_TRUE(ParseCommandLine({"--headless", "--frames", "120", "--autoplay", "--levels", "3", "--seed", "9",
                                  "--scene", "Game", "--data-dir", "/tmp/x", "--lang", "de", "--country", "DE",
                                  "--window", "720x1280", "--screenshot", "a.png", "--report", "-", "--dev",
                                  "--log-level", "warning", "--bot-strategy", "hammer"},
                                 o, err))
        << err;
    EXPECT_EQ(o.botStrategy, "hammer");
    EXPECT_TRUE(o.headless && o.autoplay && o.dev);
    EXPECT_EQ(*o.frames, 120);
    EXPECT_EQ(*o.levels, 3);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    // A lone dash counts as the value of --report, not as another option.
    EXPECT_EQ(o.report, "-");
    // The assignment inside the call clears what the previous parse stored and still passes o
    // itself, so the checks below see only values from this parse. 2.5e1 is exactly 25, so the
    // comparison needs no tolerance.
    ASSERT_TRUE(ParseCommandLine({"--seconds", "2.5e1", "--assets", "/opt/mod"}, o = Options(), err)) << err;
    EXPECT_EQ(*o.seconds, 25.0);
    EXPECT_EQ(o.assets, "/opt/mod");
    ASSERT_TRUE(ParseCommandLine({"prefs", "get", "LevelCount", "--data-dir", "/d"}, o = Options(), err));
    EXPECT_TRUE(o.prefsCommand);
    EXPECT_EQ(o.prefsKey, "LevelCount");
    EXPECT_EQ(o.dataDir, "/d");
    ASSERT_TRUE(ParseCommandLine({"events", "--data-dir", "/e", "--tail", "5"}, o = Options(), err)) << err;
    EXPECT_TRUE(o.eventsCommand);
    EXPECT_EQ(*o.eventsTail, 5);
    EXPECT_EQ(o.dataDir, "/e");
}

TEST(CommandLine, RefusesBadArgumentsWithOneLine) {
    struct Case { std::vector<std::string> args; const char* mentions; };
    // The fragment is only part of the expected message. Forms such as nan, inf, hexadecimal
    // floats, a leading space or a plus sign are refused although common C conversions take them,
    // and 1e999 is beyond a double. Some cases fail only by their company: --frames and --seconds
    // are each fine alone, and --tail belongs to events. An empty value counts as a missing one.
    for (const Case& c : {Case{{"--frames"}, "--frames needs a value"},
                          Case{{"--frames", "-3"}, "--frames"},
                          Case{{"--frames", "10", "--seconds", "2"}, "together"},
                          Case{{"--window", "540by960"}, "--window"},
                          Case{{"--window", "10x10"}, "--window"},
                          Case{{"--levels", "0"}, "--levels"},
                          Case{{"--log-level", "loud"}, "--log-level"},
                          Case{{"--bot-strategy", "lazy"}, "greedy, hammer, passive, random"},
                          Case{{"--lang", "en"}, "--lang needs one of en_US zh_CN"},
                          Case{{"--lang", "default"}, "--lang"},
                          Case{{"--lang", "../x"}, "--lang"},
                          Case{{"--wat"}, "unknown argument"},
                          Case{{"prefs"}, "prefs"},
                          Case{{"prefs", "get"}, "KEY"},
                          Case{{"prefs", "drop"}, "unknown prefs command"},
                          Case{{"prefs", "list", "--headless"}, "unknown option"},
                          Case{{"events", "--tail", "x"}, "--tail"},
                          Case{{"events", "--frames", "3"}, "unknown option for events"},
                          Case{{"--tail", "3"}, "unknown argument"},
                          Case{{"--seconds", "nan"}, "--seconds"},
                          Case{{"--seconds", "inf"}, "--seconds"},
                          Case{{"--seconds", "infinity"}, "--seconds"},
                          Case{{"--seconds", "1e999"}, "--seconds"},
                          Case{{"--seconds", " 5"}, "--seconds"},
                          Case{{"--seconds", "0x1p3"}, "--seconds"},
                          Case{{"--seconds", "5s"}, "--seconds"},
                          Case{{"--frames", " 5"}, "--frames"},
                          Case{{"--frames", "+5"}, "--frames"},
                          Case{{"--seed", "0x10"}, "--seed"},
                          Case{{"--window", " 540x960"}, "--window"},
                          Case{{"--data-dir", ""}, "--data-dir needs a value"},
                          Case{{"--report", ""}, "--report needs a value"},
                          Case{{"--screenshot", ""}, "--screenshot needs a value"},
                          Case{{"--assets", ""}, "--assets needs a value"}}) {
        Options o;
        // New for each case, so a message left from an earlier one cannot satisfy the search
        // below.
        std::string err;
        EXPECT_FALSE(ParseCommandLine(c.args, o, err)) << c.mentions;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        // Not even a trailing line break is allowed.
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}
