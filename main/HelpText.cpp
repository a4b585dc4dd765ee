/*
 * Builds the help, version and manual texts by walking CommandTable() and, for each command, the
 * rows of OptionTable() that OptionBelongsTo grants it, so a new row reaches the help and the
 * manual page together. Help text goes through Wrapped, which breaks it into lines; manual text
 * goes through Roff, which escapes it and leaves the line filling to the formatter. The functions
 * keep no state and return strings; printing is the caller's work.
 */
#include "main/HelpText.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Application.h"
#include "main/CommandLine.h"
#include "main/ExitCodes.h"

namespace wreckcrew {
namespace {
constexpr std::string_view kSummary = "a portrait 3D casual demolition game";
constexpr std::string_view kAbout =
    "A building of rooms stands below your work platform; the platform sinks towards it while your crew "
    "works. Drill and hammer workers climb down on ropes and strike the top room, bomb workers throw from "
    "the deck. Rooms burst and pay coins; spend them on more workers before the police shoot your platform "
    "down or it sinks into the building. Collected energy charges an iron wrecking ball.";
constexpr std::string_view kFiles =
    "The saves (prefs.sqlite) and the analytics event log live in $XDG_DATA_HOME/wreckcrew, by default "
    "~/.local/share/wreckcrew; a relative XDG_DATA_HOME is ignored, and without HOME the game refuses to "
    "start unless --data-dir names a folder. One game at a time uses a data folder.";
constexpr size_t kWidth = 100;

// `text` broken into lines of at most kWidth columns, each starting with `indent` spaces.
std::string Wrapped(std::string_view text, size_t indent) {
    // A fresh line holds just the indent, so `line.size() > indent` below means that it already
    // has a word.
    std::string out, line(indent, ' ');
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        // The 1 is the joining space: a line of 95 takes a word of 4 (95 + 1 + 4 = 100) but not
        // one of 5. A word too long for any line is not split; it runs past kWidth on its own
        // line. Sizes are bytes, not characters.
        if (line.size() > indent && line.size() + 1 + word.size() > kWidth) {
            out += line + "\n";
            line.assign(indent, ' ');
        }
        if (line.size() > indent) line += ' ';
        line += word;
        at = end + 1;
    }
    // Empty text still gives one line of `indent` spaces, which HelpText relies on when it cuts
    // columns off the front.
    return out + line + "\n";
}

std::string OptionWithValue(const OptionRow& o) {
    std::string s(o.name);
    if (!o.value.empty()) (s += ' ') += o.value;
    return s;
}

// "wreckcrew prefs list|get KEY [--data-dir DIR] ..." for one command, wrapped at kWidth with every
// line indented by `indent`; an option and its value stay on one line.
std::string Synopsis(const CommandRow& c, size_t indent) {
    // Wrapped breaks at spaces only, so this character stands in for the spaces inside a bracketed
    // item. It is one byte like the space it replaces, so the measured width stays right.
    constexpr char kGlue = '\x1f';
    std::string s = "wreckcrew";
    if (!c.name.empty()) (s += ' ') += c.name;
    if (!c.operands.empty()) (s += ' ') += c.operands;
    for (const OptionRow& o : OptionTable()) {
        if (!OptionBelongsTo(o, c.name)) continue;
        std::string item = "[" + OptionWithValue(o) + "]";
        std::replace(item.begin(), item.end(), ' ', kGlue);
        (s += ' ') += item;
    }
    std::string out = Wrapped(s, indent);
    std::replace(out.begin(), out.end(), kGlue, ' ');
    return out;
}

std::string CommandTitle(const CommandRow& c) {
    std::string s = "wreckcrew";
    if (!c.name.empty()) (s += ' ') += c.name;
    if (!c.operands.empty()) (s += ' ') += c.operands;
    return s;
}

// roff text: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-')
            out += "\\-";
        else
            out += ch;
    }
    // `\&` prints nothing but keeps a leading dot or quote from starting a request. Only the start
    // of the text is checked, so the text has to be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string RoffOption(const OptionRow& o) {
    // Each part is escaped before the font marks go around it; escaping the whole would print
    // `\fB` as text. Name `--help` with alias `-h` becomes `\fB\-h\fR, \fB\-\-help\fR`.
    std::string s = "\\fB" + Roff(o.name) + "\\fR";
    if (!o.alias.empty()) s = "\\fB" + Roff(o.alias) + "\\fR, " + s;
    if (!o.value.empty()) s += " \\fI" + Roff(o.value) + "\\fR";
    return s;
}
}  // namespace

std::string VersionText() {
    return "wreckcrew " + engine::Application::version() + "\n";
}

std::string HelpText() {
    std::string out = "Wreck Crew " + engine::Application::version() + ": " + std::string(kSummary) + "\n\n";
    bool first = true;
    for (const CommandRow& c : CommandTable()) {
        // Synopsis indents by 7, the width of "usage: ". Cutting the first line's indent puts the
        // label in its place, and wrapped lines align under the command.
        out += (first ? "usage: " : "       ") + Synopsis(c, 7).substr(7);
        first = false;
    }
    out += "\n" + Wrapped(kAbout, 0);
    for (const CommandRow& c : CommandTable()) {
        out += "\n" + CommandTitle(c) + "\n" + Wrapped(c.help, 4);
        for (const OptionRow& o : OptionTable()) {
            if (!OptionBelongsTo(o, c.name)) continue;
            std::string head = "  " + OptionWithValue(o);
            // substr(2) drops the two leading spaces, so "  --help" becomes "  -h, --help".
            if (!o.alias.empty()) head = "  " + std::string(o.alias) + ", " + head.substr(2);
            std::string text = Wrapped(o.help, 24);
            // The head replaces the same number of spaces in the 24-column indent: a head of 22
            // leaves a gap of two. From 23 on it gets a line of its own.
            if (head.size() < 23)
                out += head + text.substr(head.size());
            else
                out += head + "\n" + text;
        }
    }
    out += "\nFiles\n" + Wrapped(kFiles, 4) + "\nExit codes\n";
    for (const ExitCodeMeaning& e : kExitCodes) {
        const std::string head = "  " + std::to_string(e.code);
        // The same overlay in a 6-column indent: a two-digit code makes a head of 4 and leaves two
        // spaces.
        out += head + Wrapped(e.meaning, 6).substr(head.size());
    }
    return out;
}

std::string ManPage() {
    const std::string version = engine::Application::version();
    std::string out = ".TH WRECKCREW 6 \"\" \"wreckcrew " + Roff(version) + "\" \"Games\"\n";
    out += ".SH NAME\nwreckcrew \\- " + Roff(kSummary) + "\n.SH SYNOPSIS\n";
    bool first = true;
    for (const CommandRow& c : CommandTable()) {
        // Without the break, roff would fill all the synopses into one paragraph.
        if (!first) out += ".br\n";
        first = false;
        out += ".B wreckcrew";
        if (!c.name.empty()) out += " " + Roff(c.name);
        out += "\n";
        // Kept off the `.B` line, since that macro would set the operands and brackets in bold
        // too.
        std::string words = Roff(c.operands);
        for (const OptionRow& o : OptionTable())
            if (OptionBelongsTo(o, c.name)) (words += words.empty() ? "" : " ") += "[" + RoffOption(o) + "]";
        if (!words.empty()) out += words + "\n";
    }
    out += ".SH DESCRIPTION\n" + Roff(kAbout) + "\n";
    // Set at the first named command, so the COMMANDS heading comes once. The nameless row should
    // precede the named ones; between them, its OPTIONS heading would split that section.
    bool commands = false;
    for (const CommandRow& c : CommandTable()) {
        if (c.name.empty()) {
            out += ".SH OPTIONS\n";
        } else {
            if (!commands) out += ".SH COMMANDS\n";
            commands = true;
            out += ".SS " + Roff(CommandTitle(c)) + "\n";
        }
        out += Roff(c.help) + "\n";
        // `.TP` takes the next line as the tag and the text after it as the indented body, so this
        // order of lines matters.
        for (const OptionRow& o : OptionTable())
            if (OptionBelongsTo(o, c.name)) out += ".TP\n" + RoffOption(o) + "\n" + Roff(o.help) + "\n";
    }
    out += ".SH FILES\n" + Roff(kFiles) + "\n.SH \"EXIT STATUS\"\n";
    for (const ExitCodeMeaning& e : kExitCodes)
        out += ".TP\n.B " + std::to_string(e.code) + "\n" + Roff(e.meaning) + "\n";
    return out;
}

}  // namespace wreckcrew
