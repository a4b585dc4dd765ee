#pragma once
// The request centre: queues unit loads by weight and limits how many run at once. A load starts while
// at most _maxCnt loads run; when every slot has been busy for longer than the unit load time-out the
// limit grows by one, and each later load feedback shrinks it back towards STD_MAX_CNT.
#include <string>
#include <vector>

#include "foundation/core/SingletonBase.h"

namespace Ad {

class ADUnitBase;

class AdReqCenter : public foundation::SingletonBase<AdReqCenter> {
public:
    static constexpr int STD_MAX_CNT = 5;

    void LoadAd(const std::string& unitCode);
    void Process();
    void OnTicker();
    void OnUnitFeedback(ADUnitBase* unit);
    bool CancelAdInPending(const std::string& unitCode);
    void RemovePending4Purchase();
    void RemovePendingBanner();

    int maxCnt() const { return _maxCnt; }
    int curLoadingCnt() const { return _curLoadingCnt; }
    const std::vector<std::string>& pending() const { return _lstPendingUnitCode; }

private:
    friend class foundation::SingletonBase<AdReqCenter>;
    AdReqCenter() = default;

    int _maxCnt = STD_MAX_CNT;
    std::vector<std::string> _lstPendingUnitCode;
    int _curLoadingCnt = 0;
    float _lastReqTimeMark = 0;
    float _lastProcessCheckTime = 0;
};

}  // namespace Ad
