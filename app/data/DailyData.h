#pragma once
// The daily record, kept as JSON under "daily_reset":
//   {"LoginDay":3,"LastLoginUtc":1714971600,"JoinGameCnt":0,"HasSign":0}
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct DailyData {
    int LoginDay = 1;           // calendar days since the record was made, plus one
    uint32_t LastLoginUtc = 0;  // UTC second of the last reset
    int JoinGameCnt = 0;        // games joined today
    int HasSign = 0;            // > 0 once today's sign-in was taken

    template <class V>
    void Fields(V& v) {
        v("LoginDay", LoginDay);
        v("LastLoginUtc", LastLoginUtc);
        v("JoinGameCnt", JoinGameCnt);
        v("HasSign", HasSign);
    }

    // The stored record; none when there is none (or ""), or, with the reason in `error`, when the stored
    // text is not a record.
    static std::optional<DailyData> FetchCache(std::string* error = nullptr);
    static void Save(const DailyData& data);
    // A new day: deltaDays more login days, today's counters cleared, the reset time now.
    void Reset(int deltaDays);
};

}  // namespace app
