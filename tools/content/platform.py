"""The work platform (with the iron ball hanging above it), the development switches and the projectiles.

"Prefabs/Platform/WorkPlatform": the root is the moving platform; its origin is the underside of the deck
(so its height minus the roof's is the gap the workers must bridge). It carries the WorkPlatform, a
kinematic body with the deck's box (what a room's trigger sees), and the HumanKillerTrigger: a deck that
comes down on a working rope worker kills it. "Pieces" holds the breakable parts (deck plates, hazard
edges, railings, beams, winch) as direct children; "Lights" go out and "Wreck" (smoke and fire) shows
when it is destroyed; "SpawnPoints" are the three stands at the front; "PlatformWorkers" parents the
throwers. Rope workers hang under an object the platform makes beside itself (it must not move with it).

The iron ball rides above the deck's back half as a child of the platform until it is released, which
detaches it; its chain rises out of view. It carries a kinematic body, its sphere, the RoomDestroyer
and the IronBall.

"Prefabs/Platform/DevTriggers": the EventTrigger and Trigger switches. "Prefabs/Projectile/Bullet",
"Prefabs/Projectile/Bomb", "Prefabs/Projectile/Stone": the enemies' tracer, the bomb with its fuse spark,
the slingshot stone.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

PLATFORM = "Prefabs/Platform/WorkPlatform"
DEV_TRIGGERS = "Prefabs/Platform/DevTriggers"
BULLET = "Prefabs/Projectile/Bullet"
BOMB = "Prefabs/Projectile/Bomb"
STONE = "Prefabs/Projectile/Stone"

DECK_W, DECK_D, DECK_T = 26.0, 16.0, 1.0
BEAM_DEPTH = 0.9
# Half-extents of the footprint (turned by 45 degrees: it reaches about 9.9 along x and z).
FOOTPRINT = [7.0, 0.5, 7.0]
STEEL = "#8c939b"
STEEL_DARK = "#6f767e"
HAZARD_YELLOW = "#f2c40c"
HAZARD_BLACK = "#1c1c1c"
RAIL = "#d9dde2"
WINCH = "#f2b705"

# AudioType numbers.
AUDIO_BULLET_1, AUDIO_BULLET_2 = 4, 5


def deck_plates():
    out = []
    cols, rows = 4, 2
    w, d = DECK_W / cols, DECK_D / rows
    for i in range(cols):
        for j in range(rows):
            x = -DECK_W / 2 + w * (i + 0.5)
            z = -DECK_D / 2 + d * (j + 0.5)
            colour = STEEL if (i + j) % 2 == 0 else STEEL_DARK
            out.append(kit.box("Plate%d%d" % (i, j), (x, DECK_T / 2, z), (w - 0.05, DECK_T, d - 0.05), colour))
    return out


def hazard_edges():
    """Yellow-black blocks along the four edges of the deck."""
    out = []
    y, h, t = DECK_T + 0.15, 0.3, 0.6
    n = 13
    for side, z in (("Front", -DECK_D / 2 + t / 2), ("Back", DECK_D / 2 - t / 2)):
        for i in range(n):
            x = -DECK_W / 2 + (i + 0.5) * DECK_W / n
            out.append(kit.box("Edge%s%d" % (side, i), (x, y, z), (DECK_W / n, h, t),
                               HAZARD_YELLOW if i % 2 == 0 else HAZARD_BLACK))
    m = 8
    for side, x in (("Left", -DECK_W / 2 + t / 2), ("Right", DECK_W / 2 - t / 2)):
        for i in range(m):
            z = -DECK_D / 2 + t + (i + 0.5) * (DECK_D - 2 * t) / m
            out.append(kit.box("Edge%s%d" % (side, i), (x, y, z), (t, h, (DECK_D - 2 * t) / m),
                               HAZARD_BLACK if i % 2 == 0 else HAZARD_YELLOW))
    return out


def railings():
    """Posts and two rails along the back and the sides; the front stays open for the throwers."""
    out = []
    base = DECK_T + 0.3
    post_h = 2.4
    inset = 0.35
    xs = [-DECK_W / 2 + inset + k * (DECK_W - 2 * inset) / 6 for k in range(7)]
    zs = [-DECK_D / 2 + inset + k * (DECK_D - 2 * inset) / 4 for k in range(5)]
    for k, x in enumerate(xs):
        out.append(kit.box("PostBack%d" % k, (x, base + post_h / 2, DECK_D / 2 - inset), (0.25, post_h, 0.25), RAIL))
    for side, x in (("Left", -DECK_W / 2 + inset), ("Right", DECK_W / 2 - inset)):
        for k, z in enumerate(zs[:-1]):
            out.append(kit.box("Post%s%d" % (side, k), (x, base + post_h / 2, z), (0.25, post_h, 0.25), RAIL))
    for level, y in (("Low", base + 1.1), ("High", base + post_h - 0.1)):
        out.append(kit.box("RailBack" + level, (0, y, DECK_D / 2 - inset), (DECK_W - 2 * inset, 0.16, 0.16), RAIL))
        for side, x in (("Left", -DECK_W / 2 + inset), ("Right", DECK_W / 2 - inset)):
            out.append(kit.box("Rail%s%s" % (side, level), (x, y, 0), (0.16, 0.16, DECK_D - 2 * inset), RAIL))
    return out


def under_structure():
    return [kit.box("BeamL", (-7, -BEAM_DEPTH / 2, 0), (0.8, BEAM_DEPTH, DECK_D - 1), STEEL_DARK),
            kit.box("BeamR", (7, -BEAM_DEPTH / 2, 0), (0.8, BEAM_DEPTH, DECK_D - 1), STEEL_DARK),
            kit.box("Winch", (9.5, DECK_T + 1.0, 5.5), (3.0, 2.0, 2.4), WINCH),
            kit.shape("Drum", "Cylinder", (9.5, DECK_T + 2.4, 5.5), (1.4, 0.9, 1.4), HAZARD_BLACK, rot=(0, 0, 90))]


def lights():
    return kit.node("Lights", children=[
        kit.shape("BeaconL", "Sphere", (-DECK_W / 2 + 0.35, DECK_T + 3.2, DECK_D / 2 - 0.35), (0.6, 0.6, 0.6), "#ff8a00"),
        kit.shape("BeaconR", "Sphere", (DECK_W / 2 - 0.35, DECK_T + 3.2, DECK_D / 2 - 0.35), (0.6, 0.6, 0.6), "#ff8a00")])


def plume(count, rate, speed, lifetime, size, colours, rise, radius, grow, fade_to=0.0):
    """A looping emitter of puffs that drift up, grow and fade out (world space, so they trail behind)."""
    return kit.comp(
        "ParticleSystem",
        main={"duration": 1.0, "loop": True, "playOnAwake": True, "startLifetime": list(lifetime),
              "startSpeed": list(speed), "startSize": list(size), "startColor": list(colours),
              "gravityModifier": -rise, "simulationSpace": 1, "maxParticles": count},
        emission={"enabled": True, "rateOverTime": rate, "bursts": []},
        shape={"enabled": True, "shapeType": 0, "radius": radius},
        sizeOverLifetime={"enabled": True, "endMultiplier": grow},
        colorOverLifetime={"enabled": True, "endAlpha": fade_to})


def wreck():
    """Smoke and flames over the destroyed platform."""
    smoke = [kit.rgba("#5a5a5e", 0.85), kit.rgba("#9a9a9e", 0.7)]
    fire = [kit.rgba("#ff5a14"), kit.rgba("#ffc020")]
    return kit.node("Wreck", active=False, children=[
        kit.node("Smoke%d" % k, pos, components=[plume(40, 9.0, (0.4, 1.2), (2.5, 4.0), (1.8, 3.0), smoke, 0.15,
                                                      1.2, 2.8)])
        for k, pos in enumerate(((-6, 2.0, 1), (3, 2.2, 0.5)))] + [
        kit.node("Flames%d" % k, pos, components=[plume(24, 20.0, (0.3, 0.8), (0.35, 0.7), (0.8, 1.5), fire, 0.25,
                                                       0.7, 0.3)])
        for k, pos in enumerate(((-4.5, 1.4, 0.5), (4.0, 1.4, -0.5), (0.5, 1.3, 2.0)))])


def iron_ball():
    chain = [kit.box("Link%d" % k, (0, 0.55 + k * 0.22, 0), (0.06, 0.24, 0.12 if k % 2 else 0.04), "#3c3f44",
                     rot=(0, 90 * (k % 2), 0)) for k in range(0, 24)]
    return kit.node("IronBall", (0, 9.5, 4.0), scale=(7, 7, 7), components=[
        kit.comp("Rigidbody", isKinematic=True, useGravity=False),
        kit.comp("SphereCollider", radius=0.5),
        kit.comp("RoomDestroyer"),
        kit.comp("IronBall", _moveSpeed=0.0, _acceleration=9.8, _cameraFollowIronBallOffset=10.0),
        kit.mesh_renderer("Sphere", "#26282c")], children=[
        kit.shape("Band", "Cylinder", (0, 0, 0), (1.02, 0.05, 1.02), "#3c3f44"),
        kit.box("Eye", (0, 0.5, 0), (0.12, 0.12, 0.2), "#3c3f44"),
        kit.node("Chain", children=chain)])


def spawn_points():
    z = -DECK_D / 2 + 2.5
    return kit.node("SpawnPoints", children=[kit.node("Spawn%d" % k, (x, DECK_T + 0.3, z)) for k, x in
                                             enumerate((-7.0, 0.0, 7.0))])


def platform():
    pieces = deck_plates() + hazard_edges() + railings() + under_structure()
    comps = [
        kit.comp("WorkPlatform", _startDistance2Building=50.0, platfromSize=FOOTPRINT, _moveSpeed=10.0,
                 _platformReturnSpeed=-40.0, _platformWorkerParent=kit.ref("PlatformWorkers"),
                 _lstPlatfromWorkerSpawnPoint=[kit.ref("SpawnPoints/Spawn%d" % k) for k in range(3)],
                 _pieceParent=kit.ref("Pieces"), _explosionForceRange=[1.0, 3.0],
                 _lstObject2HideOnDie=[kit.ref("Lights")], _lstObject2ShowOnDie=[kit.ref("Wreck")]),
        kit.comp("Rigidbody", isKinematic=True, useGravity=False),
        # Down to the beams' undersides: the first part to reach a roof breaks the platform, so the deck
        # never shows sunk into the room below.
        kit.comp("BoxCollider", center=[0, (DECK_T - BEAM_DEPTH) / 2, 0], size=[DECK_W, DECK_T + BEAM_DEPTH, DECK_D]),
        kit.comp("HumanKillerTrigger"),
    ]
    root = kit.node("WorkPlatform", components=comps, children=[
        kit.node("Pieces", children=pieces), lights(), wreck(), spawn_points(), kit.node("PlatformWorkers"),
        iron_ball()])
    kit.write_asset(PLATFORM + ".prefab", root)


def dev_triggers():
    kit.write_asset(DEV_TRIGGERS + ".prefab", kit.node("DevTriggers", components=[
        kit.comp("EventTrigger", genDrill=False, genChain=False, genBomb=False),
        kit.comp("Trigger", ReleaseIronballTrigger=False)]))


def projectiles():
    kit.write_asset(BULLET + ".prefab", kit.node("Bullet", components=[
        kit.comp("Bullet", _speed=45.0, _lstAudioType=[AUDIO_BULLET_1, AUDIO_BULLET_2])], children=[
        kit.box("Tracer", (0, 0, -0.6), (0.14, 0.14, 1.6), "#ffd84a"),
        kit.box("Head", (0, 0, 0.15), (0.2, 0.2, 0.3), "#fff3b0")]))
    kit.write_asset(BOMB + ".prefab", kit.node("Bomb", components=[
        kit.comp("Bomb", _vAcc=-9.8, _angularSpeedRange=[90.0, 360.0], _shakeDuration=0.25, _shakeStrength=0.6)],
        children=[kit.shape("Ball", "Sphere", (0, 0, 0), (1.3, 1.3, 1.3), "#151515"),
                  kit.box("Cap", (0, 0.62, 0), (0.3, 0.16, 0.3), "#3a3a3a"),
                  kit.box("Fuse", (0, 0.85, 0), (0.08, 0.35, 0.08), "#c9b38a"),
                  kit.shape("Spark", "Sphere", (0, 1.06, 0), (0.32, 0.32, 0.32), "#ffb020")]))
    kit.write_asset(STONE + ".prefab", kit.node("Stone", components=[
        kit.comp("SlingshotBullet", _speed=30.0, _lstAudioType=[AUDIO_BULLET_1])], children=[
        kit.shape("Rock", "Sphere", (0, 0, 0), (0.6, 0.55, 0.6), "#8a8d91")]))


def main():
    platform()
    dev_triggers()
    projectiles()
    print("platform: WorkPlatform with the iron ball, DevTriggers, Bullet, Bomb, Stone")


if __name__ == "__main__":
    main()
