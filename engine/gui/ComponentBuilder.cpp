/*
 * Turns the parsed descriptions of a UI package into live objects. Construct fills a component in
 * passes: its own settings and controllers, then the children through BuildChild, then the
 * relations and gears between them, then transitions and button parts. BuildChild picks a maker by
 * type and puts the common properties on the result; a nested component comes from UIObjectFactory
 * with the depth raised by one. Bad references are mostly logged and passed over, so the rest of
 * the component is still built.
 */
#include "engine/gui/ComponentBuilder.h"

#include "engine/core/Log.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GList.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GRichTextField.h"
#include "engine/gui/PackageItem.h"
#include "engine/gui/Transition.h"
#include "engine/gui/TranslationSource.h"
#include "engine/gui/UIObjectFactory.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {
namespace {

// The text the translation source has for a child of a component, or the package's own.
std::string Translated(const PackageItem& owner, const std::string& childName, const std::string& text) {
    // The key joins package id, item id, a dash and the child's name: package "ab", item "cd" and
    // child "n3" give "abcd-n3". A nameless child has no key of its own.
    if (childName.empty()) return text;
    const std::string* t = TranslationSource::inst().Find(owner.owner->id() + owner.id + "-" + childName);
    return t ? *t : text;
}

std::shared_ptr<GObject> MakeText(const ChildDesc& d, const PackageItem& owner) {
    std::shared_ptr<GTextField> t =
        d.type == ObjectType::RichText ? std::make_shared<GRichTextField>() : std::make_shared<GTextField>();
    const TextDesc& x = d.text;
    // Automatic sizing is off while size, format and text go in, and the described mode is set
    // last, so that half-set text does not drive the field's size.
    t->SetAutoSize(AutoSizeType::None);
    if (d.size) t->SetSize(*d.size);
    t->SetTextFormat(x.format);
    t->SetAlign(x.align);
    t->SetVerticalAlign(x.verticalAlign);
    t->SetSingleLine(x.singleLine);
    t->SetUBBEnabled(x.ubb);
    t->SetText(Translated(owner, d.name, x.text));
    t->SetAutoSize(x.autoSize);
    return t;
}

std::shared_ptr<GObject> MakeImage(const ChildDesc& d) {
    auto img = std::make_shared<GImage>();
    const PackageItem* item = UIPackage::GetItemByURL(d.src);
    // With no such image the object is still returned, only without a texture, so siblings can
    // relate to it.
    if (item && item->type == PackageItemType::Image) {
        img->SetTexture(item->texture);
        img->SetScale9Grid(item->scale9);
        img->SetSize(item->texture.width(), item->texture.height());
    } else {
        Log::Warning("UI image \"", d.name, "\": ", d.src, " names no package image");
    }
    // A size in the description wins over the texture's: a 64 by 64 texture described as 100 by 20
    // ends up 100 by 20.
    if (d.size) img->SetSize(*d.size);
    img->SetColor(d.color);
    img->SetFillMethod(d.fill.method);
    img->SetFillOrigin(d.fill.origin);
    img->SetFillClockwise(d.fill.clockwise);
    img->SetFillAmount(d.fill.amount);
    return img;
}

std::shared_ptr<GObject> MakeLoader(const ChildDesc& d) {
    auto l = std::make_shared<GLoader>();
    if (d.size) l->SetSize(*d.size);
    l->SetFill(d.loader.fill);
    l->SetAlign(d.loader.align);
    l->SetVerticalAlign(d.loader.verticalAlign);
    l->SetAutoSize(d.loader.autoSize);
    l->SetColor(d.color);
    l->imageFill() = d.fill;
    // The url goes in last, so the fill, alignment and colour are already set when content is
    // asked for.
    l->SetUrl(d.loader.url);
    return l;
}

std::shared_ptr<GObject> MakeList(const ChildDesc& d) {
    auto l = std::make_shared<GList>();
    const ListDesc& x = d.list;
    if (d.size) l->SetSize(*d.size);
    l->SetClipContent(d.clip);
    if (d.scroll) l->SetupScroll(*d.scroll);
    l->SetDefaultItem(x.defaultItem);
    l->SetLayout(x.layout);
    l->SetLineGap(x.lineGap);
    l->SetColumnGap(x.columnGap);
    l->SetLineItemCount(x.lineItemCount);
    l->SetAutoResizeItem(x.autoResizeItem);
    l->selectionMode = x.selection;
    // Items are added after the layout and default item are set. Empty fields leave what the item
    // already has, and an item that cannot be made is skipped.
    for (const ListItemDesc& i : x.items) {
        GObject* item = l->AddItemFromPool(i.url);
        if (!item) continue;
        if (!i.name.empty()) item->SetName(i.name);
        if (!i.title.empty()) item->SetText(i.title);
        if (!i.icon.empty()) item->SetIcon(i.icon);
    }
    return l;
}

std::shared_ptr<GObject> MakeGraph(const ChildDesc& d) {
    auto g = std::make_shared<GGraph>();
    const Vector2 size = d.size.value_or(Vector2{});
    // Only a rect is drawn; any other graph just takes up its size.
    if (d.graph.rect)
        g->DrawRect(size.x, size.y, d.graph.lineSize, d.graph.lineColor, d.graph.fillColor);
    else
        g->SetSize(size);
    g->SetFillsWindow(d.graph.backdrop);
    return g;
}

}  // namespace

// Returns null only for a component child whose source names no component or which lies too deep;
// Construct has to allow for that gap.
std::shared_ptr<GObject> ComponentBuilder::BuildChild(const ChildDesc& d, const PackageItem& owner,
                                                      int depth) {
    std::shared_ptr<GObject> o;
    switch (d.type) {
        case ObjectType::Graph:
            o = MakeGraph(d);
            break;
        case ObjectType::Image:
            o = MakeImage(d);
            break;
        case ObjectType::Loader:
            o = MakeLoader(d);
            break;
        case ObjectType::Text:
        case ObjectType::RichText:
            o = MakeText(d, owner);
            break;
        case ObjectType::List:
            o = MakeList(d);
            break;
        case ObjectType::Component: {
            const PackageItem* item = UIPackage::GetItemByURL(d.src);
            if (!item || item->type != PackageItemType::Component) {
                Log::Warning("UI component \"", owner.name, "\": child \"", d.name, "\": ", d.src,
                             " names no package component");
                return nullptr;
            }
            // Stops packages that contain each other from recursing without end. Were the limit 3,
            // a component at depth 1 could still hold one at depth 2, but that one could hold no
            // further components.
            if (depth + 1 >= kMaxDepth) {
                Log::Error("UI component \"", owner.name, "\": child \"", d.name,
                           "\" nests components deeper than ", kMaxDepth,
                           " (do packages contain each other?)");
                return nullptr;
            }
            o = UIObjectFactory::Create(*item, depth + 1);
            auto c = o->As<GComponent>();
            // The instance's size replaces the one the component was created with, so it comes
            // after Create.
            if (d.size) c->SetSize(*d.size);
            const InstanceDesc& x = d.instance;
            // A title on the instance is translated or used as it stands. Without one, the
            // translation source may still supply a text; if it has none, the component keeps its
            // own.
            if (x.title)
                c->SetText(Translated(owner, d.name, *x.title));
            else if (const std::string* t =
                         TranslationSource::inst().Find(owner.owner->id() + owner.id + "-" + d.name))
                c->SetText(*t);
            if (x.icon) c->SetIcon(*x.icon);
            if (x.selected)
                if (auto b = o->As<GButton>()) b->SetSelected(*x.selected);
            // Picks the page this instance should show. An unknown controller costs a warning, not
            // the child.
            for (const auto& [ctrl, page] : x.pages) {
                if (Controller* k = c->GetController(ctrl))
                    k->SetSelectedPage(page);
                else
                    Log::Warning("UI component \"", owner.name, "\": child \"", d.name,
                                 "\" has no controller \"", ctrl, "\"");
            }
            break;
        }
    }
    // Replaces any name already there, such as the item name that Construct gives a nameless
    // target.
    o->SetName(d.name);
    o->SetPivot(d.pivot.x, d.pivot.y, d.pivotAsAnchor);
    o->SetXY(d.xy);
    o->SetScale(d.scale);
    o->SetRotation(d.rotation);
    o->SetAlpha(d.alpha);
    o->SetVisible(d.visible);
    o->SetTouchable(d.touchable);
    o->SetGrayed(d.grayed);
    o->SetSortingOrder(d.sortingOrder);
    return o;
}

// The item must carry a component description, as it is dereferenced unchecked. A target that
// already has a name keeps it.
void ComponentBuilder::Construct(GComponent& target, const PackageItem& item, int depth) {
    const ComponentDesc& d = *item.component;
    target.SetResourceURL(item.url());
    if (target.name().empty()) target.SetName(item.name);
    target.SetSize(d.size);
    target.SetOpaque(d.opaque);
    target.SetClipContent(d.clip);
    if (d.scroll) target.SetupScroll(*d.scroll);
    for (const ControllerDesc& c : d.controllers) {
        Controller* k = target.AddController(std::make_unique<Controller>(c.name, c.pages));
        // No child exists yet, so this selection reaches the children only through the
        // ApplyControllerToChildren calls near the end.
        k->SetSelectedIndex(c.selected);
    }
    std::vector<std::shared_ptr<GObject>> built;
    for (const ChildDesc& c : d.children) {
        // A failed child stays in the list as null, so that built[i] keeps matching d.children[i].
        built.push_back(BuildChild(c, item, depth));
        if (built.back()) target.AddChild(built.back());
    }
    auto sibling = [&](const std::string& name) -> GObject* {
        for (size_t i = 0; i < d.children.size(); ++i)
            if (d.children[i].name == name && built[i]) return built[i].get();
        return nullptr;
    };
    // A second pass, because a relation may name a sibling that comes later in the list.
    for (size_t i = 0; i < d.children.size(); ++i) {
        if (!built[i]) continue;
        for (const RelationDesc& r : d.children[i].relations) {
            // An empty target name means the component itself; a relation to a sibling that was
            // not built is dropped without a message.
            GObject* t = r.target.empty() ? &target : sibling(r.target);
            if (!t) continue;
            for (RelationType type : r.types) built[i]->AddRelation(t, type);
        }
        for (const GearDesc& g : d.children[i].gears)
            built[i]->AddGear(Gear(g.controller, g.display, g.pages));
    }
    for (const TransitionDesc& t : d.transitions) {
        Transition* tr = target.AddTransition(std::make_unique<Transition>(target, t.name, t.items));
        tr->SetAutoPlay(t.autoPlay, t.autoPlayTimes, t.autoPlayDelay);
    }
    // Decided by the target's class, not by the description's flag. BindParts runs once the
    // children and controllers are in place.
    if (auto* b = dynamic_cast<GButton*>(&target)) {
        b->SetMode(d.button.mode);
        b->downEffect = d.button.downEffect;
        b->downEffectValue = d.button.downEffectValue;
        b->soundEnabled = d.button.sound;
        b->soundVolumeScale = d.button.soundVolumeScale;
        b->BindParts();
    } else if (d.isButton) {
        Log::Warning("UI component \"", item.name,
                     "\" is a button, but the class bound to it is not a GButton");
    }
    // The gears were added after the pages were selected, so each controller is applied once more
    // to bring the children to its current page.
    for (const auto& c : target.controllers()) target.ApplyControllerToChildren(*c);
    // Last, so that the hook finds children, controllers and transitions complete.
    target.OnConstruct();
}

}  // namespace engine::gui
