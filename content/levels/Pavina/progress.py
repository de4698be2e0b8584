#!/usr/bin/env python3
"""Writes Pavina's progress.xml (content/files/progress/Books/Pavina/) from the book's level sources in this folder:
one level element per source, in the order of their numbers, with the pregame record that the source's header gives
and the puzzle piece that the level awards. Every twelve levels build one picture of 3 x 4 pieces (Puzzle01 for
levels 1 to 12, Puzzle02 for 13 to 24, ...); the level that holds k pieces of its picture awards the next one.
Index 0 repeats level 1, as in every book. Run it after changing a level's mode, limit, stars or boosters:

    python3 content/levels/Pavina/progress.py
"""
import glob
import os
import re
import shlex

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "files", "progress", "Books", "Pavina", "progress.xml")
BOOK = "content/v[VERSION]/progress/Books/Pavina"
PICTURES = "content/v[VERSION]/atlas/[PLATFORM]/puzzles/[HRES]"
PER_PICTURE, ROWS, COLS = 12, 3, 4
REGION = "Hollisar"
# The level file says "elixir" where the progress file says "potions".
PROGRESS_MODE = {"magic": "magic", "pets": "pets", "score": "score", "elixir": "potions"}


def header(path):
    """The header fields of a level source, and its number of potions."""
    fields, potions, in_grid = {}, 0, False
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, _, value = line.partition(" ")
        if line in ("tiles", "gems", "obstacles"):
            in_grid = True
        elif name == "potion":
            potions += 1
        elif not in_grid:
            fields[name] = shlex.split(value)
    fields["potions"] = potions
    return fields


def level_element(index, name, fields):
    mode = fields["mode"][0]
    mastery = [int(v) for v in fields["mastery"]]
    goal = int(fields.get("modeGoal", ["0"])[0] or 0)
    # The score to beat: the goal's star in score levels, the first star elsewhere.
    score = mastery[goal - 1] if mode == "score" else mastery[0]
    boosters = ["disabled" if fields.get(f"booster_{i}", ["None"])[0] == "None" else "enabled" for i in (1, 2, 3)]
    number = max(index, 1)
    picture = (number - 1) // PER_PICTURE + 1
    # Shown beside the mode: the stars, the pets or the potions to get.
    pregame_goal = str(fields["potions"] if mode == "elixir" else goal)
    return f"""    <level index="{index}" mode="{PROGRESS_MODE[mode]}" file="{BOOK}/levels/{name}.bel" prizeAsset="content/v[VERSION]/progress/winObjects/[HRES]prize{number:02d}" countryID="{REGION}">
      <pregame>
        <score>{score}</score>
        <loseCondition>{fields["loseCondition"][0]}</loseCondition>
        <loseLimit>{fields["loseLimit"][0]}</loseLimit>
        <booster1>{boosters[0]}</booster1>
        <booster2>{boosters[1]}</booster2>
        <booster3>{boosters[2]}</booster3>
        <mode>{mode}</mode>
        <modeGoal>{pregame_goal}</modeGoal>
      </pregame>
      <puzzle id="Puzzle{picture:02d}" picture="{PICTURES}Puzzle{picture:02d}.png" rows="{ROWS}" cols="{COLS}" enabled="{(number - 1) % PER_PICTURE}">
        <caption>puzzle.name.id.{picture}</caption>
      </puzzle>
    </level>
"""


def main():
    sources = sorted(glob.glob(os.path.join(HERE, "level*.lvl")))
    levels = []
    for path in sources:
        name = os.path.splitext(os.path.basename(path))[0]
        levels.append((int(re.sub(r"\D", "", name)), name, header(path)))
    levels.sort()
    numbers = [n for n, _, _ in levels]
    if numbers != list(range(1, len(levels) + 1)):
        raise SystemExit(f"progress.py: the level sources are not numbered 1 to {len(levels)}")
    text = '\ufeff<?xml version="1.0" encoding="utf-8"?>\n<progress>\n'
    text += f'  <countries>\n    <country id="{REGION}"/>\n  </countries>\n  <levels>\n'
    text += level_element(0, levels[0][1], levels[0][2])
    for number, name, fields in levels:
        text += level_element(number, name, fields)
    text += "  </levels>\n</progress>\n"
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
