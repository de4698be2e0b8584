#!/usr/bin/env python3
"""Writes the in-level UI pack's sources: the SVG art, atlas.txt and the layout descriptor ZRWui.json.

The layouts are described here as small trees; run `python3 make_ui.py` after a change and commit what it writes.
Landscape design stage 1136 x 640, portrait 640 x 1136.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#1c1438"
GOLD = "#f2c14e"
PURPLE = "#3b2a6b"
PLUM = "#5a3f95"
GREEN = "#5fbf4a"
CREAM = "#fff4d6"

svgs = {}      # name -> (svg text, width, height)


def svg(name, w, h, body):
    svgs[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>', w, h)


def star_points(cx, cy, r1, r2, n=5):
    import math
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def gear_path(cx, cy, r, teeth, fill):
    import math
    pts = []
    for i in range(teeth * 2):
        rr = r if i % 2 == 0 else r * 0.78
        for k in (0, 1):
            a = 2 * math.pi * (i + k * 0.5) / (teeth * 2)
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.1f}" fill="{INK}"/>')


# ---- art ---------------------------------------------------------------------------------------------------------
svg("hitPad", 8, 8, '<rect width="8" height="8" fill="#ffffff" fill-opacity="0"/>')
svg("shade", 8, 8, '<rect width="8" height="8" fill="#000000"/>')
# The top bar holds the mastery dial, the score and the clock; the modes with a goal widget (pets, score, potions)
# show the goal box as its extension to the right. Both fit an upright window (640 px) where the level screen moves
# the bar: 64 px left, right of the region's name, or 294 px, to the window's left edge, with the goal box.
BAR_W = 380
svg("upperBackground", BAR_W, 96,
    f'<path d="M4 0 H{BAR_W - 4} V62 Q{BAR_W - 4} 92 {BAR_W - 34} 92 H34 Q4 92 4 62 Z" fill="{PURPLE}" stroke="{GOLD}" stroke-width="4"/>'
    f'<path d="M24 8 H{BAR_W - 24} V56 Q{BAR_W - 24} 74 {BAR_W - 42} 74 H42 Q24 74 24 56 Z" fill="{PLUM}" opacity="0.6"/>')
svg("scorePlate", 190, 72, f'<rect x="2" y="2" width="186" height="68" rx="18" fill="{INK}" stroke="{GOLD}" stroke-width="3"/>')
svg("scoreGear", 44, 44, gear_path(22, 22, 20, 8, GOLD))
svg("backGear", 42, 42, gear_path(21, 21, 20, 10, "#b08a3a"))
svg("movesGlow", 120, 76, '<rect x="4" y="4" width="112" height="68" rx="20" fill="none" stroke="#ffe88a" stroke-width="8"/>')
svg("clockFace", 88, 88, f'<circle cx="44" cy="44" r="41" fill="{INK}" stroke="{GOLD}" stroke-width="5"/>'
    f'<circle cx="44" cy="44" r="33" fill="none" stroke="{GOLD}" stroke-width="1" opacity="0.5"/>')
svg("wedgeLeft", 38, 76, '<path d="M38 0 A38 38 0 0 0 38 76 Z" fill="#ffffff"/>')
svg("wedgeRight", 38, 76, '<path d="M0 0 A38 38 0 0 1 0 76 Z" fill="#ffffff"/>')
svg("clockCover", 38, 76, f'<path d="M38 0 A38 38 0 0 0 38 76 Z" fill="{INK}"/>')
svg("clockHand", 10, 48, f'<path d="M5 2 L9 45 Q5 48 1 45 Z" fill="#ffe88a" stroke="{INK}" stroke-width="1"/>'
    f'<circle cx="5" cy="45" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>')
svg("masteryNeedle", 8, 34, f'<rect x="1" y="0" width="6" height="34" rx="3" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>')
svg("masteryRing", 104, 104, '<circle cx="52" cy="52" r="40" fill="none" stroke="#ffe88a" stroke-width="6" opacity="0.8"/>')
svg("starGrey", 34, 34, f'<polygon points="{star_points(17, 17, 16, 7)}" fill="#6d6480" stroke="{INK}" stroke-width="2"/>')
svg("starGold", 34, 34, f'<polygon points="{star_points(17, 17, 16, 7)}" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
svg("tooltipPlate", 120, 38, f'<rect x="2" y="2" width="116" height="34" rx="12" fill="{INK}" stroke="{GOLD}" stroke-width="2"/>')
# The goal box: the bar's extension, its left end under the bar's right end, with the goal's own plate.
GOAL_W, GOAL_TUCK = 286, 34
GOAL_INNER = (GOAL_TUCK, 6, 244, 82)
svg("modePlate", GOAL_W, 96,
    f'<path d="M0 0 H{GOAL_W - 4} V62 Q{GOAL_W - 4} 92 {GOAL_W - 34} 92 H0 Z" fill="{PURPLE}" stroke="{GOLD}" stroke-width="4"/>'
    f'<rect x="{GOAL_INNER[0]}" y="{GOAL_INNER[1]}" width="{GOAL_INNER[2]}" height="{GOAL_INNER[3]}" rx="20" fill="{INK}" '
    f'fill-opacity="0.55" stroke="{GOLD}" stroke-width="2"/>')
svg("modeGlow", GOAL_INNER[2], GOAL_INNER[3], f'<rect x="3" y="3" width="{GOAL_INNER[2] - 6}" height="{GOAL_INNER[3] - 6}" rx="20" '
    'fill="none" stroke="#ffe88a" stroke-width="6"/>')
svg("goalSlot", 26, 26, f'<circle cx="13" cy="13" r="11" fill="{INK}" stroke="{GOLD}" stroke-width="2"/>')
svg("goalSlotFull", 26, 26, f'<circle cx="13" cy="13" r="11" fill="{GREEN}" stroke="{GOLD}" stroke-width="2"/>'
    '<path d="M7 13 L11 17 L19 8" fill="none" stroke="#ffffff" stroke-width="3"/>')
for look, fill in (("Up", PLUM), ("Over", "#7356b3"), ("Down", "#463178"), ("Off", "#6d6480")):
    svg("roundBtn" + look, 64, 64, f'<circle cx="32" cy="32" r="29" fill="{fill}" stroke="{GOLD}" stroke-width="4"/>')
    svg("smallBtn" + look, 36, 36, f'<circle cx="18" cy="18" r="16" fill="{fill}" stroke="{GOLD}" stroke-width="3"/>')
for look, top, bottom in (("Up", "#5fbf4a", "#3e8f2e"), ("Over", "#74d35e", "#4aa339"), ("Down", "#3e8f2e", "#2d6e21"),
                          ("Off", "#8a8a8a", "#6a6a6a")):
    svg("greenBtn" + look, 160, 64, f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect x="3" y="3" width="154" height="56" rx="22" fill="url(#g)" stroke="{INK}" stroke-width="3"/>')
for look, top, bottom in (("Up", "#d9534f", "#a8322e"), ("Over", "#e86b67", "#bb3f3b"), ("Down", "#a8322e", "#7f2421"),
                          ("Off", "#8a8a8a", "#6a6a6a")):
    svg("redBtn" + look, 160, 64, f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect x="3" y="3" width="154" height="56" rx="22" fill="url(#g)" stroke="{INK}" stroke-width="3"/>')
W = "#ffffff"
svg("iconGear", 40, 40, gear_path(20, 20, 18, 8, W))
svg("iconSound", 40, 40, f'<path d="M6 15 H13 L22 7 V33 L13 25 H6 Z" fill="{W}"/><path d="M27 13 Q33 20 27 27" fill="none" stroke="{W}" stroke-width="3"/>')
svg("iconSoundOff", 40, 40, f'<path d="M6 15 H13 L22 7 V33 L13 25 H6 Z" fill="{W}"/><path d="M26 14 L36 26 M36 14 L26 26" stroke="#ff6b6b" stroke-width="3"/>')
svg("iconMusic", 40, 40, f'<path d="M14 30 V8 L32 4 V26" fill="none" stroke="{W}" stroke-width="3"/><circle cx="10" cy="30" r="5" fill="{W}"/><circle cx="28" cy="26" r="5" fill="{W}"/>')
svg("iconMusicOff", 40, 40, f'<path d="M14 30 V8 L32 4 V26" fill="none" stroke="{W}" stroke-width="3"/><circle cx="10" cy="30" r="5" fill="{W}"/><circle cx="28" cy="26" r="5" fill="{W}"/><path d="M6 6 L34 34" stroke="#ff6b6b" stroke-width="3"/>')
svg("iconRestart", 40, 40, f'<path d="M31 20 A11 11 0 1 1 26 11" fill="none" stroke="{W}" stroke-width="4"/><path d="M22 4 L31 10 L22 15 Z" fill="{W}"/>')
svg("iconExit", 40, 40, f'<path d="M8 8 H24 V14 M24 26 V32 H8 Z" fill="none" stroke="{W}" stroke-width="3"/><path d="M16 20 H34 M28 13 L35 20 L28 27" fill="none" stroke="{W}" stroke-width="3"/>')
svg("iconClose", 40, 40, f'<path d="M10 10 L30 30 M30 10 L10 30" stroke="{W}" stroke-width="5" stroke-linecap="round"/>')
svg("iconMap", 40, 40, f'<path d="M4 9 L14 5 L26 9 L36 5 V31 L26 35 L14 31 L4 35 Z" fill="{CREAM}" stroke="{INK}" stroke-width="2"/><path d="M14 5 V31 M26 9 V35" stroke="{INK}" stroke-width="1.5"/>')
svg("iconPlus", 24, 24, f'<path d="M12 4 V20 M4 12 H20" stroke="{W}" stroke-width="4" stroke-linecap="round"/>')
svg("settingsPanel", 84, 470, f'<rect x="2" y="2" width="80" height="466" rx="30" fill="{PURPLE}" stroke="{GOLD}" stroke-width="3"/>')
svg("hintPanel", 460, 72, f'<rect x="2" y="2" width="456" height="68" rx="24" fill="{INK}" fill-opacity="0.85" stroke="{GOLD}" stroke-width="3"/>')


def hammer(grey):
    head, handle = ("#9a94a6", "#7b7488") if grey else ("#9aa7b8", "#a0673a")
    return (f'<rect x="29" y="22" width="9" height="38" rx="3" fill="{handle}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="10" y="8" width="46" height="20" rx="5" fill="{head}" stroke="{INK}" stroke-width="2.5"/>')


def machine(grey):
    body = "#8a8496" if grey else "#c273d6"
    bubble = "#bdb8c6" if grey else "#8fe3ff"
    return (f'<rect x="12" y="28" width="42" height="30" rx="8" fill="{body}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="24" cy="18" r="9" fill="{bubble}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="42" cy="14" r="7" fill="{bubble}" stroke="{INK}" stroke-width="2"/>')


def hourglass(grey):
    frame, sand = ("#8a8496", "#bdb8c6") if grey else ("#a0673a", "#f2c14e")
    return (f'<path d="M16 8 H50 L36 33 L50 58 H16 L30 33 Z" fill="{sand}" stroke="{INK}" stroke-width="2.5"/>'
            f'<rect x="12" y="4" width="42" height="6" rx="3" fill="{frame}"/><rect x="12" y="56" width="42" height="6" rx="3" fill="{frame}"/>')


def moves(grey):
    fill = "#8a8496" if grey else GREEN
    return (f'<circle cx="33" cy="33" r="26" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M33 18 V48 M18 33 H48" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')


for name, art in (("verrantPowerup", hammer), ("pavinaPowerup", machine), ("timePowerup", hourglass),
                  ("movesLeftPowerup", moves)):
    svg(name, 66, 66, art(False))
    svg(name + "Grey", 66, 66, art(True))
svg("boosterShine", 92, 92, '<circle cx="46" cy="46" r="42" fill="#ffe88a" fill-opacity="0.45" stroke="#ffe88a" stroke-width="4"/>')
svg("gearBase", 70, 70, gear_path(35, 35, 33, 10, "#7b5a2a"))
svg("padlock", 44, 52, f'<path d="M12 24 V16 A10 10 0 0 1 32 16 V24" fill="none" stroke="{INK}" stroke-width="5"/>'
    f'<rect x="4" y="22" width="36" height="28" rx="6" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>')
svg("barPortrait", 340, 112, f'<rect x="2" y="14" width="336" height="96" rx="36" fill="{PURPLE}" stroke="{GOLD}" stroke-width="3"/>')
# From y 220 the landscape bar ends at 600, above the window's bottom right corner where the sync status shows.
svg("barLandscape", 112, 382, f'<rect x="14" y="2" width="96" height="378" rx="36" fill="{PURPLE}" stroke="{GOLD}" stroke-width="3"/>')
svg("questionPanel", 520, 300, f'<rect x="3" y="3" width="514" height="294" rx="36" fill="{PURPLE}" stroke="{GOLD}" stroke-width="5"/>'
    f'<rect x="24" y="24" width="472" height="150" rx="22" fill="{INK}" opacity="0.5"/>')
svg("purchasePanel", 480, 340, f'<rect x="3" y="3" width="474" height="334" rx="36" fill="{PURPLE}" stroke="{GOLD}" stroke-width="5"/>'
    f'<rect x="22" y="62" width="110" height="110" rx="20" fill="{INK}" opacity="0.5"/>')
svg("minimapPanel", 620, 520, f'<rect x="3" y="3" width="614" height="514" rx="36" fill="{PURPLE}" stroke="{GOLD}" stroke-width="5"/>'
    f'<rect x="26" y="70" width="568" height="424" rx="18" fill="{INK}" opacity="0.6"/>')
svg("mapPad", 8, 8, '<rect width="8" height="8" fill="#000000" fill-opacity="0"/>')
svg("burst", 120, 120, '<circle cx="60" cy="60" r="50" fill="none" stroke="#ffe88a" stroke-width="10"/>'
    '<circle cx="60" cy="60" r="28" fill="#ffffff" fill-opacity="0.6"/>')


# ---- layout nodes -----------------------------------------------------------------------------------------------
def node(name, x=0, y=0, clips=None, alpha=1, sx=1, sy=1, **extra):
    n = {"name": name, "x": x, "y": y, "alpha": alpha, "scaleX": sx, "scaleY": sy}
    if clips is not None:
        n["clips"] = clips
    n.update(extra)
    return n


def pic(name, x=0, y=0, **kw):
    return node(name, x, y, **kw)


def text(name, x, y, w, h, value="", size=30, color=0xFFFFFF, align="center", **kw):
    return node(name, x, y, text=value, font="Elan Book", fontSize=size, width=w, height=h, color=color, align=align, **kw)


def label(name, field, x, y, w, h, value="", size=30, color=0xFFFFFF, align="center"):
    return node(name, x, y, clips=[text(field, 0, 0, w, h, value, size, color, align)])


def prop(target, x=0, y=0, sx=1, sy=1, alpha=None):
    p = {"target": target, "x": x, "y": y, "scaleX": sx, "scaleY": sy}
    if alpha is not None:
        p["alpha"] = alpha
    return p


def clip(name, x, y, children, frames, labels=None):
    """A frame clip: `children` are the instances, `frames` a list of prop lists."""
    records = []
    for i, props in enumerate(frames):
        r = {"props": props}
        if labels and (i + 1) in labels:
            r["label"] = labels[i + 1]
        records.append(r)
    return node(name, x, y, clips=children, totalFrames=len(frames), frames=records)


def button(name, x, y, looks, size, extra=(), extra_props=None, pad=8):
    """A four-look button; `extra` children show over every look, `extra_props` places them."""
    children = [{"name": looks + k} for k in ("Up", "Over", "Down", "Off")] + list(extra) + [{"name": "hitPad"}]
    frames = []
    for i, k in enumerate(("Up", "Over", "Down", "Off")):
        props = [prop(looks + k)]
        for e in extra:
            ex, ey = (extra_props or {}).get(e["name"], (0, 0))
            props.append(prop(e["name"], ex, ey + (2 if k == "Down" else 0), alpha=0.6 if k == "Off" else None))
        props.append(prop("hitPad", 0, 0, size[0] / pad, size[1] / pad, alpha=0))
        frames.append(props)
    return clip(name, x, y, children, frames)


def icon_button(name, x, y, icon):
    return button(name, x, y, "roundBtn", (64, 64), [{"name": icon}], {icon: (12, 12)})


def text_button(name, x, y, looks, lab, field, value):
    t = {"name": lab, "clips": [text(field, 0, 0, 150, 44, value, 30)]}
    return button(name, x, y, looks, (160, 64), [t], {lab: (5, 8)})


def bubble_button(name, x, y, value="0", icon=None):
    extra = [text("text", 0, 0, 36, 30, value, 24)] if icon is None else [{"name": icon}]
    where = {"text": (0, 3)} if icon is None else {icon: (6, 6)}
    return button(name, x, y, "smallBtn", (36, 36), extra, where)


# ---- InGame ------------------------------------------------------------------------------------------------------
BAR_X = 294            # the bar's left end; an upright goal level moves it to the window's left edge
C = (356, 44)          # the mastery dial's hub
STAR_SCALE = 22 / 34
STAR_RADIUS = 37       # clear of the 20 px gear: the needle's tip points into each star
CLOCK_X = 570          # the clock face, right of the score's 30 px digits ("186,600" takes 113 px)
GOAL_X = BAR_X + BAR_W - GOAL_TUCK   # the goal box, from under the bar's right end
GOAL_IN = GOAL_X + GOAL_INNER[0]


def dial_point(degrees, radius):
    """Where the needle, hanging down at rotation 0, points at `degrees` (the mastery dial's marks)."""
    a = math.radians(degrees)
    return (round(C[0] - radius * math.sin(a)), round(C[1] + radius * math.cos(a)))


stars = [dial_point(d, STAR_RADIUS) for d in (-230, -300, -340)]


def star_clip(n, x, y):
    frames = [[prop("starGrey")]] + [[prop("starGold", 17 - 17 * s, 17 - 17 * s, s, s)] for s in (1.4, 1.25, 1.1, 1.0)]
    return clip(f"star{n}", 0, 0, [{"name": "starGrey"}, {"name": "starGold"}], frames)


top = [
    pic("upperBase_Anim", BAR_X, 0, clips=[]),
    # Under the bar: its left end hides below the bar's right end.
    pic("extramodesBackground", GOAL_X, 0, clips=[pic("modePlate")]),
    pic("upperBackground", BAR_X, 0),
    pic("BackGear", C[0] - 21, C[1] - 21, clips=[pic("backGear")]),
    pic("masteryBar2", C[0] - 52, C[1] - 52, clips=[pic("masteryRing")]),
    pic("masteryBar1", C[0] + 4, C[1] + 15, clips=[pic("masteryNeedle")]),
    pic("scoreBackground_Anim", 391, 10, clips=[pic("scorePlate")]),
    pic("scoreGear_Anim", 397, 24, clips=[pic("scoreGear")]),
    # The word and the number keep between the gear and the clock face.
    label("scoreText_label", "scoreLabelText_efct", 444, 12, 122, 24, "SCORE", 22, 0xF2C14E),
    label("score_label", "scoreText_efct", 444, 38, 122, 34, "0", 30),
    pic("clockBackground_Anim", CLOCK_X, 2, clips=[pic("clockFace")]),
    pic("clockCityLeft_Anim", CLOCK_X + 6, 8, clips=[]),
    pic("clockCityRight", CLOCK_X + 44, 8, clips=[]),
    pic("clockRadialEffectLeft", CLOCK_X + 6, 8, clips=[pic("wedgeLeft")]),
    pic("clockRadialEffectRight", CLOCK_X + 44, 8, clips=[pic("wedgeRight")]),
    pic("clockCityLeft", CLOCK_X + 5, 8, clips=[pic("clockCover")]),
    pic("clockHandle_Anim", CLOCK_X + 39, 1, clips=[pic("clockHand")]),
    node("movesLeft", CLOCK_X - 6, 8, clips=[
        clip("movesLeft_effect", -4, 0, [{"name": "movesGlow"}],
             [[prop("movesGlow", 0, 0, 1, 1, a)] for a in (0.9, 0.7, 0.5, 0.3, 0.15, 0)]),
        # The word and the count keep inside the 88 px clock face they sit on (it starts 6 px right of here).
        label("hud_movesLeft_label", "hud_movesLeft_efct", 16, 14, 68, 18, "MOVES", 15, 0xF2C14E),
        label("movesAmount_label", "movesText_efct", 10, 30, 80, 44, "0", 40),
    ]),
]
for i, (sx_, sy_) in enumerate(stars, 1):
    # 22 px stars: the 34 px art scaled to fit between the gear and the bar's edges.
    top.append(node(f"star_{i}_container", sx_ - 11, sy_ - 11, clips=[star_clip(i, 0, 0)], sx=STAR_SCALE, sy=STAR_SCALE))
    top.append(node(f"tooltip{i}", sx_ + 14, sy_ - 10, clips=[
        pic("tooltipPlate"), label("textAmount_label", "text_efct", 4, 4, 112, 30, "0", 22)]))
top += [
    clip("extraModeEffect", GOAL_IN, 6, [{"name": "modeGlow"}], [[prop("modeGlow", 0, 0, 1, 1, a)] for a in (0, 1, 0.6, 0.3, 0)]),
    # The goal's point is 32 px right of this node and 25 px above it (the prize bonus rises there): the node
    # stands low in the box, its glow at the box's top.
    node("extraModeAnimation", GOAL_IN, 56, clips=[
        clip("animation", 0, -50, [{"name": "modeGlow"}], [[prop("modeGlow", 0, 0, 1, 1, a)] for a in (0, 0.8, 1, 0.5, 0)])]),
    node("ExtraModeObjetcHolder", GOAL_IN + 8, -2, clips=[]),
]
holder_frames = [[prop("goalSlot")], [prop("goalSlotFull")]]
for i in range(1, 6):
    holder = clip("ImageHolder", 0, 0, [{"name": "goalSlot"}, {"name": "goalSlotFull"}], holder_frames)
    top.append(clip(f"extraModesContainer{i}", GOAL_IN + 98 + (i - 1) * 28, 34, [holder],
                    [[prop("ImageHolder", 0, 0)], [prop("ImageHolder", -3, -3, 1.25, 1.25)], [prop("ImageHolder", 0, 0)]]))
for i in range(1, 4):
    top.append(clip(f"starsScoreMode{i}", GOAL_IN + 106 + (i - 1) * 42, 28, [{"name": "starGrey"}, {"name": "starGold"}],
                    [[prop("starGrey")], [prop("starGold", -5, -5, 1.3, 1.3)], [prop("starGold")]]))

# Settings: the clip's own space is anchored 1132.9 px above the stage's bottom edge. Its gear and the map button
# keep to the 8-72 px column left of the board.
B = 1132.9
LEFT = 8
gear_y = B - 84
panel_buttons = [("closeSettingsBtn", "iconClose"), ("exitBtn", "iconExit"), ("reloadlBtn", "iconRestart"),
                 ("musicBtn", "iconMusic"), ("musicOffBtn", "iconMusicOff"), ("soundBtn", "iconSound"),
                 ("soundOffBtn", "iconSoundOff")]
settings_children = [pic("greyOverlay", 0, -80, sx=150, sy=150, clips=[pic("shade")]),
                     icon_button("settingsOnBtn", LEFT, gear_y, "iconGear"), pic("settingsPanel")]
settings_children += [icon_button(n, 0, 0, i) for n, i in panel_buttons]
slots = {}
ys = [gear_y, gear_y - 70, gear_y - 140, gear_y - 210, gear_y - 210, gear_y - 280, gear_y - 280]
for (n, _), y in zip(panel_buttons, ys):
    slots[n] = y


def settings_frame(open_share, with_buttons, shade):
    props = [prop("greyOverlay", 0, -80, 150, 150, alpha=shade)]
    if open_share <= 0:
        props.append(prop("settingsOnBtn", LEFT, gear_y))
        return props
    h = 470 * open_share
    props.append(prop("settingsPanel", LEFT - 10, gear_y + 70 - h, 1, open_share))
    if with_buttons:
        props += [prop(n, LEFT, y) for n, y in slots.items()]
    return props


settings_frames = [settings_frame(0, False, 0)]
settings_frames += [settings_frame(s, False, 0.4 * s) for s in (0.25, 0.5, 0.75, 0.9)]
settings_frames.append(settings_frame(1, True, 0.4))
settings_frames += [settings_frame(s, False, 0.4 * s) for s in (0.75, 0.5, 0.25)]
settings_frames.append(settings_frame(0, False, 0))
settings = clip("settings", 0, 0, settings_children, settings_frames, {1: "settingsOn", 6: "settings Off", 10: "stop2"})


def bar(name, horizontal):
    children = [pic("barPortrait" if horizontal else "barLandscape")]
    step = (100, 0) if horizontal else (0, 120)
    origin = (30, 8) if horizontal else (8, 30)
    slot_parts = [("verrantPowerup", "verrantPowerupLocked", "verrantPowerupShine", "verrantBubbleCloseBtn"),
                  ("pavinaPowerup", "pavinaPowerupLocked", "pavinaPowerupShine", "pavinaBubbleCloseBtn"),
                  ("timePowerup", "timePowerupLocked", None, None)]
    for i, (icon, lock, shine, close) in enumerate(slot_parts):
        ox, oy = origin[0] + step[0] * i, origin[1] + step[1] * i
        children.append(pic(f"gearBase{i + 1}", ox + 14, oy + 18, clips=[pic("gearBase")]))
        if shine:
            children.append(pic(shine, ox + 2, oy + 6, clips=[pic("boosterShine")]))
        icons = [icon] if i < 2 else ["timePowerup", "movesLeftPowerup"]
        for ic in icons:
            children.append(pic(ic, ox + 15, oy + 18))
            children.append(pic(ic + "Grey", ox + 15, oy + 18))
        children.append(pic(lock, ox + 26, oy + 24, clips=[pic("padlock")]))
        children.append(bubble_button(f"bubbleAmount{i + 1}_Btn", ox + 62, oy + 4))
        children.append(bubble_button(f"powerupAmount{i + 1}_Btn", ox + 62, oy + 70, icon="iconPlus"))
        if close:
            children.append(bubble_button(close, ox - 4, oy + 4, icon="iconClose20"))
    return node(name, 0, 0, clips=children)


svg("iconClose20", 24, 24, f'<path d="M6 6 L18 18 M18 6 L6 18" stroke="{W}" stroke-width="4" stroke-linecap="round"/>')

in_game = node("InGame", 0, 0, clips=[
    node("topBar", 0, 0, clips=top),
    settings,
    node("minimap", 0, 0, clips=[button("mapBtn", 30 + LEFT, 64, "roundBtn", (64, 64), [{"name": "iconMap"}], {"iconMap": (12, 12)})]),
    node("BoostersUsageHelpers", 0, 0, clips=[
        pic("hintPanel"), pic("verrantPowerup", 14, 3), pic("pavinaPowerup", 14, 3),
        text("pleaseWait_efct", 90, 14, 350, 44, "Select a tile to clear!", 30)]),
    bar("bottomBarPortrait", True),
    bar("bottomBarLandscape", False),
    # The region's name sits in the top left corner, left of the top bar (in an upright window the bar moves right
    # of it, or over it where the name is hidden).
    node("cityName_Anim", 0, 8, clips=[]),
    node("monkLeft_holder", 243, 7, clips=[pic("monkLeft_Anim")]),
    node("monkRight_holder", 637, 3, clips=[pic("monkRight_Anim")]),
])


# ---- questions ---------------------------------------------------------------------------------------------------
def question(name, title_label, title_field, title, x, y):
    return node(name, x, y, clips=[
        pic("questionPanel"),
        label(title_label, title_field, 30, 40, 460, 60, title, 48),
        label("textInfo_label", "textInfo_efct", 30, 108, 460, 44, "Waste 1 live", 30, 0xF2C14E),
        text_button("yesBtn", 60, 206, "greenBtn", "yes_label", "ok_efct", "Yes"),
        text_button("noBtn", 300, 206, "redBtn", "no_label", "no_efct", "No"),
    ])


def question_pack(symbol, title_label, title_field, title):
    return node(symbol, 0, 0, clips=[question("landscape", title_label, title_field, title, 308, 170),
                                     question("portrait", title_label, title_field, title, 60, 418)])


restart = question_pack("restart", "restartText_label", "restartText_efct", "Retry Level?")
exit_to_map = question_pack("exitToMap", "exitToMapText_label", "exitToMapText_efct", "Exit Level?")

# ---- purchase ----------------------------------------------------------------------------------------------------
selection = clip("powerupsSelection", 34, 74, [{"name": n} for n in ("pavinaPowerup", "verrantPowerup", "timePowerup", "movesLeftPowerup")],
                 [[prop("pavinaPowerup", 8, 8, 1.2, 1.2)], [prop("verrantPowerup", 8, 8, 1.2, 1.2)],
                  [prop("timePowerup", 8, 8, 1.2, 1.2)], [prop("movesLeftPowerup", 8, 8, 1.2, 1.2)]])
purchase = node("PurchasePopup", 0, 0, clips=[
    pic("purchasePanel"),
    label("popupBoosterName_label", "pregame_popup_buy_title_efct", 30, 12, 420, 44, "", 38),
    selection,
    bubble_button("powerupAmount1_Btn", 110, 140),
    label("pregamePopupAddBooster_Label", "pregame_addBooster_efct", 150, 66, 300, 36, "", 28, 0xF2C14E),
    label("pregamePopupBoosterDescription_Label", "pregame_popup_buy_boosterDescription", 150, 104, 300, 80, "", 22),
    label("pregamePopupBoosterAmount_Label", "scoreTxt_efct", 30, 196, 420, 40, "", 32),
    text_button("popupBuyBtn", 160, 254, "greenBtn", "popup_buy_label", "pregame_popup_buy_efct", "Buy"),
    button("closeBtn", 424, 8, "smallBtn", (36, 36), [{"name": "iconClose20"}], {"iconClose20": (6, 6)}),
])

# ---- level map ---------------------------------------------------------------------------------------------------
minimap = node("minimap", 0, 0, clips=[
    pic("minimapPanel"),
    label("levelMap_label", "text_efct", 110, 14, 400, 48, "Level Map", 40),
    node("mapHolder", 30, 74, clips=[pic("mapPad", 0, 0, sx=70, sy=52)]),
    button("xBtn", 570, 10, "smallBtn", (36, 36), [{"name": "iconClose20"}], {"iconClose20": (6, 6)}),
])


def burst_clip(symbol, child):
    frames = [[prop("burst", 60 - 60 * s, 60 - 60 * s, s, s, a)] for s, a in ((0.2, 1), (0.5, 1), (0.8, 0.9), (1.1, 0.7), (1.4, 0.4), (1.6, 0.1), (1.6, 0))]
    return node(symbol, 0, 0, clips=[clip(child, -60, -60, [{"name": "burst"}], frames)])


# The tutorials' companion and the end of a level.
exec(open(os.path.join(HERE, "endgame_ui.py")).read())

descriptor = {
    "pos": {
        "InGame": in_game,
        "restart": restart,
        "exitToMap": exit_to_map,
        "PurchasePopup": purchase,
        "minimap": minimap,
        "MagicPotionEffect": burst_clip("MagicPotionEffect", "potionBurst"),
        "chestFX": burst_clip("chestFX", "chestBurst"),
        "chestpowerUp": burst_clip("chestpowerUp", "arrivalBurst"),
        **endgame,
    },
    "atlases": [{"file": "ZRWui_0.xml"}],
}

# ---- write -------------------------------------------------------------------------------------------------------
for name, (body, w, h) in svgs.items():
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(body)
# Other scripts add their own symbols to this pack (between the screen-symbol markers of atlas.txt, and as nodes of
# ZRWui.json): keep what they wrote.
SCREEN_BEGIN, SCREEN_END = "# screen symbols: written by screenlayouts.py", "# end of screen symbols"
kept_atlas_lines, kept_nodes = [], {}
if os.path.exists(os.path.join(HERE, "atlas.txt")):
    with open(os.path.join(HERE, "atlas.txt")) as f:
        old_lines = f.read().split("\n")
    if SCREEN_BEGIN in old_lines and SCREEN_END in old_lines:
        kept_atlas_lines = old_lines[old_lines.index(SCREEN_BEGIN):old_lines.index(SCREEN_END) + 1]
if os.path.exists(os.path.join(HERE, "ZRWui.json")):
    with open(os.path.join(HERE, "ZRWui.json")) as f:
        kept_nodes = {k: v for k, v in json.load(f).get("pos", {}).items() if k not in descriptor["pos"]}
descriptor["pos"].update(kept_nodes)
with open(os.path.join(HERE, "atlas.txt"), "w") as f:
    f.write("# The in-level UI pack's page (\"ZRWui_0\"), written by make_ui.py with ZRWui.json.\n")
    f.write("atlas xml=ZRWui_0.xml image=ZRWui_0.png\nmax-size 2048\npadding 2\n")
    for name, (_, w, h) in svgs.items():
        f.write(f"svg name={name} file={name}.svg width={w} height={h} trim=no\n")
    for line in kept_atlas_lines:
        f.write(line + "\n")
with open(os.path.join(HERE, "ZRWui.json"), "w") as f:
    json.dump(descriptor, f, indent=1)
    f.write("\n")
