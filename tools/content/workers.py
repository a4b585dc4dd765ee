"""The five worker templates ("Prefabs/Workers/...") with their tools, clips and controllers, and the rope
segment.

Every worker is the shared character (characters.py) in a yellow helmet and orange overalls, carrying its
tool in the right hand; the tool is part of the forearm, so it falls with the ragdoll.

Rope workers (drill, chainsaw, hammer) hang in a harness: the child "Rope" (WorkerRope) holds "RopePivot"
at the upper back, where the segments start. They strike while "IsOnGround" is true; the strike clip's
event "Attack" lands each blow. Their root has a kinematic body with a trigger box (so that their own
contacts are theirs, not the platform's) and a HumanKiller.

Platform workers (bomb, slingshot) idle until the trigger "Attack" plays the throw; its event
"GenerateProjectile" releases the projectile from "ProjectilePivot".
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import kit  # noqa: E402

WORKERS = "Prefabs/Workers/"
ROPE_SEGMENT = WORKERS + "RopeSegment"
RAGDOLL = "Prefabs/Ragdoll/HumanRagdoll"
BOMB = "Prefabs/Projectile/Bomb"
STONE = "Prefabs/Projectile/Stone"

ANIM = "Animations/Workers/"

# One rope segment is this long in the world at full scale (the WorkerRope defaults).
ROPE_LENGTH = 8.577407
ROPE_SCALE = 0.26

# EffectType numbers.
EFFECT_DRILL, EFFECT_CHAINSAW, EFFECT_HAMMER = 1, 2, 4

STEEL = "#9aa0a8"
DARK = "#2b2d31"
TOOL_ORANGE = "#e8501c"
TOOL_RED = "#c8281e"
WOOD = "#8a5a2b"


def has_ragdoll():
    return (os.path.exists(os.path.join(kit.ROOT, "game/effects/RagdollGenerator.h")) and
            os.path.exists(os.path.join(kit.ASSETS, RAGDOLL + ".prefab")))


def in_hand(name, children, rot=(0, 0, 0)):
    """A tool held in the right hand; its children run along the forearm's -y."""
    return kit.node(name, ch.hand_pos(), rot, children=children)


# Tools (in the forearm's frame: the hand at the origin, "down the arm" is -y).
def drill():
    return in_hand("Drill", [
        kit.box("Handle", (0, 0.05, 0), (0.9, 0.16, 0.16), DARK),
        kit.box("Body", (0, -0.45, 0), (0.5, 0.8, 0.5), TOOL_ORANGE),
        kit.box("Motor", (0, -0.2, -0.3), (0.36, 0.4, 0.2), DARK),
        kit.shape("Bit", "Cylinder", (0, -1.7, 0), (0.16, 0.85, 0.16), STEEL),
        kit.box("Tip", (0, -2.6, 0), (0.1, 0.12, 0.1), "#dfe3e8")])


def chainsaw():
    return in_hand("ChainSaw", [
        kit.box("Body", (0, -0.3, 0), (0.45, 0.6, 0.7), TOOL_ORANGE),
        kit.box("Grip", (0, 0.1, 0.15), (0.12, 0.2, 0.5), DARK),
        kit.box("Bar", (0, -1.35, 0.05), (0.1, 1.6, 0.34), STEEL),
        kit.box("Chain", (0, -1.35, 0.05), (0.12, 1.64, 0.4), DARK)])


def sledgehammer():
    return in_hand("Sledgehammer", [
        kit.shape("Handle", "Cylinder", (0, -0.9, 0), (0.14, 1.1, 0.14), WOOD),
        kit.box("Head", (0, -2.0, 0), (0.5, 0.5, 1.1), DARK),
        kit.box("Face", (0, -2.0, 0.58), (0.44, 0.44, 0.06), STEEL)])


def bomb_in_hand():
    return in_hand("HeldBomb", [
        kit.shape("Ball", "Sphere", (0, -0.25, 0), (0.6, 0.6, 0.6), "#151515"),
        kit.box("Fuse", (0, 0.1, 0), (0.08, 0.25, 0.08), "#c9b38a")])


def bomb_bag():
    return kit.node("BombBag", (-0.55, 0.15, 0.1), children=[
        kit.box("Bag", (0, 0, 0), (0.45, 0.7, 0.6), "#6b4a2a"),
        kit.box("Strap", (0.45, 0.55, 0), (1.0, 0.1, 0.62), "#4a3020"),
        kit.shape("BombA", "Sphere", (0, 0.42, 0.1), (0.4, 0.4, 0.4), "#151515"),
        kit.shape("BombB", "Sphere", (0, 0.38, -0.16), (0.36, 0.36, 0.36), "#151515")])


def slingshot():
    """Held in the left hand, the fork pointing forward."""
    return kit.node("Slingshot", ch.hand_pos(), (-90, 0, 0), children=[
        kit.box("Handle", (0, -0.25, 0), (0.14, 0.5, 0.14), WOOD),
        kit.box("ForkL", (-0.16, -0.6, 0), (0.1, 0.35, 0.1), WOOD),
        kit.box("ForkR", (0.16, -0.6, 0), (0.1, 0.35, 0.1), WOOD),
        kit.box("Band", (0, -0.75, 0.1), (0.36, 0.05, 0.05), "#d23a2a")])


# Clips.
def hang_clip():
    """Hanging in the harness: arms holding the rope above, legs dangling."""
    a = {ch.L_UPPERARM: (-150, 0, 8), ch.R_UPPERARM: (-150, 0, -8), ch.L_FOREARM: (-15, 0, 0),
         ch.R_FOREARM: (-15, 0, 0), ch.L_THIGH: (-12, 0, 0), ch.R_THIGH: (-6, 0, 0), ch.L_CALF: (14, 0, 0),
         ch.R_CALF: (10, 0, 0)}
    b = dict(a)
    b.update({ch.L_THIGH: (-6, 0, 0), ch.R_THIGH: (-12, 0, 0), ch.L_CALF: (10, 0, 0), ch.R_CALF: (14, 0, 0)})
    return ch.pose_clip({0.0: a, 0.8: b, 1.6: a}, loop=True)


def drill_strike():
    """Leaning on the jackhammer; it bucks once per blow."""
    down = {ch.SPINE1: (22, 0, 0), ch.R_UPPERARM: (-28, 0, 0), ch.R_FOREARM: (-22, 0, 0),
            ch.L_UPPERARM: (-32, 0, 14), ch.L_FOREARM: (-30, 0, 0), ch.L_THIGH: (-14, 0, 0), ch.R_THIGH: (6, 0, 0),
            ch.L_CALF: (16, 0, 0)}
    up = dict(down)
    up.update({ch.SPINE1: (16, 0, 0), ch.R_UPPERARM: (-36, 0, 0), ch.L_UPPERARM: (-40, 0, 14)})
    return ch.pose_clip({0.0: up, 0.2: down, 0.4: up}, loop=True, events=[(0.2, "Attack", "")])


def chainsaw_strike():
    """Sawing: the bar rocks forward and back."""
    a = {ch.SPINE1: (25, 0, 0), ch.R_UPPERARM: (-45, 0, 0), ch.R_FOREARM: (-25, 0, 0),
         ch.L_UPPERARM: (-50, 0, 16), ch.L_FOREARM: (-35, 0, 0), ch.L_THIGH: (-18, 0, 0), ch.L_CALF: (20, 0, 0)}
    b = dict(a)
    b.update({ch.R_UPPERARM: (-25, 0, 0), ch.R_FOREARM: (-35, 0, 0), ch.L_UPPERARM: (-30, 0, 16)})
    return ch.pose_clip({0.0: a, 0.15: b, 0.3: a}, loop=True, events=[(0.15, "Attack", "")])


def hammer_strike():
    """Overhead swing down onto the roof."""
    raised = {ch.SPINE1: (-10, 0, 0), ch.R_UPPERARM: (-175, 0, 0), ch.R_FOREARM: (-30, 0, 0),
              ch.L_UPPERARM: (-165, 0, 10), ch.L_FOREARM: (-20, 0, 0), ch.L_THIGH: (-10, 0, 0), ch.R_THIGH: (8, 0, 0)}
    hit = {ch.SPINE1: (30, 0, 0), ch.R_UPPERARM: (-40, 0, 0), ch.R_FOREARM: (-10, 0, 0),
           ch.L_UPPERARM: (-45, 0, 10), ch.L_FOREARM: (-10, 0, 0), ch.L_THIGH: (-22, 0, 0), ch.R_THIGH: (10, 0, 0)}
    rest = {ch.SPINE1: (12, 0, 0), ch.R_UPPERARM: (-70, 0, 0), ch.R_FOREARM: (-20, 0, 0),
            ch.L_UPPERARM: (-70, 0, 10), ch.L_FOREARM: (-20, 0, 0), ch.L_THIGH: (-12, 0, 0), ch.R_THIGH: (6, 0, 0)}
    return ch.pose_clip({0.0: rest, 0.35: raised, 0.55: hit, 0.9: rest}, loop=True, events=[(0.55, "Attack", "")])


def bomb_throw():
    """Overarm throw; the bomb leaves the hand at the top of the swing."""
    rest = {ch.R_UPPERARM: (0, 0, 6), ch.R_FOREARM: (0, 0, 0), ch.SPINE1: (0, 0, 0)}
    back = {ch.R_UPPERARM: (50, 0, 10), ch.R_FOREARM: (-40, 0, 0), ch.SPINE1: (-12, 0, 0)}
    top = {ch.R_UPPERARM: (-160, 0, 0), ch.R_FOREARM: (-20, 0, 0), ch.SPINE1: (6, 0, 0)}
    follow = {ch.R_UPPERARM: (-80, 0, 0), ch.R_FOREARM: (-5, 0, 0), ch.SPINE1: (18, 0, 0)}
    return ch.pose_clip({0.0: rest, 0.25: back, 0.4: top, 0.5: follow, 0.75: rest}, loop=False,
                        events=[(0.4, "GenerateProjectile", "")])


def slingshot_throw():
    """Draw the band back, release."""
    aim = {ch.L_UPPERARM: (-85, 0, 0), ch.L_FOREARM: (0, 0, 0), ch.R_UPPERARM: (-80, 0, 0),
           ch.R_FOREARM: (-20, 0, 0)}
    drawn = dict(aim)
    drawn.update({ch.R_UPPERARM: (-70, 0, 0), ch.R_FOREARM: (-110, 0, 0)})
    rest = {ch.L_UPPERARM: (-30, 0, 0), ch.L_FOREARM: (-20, 0, 0), ch.R_UPPERARM: (0, 0, 6), ch.R_FOREARM: (0, 0, 0)}
    return ch.pose_clip({0.0: rest, 0.15: aim, 0.35: drawn, 0.4: aim, 0.6: rest}, loop=False,
                        events=[(0.4, "GenerateProjectile", "")])


def rope_controller(name, strike):
    kit.write_asset(ANIM + name + ".controller", kit.controller(
        [("IsOnGround", "bool", False)],
        [{"name": "Hang", "motion": ANIM + "Hang",
          "transitions": [kit.transition("Strike", [("IsOnGround", "if")], duration=0.1)]},
         {"name": "Strike", "motion": ANIM + strike,
          "transitions": [kit.transition("Hang", [("IsOnGround", "ifNot")], duration=0.1)]}],
        "Hang"))
    return ANIM + name


def throw_controller(name, throw):
    kit.write_asset(ANIM + name + ".controller", kit.controller(
        [("Attack", "trigger", None)],
        [{"name": "Idle", "motion": ch.CLIP_IDLE,
          "transitions": [kit.transition("Throw", [("Attack", "if")], duration=0.05)]},
         {"name": "Throw", "motion": ANIM + throw,
          "transitions": [kit.transition("Idle", has_exit_time=True, exit_time=1.0, duration=0.1)]}],
        "Idle"))
    return ANIM + name


def write_clips():
    kit.write_asset(ANIM + "Hang.anim", hang_clip())
    kit.write_asset(ANIM + "DrillStrike.anim", drill_strike())
    kit.write_asset(ANIM + "ChainSawStrike.anim", chainsaw_strike())
    kit.write_asset(ANIM + "HammerStrike.anim", hammer_strike())
    kit.write_asset(ANIM + "BombThrow.anim", bomb_throw())
    kit.write_asset(ANIM + "SlingshotThrow.anim", slingshot_throw())


def rope_segment():
    """One segment: from its origin up its y axis, ROPE_LENGTH long in the world at ROPE_SCALE."""
    local = ROPE_LENGTH / ROPE_SCALE
    kit.write_asset(ROPE_SEGMENT + ".prefab", kit.node("RopeSegment", children=[
        kit.box("Strand", (0, local / 2, 0), (0.32, local, 0.32), "#2a2622")]))


def common(controller):
    comps = [kit.comp("Animator", controller=controller, cullingMode=ch.CULL_UPDATE_TRANSFORMS)]
    if has_ragdoll():
        comps.append(kit.comp("RagdollGenerator", _ragdollTemplate=RAGDOLL))
    return comps


def rope_worker(name, tool, strike, effect, cooldown, damage):
    controller = rope_controller(name, strike)
    comps = [kit.comp(name, _maxHp=100, _attackCooldown=cooldown, _attackDamage=damage, _attackEffect=effect,
                      _attackEffectPos=kit.ref("AttackEffectPos"), _moveSpeed=20.0, _rope=kit.ref("Rope")),
             kit.comp("HumanKiller"),
             kit.comp("Rigidbody", isKinematic=True, useGravity=False),
             kit.comp("BoxCollider", isTrigger=True, center=[0, ch.HEIGHT / 2, 0], size=[1.4, ch.HEIGHT, 1.2])]
    comps += common(controller)
    harness = kit.node("Rope", components=[kit.comp("WorkerRope", _ropeLength=ROPE_LENGTH, _ropeScale=ROPE_SCALE,
                                                      _ropePrefab=ROPE_SEGMENT)],
                       children=[kit.node("RopePivot", (0, 3.3, -0.45))])
    belt = kit.box("Harness", (0, 0.3, 0), (1.16, 0.16, 0.72), "#1f1f1f")
    root = ch.character(name, ch.LOOKS["worker"], attachments={
        ch.HEAD: [ch.helmet()], ch.R_FOREARM: [tool], ch.SPINE1: [belt]},
        components=comps, children=[harness, kit.node("AttackEffectPos", (0, 0.3, 1.6))])
    kit.write_asset(WORKERS + name + ".prefab", root)


def platform_worker(name, extra, throw, projectile, pivot_pos, pivot_rot, cooldown, damage):
    controller = throw_controller(name, throw)
    comps = [kit.comp(name, _maxHp=100, _attackCooldown=cooldown, _attackDamage=damage,
                      _projectilePrefab=projectile, _projectilePivot=kit.ref("ProjectilePivot"),
                      _fakePosOffest=[0, 0, 0])]
    comps += common(controller)
    root = ch.character(name, ch.LOOKS["worker"], attachments=dict(extra, **{ch.HEAD: [ch.helmet()]}),
                        components=comps, children=[kit.node("ProjectilePivot", pivot_pos, pivot_rot)])
    kit.write_asset(WORKERS + name + ".prefab", root)


def main():
    write_clips()
    rope_segment()
    rope_worker("DrillWorker", drill(), "DrillStrike", EFFECT_DRILL, 1.0, 6)
    rope_worker("ChainSawWorker", chainsaw(), "ChainSawStrike", EFFECT_CHAINSAW, 1.0, 8)
    rope_worker("HammerWorker", sledgehammer(), "HammerStrike", EFFECT_HAMMER, 1.0, 22)
    platform_worker("BombWorker", {ch.R_FOREARM: [bomb_in_hand()], ch.SPINE1: [bomb_bag()]}, "BombThrow", BOMB,
                    (0.7, 4.4, 0.5), (0, 0, 0), 1.6, 25)
    platform_worker("SlingshotWorker", {ch.L_FOREARM: [slingshot()]}, "SlingshotThrow", STONE,
                    (0, 3.0, 1.1), (65, 0, 0), 1.2, 10)
    print("workers: five worker templates, the rope segment and their clips")


if __name__ == "__main__":
    main()
