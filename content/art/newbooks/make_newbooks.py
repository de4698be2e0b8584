#!/usr/bin/env python3
"""Writes the book selection's own pack (newBooks.json, atlas.txt and its SVG art: both layout variants with the
carrousel's seven places, the Play button and the lock popup whose "lockHolder" has a frame per book and one
"comingsoon") and the books' covers (covers.txt: each book's cover, its grey twin and the one coming-soon cover).
Run it after changing this file:

    python3 content/art/newbooks/make_newbooks.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mappack"))
import maplayouts as m  # noqa: E402
from maplayouts import art, button, button_art, group, label, leaf, panel, sprite  # noqa: E402

BOOKS = [  # key, cover colour, ribbon colour, emblem
    ("Vellumar", "#7a2f3a", "#e8c06a", "quill"),
    ("Pavina", "#2f5f8a", "#f2d48a", "puzzle"),
    ("Tobrel", "#3f7a3a", "#e9d9a0", "leaf"),
    ("Corvessa", "#5a3a7a", "#f0c8e8", "broom"),
    ("Ombrast", "#7a5a2a", "#f6e2a0", "sun"),
]
COVER_W, COVER_H = 300, 400
# The carrousel's places, per variant: x, y, width, height of the markers book1 to book7.
PLACES = {
    "landscape": [(20, 240, 90, 120), (96, 210, 150, 200), (216, 140, 210, 280), (418, 64, 300, 400),
                  (710, 140, 210, 280), (890, 210, 150, 200), (1026, 240, 90, 120)],
    "portrait": [(-90, 420, 80, 107), (6, 420, 90, 120), (52, 360, 150, 200), (170, 250, 300, 400),
                 (438, 360, 150, 200), (544, 420, 90, 120), (650, 420, 80, 107)],
}


def emblem(kind, cx, cy, colour):
    if kind == "quill":
        return (f'<path d="M{cx - 40} {cy + 50} Q{cx} {cy - 10} {cx + 44} {cy - 60} Q{cx + 10} {cy + 10} {cx - 30} {cy + 56} Z" '
                f'fill="{colour}"/><path d="M{cx - 44} {cy + 60} L{cx - 30} {cy + 44}" stroke="{colour}" stroke-width="5"/>')
    if kind == "puzzle":
        return (f'<path d="M{cx - 45} {cy - 45} H{cx - 10} Q{cx - 10} {cy - 65} {cx + 5} {cy - 65} Q{cx + 20} {cy - 65} {cx + 20} {cy - 45} '
                f'H{cx + 45} V{cy - 10} Q{cx + 65} {cy - 10} {cx + 65} {cy + 5} Q{cx + 65} {cy + 20} {cx + 45} {cy + 20} V{cy + 45} H{cx - 45} Z" '
                f'fill="{colour}"/>')
    if kind == "leaf":
        return (f'<path d="M{cx} {cy - 60} Q{cx + 60} {cy} {cx} {cy + 60} Q{cx - 60} {cy} {cx} {cy - 60} Z" fill="{colour}"/>'
                f'<path d="M{cx} {cy - 50} V{cy + 70}" stroke="#00000055" stroke-width="4"/>')
    if kind == "broom":
        return (f'<path d="M{cx - 50} {cy + 50} L{cx + 40} {cy - 50}" stroke="{colour}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M{cx - 50} {cy + 50} L{cx - 75} {cy + 40} L{cx - 60} {cy + 75} Z" fill="{colour}"/>')
    rays = "".join(f'<path d="M{cx} {cy} L{cx + 70 * c:.1f} {cy + 70 * s:.1f}" stroke="{colour}" stroke-width="6"/>'
                   for c, s in [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)])
    return rays + f'<circle cx="{cx}" cy="{cy}" r="34" fill="{colour}"/>'


def cover_svg(name, fill, ribbon, kind, grey=False):
    if grey:
        fill, ribbon = "#6a6a6a", "#b0b0b0"
    body = (f'<rect x="6" y="6" width="{COVER_W - 12}" height="{COVER_H - 12}" rx="18" fill="{fill}" stroke="#2a1a10" stroke-width="6"/>'
            f'<rect x="22" y="22" width="{COVER_W - 44}" height="{COVER_H - 44}" rx="12" fill="none" stroke="{ribbon}" stroke-width="4"/>'
            f'<rect x="6" y="6" width="26" height="{COVER_H - 12}" rx="10" fill="#00000040"/>'
            + emblem(kind, COVER_W // 2, 180, ribbon) +
            f'<text x="{COVER_W // 2}" y="{COVER_H - 70}" font-family="Cabin, sans-serif" font-size="40" font-weight="bold" '
            f'fill="{ribbon}" text-anchor="middle">{name}</text>')
    if grey:
        body += (f'<rect x="{COVER_W // 2 - 40}" y="{COVER_H // 2 - 10}" width="80" height="64" rx="8" fill="#3a3a3a"/>'
                 f'<path d="M{COVER_W // 2 - 26} {COVER_H // 2 - 10} V{COVER_H // 2 - 34} A26 26 0 0 1 {COVER_W // 2 + 26} {COVER_H // 2 - 34} '
                 f'V{COVER_H // 2 - 10}" fill="none" stroke="#3a3a3a" stroke-width="10"/>')
    return m.svg(COVER_W, COVER_H, body)


def coming_soon_svg():
    body = (f'<rect x="6" y="6" width="{COVER_W - 12}" height="{COVER_H - 12}" rx="18" fill="#3a3450" stroke="#1a1428" stroke-width="6"/>'
            f'<rect x="22" y="22" width="{COVER_W - 44}" height="{COVER_H - 44}" rx="12" fill="none" stroke="#8a80b0" '
            f'stroke-width="4" stroke-dasharray="14 10"/>'
            f'<text x="{COVER_W // 2}" y="190" font-family="Cabin, sans-serif" font-size="120" font-weight="bold" fill="#8a80b0" text-anchor="middle">?</text>'
            f'<text x="{COVER_W // 2}" y="{COVER_H - 80}" font-family="Cabin, sans-serif" font-size="34" fill="#c8c0e8" text-anchor="middle">Coming soon</text>')
    return m.svg(COVER_W, COVER_H, body)


def variant(name):
    portrait = name == "portrait"
    w, h = (640, 1136) if portrait else (1136, 640)
    markers = [leaf("nb_marker", x, y, bw / 8, bh / 8) for (x, y, bw, bh) in PLACES[name]]
    for i, marker in enumerate(markers):
        marker["name"] = f"book{i + 1}"
        marker["clips"] = [leaf("nb_marker")]
    lock_frames = [[leaf(f"nb_lock{key}")] for key, *_ in BOOKS] + [[leaf("nb_lockSoon")]]
    labels = {i + 1: key for i, (key, *_) in enumerate(BOOKS)}
    labels[len(BOOKS) + 1] = "comingsoon"
    px, py = (70, 800) if portrait else (318, 470)
    popup = group("popup", px, py, [
        leaf("nb_popup"),
        sprite("lockHolder", 24, 24, lock_frames, labels),
        label("popup_label", 120, 20, "Complete Levels to access!!!", 26, 360, 110, field="text_efct", color=0xFFF4D0),
    ])
    play_x, play_y = (200, 690) if portrait else (448, 480)
    play = button("playBtn", play_x, play_y, [f"nb_play{k}" for k in ("Up", "Over", "Down", "Off")], 240, 70,
                  [label("play_label", 10, 14, "Play!", 34, 220, 42, field="text_efct")])
    selector = group("selector", 0, 0, [group("carrousel", 0, 0, markers), play, popup])
    # The turning buttons stand clear of the covers: beside Play in landscape, under the side covers upright.
    bx, by = (40, 590) if portrait else (300, 479)
    prev = button("prevBtn", bx, by, [f"nb_prev{k}" for k in ("Up", "Over", "Down", "Off")], 72, 72)
    nxt = button("nextBtn", w - bx - 72, by, [f"nb_next{k}" for k in ("Up", "Over", "Down", "Off")], 72, 72)
    title = label("title", 0, 4 if not portrait else 120, "Choose your book", 40, w, 56, field="text_efct", color=0xFFE8A0)
    back = leaf("nb_back", 0, 0, w / 8, h / 8)
    return group(name, 0, 0, [back, title, selector, prev, nxt])


def main():
    m.ART.clear()
    art("nb_back", 8, 8, '<rect width="8" height="8" fill="#241a38"/>')
    art("nb_marker", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')
    panel("nb_popup", 500, 150, "#3a2a4a", "#f3d27a", radius=20, opacity=0.95)
    m.ART["hitPad"] = (m.svg(8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>'), 8, 8)
    button_art("nb_play", 240, 70, "#4fb04a", "#1f5a1c", shape="pill")
    arrow = lambda d: f'<path d="{d}" fill="#ffffff"/>'
    button_art("nb_prev", 72, 72, "#e0a020", "#7a4a08", icon=arrow("M46 18 L22 36 L46 54 Z"))
    button_art("nb_next", 72, 72, "#e0a020", "#7a4a08", icon=arrow("M26 18 L50 36 L26 54 Z"))
    lock = ('<rect x="14" y="40" width="64" height="48" rx="8" fill="{c}" stroke="#2a1a10" stroke-width="4"/>'
            '<path d="M26 40 V28 A20 20 0 0 1 66 28 V40" fill="none" stroke="{c}" stroke-width="9"/>')
    for key, fill, ribbon, _ in BOOKS:
        art(f"nb_lock{key}", 92, 96, lock.format(c=ribbon) + f'<circle cx="46" cy="62" r="8" fill="{fill}"/>')
    art("nb_lockSoon", 92, 96, '<circle cx="46" cy="48" r="40" fill="#8a80b0"/><text x="46" y="66" font-family="Cabin, sans-serif" '
        'font-size="52" font-weight="bold" fill="#241a38" text-anchor="middle">?</text>')
    pack = {"pos": group("newBooks", 0, 0, [variant("landscape"), variant("portrait")]),
            "atlases": [{"file": "newBooks.xml"}]}
    with open(os.path.join(HERE, "newBooks.json"), "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    lines = ["# The book selection's own pack: written by make_newbooks.py.", "atlas xml=newBooks.xml image=newBooks.png",
             "max-size 2048", "padding 2"]
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    with open(os.path.join(HERE, "atlas.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    covers = ["# SVG WIDTH HEIGHT OUTPUT (under progress/newBooks/); written by make_newbooks.py"]
    os.makedirs(os.path.join(HERE, "covers"), exist_ok=True)
    for key, fill, ribbon, kind in BOOKS:
        base = key[0].lower() + key[1:]
        for grey in (False, True):
            file = f"covers/{base}Book{'Grey' if grey else ''}.svg"
            with open(os.path.join(HERE, file), "w") as f:
                f.write(cover_svg(key, fill, ribbon, kind, grey) + "\n")
            covers.append(f"{file} {COVER_W} {COVER_H} Iphone/{base}Book{'Grey' if grey else ''}.png")
    with open(os.path.join(HERE, "covers", "comingSoonBook.svg"), "w") as f:
        f.write(coming_soon_svg() + "\n")
    covers.append(f"covers/comingSoonBook.svg {COVER_W} {COVER_H} Iphone/comingSoonBook.png")
    with open(os.path.join(HERE, "covers.txt"), "w") as f:
        f.write("\n".join(covers) + "\n")


if __name__ == "__main__":
    main()
