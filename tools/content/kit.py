"""Small helpers shared by the content scripts: object-template nodes, shapes and asset files.

Every script writes JSON assets under assets/ with these helpers, so that the template format and the
renderer's component fields are spelled in one place.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# WRECKCREW_CONTENT_OUT writes a whole set elsewhere (the test that the committed files are reproduced).
ASSETS = os.environ.get("WRECKCREW_CONTENT_OUT") or os.path.join(ROOT, "assets")
# The same for the generated sources (the classes bound to the UI packages' items).
SOURCES = os.environ.get("WRECKCREW_SOURCES_OUT") or ROOT


def rgba(hex_text, alpha=1.0):
    """'#RRGGBB' -> [r, g, b, a] in 0..1."""
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


def node(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), components=None, children=None,
         active=True, tag=None, layer=None):
    """One object of a template. `rot` is Euler degrees."""
    n = {"name": name}
    if tag is not None:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    if not active:
        n["active"] = False
    n["transform"] = {"position": list(pos), "rotation": list(rot), "scale": list(scale)}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def nested(template, name=None, pos=None, rot=None, scale=None, components=None, children=None, active=None):
    """An instance of another template; given values replace the template's."""
    n = {"template": template}
    if name is not None:
        n["name"] = name
    if pos is not None or rot is not None or scale is not None:
        n["transform"] = {}
        if pos is not None:
            n["transform"]["position"] = list(pos)
        if rot is not None:
            n["transform"]["rotation"] = list(rot)
        if scale is not None:
            n["transform"]["scale"] = list(scale)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    if active is not None:
        n["active"] = active
    return n


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def ref(path):
    """A reference to an object of the same template by path from its root ("" is the root)."""
    return {"ref": path}


MESHES = {"Box": 0, "Sphere": 1, "Capsule": 2, "Cylinder": 3, "Quad": 4}


def mesh_renderer(mesh, color):
    """A primitive mesh ("Box", "Sphere", "Capsule", "Cylinder", "Quad") in a flat colour."""
    return comp("MeshRenderer", mesh=MESHES[mesh], color=color if isinstance(color, list) else rgba(color))


def shape(name, mesh, pos, size, color, rot=(0, 0, 0), components=None, children=None, active=True):
    """A visible primitive: the object's scale is the shape's size."""
    cs = [mesh_renderer(mesh, color)] + list(components or [])
    return node(name, pos, rot, size, cs, children, active)


def box(name, pos, size, color, rot=(0, 0, 0), components=None, children=None, active=True):
    return shape(name, "Box", pos, size, color, rot, components, children, active)


def piece(name, pos, size, color, mesh="Box", rot=(0, 0, 0)):
    """A breakable piece of a room: the object `name` carries the size, its child "Mesh" the renderer.

    Rooms dent and shrink their pieces through the renderer's own scale (1 when whole), so the size
    must sit one level above it.
    """
    return node(name, pos, rot, size, children=[node("Mesh", components=[mesh_renderer(mesh, color)])])


def write_asset(rel_path, obj):
    """Writes `obj` as JSON to assets/<rel_path>; returns the path written."""
    path = os.path.join(ASSETS, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path


def clip(length, loop, curves, events=None):
    """An animation clip (".anim"). `curves`: list of {"path", "rotation"/"position": [(t, value)]}."""
    out = []
    for c in curves:
        cc = {"path": c["path"]}
        for key in ("rotation", "position"):
            if key in c:
                cc[key] = [{"time": t, "value": list(v)} for t, v in c[key]]
        out.append(cc)
    j = {"length": length, "loop": loop, "curves": out}
    if events:
        j["events"] = [{"time": t, "function": f, "argument": a} for t, f, a in events]
    return j


def controller(parameters, states, default_state, any_state=None):
    """An animator controller (".controller").

    parameters: list of (name, type, default) with type "bool" | "trigger" | "float" | "int".
    states: list of {"name", "motion" (resource path or None), "transitions": [...], "speed"}.
    """
    ps = []
    for name, kind, default in parameters:
        p = {"name": name, "type": kind}
        if kind != "trigger" and default is not None:
            p["default"] = default
        ps.append(p)
    ss = []
    for s in states:
        st = {"name": s["name"]}
        if s.get("motion"):
            st["motion"] = s["motion"]
        if "speed" in s:
            st["speed"] = s["speed"]
        st["transitions"] = s.get("transitions", [])
        ss.append(st)
    j = {"parameters": ps, "states": ss, "defaultState": default_state}
    if any_state:
        j["anyStateTransitions"] = any_state
    return j


def transition(to, conditions=(), has_exit_time=False, exit_time=1.0, duration=0.15):
    """conditions: list of (parameter, mode) or (parameter, mode, threshold)."""
    t = {"to": to, "hasExitTime": has_exit_time, "duration": duration, "conditions": []}
    if has_exit_time:
        t["exitTime"] = exit_time
    for c in conditions:
        cond = {"parameter": c[0], "mode": c[1]}
        if len(c) > 2:
            cond["threshold"] = c[2]
        t["conditions"].append(cond)
    return t
