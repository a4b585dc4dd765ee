/*
 * Gives names to callback signatures, so that raisers and listeners agree on arguments and result.
 * The names are aliases and make no new types: Action and calleeVoid are the same type, and a
 * value of one can be added to the other.
 */
#pragma once
// The library's callback shapes. All are multicast (see Multicast) with identity-comparable entries.
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/Bytes.h"
#include "foundation/core/Multicast.h"

namespace engine {
// Declarations are enough here, as the signatures hold these types only behind pointers.
class GameObject;
class Object;
class Texture;
}  // namespace engine

namespace foundation {

class AssetBundle;

using Action = Multicast<void()>;

// For the shapes with a result, all handlers run and the last one's answer counts: with
// calleeBool, true followed by false gives false, and an empty one also gives false.
struct DelegateDef {
    using calleeVoid = Multicast<void()>;
    using calleeStr2Void = Multicast<void(std::string)>;
    // A text that may be missing altogether (none), as opposed to empty.
    using calleeOptStr2Void = Multicast<void(std::optional<std::string>)>;
    using calleeInt2Void = Multicast<void(int)>;
    using calleeIntInt2Void = Multicast<void(int, int)>;
    using calleeFloat2Void = Multicast<void(float)>;
    using calleeFloatBool2Void = Multicast<void(float, bool)>;
    using calleeBool2Void = Multicast<void(bool)>;
    using calleeBytes2Void = Multicast<void(Bytes)>;
    using calleeTex2Void = Multicast<void(std::shared_ptr<engine::Texture>)>;
    using calleeAB2Void = Multicast<void(std::shared_ptr<AssetBundle>)>;
    using calleeStrTex2Void = Multicast<void(std::string, std::shared_ptr<engine::Texture>)>;
    using calleeStrBytes2Void = Multicast<void(std::string, Bytes)>;
    using calleeInt2Bool = Multicast<bool(int)>;
    using calleeInt = Multicast<int()>;
    using calleeInt2Int = Multicast<int(int)>;
    using calleeInt2Str = Multicast<std::string(int)>;
    using calleeIntStr2Void = Multicast<void(int, std::string)>;
    using calleeStrAB2Void = Multicast<void(std::string, std::shared_ptr<AssetBundle>)>;
    using calleeBytes2Bytes = Multicast<Bytes(Bytes)>;
    using calleeSceneObj2Void = Multicast<void(engine::GameObject*)>;
    using calleeObject2Void = Multicast<void(engine::Object*)>;
    using calleeBool = Multicast<bool()>;
    // T is used as written: with int this is the same type as calleeInt2Void, while a reference
    // type passes its argument without a copy.
    template <class T>
    using calleeT2Void = Multicast<void(T)>;
};

}  // namespace foundation
