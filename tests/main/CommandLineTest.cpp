/*
 * Checks the command-line parser and the texts that describe it. Two tests hand argument lists
 * straight to the parser and read back either the filled Options or the error string. The other
 * two take the option and command tables as the reference and look for their rows in the help text
 * and the manual page, then compare the README's synopsis with the usage part of the help. No game
 * is started, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "main/CommandLine.h"
#include "main/HelpText.h"

using wreckcrew::Options;
using wreckcrew::ParseCommandLine;

TEST(CommandLine, AcceptsTheDocumentedOptions) {
    Options o;
    std::string err;
    // A failed parse has to end the test here, because the checks below dereference frames and
    // levels.
    ASSERT_TRUE(ParseCommandLine(
        {"--headless", "--frames", "120",         "--autoplay", "--levels",       "3",      "--seed",
         "9",          "--scene",  "Game",        "--data-dir", "/tmp/x",         "--lang", "de",
         "--country",  "DE",       "--window",    "720x1280",   "--screenshot",   "a.png",  "--report",
         "-",          "--dev",    "--log-level", "warning",    "--bot-strategy", "hammer"},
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
    // A lone dash counts as a value here, although it begins like an option.
    EXPECT_EQ(o.report, "-");
    // The assignment is itself the argument: it resets o and yields it as an lvalue, so nothing
    // left from the parse before can satisfy the checks that follow.
    ASSERT_TRUE(ParseCommandLine({"--seconds", "2.5e1", "--assets", "/opt/mod"}, o = Options(), err)) << err;
    // Exponent notation is accepted, and 2.5e1 is exactly 25 in binary floating point, so an exact
    // comparison holds.
    EXPECT_EQ(*o.seconds, 25.0);
    EXPECT_EQ(o.assets, "/opt/mod");
    ASSERT_TRUE(ParseCommandLine({"prefs", "get", "LevelCount", "--data-dir", "/d"}, o = Options(), err));
    EXPECT_EQ(o.command, "prefs");
    EXPECT_EQ(o.prefsKey, "LevelCount");
    EXPECT_EQ(o.dataDir, "/d");
    ASSERT_TRUE(ParseCommandLine({"events", "--data-dir", "/e", "--tail", "5"}, o = Options(), err)) << err;
    EXPECT_EQ(o.command, "events");
    EXPECT_EQ(*o.eventsTail, 5);
    EXPECT_EQ(o.dataDir, "/e");
    // The flag comes after the positional words: KEY takes LevelCount, VALUE takes 7, and --force
    // is not mistaken for either.
    ASSERT_TRUE(ParseCommandLine({"prefs", "set", "LevelCount", "7", "--force"}, o = Options(), err)) << err;
    EXPECT_EQ(o.prefsVerb, "set");
    EXPECT_EQ(o.prefsKey, "LevelCount");
    EXPECT_EQ(o.prefsValue, "7");
    EXPECT_TRUE(o.prefsForce);
    ASSERT_TRUE(ParseCommandLine({"-h"}, o = Options(), err)) << err;
    EXPECT_TRUE(o.help);
    // Asking for help lifts the demand for a verb: prefs alone is refused in the next test.
    ASSERT_TRUE(ParseCommandLine({"prefs", "--help"}, o = Options(), err)) << err;
    EXPECT_TRUE(o.help);
    ASSERT_TRUE(ParseCommandLine({"events", "-h"}, o = Options(), err)) << err;
    EXPECT_TRUE(o.help);
    ASSERT_TRUE(ParseCommandLine({"--version"}, o = Options(), err)) << err;
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.command.empty());
}

TEST(CommandLine, RefusesBadArgumentsWithOneLine) {
    // mentions is a fragment the error must contain, so the rest of the wording may change freely.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Numbers must fill the whole argument in plain decimal form: a leading space, a plus sign, a
    // trailing unit and a hexadecimal prefix are all refused, and 1e999 is too large for a double.
    // A window of 10x10 is refused although its shape is right. Options also belong to their
    // command: --tail and --force fail without one, and --headless fails after prefs list. In
    // prefs set --force the flag does not pass for the KEY.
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
                          Case{{"prefs", "--data-dir", "/d"}, "prefs needs list, get KEY"},
                          Case{{"prefs", "set", "LevelCount"}, "prefs set needs a KEY and a VALUE"},
                          Case{{"prefs", "set", "--force"}, "prefs set needs a KEY and a VALUE"},
                          Case{{"--force"}, "unknown argument"},
                          Case{{"events", "--force"}, "unknown option for events"},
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
        std::string err;
        EXPECT_FALSE(ParseCommandLine(c.args, o, err)) << c.mentions;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        // Even a newline at the very end fails, so the message carries none of its own.
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, HelpAndManualPageDescribeEveryOptionAndCommand) {
    const std::string help = wreckcrew::HelpText();
    const std::string man = wreckcrew::ManPage();
    // The manual page escapes hyphens.
    auto roff = [](std::string_view s) {
        std::string out;
        // For example, --data-dir becomes \-\-data\-dir. Both branches build a string, since the
        // conditional needs one common type.
        for (char c : s) out += c == '-' ? std::string("\\-") : std::string(1, c);
        return out;
    };
    for (const wreckcrew::OptionRow& o : wreckcrew::OptionTable()) {
        EXPECT_NE(help.find(std::string(o.name)), std::string::npos) << o.name;
        EXPECT_NE(man.find("\\fB" + roff(o.name) + "\\fR"), std::string::npos) << o.name;
        // The first words of the description, wherever the lines break.
        const std::string_view start = o.help.substr(0, o.help.find(' ', 12));
        // The fragment ends before the first space at index 12 or later, or is the whole
        // description when there is none. Keeping it short makes it unlikely that a line break
        // falls inside it.
        EXPECT_NE(help.find(std::string(start)), std::string::npos) << o.name;
        EXPECT_NE(man.find(roff(start)), std::string::npos) << o.name;
        EXPECT_FALSE(o.commands.empty()) << o.name;
    }
    for (const wreckcrew::CommandRow& c : wreckcrew::CommandTable()) {
        EXPECT_NE(help.find("wreckcrew " + std::string(c.name)), std::string::npos) << c.name;
        EXPECT_NE(man.find(".B wreckcrew " + std::string(c.name)), std::string::npos) << c.name;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(man.rfind(".TH WRECKCREW 6 ", 0), 0u);
    EXPECT_NE(help.find(engine::Application::version()), std::string::npos);
    // The help fits a terminal of 100 columns.
    for (size_t at = 0, end; at < help.size(); at = end + 1) {
        // Without the min, a last line lacking its newline would give npos, and npos + 1 wraps to
        // 0, which would start the loop over for ever.
        end = std::min(help.find('\n', at), help.size());
        EXPECT_LE(end - at, 100u) << help.substr(at, end - at);
    }
}

// The README's synopsis is the help's, so that it cannot lose an option again.
TEST(CommandLine, TheReadmeSynopsisIsTheHelpsUsage) {
    // Splitting on whitespace lets the two texts wrap and indent differently, while the words and
    // their order must agree.
    auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    const std::string help = wreckcrew::HelpText();
    // 7 is the length of "usage: ", so the words start behind the label; the next line ends them
    // at the first blank line.
    const size_t usage = help.find("usage: ") + 7;
    const std::vector<std::string> fromHelp = words(help.substr(usage, help.find("\n\n", usage) - usage));

    std::ifstream in(WRECKCREW_SOURCE_DIR "/README.md");
    std::string line, synopsis;
    bool inSection = false;
    // Collects the first block indented by four spaces under the heading. Prose before the block
    // is passed over, and the first line without that indent, a blank one included, ends it.
    while (std::getline(in, line)) {
        if (line == "## Command line")
            inSection = true;
        else if (inSection && line.rfind("    ", 0) == 0)
            synopsis += line + "\n";
        else if (inSection && !synopsis.empty())
            break;
    }
    EXPECT_EQ(words(synopsis), fromHelp) << synopsis;
}
