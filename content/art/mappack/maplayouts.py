#!/usr/bin/env python3
"""Writes the map screen's symbols of the map pack: their SVG art (map_*.svg), their entries in atlas.txt (between
the "# map symbols" markers) and their clip trees in ZRWmap.json ("mapUi", "simplyLevelBtn", "unlockGate1",
"unlockGate2", "mapIntro"). Other symbols of the pack are kept as they are. Run it after changing this file:

    python3 content/art/mappack/maplayouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "Elan Book"
ART = {}  # texture name -> (svg text, width, height)


# ---- art ----

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def art(name, w, h, body):
    ART[name] = (svg(w, h, body), w, h)
    return name


def disc(name, size, fill, ring, shine=True, extra=""):
    r = size / 2
    body = (f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="{ring}"/>'
            f'<circle cx="{r}" cy="{r}" r="{r - 8}" fill="{fill}"/>')
    if shine:
        body += f'<ellipse cx="{r}" cy="{r * 0.62}" rx="{r * 0.55}" ry="{r * 0.28}" fill="#ffffff" opacity="0.35"/>'
    return art(name, size, size, body + extra)


def panel(name, w, h, fill, stroke, radius=14, opacity=1):
    return art(name, w, h, f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{radius}" fill="{fill}" '
                           f'stroke="{stroke}" stroke-width="3" opacity="{opacity}"/>')


def star_path(cx, cy, r, fill, stroke="#8a5a10"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>'


def heart_path(cx, cy, s, fill):
    return (f'<path transform="translate({cx} {cy}) scale({s})" d="M0 6 C-10 -4 -18 6 -10 14 L0 24 L10 14 C18 6 10 -4 0 6 Z" '
            f'fill="{fill}" stroke="#7a1020" stroke-width="1.5"/>')


BUTTON_LOOKS = {
    "up": (0, 0),
    "over": (18, 0),
    "down": (-18, 0),
}


def shade(hex_color, amount):
    c = int(hex_color[1:], 16)
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    f = lambda v: max(0, min(255, int(v + amount * (255 - v if amount > 0 else v) / 100)))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))


def button_art(prefix, w, h, fill, ring, shape="round", icon=""):
    names = []
    for look, amount in (("Up", 0), ("Over", 25), ("Down", -25), ("Off", None)):
        f = "#9a9a9a" if amount is None else shade(fill, amount)
        rg = "#666666" if amount is None else ring
        name = prefix + look
        if shape == "round":
            disc(name, w, f, rg, extra=icon)
        else:
            art(name, w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{min(w, h) / 2 - 3}" fill="{f}" '
                            f'stroke="{rg}" stroke-width="4"/>'
                            f'<rect x="10" y="7" width="{w - 20}" height="{h / 3}" rx="{h / 6}" fill="#ffffff" opacity="0.25"/>'
                            + icon)
        names.append(name)
    return names


# ---- clip trees ----

def leaf(name, x=0, y=0, sx=1, sy=1, alpha=1):
    return {"name": name, "x": x, "y": y, "alpha": alpha, "scaleX": sx, "scaleY": sy}


def text(name, x, y, value, size, w, h, color=0xFFFFFF, align="center"):
    node = leaf(name, x, y)
    node.update({"text": value, "font": FONT, "fontSize": size, "width": w, "height": h, "color": color, "align": align})
    return node


def group(name, x, y, clips, alpha=1):
    node = leaf(name, x, y, alpha=alpha)
    node["clips"] = clips
    return node


def prop(node, alpha=None):
    p = {"target": node["name"], "x": node["x"], "y": node["y"], "scaleX": node["scaleX"], "scaleY": node["scaleY"]}
    if alpha is not None:
        p["alpha"] = alpha
    return p


def sprite(name, x, y, frames, labels=None):
    """frames: a list of frames, each a list of child nodes shown in it (nodes with the same name are one
    instance; the first occurrence defines it)."""
    instances, order = {}, []
    for frame in frames:
        for child in frame:
            if child["name"] not in instances:
                instances[child["name"]] = child
                order.append(child["name"])
    node = leaf(name, x, y)
    node["totalFrames"] = len(frames)
    node["clips"] = [instances[n] for n in order]
    records = []
    for i, frame in enumerate(frames):
        record = {"props": [prop(c, c.get("alpha")) for c in frame]}
        if labels and labels.get(i + 1):
            record["label"] = labels[i + 1]
        records.append(record)
    node["frames"] = records
    return node


def button(name, x, y, looks, w, h, extras=()):
    pad = leaf("hitPad", 0, 0, w / 8, h / 8, 0)
    frames = []
    for look in looks:
        frames.append([leaf(look)] + [dict(e) for e in extras] + [pad])
    return sprite(name, x, y, frames)


def label(name, x, y, value, size, w, h, color=0xFFFFFF, field="text_efct", align="center"):
    return group(name, x, y, [text(field, 0, 0, value, size, w, h, color, align)])


# ---- simplyLevelBtn: the level button template (real map pixels; a button is 96 x 96 from its origin) ----

def simply_level_btn():
    clips = []
    back = button_art("map_book", 170, 64, "#c2843a", "#6b4318", shape="pill")
    clips.append(button("backBtn", 20, 20, back, 170, 64, [label("back_label", 10, 14, "Books!", 30, 150, 36)]))
    zoom_icon = ('<circle cx="38" cy="38" r="16" fill="none" stroke="#ffffff" stroke-width="6"/>'
                 '<line x1="50" y1="50" x2="64" y2="64" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                 '<line x1="30" y1="38" x2="46" y2="38" stroke="#ffffff" stroke-width="5"/>')
    clips.append(button("zoomBtn", 20, 540, button_art("map_zoom", 84, 84, "#3d8fd6", "#1b4f80", icon=zoom_icon), 84, 84))
    logos = []
    for book, colour in (("Vellumar", "#7a4fb0"), ("Pavina", "#2f8a8a")):
        logos.append(art("map_logo" + book, 300, 96,
                         f'<rect x="4" y="8" width="292" height="80" rx="40" fill="{colour}" stroke="#f3d27a" stroke-width="5"/>'
                         f'<text x="150" y="62" font-family="sans-serif" font-size="40" font-weight="bold" fill="#fff4d0" '
                         f'text-anchor="middle">{book}</text>'))
    holder = sprite("countryHolder", 0, 0, [[leaf(l)] for l in logos], labels={1: "Vellumar", 2: "Pavina"})
    clips.append(group("zarrowLogo", 20, 540, [holder]))
    art("map_barrier", 110, 80,
        '<rect x="6" y="20" width="98" height="26" rx="4" fill="#f6c23a" stroke="#5a3a10" stroke-width="3"/>'
        '<path d="M20 20 L36 46 M48 20 L64 46 M76 20 L92 46" stroke="#2a2a2a" stroke-width="9"/>'
        '<rect x="14" y="46" width="8" height="30" fill="#6b4a2a"/><rect x="88" y="46" width="8" height="30" fill="#6b4a2a"/>')
    clips.append(group("constructionBarrier", -7, 16, [leaf("map_barrier")]))
    art("map_glow", 140, 140,
        '<defs><radialGradient id="g"><stop offset="0.45" stop-color="#fff3a0" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#ffd23a" stop-opacity="0"/></radialGradient></defs>'
        '<circle cx="70" cy="70" r="70" fill="url(#g)"/>')
    glow_frames = []
    for s in (0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.05, 1.0, 0.95, 0.9):
        glow_frames.append([leaf("map_glow", 48 - 70 * s, 48 - 70 * s, s, s)])
    clips.append(sprite("effect", 0, 0, glow_frames))
    disc("map_markerLocked", 56, "#8d8d8d", "#4a4a4a", shine=False)
    disc("map_markerOpen", 56, "#ffcf3a", "#8a5a10", shine=False)
    clips.append(sprite("levelBtnWithoutText", 20, 20, [[leaf("map_markerLocked")], [leaf("map_markerOpen")]]))
    panel("map_tip", 200, 56, "#fff6dc", "#8a6a3e", radius=20)
    for mode, fill, ring in (("levelBtnWithTextBtn", "#8a4fd0", "#3e1f70"), ("levelBtnWithTextPetsBtn", "#4fb04a", "#1f5a1c"),
                             ("levelBtnWithTextScoreBtn", "#e0a020", "#7a4a08"), ("levelBtnWithTextPotionBtn", "#2f90d8", "#0f4070")):
        looks = button_art("map_" + (mode[len("levelBtnWithText"):-3].lower() or "magic") + "Level", 96, 96, fill, ring)
        tip = group("mode", 0, 0, [leaf("map_tip"), text("text_efct", 10, 10, "Get Object", 26, 180, 36, 0x4A3010)])
        number = text("levelNumber_efct", 8, 24, "1", 36, 80, 48)
        clips.append(button(mode, 0, 0, looks, 96, 96, [number, tip]))
    stars = []
    for n in range(4):
        body = "".join(star_path(22 + 38 * i, 22, 18, "#ffd23a" if i < n else "#7a6a50", "#6a4a10") for i in range(3))
        stars.append(art(f"map_stars{n}", 120, 44, body))
    clips.append(sprite("stars", -12, 82, [[leaf(s)] for s in stars]))
    art("map_photoFrame", 96, 98, '<rect x="3" y="3" width="90" height="92" rx="10" fill="#ffffff" stroke="#3a5a8a" stroke-width="5"/>')
    panel("map_namePlate", 140, 40, "#3a5a8a", "#ffffff", radius=18)
    art("map_arrow", 30, 30, '<path d="M4 6 L26 15 L4 24 Z" fill="#ffffff" stroke="#3a5a8a" stroke-width="3"/>')
    spots = [(100, -40), (150, 10), (100, 60), (150, 110)]
    for i, (x, y) in enumerate(spots, start=1):
        clips.append(group(f"friend_{i}", x, y, [leaf("map_photoFrame", 0, 0, 0.6, 0.6)]))
        clips.append(group(f"friendName_{i}", x - 20, y + 58,
                           [leaf("map_namePlate"), label("name_Label", 6, 4, "", 24, 128, 32)]))
    clips.append(group("friendsArrow", 80, 10, [leaf("map_arrow")]))
    return group("simplyLevelBtn", 0, 0, clips)


# ---- the gates (120 x 140) ----

def gate(name, frame, door):
    art(f"map_{name}Frame", 120, 140,
        f'<path d="M6 138 L6 46 Q60 -6 114 46 L114 138 Z" fill="{frame}" stroke="#2a1a0a" stroke-width="5"/>')
    art(f"map_{name}Closed", 88, 100,
        f'<path d="M4 100 L4 40 Q44 0 84 40 L84 100 Z" fill="{door}" stroke="#2a1a0a" stroke-width="3"/>'
        '<line x1="44" y1="12" x2="44" y2="100" stroke="#2a1a0a" stroke-width="3"/>')
    art(f"map_{name}Open", 88, 100,
        '<path d="M4 100 L4 40 Q44 0 84 40 L84 100 Z" fill="#1a1208"/>'
        f'<path d="M4 100 L4 40 L16 30 L16 100 Z" fill="{door}"/><path d="M84 100 L84 40 L72 30 L72 100 Z" fill="{door}"/>')
    # The closed door lies over the open one, so the art as drawn shows a closed gate.
    clips = [leaf(f"map_{name}Frame"),
             group("unlockGate_doorOpen", 16, 38, [leaf(f"map_{name}Open")]),
             group("unlockGate_doorClosed", 16, 38, [leaf(f"map_{name}Closed")])]
    for n, x in enumerate((24, 48, 72), start=1):
        clips.append(group(f"unlockGate_keyholeLock{n}", x, 70, [leaf("map_keyholeEmpty")]))
        clips.append(group(f"unlockGate_keyhole{n}", x, 70, [leaf("map_keyholeKey")]))
    return group(name, 0, 0, clips)


def gates():
    art("map_keyholeEmpty", 24, 32, '<circle cx="12" cy="10" r="9" fill="#1a1208" stroke="#d8b060" stroke-width="2"/>'
                                    '<path d="M8 14 L16 14 L18 30 L6 30 Z" fill="#1a1208" stroke="#d8b060" stroke-width="2"/>')
    art("map_keyholeKey", 24, 32, '<circle cx="12" cy="8" r="7" fill="none" stroke="#ffd23a" stroke-width="4"/>'
                                  '<rect x="10" y="14" width="4" height="16" fill="#ffd23a"/><rect x="14" y="22" width="6" height="4" fill="#ffd23a"/>')
    return [gate("unlockGate1", "#8a8a92", "#8a5a2a"), gate("unlockGate2", "#6a5a8a", "#5a2a6a")]


# ---- mapIntro: a title that rises and fades, played once ----

def map_intro():
    art("map_introBanner", 640, 160,
        '<rect x="10" y="20" width="620" height="120" rx="60" fill="#5a2f8a" stroke="#f3d27a" stroke-width="8"/>'
        '<text x="320" y="100" font-family="sans-serif" font-size="64" font-weight="bold" fill="#fff4d0" '
        'text-anchor="middle">Vellumar</text>')
    frames = []
    n = 36
    for i in range(n):
        t = i / (n - 1)
        alpha = min(1, t * 4) if t < 0.7 else max(0, (1 - t) / 0.3)
        frames.append([leaf("map_introBanner", 248, 260 - 40 * t, alpha=round(alpha, 3))])
    return group("mapIntro", 0, 0, [sprite("introClip", 0, 0, frames)])


# ---- mapUi: the map's HUD on the 1136 x 640 stage ----

def map_ui():
    clips = []
    heart = heart_path(30, 14, 1.7, "#e23a4a")
    # The HUD's middle band (x 256 to 896) shows in both orientations: lives on top, the star counter under them.
    clips.append(button("AddLivesBtn", 262, 8, button_art("map_addLives", 64, 64, "#e23a4a", "#7a1020",
                                                          icon='<path d="M32 16 V48 M16 32 H48" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'), 64, 64))
    hearts_frames = []
    for n in range(1, 6):
        body = "".join(heart_path(22 + 36 * i, 6, 1.3, "#e23a4a" if i < n else "#5a3a3a") for i in range(5))
        hearts_frames.append([leaf(art(f"map_hearts{n}", 190, 44, body))])
    clips.append(sprite("hearts", 330, 12, hearts_frames))
    art("map_heartsDial", 64, 64, '<circle cx="32" cy="32" r="29" fill="#fff0e0" stroke="#7a1020" stroke-width="4"/>')
    clips.append(leaf("map_heartsDial", 524, 8))
    art("map_heartsNeedle", 8, 30, '<rect x="1" y="0" width="6" height="30" rx="3" fill="#7a1020"/>')
    # The gauge turns about its origin, the dial's centre: the needle stands up from there.
    clips.append(group("Hearts_bar", 560, 40, [leaf("map_heartsNeedle", 0, -28)]))
    panel("map_timerPlate", 150, 40, "#3a2a4a", "#f3d27a", radius=18, opacity=0.9)
    clips.append(group("time_Label", 590, 16, [leaf("map_timerPlate"), text("text_efct", 6, 4, "00:00", 28, 138, 32)]))
    clips[-1]["scaleX"] = clips[-1]["scaleY"] = 0.82

    # The star counter and its host, top centre.
    panel("map_counterPlate", 190, 56, "#2a2a4a", "#f3d27a", radius=24, opacity=0.92)
    art("map_counterStar", 44, 44, star_path(22, 22, 20, "#ffd23a"))
    art("map_counterShots", 44, 44, '<circle cx="22" cy="22" r="18" fill="#e0a020" stroke="#6a4a10" stroke-width="3"/>')
    clips.append(sprite("quorCounter", 344, 70, [
        [leaf("map_counterPlate"), leaf("map_counterStar", 8, 6)],
        [leaf("map_counterPlate"), leaf("map_counterShots", 8, 6),
         label("quorShootsCounter", 56, 10, "0", 30, 120, 36)],
    ]))
    clips.append(label("ombrastAmount_Label", 400, 80, "00/30", 30, 120, 36))
    head_icon = '<circle cx="36" cy="30" r="14" fill="#f0c090"/><path d="M14 64 Q36 36 58 64 Z" fill="#5a2f8a"/>'
    clips.append(button("QuorHeadBtn", 266, 62, button_art("map_quorHead", 72, 72, "#8a4fd0", "#3e1f70", icon=head_icon), 72, 72))
    panel("map_explainPlate", 300, 70, "#fff6dc", "#8a6a3e", radius=16)
    clips.append(group("WinStarsText_Label", 266, 136, [leaf("map_explainPlate"),
                                                       text("ombrast_stars_explanation", 10, 8, "Collect stars to visit the Ombrast", 22, 280, 54, 0x4A3010)]))
    doors = []
    for i in range(7):
        gap = i * 5
        doors.append([leaf(art(f"map_doors{i + 1}", 72, 72,
                               f'<rect x="{2}" y="4" width="{34 - gap}" height="64" fill="#6b4a2a" stroke="#2a1a0a" stroke-width="2"/>'
                               f'<rect x="{36 + gap}" y="4" width="{34 - gap}" height="64" fill="#6b4a2a" stroke="#2a1a0a" stroke-width="2"/>'))])
    clips.append(sprite("Doors_Anim", 266, 62, doors))
    connect = button_art("map_connect", 180, 52, "#3b5a9a", "#1a2a5a", shape="pill")
    clips.append(group("facebookPopup", 544, 72, [
        button("connectBtn", 0, 0, connect, 180, 52, [label("connect_label", 10, 8, "Connect", 28, 160, 36)]),
        # On a plate of its own: the words stand over the map's paths.
        group("connectToVisitText_Label", 0, 56, [leaf(panel("map_connectPlate", 346, 36, "#1a2a5a", "#f3d27a", radius=16, opacity=0.9), -6, 0),
                                                  text("ombrast_stars_explanation", 4, 3, "Connect to visit the Ombrast", 22, 332, 30, 0xFFFFFF, align="left")]),
    ]))

    # The player's profile; the screen's layout places the widget (top left), the shop column goes under it.
    clips.append(group("profile", 0, 0, [
        button("photoBtn", 8, 8, button_art("map_photo", 80, 80, "#3a5a8a", "#ffffff"), 80, 80,
               [group("profilePhotoHolder", 8, 8, [])]),
        # The count stands on a badge of its own at the coin's lower right, off the coin's rim.
        button("achievementBtn", 96, 6, button_art("map_achievement", 72, 72, "#e0a020", "#7a4a08",
                                                   icon=star_path(36, 36, 20, "#fff4d0")), 72, 72,
               [leaf(art("map_countBadge", 34, 34, '<circle cx="17" cy="17" r="15" fill="#2a2a4a" stroke="#f3d27a" stroke-width="3"/>'), 46, 44),
                label("achievementsValue_label", 46, 47, "0", 20, 34, 26)]),
        button("syncBtn", 176, 12, button_art("map_sync", 64, 64, "#4fb04a", "#1f5a1c",
                                             icon='<path d="M20 32 A12 12 0 1 1 32 44" fill="none" stroke="#ffffff" stroke-width="6"/>'), 64, 64),
    ]))

    # Shop and offers, right side.
    pill = lambda prefix, fill, ring: button_art(prefix, 150, 64, fill, ring, shape="pill")
    clips.append(button("shopBtn", 970, 190, pill("map_shop", "#e0a020", "#7a4a08"), 150, 64,
                        [label("shop_label", 10, 14, "Shop", 30, 130, 36)]))
    clips.append(button("LimitedTimeOfferBtn", 970, 270, pill("map_offer", "#d04a4a", "#6a1010"), 150, 64,
                        [group("buttonTexture", 0, 0, []), label("sale_label", 10, 4, "Sale", 26, 130, 30),
                         label("timeLeft_efct", 10, 32, "00:00", 22, 130, 26, field="timeLefct")]))
    clips.append(button("weeklyTournamentrBtn", 970, 350, pill("map_challenge", "#3d8fd6", "#1b4f80"), 150, 64,
                        [group("buttonTexture", 0, 0, []), label("weeklyTournament_label", 10, 14, "Challenge", 28, 130, 36)]))

    # Inbox, credits and invitation, bottom.
    mail_icon = '<rect x="16" y="22" width="40" height="28" fill="#ffffff"/><path d="M16 22 L36 40 L56 22" fill="none" stroke="#3a5a8a" stroke-width="4"/>'
    clips.append(group("mailMobileContainer", 720, 0, [
        button("mailBtn", 0, 8, button_art("map_mail", 72, 72, "#3a5a8a", "#1a2a5a", icon=mail_icon), 72, 72),
        label("messagesCounter", 48, 2, "0", 24, 36, 30),
    ]))
    info_icon = '<text x="32" y="46" font-family="serif" font-size="40" font-weight="bold" fill="#ffffff" text-anchor="middle">i</text>'
    clips.append(button("creditsBtn", 1060, 470, button_art("map_credits", 64, 64, "#6a6a8a", "#2a2a4a", icon=info_icon), 64, 64))
    clips.append(button("InviteFriendsMapBtn", 760, 566, button_art("map_invite", 220, 64, "#3b5a9a", "#1a2a5a", shape="pill"), 220, 64,
                        [label("inviteFriends_label", 10, 6, "Invite Friends And Get Boosters!!!", 22, 200, 52)]))

    # The settings panel, top right, opening downward: closed (1), opening, open (5), closing, closed again (9).
    # The screen's layout puts the clip at (stage width - 140, -20).
    gear = ('<circle cx="36" cy="36" r="14" fill="none" stroke="#ffffff" stroke-width="8"/>'
            + "".join(f'<rect x="32" y="10" width="8" height="12" fill="#ffffff" transform="rotate({a} 36 36)"/>' for a in range(0, 360, 45)))
    on_btn = button("settingsOnBtn", 56, 28, button_art("map_settings", 72, 72, "#6a6a8a", "#2a2a4a", icon=gear), 72, 72)
    art("map_settingsPanel", 96, 420, '<rect x="3" y="3" width="90" height="414" rx="24" fill="#2a2a4a" stroke="#f3d27a" stroke-width="4" opacity="0.94"/>')
    toggle = lambda prefix, fill, icon: button_art(prefix, 64, 64, fill, "#1a1a2a", icon=icon)
    note = '<path d="M26 44 V18 L46 14 V40" fill="none" stroke="#ffffff" stroke-width="5"/><circle cx="22" cy="44" r="6" fill="#ffffff"/><circle cx="42" cy="40" r="6" fill="#ffffff"/>'
    speaker = '<path d="M16 26 H26 L38 16 V48 L26 38 H16 Z" fill="#ffffff"/>'
    cross = '<path d="M20 20 L44 44 M44 20 L20 44" stroke="#ff6a6a" stroke-width="6"/>'
    # An open book: two pages on a brown spine, a few lines of text on each.
    BOOK_ICON = ('<path d="M12 20 Q22 16 31 21 V46 Q22 41 12 45 Z" fill="#fff6dc" stroke="#5a3410" stroke-width="2"/>'
                 '<path d="M52 20 Q42 16 33 21 V46 Q42 41 52 45 Z" fill="#fff6dc" stroke="#5a3410" stroke-width="2"/>'
                 '<path d="M16 27 H27 M16 32 H27 M16 37 H25 M37 27 H48 M37 32 H48 M37 37 H46" stroke="#8a6a3e" '
                 'stroke-width="1.6"/>')
    parts = [
        button("musicBtn", 16, 20, toggle("map_sfxOn", "#4fb04a", speaker), 64, 64),
        button("musicOffBtn", 16, 20, toggle("map_sfxOff", "#8a8a8a", speaker + cross), 64, 64),
        button("soundBtn", 16, 96, toggle("map_musicOn", "#4fb04a", note), 64, 64),
        button("soundOffBtn", 16, 96, toggle("map_musicOff", "#8a8a8a", note + cross), 64, 64),
        button("booklBtn", 16, 172, toggle("map_books", "#c2843a", BOOK_ICON), 64, 64),
        button("supportBtn", 16, 248, toggle("map_support", "#3d8fd6", '<text x="32" y="46" font-family="sans-serif" font-size="38" font-weight="bold" fill="#ffffff" text-anchor="middle">?</text>'), 64, 64),
        button("closeSettingsBtn", 16, 324, toggle("map_closeSettings", "#d04a4a", cross.replace("#ff6a6a", "#ffffff")), 64, 64),
    ]
    frames, labels = [], {}
    closed = [dict(on_btn)]
    frames.append(closed)
    labels[1] = "settingsOn"
    for k in (1, 2, 3):
        frames.append([leaf("map_settingsPanel", 44, 20 - 420 * (4 - k) / 4, 1, 1, 0.4 + 0.2 * k), dict(on_btn)])
    for part in parts:
        part["x"] += 44
        part["y"] += 20
    open_frame = [leaf("map_settingsPanel", 44, 20)] + parts
    frames.append(open_frame)
    labels[5] = "settings Off"
    for k in (3, 2, 1):
        frames.append([leaf("map_settingsPanel", 44, 20 - 420 * (4 - k) / 4, 1, 1, 0.4 + 0.2 * k), dict(on_btn)])
    frames.append([dict(on_btn)])
    labels[9] = "stop2"
    clips.append(sprite("settings", 996, -20, frames, labels))
    # Two frames, so the HUD is a clip the screen can hold still.
    return sprite("mapUi", 0, 0, [clips, clips])


def main():
    pack_path = os.path.join(HERE, "ZRWmap.json")
    with open(pack_path) as f:
        pack = json.load(f)
    ui = map_ui()
    symbols = {"mapUi": ui, "simplyLevelBtn": simply_level_btn(), "mapIntro": map_intro()}
    for g in gates():
        symbols[g["name"]] = g
    for name, node in symbols.items():
        pack["pos"][name] = node
    with open(pack_path, "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    for name, (text_, w, h) in ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
    atlas_path = os.path.join(HERE, "atlas.txt")
    with open(atlas_path) as f:
        lines = f.read().split("\n")
    begin, end = "# map symbols: written by maplayouts.py", "# end of map symbols"
    if begin in lines:
        lines = lines[:lines.index(begin)] + lines[lines.index(end) + 1:]
    while lines and lines[-1] == "":
        lines.pop()
    lines.append(begin)
    for name, (_, w, h) in ART.items():
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    lines.append(end)
    with open(atlas_path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
