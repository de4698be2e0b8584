#!/usr/bin/env python3
"""Writes the book's own symbol of the map pack ("storyBook": the open book of the index, the scene viewer and the
puzzle of the puzzle book's index) into ZRWmap.json, with its few SVG pieces (bkm_*.svg) and their atlas entries
between the "# book symbols" markers; it draws the rest with the pack's screen art. It also gives the settings
panel's book button its book. Other symbols of the pack are kept as they are. Run it after changing this file:

    python3 content/art/mappack/booklayouts.py
"""
import json
import os

import maplayouts as m
from maplayouts import art, button, group, label, leaf

HERE = os.path.dirname(os.path.abspath(__file__))
BEGIN, END = "# book symbols: written by booklayouts.py", "# end of book symbols"
PAGE_W, PAGE_H, PAGE_Y = 480, 540, 60
LEFT_X, RIGHT_X = 84, 572
# The scene pictures and puzzle pictures lie here, on the left page, at their own size.
HOLDER = (LEFT_X, 150, 480, 360)
SLOT_W, SLOT_H = 440, 160
THUMB = (160, 120)
BROWN = 0x4A3010


def book_art():
    art("bkm_back", 8, 8, '<rect width="8" height="8" fill="#2a1c30"/>')
    art("bkm_page", 8, 8, '<rect width="8" height="8" fill="#f7ecd2"/>')
    art("bkm_edge", 8, 8, '<rect width="8" height="8" fill="#8a5a2a"/>')
    art("bkm_pad", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')
    art("bkm_slot", 8, 8, '<rect width="8" height="8" fill="#ead8b4"/>')
    art("bkm_slotGrey", 8, 8, '<rect width="8" height="8" fill="#bdb3a2"/>')
    art("bkm_tip", 8, 8, '<rect width="8" height="8" fill="#3a2a4a" opacity="0.94"/>')
    art("bkm_lock", 56, 56, '<rect x="10" y="24" width="36" height="28" rx="5" fill="#6a5a4a" stroke="#2a1a10" stroke-width="3"/>'
        '<path d="M17 24 V16 A11 11 0 0 1 39 16 V24" fill="none" stroke="#6a5a4a" stroke-width="6"/>')


def pill(name, x, y, lab, field, value):
    looks = [f"scr_green{k}" for k in ("Up", "Over", "Down", "Off")]
    node = button(name, x, y, looks, 240, 70, [label(lab, 10, 14, value, 30, 220, 42, field=field)])
    node["scaleX"] = node["scaleY"] = 0.8
    return node


def small(name, x, y, prefix):
    return button(name, x, y, [f"{prefix}{k}" for k in ("Up", "Over", "Down", "Off")], 64, 64)


def slot(side, k, x, y):
    tw, th = THUMB
    name = f"{side}Slot{k}"
    part = group(name, x, y, [
        group("storyContainer", 0, 0, [leaf("bkm_slot", 0, 0, SLOT_W / 8, SLOT_H / 8)]),
        group("storyContainerLocked", 0, 0, [leaf("bkm_slotGrey", 0, 0, SLOT_W / 8, SLOT_H / 8)]),
        group("storyHolder", 14, 20, [leaf("bkm_pad", 0, 0, tw / 8, th / 8)]),
        group("storyHolderLocked", 14, 20, [leaf("bkm_pad", 0, 0, tw / 8, th / 8)]),
        label("Description_Label", 190, 30, "", 26, 236, 100, color=BROWN, field="Description_efct"),
        group("lock", 66, 52, [leaf("bkm_lock")]),
    ])
    hit = button(f"{name}Btn", x, y, ["hitPad"] * 4, SLOT_W, SLOT_H)
    tip = group(f"{side}Tooltip{k}", x + 40, y + 30, [
        leaf("bkm_tip", 0, 0, 360 / 8, 100 / 8),
        label("tooltip_label", 10, 10, "", 22, 340, 80, color=0xFFF4D0, field="text_efct"),
    ])
    return part, hit, tip


def story_book():
    clips = [
        group("pageBackground", 0, 0, [leaf("bkm_back", 0, 0, 1136 / 8, 1136 / 8)]),
        group("bookPages", 0, 0, [
            leaf("bkm_edge", LEFT_X - 8, PAGE_Y - 8, (PAGE_W * 2 + 24) / 8, (PAGE_H + 16) / 8),
            leaf("bkm_page", LEFT_X, PAGE_Y, PAGE_W / 8, PAGE_H / 8),
            leaf("bkm_page", RIGHT_X, PAGE_Y, PAGE_W / 8, PAGE_H / 8),
        ]),
        group("logo", 468, 8, [label("logo_label", 0, 0, "Zarrow", 34, 200, 44, color=0xF3D27A, field="text_efct")]),
        group("storyHolder", HOLDER[0], HOLDER[1], [leaf("bkm_pad", 0, 0, HOLDER[2] / 8, HOLDER[3] / 8)]),
        label("storyText_label", RIGHT_X + 30, 150, "", 28, PAGE_W - 60, 300, color=BROWN, field="storyText_efct"),
        group("descriptionContainer", RIGHT_X + 30, 470, [label("description_label", 0, 0, "", 22, PAGE_W - 60, 60,
                                                                color=BROWN, field="text_efct")]),
    ]
    tips = []
    for side, x in (("left", LEFT_X + 20), ("right", RIGHT_X + 20)):
        for k in range(1, 4):
            part, hit, tip = slot(side, k, x, PAGE_Y + 14 + (k - 1) * (SLOT_H + 12))
            clips += [part, hit]
            tips.append(tip)
    clips += tips
    clips += [
        small("prevBtn", 12, 300, "scr_prev"),
        small("nextBtn", 1136 - 76, 300, "scr_next"),
        pill("exitBtn", 1136 - 212, 2, "exit_label", "exit_efct", "Exit"),
        pill("backBtn", 1136 - 212, 2, "back_label", "back_efct", "Exit"),
    ]
    return group("storyBook", 0, 0, clips)


def main():
    m.ART.clear()
    book_art()
    pack_path = os.path.join(HERE, "ZRWmap.json")
    with open(pack_path) as f:
        pack = json.load(f)
    pack["pos"]["storyBook"] = story_book()
    with open(pack_path, "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    atlas_path = os.path.join(HERE, "atlas.txt")
    with open(atlas_path) as f:
        lines = f.read().split("\n")
    if BEGIN in lines:
        lines = lines[:lines.index(BEGIN)] + lines[lines.index(END) + 1:]
    while lines and lines[-1] == "":
        lines.pop()
    lines.append(BEGIN)
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    lines.append(END)
    with open(atlas_path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
