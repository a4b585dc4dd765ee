/*
 * Plain data that carries a package's components from the reader to the code that builds objects.
 * ComponentDesc is the root and owns its controllers, children and transitions by value. Links
 * inside it are names, not pointers: a gear names a controller, and a relation or transition item
 * names a child of the same component. ChildDesc holds the settings of all object types side by
 * side, and `type` tells which of them apply. Optional members keep "not given" apart from a given
 * zero, false or empty text.
 */
#pragma once
// A package's components as read from its file, checked and ready to build objects from.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/AlignTypes.h"
#include "engine/gui/AutoSizeType.h"
#include "engine/gui/ButtonTypes.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/Gear.h"
#include "engine/gui/ImageFill.h"
#include "engine/gui/ListTypes.h"
#include "engine/gui/RelationType.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/TransitionItem.h"
#include "engine/text/TextFormat.h"

namespace engine::gui {

enum class ObjectType { Graph, Image, Loader, Text, RichText, Component, List };

struct TextDesc {
    std::string text;
    text::TextFormat format;
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    AutoSizeType autoSize = AutoSizeType::Both;
    bool singleLine = false, ubb = false;
};

struct GraphDesc {
    bool rect = true;
    float lineSize = 0;
    Color lineColor = Color::black(), fillColor = Color::white();
    bool backdrop = false;  // fills the whole window (GGraph::SetFillsWindow)
};

struct LoaderDesc {
    std::string url;
    FillType fill = FillType::None;
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    bool autoSize = false;
};

// An empty `url` means that the item uses the list's `defaultItem`; the reader refuses an item
// when both are missing.
struct ListItemDesc {
    std::string url, name, title, icon;
};

struct ListDesc {
    std::string defaultItem;
    ListLayoutType layout = ListLayoutType::SingleColumn;
    float lineGap = 0, columnGap = 0;
    // Zero or above; the reader refuses negative counts.
    int lineItemCount = 0;
    bool autoResizeItem = true;
    ListSelectionMode selection = ListSelectionMode::Single;
    std::vector<ListItemDesc> items;
};

// Settings of a component instance that differ from its item.
struct InstanceDesc {
    std::optional<std::string> title, icon;
    std::optional<bool> selected;
    std::map<std::string, std::string> pages;  // controller → page
};

struct RelationDesc {
    std::string target;  // empty: the parent; otherwise a sibling's name
    std::vector<RelationType> types;
};

struct GearDesc {
    std::string controller;
    // Unset means no display rule at all, while a set but empty list is a rule that names no page.
    // The reader demands this member or at least one entry in `pages`.
    std::optional<std::vector<std::string>> display;
    std::map<std::string, GearValues> pages;
};

struct ChildDesc {
    ObjectType type = ObjectType::Graph;
    std::string name;
    std::string src;  // Image, Component: an item id of the package or a "ui://" address
    Vector2 xy;
    // Unset when the file gives no size, which differs from a given [0, 0].
    std::optional<Vector2> size;
    Vector2 pivot;
    bool pivotAsAnchor = false;
    Vector2 scale{1, 1};
    float rotation = 0, alpha = 1;
    bool visible = true, touchable = true, grayed = false;
    int sortingOrder = 0;
    Color color = Color::white();  // Image, Loader
    ImageFill fill;                // Image, Loader
    TextDesc text;
    GraphDesc graph;
    LoaderDesc loader;
    ListDesc list;
    InstanceDesc instance;
    bool clip = false;                     // List
    std::optional<ScrollSettings> scroll;  // List
    std::vector<GearDesc> gears;
    std::vector<RelationDesc> relations;
};

struct ControllerDesc {
    std::string name;
    std::vector<std::string> pages;
    // Zero-based index into `pages`: with two pages, 0 and 1 are valid.
    int selected = 0;
};

struct TransitionDesc {
    std::string name;
    bool autoPlay = false;
    // Either -1, for ever, or at least 1; the reader refuses 0.
    int autoPlayTimes = 1;
    float autoPlayDelay = 0;
    std::vector<TransitionItem> items;
};

struct ButtonDesc {
    ButtonMode mode = ButtonMode::Common;
    ButtonDownEffect downEffect = ButtonDownEffect::None;
    float downEffectValue = 0.8f;
    bool sound = true;
    float soundVolumeScale = 1;
};

struct ComponentDesc {
    Vector2 size;
    bool isButton = false;
    ButtonDesc button;
    bool opaque = true, clip = false;
    std::optional<ScrollSettings> scroll;
    std::vector<ControllerDesc> controllers;
    std::vector<ChildDesc> children;
    std::vector<TransitionDesc> transitions;
};

}  // namespace engine::gui
