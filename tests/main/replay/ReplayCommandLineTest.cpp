/*
 * Passes argument lists, without a program name, to ParseCommandLine and checks the Options it
 * fills in or the error it gives. One Options and one error string serve all the calls, so the
 * later ones start from a fresh Options.
 */
#include <gtest/gtest.h>

#include "main/CommandLine.h"

using wreckcrew::Options;
using wreckcrew::ParseCommandLine;

TEST(ReplayCommandLine, TakesTheFileAndItsOptionsAndRefusesTheRest) {
    Options o;
    std::string err;
    // The lone "-" after --report has to be taken as that option's value, while --force after it
    // is still read as an option.
    ASSERT_TRUE(ParseCommandLine({"replay", "run.wcreplay", "--headless", "--speed", "4", "--screenshot-at",
                                  "120", "shot.png", "--report", "-", "--force"},
                                 o, err))
        << err;
    EXPECT_EQ(o.command, "replay");
    EXPECT_TRUE(o.headless && o.replayForce);
    EXPECT_FALSE(o.record);
    EXPECT_EQ(o.replayFile, "run.wcreplay");
    EXPECT_EQ(o.replaySpeed, 4.0);
    EXPECT_EQ(*o.screenshotAt, 120);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.report, "-");
    // The assignment yields o itself, so the parser fills an object just reset; otherwise headless
    // would still be true from the replay line above.
    ASSERT_TRUE(ParseCommandLine({"--headless"}, o = Options(), err));
    EXPECT_TRUE(o.record);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c :
         {Case{{"replay"}, "replay needs a FILE"}, Case{{"replay", "--headless"}, "replay needs a FILE"},
          Case{{"replay", "f", "--speed", "0"}, "--speed needs 0.1..100, got 0"},
          Case{{"replay", "f", "--speed", "fast"}, "--speed needs 0.1..100, got fast"},
          Case{{"replay", "f", "--screenshot-at", "0", "a.png"}, "--screenshot-at needs a step"},
          Case{{"replay", "f", "--screenshot-at", "5"}, "--screenshot-at needs a value"},
          Case{{"replay", "f", "--seed", "3"}, "unknown option for replay: --seed"},
          Case{{"replay", "f", "--data-dir", "/d"}, "unknown option for replay: --data-dir"}}) {
        EXPECT_FALSE(ParseCommandLine(c.args, o = Options(), err)) << c.error;
        // rfind with position 0 matches only at the start, so a message may go on after the
        // expected words.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    }
}
