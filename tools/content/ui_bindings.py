"""Writes the C++ classes bound to the UI packages' items (screens/<package>/UI<item>.{h,cpp}), each
package's binder (screens/<package>/<package>Binder.{h,cpp}) and, for the items whose class is written
by hand because it has behaviour of its own, their names (screens/<package>/<package>Items.h), from the
packages that ui_packages.py writes. So an item's id, name and children are written once, in the
package writer: a child renamed or dropped there stops this script, and a class edited by hand differs
from what this script writes (the content test reports it). The output is committed: the build needs
no Python.

    python3 tools/content/ui_bindings.py

Which items get a class, and which of their children the class takes, is the table below (BINDINGS).
A member's type follows from the package: the child's kind, or for a component child the class of its
item (else a button or a plain component); controllers and transitions by their names.
"""
import os
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import ui_packages  # noqa: E402

SCREENS = os.path.join(kit.SOURCES, "screens")
WIDTH = 110
TOOL = "tools/content/ui_bindings.py"


class Bound:
    """A class bound to one item. `members`: the children, controllers and transitions it takes, in
    order; `notes`: a comment above a member. `hand`: the class is written by hand (it has behaviour),
    and only its names are generated."""

    def __init__(self, cls, item, about, members, notes=None, base=None, hand=False):
        self.cls, self.item, self.about, self.members = cls, item, about, members
        self.notes, self.base, self.hand = notes or {}, base, hand


class Shared:
    """A base class of several bound classes: the members all of their items have."""

    def __init__(self, cls, about, members):
        self.cls, self.about, self.members = cls, about, members


RESULT_FRAME = Shared(
    "UILevelResultFrame",
    "What the won and the lost level's frames share: the level number, the three upgrade rows and the two "
    "transitions, taken from the frame's children by name. Each frame adds its one button.",
    ["txtLevelNum", "comUpgradeMsg_1", "comUpgradeMsg_2", "comUpgradeMsg_3", "trnsOpenWindow",
     "trnsShowUpgradeMsg"])

BINDINGS = {
    "GameMain": [
        Bound("UIGameMainFrame", "GameMainFrame", "The heads-up display's frame.",
              ["btnReleaseIronBall", "comProgressBar", "comCoinCount", "txtLevel", "imgBallCharge",
               "imgBallChargeGray", "btnBuyWorker_1", "btnBuyWorker_2", "btnBuyWorker_3", "ctrlIronBall",
               "transHideUI", "transShowIronBall"],
              notes={"txtLevel": "The level played.",
                     "imgBallCharge": "The ball's charge while it fills (the coloured part grows from the bottom) "
                                      "and its grey background."}),
        Bound("UIbtnBuy", "btnBuy", "A buy-worker button: the worker's icon and its price.", ["imgIcon", "comPrice"]),
        Bound("UIcomPrice", "comPrice", "A price tag.", ["txtCoinCount"]),
        Bound("UIcomCoinCount", "comCoinCount", "The coin counter.", ["txtCoinCount"]),
        Bound("UIcomProgressBar", "comProgressBar", "The building-destruction progress bar.", ["imgProgress"]),
        Bound("UIbtnIronBall", "btnIronBall", "The iron-ball button: its glow, the charged and grey fills.",
              ["imgBgRotateLight", "imgBgLight", "imgColorfullWithOutlight", "imgColorfull", "imgGray",
               "transRotateLight"]),
        Bound("UIcomUpgradeMsg", "comUpgradeMsg",
              "One upgrade row of a result window: the worker's attack before and after.",
              ["imgIcon", "txtOriginalAttack", "txtNewAttack"]),
        Bound("UILevelFailFrame", "LevelFailFrame", "The frame of the lost level's window.",
              ["btnReplayLevel", "txtCause"], notes={"txtCause": "Why the level was lost."}, base=RESULT_FRAME),
        Bound("UILevelFinishFrame", "LevelFinishFrame", "The frame of the won level's window.", ["btnNextLevel"],
              base=RESULT_FRAME),
    ],
    "Preload": [
        Bound("UIPreloadFrame", "PreloadFrame", "The preload screen.", ["gpTop", "gpMiddle", "gpBottom", "lblTitle"]),
        Bound("UIFullBannerRootFrame", "FullBannerRootFrame", "The full-screen root that holds the bottom banner's "
              "place.", ["comBannerHolder"]),
        Bound("UIBannerPlaceHolder", "BannerPlaceHolder", "", ["ctrlState", "gpHolder", "tlShowUp"], hand=True),
    ],
    "Gears": [
        Bound("UIFlashTipFrame", "FlashTipFrame", "A short tip that fades in and out.",
              ["imgBG", "txtTips", "tlFadeIn", "tlFadeOut"]),
        Bound("UIPrefabEffectWrapper", "PrefabEffectWrapper", "", ["gpHolder"], hand=True),
        Bound("UIZefSettleEffect", "ZefSettleEffect", "A full-screen holder of a settle effect.", ["wrpPfbEft"]),
    ],
}

# The toolkit's class (and header) for each kind of child.
KINDS = {"image": "GImage", "loader": "GLoader", "text": "GTextField", "richtext": "GRichTextField",
         "graph": "GGraph", "button": "GButton", "component": "GComponent"}
GUI = "engine::gui::"


def gui_header(name):
    return '"engine/gui/%s.h"' % name


def comment(text, indent=""):
    return [indent + "// " + line for line in textwrap.wrap(text, WIDTH - len(indent) - 3)]


class Package:
    """One package as the package writer builds it, and the classes bound to its items."""

    def __init__(self, desc, bindings):
        self.name, self.id = desc["name"], desc["id"]
        self.items = {i["name"]: i for i in desc["items"]}
        self.by_id = {i["id"]: i for i in desc["items"]}
        self.bindings = bindings
        self.class_of = {b.item: b.cls for b in bindings}
        for b in bindings:
            if b.item not in self.items or self.items[b.item]["type"] != "component":
                raise SystemExit("%s: package %s has no component item %s" % (TOOL, self.name, b.item))

    def namespace(self):
        return "UI::" + self.name

    def folder(self):
        return os.path.join(SCREENS, self.name)

    def base_of(self, item):
        return "GButton" if item.get("extension") == "button" else "GComponent"

    def member(self, item, name):
        """(kind, C++ type, header) of a member: "child", "controller" or "transition"."""
        if any(c["name"] == name for c in item.get("controllers", [])):
            return "controller", GUI + "Controller", None
        if any(t["name"] == name for t in item.get("transitions", [])):
            return "transition", GUI + "Transition", None
        for c in item["children"]:
            if c["name"] != name:
                continue
            if c["type"] == "component":
                target = self.by_id[c["src"]]
                if target["name"] in self.class_of:
                    cls = self.class_of[target["name"]]
                    return "child", cls, '"screens/%s/%s.h"' % (self.name, cls)
                kind = self.base_of(target)
            else:
                kind = KINDS[c["type"]]
            return "child", GUI + kind, gui_header(kind)
        raise SystemExit("%s: %s item %s has no child, controller or transition %s"
                         % (TOOL, self.name, item["name"], name))


def declaration(kind, type_name, name):
    if kind == "child":
        return "std::shared_ptr<%s> %s;" % (type_name, name)
    return "%s* %s = nullptr;" % (type_name, name)


def lookup(kind, type_name, name):
    if kind == "controller":
        return '%s = GetController("%s");' % (name, name)
    if kind == "transition":
        return '%s = GetTransition("%s");' % (name, name)
    return '%s = GetChild<%s>("%s");' % (name, type_name, name)


def includes(paths):
    """Sorted as clang-format sorts them: system headers first, then ours."""
    system = sorted(p for p in paths if p.startswith("<"))
    own = sorted(p for p in paths if p.startswith('"'))
    lines = ["#include " + p for p in system]
    if system and own:
        lines.append("")
    return lines + ["#include " + p for p in own]


def forward(kinds):
    names = [n for k, n in (("controller", "Controller"), ("transition", "Transition")) if k in kinds]
    if not names:
        return []
    return ["namespace engine::gui {"] + ["class %s;" % n for n in names] + ["}  // namespace engine::gui", ""]


GENERATED = "// Generated by %s from tools/content/ui_packages.py; do not edit." % TOOL


def class_files(pkg, members_of, cls, about, base, base_header, bound=None):
    """Header and source of a class; `bound` is its Bound entry (None for a shared base)."""
    members = [(name,) + pkg_member for name, pkg_member in members_of]
    kinds = {m[1] for m in members}
    head = ["#pragma once"] + comment(about) + [GENERATED]
    head += includes({"<memory>", base_header} | {m[3] for m in members if m[3]}) + [""]
    head += forward(kinds)
    head += ["namespace %s {" % pkg.namespace(), "", "class %s : public %s {" % (cls, base), "public:"]
    if bound:
        head += ['    static constexpr const char* URL = "ui://%s%s";' % (pkg.id, pkg.items[bound.item]["id"]),
                 "    static std::shared_ptr<%s> CreateInstance();" % cls, ""]
    for name, kind, type_name, _ in members:
        if bound and name in bound.notes:
            head += comment(bound.notes[name], "    ")
        head.append("    " + declaration(kind, type_name, name))
    head += ["", "    void OnConstruct() override;", "};", "", "}  // namespace %s" % pkg.namespace()]

    source_includes = {'"screens/%s/%s.h"' % (pkg.name, cls)}
    source_includes |= {gui_header(k.capitalize()) for k in kinds if k != "child"}
    if bound:
        source_includes.add(gui_header("UIPackage"))
    body = [GENERATED, '#include "screens/%s/%s.h"' % (pkg.name, cls), ""]
    rest = includes(source_includes - {'"screens/%s/%s.h"' % (pkg.name, cls)})
    body += rest + ([""] if rest else []) + ["namespace %s {" % pkg.namespace(), ""]
    if bound:
        body += ["std::shared_ptr<%s> %s::CreateInstance() {" % (cls, cls),
                 '    return engine::gui::UIPackage::CreateObject<%s>("%s", "%s");' % (cls, pkg.name, bound.item),
                 "}", ""]
    body.append("void %s::OnConstruct() {" % cls)
    if bound and bound.base:
        body.append("    %s::OnConstruct();" % bound.base.cls)
    body += ["    " + lookup(kind, type_name, name) for name, kind, type_name, _ in members]
    body += ["}", "", "}  // namespace %s" % pkg.namespace()]
    return head, body


def bound_files(pkg, b):
    item = pkg.items[b.item]
    built = "Built from the \"%s\" package item \"%s\"; takes its children by name." % (pkg.name, b.item)
    members = [(name, pkg.member(item, name)) for name in b.members]
    if b.base:
        for name in b.base.members:
            pkg.member(item, name)  # every item below a shared base has its members
        return class_files(pkg, members, b.cls, b.about + " " + built, b.base.cls,
                           '"screens/%s/%s.h"' % (pkg.name, b.base.cls), b)
    base = pkg.base_of(item)
    return class_files(pkg, members, b.cls, b.about + " " + built, GUI + base, gui_header(base), b)


def shared_files(pkg, shared):
    users = [b for b in pkg.bindings if b.base is shared]
    members = [(name, pkg.member(pkg.items[users[0].item], name)) for name in shared.members]
    return class_files(pkg, members, shared.cls, shared.about, GUI + "GComponent", gui_header("GComponent"))


def binder_files(pkg):
    cls = pkg.name + "Binder"
    head = ["#pragma once"]
    head += comment("Binds the \"%s\" package's items to their classes, so that every object of them is built "
                    "as one." % pkg.name)
    head.append(GENERATED)
    head += ["namespace %s {" % pkg.namespace(), "", "class %s {" % cls, "public:", "    static void BindAll();",
             "};", "", "}  // namespace %s" % pkg.namespace()]
    body = [GENERATED, '#include "screens/%s/%s.h"' % (pkg.name, cls), ""]
    body += includes({gui_header("UIObjectFactory")} | {'"screens/%s/%s.h"' % (pkg.name, b.cls)
                                                         for b in pkg.bindings})
    body += ["", "namespace %s {" % pkg.namespace(), "", "void %s::BindAll() {" % cls,
             "    using engine::gui::UIObjectFactory;"]
    body += ["    UIObjectFactory::SetPackageItemExtension<%s>(%s::URL);" % (b.cls, b.cls) for b in pkg.bindings]
    body += ["}", "", "}  // namespace %s" % pkg.namespace()]
    return head, body


def names_file(pkg, hand):
    """The names of the items whose classes are written by hand: package, item, address and members."""
    lines = ["#pragma once"]
    lines += comment("The names of the \"%s\" package's items whose classes are written by hand: the "
                     "package, the item, its address and the members the class takes." % pkg.name)
    lines += [GENERATED, ""]
    lines += ["namespace %s::Items {" % pkg.namespace(), ""]
    for b in hand:
        item = pkg.items[b.item]
        lines += ["// The item of %s." % b.cls, "struct %s {" % b.item,
                  '    static constexpr const char* PACKAGE = "%s";' % pkg.name,
                  '    static constexpr const char* NAME = "%s";' % b.item,
                  '    static constexpr const char* URL = "ui://%s%s";' % (pkg.id, item["id"])]
        for name in b.members:
            pkg.member(item, name)
            lines.append('    static constexpr const char* %s = "%s";' % (name, name))
        lines += ["};", ""]
    lines.append("}  // namespace %s::Items" % pkg.namespace())
    return lines


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    written = 0
    descs = {d["name"]: d for d in (ui_packages.preload(), ui_packages.game_main(), ui_packages.gears())}
    for name, bindings in BINDINGS.items():
        pkg = Package(descs[name], bindings)
        files = {}
        shared = []
        for b in bindings:
            if b.base and b.base not in shared:
                shared.append(b.base)
            if not b.hand:
                files[b.cls] = bound_files(pkg, b)
        for s in shared:
            files[s.cls] = shared_files(pkg, s)
        files[pkg.name + "Binder"] = binder_files(pkg)
        for cls, (head, body) in files.items():
            write(os.path.join(pkg.folder(), cls + ".h"), head)
            write(os.path.join(pkg.folder(), cls + ".cpp"), body)
            written += 2
        hand = [b for b in bindings if b.hand]
        if hand:
            write(os.path.join(pkg.folder(), pkg.name + "Items.h"), names_file(pkg, hand))
            written += 1
    print("wrote", written, "binding files")


if __name__ == "__main__":
    main()
