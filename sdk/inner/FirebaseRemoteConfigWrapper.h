#pragma once
// Remote configuration: the in-app defaults, and the values of the last accepted fetch. Before the
// analytics platform is set up every read answers the default of the asked type and nothing is
// contained. A fetched value whose kind differs from its default's is refused with one warning per
// fetch, and the earlier value stays. Main thread.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "foundation/core/SingletonBase.h"
#include "sdk/IZefFirebaseRemoteConfig.h"
#include "sdk/backend/RemoteConfigBackend.h"

namespace ThirdInnerSdk {

class FirebaseRemoteConfigWrapper : public IZefFirebaseRemoteConfig,
                                    public foundation::SingletonBase<FirebaseRemoteConfigWrapper> {
public:
    static constexpr uint32_t CACHE_EXPIRATION_SEC = 15 * 60;

    void SetDefault(const ThirdSdk::RemoteConfigDict& dictCfg) override;
    bool Contains(const std::string& key) override;
    // After set-up: hands the defaults over and starts the fetch.
    void Init();
    void FetchCfgComplete(const RemoteFetchResult& fetchTask);
    const RemoteFetchResult& lastFetch() const { return _lastFetch; }

protected:
    std::string GetString(const std::string& key) override;
    int64_t GetLong(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    foundation::Bytes GetBytes(const std::string& key) override;

private:
    friend class foundation::SingletonBase<FirebaseRemoteConfigWrapper>;
    FirebaseRemoteConfigWrapper() = default;
    // The value read for the key: the fetched one, else the default; false when neither exists.
    bool Lookup(const std::string& key, ThirdSdk::RemoteConfigValue& out) const;
    void Activate(const std::string& valuesJson);

    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    ThirdSdk::RemoteConfigDict defaultCfg;
    ThirdSdk::RemoteConfigDict _activated;
    RemoteFetchResult _lastFetch;
    bool _isSetUp = false;
};

}  // namespace ThirdInnerSdk
