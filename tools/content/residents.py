"""The residents of the transparent rooms and the interiors they live in.

Two resident templates on the shared skeleton (characters.py): "Prefabs/Residents/Sleeper" in pyjamas
and a night cap, "Prefabs/Residents/Lifter" in sportswear with a headband and dumbbells. Each carries an
animator and a ragdoll generator; the room's interior adds the `Resident` component with the per-object
reaction and initial emoji (and, for lifters, an AnimationSetter choosing their exercise).

Clips ("Animations/Residents/..."): Sleep (lying on the back, breathing), SleeperAngry (sits up in bed
and shakes both fists), Curl and Press (the lifters' exercises), LifterAngry (stomps and shakes fists),
FearRun (arms up, running). Every clip keys the "Model" child, which lies the sleepers down and stands
them up again. Controllers: "Sleeper" and "Lifter", both with the triggers "Angry" and "FearRun".

rooms.py calls `interiors(room_type)` for the alternative interiors under a transparent room's "Scene":
each is {"Resident": residents, "Env": furniture pieces}. Room coordinates: floor top at rooms.SLAB,
x across (-12..12), z from the open front (-7) to the back wall (7); standing residents face the camera
(-z). The game camera looks down from above the platform, so the room's front beam hides the upper
back of the room: residents stand and beds lie across the room near the front, where their bubbles
stay in view.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import kit  # noqa: E402
import ragdoll  # noqa: E402
import rooms  # noqa: E402
from kit import piece  # noqa: E402

RESIDENTS = "Prefabs/Residents/"
SLEEPER = RESIDENTS + "Sleeper"
LIFTER = RESIDENTS + "Lifter"
ANIM = "Animations/Residents/"

SLEEPING, GYM = 2, 3
# ReactionOnRoomAttacked and EmojiType numbers.
NONE, FEAR, ANGRY = 0, 1, 2
EMOJI_SLEEP, EMOJI_MUSCLE = 0, 2

SLAB = rooms.SLAB
# A sleeper's "Model" when lying on a mattress whose top is MATTRESS above the floor.
MATTRESS = 1.6
LYING_POS = (0, MATTRESS + 0.35, 0)
LYING_ROT = (-90, 0, 0)
# Facing the camera.
FRONT = (0, 180, 0)
# A sleeper's root turned so that it lies along x, the head towards +x or -x: feet at the root, the head
# 3.5 further.
HEAD_TO_PLUS_X = (0, -90, 0)
HEAD_TO_MINUS_X = (0, 90, 0)
HEAD_FROM_FEET = 3.5
# Depth of the standing residents and of the beds' middle.
RESIDENT_Z = -2.5
BED_Z = -1.0


# ---- clips and controllers -------------------------------------------------------------------------------

def _with_model(keys, pos, rot):
    """Adds the "Model" keys to every time of a pose clip."""
    curves = ch.pose_curves(keys)
    times = sorted(keys)
    curves.append({"path": "Model", "position": [(t, pos) for t in times], "rotation": [(t, rot) for t in times]})
    return curves


def _clip(name, keys, pos=(0, 0, 0), rot=(0, 0, 0), loop=True):
    path = ANIM + name
    kit.write_asset(path + ".anim", kit.clip(max(keys), loop, _with_model(keys, pos, rot)))
    return path


def write_clips():
    c = {}
    c["Sleep"] = _clip("Sleep", {
        0.0: {ch.SPINE1: (0, 0, 0), ch.HEAD: (0, 0, 8), ch.L_UPPERARM: (0, 0, -10), ch.R_UPPERARM: (0, 0, 10)},
        1.4: {ch.SPINE1: (-4, 0, 0), ch.HEAD: (0, 0, 10), ch.L_UPPERARM: (0, 0, -12), ch.R_UPPERARM: (0, 0, 12)},
        2.8: {ch.SPINE1: (0, 0, 0), ch.HEAD: (0, 0, 8), ch.L_UPPERARM: (0, 0, -10), ch.R_UPPERARM: (0, 0, 10)},
    }, LYING_POS, LYING_ROT)
    up_l = {ch.SPINE1: (88, 0, 0), ch.L_UPPERARM: (-165, 0, -25), ch.R_UPPERARM: (-140, 0, 25),
            ch.L_FOREARM: (-40, 0, 0), ch.R_FOREARM: (-70, 0, 0), ch.HEAD: (-10, 0, -8)}
    up_r = {ch.SPINE1: (88, 0, 0), ch.L_UPPERARM: (-140, 0, -25), ch.R_UPPERARM: (-165, 0, 25),
            ch.L_FOREARM: (-70, 0, 0), ch.R_FOREARM: (-40, 0, 0), ch.HEAD: (-10, 0, 8)}
    c["SleeperAngry"] = _clip("SleeperAngry", {0.0: up_l, 0.2: up_r, 0.4: up_l}, LYING_POS, LYING_ROT)

    down = {ch.L_UPPERARM: (-5, 0, -8), ch.R_UPPERARM: (-5, 0, 8), ch.L_FOREARM: (-10, 0, 0), ch.R_FOREARM: (-10, 0, 0)}
    curl_l = dict(down, **{ch.L_UPPERARM: (-10, 0, -8), ch.L_FOREARM: (-135, 0, 0)})
    curl_r = dict(down, **{ch.R_UPPERARM: (-10, 0, 8), ch.R_FOREARM: (-135, 0, 0)})
    c["Curl"] = _clip("Curl", {0.0: down, 0.45: curl_l, 0.9: down, 1.35: curl_r, 1.8: down})
    low = {ch.L_UPPERARM: (-25, 0, 0), ch.R_UPPERARM: (-25, 0, 0), ch.L_FOREARM: (-110, 0, 0),
           ch.R_FOREARM: (-110, 0, 0), ch.SPINE1: (0, 0, 0)}
    high = {ch.L_UPPERARM: (-175, 0, 0), ch.R_UPPERARM: (-175, 0, 0), ch.L_FOREARM: (-5, 0, 0),
            ch.R_FOREARM: (-5, 0, 0), ch.SPINE1: (-6, 0, 0)}
    c["Press"] = _clip("Press", {0.0: low, 0.8: high, 1.6: low})
    stomp_l = {ch.L_THIGH: (-35, 0, 0), ch.L_CALF: (30, 0, 0), ch.R_THIGH: (0, 0, 0), ch.R_CALF: (0, 0, 0),
               ch.L_UPPERARM: (-160, 0, -20), ch.R_UPPERARM: (-120, 0, 20), ch.L_FOREARM: (-50, 0, 0),
               ch.R_FOREARM: (-80, 0, 0), ch.SPINE1: (8, 0, 0), ch.HEAD: (-12, 0, 0)}
    stomp_r = {ch.L_THIGH: (0, 0, 0), ch.L_CALF: (0, 0, 0), ch.R_THIGH: (-35, 0, 0), ch.R_CALF: (30, 0, 0),
               ch.L_UPPERARM: (-120, 0, -20), ch.R_UPPERARM: (-160, 0, 20), ch.L_FOREARM: (-80, 0, 0),
               ch.R_FOREARM: (-50, 0, 0), ch.SPINE1: (8, 0, 0), ch.HEAD: (-12, 0, 0)}
    c["LifterAngry"] = _clip("LifterAngry", {0.0: stomp_l, 0.25: stomp_r, 0.5: stomp_l})
    run_a = {ch.L_THIGH: (-45, 0, 0), ch.R_THIGH: (40, 0, 0), ch.L_CALF: (10, 0, 0), ch.R_CALF: (60, 0, 0),
             ch.L_UPPERARM: (-170, 0, -30), ch.R_UPPERARM: (-150, 0, 30), ch.L_FOREARM: (-20, 0, 0),
             ch.R_FOREARM: (-30, 0, 0), ch.SPINE1: (12, 0, 0), ch.HEAD: (-15, 0, 0)}
    run_b = {ch.L_THIGH: (40, 0, 0), ch.R_THIGH: (-45, 0, 0), ch.L_CALF: (60, 0, 0), ch.R_CALF: (10, 0, 0),
             ch.L_UPPERARM: (-150, 0, -30), ch.R_UPPERARM: (-170, 0, 30), ch.L_FOREARM: (-30, 0, 0),
             ch.R_FOREARM: (-20, 0, 0), ch.SPINE1: (12, 0, 0), ch.HEAD: (-15, 0, 0)}
    c["FearRun"] = _clip("FearRun", {0.0: run_a, 0.22: run_b, 0.44: run_a})
    return c


def _reactions(idle_states, angry_clip, fear_clip):
    """The idle states, each leaving for "Angry" or "FearRun" on its trigger; both loop for ever."""
    states = []
    for name, motion in idle_states:
        states.append({"name": name, "motion": motion, "transitions": [
            kit.transition("Angry", [("Angry", "if")], duration=0.2),
            kit.transition("FearRun", [("FearRun", "if")], duration=0.15)]})
    states.append({"name": "Angry", "motion": angry_clip})
    states.append({"name": "FearRun", "motion": fear_clip})
    return states


def write_controllers(c):
    params = [("Angry", "trigger", None), ("FearRun", "trigger", None)]
    kit.write_asset(ANIM + "Sleeper.controller", kit.controller(
        params, _reactions([("Sleep", c["Sleep"])], c["SleeperAngry"], c["FearRun"]), "Sleep"))
    kit.write_asset(ANIM + "Lifter.controller", kit.controller(
        params, _reactions([("Curl", c["Curl"]), ("Press", c["Press"])], c["LifterAngry"], c["FearRun"]), "Curl"))


# ---- resident templates ----------------------------------------------------------------------------------

def night_cap():
    return kit.node("NightCap", (0, 1.22, -0.05), (-20, 0, 0), children=[
        kit.shape("Cap", "Cylinder", (0, 0.25, 0), (1.15, 0.5, 1.05), "#3b5fc0"),
        kit.shape("Tip", "Cylinder", (0, 0.65, -0.2), (0.6, 0.4, 0.6), "#3b5fc0", rot=(-25, 0, 0)),
        kit.shape("PomPom", "Sphere", (0, 0.9, -0.4), (0.4, 0.4, 0.4), "#ffffff"),
        kit.box("Band", (0, 0.02, 0), (1.22, 0.14, 1.1), "#ffffff"),
    ])


def headband():
    return kit.box("Headband", (0, 1.05, 0), (1.22, 0.18, 1.1), "#ffffff")


def dumbbell():
    """Held across the hand, along x."""
    grey = "#2a2d33"
    return kit.node("Dumbbell", ch.hand_pos(), children=[
        kit.shape("Grip", "Cylinder", (0, 0, 0), (0.14, 0.9, 0.14), "#9aa0a8", rot=(0, 0, 90)),
        kit.shape("PlateL", "Cylinder", (-0.42, 0, 0), (0.55, 0.18, 0.55), grey, rot=(0, 0, 90)),
        kit.shape("PlateR", "Cylinder", (0.42, 0, 0), (0.55, 0.18, 0.55), grey, rot=(0, 0, 90)),
    ])


def _rig_components(controller):
    comps = [kit.comp("Animator", controller=controller, cullingMode=ch.CULL_UPDATE_TRANSFORMS)]
    if os.path.exists(os.path.join(kit.ASSETS, ragdoll.RAGDOLL + ".prefab")):
        comps.append(kit.comp("RagdollGenerator", _ragdollTemplate=ragdoll.RAGDOLL))
    return comps


def write_templates():
    pyjamas = ch.LOOKS["pyjamas"]
    sleeper = ch.character("Sleeper", pyjamas, attachments={
        ch.HEAD: [night_cap()],
        ch.SPINE1: [kit.box("Button%d" % i, (0, 0.2 + i * 0.28, 0.34), (0.12, 0.12, 0.04), "#ffffff") for i in range(3)],
    }, components=_rig_components(ANIM + "Sleeper"))
    kit.write_asset(SLEEPER + ".prefab", sleeper)
    sport = ch.LOOKS["sport"]
    lifter = ch.character("Lifter", sport, attachments={
        ch.HEAD: [headband()],
        ch.SPINE1: [kit.box("Stripe", (0, 0.5, 0.34), (1.12, 0.16, 0.02), "#ffffff")],
        ch.L_FOREARM: [dumbbell()],
        ch.R_FOREARM: [dumbbell()],
    }, components=_rig_components(ANIM + "Lifter"))
    kit.write_asset(LIFTER + ".prefab", lifter)


def resident(template, name, pos, reaction, emoji, rot=FRONT, exercise=None):
    comps = [kit.comp("Resident", _reactionOnRoomAttacked=reaction, _initialEmojiType=emoji, _moveSpeed=10.0)]
    if exercise:
        comps.append(kit.comp("AnimationSetter", _animationAsset=ANIM + exercise))
    return kit.nested(template, name=name, pos=pos, rot=rot, components=comps)


def sleeper(name, bed_x, reaction, length=7.0, head_right=True, z=BED_Z):
    """A sleeper lying on the bed of `length` centred at (bed_x, z), the head on the pillow at its end."""
    if head_right:
        feet = bed_x + length / 2 - 0.9 - HEAD_FROM_FEET
        return resident(SLEEPER, name, (feet, SLAB, z), reaction, EMOJI_SLEEP, rot=HEAD_TO_PLUS_X)
    feet = bed_x - length / 2 + 0.9 + HEAD_FROM_FEET
    return resident(SLEEPER, name, (feet, SLAB, z), reaction, EMOJI_SLEEP, rot=HEAD_TO_MINUS_X)


def lifter(name, x, reaction, exercise="Curl", z=RESIDENT_Z):
    return resident(LIFTER, name, (x, SLAB, z), reaction, EMOJI_MUSCLE, exercise=exercise)


# ---- interiors -------------------------------------------------------------------------------------------

def bed(name, x, length, blanket, width=4.0, z=BED_Z, pillows=("right",)):
    """A bed along x centred at (x, z); its mattress top is MATTRESS above the floor."""
    out = [
        piece(name + "Frame", (x, SLAB + 0.6, z), (length, 1.2, width + 0.3), "#8a5a3a"),
        piece(name + "Mattress", (x, SLAB + 1.35, z), (length - 0.3, 0.5, width), "#ffffff"),
        piece(name + "Blanket", (x, SLAB + 1.65, z - 0.05), (length * 0.55, 0.2, width + 0.1), blanket),
    ]
    for side in pillows:
        sx = 1 if side == "right" else -1
        out += [piece(name + "Pillow" + side, (x + sx * (length / 2 - 0.9), SLAB + 1.8, z), (1.2, 0.5, width * 0.7),
                      "#fff6e0"),
                piece(name + "Head" + side, (x + sx * (length / 2 + 0.1), SLAB + 2.0, z), (0.4, 2.2, width + 0.3),
                      "#8a5a3a")]
    return out


def interior(name, residents, env):
    return kit.node(name, children=[kit.node("Resident", children=residents), kit.node("Env", children=env)])


def sleeping_interiors():
    # Twin beds: the left sleeper flees, the right one sits up angry.
    twin = interior("TwinBeds", [
        sleeper("SleeperL", -6.0, FEAR),
        sleeper("SleeperR", 6.0, ANGRY),
    ], bed("BedL", -6.0, 7.0, "#6b8fe0") + bed("BedR", 6.0, 7.0, "#e07a9f") + [
        piece("Nightstand", (0, SLAB + 0.8, 0.5), (1.6, 1.6, 1.4), "#b07a4a"),
        piece("LampShade", (0, SLAB + 2.3, 0.5), (1.0, 0.8, 1.0), "#ffe08a", mesh="Cylinder"),
        piece("Rug", (0, SLAB + 0.05, -4.5), (6.0, 0.1, 2.0), "#c9a0dc"),
        piece("Moon", (-8.5, 8.0, 6.6), (1.6, 1.6, 0.2), "#fff3b0", mesh="Sphere"),
        piece("Curtain", (4.0, 7.0, 6.55), (5.0, 6.0, 0.1), "#9a7ad0"),
    ])
    # One long bed, slept in head to toe: the left one wakes up angry, the right one sleeps through it all.
    double = interior("HeadToToe", [
        sleeper("SleeperL", 0.0, ANGRY, length=10.0, head_right=False, z=BED_Z - 0.9),
        sleeper("SleeperR", 0.0, NONE, length=10.0, head_right=True, z=BED_Z + 0.9),
    ], bed("Bed", 0.0, 10.0, "#e0a85a", width=5.0, pillows=("left", "right")) + [
        piece("Wardrobe", (-9.5, SLAB + 3.5, 4.6), (3.0, 7.0, 2.6), "#a0704a"),
        piece("WardrobeDoor", (-9.5, SLAB + 3.5, 3.25), (0.1, 6.4, 0.1), "#5a3a22"),
        piece("Clock", (8.5, 6.5, 6.55), (1.4, 1.4, 0.2), "#ffffff", mesh="Cylinder", rot=(90, 0, 0)),
        piece("Slippers", (3.5, SLAB + 0.1, -4.6), (1.2, 0.2, 0.8), "#ff8ab0"),
    ])
    # Three narrow beds end to end: two flee, the middle one keeps sleeping.
    dorm = interior("Dorm", [
        sleeper("SleeperL", -7.3, FEAR, length=6.9),
        sleeper("SleeperM", 0.0, NONE, length=6.9),
        sleeper("SleeperR", 7.3, FEAR, length=6.9),
    ], bed("BedL", -7.3, 6.9, "#6bc08f", width=3.4) + bed("BedM", 0.0, 6.9, "#f0c94a", width=3.4) +
        bed("BedR", 7.3, 6.9, "#6b8fe0", width=3.4) + [
        piece("Poster", (-3.8, 7.0, 6.55), (2.4, 3.0, 0.1), "#ff7a5a"),
        piece("NightLight", (3.8, SLAB + 0.6, 4.6), (0.8, 1.2, 0.8), "#fff3b0", mesh="Cylinder"),
    ])
    return [twin, double, dorm]


def gym_interiors():
    # Bench, rack and treadmill (the room script's own furnishing).
    weights = interior("Weights", [
        lifter("LifterCurl", -1.8, ANGRY),
        lifter("LifterPress", 2.4, FEAR, exercise="Press"),
        lifter("LifterCorner", -9.0, NONE),
    ], rooms.gym_env())
    boxing = interior("Boxing", [
        lifter("LifterL", -4.0, FEAR),
        lifter("LifterR", 4.0, ANGRY, exercise="Press"),
    ], [
        piece("Ring", (0, SLAB + 0.1, 2.0), (18.0, 0.2, 7.0), "#1fb5e8"),
        piece("BagChain", (7.5, 10.5, 4.0), (0.15, 2.5, 0.15), "#777777"),
        piece("Bag", (7.5, 6.5, 4.0), (1.6, 5.0, 1.6), "#c8281e", mesh="Cylinder"),
        piece("Kettlebell0", (-8.5, SLAB + 0.5, 4.5), (1.0, 1.0, 1.0), "#1a1a1a", mesh="Sphere"),
        piece("Kettlebell1", (-7.0, SLAB + 0.4, 4.5), (0.8, 0.8, 0.8), "#1a1a1a", mesh="Sphere"),
        piece("Rope", (0, SLAB + 2.5, 5.5), (16.0, 0.15, 0.15), "#ffffff"),
        piece("Clock", (-5.0, 8.5, 6.55), (1.4, 1.4, 0.2), "#ffffff", mesh="Cylinder", rot=(90, 0, 0)),
        piece("Banner", (0, 9.5, 6.55), (8.0, 1.4, 0.1), "#ffc928"),
    ])
    return [weights, boxing]


def interiors(room_type):
    """The alternative interiors of a transparent room of `room_type` (Sleeping or Gym)."""
    return sleeping_interiors() if room_type == SLEEPING else gym_interiors()


def main():
    write_controllers(write_clips())
    write_templates()
    print("residents:", SLEEPER, LIFTER, "and their clips")


if __name__ == "__main__":
    main()
