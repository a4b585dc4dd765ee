"""The level scene "Scenes/Game.scene" and the sky materials.

One root "Level" holds everything that refers to something else (the camera rig follows the platform),
so that references resolve by path inside it; the persistent managers (audio, effects) are roots of
their own, since they survive scene loads.

Parts written by other scripts are nested templates and are left out while their file is missing:
"Prefabs/Platform/WorkPlatform" (it carries the iron ball), "Prefabs/Platform/DevTriggers",
"Prefabs/Effects/EffectManager" (and "Prefabs/Audio/AudioManager", else the scene holds its own).
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import rooms  # noqa: E402

PLATFORM = "Prefabs/Platform/WorkPlatform"
DEV_TRIGGERS = "Prefabs/Platform/DevTriggers"
EFFECT_MANAGER = "Prefabs/Effects/EffectManager"
AUDIO_MANAGER = "Prefabs/Audio/AudioManager"

SKY_BLUE = "Materials/Skybox/Skybox_blue"
SKY_RED = "Materials/Skybox/Skybox_red"

BUILDING_TOP = len(__import__("levels").LAYOUT) * rooms.H
PLATFORM_Y = BUILDING_TOP + 50.0
# The camera looks at the building's front from slightly above; the platform sits in the upper third.
# Level with the deck, the ball waiting over it shows whole below the coin counter and the level's label
# (a camera further down puts the ball behind them).
CAMERA_OFFSET = (0.0, 0.0, -66.0)
CAMERA_PITCH = 12.0
# The horizontal field of view (degrees) at the design's portrait shape, and the width (world units)
# around the platform that every window shape keeps in view.
CAMERA_FOV_H = 33.75
CAMERA_TARGET_WIDTH = 40.0


def exists(template):
    return os.path.exists(os.path.join(kit.ASSETS, template + ".prefab"))


def app_component(name):
    """Whether the component's class exists in the app's or the start-up's sources."""
    return any(glob.glob(os.path.join(kit.ROOT, layer, "**", name + ".h"), recursive=True)
               for layer in ("app", "startup"))


def materials():
    kit.write_asset(SKY_BLUE + ".mat", {"name": "Skybox_blue", "color": "#ffffff",
                                        "colors": {"_TopColor": "#3f73c9", "_HorizonColor": "#c6def2"}})
    kit.write_asset(SKY_RED + ".mat", {"name": "Skybox_red", "color": "#ffffff",
                                       "colors": {"_TopColor": "#7a2a1a", "_HorizonColor": "#fca268"}})


def camera_rig():
    rig_comps = []
    cam_comps = [kit.comp("Camera", fieldOfView=60.0, nearClipPlane=0.5, farClipPlane=1500.0, clearFlags=1)]
    if app_component("PositionFollower") and exists(PLATFORM):
        rig_comps.append(kit.comp("PositionFollower", _target=kit.ref("WorkPlatform")))
    if app_component("PositionShaker"):
        cam_comps.append(kit.comp("PositionShaker", _defalutShakeDuraiotn=0.4, _defalutShakeStrength=1.2))
    # The view keeps the platform's width on screen whatever the window's shape; the frame rate backs off
    # on a slow device.
    if app_component("ResolutionAdaptive") and exists(PLATFORM):
        cam_comps.append(kit.comp("ResolutionAdaptive", _defaultFOV_h=CAMERA_FOV_H, _targetWidth=CAMERA_TARGET_WIDTH,
                                  _targetTransform=kit.ref("WorkPlatform")))
    if app_component("AutoFPS"):
        cam_comps.append(kit.comp("AutoFPS", MaxFPS=60))
    pos = (CAMERA_OFFSET[0], PLATFORM_Y + CAMERA_OFFSET[1], CAMERA_OFFSET[2])
    return kit.node("CameraRig", pos, components=rig_comps, children=[
        kit.node("Main Camera", rot=(CAMERA_PITCH, 0, 0), tag="MainCamera", components=cam_comps)])


def street():
    """The street in front of the building: pavement, kerb, road with its markings, the far pavement.

    The ground's top is y = 0 (the building's floor). The ground carries the solid box that bodies and
    debris land on, on the layer of the rooms' solid blocks so that ragdolls touch it.
    """
    front = rooms.FRONT_Z
    grass, paving, kerb, asphalt, mark = "#7fae5a", "#b9b3a8", "#8f8b84", "#4a4d52", "#f2f2ea"
    pave_w, road_w = 10.0, 16.0
    road_near = front - pave_w - 0.5
    road_mid = road_near - road_w / 2
    parts = [
        kit.box("Pavement", (0, 0.1, front - pave_w / 2), (400, 0.2, pave_w), paving),
        kit.box("Kerb", (0, 0.12, front - pave_w - 0.25), (400, 0.25, 0.5), kerb),
        kit.box("Road", (0, 0.01, road_mid), (400, 0.02, road_w), asphalt),
        kit.box("KerbFar", (0, 0.12, road_near - road_w - 0.25), (400, 0.25, 0.5), kerb),
        kit.box("PavementFar", (0, 0.1, road_near - road_w - 0.5 - pave_w / 2), (400, 0.2, pave_w), paving),
    ] + [kit.box("Marking%d" % k, (-60 + k * 10.0, 0.03, road_mid), (5.0, 0.02, 0.4), mark) for k in range(13)]
    # The solid goes 20 deep: bodies falling from the top of the building reach 50 m/s and would pass
    # through a thin one in one step.
    ground = kit.node("Ground", (0, -0.5, 0), scale=(400, 1, 400), layer=rooms.SOLID_LAYER,
                      components=[kit.mesh_renderer("Box", grass),
                                  kit.comp("BoxCollider", center=[0, -9.5, 0], size=[1, 20, 1])])
    return [ground, kit.node("Street", children=parts)]


def level_root():
    children = [
        kit.node("Building", (0, 0, 0), components=[kit.comp("Building", _config=rooms.ROOM_CONFIG)]),
        *street(),
        kit.node("Directional Light", rot=(50, -30, 0), components=[kit.comp("Light", color="#fff4e0", intensity=1.1)]),
        camera_rig(),
    ]
    if exists(PLATFORM):
        children.insert(1, kit.nested(PLATFORM, name="WorkPlatform", pos=(0, PLATFORM_Y, 0)))
    if exists(DEV_TRIGGERS):
        children.append(kit.nested(DEV_TRIGGERS, name="DevTriggers"))
    settings = kit.comp("SceneRenderSettings", skybox=SKY_BLUE, fog=True, fogColor="#c6def2", fogMode=1,
                        fogStartDistance=90.0, fogEndDistance=340.0, ambientLight=[0.45, 0.47, 0.52, 1])
    return kit.node("Level", components=[settings], children=children)


def audio_manager():
    """The gameplay sound player with one clip per sound type (kept across scene loads)."""
    if exists(AUDIO_MANAGER):
        return kit.nested(AUDIO_MANAGER)
    clips = {"_bombClip": "bomb", "_roomExplosionClip": "room_explosion", "_drillClip": "drill",
             "_chainsawClip": "chain_saw", "_bullet_1Clip": "bullet_1", "_bullet_2Clip": "bullet_2",
             "_slingshotClip": "slingshot", "_hammerClip": "hammer", "_fireClip": "fire"}
    fields = {k: "Sound/" + v for k, v in clips.items()}
    fields["_mixerGroup"] = "Audio/Effects"  # the gameplay sounds play on the effects bus
    return kit.node("AudioManager", components=[kit.comp("AudioManager", **fields)])


def main():
    materials()
    roots = [level_root(), audio_manager()]
    if exists(EFFECT_MANAGER):
        roots.append(kit.nested(EFFECT_MANAGER))
    kit.write_asset("Scenes/Game.scene", {"roots": roots})
    print("scene: Scenes/Game.scene with", len(roots), "roots")


if __name__ == "__main__":
    main()
