/*
 * Holds the configuration as plain data, in which scenes name groups and groups name units by
 * string instead of pointing to them. The Fields templates offer each key together with a
 * reference to its member, so a visitor can fill the structs without knowing their layout. After
 * parsing, ADUtil::FormatAdCfg applies the country overrides and derives the units' enum values.
 */
#pragma once
// The ad configuration ("cfg/AdCfg"): scenes, groups and units. Members missing from the text keep
// the defaults written here.
#include <string>
#include <vector>

#include "ads/AdDef.h"

namespace Ad {

struct AdUnitRawData {
    float reqcd = 0;
    std::string code;
    std::string unit;
    float delay = 0;
    float delayRatio = 0;
    int weight = 0;
    std::string platform;
    std::string format;
    // Derived from platform and format after parsing.
    AD_CHANNEL adChannel = AD_CHANNEL::GOOGLE;
    // Stays NONE for a format that Name2AD_TYPE does not know. Both derived members are left out
    // of Fields, so the text cannot set them.
    AD_TYPE adType = AD_TYPE::NONE;

    // The strings are the keys used in the text. A new member must be listed here too, or the
    // visitor does not see it and it keeps its default.
    template <class V>
    void Fields(V& v) {
        v("reqcd", reqcd);
        v("code", code);
        v("unit", unit);
        v("delay", delay);
        v("delayRatio", delayRatio);
        v("weight", weight);
        v("platform", platform);
        v("format", format);
    }
};

// A group's reference to a unit: the string is the key passed to ADCenter::FetchUnitInfo, and the
// weight belongs to this use of the unit, apart from the weight in AdUnitRawData.
struct AdUnitBrief {
    std::string unit;
    int weight = 0;

    template <class V>
    void Fields(V& v) {
        v("unit", unit);
        v("weight", weight);
    }
};

struct AdGroupRawData {
    std::string code;
    int policy = 0;
    int limits = 0;
    int cooldown = 0;
    std::vector<AdUnitBrief> units;

    template <class V>
    void Fields(V& v) {
        v("code", code);
        v("policy", policy);
        v("limits", limits);
        v("cooldown", cooldown);
        v("units", units);
    }
};

struct AdGroupBrief {
    std::string group;
    int policy = 0;
    int weight = 0;

    template <class V>
    void Fields(V& v) {
        v("group", group);
        v("policy", policy);
        v("weight", weight);
    }
};

// Serves both as a scene and as a country's override within one. In an override, `code` holds the
// country code, and CountryDiffCvt takes only interval, groups and ignorePurchase from it.
struct AdSceneInfo {
    std::string code;
    std::string subType;
    int interval = 0;
    std::vector<AdGroupBrief> groups;
    // 1 keeps the scene running after a no-ads purchase; any other value, the default included,
    // lets the purchase limit it.
    int ignorePurchase = 0;
    // Emptied once an override has been applied, so a second pass over the same configuration
    // changes nothing for that scene.
    std::vector<AdSceneInfo> countries;

    template <class V>
    void Fields(V& v) {
        v("code", code);
        v("subType", subType);
        v("interval", interval);
        v("groups", groups);
        v("ignorePurchase", ignorePurchase);
        v("countries", countries);
    }
};

struct AdCfg {
    std::string admobApp, huaweiApp, maxApplovinApp, vivoRpkApp, oppoRpkApp, huaweiRpkApp, tiktokApp,
        toponApp, miniApp, oppoApkApp, vivoApkApp, gdRpkApp, crazyLabsApp;
    // In seconds. Copied into ADUtil's load time-out if above zero.
    float unitStandLoadSec = 60;
    float fbBannerAutoRefreshSec = 0;
    std::vector<AdSceneInfo> scenes;
    std::vector<AdGroupRawData> groups;
    std::vector<AdUnitRawData> units;

    template <class V>
    void Fields(V& v) {
        v("admobApp", admobApp);
        v("huaweiApp", huaweiApp);
        v("maxApplovinApp", maxApplovinApp);
        v("vivoRpkApp", vivoRpkApp);
        v("oppoRpkApp", oppoRpkApp);
        v("huaweiRpkApp", huaweiRpkApp);
        v("tiktokApp", tiktokApp);
        v("toponApp", toponApp);
        v("miniApp", miniApp);
        v("oppoApkApp", oppoApkApp);
        v("vivoApkApp", vivoApkApp);
        v("gdRpkApp", gdRpkApp);
        v("crazyLabsApp", crazyLabsApp);
        v("unitStandLoadSec", unitStandLoadSec);
        v("fbBannerAutoRefreshSec", fbBannerAutoRefreshSec);
        v("scenes", scenes);
        v("groups", groups);
        v("units", units);
    }
};

}  // namespace Ad
