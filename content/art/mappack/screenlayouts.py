#!/usr/bin/env python3
"""Writes the symbols of the screens around a level into the map pack (ZRWmap.json: "Pregame", "getLives",
"profile", "profilePopup", "ProfilePopupIngame", "googleMenu", the inbox's "messages" and "messageSlot", the friend
picker's "InviteFriends", "RequestKey", "InviteFriendsSuperSlot" and "sendMovesSlot", "weeklyTournamentResults", the lever minigame's scene "intermission") and
into the in-level pack (../ui/ZRWui.json: "getLives",
"ProfilePopupIngame"), with their SVG art (scr_*.svg, qm_*.svg) and atlas entries between the "# screen symbols" markers.
Other symbols of the packs are kept as they are. Run it after changing this file:

    python3 content/art/mappack/screenlayouts.py
"""
import json
import math
import os

import maplayouts as m
from maplayouts import art, button, button_art, group, label, leaf, panel, sprite, star_path, text

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..", "ui")
LAND, PORT = (1136, 640), (640, 1136)


# ---- shared art ----

def pad(name, w, h):
    """A see-through part that gives an empty holder its size."""
    return art(name, w, h, f'<rect width="{w}" height="{h}" fill="#000000" opacity="0"/>')


def common_art():
    panel("scr_panel", 900, 580, "#fff3dc", "#8a5a2a", radius=26)
    panel("scr_panelTall", 600, 1060, "#fff3dc", "#8a5a2a", radius=26)
    panel("scr_popup", 600, 420, "#fdf0d0", "#6b4318", radius=22)
    panel("scr_box", 280, 400, "#e8d4b0", "#8a6a3e", radius=16)
    panel("scr_boxWide", 560, 230, "#e8d4b0", "#8a6a3e", radius=16)
    panel("scr_toast", 380, 120, "#3a2a4a", "#f3d27a", radius=20, opacity=0.95)
    art("scr_dim", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0.35"/>')
    pad("scr_pad140", 140, 140)
    pad("scr_pad100", 100, 100)
    pad("scr_pad80", 80, 80)
    pad("scr_pad60", 60, 60)
    pad("scr_pad120", 120, 120)
    pad("scr_region", 260, 130)
    cross = '<path d="M18 18 L38 38 M38 18 L18 38" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
    button_art("scr_cross", 56, 56, "#d04a4a", "#6a1010", icon=cross)
    button_art("scr_green", 240, 70, "#4fb04a", "#1f5a1c", shape="pill")
    button_art("scr_blue", 240, 70, "#3b5a9a", "#1a2a5a", shape="pill")
    button_art("scr_plus", 44, 44, "#4fb04a", "#1f5a1c",
               icon='<path d="M22 11 V33 M11 22 H33" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    arrow = lambda d: f'<path d="{d}" fill="#ffffff"/>'
    button_art("scr_prev", 64, 64, "#e0a020", "#7a4a08", icon=arrow("M40 16 L20 32 L40 48 Z"))
    button_art("scr_next", 64, 64, "#e0a020", "#7a4a08", icon=arrow("M24 16 L44 32 L24 48 Z"))
    button_art("scr_arrow", 40, 40, "#8a6a3e", "#4a3010", icon=arrow("M20 10 L32 28 L8 28 Z"))
    button_art("scr_arrowBottom", 40, 40, "#8a6a3e", "#4a3010", icon=arrow("M20 30 L32 12 L8 12 Z"))
    button_art("scr_knob", 40, 40, "#fff6dc", "#8a6a3e")
    art("scr_bar", 40, 400, '<rect x="14" y="0" width="12" height="400" rx="6" fill="#c8b090"/>')
    art("scr_star", 56, 56, star_path(28, 28, 25, "#ffd23a"))
    art("scr_starOff", 56, 56, star_path(28, 28, 25, "#b8a888", "#7a6a50"))
    art("scr_moves", 44, 44, '<circle cx="22" cy="22" r="19" fill="#3d8fd6" stroke="#1b4f80" stroke-width="3"/>'
        '<path d="M12 22 H30 M24 15 L31 22 L24 29" stroke="#ffffff" stroke-width="4" fill="none"/>')
    art("scr_clock", 44, 44, '<circle cx="22" cy="22" r="19" fill="#fff6dc" stroke="#7a4a08" stroke-width="4"/>'
        '<path d="M22 10 V22 L30 27" stroke="#7a4a08" stroke-width="4" fill="none"/>')
    art("scr_lock", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#3a3a3a" opacity="0.75"/>'
        '<rect x="32" y="46" width="36" height="30" rx="4" fill="#d8b060"/>'
        '<path d="M38 46 V36 A12 12 0 0 1 62 36 V46" fill="none" stroke="#d8b060" stroke-width="6"/>')
    art("scr_grey", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#7a7a7a" opacity="0.6"/>')
    art("scr_lockSmall", 44, 44, '<rect x="10" y="20" width="24" height="20" rx="3" fill="#d8b060"/>'
        '<path d="M14 20 V14 A8 8 0 0 1 30 14 V20" fill="none" stroke="#d8b060" stroke-width="4"/>')
    art("scr_badge", 44, 44, '<circle cx="22" cy="22" r="20" fill="#d04a4a" stroke="#ffffff" stroke-width="3"/>')
    art("scr_heart", 90, 80, m.heart_path(45, 8, 3.0, "#e23a4a"))
    # The frame holds a player without a photo of their own: a default portrait, which a loaded photo covers.
    art("scr_photoFrame", 140, 140, '<rect x="3" y="3" width="134" height="134" rx="14" fill="#cfe0f4" stroke="#3a5a8a" stroke-width="5"/>'
        '<circle cx="70" cy="56" r="24" fill="#6f8fbf"/><path d="M26 130 Q28 88 70 86 Q112 88 114 130 Z" fill="#6f8fbf"/>')
    art("scr_slot", 124, 150, '<rect x="3" y="3" width="118" height="144" rx="14" fill="#f6e6c4" stroke="#8a6a3e" stroke-width="3"/>')
    art("scr_row", 260, 76, '<rect x="2" y="2" width="256" height="72" rx="12" fill="#f6e6c4" stroke="#8a6a3e" stroke-width="2"/>')
    art("scr_card", 136, 180, '<rect x="2" y="2" width="132" height="176" rx="12" fill="#f6e6c4" stroke="#8a6a3e" stroke-width="2"/>')
    art("scr_giftHeart", 30, 30, m.heart_path(15, 2, 1.0, "#e23a4a"))
    art("scr_tick", 30, 30, '<path d="M5 16 L12 24 L26 6" stroke="#2f9a2f" stroke-width="5" fill="none"/>')
    # The boosters' pictures: hammer, machine, extra moves, extra time.
    art("scr_hammer", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#c2843a" stroke="#6b4318" stroke-width="4"/>'
        '<rect x="46" y="36" width="10" height="52" rx="4" fill="#6b4a2a"/><rect x="24" y="18" width="54" height="24" rx="6" fill="#9aa0aa" stroke="#40444a" stroke-width="3"/>')
    art("scr_machine", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#8a4fd0" stroke="#3e1f70" stroke-width="4"/>'
        '<circle cx="50" cy="46" r="22" fill="#d8c0ff" stroke="#3e1f70" stroke-width="3"/><rect x="30" y="70" width="40" height="14" rx="4" fill="#3e1f70"/>')
    art("scr_movesBig", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#3d8fd6" stroke="#1b4f80" stroke-width="4"/>'
        '<text x="50" y="64" font-family="sans-serif" font-size="40" font-weight="bold" fill="#ffffff" text-anchor="middle">+5</text>')
    art("scr_timeBig", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="18" fill="#4fb04a" stroke="#1f5a1c" stroke-width="4"/>'
        '<circle cx="50" cy="50" r="30" fill="#fff6dc" stroke="#1f5a1c" stroke-width="4"/><path d="M50 30 V50 L64 58" stroke="#1f5a1c" stroke-width="5" fill="none"/>')
    # The modes' goal pictures: pets, score, elixir.
    art("scr_pets", 70, 70, '<circle cx="35" cy="40" r="22" fill="#f0c090" stroke="#7a4a08" stroke-width="3"/>'
        '<circle cx="20" cy="16" r="9" fill="#f0c090" stroke="#7a4a08" stroke-width="3"/><circle cx="50" cy="16" r="9" fill="#f0c090" stroke="#7a4a08" stroke-width="3"/>')
    art("scr_scoreMode", 70, 70, star_path(35, 35, 30, "#e0a020"))
    art("scr_elixir", 70, 70, '<path d="M28 6 H42 V24 L60 60 Q62 66 56 66 H14 Q8 66 10 60 L28 24 Z" fill="#2f90d8" stroke="#0f4070" stroke-width="3"/>')


def cross(name, x, y):
    return button(name, x, y, ["scr_crossUp", "scr_crossOver", "scr_crossDown", "scr_crossOff"], 56, 56)


def pill(name, x, y, colour, lab, value, size=30):
    looks = [f"scr_{colour}{k}" for k in ("Up", "Over", "Down", "Off")]
    return button(name, x, y, looks, 240, 70, [label(lab[0], 10, 14, value, size, 220, 42, field=lab[1])])


def small(name, x, y, prefix, w=64):
    return button(name, x, y, [f"{prefix}{k}" for k in ("Up", "Over", "Down", "Off")], w, w)


def t(name, field, x, y, value, size, w, h=None, color=0x4A3010, align="center"):
    return label(name, x, y, value, size, w, h or int(size * 1.4), color=color, field=field, align=align)


def scroll_bar(x, y, length, rotation=0):
    node = group("scrollBar", x, y, [
        leaf("scr_bar", 0, 0, 1, length / 400),
        small("arrowUpBtn", 0, 0, "scr_arrow", 40),
        small("sliderBtn", 0, 40, "scr_knob", 40),
        small("arrowDownBtn", 0, length - 40, "scr_arrowBottom", 40),
    ])
    node["rotation"] = rotation
    return node


def leaderboard_parts(ox, oy, portrait):
    """The friends ranking's parts: a template row, the scrolled area, its bar, the waiting and empty notes and
    the connect panel."""
    if portrait:
        row = group("leaderboard1", ox, oy, [
            leaf("scr_card"),
            t("order_label", "text", 4, 6, "1", 26, 128),
            group("photoHolder", 36, 40, [leaf("scr_pad60")]),
            t("name_label", "text", 4, 104, "Name", 22, 128),
            t("points_label", "text", 4, 136, "0", 22, 128),
            group("heart", 100, 6, [leaf("scr_giftHeart")]),
            group("checker", 100, 6, [leaf("scr_tick")]),
        ])
        area = group("scrollableArea", ox, oy, [leaf("scr_dim", 0, 0, 560 / 8, 180 / 8, 0)])
        bar = scroll_bar(ox, oy + 230, 560, -90)
    else:
        row = group("leaderboard1", ox, oy, [
            leaf("scr_row"),
            t("order_label", "text", 6, 20, "1", 26, 36),
            group("photoHolder", 46, 8, [leaf("scr_pad60")]),
            t("name_label", "text", 112, 6, "Name", 22, 140, align="left"),
            t("points_label", "text", 112, 38, "0", 22, 140, align="left"),
            group("heart", 222, 6, [leaf("scr_giftHeart")]),
            group("checker", 222, 40, [leaf("scr_tick")]),
        ])
        area = group("scrollableArea", ox, oy, [leaf("scr_dim", 0, 0, 260 / 8, 380 / 8, 0)])
        bar = scroll_bar(ox + 266, oy, 380)
    note_y = oy + (60 if portrait else 150)
    connect = group("facebookConnect", ox + (140 if portrait else 10), note_y - 10, [
        t("connect_text", "text_efct", 0, 0, "Connect to see your friends", 22, 260, 60),
        pill("connectBtn", 10, 70, "blue", ("connect_label", "text_efct"), "Connect", 28),
    ])
    waiting = t("pleaseWait_label", "pleaseWait_efct", ox, note_y, "Please Wait...", 26, 560 if portrait else 260)
    empty = t("noFriends_label", "pleaseWait_efct", ox, note_y, "No Friends Yet", 26, 560 if portrait else 260)
    return [row, area, bar, waiting, empty, connect]


# ---- Pregame ----

def booster_slot(n, x, y, picture, touch, grey, locked, extra=()):
    parts = [group(p, x, y, [leaf(img)]) for p, img in picture]
    parts.append(group(touch, x, y, [leaf("scr_pad100")]))
    parts += [group(g, x, y, [leaf("scr_grey")]) for g in grey]
    parts.append(group(f"bubbleAmount{n}_Btn", x + 66, y - 14, [leaf("scr_badge"), text("text", 0, 6, "0", 24, 44, 32)]))
    parts.append(small(f"powerupAmount{n}_Btn", x + 66, y + 66, "scr_plus", 44))
    parts.append(group(locked, x, y, [leaf("scr_lock")]))
    return parts


def pregame_popup(x, y):
    frames = [[leaf("scr_hammer")], [leaf("scr_machine")], [leaf("scr_movesBig")], [leaf("scr_timeBig")]]
    return group("PregamePopup", x, y, [
        leaf("scr_dim", -x, -y, 1136 / 8 * 1.8, 1136 / 8 * 1.8),
        leaf("scr_popup"),
        t("pregamePopupAddBooster_Label", "pregame_addBooster_efct", 20, 18, "Add Boosters", 36, 500),
        cross("closeBtn", 534, 10),
        sprite("powerupsSelection", 50, 100, frames),
        t("popupBoosterName_label", "pregame_popup_buy_title_efct", 180, 96, "Booster", 30, 390, align="left"),
        t("pregamePopupBoosterDescription_Label", "pregame_popup_buy_boosterDescription", 180, 144, "", 22, 390, 90,
          align="left"),
        t("pregamePopupBoosterAmount_Label", "scoreTxt_efct", 50, 246, "", 36, 500),
        pill("popupBuyBtn", 180, 320, "green", ("pregame_popup_buy_label", "pregame_popup_buy_efct"), "Buy"),
    ])


def pregame_variant(name, portrait):
    # Landscape: the level's card on the left, the ranking on the right. Portrait: the card above the ranking.
    px, py = (20, 38) if portrait else (118, 30)
    cx, cy = px + 32, py + 14
    clips = [leaf("scr_dim", 0, 0, 1136 / 8, 1136 / 8), leaf("scr_panelTall" if portrait else "scr_panel", px, py)]
    # Rows of the level's card, from its top: stars, the objective with the mode's goal under it ("Free" and the
    # prize, or the mode's picture and count), the target score, the limit, boosters, Play.
    rows = dict(stars=66, objective=126, goal=166, score=262, limit=310, select=370, boosters=418, play=546) if portrait \
        else dict(stars=58, objective=104, goal=142, score=232, limit=276, select=330, boosters=372, play=492)
    clips.append(t("levelLabel_text", "pregame_title_efct", cx, cy, "Level X", 46, 520))
    clips.append(cross("xBtn", px + (530 if portrait else 830), py + 12))
    for i in range(3):
        sx, sy = cx + 170 + 62 * i, cy + rows["stars"]
        clips.append(leaf("scr_starOff", sx, sy))
        clips.append(group(f"pregameStar{i + 1}", sx, sy, [leaf("scr_star")]))
    clips.append(t("levelObjectives_score_efct", "levelCompleted_objectives_efct", cx, cy + rows["objective"], "Objective", 32, 520))
    clips.append(t("pregameScore_Label", "pregame_score_efct", cx + 60, cy + rows["score"], "Score", 28, 190, align="left"))
    clips.append(t("pregameScoreAmount_Label", "scoreTxt_efct", cx + 250, cy + rows["score"], "0", 28, 250, align="left"))
    clips.append(group("movesLeftPregame", cx + 10, cy + rows["limit"] - 4, [leaf("scr_moves")]))
    clips.append(group("clockPregame", cx + 10, cy + rows["limit"] - 4, [leaf("scr_clock")]))
    clips.append(t("pregameTime_Label", "pregame_time_efct", cx + 60, cy + rows["limit"], "Moves", 28, 190, align="left"))
    clips.append(t("pregameTimeCounter_Label", "timeTxt_efct", cx + 250, cy + rows["limit"], "0", 28, 250, align="left"))
    # The goal of the mode: the prize pictures of a magic level, or the mode's picture with its count.
    gy = cy + rows["goal"]
    clips.append(t("pregameFree_Label", "pregame_free_efct", cx + 60, gy + 24, "Free", 28, 110, align="left"))
    clips.append(group("winIcons", cx + 170, gy, [group(f"winIcon{i + 1}", 90 * i, 0, [leaf("scr_pad80")])
                                                for i in range(3)]))
    clips.append(sprite("extraModes", cx + 170, gy + 4, [[leaf("scr_pets")], [leaf("scr_scoreMode")], [leaf("scr_elixir")]]))
    clips.append(group("extraModesAmount", cx + 250, gy + 20, [text("text", 0, 0, "0", 32, 160, 44, 0x4A3010, "left")]))
    clips.append(t("selectBoosters_efct", "pregame_selectBoosters_efct", cx, cy + rows["select"], "Select Boosters", 30, 520))
    bx, by = cx + 50, cy + rows["boosters"]
    clips += booster_slot(1, bx, by, [("verrantPowerupPicture", "scr_hammer")], "verrantPowerup",
                          ["verrantPowerupGrey"], "verrantPowerupLocked")
    clips += booster_slot(2, bx + 160, by, [("pavinaPowerupPicture", "scr_machine")], "pavinaPowerup",
                          ["pavinaPowerupGrey"], "PavinaPowerupLocked")
    clips += booster_slot(3, bx + 320, by, [("movesPowerup", "scr_movesBig"), ("timePowerup", "scr_timeBig")],
                          "movesLeftPowerup", ["movesLeftPowerupGrey", "timePowerupGrey"], "movesLeftPowerupLocked")
    play_y = cy + rows["play"]
    clips.append(pill("PregemaBuyBtn", cx + 140, play_y, "green", ("pregame_play_label", "pregame_play_efct"), "Play", 36))
    clips.append(pill("InviteFriendsBtn", cx + 140, play_y + 80, "blue", ("invite_label", "text_efct"), "Invite Friends", 26))
    # The weekly challenge's title and countdown.
    wx, wy = (px + 40, py + 720) if portrait else (px + 590, py + 18)
    week = [t("weeklyTournament_label", "levelWeekTitle_efct", 0, 0, "Weekly Challenge", 24, 260)]
    for i in range(4):
        week.append(t(f"levelWeekCounter{i + 1}_label", f"levelWeekCounter{i + 1}_efct", 8 + 62 * i, 34, "00", 24, 56))
    clips.append(group("weeklyTournament", wx, wy, week))
    lx, ly = (px + 20, py + 800) if portrait else (px + 590, py + 132)
    clips.append(t("levelComplete_leaderboard_label", "levelFailed_leaderboard_efct", lx, ly - 46 if not portrait else ly - 40,
                   "Leaderboard", 30, 560 if portrait else 260))
    clips += leaderboard_parts(lx, ly, portrait)
    clips.append(pregame_popup(*((20, 358) if portrait else (268, 110))))
    return group(name, 0, 0, clips)


def pregame():
    return group("Pregame", 0, 0, [pregame_variant("landscape", False), pregame_variant("portrait", True)])


# ---- getLives ----

def get_lives_variant(name, portrait):
    px, py = (20, 350) if portrait else (268, 110)
    clips = [leaf("scr_dim", 0, 0, 1136 / 8, 1136 / 8), leaf("scr_popup", px, py)]
    clips.append(t("title_label", "text_efct", px + 20, py + 18, "Out of lives!", 40, 500))
    clips.append(cross("xBtn", px + 534, py + 10))
    clips.append(leaf("scr_heart", px + 40, py + 96))
    clips.append(t("buyCharge_efct", "BuychargeText_efct", px + 150, py + 88, "", 22, 420, 60, align="left"))
    clips.append(t("livesPrice_efct", "buyAmountText_efct", px + 150, py + 150, "", 36, 200, align="left"))
    clips.append(pill("BuyMoreLivesBtn", px + 330, py + 140, "green", ("buyLives_label", "text_efct"), "Refill", 32))
    clips.append(pill("askBtn", px + 180, py + 250, "blue", ("askfriends_efct", "askFriends_text_efct"), "Ask your friends", 26))
    clips.append(group("facebookPopup", px + 40, py + 326, [
        t("connect_text", "text_efct", 0, -4, "Connect to ask your friends", 22, 280, 70, align="left"),
        pill("connectBtn", 290, 0, "blue", ("connect_label", "text_efct"), "Connect", 28),
    ]))
    return group(name, 0, 0, clips)


def get_lives():
    return group("getLives", 0, 0, [get_lives_variant("landscape", False), get_lives_variant("portrait", True)])


# ---- weeklyTournamentResults: the last tournament's place, reward and ranking ----

def weekly_variant(name, portrait):
    px, py = (20, 38) if portrait else (118, 30)
    clips = [leaf("scr_dim", 0, 0, 1136 / 8, 1136 / 8), leaf("scr_panelTall" if portrait else "scr_panel", px, py)]
    w = 600 if portrait else 900
    clips.append(t("weeklyTournamentResultsText_label", "weeklyTournamentResultsText_efct", px + 20, py + 20,
                   "Quorian Weekly Tournament", 30 if portrait else 36, w - 100))
    clips.append(cross("xBtn", px + w - 70, py + 12))
    # The result: "You ended in", the place, "place"; then the reward picture and its units.
    rx, ry = px + 40, py + 100
    clips.append(t("WeeklyTournamentText2", "WeeklyTournamentEnded_efct", rx, ry, "You ended in", 28, 300))
    clips.append(t("weeklyTournamentPlace_label", "weeklyTournamentPlace_text_efct", rx, ry + 44, "1st", 60, 300))
    clips.append(t("WeeklyTournamentPlace2", "WeeklyTournamentPlace2_efct", rx, ry + 130, "place", 28, 300))
    clips.append(t("WeeklyTournamentYourReward", "WeeklyTournamentYourReward_efct", rx, ry + 190, "Your reward", 28, 300))
    clips.append(sprite("boosterReward", rx + 100, ry + 236, [[leaf("scr_hammer")], [leaf("scr_machine")], [leaf("scr_moves")]]))
    clips.append(t("WeeklyTournamentAmount_Label", "amountTxt_efct", rx + 200, ry + 270, "0", 34, 90, align="left"))
    bx, by = (px + 330, py + 160) if portrait else (px + 330, py + 470)
    clips.append(pill("ClaimRewardBtn", bx, by, "green", ("askfriends_efct", "askFriends_text_efct"), "Claim your reward", 20))
    clips.append(pill("InviteFriendsBtn", bx, by + 80, "blue", ("invite_label", "text_efct"), "Invite Friends", 26))
    lx, ly = (px + 20, py + 520) if portrait else (px + 560, py + 80)
    parts = leaderboard_parts(lx, ly, portrait)
    for part in parts:
        if part["name"] == "scrollableArea":
            part["name"] = "WeeklyTournamentScrollableArea"
        elif part["name"] == "scrollBar":
            part["name"] = "weeklyTournamentScrollBar"
    clips += parts
    return group(name, 0, 0, clips)


def weekly_results():
    return group("weeklyTournamentResults", 0, 0, [weekly_variant("landscape", False), weekly_variant("portrait", True)])


# ---- profile, its achievement popup and the toast ----

SLOTS = 7


def profile():
    # At the origin: the screen centres it.
    px, py = 0, 0
    clips = [leaf("scr_panel", px, py), cross("xBtn", px + 830, py + 12)]
    clips.append(group("profilePhotoHolder_mc", px + 40, py + 36, [leaf("scr_photoFrame")]))
    clips.append(t("currentLevel_label", "text_efct", px + 200, py + 50, "Current Level: 1", 30, 360, align="left"))
    clips.append(t("maxScore_label", "text_efct", px + 200, py + 100, "Max Score: 0", 30, 360, align="left"))
    clips.append(t("message_label", "text_efct", px + 560, py + 70, "Get faster lifes!", 26, 260))
    clips.append(t("textAchievements_label", "text_efct", px + 40, py + 196, "Achievements", 34, 820))
    clips.append(small("prevBtn", px + 40, py + 250, "scr_prev"))
    clips.append(small("nextBtn", px + 796, py + 250, "scr_next"))
    clips.append(group("holderCountry", px + 320, py + 240, [leaf("scr_region")]))
    clips.append(t("regionName_label", "text_efct", px + 120, py + 260, "", 28, 190, 60))
    clips.append(t("regionValue_label", "text_efct", px + 600, py + 280, "1/1", 28, 180))
    for i in range(SLOTS):
        looks = [leaf("scr_slot")]
        slot = button(f"achievement{i + 1}Btn", px + 16 + 124 * i, py + 380, ["scr_slot"] * 4, 124, 150, [
            group("holder", 22, 8, [leaf("scr_pad80")]),
            group("lock", 40, 40, [leaf("scr_lockSmall")]),
            t("achName_label", "text_efct", 4, 96, "", 18, 116, 48),
        ])
        clips.append(slot)
    clips.append(t("achievementName_label", "text_efct", px + 40, py + 536, "", 24, 300, align="left"))
    clips.append(t("achievementDescription_label", "text_efct", px + 350, py + 536, "", 20, 520, 36, align="left"))
    return group("profile", 0, 0, clips)


def profile_popup():
    px, py = 0, 0
    return group("profilePopup", 0, 0, [
        leaf("scr_popup", px, py),
        cross("xBtn", px + 534, py + 10),
        t("goodJob_label", "text_efct", px + 20, py + 18, "Good Job!", 40, 500),
        t("textCompleted_label", "text_efct", px + 20, py + 72, "You completed an achievement", 24, 560),
        group("achievementCompletedHolder", px + 30, py + 120, [leaf("scr_pad140")]),
        t("achievementCompletedName_label", "text_efct", px + 190, py + 120, "", 28, 380, align="left"),
        t("achievementCompletedDescription_label", "text_efct", px + 190, py + 164, "", 22, 380, 70, align="left"),
        t("reward_label", "text_efct", px + 190, py + 238, "Reward", 26, 120, align="left"),
        group("boosterHolder", px + 310, py + 226, [leaf("scr_pad60")]),
        t("boosterValue_label", "text_efct", px + 380, py + 238, "0", 28, 80, align="left"),
        pill("CollectBtn", px + 180, py + 326, "green", ("collect_label", "collect_text_efct"), "Collect", 32),
    ])


def profile_popup_ingame():
    return group("ProfilePopupIngame", 0, 0, [
        leaf("scr_toast"),
        group("achievementCompletedHolder", 12, 12, [leaf("scr_pad100", 0, 0, 0.96, 0.96)]),
        t("achievementUnlocked_label", "text_efct", 110, 14, "Achievement Unlocked", 20, 260, color=0xFFF4D0),
        t("achievementName_label", "text_efct", 120, 52, "", 20, 250, 56, color=0xFFFFFF),
    ])


# ---- credits (credits.sym / credits.png, its own pack) ----

CREDITS = ["Zarrow", "", "Game design and code", "The Zarrow team", "", "Art", "Drawn for this game",
           "", "Fonts", "Cabin, from Debian's fonts-cabin", "", "Thanks for playing!"]


def credits_variant(name, portrait):
    w, h = (560, 900) if portrait else (820, 560)
    px, py = ((PORT[0] - w) // 2, (PORT[1] - h) // 2) if portrait else ((LAND[0] - w) // 2, (LAND[1] - h) // 2)
    clips = [leaf("scr_creditsPanel" + ("Tall" if portrait else ""), px, py), cross("exitBtn", px + w - 68, py + 12)]
    for i, line in enumerate(CREDITS):
        if line:
            clips.append(text(f"line{i}", px + 20, py + 40 + i * (52 if portrait else 34), line,
                              30 if i == 0 else 24, w - 40, 34, 0x4A3010))
    # The user id and, 30 px under it, the version line the screen adds.
    # The screen widens the field to the variant less 10 and moves its group to x 0: the field's own x centres it.
    clips.append(group("version_label", px, py + h - 90, [text("text_efct", px + 5, 0, "", 20, w - 80, 28, 0x6A5030)]))
    node = group(name, 0, 0, clips)
    return node


def write_credits():
    folder = os.path.join(HERE, "..", "credits")
    os.makedirs(folder, exist_ok=True)
    saved = dict(m.ART)
    m.ART.clear()
    panel("scr_creditsPanel", 820, 560, "#fff3dc", "#8a5a2a", radius=26)
    panel("scr_creditsPanelTall", 560, 900, "#fff3dc", "#8a5a2a", radius=26)
    for look in ("Up", "Over", "Down", "Off"):
        m.ART["scr_cross" + look] = saved["scr_cross" + look]
    m.ART["hitPad"] = (m.svg(8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>'), 8, 8)
    pack = {"pos": group("credits", 0, 0, [credits_variant("landscape", False), credits_variant("portrait", True)]),
            "atlases": [{"file": "credits.xml"}]}
    with open(os.path.join(folder, "credits.json"), "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    lines = ["# The credits' own pack: written by ../mappack/screenlayouts.py.", "atlas xml=credits.xml image=credits.png",
             "max-size 2048", "padding 2"]
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    with open(os.path.join(folder, "atlas.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    m.ART.clear()
    m.ART.update(saved)


# ---- the unlock-gates screen (UnlockGates.swfpck / UnlockGates.png, its own pack), with the companion ----

def write_unlock_gates():
    folder = os.path.join(HERE, "..", "unlockgates")
    os.makedirs(folder, exist_ok=True)
    saved = dict(m.ART)
    m.ART.clear()
    for name in [n for n in saved if n.startswith(("scr_cross", "scr_green", "scr_blue"))] + ["scr_pad100"]:
        m.ART[name] = saved[name]
    m.ART["hitPad"] = (m.svg(8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>'), 8, 8)
    panel("ug_panel", 700, 470, "#fff3dc", "#8a5a2a", radius=26)
    art("ug_lockOff", 100, 100, '<rect x="8" y="8" width="84" height="84" rx="16" fill="#6a5a4a" stroke="#3a2a1a" stroke-width="4"/>'
        '<circle cx="50" cy="44" r="12" fill="#1a1208"/><path d="M44 52 L56 52 L60 78 L40 78 Z" fill="#1a1208"/>')
    art("ug_lockOn", 100, 100, '<rect x="8" y="8" width="84" height="84" rx="16" fill="#e0a020" stroke="#7a4a08" stroke-width="4"/>'
        '<circle cx="50" cy="36" r="14" fill="none" stroke="#fff4d0" stroke-width="7"/>'
        '<rect x="46" y="48" width="8" height="34" fill="#fff4d0"/><rect x="54" y="66" width="12" height="7" fill="#fff4d0"/>')
    art("ug_greyPhoto", 100, 100, '<rect x="4" y="4" width="92" height="92" rx="14" fill="#d8d0c0" stroke="#8a7a6a" stroke-width="3"/>')
    # The tail points down right, at the companion's head (the "Skitterby" reference below).
    art("ug_bubble", 360, 150, '<path d="M20 10 H340 Q352 10 352 22 V110 Q352 122 340 122 H322 L338 146 L294 122 H20 Q8 122 8 110 V22 Q8 10 20 10 Z" '
        'fill="#ffffff" stroke="#5a2f8a" stroke-width="4"/>')
    # The companion: a small round creature with big ears, holding out a paw for the key.
    art("ug_companion", 180, 220, '<ellipse cx="90" cy="150" rx="62" ry="64" fill="#7ab8e0" stroke="#1b4f80" stroke-width="5"/>'
        '<circle cx="90" cy="78" r="52" fill="#7ab8e0" stroke="#1b4f80" stroke-width="5"/>'
        '<path d="M46 46 L30 4 L70 32 Z" fill="#7ab8e0" stroke="#1b4f80" stroke-width="5"/>'
        '<path d="M134 46 L150 4 L110 32 Z" fill="#7ab8e0" stroke="#1b4f80" stroke-width="5"/>'
        '<circle cx="72" cy="74" r="10" fill="#ffffff"/><circle cx="108" cy="74" r="10" fill="#ffffff"/>'
        '<circle cx="74" cy="76" r="5" fill="#1a1a2a"/><circle cx="106" cy="76" r="5" fill="#1a1a2a"/>'
        '<path d="M74 100 Q90 114 106 100" fill="none" stroke="#1b4f80" stroke-width="4"/>'
        '<ellipse cx="30" cy="150" rx="22" ry="14" fill="#7ab8e0" stroke="#1b4f80" stroke-width="4"/>')
    art("ug_key", 80, 80, '<circle cx="24" cy="40" r="16" fill="none" stroke="#ffd23a" stroke-width="9"/>'
        '<rect x="38" y="36" width="36" height="9" fill="#ffd23a"/><rect x="58" y="44" width="8" height="14" fill="#ffd23a"/>'
        '<rect x="68" y="44" width="6" height="10" fill="#ffd23a"/>')
    for i in range(6):
        r = 10 + i * 9
        art(f"ug_spark{i}", 120, 120, f'<circle cx="60" cy="60" r="{r}" fill="none" stroke="#fff3a0" stroke-width="{8 - i}" '
            f'opacity="{1 - i * 0.15:.2f}"/>' + "".join(
                f'<circle cx="{60 + r * math.cos(a):.1f}" cy="{60 + r * math.sin(a):.1f}" r="4" fill="#ffd23a"/>'
                for a in [k * math.pi / 4 for k in range(8)]))

    def pill_text(name, x, y, colour, fields):
        looks = [f"scr_{colour}{k}" for k in ("Up", "Over", "Down", "Off")]
        return button(name, x, y, looks, 240, 70, fields)

    clips = [leaf("ug_panel"),
             t("UnlockingGatesDescription_label", "text_efct", 30, 20, "", 22, 560, 90),
             cross("xBtn", 632, 12)]
    for n in range(1, 4):
        x, y = 80 + (n - 1) * 200, 130
        clips += [group(f"greyPhotoHolder{n}", x, y, [leaf("ug_greyPhoto")]),
                  group(f"photoHolder{n}", x, y, [leaf("scr_pad100")]),
                  group(f"lockOff{n}", x + 20, y + 110, [leaf("ug_lockOff", 0, 0, 0.6, 0.6)]),
                  group(f"lockOn{n}", x + 20, y + 110, [leaf("ug_lockOn", 0, 0, 0.6, 0.6)])]
    clips += [pill_text("askFriendsBtn", 60, 360, "blue", [label("text", 10, 14, "Ask Friends", 26, 220, 42)]),
              pill_text("facebookBtn", 60, 360, "blue", [label("text", 6, 18, "Connect", 19, 228, 34)]),
              pill_text("purchaseKeysBtn", 400, 360, "green", [label("text1", 10, 4, "Purchase Keys", 22, 220, 30),
                                                               label("text2", 10, 34, "$", 22, 220, 30)]),
              pill_text("unlockGatesBtn", 230, 360, "green", [label("text", 10, 14, "Unlock Gates", 26, 220, 42)])]
    unlock = group("UnlockGates", 0, 0, clips)
    # "Skitterby" is where the companion stops: right of the third slot, clear of its lock, of the buttons and of
    # the close button; drawn at three quarters so that an upright window, which cuts the panel's sides, shows most
    # of it.
    bubble = group("SkitterbyText", 0, 0, [leaf("ug_bubble"), group("Skitterby", 262, 170, [leaf("scr_pad100")]),
                                           t("tooltipLeftText_efct", "text_efct", 24, 18, "", 18, 312, 96)])
    character = group("SkitterbyCharacter", 0, 0, [leaf("ug_companion", 0, 0, 0.75, 0.75),
                                                   group("key", 0, 90, [leaf("scr_pad100", 0, 0, 0.4, 0.4)])])
    key = group("SkitterbyKey", 0, 0, [leaf("ug_key")])
    fx = group("KeyFX", 0, 0, [sprite("sparkle", -60, -60, [[leaf(f"ug_spark{i}")] for i in range(6)])])
    pack = {"pos": {"UnlockGates": unlock, "SkitterbyText": bubble, "SkitterbyCharacter": character,
                    "SkitterbyKey": key, "KeyFX": fx},
            "atlases": [{"file": "UnlockGates.xml"}],
            # The key effect is a frame clip; no particle system of its own.
            "particles": []}
    with open(os.path.join(folder, "UnlockGates.json"), "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    lines = ["# The unlock-gates screen's own pack: written by ../mappack/screenlayouts.py.",
             "atlas xml=UnlockGates.xml image=UnlockGates.png", "max-size 2048", "padding 2"]
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    with open(os.path.join(folder, "atlas.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    m.ART.clear()
    m.ART.update(saved)


# ---- googleMenu: the external game services' menu (achievements, leaderboard, sign out, close) ----

def google_menu():
    """At the origin: the menu centres itself on the design stage."""
    px, py = 0, 0
    return group("googleMenu", 0, 0, [
        leaf("scr_popup", px, py),
        cross("closeBtn", px + 534, py + 10),
        t("gameServices_label", "text_efct", px + 20, py + 26, "Game Services", 36, 500),
        pill("achievementsBtn", px + 180, py + 110, "green", ("achievements_label", "text_efct"), "Achievements", 28),
        pill("leaderboardBtn", px + 180, py + 200, "green", ("leaderboard_label", "text_efct"), "Leaderboard", 28),
        pill("signOutBtn", px + 180, py + 300, "blue", ("signOut_label", "text_efct"), "Sign out", 28),
    ])


# ---- the inbox: "messages" and its rows, "messageSlot" ----

SLOT_W, SLOT_H = 520, 96


def inbox_art():
    # Drawn at half size and shown doubled: the map pack keeps to one page.
    panel("msg_base1", SLOT_W // 2, SLOT_H // 2, "#e6eefa", "#3a5a8a", radius=7)
    panel("msg_base2", SLOT_W // 2, SLOT_H // 2, "#e4f4dc", "#2f7a2a", radius=7)
    panel("msg_base3", SLOT_W // 2, SLOT_H // 2, "#fbe6c8", "#b06a10", radius=7)
    panel("msg_base4", SLOT_W // 2, SLOT_H // 2, "#e4e0da", "#8a8478", radius=7)
    art("msg_key", 60, 60, '<circle cx="18" cy="30" r="12" fill="none" stroke="#e0a020" stroke-width="7"/>'
        '<rect x="28" y="27" width="28" height="7" fill="#e0a020"/><rect x="44" y="33" width="6" height="11" fill="#e0a020"/>')
    art("msg_arrowOut", 36, 28, '<path d="M2 10 H22 V2 L34 14 L22 26 V18 H2 Z" fill="#3a5a8a"/>')
    art("msg_arrowIn", 36, 28, '<path d="M34 10 H14 V2 L2 14 L14 26 V18 H34 Z" fill="#2f7a2a"/>')
    button_art("msg_green", 120, 52, "#4fb04a", "#1f5a1c", shape="pill")
    button_art("msg_blue", 120, 52, "#3b5a9a", "#1a2a5a", shape="pill")


def slot_button(name, x, colour, label_name, field, value):
    looks = [f"msg_{colour}{k}" for k in ("Up", "Over", "Down", "Off")]
    return button(name, x, 22, looks, 120, 52, [label(label_name, 6, 12, value, 24, 108, 30, field=field)])


def message_slot():
    icons = [[leaf(n, 0, 0, k, k)] for n, k in (("scr_timeBig", 0.6), ("scr_machine", 0.6), ("scr_hammer", 0.6),
                                                  ("scr_movesBig", 0.6), ("scr_heart", 0.66), ("msg_key", 1))]
    return group("messageSlot", 0, 0, [
        sprite("slotBaseColor", 0, 0, [[leaf(f"msg_base{k}", 0, 0, 2, 2)] for k in range(1, 5)]),
        # A sender without a photo (or before it arrives) shows the default portrait; a photo covers it.
        leaf("scr_photoFrame", 12, 12, 72 / 140, 72 / 140),
        group("PhotoHolder", 12, 12, [leaf("scr_pad60", 0, 0, 1.2, 1.2)]),
        t("name_label", "name_efct", 96, 4, "Loading...", 24, 180, align="left"),
        t("message_label", "text_efct", 96, 36, "", 20, 200, 28, align="left"),
        t("messages_isStuck", "text_efct", 96, 64, "is stuck!", 16, 140, align="left"),
        sprite("powerupsIcons1", 300, 18, icons),
        sprite("arrow1", 350, 34, [[leaf("msg_arrowOut")], [leaf("msg_arrowIn")]]),
        slot_button("sendBtn", 390, "green", "btnText", "messages_sendBtnText_efct", "Send"),
        slot_button("Accept1Btn", 390, "blue", "BtnText_label", "messages_acceptBtnText_efct", "Accept"),
        group("checker1", 430, 22, [leaf("scr_tick", 0, 0, 1.7, 1.7)]),
    ])


def messages_variant(name, portrait):
    if portrait:
        px, py, pw, ph, back = 20, 38, 600, 1060, "scr_panelTall"
        area_x, area_y, area_h = 40, 150, 860
    else:
        px, py, pw, ph, back = 118, 30, 900, 580, "scr_panel"
        area_x, area_y, area_h = 268, 120, 420
    clips = [leaf("scr_dim", 0, 0, 1136 / 8, 1136 / 8), leaf(back, px, py)]
    clips.append(t("messagesText_label", "messagesText_efct", px + 40, py + 22, "Messages", 40, pw - 120))
    clips.append(cross("xBtn", px + pw - 70, py + 12))
    clips.append(group("scrollableArea", area_x, area_y, [leaf("scr_dim", 0, 0, SLOT_W / 8, area_h / 8, 0)]))
    clips.append(scroll_bar(area_x + SLOT_W + 14, area_y, area_h))
    clips.append(t("pleaseWait_label", "pleaseWait_efct", area_x, area_y + area_h / 2 - 40, "Please Wait...", 30, SLOT_W))
    clips.append(group("facebookPopup", area_x + 60, area_y + 40, [
        leaf("scr_boxWide", -20, -20, 0.78, 1),
        t("connect_text", "text_efct", 0, 0, "Connect to see your friends' messages", 24, 400, 70),
        pill("connectBtn", 80, 90, "blue", ("connect_label", "text_efct"), "Connect", 28),
    ]))
    return group(name, 0, 0, clips)


def messages():
    return group("messages", 0, 0, [messages_variant("landscape", False), messages_variant("portrait", True)])


# ---- the friend picker: "InviteFriends", "RequestKey" and their rows ----

ROW_W, ROW_H = 371.9, 61.95


def picker_art():
    panel("fs_search", 300, 44, "#ffffff", "#8a6a3e", radius=10)
    panel("fs_cell", 182, 56, "#f6e6c4", "#8a6a3e", radius=10)
    art("fs_photoEffect", 50, 50, '<rect x="1" y="1" width="48" height="48" rx="8" fill="none" stroke="#8a6a3e" stroke-width="2"/>')
    art("fs_tickBox", 40, 40, '<rect x="2" y="2" width="36" height="36" rx="6" fill="#ffffff" stroke="#8a6a3e" stroke-width="3"/>'
        '<path d="M8 21 L16 30 L32 9" stroke="#2f9a2f" stroke-width="5" fill="none"/>')
    lens = ('<circle cx="24" cy="24" r="11" fill="none" stroke="#ffffff" stroke-width="5"/>'
            '<line x1="32" y1="32" x2="42" y2="42" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    button_art("fs_zoom", 52, 52, "#3d8fd6", "#1b4f80", icon=lens)


def picker_cell(name, x, boosters):
    # Cells stand 4 px down their row, so that the first row, which the list puts 4 px above its top, shows whole,
    # and are 56 px high, so that rows 57.95 px apart keep a gap. Names and the stuck line end short of the tick.
    clips = [leaf("fs_cell"),
             group("photoHolder", 4, 3, [leaf("scr_pad60", 0, 0, 50 / 60, 50 / 60)]),
             group("photoEffect", 4, 3, [leaf("fs_photoEffect")])]
    if boosters:
        # One line of name beside the tick, the stuck line beneath both across the cell.
        clips += [t("playerName_Label", "text_efct", 58, 3, "Friend", 13, 94, 22, align="left"),
                  group("greenChecker", 155, 3, [leaf("scr_tick", 0, 0, 0.8, 0.8)]),
                  t("levelForText_Label", "text_efct", 58, 27, "", 11, 120, 27, align="left")]
    else:
        # Two lines of name: a first and a last name both show.
        clips += [t("playerName_Label", "text_efct", 58, 4, "Friend", 14, 94, 48, align="left"),
                  group("greenChecker", 155, 16, [leaf("scr_tick", 0, 0, 0.8, 0.8)])]
    return group(name, x, 4, clips)


def picker_row(name, prefix, boosters):
    return group(name, 0, 0, [picker_cell(f"{prefix}1", 2, boosters), picker_cell(f"{prefix}2", 188, boosters)])


def picker(name, keys):
    clips = [leaf("scr_popup", 0, 0, 1, 620 / 420)]
    clips.append(t("InviteFriends_Label", "text_efct", 30, 16, "Invite Friends!!", 36, 480))
    clips.append(t("PlayingWithFriends_Label", "text_efct", 30, 66, "", 20, 540))
    clips.append(cross("xBtn", 532, 12))
    clips.append(group("searchText_Label", 40, 104, [leaf("fs_search"), t("text", "text_efct", 8, 8, "", 18, 284)]))
    clips.append(button("zommBtn", 350, 100, [f"fs_zoom{k}" for k in ("Up", "Over", "Down", "Off")], 52, 52))
    clips.append(group("selectAllBtn", 420, 106, [leaf("fs_tickBox")]))
    clips.append(t("selectAll_Label", "text_efct", 466, 114, "Select All", 18, 110, align="left"))
    clips.append(group("scrollableArea", 60, 166, [leaf("scr_dim", 0, 0, ROW_W / 8, 330 / 8, 0)]))
    clips.append(scroll_bar(448, 166, 330))
    if keys:
        clips.append(pill("askKeyBtn", 40, 520, "green", ("btnText", "text_efct"), "Ask Friends", 26))
        clips.append(pill("InviteBtn", 320, 520, "blue", ("btnText", "text_efct"), "Invite", 26))
    else:
        clips.append(pill("sendBtn", 180, 520, "green", ("btnText", "text_efct"), "Send", 28))
    return group(name, 0, 0, clips)


# ---- intermission: the lever minigame's scene (one clip of frames; the game steps it toward target frames) ----

QM_FRAMES = 96          # 1-31 entrance, 32 waiting, 33-74 reveal, 76-85 laughter loop, 86-96 exit
QM_LEVER_FRAMES = 6


def intermission_art():
    art("qm_wall", 64, 64, '<rect width="64" height="64" fill="#3a3046"/><path d="M0 21 H64 M0 43 H64 M21 0 V21 M50 21 V43 M14 43 V64" stroke="#2a2234" stroke-width="3"/>')
    art("qm_floor", 64, 64, '<rect width="64" height="64" fill="#5a4632"/><path d="M0 32 H64 M32 0 V32" stroke="#46362a" stroke-width="3"/>')
    # Flat art is drawn small and scaled up in the scene: the map pack has one atlas page.
    panel("qm_plate", 360, 105, "#7a5a3a", "#3a2410", radius=9)
    panel("qm_tip", 340, 110, "#fff6dc", "#8a6a3e", radius=24)
    panel("qm_tipSmall", 300, 64, "#fff3a0", "#8a5a10", radius=22)
    art("qm_host", 180, 260, '<ellipse cx="90" cy="250" rx="70" ry="10" fill="#000000" opacity="0.3"/>'
        '<path d="M40 250 Q30 150 90 120 Q150 150 140 250 Z" fill="#4f9a4a" stroke="#1f4a1c" stroke-width="4"/>'
        '<circle cx="90" cy="80" r="52" fill="#f0c090" stroke="#7a4a08" stroke-width="4"/>'
        '<path d="M36 66 Q90 -10 144 66 Z" fill="#7a4fb0" stroke="#3e1f70" stroke-width="4"/>'
        '<circle cx="72" cy="84" r="7" fill="#2a2a2a"/><circle cx="108" cy="84" r="7" fill="#2a2a2a"/>'
        '<path d="M70 106 Q90 122 110 106" stroke="#7a1020" stroke-width="5" fill="none"/>')
    art("qm_guard", 110, 240, '<ellipse cx="55" cy="232" rx="46" ry="8" fill="#000000" opacity="0.3"/>'
        '<rect x="18" y="96" width="74" height="132" rx="18" fill="#6a6e7a" stroke="#2a2c34" stroke-width="4"/>'
        '<circle cx="55" cy="62" r="40" fill="#a8c070" stroke="#3a4a1a" stroke-width="4"/>'
        '<path d="M17 52 Q55 0 93 52 Z" fill="#8a8e9a" stroke="#2a2c34" stroke-width="4"/>'
        '<circle cx="42" cy="66" r="6" fill="#c02020"/><circle cx="68" cy="66" r="6" fill="#c02020"/>'
        '<path d="M38 84 Q55 98 72 84" stroke="#2a2a2a" stroke-width="5" fill="none"/>'
        '<rect x="96" y="20" width="8" height="210" fill="#8a6a3e"/><path d="M92 24 L100 0 L108 24 Z" fill="#c0c4cc"/>')
    for k in range(1, QM_LEVER_FRAMES + 1):
        # The handle turns from up (frame 1) to pulled over (last frame); the art is wide enough for the knob
        # on either side of the pivot, which stays 40 px into the lever's place.
        a = math.radians(-20 + 80 * (k - 1) / (QM_LEVER_FRAMES - 1))
        kx, ky = 70 + 110 * math.sin(a), 170 - 110 * math.cos(a)
        art(f"qm_lever{k}", 200, 190, '<rect x="44" y="160" width="52" height="28" rx="6" fill="#4a3a2a" stroke="#20160e" stroke-width="3"/>'
            f'<line x1="70" y1="170" x2="{kx:.1f}" y2="{ky:.1f}" stroke="#c0c4cc" stroke-width="10" stroke-linecap="round"/>'
            f'<circle cx="{kx:.1f}" cy="{ky:.1f}" r="15" fill="#d04a4a" stroke="#6a1010" stroke-width="3"/>')
    for look, opacity in (("Up", 0), ("Over", 0.25), ("Down", 0.4), ("Off", 0)):
        art(f"qm_leverPad{look}", 10, 24, f'<rect width="10" height="24" rx="2" fill="#fff3a0" opacity="{opacity}"/>')


def qm_tooltip(name, x, y, value, small_=False):
    w, h = (300, 64) if small_ else (340, 110)
    return group(name, x, y, [leaf("qm_tipSmall" if small_ else "qm_tip"),
                              t("text_label", "text_efct", 14, 10, value, 24 if small_ else 22, w - 28, h - 20)])


def qm_levers():
    levers = []
    for n in range(1, 8):
        levers.append(sprite(f"lever{n}", 10 + 100 * (n - 1), 0, [[leaf(f"qm_lever{k}", -30)] for k in range(1, QM_LEVER_FRAMES + 1)]))
    pad = leaf("hitPad", 0, 0, 80 / 8, 190 / 8, 0)
    looks = [[leaf(f"qm_leverPad{k}", 0, 0, 8, 190 / 24), dict(pad)] for k in ("Up", "Over", "Down", "Off")]
    buttons = [sprite(f"palanca{n}Btn", 10 + 100 * (n - 1), 0, [[dict(c) for c in f] for f in looks]) for n in range(1, 8)]
    # The plate comes last: it covers the levers until they rise above it.
    return group("leversBase", 0, 0, [group("leversGroup", 0, 6, levers + buttons), leaf("qm_plate", -10, 0, 2, 2)])


def intermission():
    ease = lambda f: f * f * (3 - 2 * f)
    wall = leaf("qm_wall", 0, 0, 1136 / 64, 470 / 64)
    floor = leaf("qm_floor", 0, 470, 1136 / 64, 170 / 64)
    base = qm_levers()
    help_tip = qm_tooltip("skitterbyTooltip", 150, 40, "Pull a lever and see what the Ombrast gives you!")
    cheer = qm_tooltip("skitterbyCheerTooltip", 150, 160, "WOW!", True)
    powerup = qm_tooltip("powerupTooltip", 650, 120, "powerup", True)
    quor = qm_tooltip("quorTooltip", 700, 40, "MWA JA JA!")
    pictures = [("boosterHammer", "scr_hammer"), ("movesBooster", "scr_movesBig"), ("boosterPavina", "scr_machine"),
                ("boosterTime", "scr_timeBig")]
    guard = lambda n, x, y: group(f"guard{n}", x, y, [leaf("qm_guard")])
    frames = []
    for f in range(1, QM_FRAMES + 1):
        parts = []
        if f <= 31:
            k = ease((f - 1) / 30)
            fade = min(1, (f - 1) / 12)
            parts += [dict(wall, alpha=fade), dict(floor, alpha=fade)]
            parts.append(dict(leaf("qm_host", -200 + 220 * k, 360)))
            parts.append(dict(guard(1, 1150 - 200 * k, 380)))
            parts.append(dict(guard(2, 1250 - 230 * k, 380)))
            if f >= 14:
                parts.append(dict(base, x=208, y=640 - 230 * ease(min(1, (f - 14) / 14))))
            if f >= 22:
                parts.append(dict(help_tip, alpha=(f - 21) / 10))
        else:
            exit_fade = 1 - (f - 85) / 11 if f > 85 else 1
            parts += [dict(wall, alpha=exit_fade), dict(floor, alpha=exit_fade)]
            bob = 8 * math.sin((f - 76) / 10 * 2 * math.pi) if 76 <= f <= 85 else 0
            parts.append(dict(leaf("qm_host", 20, 360), alpha=exit_fade))
            parts.append(dict(guard(1, 950, 380 - abs(bob)), alpha=exit_fade))
            parts.append(dict(guard(2, 1020, 380 - abs(bob * 1.3)), alpha=exit_fade))
            parts.append(dict(base, x=208, y=410, alpha=exit_fade))
            parts.append(dict(help_tip, alpha=exit_fade))
            if 33 <= f <= 74:
                s = 0.2 + 0.8 * ease(min(1, (f - 33) / 33))
                size = 120 * s
                for name, picture in pictures:
                    parts.append(group(name, 568 - size / 2, 230 - 130 * s, [leaf(picture, 0, 0, 1.2, 1.2)]) | {"scaleX": s, "scaleY": s})
                parts.append(dict(powerup, alpha=min(1, (f - 32) / 8)))
                parts.append(dict(cheer, alpha=min(1, (f - 32) / 8)))
            if f >= 76:
                parts.append(dict(quor, alpha=exit_fade))
        frames.append(parts)
    return sprite("intermission", 0, 0, frames)


# ---- writing ----

BEGIN, END = "# screen symbols: written by screenlayouts.py", "# end of screen symbols"


def write_pack(pack_path, symbols):
    with open(pack_path) as f:
        pack = json.load(f)
    for node in symbols:
        pack["pos"][node["name"]] = node
    with open(pack_path, "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")


def write_atlas(atlas_path, names, prefix=""):
    with open(atlas_path) as f:
        lines = f.read().split("\n")
    if BEGIN in lines:
        lines = lines[:lines.index(BEGIN)] + lines[lines.index(END) + 1:]
    while lines and lines[-1] == "":
        lines.pop()
    lines.append(BEGIN)
    for name in names:
        _, w, h = m.ART[name]
        lines.append(f"svg name={name} file={prefix}{name}.svg width={w} height={h} trim=no")
    lines.append(END)
    with open(atlas_path, "w") as f:
        f.write("\n".join(lines) + "\n")


def used_art(nodes):
    """The art names the nodes draw, in the catalogue's order."""
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, str) and value in m.ART:
            found.add(value)

    walk(nodes)
    return [name for name in m.ART if name in found]


def main():
    m.ART.clear()
    common_art()
    inbox_art()
    picker_art()
    intermission_art()
    lives, toast = get_lives(), profile_popup_ingame()
    write_pack(os.path.join(HERE, "ZRWmap.json"), [pregame(), lives, profile(), profile_popup(), toast, weekly_results()])
    write_pack(os.path.join(HERE, "ZRWmap.json"), [google_menu()])
    write_pack(os.path.join(HERE, "ZRWmap.json"), [
        messages(), message_slot(), picker("InviteFriends", False), picker("RequestKey", True),
        picker_row("InviteFriendsSuperSlot", "slot", False), picker_row("sendMovesSlot", "sendMovesSlot", True),
        intermission()])
    write_pack(os.path.join(UI, "ZRWui.json"), [lives, toast])
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
    write_atlas(os.path.join(HERE, "atlas.txt"), list(m.ART))
    # The in-level pack draws the same art, read from this folder: only what its two screens use, so that the pack
    # keeps to one page.
    write_atlas(os.path.join(UI, "atlas.txt"), used_art([lives, toast]), prefix="../mappack/")
    write_credits()
    write_unlock_gates()


if __name__ == "__main__":
    main()
