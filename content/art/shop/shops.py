#!/usr/bin/env python3
"""Writes the five shop layouts, each a pack of its own with its atlas: art/<name>/<name>.json, atlas.txt and the
SVG art, for shop (three bundles), shopStarterBundle, shopSpecialOffers, shopWhaleOffer and shopLimitedTimeOffers.
Every layout has a "landscape" and a "portrait" variant with the offer slots "storeItem1".. and the close button
"xBtn"; the limited-time shops have a sale picture holder and countdown in landscape only. Run it after changing
this file:

    python3 content/art/shop/shops.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART_DIR = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ART_DIR, "mappack"))

import maplayouts as m  # noqa: E402
from maplayouts import art, button, button_art, group, label, leaf, panel, sprite  # noqa: E402

# Booster pictures: the frame labels the server's offers name.
BOOSTERS = [("hammer", "scr_hammer"), ("pavinaMachine", "scr_machine"), ("movesPowerup", "scr_moves"),
            ("timePowerup", "scr_timeBig")]

SHOPS = {
    "shop": {"title": "Shop", "slots": 3, "colour": "#fff3dc"},
    "shopStarterBundle": {"title": "Starter Bundle", "slots": 1, "colour": "#e9f6dc"},
    "shopSpecialOffers": {"title": "Special Offer", "slots": 2, "colour": "#fde6e6", "sale": True},
    "shopWhaleOffer": {"title": "Best Value", "slots": 1, "colour": "#e6ecfd", "whale": True},
    "shopLimitedTimeOffers": {"title": "Limited Time Offer", "slots": 2, "colour": "#fdf0d0", "sale": True},
}


def t(name, field, x, y, value, size, w, h=None, color=0x4A3010, align="center"):
    return label(name, x, y, value, size, w, h or int(size * 1.4), color=color, field=field, align=align)


def pill(name, x, y, colour, lab, value, size=30):
    looks = [f"sh_{colour}{k}" for k in ("Up", "Over", "Down", "Off")]
    return button(name, x, y, looks, 240, 70, [label(lab[0], 10, 14, value, size, 220, 42, field=lab[1])])


def slot(n, x, y, w, h):
    clips = [leaf("sh_slot", 0, 0, w / 300, h / 400)]
    clips.append(t("title_label", "text_efct", 10, 10, "Title", 28, w - 20))
    clips.append(t("offAmount_label", "text_efct", w - 110, 52, "", 22, 100, color=0xC02020))
    clips.append(t("description_label", "text_efct", 10, 54, "Description", 18, w - 120, 60, align="left"))
    size, gap = 50, (w - 20) / 5
    for j in range(1, 6):
        px = 10 + (j - 1) * gap + (gap - size) / 2
        frames = [[leaf(pic, 0, 0, size / 100, size / 100)] for _, pic in BOOSTERS]
        clips.append(sprite(f"image{j}", px, 124, frames, {i + 1: key for i, (key, _) in enumerate(BOOSTERS)}))
        clips.append(t(f"imageDescription{j}_label", "text_efct", px - 12, 178, "", 13, size + 24, 36))
    clips.append(pill("shopBtn", (w - 240) / 2, h - 76, "green", ("amount_label", "text_efct"), "$", 30))
    return group(f"storeItem{n}", x, y, clips)


def variant(name, shop, portrait):
    shape = SHOPS[shop]
    n = shape["slots"]
    sale = shape.get("sale") and not portrait
    if portrait:
        pw, ph, px, py = 600, 1060, 20, 38
        sw, sh = 560, 292
        slots = [slot(i + 1, px + 20, py + 110 + i * (sh + 16), sw, sh) for i in range(n)]
    else:
        pw, ph, px, py = 1060, 600, 38, 20
        room = pw - 40 - (300 if sale else 0)
        sw, sh = min(320, (room - 16 * (n - 1)) / n), 380
        slots = [slot(i + 1, px + 20 + i * (sw + 16), py + 110, sw, sh) for i in range(n)]
    clips = [leaf("sh_panelTall" if portrait else "sh_panelWide", px, py)]
    clips.append(t("shopTitle_label", "text_efct", px + 20, py + 24, shape["title"], 44, pw - 120))
    clips += slots
    if sale:
        sx = px + pw - 320
        clips.append(group("characterDownload", sx + 20, py + 110, [leaf("sh_pad", 0, 0, 260 / 8, 280 / 8, 0)]))
        clips.append(group("saleEndsText", sx + 20, py + 400, [m.text("text_efct", 0, 0, "SALE", 30, 260, 40,
                                                                        0xC02020)]))
        clips.append(t("saleEndsTime_label", "text_efct", sx + 20, py + 440, "", 30, 260))
    if shape.get("whale"):
        wy = py + (ph - 150 if portrait else ph - 110)
        clips.append(t("skitterbyText_label", "text_efct", px + 40, wy, "Dialog skitterby", 22, pw - 80, 80))
    clips.append(button("xBtn", px + pw - 70, py + 12, [f"sh_cross{k}" for k in ("Up", "Over", "Down", "Off")], 56,
                        56))
    return group(name, 0, 0, clips)


def shop_art(colour):
    m.ART.clear()
    panel("sh_panelWide", 1060, 600, colour, "#8a5a2a", radius=26)
    panel("sh_panelTall", 600, 1060, colour, "#8a5a2a", radius=26)
    panel("sh_slot", 300, 400, "#e8d4b0", "#8a6a3e", radius=16)
    art("sh_pad", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')
    art("hitPad", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')
    cross = '<path d="M18 18 L38 38 M38 18 L18 38" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
    button_art("sh_cross", 56, 56, "#d04a4a", "#6a1010", icon=cross)
    button_art("sh_green", 240, 70, "#4fb04a", "#1f5a1c", shape="pill")
    for _, pic in BOOSTERS:
        with open(os.path.join(ART_DIR, "mappack", pic + ".svg")) as f:
            m.ART[pic] = (f.read().strip(), 100, 100)


def write(shop):
    shape = SHOPS[shop]
    out = os.path.join(ART_DIR, shop)
    os.makedirs(out, exist_ok=True)
    shop_art(shape["colour"])
    pos = group(shop, 0, 0, [variant("landscape", shop, False), variant("portrait", shop, True)])
    with open(os.path.join(out, shop + ".json"), "w") as f:
        json.dump({"pos": pos, "atlases": [{"file": shop + ".xml"}]}, f, indent=1)
        f.write("\n")
    lines = [f"# The {shop} layout's atlas: written by ../shop/shops.py.",
             f"atlas xml={shop}.xml image={shop}.png", "max-size 2048", "padding 2"]
    for name, (text_, w, h) in sorted(m.ART.items()):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    with open(os.path.join(out, "atlas.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for name in SHOPS:
        write(name)
