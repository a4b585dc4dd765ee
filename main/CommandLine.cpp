#include "main/CommandLine.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "main/bot/BotStrategy.h"
#include "ui/localisation/LangueCode.h"

namespace wreckcrew {
namespace {
// Every option reads numbers the same way: plain decimal digits (with a point and an exponent for
// decimals), nothing before or after, no hex, no "nan" or "inf".
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    T v{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = std::from_chars(s.data(), end, v, std::chars_format::general);
    else r = std::from_chars(s.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}
}  // namespace

const char* Usage() {
    return "usage: wreckcrew [--headless] [--frames N | --seconds S] [--autoplay] [--levels K] [--seed S]\n"
           "                 [--scene NAME] [--data-dir DIR] [--assets DIR] [--lang CODE] [--country CC] [--window WxH]\n"
           "                 [--screenshot FILE.png] [--report FILE|-] [--dev] [--gles] [--log-level LEVEL]\n"
           "                 [--bot-strategy greedy|hammer|passive|random]\n"
           "                 [--preload-seconds S]\n"
           "       wreckcrew prefs list|get KEY|clear [--data-dir DIR]\n"
           "       wreckcrew events [--data-dir DIR] [--tail N]\n"
           "       wreckcrew replay FILE [--headless] [--speed X] [--screenshot-at STEP FILE.png]\n"
           "                 [--report FILE|-] [--force] [--assets DIR] [--log-level LEVEL]\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
    size_t i = 0;
    if (!args.empty() && args[0] == "prefs") {
        o.prefsCommand = true;
        if (args.size() < 2) {
            error = "prefs needs list, get KEY or clear";
            return false;
        }
        o.prefsVerb = args[1];
        i = 2;
        if (o.prefsVerb == "get") {
            if (args.size() < 3 || args[2].rfind("--", 0) == 0) {
                error = "prefs get needs a KEY";
                return false;
            }
            o.prefsKey = args[2];
            i = 3;
        } else if (o.prefsVerb != "list" && o.prefsVerb != "clear") {
            error = "unknown prefs command: " + o.prefsVerb;
            return false;
        }
    }
    if (!args.empty() && args[0] == "events") {
        o.eventsCommand = true;
        i = 1;
    }
    if (!args.empty() && args[0] == "replay") {
        o.replayCommand = true;
        if (args.size() < 2 || args[1].rfind("--", 0) == 0) return error = "replay needs a FILE", false;
        o.replayFile = args[1];
        o.record = false;
        i = 2;
    }
    auto value = [&](const std::string& flag, std::string& out) {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = flag + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--data-dir") {
            if (!value(a, o.dataDir)) return false;
            continue;
        }
        if (o.eventsCommand && a == "--tail") {
            long long n;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, n) || n < 0) return error = "--tail needs a whole number, got " + v, false;
            o.eventsTail = n;
            continue;
        }
        if (o.replayCommand) {
            if (a == "--headless") o.headless = true;
            else if (a == "--force") o.replayForce = true;
            else if (a == "--speed") {
                if (!value(a, v)) return false;
                if (!ParseNumber(v, o.replaySpeed) || o.replaySpeed < 0.1 || o.replaySpeed > 100)
                    return error = "--speed needs 0.1..100, got " + v, false;
            } else if (a == "--screenshot-at") {
                long long n;
                if (!value(a, v)) return false;
                if (!ParseNumber(v, n) || n < 1) return error = "--screenshot-at needs a step of 1 or more, got " + v, false;
                o.screenshotAt = n;
                if (!value(a, o.screenshot)) return false;
            } else if (a == "--report") {
                if (!value(a, o.report)) return false;
            } else if (a == "--assets") {
                if (!value(a, o.assets)) return false;
            } else if (a == "--log-level") {
                if (!value(a, o.logLevel)) return false;
                if (o.logLevel != "info" && o.logLevel != "warning" && o.logLevel != "error" && o.logLevel != "none")
                    return error = "--log-level needs info, warning, error or none, got " + o.logLevel, false;
            } else {
                return error = "unknown option for replay: " + a, false;
            }
            continue;
        }
        if (o.prefsCommand || o.eventsCommand) {
            error = std::string("unknown option for ") + (o.prefsCommand ? "prefs: " : "events: ") + a;
            return false;
        }
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--gles") o.gles = true;
        else if (a == "--frames") {
            long long n;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, n) || n < 0) return error = "--frames needs a whole number, got " + v, false;
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, s) || s < 0)
                return error = "--seconds needs a finite number of at least 0, got " + v, false;
            o.seconds = s;
        } else if (a == "--preload-seconds") {
            double s;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, s) || s < 0 || s > 60) return error = "--preload-seconds needs 0..60, got " + v, false;
            o.preloadSeconds = static_cast<float>(s);
        } else if (a == "--levels") {
            int k;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, k) || k < 1) return error = "--levels needs a positive whole number, got " + v, false;
            o.levels = k;
        } else if (a == "--seed") {
            if (!value(a, v)) return false;
            if (!ParseNumber(v, o.seed)) return error = "--seed needs a whole number, got " + v, false;
            o.seedGiven = true;
        } else if (a == "--scene") {
            if (!value(a, o.scene)) return false;
        } else if (a == "--assets") {
            if (!value(a, o.assets)) return false;
        } else if (a == "--lang") {
            if (!value(a, o.lang)) return false;
            if (!ui::LangueCode::IsLangue(o.lang)) {
                std::string codes;
                for (std::string_view c : ui::LangueCode::kLangues) (codes += codes.empty() ? "" : " ") += c;
                return error = "--lang needs one of " + codes + ", got " + o.lang, false;
            }
        } else if (a == "--country") {
            if (!value(a, o.country)) return false;
        } else if (a == "--window") {
            if (!value(a, v)) return false;
            auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
                !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 64 || o.windowHeight < 64 ||
                o.windowWidth > 8192 || o.windowHeight > 8192)
                return error = "--window needs WIDTHxHEIGHT (64..8192), got " + v, false;
        } else if (a == "--screenshot") {
            if (!value(a, o.screenshot)) return false;
        } else if (a == "--report") {
            if (!value(a, o.report)) return false;
        } else if (a == "--bot-strategy") {
            if (!value(a, o.botStrategy)) return false;
            if (!BotStrategy::Parse(o.botStrategy))
                return error = std::string("--bot-strategy needs ") + BotStrategy::Names() + ", got " +
                               o.botStrategy,
                       false;
        } else if (a == "--log-level") {
            if (!value(a, o.logLevel)) return false;
            if (o.logLevel != "info" && o.logLevel != "warning" && o.logLevel != "error" && o.logLevel != "none")
                return error = "--log-level needs info, warning, error or none, got " + o.logLevel, false;
        } else {
            error = "unknown argument: " + a;
            return false;
        }
    }
    if (o.replayCommand && !o.dataDir.empty())
        return error = "replay plays in a folder of its own and takes no --data-dir", false;
    if (o.frames && o.seconds) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    return true;
}

}  // namespace wreckcrew
