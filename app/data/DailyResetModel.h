#pragma once
// The daily record and the rule that resets it at the first start-up on a later local calendar date
// (a clock set back never resets it).
#include <optional>

#include "app/data/DailyData.h"
#include "foundation/core/SingletonBase.h"

namespace app {

class DailyResetModel : public foundation::SingletonBase<DailyResetModel> {
    friend class foundation::SingletonBase<DailyResetModel>;

public:
    // Loads the record (a fresh one when there is none, or when the stored one is not a record) and
    // applies the daily reset.
    void DailyInitData();
    // A new session of the same process (the app back from the background): the daily reset again.
    void Login() { DailyInitData(); }
    int LoginDay() const { return _dataCache ? _dataCache->LoginDay : 1; }
    int JoinGameCnt() const { return _dataCache ? _dataCache->JoinGameCnt : 0; }
    bool HasSignIn() const { return _dataCache && _dataCache->HasSign > 0; }
    const std::optional<DailyData>& data() const { return _dataCache; }

    void OnJoinGameOnce();
    void OnSignIn();

private:
    DailyResetModel() = default;
    void CheckDayChange();
    DailyData& Record();

    std::optional<DailyData> _dataCache;
};

}  // namespace app
