/*
 * Builds a UIPackage from the JSON text of a package file. The first Read overload loads the file
 * and hands its text, with a function that fetches neighbouring files, to the second, which parses
 * it and drives a Reader. The Reader works in a fixed order: Index records the type of each item,
 * Item reads images and components and resolves references against that record, and CheckCycles
 * follows the component uses gathered on the way. Problems are thrown as PackageError from any
 * depth, and the second overload turns them into a null result and an `error` text.
 */
#include "engine/gui/PackageReader.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/JsonText.h"
#include "engine/core/ResourcePath.h"
#include "engine/gui/PackageJson.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {
namespace {

using Keys = std::vector<const char*>;

// Takes `a` by value and extends that copy, so the shared key lists below stay unchanged when
// ReadChild adds the fields of one type to them.
Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fields that all child types accept. A new common field has to be added here and read in
// ReadChild; without the entry here ExpectObject refuses it as unknown.
const Keys kChildKeys = {"type",      "name",   "xy",           "size",  "pivot",
                         "anchor",    "scale",  "rotation",     "alpha", "visible",
                         "touchable", "grayed", "sortingOrder", "gears", "relations"};
const Keys kTextKeys = {"text",          "font",          "fontSize",    "color",
                        "bold",          "italic",        "underline",   "outline",
                        "outlineColor",  "letterSpacing", "lineSpacing", "align",
                        "verticalAlign", "autoSize",      "singleLine",  "ubb"};
// Shared by images and loaders, the two types whose fill ReadFill reads.
const Keys kFillKeys = {"fillMethod", "fillOrigin", "fillClockwise", "fillAmount"};

// The file puts the direction last and the enum puts it first: "SineIn" is Ease::InSine. Without
// the field the result is Ease::OutQuad, the same as writing "QuadOut".
Ease ReadEase(const PackageJson& j, const char* key) {
    return j.Enum<Ease>(key, {{"Linear", Ease::Linear},          {"SineIn", Ease::InSine},
                              {"SineOut", Ease::OutSine},        {"SineInOut", Ease::InOutSine},
                              {"QuadIn", Ease::InQuad},          {"QuadOut", Ease::OutQuad},
                              {"QuadInOut", Ease::InOutQuad},    {"CubicIn", Ease::InCubic},
                              {"CubicOut", Ease::OutCubic},      {"CubicInOut", Ease::InOutCubic},
                              {"QuartIn", Ease::InQuart},        {"QuartOut", Ease::OutQuart},
                              {"QuartInOut", Ease::InOutQuart},  {"QuintIn", Ease::InQuint},
                              {"QuintOut", Ease::OutQuint},      {"QuintInOut", Ease::InOutQuint},
                              {"ExpoIn", Ease::InExpo},          {"ExpoOut", Ease::OutExpo},
                              {"ExpoInOut", Ease::InOutExpo},    {"CircIn", Ease::InCirc},
                              {"CircOut", Ease::OutCirc},        {"CircInOut", Ease::InOutCirc},
                              {"BackIn", Ease::InBack},          {"BackOut", Ease::OutBack},
                              {"BackInOut", Ease::InOutBack},    {"ElasticIn", Ease::InElastic},
                              {"ElasticOut", Ease::OutElastic},  {"ElasticInOut", Ease::InOutElastic},
                              {"BounceIn", Ease::InBounce},      {"BounceOut", Ease::OutBounce},
                              {"BounceInOut", Ease::InOutBounce}},
                        Ease::OutQuad);
}

AlignType ReadAlign(const PackageJson& j) {
    return j.Enum<AlignType>(
        "align", {{"left", AlignType::Left}, {"center", AlignType::Center}, {"right", AlignType::Right}},
        AlignType::Left);
}

VertAlignType ReadVertAlign(const PackageJson& j) {
    return j.Enum<VertAlignType>(
        "verticalAlign",
        {{"top", VertAlignType::Top}, {"middle", VertAlignType::Middle}, {"bottom", VertAlignType::Bottom}},
        VertAlignType::Top);
}

// Reads the four fill fields straight from the child's own object; they are not nested. The method
// comes first because the default origin depends on it.
ImageFill ReadFill(const PackageJson& j) {
    ImageFill f;
    f.method = j.Enum<FillMethod>("fillMethod",
                                  {{"none", FillMethod::None},
                                   {"horizontal", FillMethod::Horizontal},
                                   {"vertical", FillMethod::Vertical},
                                   {"radial90", FillMethod::Radial90},
                                   {"radial180", FillMethod::Radial180},
                                   {"radial360", FillMethod::Radial360}},
                                  FillMethod::None);
    // Without "fillOrigin" the start follows the method: "vertical", "radial180" and "radial360"
    // begin at the top, "radial90" at the top left corner, and "horizontal" or "none" at the left.
    f.origin = j.Enum<FillOrigin>("fillOrigin",
                                  {{"left", FillOrigin::Left},
                                   {"right", FillOrigin::Right},
                                   {"top", FillOrigin::Top},
                                   {"bottom", FillOrigin::Bottom},
                                   {"topLeft", FillOrigin::TopLeft},
                                   {"topRight", FillOrigin::TopRight},
                                   {"bottomLeft", FillOrigin::BottomLeft},
                                   {"bottomRight", FillOrigin::BottomRight}},
                                  f.method == FillMethod::Vertical   ? FillOrigin::Top
                                  : f.method == FillMethod::Radial90 ? FillOrigin::TopLeft
                                  : f.method == FillMethod::Radial180 || f.method == FillMethod::Radial360
                                      ? FillOrigin::Top
                                      : FillOrigin::Left);
    f.clockwise = j.Bool("fillClockwise", true);
    f.amount = j.Number("fillAmount", 1);
    // Both ends are allowed. At cannot miss the field here: without it the amount is 1, which
    // passes. The range checks further down rely on the same thing, so a default must satisfy its
    // own check, or the complaint would be about a missing field.
    if (f.amount < 0 || f.amount > 1) j.At("fillAmount").Fail("must lie in 0..1");
    return f;
}

// A missing "scroll" object is no error: the list or component then scrolls with the defaults of
// ScrollSettings.
ScrollSettings ReadScroll(const PackageJson& j) {
    ScrollSettings s;
    if (!j.Has("scroll")) return s;
    const PackageJson sj = j.At("scroll");
    sj.ExpectObject({"type", "bounceBack", "touchEffect", "inertia", "snapToItem"});
    s.type = sj.Enum<ScrollType>("type",
                                 {{"vertical", ScrollType::Vertical},
                                  {"horizontal", ScrollType::Horizontal},
                                  {"both", ScrollType::Both}},
                                 ScrollType::Vertical);
    // Passing the current value as the fallback keeps the defaults in ScrollSettings alone, so
    // they need not be repeated here.
    s.bounceBack = sj.Bool("bounceBack", s.bounceBack);
    s.touchEffect = sj.Bool("touchEffect", s.touchEffect);
    s.inertia = sj.Bool("inertia", s.inertia);
    s.snapToItem = sj.Bool("snapToItem", s.snapToItem);
    return s;
}

// Overflow: "visible", "hidden" (clips) or "scroll" (clips and scrolls, with "scroll" settings).
void ReadOverflow(const PackageJson& j, bool& clip, std::optional<ScrollSettings>& scroll) {
    enum class Overflow { Visible, Hidden, Scroll };
    const Overflow o = j.Enum<Overflow>(
        "overflow",
        {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}},
        Overflow::Visible);
    // Settings that could have no effect are refused: "scroll" next to "hidden", or without any
    // "overflow", is reported instead of being ignored.
    if (j.Has("scroll") && o != Overflow::Scroll) j.At("scroll").Fail("needs \"overflow\": \"scroll\"");
    clip = o != Overflow::Visible;
    // For "visible" and "hidden" the optional is left as the caller passed it, which is unset for
    // both callers, so a set value tells that the object scrolls.
    if (o == Overflow::Scroll) scroll = ReadScroll(j);
}

// Reads the items of one package. Index must run over all items before the first Item call, and
// CheckCycles after the last one. The package's id has to be set before Item, because resolved
// references contain it.
class Reader {
public:
    Reader(UIPackage& pkg, PackageReader::FileSource files) : pkg_(pkg), files_(std::move(files)) {}

    // Item ids and types first, so that references can be checked in any order.
    void Index(const std::vector<PackageJson>& items) {
        // Ids and names are compared among themselves only, so the id of one item may equal the
        // name of another.
        std::set<std::string> names;
        for (const PackageJson& j : items) {
            if (!j.node().is_object()) j.Fail("expected an object");
            const std::string id = j.RequiredString("id");
            const std::string name = j.RequiredString("name");
            const PackageItemType type = j.Enum<PackageItemType>(
                "type", {{"image", PackageItemType::Image}, {"component", PackageItemType::Component}},
                PackageItemType::Image);
            // Enum falls back to Image for a missing field, so this line is what makes "type"
            // mandatory. It stands before the emplace, so an untyped item never enters `types_`.
            if (!j.Has("type")) j.Fail("missing \"type\"");
            // The second member of emplace's result is false when the key already exists; the
            // first entry stays and the duplicate is reported at its own "id".
            if (!types_.emplace(id, type).second) j.At("id").Fail("another item has the id \"" + id + "\"");
            if (!names.insert(name).second) j.At("name").Fail("another item has the name \"" + name + "\"");
        }
    }

    // Relies on Index having accepted this element: "id" and "name" are known to be non-empty
    // strings, and `types_` has an entry. For an unknown id `at` would throw std::out_of_range,
    // which Read does not catch.
    std::unique_ptr<PackageItem> Item(const PackageJson& j) {
        auto item = std::make_unique<PackageItem>();
        item->owner = &pkg_;
        item->id = j.String("id");
        item->name = j.String("name");
        item->type = types_.at(item->id);
        if (item->type == PackageItemType::Image)
            ReadImage(j, *item);
        else
            item->component = ReadComponent(j, item->id);
        return item;
    }

    // A component may not contain itself, directly or through others of the package, and components
    // nest no deeper than any other data tree.
    void CheckCycles(const std::vector<PackageJson>& items) {
        // -1: being visited; above 0: done, the levels of components it holds, itself included.
        std::map<std::string, int> height;
        // Depth-first walk that returns the height of a component. With A using B and B using C, C
        // gets 1, B gets 2 and A gets 3. A component used from several places is walked once, and
        // its stored height serves the other uses.
        std::function<int(const std::string&)> visit = [&](const std::string& id) {
            height[id] = -1;
            int h = 1;
            for (const auto& [child, path] : uses_[id]) {
                // operator[] creates a missing entry as 0, which means not visited yet. The
                // reference stays valid while the recursion adds entries, because std::map does
                // not move its elements; a hash map or vector with relocation would need a
                // different approach.
                int& c = height[child];
                // A child still marked -1 is one of the components that led here, so the chain
                // closes on itself. A component that uses itself is caught on the first step, as
                // its own mark was set before the loop.
                if (c == -1) throw PackageError(path + ": component contains itself");
                if (c == 0) c = visit(child);
                // The tallest child decides: children of heights 1 and 3 give 4, not 5.
                h = std::max(h, c + 1);
                if (h > JsonText::kMaxTreeDepth)
                    throw PackageError(path + ": components nest deeper than " +
                                       std::to_string(JsonText::kMaxTreeDepth) + " levels");
            }
            // Replaces the -1 mark once all uses are done. If the mark stayed, a second component
            // using this one would be taken for a cycle.
            height[id] = h;
            return h;
        };
        for (const PackageJson& j : items) {
            const std::string id = j.String("id");
            // Starts a walk at each component that no earlier walk reached, so components that
            // nothing uses are checked too. Images hold no components and are skipped.
            if (types_.at(id) == PackageItemType::Component && height[id] == 0) visit(id);
        }
    }

private:
    // Fills in the texture and region of an image item. Several items may name the same file with
    // different "rect" fields, as sprites of one sheet, and they then share one Texture.
    void ReadImage(const PackageJson& j, PackageItem& item) {
        j.ExpectObject({"id", "name", "type", "file", "rect", "scale9"});
        const std::string file = j.RequiredString("file");
        // The check precedes the call to `files_`, because the source made for packages on disk
        // joins this name to the package's folder.
        if (!ResourcePath::IsSafe(file))
            j.At("file").Fail("must be a relative path inside the package's folder");
        auto it = textures_.find(file);
        if (it == textures_.end()) {
            std::string why;
            std::shared_ptr<Texture> t;
            // `why` is filled on either failure path, by the decoder or by the line for a missing
            // file, so the message below can give the cause.
            if (const auto bytes = files_(file))
                t = Texture::FromEncoded(*bytes, &why);
            else
                why = "no such file";
            // Failing before the emplace keeps null out of `textures_`, so the entry can be used
            // below without a test.
            if (!t) j.At("file").Fail("cannot load \"" + file + "\": " + why);
            it = textures_.emplace(file, std::move(t)).first;
        }
        const auto& tex = it->second;
        // Without "rect" the image covers the whole texture.
        Rect r(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        if (j.Has("rect")) {
            const Rect want = j.RectOf("rect");
            // The rectangle may touch the edges but not cross them, and it must have an area. In a
            // 64x64 image [32, 0, 32, 32] ends at 64 and passes, while [40, 0, 32, 32] ends at 72
            // and fails.
            if (want.x < 0 || want.y < 0 || want.xMax() > r.width || want.yMax() > r.height ||
                want.width <= 0 || want.height <= 0)
                j.At("rect").Fail("lies outside the image (" + std::to_string(tex->width()) + "x" +
                                  std::to_string(tex->height()) + ")");
            r = want;
        }
        item.texture = NTexture(tex, r);
        if (j.Has("scale9")) {
            const Rect g = j.RectOf("scale9");
            // The grid is measured from the corner of the item's region, not of the texture. With
            // "rect" [100, 50, 32, 32], a "scale9" of [8, 8, 16, 16] ends at 24 of 32 and fits.
            // This is why "rect" has to be settled first.
            if (g.x < 0 || g.y < 0 || g.xMax() > r.width || g.yMax() > r.height)
                j.At("scale9").Fail("lies outside the image's rectangle");
            item.scale9 = g;
        }
    }

    // An item reference: a "ui://" address as it stands, or an item id of this package of the given type.
    std::string Ref(const PackageJson& j, const char* key, PackageItemType type,
                    const std::string& owner = {}) {
        // RequiredString makes a missing or empty reference an error, so callers with an optional
        // reference test for the field before they call.
        const std::string v = j.RequiredString(key);
        // An address is returned without a lookup, so neither its existence nor its type is
        // checked here.
        if (v.rfind("ui://", 0) == 0) return v;
        auto it = types_.find(v);
        const char* kind = type == PackageItemType::Image ? "image" : "component";
        if (it == types_.end()) j.At(key).Fail("no item has the id \"" + v + "\"");
        // The extra "n " makes the article fit the noun: "is not an image", but "is not a
        // component".
        if (it->second != type)
            j.At(key).Fail("item \"" + v + "\" is not a" +
                           std::string(type == PackageItemType::Image ? "n " : " ") + kind);
        // Records the use for CheckCycles when the caller names the component that holds the
        // reference. The path is kept so that a cycle can be reported at the field that closes it.
        if (!owner.empty() && type == PackageItemType::Component)
            uses_[owner].push_back({v, j.At(key).path()});
        return "ui://" + pkg_.id() + v;
    }

    // Reads the parts in order of dependence. Controllers come first because gears look them up,
    // then the children, and after them the checks of relations and transitions, which look up
    // children by name. Moving a later step forward would make valid names look unknown.
    std::shared_ptr<ComponentDesc> ReadComponent(const PackageJson& j, const std::string& id) {
        j.ExpectObject({"id", "name", "type", "size", "extension", "button", "opaque", "overflow", "scroll",
                        "controllers", "children", "transitions"});
        auto c = std::make_shared<ComponentDesc>();
        c->size = j.At("size").AsVec2();
        if (c->size.x < 0 || c->size.y < 0) j.At("size").Fail("must not be negative");
        enum class Ext { None, Button };
        c->isButton = j.Enum<Ext>("extension", {{"none", Ext::None}, {"button", Ext::Button}}, Ext::None) ==
                      Ext::Button;
        if (j.Has("button")) {
            // A "button" object needs the extension, but the extension does not need the object:
            // without it the defaults of ButtonDesc stand.
            if (!c->isButton) j.At("button").Fail("needs \"extension\": \"button\"");
            const PackageJson b = j.At("button");
            b.ExpectObject({"mode", "downEffect", "downEffectValue", "sound", "soundVolumeScale"});
            c->button.mode = b.Enum<ButtonMode>(
                "mode",
                {{"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}},
                ButtonMode::Common);
            c->button.downEffect = b.Enum<ButtonDownEffect>(
                "downEffect", {{"none", ButtonDownEffect::None}, {"scale", ButtonDownEffect::Scale}},
                ButtonDownEffect::None);
            c->button.downEffectValue = b.Number("downEffectValue", 0.8f);
            c->button.sound = b.Bool("sound", true);
            c->button.soundVolumeScale = b.Number("soundVolumeScale", 1);
        }
        c->opaque = j.Bool("opaque", true);
        ReadOverflow(j, c->clip, c->scroll);
        std::set<std::string> controllerNames;
        for (const PackageJson& cj : j.Array("controllers")) {
            cj.ExpectObject({"name", "pages", "selected"});
            ControllerDesc d;
            d.name = cj.RequiredString("name");
            d.pages = cj.Strings("pages");
            // Also what makes the default selection valid: page 0 exists once the list is not
            // empty.
            if (d.pages.empty()) cj.At("pages").Fail("needs at least one page");
            // A set drops repeats, so a smaller size reveals them: "up", "down", "up" are three
            // pages but two names.
            if (std::set<std::string>(d.pages.begin(), d.pages.end()).size() != d.pages.size())
                cj.At("pages").Fail("page names must differ");
            d.selected = cj.Int("selected", 0);
            if (d.selected < 0 || d.selected >= static_cast<int>(d.pages.size()))
                cj.At("selected").Fail("no such page");
            if (!controllerNames.insert(d.name).second)
                cj.At("name").Fail("another controller has this name");
            c->controllers.push_back(std::move(d));
        }
        const std::vector<PackageJson> children = j.Array("children");
        // At this time the component passed as the owner has all its controllers but just the
        // children read so far, so ReadChild may look up controllers and must not look up
        // siblings.
        for (const PackageJson& cj : children) c->children.push_back(ReadChild(cj, id, *c));
        // References between children need the whole list.
        for (size_t i = 0; i < children.size(); ++i) CheckChildLinks(children[i], c->children[i], *c);
        std::set<std::string> transitionNames;
        for (const PackageJson& tj : j.Array("transitions")) {
            c->transitions.push_back(ReadTransition(tj, *c));
            if (!transitionNames.insert(c->transitions.back().name).second)
                tj.At("name").Fail("another transition has this name");
        }
        return c;
    }

    // Works in three passes: refuse fields that the type does not know, read the fields common to
    // all types, then read those of the type. Gears and relations come last and are common again.
    ChildDesc ReadChild(const PackageJson& j, const std::string& ownerId, const ComponentDesc& owner) {
        ChildDesc d;
        // Has answers false for anything but an object, so without this line a stray number or
        // string would be reported as lacking a "type".
        if (!j.node().is_object()) j.Fail("expected an object");
        d.type = j.Enum<ObjectType>("type",
                                    {{"graph", ObjectType::Graph},
                                     {"image", ObjectType::Image},
                                     {"loader", ObjectType::Loader},
                                     {"text", ObjectType::Text},
                                     {"richtext", ObjectType::RichText},
                                     {"component", ObjectType::Component},
                                     {"list", ObjectType::List}},
                                    ObjectType::Graph);
        // The Graph fallback above is there to satisfy Enum; a child has to state its type.
        if (!j.Has("type")) j.Fail("missing \"type\"");
        // The allowed fields depend on the type, so a field that is right for one type is refused
        // on another, such as "src" on a text. A new field of a type needs an entry here besides
        // its reading below.
        switch (d.type) {
            case ObjectType::Graph:
                j.ExpectObject(kChildKeys + Keys{"shape", "fillColor", "lineSize", "lineColor", "backdrop"});
                break;
            case ObjectType::Image:
                j.ExpectObject(kChildKeys + kFillKeys + Keys{"src", "color"});
                break;
            case ObjectType::Loader:
                j.ExpectObject(kChildKeys + kFillKeys +
                               Keys{"url", "fill", "align", "verticalAlign", "autoSize", "color"});
                break;
            case ObjectType::Text:
            case ObjectType::RichText:
                j.ExpectObject(kChildKeys + kTextKeys);
                break;
            case ObjectType::Component:
                j.ExpectObject(kChildKeys + Keys{"src", "title", "icon", "selected", "pages"});
                break;
            case ObjectType::List:
                j.ExpectObject(kChildKeys + Keys{"defaultItem", "layout", "lineGap", "columnGap",
                                                 "lineItemCount", "autoResizeItem", "selectionMode", "items",
                                                 "overflow", "scroll"});
                break;
        }
        // A name is optional. An unnamed child cannot be the target of a relation or transition
        // item, because an empty target there does not mean a child.
        d.name = j.String("name");
        d.xy = j.Vec2("xy", {});
        // Left unset when missing, so that whoever builds the object can tell "no size given" from
        // a size of zero.
        if (j.Has("size")) {
            d.size = j.At("size").AsVec2();
            if (d.size->x < 0 || d.size->y < 0) j.At("size").Fail("must not be negative");
        }
        d.pivot = j.Vec2("pivot", {});
        d.pivotAsAnchor = j.Bool("anchor", false);
        d.scale = j.Vec2("scale", {1, 1});
        d.rotation = j.Number("rotation", 0);
        d.alpha = j.Number("alpha", 1);
        if (d.alpha < 0 || d.alpha > 1) j.At("alpha").Fail("must lie in 0..1");
        d.visible = j.Bool("visible", true);
        d.touchable = j.Bool("touchable", true);
        d.grayed = j.Bool("grayed", false);
        d.sortingOrder = j.Int("sortingOrder", 0);
        switch (d.type) {
            case ObjectType::Graph: {
                enum class Shape { Rect, Empty };
                // The shape becomes a flag: "rect", or no field, gives true and "empty" gives
                // false.
                d.graph.rect = j.Enum<Shape>("shape", {{"rect", Shape::Rect}, {"empty", Shape::Empty}},
                                             Shape::Rect) == Shape::Rect;
                d.graph.fillColor = j.ColorOf("fillColor", Color::white());
                d.graph.lineSize = j.Number("lineSize", 0);
                d.graph.lineColor = j.ColorOf("lineColor", Color::black());
                d.graph.backdrop = j.Bool("backdrop", false);
                break;
            }
            case ObjectType::Image:
                d.src = Ref(j, "src", PackageItemType::Image);
                d.color = j.ColorOf("color", Color::white());
                d.fill = ReadFill(j);
                break;
            case ObjectType::Loader:
                // A loader may start without an image. Ref refuses an empty string, so the test
                // has to come before the call.
                if (j.Has("url") && !j.String("url").empty())
                    d.loader.url = Ref(j, "url", PackageItemType::Image);
                // "fill" tells how the loaded image fits the loader, and is separate from the
                // "fillMethod" group, which ReadFill puts into `d.fill` below.
                d.loader.fill = j.Enum<FillType>("fill",
                                                 {{"none", FillType::None},
                                                  {"scale", FillType::Scale},
                                                  {"scaleMatchHeight", FillType::ScaleMatchHeight},
                                                  {"scaleMatchWidth", FillType::ScaleMatchWidth},
                                                  {"scaleFree", FillType::ScaleFree},
                                                  {"scaleNoBorder", FillType::ScaleNoBorder}},
                                                 FillType::None);
                d.loader.align = ReadAlign(j);
                d.loader.verticalAlign = ReadVertAlign(j);
                d.loader.autoSize = j.Bool("autoSize", false);
                d.color = j.ColorOf("color", Color::white());
                d.fill = ReadFill(j);
                break;
            case ObjectType::Text:
            case ObjectType::RichText:
                ReadText(j, d.text);
                break;
            case ObjectType::Component:
                // The owner's id is passed here so that this use takes part in the cycle check.
                d.src = Ref(j, "src", PackageItemType::Component, ownerId);
                // The Has tests keep an override with an empty text or false apart from no
                // override; calling the getters alone would turn a missing field into a set one.
                if (j.Has("title")) d.instance.title = j.String("title");
                if (j.Has("icon")) d.instance.icon = j.String("icon");
                if (j.Has("selected")) d.instance.selected = j.Bool("selected", false);
                if (j.Has("pages")) {
                    const PackageJson p = j.At("pages");
                    if (!p.node().is_object()) p.Fail("expected an object of controller: page");
                    for (const auto& [ctrl, page] : p.node().items()) {
                        // Reported at the entry itself, so a number given for controller "tab" is
                        // named as "pages.tab" in the message.
                        if (!page.is_string())
                            PackageJson(page, p.path() + "." + ctrl).Fail("expected a page name");
                        d.instance.pages[ctrl] = page.get<std::string>();
                    }
                }
                break;
            case ObjectType::List:
                ReadList(j, d);
                break;
        }
        for (const PackageJson& gj : j.Array("gears")) d.gears.push_back(ReadGear(gj, owner));
        for (const PackageJson& rj : j.Array("relations")) {
            rj.ExpectObject({"target", "types"});
            RelationDesc r;
            // A missing target reads as empty, which stands for the parent.
            r.target = rj.String("target");
            for (const PackageJson& t : rj.Array("types")) {
                // Must precede RelationTypeOf, which takes the node for a string without asking.
                if (!t.node().is_string()) t.Fail("expected a relation type");
                r.types.push_back(RelationTypeOf(t));
            }
            // Array gives an empty list for a missing "types" field, so this covers both a missing
            // and an empty one.
            if (r.types.empty()) rj.Fail("needs at least one type");
            d.relations.push_back(std::move(r));
        }
        return d;
    }

    // Looks the text up in a table that is built at the first call and then kept. The match is
    // exact and case-sensitive. A new relation type needs an entry here before files can use it.
    static RelationType RelationTypeOf(const PackageJson& t) {
        static const std::map<std::string, RelationType> kTypes = {
            {"left-left", RelationType::Left_Left},
            {"left-center", RelationType::Left_Center},
            {"left-right", RelationType::Left_Right},
            {"center-center", RelationType::Center_Center},
            {"right-left", RelationType::Right_Left},
            {"right-center", RelationType::Right_Center},
            {"right-right", RelationType::Right_Right},
            {"top-top", RelationType::Top_Top},
            {"top-middle", RelationType::Top_Middle},
            {"top-bottom", RelationType::Top_Bottom},
            {"middle-middle", RelationType::Middle_Middle},
            {"bottom-top", RelationType::Bottom_Top},
            {"bottom-middle", RelationType::Bottom_Middle},
            {"bottom-bottom", RelationType::Bottom_Bottom},
            {"width", RelationType::Width},
            {"height", RelationType::Height},
            {"size", RelationType::Size},
            {"leftext-left", RelationType::LeftExt_Left},
            {"leftext-right", RelationType::LeftExt_Right},
            {"rightext-left", RelationType::RightExt_Left},
            {"rightext-right", RelationType::RightExt_Right},
            {"topext-top", RelationType::TopExt_Top},
            {"topext-bottom", RelationType::TopExt_Bottom},
            {"bottomext-top", RelationType::BottomExt_Top},
            {"bottomext-bottom", RelationType::BottomExt_Bottom}};
        auto it = kTypes.find(t.node().get<std::string>());
        if (it == kTypes.end())
            t.Fail("\"" + t.node().get<std::string>() +
                   "\" is not a relation type (such as \"width\", \"center-center\")");
        return it->second;
    }

    // Fills the text settings that plain and rich texts share. The caller has already refused
    // unknown fields, so this function does not look for them.
    static void ReadText(const PackageJson& j, TextDesc& t) {
        t.text = j.String("text");
        t.format.font = j.String("font");
        // Without the field the size is 24. Zero is refused as well as negative sizes, unlike the
        // outline below, where 0 is the default.
        t.format.size = j.Number("fontSize", 24);
        if (t.format.size <= 0) j.At("fontSize").Fail("must be above 0");
        t.format.color = j.ColorOf("color", Color::black());
        t.format.bold = j.Bool("bold", false);
        t.format.italic = j.Bool("italic", false);
        t.format.underline = j.Bool("underline", false);
        t.format.outline = j.Number("outline", 0);
        if (t.format.outline < 0) j.At("outline").Fail("must not be negative");
        t.format.outlineColor = j.ColorOf("outlineColor", Color::black());
        t.format.letterSpacing = j.Number("letterSpacing", 0);
        t.format.lineSpacing = j.Number("lineSpacing", 3);
        t.align = ReadAlign(j);
        t.verticalAlign = ReadVertAlign(j);
        t.autoSize = j.Enum<AutoSizeType>("autoSize",
                                          {{"none", AutoSizeType::None},
                                           {"both", AutoSizeType::Both},
                                           {"height", AutoSizeType::Height},
                                           {"shrink", AutoSizeType::Shrink}},
                                          AutoSizeType::Both);
        t.singleLine = j.Bool("singleLine", false);
        t.ubb = j.Bool("ubb", false);
    }

    // Reads the settings and the initial items of a list. The default item comes first, since
    // whether an item may omit its "url" depends on it.
    void ReadList(const PackageJson& j, ChildDesc& d) {
        ListDesc& l = d.list;
        if (j.Has("defaultItem")) l.defaultItem = Ref(j, "defaultItem", PackageItemType::Component);
        l.layout = j.Enum<ListLayoutType>("layout",
                                          {{"column", ListLayoutType::SingleColumn},
                                           {"row", ListLayoutType::SingleRow},
                                           {"flowHorizontal", ListLayoutType::FlowHorizontal},
                                           {"flowVertical", ListLayoutType::FlowVertical}},
                                          ListLayoutType::SingleColumn);
        l.lineGap = j.Number("lineGap", 0);
        l.columnGap = j.Number("columnGap", 0);
        l.lineItemCount = j.Int("lineItemCount", 0);
        // 0 is the default and stays allowed.
        if (l.lineItemCount < 0) j.At("lineItemCount").Fail("must not be negative");
        l.autoResizeItem = j.Bool("autoResizeItem", true);
        l.selection = j.Enum<ListSelectionMode>("selectionMode",
                                                {{"single", ListSelectionMode::Single},
                                                 {"multiple", ListSelectionMode::Multiple},
                                                 {"none", ListSelectionMode::None}},
                                                ListSelectionMode::Single);
        for (const PackageJson& ij : j.Array("items")) {
            ij.ExpectObject({"url", "name", "title", "icon"});
            ListItemDesc item;
            // Three cases: a given "url" is resolved and must name a component, a missing one
            // leaves `item.url` empty if the list has a default item, and without a default it is
            // an error. An empty "url" is not the same as a missing one, as Ref refuses it.
            if (ij.Has("url"))
                item.url = Ref(ij, "url", PackageItemType::Component);
            else if (l.defaultItem.empty())
                ij.Fail("needs a \"url\" (the list has no \"defaultItem\")");
            item.name = ij.String("name");
            item.title = ij.String("title");
            item.icon = ij.String("icon");
            l.items.push_back(std::move(item));
        }
        // For a list the clip flag and scroll settings live on the child, while those of a
        // component live on its ComponentDesc; both go through the same function and obey the same
        // rules.
        ReadOverflow(j, d.clip, d.scroll);
    }

    // Reads how a child follows the pages of one controller. The names are checked against the
    // owner's controllers, so those must be complete before any child is read.
    static GearDesc ReadGear(const PackageJson& j, const ComponentDesc& owner) {
        j.ExpectObject({"controller", "display", "pages"});
        GearDesc g;
        g.controller = j.RequiredString("controller");
        auto ctrl = std::find_if(owner.controllers.begin(), owner.controllers.end(),
                                 [&](const ControllerDesc& c) { return c.name == g.controller; });
        if (ctrl == owner.controllers.end())
            j.At("controller").Fail("the component has no controller \"" + g.controller + "\"");
        // Uses `ctrl`, so it may run only after the test for end() above. `at` is the element to
        // blame: the whole "display" list for a page named there, and the single entry for a key
        // of "pages".
        auto checkPage = [&](const PackageJson& at, const std::string& page) {
            if (std::find(ctrl->pages.begin(), ctrl->pages.end(), page) == ctrl->pages.end())
                at.Fail("controller \"" + g.controller + "\" has no page \"" + page + "\"");
        };
        if (j.Has("display")) {
            // An empty array still sets the optional and so satisfies the final check of this
            // function.
            g.display = j.Strings("display");
            for (const std::string& p : *g.display) checkPage(j.At("display"), p);
        }
        if (j.Has("pages")) {
            const PackageJson pages = j.At("pages");
            if (!pages.node().is_object()) pages.Fail("expected an object of page: values");
            for (const auto& [page, value] : pages.node().items()) {
                // The keys are page names and not fixed fields, so the path is put together by
                // hand instead of through At.
                const PackageJson v(value, pages.path() + "." + page);
                checkPage(v, page);
                v.ExpectObject(
                    {"xy", "size", "scale", "alpha", "rotation", "grayed", "color", "text", "icon"});
                GearValues gv;
                // Just the values present in the file are set, and the rest stay as GearValues
                // creates them. The Has tests matter, since the fallbacks of the getters would
                // otherwise look like given values; behind the tests those fallbacks are never
                // used.
                if (v.Has("xy")) gv.xy = v.At("xy").AsVec2();
                if (v.Has("size")) gv.size = v.At("size").AsVec2();
                if (v.Has("scale")) gv.scale = v.At("scale").AsVec2();
                if (v.Has("alpha")) gv.alpha = v.Number("alpha", 1);
                if (v.Has("rotation")) gv.rotation = v.Number("rotation", 0);
                if (v.Has("grayed")) gv.grayed = v.Bool("grayed", false);
                if (v.Has("color")) gv.color = v.At("color").AsColor();
                if (v.Has("text")) gv.text = v.String("text");
                if (v.Has("icon")) gv.icon = v.String("icon");
                g.pages[page] = gv;
            }
        }
        // A gear that gives neither would do nothing. An empty "pages" object counts as none,
        // because no entry was added.
        if (!g.display && g.pages.empty()) j.Fail("needs \"display\" or \"pages\"");
        return g;
    }

    // Compares with the names read so far, so the answer is final once all children are in the
    // list. Unnamed children match an empty name; the callers sort out empty targets before they
    // ask.
    static bool HasChild(const ComponentDesc& c, const std::string& name) {
        return std::any_of(c.children.begin(), c.children.end(),
                           [&](const ChildDesc& d) { return d.name == name; });
    }

    // Second look at the relations, once all siblings are known. The descriptions supply the
    // targets, and the JSON is walked again just for the paths in the messages.
    static void CheckChildLinks(const PackageJson& j, const ChildDesc& d, const ComponentDesc& owner) {
        const std::vector<PackageJson> rels = j.Array("relations");
        for (size_t i = 0; i < d.relations.size(); ++i) {
            const std::string& t = d.relations[i].target;
            if (t.empty()) continue;
            // Tested before the sibling search, which would find the object itself and accept the
            // name.
            if (t == d.name) rels[i].At("target").Fail("an object cannot relate to itself");
            // `rels[i]` belongs to `d.relations[i]`, because ReadChild adds one relation per
            // element in file order or throws.
            if (!HasChild(owner, t)) rels[i].At("target").Fail("no sibling is named \"" + t + "\"");
        }
    }

    // Reads one transition of a component whose children are already complete, since targets are
    // checked by name at once and not in a later pass.
    static TransitionDesc ReadTransition(const PackageJson& j, const ComponentDesc& owner) {
        j.ExpectObject({"name", "autoPlay", "autoPlayTimes", "autoPlayDelay", "items"});
        TransitionDesc t;
        t.name = j.RequiredString("name");
        t.autoPlay = j.Bool("autoPlay", false);
        t.autoPlayTimes = j.Int("autoPlayTimes", 1);
        // Of the values below 1 just -1 passes; 0 and -2 both fail.
        if (t.autoPlayTimes == 0 || t.autoPlayTimes < -1)
            j.At("autoPlayTimes").Fail("must be -1 (for ever) or at least 1");
        t.autoPlayDelay = j.Number("autoPlayDelay", 0);
        for (const PackageJson& ij : j.Array("items")) {
            ij.ExpectObject({"time", "target", "type", "value", "tween", "label"});
            TransitionItem it;
            it.time = ij.Number("time", 0);
            if (it.time < 0) ij.At("time").Fail("must not be negative");
            it.target = ij.String("target");
            // An empty or missing target is accepted without a lookup and kept as an empty name.
            if (!it.target.empty() && !HasChild(owner, it.target))
                ij.At("target").Fail("no child is named \"" + it.target + "\"");
            if (!ij.Has("type")) ij.Fail("missing \"type\"");
            using T = TransitionActionType;
            it.type = ij.Enum<T>("type",
                                 {{"xy", T::XY},
                                  {"size", T::Size},
                                  {"scale", T::Scale},
                                  {"pivot", T::Pivot},
                                  {"alpha", T::Alpha},
                                  {"rotation", T::Rotation},
                                  {"color", T::Color},
                                  {"visible", T::Visible},
                                  {"hook", T::Hook}},
                                 T::XY);
            // Hooks branch off early: they need a label and have no value, while the lines below
            // demand one. The `continue` keeps them from reaching ReadValue.
            if (it.type == T::Hook) {
                it.label = ij.RequiredString("label");
                if (ij.Has("value") || ij.Has("tween")) ij.Fail("a hook has a label only");
                t.items.push_back(std::move(it));
                continue;
            }
            // At makes "value" mandatory for the other types, and the type decides its form: a
            // pair for "xy", a number for "alpha", a colour text for "color".
            it.value = ReadValue(ij.At("value"), it.type);
            if (ij.Has("tween")) {
                // Visibility is on or off, so there are no steps between two values to run
                // through.
                if (it.type == T::Visible) ij.At("tween").Fail("visibility cannot tween");
                const PackageJson tw = ij.At("tween");
                tw.ExpectObject({"to", "duration", "ease"});
                it.tween = true;
                // Read with the same type as the start value, so both ends of the tween have the
                // same form. "to" and "duration" are mandatory, while "ease" has a default.
                it.endValue = ReadValue(tw.At("to"), it.type);
                it.duration = tw.At("duration").AsNumber();
                // Zero is refused too; a change without duration is written by leaving out
                // "tween".
                if (it.duration <= 0) tw.At("duration").Fail("must be above 0");
                it.ease = ReadEase(tw, "ease");
            }
            t.items.push_back(std::move(it));
        }
        return t;
    }

    // Packs a JSON value into the one value type that transitions use, in the form that the action
    // type needs. It serves both the start value and the end of a tween.
    static GTweenValue ReadValue(const PackageJson& v, TransitionActionType type) {
        using T = TransitionActionType;
        switch (type) {
            case T::XY:
            case T::Size:
            case T::Scale:
            case T::Pivot:
                return GTweenValue(v.AsVec2());
            case T::Alpha:
            case T::Rotation:
                return GTweenValue(v.AsNumber());
            case T::Color:
                return GTweenValue(v.AsColor());
            case T::Visible:
                if (!v.node().is_boolean()) v.Fail("expected true or false");
                // Visibility has no form of its own in GTweenValue here, so true becomes 1 and
                // false becomes 0.
                return GTweenValue(v.node().get<bool>() ? 1.0f : 0.0f);
            // ReadTransition handles hooks before it calls this function; the case is listed so
            // that the switch covers the type.
            case T::Hook:
                break;
        }
        return {};
    }

    // The package being built. It must outlive the Reader, and the items keep its address as their
    // `owner`.
    UIPackage& pkg_;
    // Fetches a file by the name written in the package; an empty result means there is no such
    // file.
    PackageReader::FileSource files_;
    // Item id to type, filled by Index and only looked up afterwards.
    std::map<std::string, PackageItemType> types_;
    // Loaded textures by file name as written in the package, so that items sharing a file load it
    // once.
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    // Filled by Ref while components are read, and walked by CheckCycles.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>>
        uses_;  // component → (component, path)
};

// "ab12" passes, while an empty text and "a-1" fail. The parameter is an unsigned char because
// isalnum has undefined behaviour for negative values, which a plain char can hold for bytes
// outside ASCII.
bool IsIdText(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

// Reads a package from disk. On failure the result is null and `error` starts with the file's
// path, whether the file could not be read or its content was refused.
std::unique_ptr<UIPackage> PackageReader::Read(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error) {
    const auto text = ResourcePath::ReadFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    const std::filesystem::path dir = file.parent_path();
    auto pkg = Read(
        file.string(), *text,
        [dir](const std::string& name) -> std::optional<std::vector<uint8_t>> {
            const auto bytes = ResourcePath::ReadFile(dir / name);
            if (!bytes) return std::nullopt;
            return std::vector<uint8_t>(bytes->begin(), bytes->end());
        },
        error);
    if (!pkg) return nullptr;
    // The other overload has stored the origin as text; here the path itself replaces it, and the
    // resource path, unknown to that overload, is added.
    pkg->file_ = file;
    pkg->resourcePath_ = resourcePath;
    return pkg;
}

// Works on text already in memory, with `files` supplying the images, so it does not depend on a
// folder. `origin` heads the error messages and serves as the package's file.
std::unique_ptr<UIPackage> PackageReader::Read(const std::string& origin, const std::string& text,
                                               FileSource files, std::string& error) {
    const std::string file = origin;
    std::string why;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, why);
    if (!parsed) {
        error = file + ": " + why;
        return nullptr;
    }
    // The PackageJson objects below point into this document, so it has to live until CheckCycles
    // is done.
    const nlohmann::json& doc = *parsed;
    std::unique_ptr<UIPackage> pkg(new UIPackage());
    pkg->file_ = origin;
    try {
        // The empty path makes top-level fields read "items[0]" and not ".items[0]", since Join
        // adds the dot only after a non-empty path.
        const PackageJson root(doc, "");
        root.ExpectObject({"id", "name", "items"});
        // Has to be set before items are read, as Ref puts this id into each address that it makes
        // from an item id.
        pkg->id_ = root.RequiredString("id");
        if (!IsIdText(pkg->id_)) root.At("id").Fail("must be letters and digits only");
        pkg->name_ = root.RequiredString("name");
        Reader reader(*pkg, std::move(files));
        const std::vector<PackageJson> items = root.Array("items");
        // Array treats a missing field as an empty list, so the field is asked for separately. A
        // package with an empty "items" array is accepted.
        if (!root.Has("items")) root.Fail("missing \"items\"");
        // A separate first pass, so that a component may refer to an item that stands further down
        // in the file.
        reader.Index(items);
        for (const PackageJson& j : items) {
            if (!IsIdText(j.String("id"))) j.At("id").Fail("must be letters and digits only");
            pkg->items_.push_back(reader.Item(j));
        }
        // The uses are complete only after the last item has been read; an earlier check could
        // miss a cycle that a later component closes.
        reader.CheckCycles(items);
    } catch (const PackageError& e) {
        // The half-built package is destroyed on this return, so callers get either a complete
        // package or null.
        error = file + ": " + e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // Errors thrown by the JSON library itself lack the element's path, but they end in a null
        // result as well instead of leaving this function.
        error = file + ": " + e.what();
        return nullptr;
    }
    return pkg;
}

}  // namespace engine::gui
