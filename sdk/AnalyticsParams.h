#pragma once
// The parameters of an analytics event: names to wrapped values, kept in the order they were set.
// The back end accepts the integer, floating and string kinds; the null (monostate) and bool kinds
// exist so that a wrong parameter can be reported rather than sent.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ThirdSdk {

using AnalyticsValue =
    std::variant<std::monostate, int64_t, int32_t, uint32_t, double, float, std::string, bool>;

class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    // Replaces the value of a name already set, keeping its place.
    void Set(const std::string& name, AnalyticsValue value) {
        for (auto& e : _entries) {
            if (e.first == name) {
                e.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(name, std::move(value));
    }
    const AnalyticsValue* Find(const std::string& name) const {
        for (const auto& e : _entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    void Clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const AnalyticsParams&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace ThirdSdk
