#pragma once
// The SDK layer's event bus. A raise is posted through ThirdThread and delivered on the main thread in a
// later step, to the listeners attached when it is delivered. A listener is attached at most once per
// event. A listener that throws is logged; the others of the same raise still run.
#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/Callee.h"
#include "foundation/core/SingletonBase.h"
#include "sdk/THIRD_EVENT_TYPE.h"

namespace ThirdSdk {

// The payload is one object of any kind (empty for null); a listener checks its kind.
using ThirdEventListener = foundation::Callee<void(std::any)>;

class ThirdEvent : public foundation::SingletonBase<ThirdEvent> {
public:
    void AddListener(int32_t eventType, ThirdEventListener listener);
    void RemoveListener(int32_t eventType, const ThirdEventListener& listener);
    void SendEvent(int32_t eventType, std::any payload = {});

    bool HasListener(int32_t eventType) const { return _list.count(eventType) != 0; }

private:
    friend class foundation::SingletonBase<ThirdEvent>;
    ThirdEvent() = default;
    void Deliver(int32_t eventType, const std::any& payload);

    // Main thread only.
    std::map<int32_t, std::vector<ThirdEventListener>> _list;
};

}  // namespace ThirdSdk
