#include "app/data/DailyData.h"

#include "app/data/PrefsDef.h"
#include "engine/core/SaturatingInt.h"
#include "foundation/json/PrefsJsonUtil.h"
#include "foundation/time/TimeUtils.h"

namespace app {

std::optional<DailyData> DailyData::FetchCache(std::string* error) {
    return foundation::PrefsJsonUtil::GetObject<DailyData>(PrefsDef::DAILY_RESET, error);
}

void DailyData::Save(const DailyData& data) {
    foundation::PrefsJsonUtil::SetObject(PrefsDef::DAILY_RESET, data);
}

void DailyData::Reset(int deltaDays) {
    // A stored day near the limit stays there rather than wrapping to a negative day.
    LoginDay = engine::SaturatingInt::Add(LoginDay, deltaDays);
    JoinGameCnt = 0;
    HasSign = 0;
    LastLoginUtc = foundation::TimeUtils::UtcSecond();
}

}  // namespace app
