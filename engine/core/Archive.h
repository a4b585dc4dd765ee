#pragma once
// Reads a component's saved fields from a template, or writes them for a copy. A component lists its
// fields once, in Serialize(Archive&), and the same list serves both directions:
//     void Serialize(Archive& a) override { a("speed", _speed); a("target", _target); }
//
// Field kinds: numbers, bools, enums (as numbers), strings, vectors, quaternions (4 numbers, or 3 Euler
// angles in degrees), colours (4 numbers or "#RRGGBB[AA]"), rects, lists, nested structs with their own
// Serialize(Archive&), Ref<T> to objects of the same template ({"ref": "Child/Path"}, "" for the root),
// and shared_ptr<T> to resources (the resource path as a string).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace engine {

class GameObject;
class Component;

// Shared by all archives of one instantiation or copy: resolves references once the tree exists.
class ArchiveContext {
public:
    explicit ArchiveContext(std::string source) : source_(std::move(source)) {}
    const std::string& source() const { return source_; }

    // Reading: the root of the new tree, known once it is built.
    GameObject* root = nullptr;
    // Writing: the root of the tree being copied.
    const GameObject* copyRoot = nullptr;

    // The function runs later, so whatever it captures by pointer must live until ResolveAll.
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void ResolveAll();

    // References to things outside the copied tree travel as tokens into this table.
    size_t Keep(std::shared_ptr<void> p) {
        // Entries are appended and not removed, so an index stays valid: the first call returns 0,
        // the second 1.
        kept_.push_back(std::move(p));
        return kept_.size() - 1;
    }
    // void* carries no type, so the caller must cast to exactly the type that was kept. The
    // pointer leads to the kept object and not to the table slot, so it survives later growth of
    // the table.
    void* Kept(size_t i) const { return i < kept_.size() ? kept_[i].get() : nullptr; }

    // The object at a path from the root ("" or "." is the root itself), or none.
    GameObject* FindByPath(const std::string& path) const;
    // The path from the copy root to g, or false when g lies outside the copied tree.
    bool PathOf(const GameObject* g, std::string& out) const;

private:
    std::string source_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::shared_ptr<void>> kept_;
};

// Where in a tree an archive reads ("Room/PiecePivot/Piece.MeshRenderer"), kept as a link to its parent
// place and spelled out only when an error names it: building a level makes no string per object. A
// place views its name and its parent; both must outlive it.
class ArchivePlace {
public:
    explicit ArchivePlace(std::string_view root) : name_(root) {}
    ArchivePlace(const ArchivePlace& parent, char separator, std::string_view name)
        : parent_(&parent), separator_(separator), name_(name) {}

    std::string str() const {
        std::string out = parent_ ? parent_->str() + separator_ : std::string();
        out += name_;
        return out;
    }

private:
    const ArchivePlace* parent_ = nullptr;
    char separator_ = 0;
    std::string_view name_;
};

namespace detail {
template <class T, class = void>
struct HasSerialize : std::false_type {};
template <class T>
struct HasSerialize<T, std::void_t<decltype(std::declval<T&>().Serialize(std::declval<class Archive&>()))>>
    : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class Archive {
public:
    Archive(bool reading, nlohmann::json& node, ArchiveContext& ctx, std::string where)
        : reading_(reading), node_(node), ctx_(ctx), where_(std::move(where)), ownPlace_(where_) {}
    // At a place of a tree being built, which outlives the archive.
    Archive(bool reading, nlohmann::json& node, ArchiveContext& ctx, const ArchivePlace& place)
        : reading_(reading), node_(node), ctx_(ctx), ownPlace_(where_), place_(&place) {}
    // The place is the archive's own or its builder's: an archive stays where it was made.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool reading() const { return reading_; }
    nlohmann::json& node() { return node_; }
    ArchiveContext& context() { return ctx_; }
    std::string where() const { return place_->str(); }

    template <class T>
    void operator()(const char* key, T& value) {
        if (reading_) {
            auto it = node_.find(key);
            if (it == node_.end()) return;
            if (!Read(*it, value, key)) {
                Log::ErrorOnce(ctx_.source(), ": ", where(), ".", key, ": expected ", Expected<T>(),
                               ", found ", JsonText::Shown(*it));
            }
        } else {
            Write(node_[key], value);
        }
    }

private:
    template <class T>
    static const char* Expected() {
        if constexpr (std::is_same_v<T, bool>)
            return "a bool";
        else if constexpr (std::is_floating_point_v<T>)
            return "a finite number in range";
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return "a whole number in range";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else if constexpr (detail::IsVector<T>::value)
            return "a list";
        else if constexpr (detail::IsRef<T>::value)
            return "a reference {\"ref\": path}";
        else if constexpr (detail::IsShared<T>::value)
            return "a resource path";
        else
            return "an object";
    }

    // Treats out as n consecutive floats, so callers pass the first member of a type whose
    // components lie side by side in list order. The length must match exactly: [1, 2] is refused
    // for a Vector3.
    bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
        if (!j.is_array() || j.size() != n) return false;
        for (size_t i = 0; i < n; ++i)
            if (!JsonText::Number(j[i], out[i])) return false;
        return true;
    }
    // The index of a kept reference, written by this process when copying.
    static bool KeptIndex(const nlohmann::json& j, size_t& out) {
        if (!j.is_object()) return false;
        auto it = j.find("kept");
        return it != j.end() && it->is_number_unsigned() && JsonText::Number(*it, out);
    }

    template <class T>
    bool Read(const nlohmann::json& j, T& v, const char* key) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            v = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> n{};
            if (!JsonText::Number(j, n)) return false;
            v = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return JsonText::Number(j, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            v = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return ReadFloats(j, &v.x, 2);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return ReadFloats(j, &v.x, 3);
        } else if constexpr (std::is_same_v<T, Vector4>) {
            return ReadFloats(j, &v.x, 4);
        } else if constexpr (std::is_same_v<T, Rect>) {
            return ReadFloats(j, &v.x, 4);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            float f[4];
            if (j.is_array() && j.size() == 3 && ReadFloats(j, f, 3)) {
                v = Quaternion::Euler(f[0], f[1], f[2]);
                return true;
            }
            if (!ReadFloats(j, f, 4)) return false;
            v = Quaternion(f[0], f[1], f[2], f[3]).normalized();
            return true;
        } else if constexpr (std::is_same_v<T, Color>) {
            if (j.is_string()) return Color::TryParseHtml(j.get<std::string>().c_str(), v);
            if (j.is_array() && j.size() == 3) return ReadFloats(j, &v.r, 3);
            return ReadFloats(j, &v.r, 4);
        } else if constexpr (detail::IsVector<T>::value) {
            if (!j.is_array()) return false;
            v.clear();
            v.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    if (!j[i].is_boolean()) return false;
                    v[i] = j[i].get<bool>();
                } else {
                    if (!Read(j[i], v[i], key)) return false;
                }
            }
            return true;
        } else if constexpr (detail::IsRef<T>::value) {
            return ReadRef(j, v);
        } else if constexpr (detail::IsShared<T>::value) {
            using A = typename T::element_type;
            if (j.is_null()) {
                v.reset();
                return true;
            }
            if (j.is_object() && j.contains("kept")) {
                size_t index = 0;
                auto* p = KeptIndex(j, index) ? static_cast<T*>(ctx_.Kept(index)) : nullptr;
                if (p) v = *p;
                return p != nullptr;
            }
            if (!j.is_string()) return false;
            std::string path = j.get<std::string>();
            v = Resources::Load<A>(path);
            if (!v)
                Log::ErrorOnce(ctx_.source(), ": ", where(), ".", key, ": resource \"", path, "\" not found");
            return true;
        } else if constexpr (detail::HasSerialize<T>::value) {
            if (!j.is_object()) return false;
            const ArchivePlace place(*place_, '.', key);
            Archive sub(true, const_cast<nlohmann::json&>(j), ctx_, place);
            v.Serialize(sub);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "field type not supported by Archive");
        }
    }

    template <class U>
    bool ReadRef(const nlohmann::json& j, Ref<U>& v) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (j.is_object() && j.contains("kept")) {
            size_t index = 0;
            auto* p = KeptIndex(j, index) ? static_cast<Ref<U>*>(ctx_.Kept(index)) : nullptr;
            if (p) v = *p;
            return p != nullptr;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
        std::string path = j["ref"].get<std::string>();
        Ref<U>* slot = &v;
        ArchiveContext* ctx = &ctx_;
        std::string where = this->where();
        ctx_.Defer([slot, ctx, path, where]() {
            GameObject* g = ctx->FindByPath(path);
            if (!g) {
                Log::ErrorOnce(ctx->source(), ": ", where, ": no object at \"", path, "\"");
                return;
            }
            *slot = ResolveRef<U>(g);
            if (!*slot)
                Log::ErrorOnce(ctx->source(), ": ", where, ": object \"", path, "\" has no such component");
        });
        return true;
    }

public:
    // Returns an empty Ref when g has no match, which the deferred lookup tests for. GameObject is
    // still an incomplete type here, so the body is defined elsewhere.
    template <class U>
    static Ref<U> ResolveRef(GameObject* g);

private:
    template <class T>
    void Write(nlohmann::json& j, T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            j = v;
        } else if constexpr (std::is_enum_v<T>) {
            j = static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (std::is_arithmetic_v<T>) {
            j = v;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            j = {v.x, v.y};
        } else if constexpr (std::is_same_v<T, Vector3>) {
            j = {v.x, v.y, v.z};
        } else if constexpr (std::is_same_v<T, Vector4>) {
            j = {v.x, v.y, v.z, v.w};
        } else if constexpr (std::is_same_v<T, Rect>) {
            j = {v.x, v.y, v.width, v.height};
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            j = {v.x, v.y, v.z, v.w};
        } else if constexpr (std::is_same_v<T, Color>) {
            j = {v.r, v.g, v.b, v.a};
        } else if constexpr (detail::IsVector<T>::value) {
            j = nlohmann::json::array();
            for (size_t i = 0; i < v.size(); ++i) {
                nlohmann::json e;
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    e = static_cast<bool>(v[i]);
                } else {
                    Write(e, v[i]);
                }
                j.push_back(std::move(e));
            }
        } else if constexpr (detail::IsRef<T>::value) {
            WriteRef(j, v);
        } else if constexpr (detail::IsShared<T>::value) {
            if (!v) {
                j = nullptr;
            } else if (!v->resourcePath().empty()) {
                j = v->resourcePath();
            } else {
                j = {{"kept", ctx_.Keep(std::make_shared<T>(v))}};
            }
        } else if constexpr (detail::HasSerialize<T>::value) {
            j = nlohmann::json::object();
            Archive sub(false, j, ctx_, *place_);
            v.Serialize(sub);
        } else {
            static_assert(sizeof(T) == 0, "field type not supported by Archive");
        }
    }

    template <class U>
    void WriteRef(nlohmann::json& j, Ref<U>& v);

    bool reading_;
    nlohmann::json& node_;
    ArchiveContext& ctx_;
    std::string where_;
    const ArchivePlace ownPlace_;
    const ArchivePlace* place_ = &ownPlace_;
};

}  // namespace engine

#include "engine/core/Archive.inl"
