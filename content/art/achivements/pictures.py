#!/usr/bin/env python3
"""Writes the profile's pictures as SVG art and the list the atlas tool renders them from (pictures.txt): the small
and big picture of every achievement of the books' achievement files, each region's picture of the region files,
and the boosters' icons. Run it after changing this file or the books' files:

    python3 content/art/achivements/pictures.py
"""
import hashlib
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
BOOKS = os.path.join(HERE, "..", "..", "files", "progress", "Books")
PALETTE = ["#e0a020", "#3d8fd6", "#4fb04a", "#8a4fd0", "#d04a4a", "#2f8a8a", "#c2843a"]


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="#5a3a10" stroke-width="2"/>'


def medal(ident, number):
    """A round medal in the region's colour with the achievement's number on a star."""
    colour = PALETTE[int(hashlib.md5(ident.split("_")[0].encode()).hexdigest(), 16) % len(PALETTE)]
    return svg(100, 100, f'<circle cx="50" cy="50" r="46" fill="{colour}" stroke="#fff4d0" stroke-width="6"/>'
                          + star(50, 50, 34, "#ffd23a")
                          + f'<text x="50" y="62" font-family="sans-serif" font-size="30" font-weight="bold" '
                            f'fill="#5a3a10" text-anchor="middle">{number}</text>')


def landscape(name, index):
    """A region's picture: hills and a sky in the region's colour, its name on a banner."""
    colour = PALETTE[index % len(PALETTE)]
    return svg(260, 130, f'<rect width="260" height="130" fill="#bfe3f5"/>'
                         f'<circle cx="210" cy="34" r="18" fill="#ffe27a"/>'
                         f'<path d="M0 100 Q60 40 120 92 T260 80 V130 H0 Z" fill="{colour}"/>'
                         f'<path d="M0 118 Q90 80 170 112 T260 108 V130 H0 Z" fill="#4a7a3a" opacity="0.8"/>'
                         f'<rect x="40" y="8" width="180" height="34" rx="16" fill="#5a2f8a" opacity="0.85"/>'
                         f'<text x="130" y="32" font-family="sans-serif" font-size="20" font-weight="bold" '
                         f'fill="#fff4d0" text-anchor="middle">{name}</text>')


BOOSTERS = {
    "hammer": '<rect x="46" y="36" width="10" height="52" rx="4" fill="#6b4a2a"/>'
              '<rect x="22" y="16" width="58" height="26" rx="6" fill="#9aa0aa" stroke="#40444a" stroke-width="3"/>',
    "machine": '<circle cx="50" cy="46" r="24" fill="#d8c0ff" stroke="#3e1f70" stroke-width="4"/>'
               '<rect x="30" y="72" width="40" height="14" rx="4" fill="#3e1f70"/>',
    "moves": '<text x="50" y="64" font-family="sans-serif" font-size="40" font-weight="bold" fill="#1b4f80" '
             'text-anchor="middle">+5</text>',
    "time": '<circle cx="50" cy="50" r="32" fill="#fff6dc" stroke="#1f5a1c" stroke-width="5"/>'
            '<path d="M50 28 V50 L66 60" stroke="#1f5a1c" stroke-width="6" fill="none"/>',
}


def main():
    lines = ["# SVG WIDTH HEIGHT OUTPUT (under atlas/android_16_9/); written by pictures.py"]
    written = {}

    def picture(name, text, w, h, output):
        if name not in written:
            with open(os.path.join(HERE, name), "w") as f:
                f.write(text + "\n")
            written[name] = True
        lines.append(f"{name} {w} {h} {output}")

    for book in sorted(os.listdir(BOOKS)):
        folder = os.path.join(BOOKS, book)
        achievements = os.path.join(folder, "achievements.xml")
        if os.path.exists(achievements):
            text = open(achievements).read()
            for small, big in re.findall(r"<imageSmall>([^<]*)</imageSmall>\s*<imageBig>([^<]*)</imageBig>", text):
                ident = os.path.splitext(os.path.basename(small))[0]
                number = int(re.findall(r"(\d+)$", ident)[0]) + 1 if re.findall(r"(\d+)$", ident) else 1
                art = f"medal_{ident}.svg"
                picture(art, medal(ident, number), 80, 80, small.split("[PLATFORM]/", 1)[1])
                picture(art, medal(ident, number), 140, 140, big.split("[PLATFORM]/", 1)[1])
        countries = os.path.join(folder, "countries.xml")
        if os.path.exists(countries):
            text = open(countries).read()
            for i, (title, img) in enumerate(re.findall(r'title="([^"]*)"[^>]*img="([^"]*)"', text)):
                art = f"region_{os.path.splitext(os.path.basename(img))[0]}.svg"
                picture(art, landscape(title, i), 260, 130, img.split("[PLATFORM]/", 1)[1])
    for name, body in BOOSTERS.items():
        art = f"booster_{name}.svg"
        picture(art, svg(100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#fff0c8" '
                                   'stroke="#8a6a3e" stroke-width="4"/>' + body), 80, 80,
                f"achivements/boosters/{name}.png")
    with open(os.path.join(HERE, "pictures.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
