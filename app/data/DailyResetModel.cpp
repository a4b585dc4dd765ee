/*
 * Holds one cached daily record and saves it after each change. The event methods reach it through
 * Record, which loads it on first use.
 */
#include "app/data/DailyResetModel.h"

#include <string>

#include "app/data/PrefsDef.h"
#include "engine/core/Log.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeUtils.h"

namespace app {

void DailyResetModel::DailyInitData() {
    std::string error;
    _dataCache = DailyData::FetchCache(&error);
    if (_dataCache) {
        CheckDayChange();
        return;
    }
    if (!error.empty()) engine::Log::Warning("DailyResetModel: ", error, "; starting a new daily record");
    _dataCache = DailyData{};
    // Stamps the current time while LoginDay stays 1; without it the next load would count days
    // from 1970.
    _dataCache->Reset(0);
    DailyData::Save(*_dataCache);
}

void DailyResetModel::CheckDayChange() {
    using foundation::DateTime;
    DateTime last = foundation::TimeUtils::Epoch.AddSeconds(_dataCache->LastLoginUtc).ToLocalTime().Date();
    // Both values are local midnights, so a reset at 23:50 and a start at 00:10 count as one day.
    int deltaDays = static_cast<int>((DateTime::Today() - last) / 86400.0);
    if (deltaDays <= 0) return;
    _dataCache->Reset(deltaDays);
    DailyData::Save(*_dataCache);
}

DailyData& DailyResetModel::Record() {
    if (!_dataCache) DailyInitData();
    return *_dataCache;
}

void DailyResetModel::OnJoinGameOnce() {
    DailyData& d = Record();
    ++d.JoinGameCnt;
    DailyData::Save(d);
}

void DailyResetModel::OnSignIn() {
    DailyData& d = Record();
    d.HasSign = 1;
    DailyData::Save(d);
}

}  // namespace app
