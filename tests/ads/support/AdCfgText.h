/*
 * Collects scenes, groups and units in one JSON object, each call appending an entry and returning
 * the builder so that calls chain until str() writes the text. Entries refer to each other by code
 * alone and nothing is checked here, so a misspelt code passes into the output unnoticed.
 */
#pragma once
// Small ad configurations for tests, written as the configuration file would be.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

struct AdCfgText {
    // All three lists start as arrays, so an unused one is written as [] instead of being absent.
    nlohmann::json cfg = {{"scenes", nlohmann::json::array()},
                          {"groups", nlohmann::json::array()},
                          {"units", nlohmann::json::array()}};

    AdCfgText& Unit(const std::string& code, const std::string& format, float reqcd = 0, int weight = 0) {
        cfg["units"].push_back({{"code", code},
                                {"unit", "placement-" + code},
                                {"platform", "admob"},
                                {"format", format},
                                {"reqcd", reqcd},
                                {"weight", weight}});
        return *this;
    }
    AdCfgText& Group(const std::string& code, const std::vector<std::string>& units, int cooldown = 0) {
        nlohmann::json briefs = nlohmann::json::array();
        for (const auto& u : units) briefs.push_back({{"unit", u}});
        cfg["groups"].push_back({{"code", code}, {"policy", 1}, {"cooldown", cooldown}, {"units", briefs}});
        return *this;
    }
    // A daily limit above 0 makes the first group daily-limited in this scene.
    AdCfgText& Scene(const std::string& code, const std::vector<std::string>& groups, int ignorePurchase = 0,
                     int firstDailyLimit = 0) {
        nlohmann::json briefs = nlohmann::json::array();
        for (const auto& g : groups) {
            // briefs is empty only for the first group. With groups a and b and a limit of 3, a
            // gets policy 2 and weight 3, while b gets policy 1 and weight 0.
            const bool daily = briefs.empty() && firstDailyLimit > 0;
            briefs.push_back(
                {{"group", g}, {"policy", daily ? 2 : 1}, {"weight", daily ? firstDailyLimit : 0}});
        }
        cfg["scenes"].push_back({{"code", code}, {"groups", briefs}, {"ignorePurchase", ignorePurchase}});
        return *this;
    }
    std::string str() const { return cfg.dump(); }
};

}  // namespace testing_support
