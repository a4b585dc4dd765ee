/*
 * Names the multicast signatures through which ad events travel. A unit hands itself to its groups
 * through calleeUnitBack, a group passes the reward result to its scene through calleeBool2Void,
 * and the scene tells the game through the same type or calleeVoid2Void.
 */
#pragma once
// The callback shapes the ad layer exchanges with the game.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Bytes.h"
#include "foundation/core/DelegateDef.h"

namespace engine {
// Forward declarations are enough here, since the signatures below use these types only through
// pointers.
class Camera;
class GameObject;
}  // namespace engine

namespace Ad {

class ADUnitBase;
class INativeWrapper;

// Holds aliases only and no state. In calleeCollectAD several neighbouring parameters share a
// type, so the compiler does not notice two swapped arguments; callers must keep to the listed
// order.
struct ADExternalHandleDef {
    using calleeVoid2Void = foundation::Multicast<void()>;
    using calleeBool2Void = foundation::Multicast<void(bool)>;
    using calleeInt2Void = foundation::Multicast<void(int)>;
    using calleeStr2Void = foundation::Multicast<void(std::string)>;
    using calleeBytes2Void = foundation::Multicast<void(foundation::Bytes)>;
    using calleeString2Int = foundation::Multicast<int(std::string)>;
    using calleeVoid2Int = foundation::Multicast<int()>;
    using calleeVoid2Bool = foundation::Multicast<bool()>;
    using calleeMainThread = foundation::Multicast<void(foundation::Action)>;
    using calleePipelineInovke = foundation::Multicast<void(foundation::Action)>;
    using calleeFetchMainCamera = foundation::Multicast<engine::Camera*()>;
    using calleeFetchFBBannerHolder = foundation::Multicast<engine::GameObject*()>;
    using calleeFetchNative2Show = foundation::Multicast<void(std::shared_ptr<INativeWrapper>)>;
    using calleeUnitBack = foundation::Multicast<void(ADUnitBase*)>;
    // strEvent, source, unit, reason, game, fcnt, ftotal, loadSec, paidValue, scene, group, adType, paidType
    using calleeCollectAD =
        foundation::Multicast<void(std::string, std::string, std::string, std::string, int64_t, int64_t,
                                   int64_t, double, double, std::string, std::string, int, int)>;
};

}  // namespace Ad
