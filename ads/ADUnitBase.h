#pragma once
// One ad placement of one network, with its load/show state machine. A network unit derives from it:
// it overrides LoadAd and Show (calling the base first), IsUnitAvaiable when its readiness is not simply
// "loaded", DisposeRawUnit/RebuildRawUnit for its network object, and reports back through OnLoaded,
// OnError, OnImpression, OnClick, OnVideoReward, OnPaid and OnClose. Units are made by ADUtil::GenUnit.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ADExternalHandleDef.h"
#include "ads/AdCfg.h"
#include "ads/AdDef.h"

namespace Ad {

class ADUnitBase : public std::enable_shared_from_this<ADUnitBase> {
public:
    virtual ~ADUnitBase() = default;

    // Releases the network object; a unit marked abandoned is disposed when its load or show settles.
    virtual void Dispose();
    virtual bool occupied() const { return false; }
    virtual void Request(bool isBackUp, int gameName);
    // Called by the request centre when the unit's turn to load has come.
    virtual void LoadAd();
    virtual void RebuildRawUnit();
    virtual void DisposeRawUnit();
    virtual void Show();
    virtual bool IsUnitAvaiable() const { return _curState == AD_UNIT_STATE::LOADED; }

    void GroupShow(const std::string& group, const std::string& sceneName);
    void InitUint(const AdUnitRawData& raw);
    void OnRequest(bool isBackUp, int gameName);
    void OnError(const std::string& reason);
    void OnLoaded();
    void OnImpression();
    void OnClick();
    void OnVideoReward();
    void OnPaid(int paidType, int64_t paidValue);
    void OnClose(bool sendEvent);
    void OnLoadFeedback();
    // Marks the unit for release; one that is neither loading nor showing is released at once.
    void DetectAbandoned();
    // True (after reporting the conflict) when the unit is already loading.
    bool DetectRequestConflict();
    void RestoreState();

    bool isInit() const { return _curState == AD_UNIT_STATE::INIT; }
    bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
    bool isAvaiable() const { return IsUnitAvaiable(); }
    bool failed() const { return _curState == AD_UNIT_STATE::ERROR; }
    bool invalidate() const {
        return _curState == AD_UNIT_STATE::CLOSED || _curState == AD_UNIT_STATE::ERROR;
    }
    bool showing() const {
        return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION;
    }
    bool onReqCD() const;
    bool isLoadOvertime() const;
    bool canVideoReward() const { return _canBeRewared; }

    AD_CHANNEL adChannel() const { return _ch; }
    AD_TYPE adType() const { return _type; }
    const std::string& code() const { return _code; }
    const std::string& key() const { return _key; }
    AD_UNIT_STATE curState() const { return _curState; }
    const std::string& lastGroupShown() const { return _lastGroupShown; }

    // Run on the main thread: when a show ended, when a load failed, when a load ended either way.
    ADExternalHandleDef::calleeUnitBack calleeClose;
    ADExternalHandleDef::calleeUnitBack calleeFail;
    ADExternalHandleDef::calleeUnitBack calleeLoadFeedback;
    std::string devLastError;
    float devLoadSec = 0;

    // Replaces every unit with those the factory makes from `units`.
    static void BuildUnits(const std::vector<AdUnitRawData>& units);
    static ADUnitBase* FetchUnit(const std::string& code);
    static void ClearUnits();
    static const std::map<std::string, std::shared_ptr<ADUnitBase>>& allUnits() { return _dictUnit; }

protected:
    AD_CHANNEL _ch = AD_CHANNEL::GOOGLE;
    AD_TYPE _type = AD_TYPE::NONE;
    std::string _key;
    std::string _code;
    std::string _strCh;
    int _gameName = -1;
    AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT;
    AD_UNIT_STATE _preState = AD_UNIT_STATE::INIT;
    bool _abandoned = false;
    float _reqStartTime = -1;
    float _reqItvSec = 0;
    bool _canBeRewared = false;
    float _lastErrorTime = -1;
    float _lastLoadedTime = -1;
    std::string _lastGroupShown;
    std::string _lastSceneShown;

private:
    void Collect(const char* evt, const std::string& reason, int64_t game, double loadSec, double paidValue,
                 bool withShow, int paidType) const;
    // Posts `callee(this)` to the main thread; nothing runs if the unit is gone by then.
    void PostBack(const ADExternalHandleDef::calleeUnitBack& callee);
    void EndShow(bool sendEvent);

    static inline std::map<std::string, std::shared_ptr<ADUnitBase>> _dictUnit;
};

}  // namespace Ad
