"""The emoji bubble ("Prefabs/Emoji/EmojiBubble") and the four emoji it shows ("Prefabs/Emoji/...").

The bubble sits on a resident's head bone and turns to face the main camera (LookAtTarget), so its +z
side is the one seen; everything hangs above the head in the bubble's own frame (+y is world up).
"EmojiParent" is turned half round, so the emoji are built the usual way: seen from -z, +x to the right.
Sizes suit the game camera, about 70 units away: the bubble is under four units wide, as wide as a head
and a half, and each emoji fills its middle with a few bold shapes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

EMOJI = "Prefabs/Emoji/"
BUBBLE = EMOJI + "EmojiBubble"

# Height of the bubble's centre above the head bone (the head box reaches 1.3 up), and how far it stands
# out in front of the head, so that a low bubble covers the hair rather than cutting through it.
LIFT = 2.9
AHEAD = 0.2
WHITE = "#ffffff"
INK = "#1a1d2e"


def bubble():
    return kit.node("EmojiBubble", components=[kit.comp("EmojiBubble"), kit.comp("LookAtTarget")], children=[
        kit.shape("Cloud", "Sphere", (0, LIFT, AHEAD), (3.6, 2.85, 0.5), WHITE),
        kit.shape("Rim", "Sphere", (0, LIFT, AHEAD - 0.08), (3.85, 3.1, 0.4), INK),
        kit.shape("Tail", "Sphere", (0.9, LIFT - 1.45, AHEAD), (0.6, 0.6, 0.4), WHITE),
        kit.shape("TailTip", "Sphere", (1.15, LIFT - 1.85, AHEAD), (0.3, 0.3, 0.3), WHITE),
        # In front of the cloud, so the emoji never sinks into it.
        kit.node("EmojiParent", (0, LIFT, AHEAD + 0.32), (0, 180, 0)),
    ])


def z_letter(name, pos, s, color):
    """A bold "Z" of three bars, `s` high."""
    w = s * 0.8
    t = s * 0.2
    return kit.node(name, pos, children=[
        kit.box("Top", (0, s / 2 - t / 2, 0), (w, t, 0.2), color),
        kit.box("Bottom", (0, -s / 2 + t / 2, 0), (w, t, 0.2), color),
        # From the top right corner down to the bottom left one.
        kit.box("Slash", (0, 0, 0), (t * 1.1, s * 1.05, 0.2), color, rot=(0, 0, -38)),
    ])


def sleep_emoji():
    blue = "#2f5fd0"
    return kit.node("SleepEmoji", children=[
        z_letter("Z", (-0.35, -0.2, 0), 1.5, blue),
        z_letter("z", (0.8, 0.65, 0), 0.8, "#5b86f0"),
    ])


def face(name, color, features):
    return kit.node(name, children=[kit.shape("Face", "Sphere", (0, 0, 0), (2.1, 2.1, 0.3), color)] + features)


def angry_emoji():
    red = "#e8402a"
    dark = "#5a0f0a"
    return face("AngryEmoji", red, [
        kit.box("BrowL", (-0.45, 0.42, -0.2), (0.75, 0.2, 0.1), dark, rot=(0, 0, -25)),
        kit.box("BrowR", (0.45, 0.42, -0.2), (0.75, 0.2, 0.1), dark, rot=(0, 0, 25)),
        kit.shape("EyeL", "Sphere", (-0.45, 0.08, -0.2), (0.3, 0.3, 0.1), dark),
        kit.shape("EyeR", "Sphere", (0.45, 0.08, -0.2), (0.3, 0.3, 0.1), dark),
        kit.box("Mouth", (0, -0.55, -0.2), (0.9, 0.18, 0.1), dark),
        kit.box("MouthL", (-0.5, -0.68, -0.2), (0.25, 0.18, 0.1), dark, rot=(0, 0, 35)),
        kit.box("MouthR", (0.5, -0.68, -0.2), (0.25, 0.18, 0.1), dark, rot=(0, 0, -35)),
    ])


def muscle_emoji():
    """A flexed arm: the upper arm across, the forearm straight up, a round biceps and a fist on top.

    A unit capsule is two long along its y axis, so its y scale is half the length.
    """
    skin = "#f5b041"
    shade = "#c97c16"
    return kit.node("MuscleEmoji", children=[
        kit.shape("UpperArm", "Capsule", (-0.25, -0.5, 0), (0.55, 0.65, 0.45), skin, rot=(0, 0, 90)),
        kit.shape("Biceps", "Sphere", (-0.3, -0.2, -0.02), (0.95, 0.75, 0.45), skin),
        kit.shape("Forearm", "Capsule", (0.45, 0.05, 0), (0.5, 0.6, 0.45), skin),
        kit.shape("Fist", "Sphere", (0.45, 0.7, -0.02), (0.7, 0.6, 0.45), skin),
        kit.box("Crease", (0.2, -0.3, -0.25), (0.07, 0.35, 0.04), shade, rot=(0, 0, 35)),
        kit.box("Sleeve", (-0.95, -0.5, 0), (0.3, 0.65, 0.5), "#e8283c"),
    ])


def fear_emoji():
    pale = "#a8d8f0"
    dark = "#13233a"
    return face("FearEmoji", pale, [
        kit.shape("EyeWhiteL", "Sphere", (-0.45, 0.25, -0.18), (0.62, 0.72, 0.1), WHITE),
        kit.shape("EyeWhiteR", "Sphere", (0.45, 0.25, -0.18), (0.62, 0.72, 0.1), WHITE),
        kit.shape("PupilL", "Sphere", (-0.45, 0.22, -0.24), (0.24, 0.24, 0.08), dark),
        kit.shape("PupilR", "Sphere", (0.45, 0.22, -0.24), (0.24, 0.24, 0.08), dark),
        kit.shape("Mouth", "Sphere", (0, -0.55, -0.2), (0.6, 0.7, 0.1), dark),
        kit.shape("Sweat", "Sphere", (1.0, 0.75, -0.22), (0.35, 0.5, 0.1), "#3aa0ff"),
    ])


def main():
    kit.write_asset(BUBBLE + ".prefab", bubble())
    for build in (sleep_emoji, angry_emoji, muscle_emoji, fear_emoji):
        node = build()
        kit.write_asset(EMOJI + node["name"] + ".prefab", node)
    print("emoji: the bubble and four emoji under", EMOJI)


if __name__ == "__main__":
    main()
