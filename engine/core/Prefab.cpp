/*
 * Validates JSON object trees, builds live objects from them and describes live objects as such
 * trees again. The Instantiate overloads and InstantiateTree all end in BuildTree, whose Builder
 * creates objects recursively, following "template" references into other prefabs. References
 * between objects wait in an ArchiveContext per source until the whole tree exists; then they are
 * resolved, construction ends and the root is woken. Copying an object takes the same path, with
 * DescribeTree producing the JSON first.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {

// ---- ArchiveContext -------------------------------------------------------------------------------

void ArchiveContext::ResolveAll() {
    // Callbacks run only once the objects they look for exist; clearing the list makes a second
    // call harmless.
    for (auto& f : deferred_) f();
    deferred_.clear();
}

// Paths are relative to this context's root, so a path inside a nested template is looked up in
// that template's instance and not in the surrounding tree.
GameObject* ArchiveContext::FindByPath(const std::string& path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Climbs from g to copyRoot, gathering names leaf first, then joins them in reverse: for Handle
// under Door under the copied root, the list is Handle, Door and the result "Door/Handle". The
// root itself gives an empty path, which FindByPath maps back to the root. False means g lies
// outside the copied tree, so no path within the copy can name it.
bool ArchiveContext::PathOf(const GameObject* g, std::string& out) const {
    if (!copyRoot) return false;
    std::vector<const std::string*> names;
    const Transform* t = g->transform();
    while (t && t->gameObject() != copyRoot) {
        names.push_back(&t->gameObject()->name());
        t = t->parent();
    }
    if (!t) return false;
    out.clear();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return true;
}

// ---- Parsing and validation ------------------------------------------------------------------------

namespace {

// The node's name, viewed in the node, or the fallback.
std::string_view NameOr(const nlohmann::json& node, std::string_view fallback) {
    if (node.is_object()) {
        auto it = node.find("name");
        if (it != node.end() && it->is_string()) return it->get_ref<const std::string&>();
    }
    return fallback;
}

// Stops at the first problem and reports where it is, such as Room/#2 for the unnamed third child
// of Room. The objects counter is shared by the whole recursion, so it limits the total and not
// each list. A "template" path is only checked for being a string; whether it can be loaded shows
// when the tree is built.
bool Validate(const nlohmann::json& node, const std::string& source, const std::string& where, int depth,
              size_t& objects, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = source + ": " + where + ": " + what;
        return false;
    };
    if (++objects > Prefab::kMaxObjects)
        return fail("more than " + std::to_string(Prefab::kMaxObjects) + " objects in one tree");
    if (depth > JsonText::kMaxTreeDepth)
        return fail("objects nest deeper than " + std::to_string(JsonText::kMaxTreeDepth) + " levels");
    // Must come before the key lookups below, which expect an object.
    if (!node.is_object()) return fail("an object is expected");
    for (const char* k : {"name", "tag", "template"})
        if (node.contains(k) && !node[k].is_string())
            return fail(std::string("\"") + k + "\" must be a string");
    int layer = 0;
    // Both ends are allowed: 0 and 31 pass, 32 and -1 fail, and so does 3.0, which JSON holds as a
    // float.
    if (node.contains("layer") && (!node["layer"].is_number_integer() ||
                                   !JsonText::Number(node["layer"], layer) || layer < 0 || layer > 31))
        return fail("\"layer\" must be an integer from 0 to 31");
    if (node.contains("active") && !node["active"].is_boolean()) return fail("\"active\" must be a bool");
    if (node.contains("transform") && !node["transform"].is_object())
        return fail("\"transform\" must be an object");
    if (node.contains("components")) {
        const auto& cs = node["components"];
        if (!cs.is_array()) return fail("\"components\" must be a list");
        for (size_t i = 0; i < cs.size(); ++i) {
            if (!cs[i].is_object() || !cs[i].contains("type") || !cs[i]["type"].is_string())
                return fail("component " + std::to_string(i) + " needs a \"type\" string");
            std::string type = cs[i]["type"].get<std::string>();
            // Transform is accepted without a registry lookup because Build skips it: each object
            // already has one.
            if (type != "Transform" && !ComponentRegistry::Find(type))
                return fail("component " + std::to_string(i) + ": unknown type \"" + type + "\"");
        }
    }
    if (node.contains("children")) {
        const auto& ch = node["children"];
        if (!ch.is_array()) return fail("\"children\" must be a list");
        for (size_t i = 0; i < ch.size(); ++i) {
            // NameOr may return a view of the temporary "#i" text, so it is copied into a string
            // before that temporary ends.
            if (!Validate(ch[i], source, where + "/" + std::string(NameOr(ch[i], "#" + std::to_string(i))),
                          depth + 1, objects, error))
                return false;
        }
    }
    return true;
}

// The keys of a tree node, found in one pass over it: a level builds thousands of objects from these
// trees, and looking each key up on its own compared most of them several times.
struct NodeFields {
    const nlohmann::json* templatePath = nullptr;
    const nlohmann::json* name = nullptr;
    const nlohmann::json* tag = nullptr;
    const nlohmann::json* layer = nullptr;
    const nlohmann::json* transform = nullptr;
    const nlohmann::json* components = nullptr;
    const nlohmann::json* children = nullptr;
    const nlohmann::json* active = nullptr;

    explicit NodeFields(const nlohmann::json& node) {
        using namespace std::string_view_literals;
        if (!node.is_object()) return;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string_view key = it.key();
            const nlohmann::json* value = &it.value();
            if (key == "name"sv)
                name = value;
            else if (key == "transform"sv)
                transform = value;
            else if (key == "components"sv)
                components = value;
            else if (key == "children"sv)
                children = value;
            else if (key == "template"sv)
                templatePath = value;
            else if (key == "tag"sv)
                tag = value;
            else if (key == "layer"sv)
                layer = value;
            else if (key == "active"sv)
                active = value;
        }
    }
};

// Lives for one BuildTree call. The contexts of nested templates are kept here because their
// deferred references are resolved only after the recursion has finished; holding them by pointer
// keeps references to them valid while the vector grows.
struct Builder {
    std::vector<std::unique_ptr<ArchiveContext>> contexts;
    int depth = 0;

    // Creates the object, or takes it from the template, then applies the node's own fields on
    // top. Fields that are absent leave the template's values alone, while components and children
    // are added to those the template brought. Returns null only when nesting is too deep.
    GameObject* Build(const nlohmann::json& node, ArchiveContext& ctx, Transform* parent,
                      const ArchivePlace& where) {
        // Counts children and template hops together, so a template that includes itself ends
        // here, which the per-tree depth check in Validate cannot detect.
        if (++depth > JsonText::kMaxTreeDepth) {
            Log::ErrorOnce(ctx.source(), ": ", where.str(), ": templates nest too deep");
            --depth;
            return nullptr;
        }
        const NodeFields f(node);
        GameObject* g = nullptr;
        if (f.templatePath) {
            const std::string& path = f.templatePath->get_ref<const std::string&>();
            auto inner = Resources::Load<Prefab>(path);
            if (!inner) {
                Log::ErrorOnce(ctx.source(), ": ", where.str(), ": template \"", path, "\" not found");
            } else {
                // A fresh context gives the nested template its own root for paths and its own
                // source name for errors.
                contexts.push_back(std::make_unique<ArchiveContext>(inner->source()));
                ArchiveContext& innerCtx = *contexts.back();
                g = Build(inner->root(), innerCtx, parent, ArchivePlace(NameOr(inner->root(), "Object")));
                if (g) innerCtx.root = g;
            }
        }
        // Also reached when the template could not be loaded: a plain object takes its place, so
        // the node's own fields and children still have somewhere to go.
        if (!g) {
            g = GameObject::Create(f.name ? f.name->get<std::string>() : std::string("GameObject"), parent);
        } else if (f.name) {
            g->setName(f.name->get<std::string>());
        }
        // Must happen before the children are built, since they share ctx and the first of them
        // would otherwise become the root.
        if (!ctx.root) ctx.root = g;
        if (f.tag) g->setTag(f.tag->get<std::string>());
        if (f.layer) g->setLayer(f.layer->get<int>());
        if (f.transform) {
            // Reading archives never write to their node.
            const ArchivePlace place(where, '.', "transform");
            // Uses the outer ctx even on a template instance, because these values were written in
            // the outer tree and their paths start at its root.
            Archive a(true, const_cast<nlohmann::json&>(*f.transform), ctx, place);
            g->transform()->Serialize(a);
        }
        if (f.components) {
            for (const auto& cj : *f.components) {
                const std::string& type = cj.find("type")->get_ref<const std::string&>();
                if (type == "Transform") continue;
                const ComponentRegistry::Entry* e = ComponentRegistry::Find(type);
                // Still needed after Validate, since InstantiateTree and object copies reach this
                // point without Prefab::Check.
                if (!e) {
                    Log::ErrorOnce(ctx.source(), ": ", where.str(), ": unknown component type \"", type,
                                   "\"");
                    continue;
                }
                Component* c = g->AddComponent(e->create(), e->hooks);
                const ArchivePlace place(where, '.', type);
                Archive a(true, const_cast<nlohmann::json&>(cj), ctx, place);
                c->Serialize(a);
                // Applied once the component has read its fields; a missing or non-boolean value
                // leaves its state as it is.
                if (auto enabled = cj.find("enabled"); enabled != cj.end() && enabled->is_boolean())
                    c->setEnabled(enabled->get<bool>());
            }
        }
        if (f.children)
            for (const auto& ch : *f.children)
                Build(ch, ctx, g->transform(), ArchivePlace(where, '/', NameOr(ch, "?")));
        // Comes last, when the object's components and children are in place. Without the key, a
        // template instance keeps the state its template gave it.
        if (f.active) g->SetActive(f.active->get<bool>());
        --depth;
        return g;
    }
};

// The order matters: build everything, place the root, resolve references, end construction, then
// wake. Resolving earlier could miss objects not yet created, and waking earlier would run code
// against unresolved references.
GameObject* BuildTree(const nlohmann::json& node, ArchiveContext& ctx, Transform* parent, bool place,
                      Vector3 pos, Quaternion rot) {
    Runtime& rt = Runtime::inst();
    rt.BeginConstruction();
    Builder b;
    GameObject* g = b.Build(node, ctx, parent, ArchivePlace(NameOr(node, "Object")));
    // Overrides the position and rotation the tree gave its root.
    if (g && place) g->transform()->SetPositionAndRotation(pos, rot);
    ctx.ResolveAll();
    for (auto& c : b.contexts) c->ResolveAll();
    rt.EndConstruction();
    // When this build happens inside another one, construction is still going on, so the tree is
    // not woken here.
    if (g && !rt.constructing()) rt.Wake(g);
    return g;
}

}  // namespace

// Bad JSON and a badly shaped tree are reported separately; a Prefab is made only when both checks
// pass, so its root can be built without testing the field types again.
std::shared_ptr<Prefab> Prefab::Parse(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<nlohmann::json> j = JsonText::Parse(text, error);
    if (!j) {
        Log::Error(source, ": ", error);
        return nullptr;
    }
    if (!Check(*j, source)) return nullptr;
    return std::make_shared<Prefab>(std::move(*j), source);
}

bool Prefab::Check(const nlohmann::json& root, const std::string& source) {
    std::string error;
    size_t objects = 0;
    // The root counts as level 1 and as the first object, so a tree of exactly kMaxObjects objects
    // is accepted.
    if (Validate(root, source, std::string(NameOr(root, "root")), 1, objects, error)) return true;
    Log::Error(error);
    return false;
}

// Builds the node without validating it, so it must already have the shape Prefab::Check accepts.
GameObject* InstantiateTree(const nlohmann::json& node, const std::string& source, Transform* parent) {
    ArchiveContext ctx(source);
    return BuildTree(node, ctx, parent, false, {}, {});
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ArchiveContext ctx(prefab.source());
    return BuildTree(prefab.root(), ctx, parent, false, {}, {});
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    ArchiveContext ctx(prefab.source());
    return BuildTree(prefab.root(), ctx, parent, true, position, rotation);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::ErrorOnce("Instantiate: the template is missing");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!prefab) {
        Log::ErrorOnce("Instantiate: the template is missing");
        return nullptr;
    }
    return Instantiate(*prefab, position, rotation, parent);
}

// Recurses with the same ctx throughout, so paths from any depth are measured from the one
// copyRoot. Records activeSelf, the object's own flag, since the parents' state is not part of the
// copy.
nlohmann::json DescribeTree(const GameObject* g, ArchiveContext& ctx) {
    nlohmann::json n;
    n["name"] = g->name();
    n["tag"] = g->tag();
    n["layer"] = g->layer();
    n["active"] = g->activeSelf();
    nlohmann::json t = nlohmann::json::object();
    {
        Archive a(false, t, ctx, g->name());
        g->transform()->Serialize(a);
    }
    n["transform"] = t;
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : g->components()) {
        if (c.get() == g->transform()) continue;
        // Build creates components through the registry, so one that is not registered could not
        // be recreated from its description.
        if (!ComponentRegistry::Find(c->typeName())) {
            Log::Warning("copy of ", g->name(), ": component \"", c->typeName(),
                         "\" is not registered; left out");
            continue;
        }
        nlohmann::json cj = nlohmann::json::object();
        {
            Archive a(false, cj, ctx, g->name());
            c->Serialize(a);
        }
        // Written after Serialize so that these two keys, which Build relies on, win over any
        // field of the same name.
        cj["type"] = c->typeName();
        cj["enabled"] = c->enabled();
        comps.push_back(std::move(cj));
    }
    n["components"] = std::move(comps);
    nlohmann::json kids = nlohmann::json::array();
    for (Transform* ch : g->transform()->children()) kids.push_back(DescribeTree(ch->gameObject(), ctx));
    n["children"] = std::move(kids);
    return n;
}

// Goes through JSON in memory: a Door becomes a tree named "Door(Clone)", which is built like a
// template. A null or dead original gives null.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!IsAlive(original)) return nullptr;
    ArchiveContext ctx("copy of " + original->name());
    ctx.copyRoot = original;
    nlohmann::json tree = DescribeTree(original, ctx);
    tree["name"] = original->name() + "(Clone)";
    // One context serves both directions; describing is over, and the build sets ctx.root to the
    // new object for resolving paths.
    ctx.copyRoot = nullptr;
    GameObject* g = BuildTree(tree, ctx, parent, false, {}, {});
    // Without a parent, the copy is put at the original's position and rotation; with one, it
    // keeps the transform described in the tree.
    if (g && !parent)
        g->transform()->SetPositionAndRotation(original->transform()->position(),
                                               original->transform()->rotation());
    return g;
}

namespace {
// The constant exists for its initialiser, which registers the .prefab extension with Resources
// during static initialisation, before prefabs are loaded by path.
const bool kPrefabKind = [] {
    Resources::RegisterTextKind<Prefab>({".prefab"}, Resources::ParseSource::Path);
    return true;
}();
}  // namespace

}  // namespace engine
