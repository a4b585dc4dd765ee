"""The five room templates (one storey of an apartment block each) and the room table asset.

Every room: a root with the room component and a trigger box over the whole storey; the child "Solid"
(layer 8) is the storey as one solid block that falling bodies rest on;
the child "PiecePivot" holds the breakable pieces and the position shaker (kit.piece: the renderer's own scale stays 1 so that
dents and the fade-out read). The room's origin is the level of its floor; it is 12.5 high, 24 wide
(x) and 14 deep (z); its front faces -z, towards the camera.

Types by look: Base (grey concrete, door, awning, heavier), Normal (brick red and beige, windows,
balcony), Sleeping and Gym (open fronts showing an interior under "Scene"), Police (blue-grey, sign,
police light, an EnemyRoom with a spawn point).

Interiors: a transparent room holds "Scene"/<interior>/{"Resident", "Env"}. When tools/content/residents.py
offers `interiors(room_type)` (a list of interior nodes) it is used; otherwise plain furnished interiors
without residents are written.
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import piece  # noqa: E402

W, H, D = 24.0, 12.5, 14.0
SLAB = 0.8
WALL = 0.7
FRONT_Z = -D / 2
BACK_Z = D / 2

ROOM_PREFABS = {
    0: "Prefabs/Rooms/BaseRoom",
    1: "Prefabs/Rooms/NormalRoom",
    2: "Prefabs/Rooms/SleepingRoom",
    3: "Prefabs/Rooms/GymRoom",
    4: "Prefabs/Rooms/PoliceRoom",
}
ROOM_CONFIG = "Configs/RoomConfigSO"
# The layer of the solid blocks that ragdolls and loose parts land on (nothing else touches it).
SOLID_LAYER = 8
SOLID_NAME = "Solid"

PALETTES = {
    0: {"wall": "#8d9096", "slab": "#62656b", "trim": "#b9bcc2", "back": "#777a80", "glass": "#8fb3c9"},
    1: {"wall": "#b5523b", "slab": "#d9c3a0", "trim": "#efe1c6", "back": "#c9a98a", "glass": "#9ccbe8"},
    2: {"wall": "#e6c3dd", "slab": "#d6cbe6", "trim": "#ffffff", "back": "#f2d9ea", "glass": "#c9e6f7"},
    3: {"wall": "#ffc928", "slab": "#3b3f4a", "trim": "#1fb5e8", "back": "#ffe07a", "glass": "#bfefff"},
    4: {"wall": "#6f7f99", "slab": "#2c3e66", "trim": "#c7d0de", "back": "#8593aa", "glass": "#7fa2c4"},
}


def _find_header(name):
    hits = glob.glob(os.path.join(kit.ROOT, "app", "**", name), recursive=True)
    return bool(hits)


def shell(p, heavy=False):
    """Floor slab, ceiling, side walls and back wall."""
    slab = SLAB * (1.5 if heavy else 1.0)
    return [
        piece("Floor", (0, slab / 2, 0), (W, slab, D), p["slab"]),
        piece("Ceiling", (0, H - 0.25, 0), (W, 0.5, D), p["slab"]),
        piece("WallL", (-W / 2 + WALL / 2, H / 2, 0), (WALL, H - 0.5, D), p["wall"]),
        piece("WallR", (W / 2 - WALL / 2, H / 2, 0), (WALL, H - 0.5, D), p["wall"]),
        piece("WallBack", (0, H / 2, BACK_Z - WALL / 2), (W - 2 * WALL, H - 0.5, WALL), p["back"]),
        piece("CornerL", (-W / 2 + 0.3, H / 2, FRONT_Z + 0.3), (0.9, H, 0.9), p["trim"]),
        piece("CornerR", (W / 2 - 0.3, H / 2, FRONT_Z + 0.3), (0.9, H, 0.9), p["trim"]),
    ]


def window_row(p, centers, width=5.0, sill=3.2, top=10.0, prefix="Win"):
    """A front wall with windows at the given x centres: bands, piers, frames and glass."""
    out = []
    z = FRONT_Z + WALL / 2
    inner = W - 2 * WALL
    out.append(piece(prefix + "Sill", (0, (SLAB + sill) / 2, z), (inner, sill - SLAB, WALL), p["wall"]))
    out.append(piece(prefix + "Lintel", (0, (top + H - 0.5) / 2, z), (inner, H - 0.5 - top, WALL), p["wall"]))
    edges = [-inner / 2] + [c for x in centers for c in (x - width / 2, x + width / 2)] + [inner / 2]
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        if b - a > 0.05:
            out.append(piece("%sPier%d" % (prefix, i // 2), ((a + b) / 2, (sill + top) / 2, z), (b - a, top - sill, WALL),
                             p["wall"]))
    hgt = top - sill
    for i, x in enumerate(centers):
        n = "%s%d" % (prefix, i)
        out += [
            piece(n + "Glass", (x, (sill + top) / 2, z), (width - 0.4, hgt - 0.4, 0.12), p["glass"]),
            piece(n + "FrameTop", (x, top - 0.15, z - 0.3), (width, 0.3, 0.3), p["trim"]),
            piece(n + "FrameBottom", (x, sill + 0.15, z - 0.35), (width + 0.4, 0.3, 0.5), p["trim"]),
            piece(n + "FrameL", (x - width / 2 + 0.15, (sill + top) / 2, z - 0.3), (0.3, hgt, 0.3), p["trim"]),
            piece(n + "FrameR", (x + width / 2 - 0.15, (sill + top) / 2, z - 0.3), (0.3, hgt, 0.3), p["trim"]),
            piece(n + "Mullion", (x, (sill + top) / 2, z - 0.2), (0.2, hgt, 0.2), p["trim"]),
        ]
    return out


def balcony(p, x, width=8.0, rail="#e8e8e8"):
    z = FRONT_Z - 1.4
    return [
        piece("BalconySlab", (x, SLAB + 0.1, z), (width, 0.4, 2.8), p["slab"]),
        piece("BalconyRailFront", (x, SLAB + 1.6, z - 1.3), (width, 0.2, 0.2), rail),
        piece("BalconyRailL", (x - width / 2 + 0.1, SLAB + 1.6, z), (0.2, 0.2, 2.8), rail),
        piece("BalconyRailR", (x + width / 2 - 0.1, SLAB + 1.6, z), (0.2, 0.2, 2.8), rail),
    ] + [piece("BalconyBar%d" % i, (x - width / 2 + 0.5 + i * (width - 1) / 6, SLAB + 0.9, z - 1.3), (0.12, 1.4, 0.12),
               rail) for i in range(7)]


def open_front(p):
    """The front of a transparent room: a low parapet, a top beam and two thin posts."""
    z = FRONT_Z + 0.3
    inner = W - 2 * WALL
    return [
        piece("Parapet", (0, SLAB + 0.6, z), (inner, 1.2, 0.5), p["trim"]),
        piece("Beam", (0, H - 1.0, z), (inner, 1.0, 0.6), p["wall"]),
        piece("PostL", (-inner / 6, H / 2, z), (0.3, H - 1.0, 0.3), p["trim"]),
        piece("PostR", (inner / 6, H / 2, z), (0.3, H - 1.0, 0.3), p["trim"]),
    ]


def base_pieces(p):
    out = shell(p, heavy=True)
    out += window_row(p, [-7.0, 7.0], width=5.0, sill=3.6, top=9.5)
    out.remove(next(n for n in out if n["name"] == "WinPier1"))
    z = FRONT_Z + WALL / 2
    out += [
        piece("DoorWallTop", (0, 10.4, z), (8.6, H - 0.5 - 9.5 - 0.2, WALL), p["wall"]),
        piece("DoorFrame", (0, 4.6, z - 0.05), (4.6, 7.6, WALL + 0.1), "#3b2a1e"),
        piece("DoorLeafL", (-1.05, 4.4, z - 0.2), (2.0, 7.0, 0.2), "#6b4424"),
        piece("DoorLeafR", (1.05, 4.4, z - 0.2), (2.0, 7.0, 0.2), "#6b4424"),
        piece("DoorWallL", (-3.3, 5.35, z), (2.0, 9.5 - 1.2, WALL), p["wall"]),
        piece("DoorWallR", (3.3, 5.35, z), (2.0, 9.5 - 1.2, WALL), p["wall"]),
        piece("Awning", (0, 8.8, FRONT_Z - 1.5), (7.0, 0.35, 3.0), "#2f66b3", rot=(-8, 0, 0)),
        piece("Step1", (0, 0.3, FRONT_Z - 1.0), (6.0, 0.6, 2.0), p["slab"]),
        piece("Step2", (0, 0.75, FRONT_Z - 0.4), (5.0, 0.3, 1.0), p["slab"]),
        piece("Plinth", (0, 0.9, FRONT_Z - 0.1), (W + 0.4, 1.8, 0.6), "#55585e"),
        piece("Lamp", (-4.0, 7.8, FRONT_Z - 0.3), (0.5, 0.8, 0.5), "#ffe9a8"),
    ]
    return out


def normal_pieces(p):
    out = shell(p)
    out += window_row(p, [-7.2, 0.0, 7.2], width=5.0)
    out += balcony(p, 0.0)
    out += [piece("PlantPot", (2.5, SLAB + 0.8, FRONT_Z - 1.6), (0.8, 0.8, 0.8), "#8a4b2a"),
            piece("Plant", (2.5, SLAB + 1.6, FRONT_Z - 1.6), (1.0, 1.0, 1.0), "#3f9b3a", mesh="Sphere"),
            piece("ACUnit", (8.5, 10.7, FRONT_Z - 0.6), (2.2, 1.4, 1.0), "#dadada")]
    return out


def police_pieces(p):
    out = shell(p)
    out += window_row(p, [-7.2, 7.2], width=6.0)
    out += balcony(p, 0.0, width=9.0, rail="#c7d0de")
    out += [
        piece("SignBand", (0, 11.0, FRONT_Z - 0.2), (10.0, 1.6, 0.3), "#1c2e5e"),
        piece("SignText", (0, 11.0, FRONT_Z - 0.4), (8.0, 0.6, 0.1), "#ffffff"),
        piece("SirenBase", (0, SLAB + 1.9, FRONT_Z - 2.7), (1.6, 0.3, 0.6), "#222222"),
        piece("SirenRed", (-0.45, SLAB + 2.25, FRONT_Z - 2.7), (0.7, 0.4, 0.5), "#ff2a2a"),
        piece("SirenBlue", (0.45, SLAB + 2.25, FRONT_Z - 2.7), (0.7, 0.4, 0.5), "#2a6bff"),
        piece("Desk", (-5.0, SLAB + 1.0, 2.0), (5.0, 2.0, 2.2), "#4a5570"),
        piece("Locker", (8.0, SLAB + 3.0, 5.2), (3.0, 6.0, 1.4), "#9aa4b5"),
    ]
    return out


def sleeping_env():
    beds = []
    for i, x in enumerate((-6.5, 6.5)):
        n = "Bed%d" % i
        beds += [
            piece(n + "Frame", (x, SLAB + 0.6, 2.5), (4.2, 1.2, 7.0), "#8a5a3a"),
            piece(n + "Mattress", (x, SLAB + 1.35, 2.5), (3.9, 0.5, 6.7), "#ffffff"),
            piece(n + "Blanket", (x, SLAB + 1.65, 1.6), (4.0, 0.2, 4.6), "#6b8fe0" if i == 0 else "#e07a9f"),
            piece(n + "Pillow", (x, SLAB + 1.8, 5.0), (2.6, 0.5, 1.2), "#fff6e0"),
            piece(n + "Head", (x, SLAB + 2.2, 6.1), (4.2, 2.6, 0.4), "#8a5a3a"),
        ]
    return beds + [
        piece("Nightstand", (0, SLAB + 0.8, 5.2), (1.6, 1.6, 1.4), "#b07a4a"),
        piece("LampShade", (0, SLAB + 2.3, 5.2), (1.0, 0.8, 1.0), "#ffe08a", mesh="Cylinder"),
        piece("Rug", (0, SLAB + 0.05, 0.0), (6.0, 0.1, 4.0), "#c9a0dc"),
        piece("Moon", (-8.5, 9.0, 6.6), (1.6, 1.6, 0.2), "#fff3b0", mesh="Sphere"),
    ]


def gym_env():
    out = [
        piece("Mat", (0, SLAB + 0.05, 1.0), (16.0, 0.1, 8.0), "#2a2f3a"),
        piece("BenchSeat", (-5.5, SLAB + 1.0, 2.0), (1.4, 0.4, 5.0), "#e8283c"),
        piece("BenchLegs", (-5.5, SLAB + 0.45, 2.0), (0.6, 0.9, 4.0), "#555555"),
        piece("RackPostL", (-7.0, SLAB + 2.5, 4.5), (0.3, 5.0, 0.3), "#777777"),
        piece("RackPostR", (-4.0, SLAB + 2.5, 4.5), (0.3, 5.0, 0.3), "#777777"),
        piece("Bar", (-5.5, SLAB + 4.0, 4.5), (6.0, 0.2, 0.2), "#cccccc", rot=(0, 0, 90)),
        piece("Treadmill", (5.5, SLAB + 0.6, 3.0), (2.6, 1.2, 5.0), "#333a44"),
        piece("TreadmillArm", (5.5, SLAB + 2.6, 5.2), (2.6, 2.8, 0.3), "#1fb5e8"),
        piece("Mirror", (0, 6.0, BACK_Z - WALL - 0.1), (10.0, 6.0, 0.15), "#d8f3ff"),
    ]
    for i, x in enumerate((-1.5, 0.0, 1.5)):
        out.append(piece("Dumbbell%d" % i, (x, SLAB + 0.4, 4.8), (1.2, 0.6, 0.6), "#1a1a1a", mesh="Cylinder",
                         rot=(0, 0, 90)))
    return out


def solid():
    """The storey as one solid block for falling bodies: they come to rest on its top. A block, not two
    thin slabs, so that a body landing fast cannot end up inside a slab and be pushed out below it."""
    return kit.node(SOLID_NAME, layer=SOLID_LAYER, components=[kit.comp("BoxCollider", center=[0, H / 2, 0],
                                                                       size=[W, H, D])])


def interiors(room_type):
    try:
        import residents  # helper module of the resident characters, when present
        if hasattr(residents, "interiors"):
            return residents.interiors(room_type)
    except ImportError:
        pass
    env = sleeping_env() if room_type == 2 else gym_env()
    return [kit.node("Interior0", children=[kit.node("Resident"), kit.node("Env", children=env)])]


def room(room_type):
    p = PALETTES[room_type]
    pieces = {0: base_pieces, 1: normal_pieces, 4: police_pieces}.get(room_type)
    if pieces:
        pp = pieces(p)
    else:
        pp = shell(p) + open_front(p)
    fields = dict(height=H, pieceFadeoutDuraion=3.0, _explosionForceRange=[1, 3])
    # The pieces shake when hit; the room's volume and slabs stay where they are.
    pivot_comps = []
    if _find_header("PositionShaker.h"):
        pivot_comps.append(kit.comp("PositionShaker", _defalutShakeDuraiotn=0.5, _defalutShakeStrength=0.5))
    children = [kit.node("PiecePivot", components=pivot_comps, children=pp), solid()]
    if room_type == 4:
        kind = "EnemyRoom"
        fields.update(_enemyPrefab="Prefabs/Enemy/Police", _enemySpawnPos=kit.ref("EnemySpawnPos"), _enemyCount=3,
                      _enemyFlyUpForce=80)
        children.append(kit.node("EnemySpawnPos", (-8.0, SLAB, -2.0)))
    elif room_type in (2, 3):
        transparent = os.path.exists(os.path.join(kit.ROOT, "game/building/TransparentRoom.h"))
        kind = "TransparentRoom" if transparent else "Room"
        if transparent:
            fields.update(_humanFlyUpForce=10)
        children.append(kit.node("Scene", children=interiors(room_type)))
    else:
        kind = "Room"
    comps = [kit.comp(kind, **fields),
             kit.comp("BoxCollider", isTrigger=True, center=[0, H / 2, 0], size=[W, H, D])]
    names = {0: "BaseRoom", 1: "NormalRoom", 2: "SleepingRoom", 3: "GymRoom", 4: "PoliceRoom"}
    return kit.node(names[room_type], components=comps, children=children)


def main():
    for t, path in ROOM_PREFABS.items():
        kit.write_asset(path + ".prefab", room(t))
    kit.write_asset(ROOM_CONFIG + ".roomconfig",
                    {"_lstRoomConfig": [{"type": t, "prefab": path} for t, path in ROOM_PREFABS.items()]})
    print("rooms: five templates and", ROOM_CONFIG)


if __name__ == "__main__":
    main()
