"""Writes the UI packages "Preload", "GameMain" and "Gears" (assets/UI/<name>.json, format in
docs/UI_PACKAGES.md) and their translations (assets/Langue/<code>_ui.xml, from ui_texts.py).

Layout rules, so that every screen from 540x960 to 1080x2400 and 4:3 tablets looks right (the stage
keeps 720 units across a phone and 1280 down a tablet; the rest is extra room): full-screen backdrops
follow the frame's size, the HUD hugs the edges it sits at, and everything else stays centred.
Transitions move things by tweening the pivot of anchored objects, never by absolute positions, so a
motion is the same wherever the relations have put the object.

    python3 tools/content/ui_art.py && python3 tools/content/ui_packages.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import ui_texts  # noqa: E402

UI = os.path.join(kit.ASSETS, "UI")
LANGUE = os.path.join(kit.ASSETS, "Langue")
INK = "#1F2A44"
W, H = 720, 1280

CENTRED = [{"types": ["center-center", "middle-middle"]}]
FILL = [{"types": ["size"]}]


def image_item(item_id, name, file, scale9=None):
    item = {"id": item_id, "name": name, "type": "image", "file": file}
    if scale9:
        item["scale9"] = scale9
    return item


def component(item_id, name, size, children, **extra):
    return {"id": item_id, "name": name, "type": "component", "size": list(size), **extra, "children": children}


def child(kind, name, xy=(0, 0), size=None, **fields):
    c = {"type": kind, "name": name, "xy": list(xy)}
    if size is not None:
        c["size"] = list(size)
    c.update(fields)
    return c


def anchored(kind, name, centre, size, pivot=(0.5, 0.5), **fields):
    """A child placed by its pivot (transitions tween the pivot to move it)."""
    return child(kind, name, centre, size, pivot=list(pivot), anchor=True, **fields)


def label(name, xy, size, text, font_size, colour="#FFFFFF", outline=0, outline_colour=INK, align="center", **extra):
    fields = {"text": text, "fontSize": font_size, "color": colour, "bold": True, "align": align,
              "verticalAlign": "middle", "autoSize": "shrink", "singleLine": True}
    if outline:
        fields.update(outline=outline, outlineColor=outline_colour)
    fields.update(extra)
    if "pivot" in fields:
        return anchored("text", name, xy, size, fields.pop("pivot"), **fields)
    return child("text", name, xy, size, **fields)


def tween(time, target, kind, start, end, duration, ease="QuadOut"):
    return {"time": time, "target": target, "type": kind, "value": start,
            "tween": {"to": end, "duration": duration, "ease": ease}}


def swing(time, target, kind, start, end, half):
    """There and back, `half` seconds each way."""
    return [tween(time, target, kind, start, end, half, "SineInOut"),
            tween(time + half, target, kind, end, start, half, "SineInOut")]


def key(time, target, kind, value):
    return {"time": time, "target": target, "type": kind, "value": value}


# --- GameMain --------------------------------------------------------------------------------------

GAME_MAIN_ID = "itbhc66y"
# Button frames: corners of 34 px keep their round, the middle stretches.
BUTTON9 = [34, 34, 44, 30]


def game_main():
    images = [
        image_item("drl01", "icDrill", "gm_drill.png"),
        image_item("bmb02", "icBomb", "gm_bomb.png"),
        image_item("hmr03", "icHammer", "gm_hammer.png"),
        image_item("im01", "imgCoin", "gm_coin.png"),
        image_item("im02", "imgPill", "gm_pill.png", [28, 27, 16, 2]),
        image_item("im03", "imgPrice", "gm_price.png", [18, 17, 12, 2]),
        image_item("im04", "imgBtnYellow", "gm_btn_yellow.png", BUTTON9),
        image_item("im05", "imgBtnYellowDown", "gm_btn_yellow_down.png", BUTTON9),
        image_item("im06", "imgBtnGrey", "gm_btn_grey.png", BUTTON9),
        image_item("im07", "imgBtnGreen", "gm_btn_green.png", BUTTON9),
        image_item("im08", "imgBtnOrange", "gm_btn_orange.png", BUTTON9),
        image_item("im09", "imgBuilding", "gm_building.png"),
        image_item("im10", "imgBarBg", "gm_bar_bg.png", [22, 22, 4, 52]),
        image_item("im11", "imgBarFill", "gm_bar_fill.png", [14, 14, 4, 36]),
        image_item("im12", "imgBall", "gm_ball.png"),
        image_item("im13", "imgBallGrey", "gm_ball_grey.png"),
        image_item("im14", "imgBallLit", "gm_ball_lit.png"),
        image_item("im15", "imgRays", "gm_rays.png"),
        image_item("im16", "imgGlow", "gm_glow.png"),
        image_item("im17", "imgPanel", "gm_panel.png", [44, 44, 32, 32]),
        image_item("im18", "imgRibbonWin", "gm_ribbon_win.png", [60, 0, 80, 112]),
        image_item("im19", "imgRibbonFail", "gm_ribbon_fail.png", [60, 0, 80, 112]),
        image_item("im20", "imgStar", "gm_star.png"),
        image_item("im21", "imgStarBroken", "gm_star_broken.png"),
        image_item("im22", "imgRow", "gm_row.png", [28, 28, 40, 40]),
        image_item("im23", "imgArrow", "gm_arrow.png"),
    ]

    price = component("n4gmt", "comPrice", (132, 44), [
        child("image", "imgBg", (0, 0), (132, 44), src="im03", relations=FILL),
        child("image", "imgCoin", (6, 4), (36, 36), src="im01"),
        label("txtCoinCount", (44, 0), (82, 44), "20", 32, outline=2, outline_colour="#5A2A00", align="left"),
    ], opaque=False)

    buy = component("n4gmo", "btnBuy", (156, 176), [
        child("image", "bgUp", size=(156, 176), src="im04", relations=FILL,
              gears=[{"controller": "button", "display": ["up"]}]),
        child("image", "bgDown", size=(156, 176), src="im05", relations=FILL,
              gears=[{"controller": "button", "display": ["down"]}]),
        child("image", "bgOff", size=(156, 176), src="im06", relations=FILL,
              gears=[{"controller": "button", "display": ["disabled"]}]),
        child("loader", "imgIcon", (20, 10), (116, 110), url="drl01", fill="scale", align="center",
              verticalAlign="middle", gears=[{"controller": "button", "pages": {"down": {"xy": [20, 16]}}}]),
        child("component", "comPrice", (12, 120), (132, 44), src="n4gmt",
              gears=[{"controller": "button", "pages": {"down": {"xy": [12, 124]}}}]),
    ], extension="button", button={"downEffect": "scale", "downEffectValue": 0.92},
        controllers=[{"name": "button", "pages": ["up", "down", "disabled"]}])

    coins = component("j07r0", "comCoinCount", (250, 76), [
        child("image", "imgBg", (26, 8), (224, 60), src="im02"),
        child("image", "imgCoin", (0, 0), (76, 76), src="im01"),
        label("txtCoinCount", (84, 8), (156, 60), "0", 42, outline=3),
    ], opaque=False)

    progress = component("kan61n", "comProgressBar", (64, 600), [
        child("image", "imgBg", (8, 56), (48, 544), src="im10"),
        child("image", "imgProgress", (16, 66), (32, 524), src="im11"),
        child("image", "imgBuilding", (0, 0), (64, 72), src="im09"),
    ], opaque=False)

    ball = component("c4svy", "btnIronBall", (192, 192), [
        anchored("image", "imgBgRotateLight", (96, 96), (300, 300), src="im15", touchable=False),
        anchored("image", "imgBgLight", (96, 96), (280, 280), src="im16", touchable=False),
        child("image", "imgGray", (16, 16), (160, 160), src="im13", fillMethod="vertical", fillOrigin="top",
              fillAmount=0.4),
        child("image", "imgColorfull", (16, 16), (160, 160), src="im12", fillMethod="vertical", fillOrigin="bottom",
              fillAmount=0.6),
        child("image", "imgColorfullWithOutlight", (0, 0), (192, 192), src="im14",
              gears=[{"controller": "button", "pages": {"down": {"color": "#D8D8D8"}}}]),
    ], extension="button", controllers=[{"name": "button", "pages": ["up", "down"]}],
        transitions=[{"name": "transRotateLight", "autoPlay": True, "autoPlayTimes": -1, "items": [
            tween(0, "imgBgRotateLight", "rotation", 0, 360, 6, "Linear"),
        ] + swing(0, "imgBgLight", "scale", [0.9, 0.9], [1.08, 1.08], 1.5)
          + swing(3, "imgBgLight", "scale", [0.9, 0.9], [1.08, 1.08], 1.5)}])

    upgrade = component("ihp81h", "comUpgradeMsg", (520, 104), [
        child("image", "imgBg", size=(520, 104), src="im22", relations=FILL),
        child("loader", "imgIcon", (14, 8), (88, 88), url="drl01", fill="scale", align="center", verticalAlign="middle"),
        label("txtOriginalAttack", (120, 0), (140, 104), "10", 46, colour="#6A5A44"),
        child("image", "imgArrow", (272, 28), (64, 48), src="im23"),
        label("txtNewAttack", (344, 0), (160, 104), "12", 54, colour="#1FA43A", outline=2, outline_colour="#FFFFFF"),
    ], opaque=False)

    def big_button(item_id, name, bg, ink):
        return component(item_id, name, (340, 120), [
            child("image", "imgBg", size=(340, 120), src=bg, relations=FILL),
            label("title", (20, 4), (300, 96), "", 54, outline=3, outline_colour=ink, relations=FILL,
                  gears=[{"controller": "button", "pages": {"down": {"xy": [20, 10]}}}]),
        ], extension="button", button={"downEffect": "scale", "downEffectValue": 0.94},
            controllers=[{"name": "button", "pages": ["up", "down"]}])

    green = big_button("bb01", "btnGreen", "im07", "#0F4D1E")
    orange = big_button("bb02", "btnOrange", "im08", "#6E2200")

    def result_frame(item_id, name, win):
        button_name = "btnNextLevel" if win else "btnReplayLevel"
        ribbon_ink = "#7A1418" if win else "#1F2A44"
        children = [
            child("graph", "bgDim", size=(W, H), shape="rect", fillColor="#0B1630C0", relations=FILL,
                  backdrop=True),
        ]
        if win:
            children.append(anchored("image", "imgRays", (360, 300), (620, 620), src="im15", relations=CENTRED,
                                     touchable=False))
        children += [
            anchored("image", "imgPanel", (360, 744), (600, 524), src="im17", relations=CENTRED),
            anchored("image", "imgStar", (360, 300), (220, 220), src="im20" if win else "im21", relations=CENTRED),
            anchored("image", "imgRibbon", (360, 440), (580, 112), src="im18" if win else "im19", relations=CENTRED),
            label("txtTitle", (360, 424), (440, 76), "Level Complete!" if win else "Level Failed", 46, outline=3,
                  outline_colour=ribbon_ink, pivot=(0.5, 0.5), relations=CENTRED),
            label("txtLevelNum", (360, 548), (520, 76), "LEVEL 1", 58, colour="#1F3A60", pivot=(0.5, 0.5),
                  relations=CENTRED),
            label("txtUpgrade", (360, 604), (520, 40), "Upgrades", 30, colour="#5A6A88", pivot=(0.5, 0.5),
                  relations=CENTRED),
        ]
        if not win:
            # Why the level was lost, filled in by the window; above the star, on the dimmed game.
            children.append(label("txtCause", (360, 160), (660, 60), "", 34, outline=3, pivot=(0.5, 0.5),
                                  relations=CENTRED))
        for i in range(3):
            children.append(anchored("component", "comUpgradeMsg_%d" % (i + 1), (360, 682 + i * 114), (520, 104),
                                     src="ihp81h", relations=CENTRED))
        children.append(anchored("component", button_name, (360, 1110), (340, 120), src="bb01" if win else "bb02",
                                 title="Next" if win else "Retry", relations=CENTRED))
        opening = [
            tween(0, "bgDim", "alpha", 0, 1, 0.25),
            tween(0, "imgPanel", "scale", [0.6, 0.6], [1, 1], 0.4, "BackOut"),
            tween(0, "imgPanel", "alpha", 0, 1, 0.2),
            tween(0.1, "imgRibbon", "scale", [0.2, 0.2], [1, 1], 0.4, "BackOut"),
            key(0, "imgRibbon", "scale", [0.2, 0.2]),
            tween(0.2, "txtTitle", "alpha", 0, 1, 0.25),
            key(0, "txtTitle", "alpha", 0),
            tween(0.25, "imgStar", "scale", [0, 0], [1, 1], 0.5, "BackOut"),
            key(0, "imgStar", "scale", [0, 0]),
            tween(0.25, "imgStar", "rotation", -40, 0, 0.5, "BackOut"),
            tween(0.2, "txtLevelNum", "scale", [0.4, 0.4], [1, 1], 0.35, "BackOut"),
            key(0, "txtLevelNum", "scale", [0.4, 0.4]),
            tween(0.2, "txtUpgrade", "alpha", 0, 1, 0.3),
            key(0, "txtUpgrade", "alpha", 0),
            tween(0.9, button_name, "scale", [0, 0], [1, 1], 0.35, "BackOut"),
            key(0, button_name, "scale", [0, 0]),
        ]
        if win:
            opening += [tween(0.25, "imgRays", "alpha", 0, 1, 0.5), key(0, "imgRays", "alpha", 0),
                        tween(0, "imgRays", "rotation", 0, 90, 6, "Linear")]
        rows = []
        for i in range(3):
            row = "comUpgradeMsg_%d" % (i + 1)
            start = 0.4 + 0.15 * i
            rows += [key(0, row, "alpha", 0), key(0, row, "pivot", [1.4, 0.5]),
                     tween(start, row, "alpha", 0, 1, 0.2),
                     tween(start, row, "pivot", [1.4, 0.5], [0.5, 0.5], 0.35, "BackOut")]
        return component(item_id, name, (W, H), children, transitions=[
            {"name": "trnsOpenWindow", "items": opening},
            {"name": "trnsShowUpgradeMsg", "items": rows},
        ])

    finish = result_frame("suvk1c", "LevelFinishFrame", True)
    fail = result_frame("suvk15", "LevelFailFrame", False)

    bottom = [{"types": ["center-center", "bottom-bottom"]}]
    buttons = [anchored("component", "btnBuyWorker_%d" % (i + 1), (190 + 170 * i, 1160), (156, 176), src="n4gmo",
                        relations=bottom) for i in range(3)]
    hidden_y = [0.5, -1.0]
    frame = component("j07r3", "GameMainFrame", (W, H), [
        anchored("component", "comCoinCount", (360, 80), (250, 76), src="j07r0",
                 relations=[{"types": ["center-center", "top-top"]}]),
        # The level played, under the coins.
        label("txtLevel", (360, 146), (300, 44), "LEVEL 1", 30, outline=3, pivot=(0.5, 0.5),
              relations=[{"types": ["center-center", "top-top"]}]),
        anchored("component", "comProgressBar", (640, 236), (64, 600), pivot=(0, 0), src="kan61n",
                 relations=[{"types": ["right-right", "middle-middle"]}]),
        # The ball's charge filling up where its button will appear (shown while charging).
        anchored("image", "imgBallChargeGray", (116, 956), (120, 120), src="im13", fillMethod="vertical",
                 fillOrigin="top", fillAmount=1, touchable=False, relations=[{"types": ["left-left", "bottom-bottom"]}],
                 gears=[{"controller": "ctrlIronBall", "display": ["charging"]}]),
        anchored("image", "imgBallCharge", (116, 956), (120, 120), src="im12", fillMethod="vertical",
                 fillOrigin="bottom", fillAmount=0, touchable=False, relations=[{"types": ["left-left", "bottom-bottom"]}],
                 gears=[{"controller": "ctrlIronBall", "display": ["charging"]}]),
        anchored("component", "btnReleaseIronBall", (116, 956), (192, 192), src="c4svy",
                 relations=[{"types": ["left-left", "bottom-bottom"]}],
                 gears=[{"controller": "ctrlIronBall", "display": ["charged"]}]),
    ] + buttons, opaque=False, controllers=[{"name": "ctrlIronBall", "pages": ["charging", "charged"]}],
        transitions=[
            {"name": "transHideUI", "items": [
                tween(0, "comCoinCount", "pivot", [0.5, 0.5], [0.5, 2.2], 0.45, "BackIn"),
                tween(0, "txtLevel", "pivot", [0.5, 0.5], [0.5, 4.2], 0.45, "BackIn"),
                tween(0, "comProgressBar", "pivot", [0, 0], [-1.6, 0], 0.45, "BackIn"),
                tween(0, "btnReleaseIronBall", "pivot", [0.5, 0.5], [1.8, 0.5], 0.45, "BackIn"),
                tween(0, "imgBallChargeGray", "pivot", [0.5, 0.5], [2.4, 0.5], 0.45, "BackIn"),
                tween(0, "imgBallCharge", "pivot", [0.5, 0.5], [2.4, 0.5], 0.45, "BackIn"),
            ] + [tween(0.05 * i, "btnBuyWorker_%d" % (i + 1), "pivot", [0.5, 0.5], hidden_y, 0.45, "BackIn")
                 for i in range(3)]},
            {"name": "transShowIronBall", "items": [
                key(0, "btnReleaseIronBall", "visible", True),
                tween(0, "btnReleaseIronBall", "scale", [0, 0], [1, 1], 0.45, "BackOut"),
            ]},
        ])

    return {"id": GAME_MAIN_ID, "name": "GameMain",
            "items": images + [price, buy, coins, progress, ball, upgrade, green, orange, finish, fail, frame]}


# --- Preload ---------------------------------------------------------------------------------------

def preload():
    images = [
        image_item("im01", "imgSkyline", "pl_skyline.png"),
        image_item("im02", "imgWreckingBall", "pl_ball.png"),
        image_item("im03", "imgCloud", "pl_cloud.png"),
        image_item("im04", "imgDot", "pl_dot.png"),
        image_item("im05", "imgWhite", "pl_white.png"),
        image_item("im06", "imgSkyFade", "pl_sky_fade.png"),
    ]
    street = [{"types": ["width", "bottom-bottom"]}]
    low = [{"types": ["center-center", "bottom-bottom"]}]
    frame = component("f75q1", "PreloadFrame", (W, H), [
        child("graph", "gpTop", size=(W, 600), shape="rect", fillColor="#3E8EDE", relations=[{"types": ["width"]}]),
        child("graph", "gpMiddle", (0, 600), (W, 500), shape="rect", fillColor="#8CC6F0",
              relations=[{"types": ["width", "height"]}]),
        child("image", "imgSkyFade", (0, 440), (W, 320), src="im06", relations=[{"types": ["width"]}]),
        anchored("image", "imgCloudA", (150, 250), (220, 110), src="im03", alpha=0.95,
                 relations=[{"types": ["left-left", "middle-middle"]}]),
        anchored("image", "imgCloudB", (560, 700), (176, 88), src="im03", alpha=0.8,
                 relations=[{"types": ["right-right", "middle-middle"]}]),
        anchored("image", "imgSkyline", (360, 1100), (1024, 320), pivot=(0.5, 1), src="im01", relations=low),
        child("graph", "gpBottom", (0, 1100), (W, 180), shape="rect", fillColor="#3B4250", relations=street),
        child("graph", "gpKerb", (0, 1100), (W, 12), shape="rect", fillColor="#A8B0BC", relations=street),
        anchored("image", "imgWreckingBall", (560, -40), (160, 470), pivot=(0.5, 0), src="im02",
                 relations=[{"types": ["right-right", "top-top"]}]),
        label("lblTitle", (360, 530), (620, 300), "Wreck Crew", 104, outline=6, pivot=(0.5, 0.5), ubb=True,
              autoSize="none", singleLine=False, relations=CENTRED),
        label("txtLoading", (360, 1180), (560, 56), "Loading…", 38, outline=3, pivot=(0.5, 0.5), relations=low),
    ] + [anchored("image", "imgDot%d" % (i + 1), (318 + 42 * i, 1236), (22, 22), src="im04", relations=low)
         for i in range(3)], transitions=[
        {"name": "tlLoading", "autoPlay": True, "autoPlayTimes": -1, "items":
            swing(0, "imgWreckingBall", "rotation", -12, 12, 1.2)
            + swing(0, "imgCloudA", "pivot", [0.5, 0.5], [0.38, 0.5], 1.2)
            + swing(0, "imgCloudB", "pivot", [0.5, 0.5], [0.64, 0.5], 1.2)
            + [item for i in range(3) for item in (
            tween(0.3 * i, "imgDot%d" % (i + 1), "scale", [0.7, 0.7], [1.4, 1.4], 0.3, "QuadOut"),
            tween(0.3 * i + 0.3, "imgDot%d" % (i + 1), "scale", [1.4, 1.4], [0.7, 0.7], 0.3, "QuadIn"))]},
    ])

    holder = component("9a0l2why", "BannerPlaceHolder", (W, 70), [
        child("image", "gpHolder", size=(W, 70), src="im05", color="#1B2233", relations=FILL,
              gears=[{"controller": "ctrlState", "display": ["show"]}]),
        child("graph", "gpLine", size=(W, 2), shape="rect", fillColor="#FFFFFF55", relations=[{"types": ["width"]}],
              gears=[{"controller": "ctrlState", "display": ["show"]}]),
    ], controllers=[{"name": "ctrlState", "pages": ["show", "hide"]}], transitions=[
        {"name": "tlShowUp", "items": [tween(0, "gpHolder", "alpha", 0, 1, 0.3), tween(0, "gpLine", "alpha", 0, 1, 0.3)]},
    ])

    root = component("9a0l2whx", "FullBannerRootFrame", (W, H), [
        anchored("component", "comBannerHolder", (0, H), (W, 0), pivot=(0, 1), src="9a0l2why",
                 relations=[{"types": ["width", "bottom-bottom"]}]),
    ], opaque=False)

    return {"id": "q1gudxmw", "name": "Preload", "items": images + [frame, holder, root]}


# --- Gears -----------------------------------------------------------------------------------------

def gears():
    tip = component("h43pt2wk4", "FlashTipFrame", (600, 120), [
        anchored("image", "imgBG", (300, 60), (600, 120), src="im01", relations=FILL),
        anchored("richtext", "txtTips", (300, 60), (560, 100), text="", fontSize=34, color="#FFFFFF", align="center",
                 verticalAlign="middle", autoSize="none", relations=FILL),
    ], opaque=False, transitions=[
        {"name": "tlFadeIn", "items": [tween(0, "", "alpha", 0, 1, 0.2),
                                       tween(0, "imgBG", "scale", [0.7, 0.7], [1, 1], 0.3, "BackOut"),
                                       tween(0, "txtTips", "scale", [0.7, 0.7], [1, 1], 0.3, "BackOut")]},
        {"name": "tlFadeOut", "items": [tween(0, "", "alpha", 1, 0, 0.3, "QuadIn"),
                                        tween(0, "txtTips", "pivot", [0.5, 0.5], [0.5, 0.9], 0.3, "QuadIn"),
                                        tween(0, "imgBG", "pivot", [0.5, 0.5], [0.5, 0.9], 0.3, "QuadIn")]},
    ])
    wrapper = component("ilw1t2wjq", "PrefabEffectWrapper", (200, 200), [
        child("graph", "gpHolder", size=(200, 200), shape="empty", touchable=False, relations=FILL),
    ], opaque=False)
    settle = component("ilw1t2wjr", "ZefSettleEffect", (W, H), [
        child("component", "wrpPfbEft", size=(W, H), src="ilw1t2wjq", touchable=False, relations=FILL),
    ], opaque=False)
    return {"id": "3rjrb3qa", "name": "Gears",
            "items": [image_item("im01", "imgTipBg", "gr_tip.png", [22, 22, 20, 20]), tip, wrapper, settle]}


# --- translations ----------------------------------------------------------------------------------

def texts(package):
    """(key, text) of every translatable text of a package: text children and button titles that hold words."""
    out = []
    for item in package["items"]:
        if item["type"] != "component":
            continue
        for c in item["children"]:
            text = c.get("text") if c["type"] in ("text", "richtext") else c.get("title")
            if text and not text.isdigit():
                out.append((package["id"] + item["id"] + "-" + c["name"], text))
    return out


def write_xml(path, strings):
    def esc(s):
        return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<resources>"]
    lines += ['  <string name="%s">%s</string>' % (k, esc(v)) for k, v in strings]
    lines.append("</resources>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(UI, exist_ok=True)
    packages = [preload(), game_main(), gears()]
    for p in packages:
        with open(os.path.join(UI, p["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(p, f, ensure_ascii=False, indent=1)
            f.write("\n")
    english = [t for p in packages for t in texts(p)]
    os.makedirs(LANGUE, exist_ok=True)
    for code, table in ui_texts.TRANSLATIONS.items():
        missing = [text for _, text in english if text not in table and text not in ui_texts.NAMES]
        if missing:
            raise SystemExit("%s: no translation of %s" % (code, missing))
        write_xml(os.path.join(LANGUE, code + "_ui.xml"),
                  [(k, text if text in ui_texts.NAMES else table[text]) for k, text in english])
    print("wrote", len(packages), "packages and", len(ui_texts.TRANSLATIONS), "translation files")


if __name__ == "__main__":
    main()
