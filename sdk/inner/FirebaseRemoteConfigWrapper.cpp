/*
 * Answers configuration reads from two layers: values activated from a fetch, then the defaults.
 * Init allows reads and starts the fetch; FetchCfgComplete receives its result, and on success
 * Activate merges the values before the success event is sent. A default also fixes the kind a
 * fetched value must have, so defaults need to be set before the fetch completes. The typed
 * getters convert between kinds and answer zero, false, empty or null when the key is unknown or
 * Init has not run.
 */
#include "sdk/inner/FirebaseRemoteConfigWrapper.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"

namespace ThirdInnerSdk {
namespace {

using ThirdSdk::RemoteConfigValue;

// A fetched JSON value as the kind `like` has; false when it is of another kind.
bool AsKindOf(const nlohmann::json& v, const RemoteConfigValue* like, RemoteConfigValue& out) {
    // With no default to compare with, the JSON value picks its own kind and nothing is refused. A
    // whole number above the int64_t range, such as 9223372036854775808, becomes a double; null,
    // objects and lists become their JSON text.
    if (!like) {
        if (v.is_string())
            out = v.get<std::string>();
        else if (v.is_boolean())
            out = v.get<bool>();
        else if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
            out = v.get<int64_t>();
        else if (v.is_number())
            out = v.get<double>();
        else
            out = v.dump();
        return true;
    }
    switch (like->index()) {
        case 0:  // string: a JSON object or list is kept as its text (configurations are JSON texts)
            if (v.is_string())
                out = v.get<std::string>();
            else if (v.is_object() || v.is_array())
                out = v.dump();
            else
                return false;
            return true;
        case 1:
            // A JSON 3.0 is refused here, since it is a floating-point value. The unsigned test
            // stops large numbers from wrapping to negative ones.
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
                return false;
            out = v.get<int64_t>();
            return true;
        case 2:
            // Whole numbers are accepted too: a fetched 3 for a default of 0.5 is stored as 3.0.
            if (!v.is_number()) return false;
            out = v.get<double>();
            return true;
        default:
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
            return true;
    }
}

std::string TextOf(const RemoteConfigValue& v) {
    switch (v.index()) {
        case 0:
            return std::get<std::string>(v);
        case 1:
            return std::to_string(std::get<int64_t>(v));
        case 2:
            // Written through the JSON library for a short text that reads back as the same value:
            // 2.5 gives "2.5", where to_string would give "2.500000".
            return nlohmann::json(std::get<double>(v)).dump();
        default:
            return std::get<bool>(v) ? "true" : "false";
    }
}

}  // namespace

void FirebaseRemoteConfigWrapper::SetDefault(const ThirdSdk::RemoteConfigDict& dictCfg) {
    // Replaces the whole set of defaults. Values already activated are not checked again against
    // the new kinds.
    defaultCfg = dictCfg;
}

bool FirebaseRemoteConfigWrapper::Contains(const std::string& key) {
    if (!_isSetUp) return false;
    return _activated.count(key) != 0 || defaultCfg.count(key) != 0;
}

void FirebaseRemoteConfigWrapper::Init() {
    // Set before the fetch starts, so the defaults can be read while it is under way.
    _isSetUp = true;
    _lastFetch = RemoteFetchResult{};
    RemoteConfigBackend::Fetch(CACHE_EXPIRATION_SEC, [](RemoteFetchResult r) { inst().FetchCfgComplete(r); });
}

void FirebaseRemoteConfigWrapper::FetchCfgComplete(const RemoteFetchResult& fetchTask) {
    // An exception while the values are activated ends here as a log line, before the success
    // event is sent.
    try {
        if (!fetchTask.IsCompleted) {
            engine::Log::Warning("firebase remoteconfig Retrieval hasn't finished.");
            return;
        }
        // Stored before Activate, which names _lastFetch.Source in its warning. An unfinished
        // result has returned above and leaves the last one in place.
        _lastFetch = fetchTask;
        switch (fetchTask.Status) {
            case LastFetchStatus::Success:
                engine::Log::Warning("firebase remoteconfig Remote data loaded and ready");
                // Activated before the event, so that its listeners read the new values.
                Activate(fetchTask.ValuesJson);
                ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_REMOTE_CONFIG_SUCCESS);
                break;
            // A failed fetch changes no values and sends no event: reads go on with what was
            // active before, or with the defaults.
            case LastFetchStatus::Failure:
                if (fetchTask.Reason == FetchFailureReason::Throttled)
                    engine::Log::Warning("firebase remoteconfig Fetch throttled until " +
                                         foundation::TimeUtils::ToIsoUtc(fetchTask.ThrottledEndTime));
                else if (fetchTask.Reason == FetchFailureReason::Error)
                    engine::Log::Warning("firebase remoteconfig Fetch failed for unknown reason");
                break;
            case LastFetchStatus::Pending:
                engine::Log::Warning("firebase remoteconfig Latest Fetch call still pending.");
                break;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("firebase remote config FetchCfgComplete exception: ", e.what());
    }
}

void FirebaseRemoteConfigWrapper::Activate(const std::string& valuesJson) {
    auto j = engine::JsonText::ParseOrDiscarded(valuesJson);
    if (!j.is_object()) return;  // the back end only answers objects
    std::string refused;
    // Starts from the active values, so a key absent from this answer keeps its earlier value.
    // With a=1 and b=2 active, an answer of b=3 leaves a=1 and b=3.
    ThirdSdk::RemoteConfigDict next = _activated;
    for (const auto& [key, v] : j.items()) {
        auto def = defaultCfg.find(key);
        RemoteConfigValue value;
        if (AsKindOf(v, def == defaultCfg.end() ? nullptr : &def->second, value))
            next[key] = value;
        else
            refused += (refused.empty() ? "" : ", ") + key;
    }
    if (!refused.empty())
        engine::Log::Warning("remote configuration from ", _lastFetch.Source,
                             ": values of the wrong type are not used (", refused,
                             "); the earlier values stay");
    // Swapped in only when complete, so an exception in the loop leaves the active values
    // untouched.
    _activated = std::move(next);
}

// An activated value hides the default of the same key. False means neither has it, and out is
// then unchanged.
bool FirebaseRemoteConfigWrapper::Lookup(const std::string& key, RemoteConfigValue& out) const {
    if (auto it = _activated.find(key); it != _activated.end()) {
        out = it->second;
        return true;
    }
    if (auto it = defaultCfg.find(key); it != defaultCfg.end()) {
        out = it->second;
        return true;
    }
    return false;
}

std::string FirebaseRemoteConfigWrapper::GetString(const std::string& key) {
    RemoteConfigValue v;
    if (!_isSetUp || !Lookup(key, v)) return "";
    return TextOf(v);
}

int64_t FirebaseRemoteConfigWrapper::GetLong(const std::string& key) {
    RemoteConfigValue v;
    if (!_isSetUp || !Lookup(key, v)) return 0;
    switch (v.index()) {
        case 1:
            return std::get<int64_t>(v);
        case 2: {
            double d = std::get<double>(v);
            // The bounds lie just inside the int64_t range, because casting a double outside it is
            // undefined. A NaN fails both comparisons and gives 0; 2.9 is cut to 2 and -2.9 to -2.
            return d >= -9.2e18 && d <= 9.2e18 ? static_cast<int64_t>(d) : 0;
        }
        case 3:
            return std::get<bool>(v) ? 1 : 0;
        default: {
            const std::string& s = std::get<std::string>(v);
            int64_t n = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), n);
            // The number must fill the whole text: "12" gives 12, while "12.5", " 12", an empty
            // text and one too large for int64_t give 0 with a warning.
            if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
                engine::Log::Warning("firebase remote config Getvalue failed: ", key,
                                     " is not a whole number");
                return 0;
            }
            return n;
        }
    }
}

double FirebaseRemoteConfigWrapper::GetDouble(const std::string& key) {
    RemoteConfigValue v;
    if (!_isSetUp || !Lookup(key, v)) return 0;
    switch (v.index()) {
        case 1:
            return static_cast<double>(std::get<int64_t>(v));
        case 2:
            return std::get<double>(v);
        case 3:
            return std::get<bool>(v) ? 1 : 0;
        default: {
            // The text is read as JSON, so "1e3" gives 1000. "true" is valid JSON but not a
            // number, and gives 0 with a warning.
            auto j = engine::JsonText::ParseOrDiscarded(std::get<std::string>(v));
            if (j.is_number()) return j.get<double>();
            engine::Log::Warning("firebase remote config Getvalue failed: ", key, " is not a number");
            return 0;
        }
    }
}

bool FirebaseRemoteConfigWrapper::GetBool(const std::string& key) {
    RemoteConfigValue v;
    if (!_isSetUp || !Lookup(key, v)) return false;
    switch (v.index()) {
        case 1:
            return std::get<int64_t>(v) != 0;
        case 2:
            return std::get<double>(v) != 0;
        case 3:
            return std::get<bool>(v);
        default: {
            const std::string& s = std::get<std::string>(v);
            // The match is exact and in lower case, so "True" is false. The text "2" is false as
            // well, although the whole number 2 is true above.
            return s == "true" || s == "1" || s == "yes" || s == "on" || s == "t" || s == "y";
        }
    }
}

foundation::Bytes FirebaseRemoteConfigWrapper::GetBytes(const std::string& key) {
    RemoteConfigValue v;
    if (!_isSetUp || !Lookup(key, v)) return nullptr;
    // The bytes are those of the value's text form, so a true gives the four letters "true". The
    // null above is for a key found in neither layer, or a read before Init.
    return foundation::MakeBytes(TextOf(v));
}

}  // namespace ThirdInnerSdk
