"""The pooled effect templates ("Prefabs/Effects/...") and the effect manager that plays them.

One template per EffectType: Explosion (debris boxes thrown by PieceEffect, fire and smoke particles),
Drill (sparks), ChainSaw (chips and sawdust), Bullet (a puff of dust and a few sparks), Hammer (dust and
chips). Every effect is visible for one second (the manager returns it to its pool then), so the
particles live less than that and PieceEffect runs for one second too. Particles simulate in world space,
so an effect taken from its pool and moved elsewhere leaves nothing behind.

"Prefabs/Effects/EffectManager" is the persistent manager; the level scene nests it (scene.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

EFFECTS = "Prefabs/Effects/"
PIECES = EFFECTS + "Pieces/"
MANAGER = EFFECTS + "EffectManager"

# EffectType order.
TEMPLATES = ["Explosion", "Drill", "ChainSaw", "Bullet", "Hammer"]
MANAGER_FIELDS = ["_explosionPrefab", "_drillPrefab", "_chainsawPrefab", "_bulletPrefab", "_hammerPrefab"]

SPHERE, CONE, BOX = 0, 1, 2
WORLD = 1


def particles(count, speed, lifetime, size, colors, gravity=0.0, shape=SPHERE, radius=0.5, angle=25.0):
    """A one-shot burst that plays each time its object is activated."""
    return kit.comp(
        "ParticleSystem",
        main={"duration": 1.0, "loop": False, "playOnAwake": True, "startLifetime": list(lifetime),
              "startSpeed": list(speed), "startSize": list(size), "startColor": list(colors),
              "gravityModifier": gravity, "simulationSpace": WORLD, "maxParticles": count},
        emission={"enabled": True, "rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": count}]},
        shape={"enabled": True, "shapeType": shape, "radius": radius, "angle": angle})


def piece_effect(count, force, pieces, start_scale, end_scale=0.0):
    return kit.comp("PieceEffect", _force=force, _count=count, _duration=1.0, _startScale=start_scale,
                    _endScale=end_scale, _piecePrefabs=[PIECES + p for p in pieces])


def debris(name, mesh, size, color, mass=1.0):
    """A thrown piece: a body without collider (it flies through everything for its one second).

    PieceEffect scales the piece's root, so the shape's own size sits on its child.
    """
    return kit.node(name, components=[kit.comp("Rigidbody", cosmetic=True, mass=mass, drag=0.2, angularDrag=0.5)],
                    children=[kit.shape("Mesh", mesh, (0, 0, 0), size, color)])


def write_pieces():
    kinds = {
        "Concrete": ("Box", (1.6, 1.0, 1.2), "#8d9096"),
        "Brick": ("Box", (1.8, 0.8, 0.9), "#b5523b"),
        "Plaster": ("Box", (1.4, 0.5, 1.4), "#efe1c6"),
        "Glass": ("Box", (1.2, 1.2, 0.15), "#bfe4f5"),
        "Chip": ("Box", (0.5, 0.25, 0.4), "#d6b57a"),
        "Grit": ("Box", (0.35, 0.35, 0.35), "#9a9ca0"),
    }
    for name, (mesh, size, color) in kinds.items():
        kit.write_asset(PIECES + name + ".prefab", debris(name, mesh, size, color))


def explosion():
    return kit.node("Explosion", components=[
        piece_effect(14, 16.0, ["Concrete", "Brick", "Plaster", "Glass"], 1.0),
    ], children=[
        kit.node("Fire", components=[particles(36, (8, 18), (0.35, 0.75), (1.2, 2.6), ("#ff6a00", "#ffe14a"),
                                               gravity=0.2, radius=1.0)]),
        kit.node("Smoke", components=[particles(18, (2, 6), (0.6, 0.95), (2.0, 3.6), ("#4a4a4e", "#8e8e92"),
                                                gravity=-0.1, radius=1.5)]),
    ])


def drill():
    return kit.node("Drill", components=[
        particles(14, (5, 10), (0.2, 0.45), (0.18, 0.35), ("#fff2a0", "#ff9a1a"), gravity=1.2, radius=0.2),
    ], children=[kit.node("Grit", components=[piece_effect(3, 3.0, ["Grit"], 0.8)])])


def chainsaw():
    return kit.node("ChainSaw", components=[
        piece_effect(6, 5.0, ["Chip", "Grit"], 1.0),
    ], children=[
        kit.node("Sawdust", components=[particles(16, (3, 7), (0.3, 0.6), (0.25, 0.5), ("#e8cf9a", "#b89868"),
                                                  gravity=0.8, radius=0.3)]),
    ])


def bullet():
    return kit.node("Bullet", components=[
        particles(10, (2, 5), (0.2, 0.4), (0.25, 0.5), ("#dcdcdc", "#9a9ca0"), gravity=0.3, radius=0.15),
    ], children=[
        kit.node("Sparks", components=[particles(6, (4, 8), (0.1, 0.25), (0.12, 0.2), ("#fff6c0", "#ffc43a"),
                                                 radius=0.1)]),
    ])


def hammer():
    return kit.node("Hammer", components=[
        piece_effect(5, 6.0, ["Concrete", "Grit"], 0.6),
    ], children=[
        kit.node("Dust", components=[particles(18, (1, 3.5), (0.5, 0.95), (0.9, 1.8), ("#d9cdb4", "#a89f8c"),
                                               gravity=-0.05, radius=0.6)]),
    ])


def manager():
    fields = {f: EFFECTS + t for f, t in zip(MANAGER_FIELDS, TEMPLATES)}
    return kit.node("EffectManager", components=[kit.comp("EffectManager", **fields)])


def main():
    write_pieces()
    for build in (explosion, drill, chainsaw, bullet, hammer):
        node = build()
        kit.write_asset(EFFECTS + node["name"] + ".prefab", node)
    kit.write_asset(MANAGER + ".prefab", manager())
    print("effects: five effect templates, their pieces and", MANAGER)


if __name__ == "__main__":
    main()
