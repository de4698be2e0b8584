# The end of a level and the tutorials' companion, part of make_ui.py (run that script): it runs this file in its
# own namespace, so the helpers and `svg` are make_ui's. Adds to `endgame` the layouts the descriptor lists.
RED = "#d9534f"

svg("companion", 150, 190,
    f'<ellipse cx="75" cy="180" rx="52" ry="9" fill="#000000" fill-opacity="0.25"/>'
    f'<path d="M30 170 Q20 110 45 80 Q75 55 105 80 Q130 110 120 170 Z" fill="#6fb3e0" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cx="75" cy="150" rx="30" ry="22" fill="#d8f0ff"/>'
    f'<path d="M40 70 L28 30 L58 60 Z" fill="#6fb3e0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M110 70 L122 30 L92 60 Z" fill="#6fb3e0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<circle cx="58" cy="100" r="13" fill="#ffffff" stroke="{INK}" stroke-width="3"/><circle cx="61" cy="102" r="6" fill="{INK}"/>'
    f'<circle cx="92" cy="100" r="13" fill="#ffffff" stroke="{INK}" stroke-width="3"/><circle cx="89" cy="102" r="6" fill="{INK}"/>'
    f'<path d="M62 124 Q75 134 88 124" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
# The bubble stands over the companion, its tail pointing down at it: a small block that keeps to a corner of the
# window, clear of the cells a lesson points at, of the booster bar's arrows and of the HUD's buttons in the lower
# left corner (the companion stands under the bubble's right end on either side). "Right" is the left companion's
# bubble (the layout calls it the tooltip on its right), "Left" the right one's.
BUBBLE_W, BUBBLE_H = 260, 124
COMPANION_SCALE = 0.6
for side in ("Right", "Left"):
    svg("bubble" + side, BUBBLE_W, BUBBLE_H,
        f'<path d="M196 98 L214 122 L228 98 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<rect x="4" y="4" width="{BUBBLE_W - 8}" height="96" rx="22" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M199 100 H225" stroke="{CREAM}" stroke-width="5"/>')
svg("finishGlow", 360, 360, '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.95"/>'
    '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient></defs><circle cx="180" cy="180" r="178" fill="url(#g)"/>')
svg("finishRay", 360, 360, ''.join(
    f'<path d="M180 180 L{180 + 170 * __import__("math").cos(a * 0.5236):.1f} {180 + 170 * __import__("math").sin(a * 0.5236):.1f}" '
    f'stroke="#ffe88a" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>' for a in range(12)))
svg("resultPanel", 560, 560, f'<rect x="4" y="4" width="552" height="552" rx="40" fill="{PURPLE}" stroke="{GOLD}" stroke-width="6"/>'
    f'<rect x="28" y="96" width="504" height="250" rx="24" fill="{INK}" opacity="0.5"/>')
# The win screen's objectives box reaches lower than the lose screen's: its board-cleared and moves-left rows sit
# inside it, above the stars.
svg("winPanel", 560, 560, f'<rect x="4" y="4" width="552" height="552" rx="40" fill="{PURPLE}" stroke="{GOLD}" stroke-width="6"/>'
    f'<rect x="28" y="96" width="504" height="278" rx="24" fill="{INK}" opacity="0.5"/>')
svg("boardPanel", 440, 560, f'<rect x="4" y="4" width="432" height="552" rx="40" fill="{PURPLE}" stroke="{GOLD}" stroke-width="6"/>'
    f'<rect x="24" y="70" width="392" height="400" rx="20" fill="{INK}" opacity="0.55"/>')
for look, top, bottom in (("Up", "#5fbf4a", "#3e8f2e"), ("Over", "#74d35e", "#4aa339"), ("Down", "#3e8f2e", "#2d6e21"),
                          ("Off", "#8a8a8a", "#6a6a6a")):
    svg("longBtn" + look, 320, 64, f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect x="3" y="3" width="314" height="56" rx="22" fill="url(#g)" stroke="{INK}" stroke-width="3"/>')
svg("iconBox", 128, 128, f'<rect x="2" y="2" width="124" height="124" rx="20" fill="{INK}" opacity="0.6" stroke="{GOLD}" stroke-width="3"/>')
svg("bonusPanel", 160, 44, f'<rect x="2" y="2" width="156" height="40" rx="16" fill="{PLUM}" stroke="{GOLD}" stroke-width="2"/>')
svg("rowPlate", 380, 58, f'<rect x="2" y="2" width="376" height="54" rx="14" fill="{PLUM}" stroke="{GOLD}" stroke-width="2"/>')
svg("photoPad", 48, 48, f'<rect x="1" y="1" width="46" height="46" rx="8" fill="{CREAM}"/>')
svg("heartIcon", 30, 28, f'<path d="M15 26 L3 13 A7 7 0 0 1 15 5 A7 7 0 0 1 27 13 Z" fill="{RED}" stroke="{INK}" stroke-width="2"/>')
svg("tick", 44, 44, f'<circle cx="22" cy="22" r="20" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M12 22 L19 30 L33 14" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
svg("cross", 44, 44, f'<circle cx="22" cy="22" r="20" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M14 14 L30 30 M30 14 L14 30" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
svg("scrollTrack", 16, 200, f'<rect x="3" y="0" width="10" height="200" rx="5" fill="{INK}" opacity="0.7"/>')
svg("scrollUp", 24, 24, f'<path d="M12 5 L20 17 H4 Z" fill="{W}"/>')
svg("scrollDown", 24, 24, f'<path d="M12 19 L20 7 H4 Z" fill="{W}"/>')
for look, fill in (("Up", PLUM), ("Over", "#7356b3"), ("Down", "#463178"), ("Off", "#6d6480")):
    svg("tinyBtn" + look, 24, 24, f'<circle cx="12" cy="12" r="11" fill="{fill}" stroke="{GOLD}" stroke-width="2"/>')
svg("scrollKnob", 24, 24, f'<circle cx="12" cy="12" r="10" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
svg("listWindow", 8, 8, '<rect width="8" height="8" fill="#000000" fill-opacity="0"/>')
svg("bigStarGrey", 84, 84, f'<polygon points="{star_points(42, 44, 40, 17)}" fill="#4a4160" stroke="{INK}" stroke-width="3"/>')
svg("bigStar", 84, 84, f'<polygon points="{star_points(42, 44, 40, 17)}" fill="{GOLD}" stroke="#8a5a10" stroke-width="3"/>')
svg("iconMoves", 40, 40, f'<circle cx="20" cy="20" r="17" fill="{GREEN}" stroke="{INK}" stroke-width="2"/>'
    f'<path d="M20 10 V30 M10 20 H30" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
svg("iconTime", 40, 40, f'<circle cx="20" cy="20" r="17" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M20 9 V20 L28 25" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
svg("iconInvite", 40, 40, f'<circle cx="15" cy="14" r="7" fill="{W}"/><path d="M3 34 Q15 18 27 34 Z" fill="{W}"/>'
    f'<path d="M31 12 V26 M24 19 H38" stroke="{W}" stroke-width="4" stroke-linecap="round"/>')


def companion(symbol, bubble_side):
    # The left companion ("skitterbyLeft") speaks into "tooltipRight", the right one into "tooltipLeft"; each
    # bubble stands over its companion, whose head its tail points at.
    tip = "tooltip" + bubble_side
    bubble = node(tip, 0, 0, clips=[pic("bubble" + bubble_side),
                  node(tip + "Text_efct", 12, 8, clips=[text("text_efct", 0, 0, BUBBLE_W - 24, 88, "", 18, 0x1C1438)])])
    figure = pic("companion", BUBBLE_W - round(150 * COMPANION_SCALE), BUBBLE_H + 2, sx=COMPANION_SCALE, sy=COMPANION_SCALE)
    return node(symbol, 0, 0, clips=[bubble, figure])


def leaderboard_parts(x, y):
    row = node("leaderboard1", x, y, clips=[
        pic("rowPlate"),
        label("order_label", "text_efct", 8, 12, 40, 34, "1", 26),
        node("photoHolder", 52, 5, clips=[pic("photoPad")]),
        label("name_label", "text_efct", 106, 12, 150, 34, "", 24, align="left"),
        label("points_label", "text_efct", 250, 12, 120, 34, "0", 24, align="right"),
        pic("heart", 330, 14, clips=[pic("heartIcon")]),
        pic("checker", 330, 8, clips=[pic("tick")]),
    ])
    window = node("scrollableArea", x, y, clips=[pic("listWindow", 0, 0, sx=380 / 8, sy=190 / 8)])
    bar = node("scrollBar", x + 388, y, clips=[
        pic("scrollTrack", 0, 12, sy=166 / 200),
        # Buttons of the knob's own size: the knob's travel starts below the up arrow and ends above the down one.
        button("arrowUpBtn", -4, -12, "tinyBtn", (24, 24), [{"name": "scrollUp"}], {"scrollUp": (0, 0)}),
        button("sliderBtn", -4, 12, "tinyBtn", (24, 24), [{"name": "scrollKnob"}], {"scrollKnob": (0, 0)}),
        button("arrowDownBtn", -4, 178, "tinyBtn", (24, 24), [{"name": "scrollDown"}], {"scrollDown": (0, 0)}),
    ])
    # Centred on the 380 px list.
    connect = node("facebookConnect", x + 110, y + 60, clips=[
        text_button("connectBtn", 0, 0, "greenBtn", "connect_label", "text_efct", "Connect")])
    waits = [label("pleaseWait_label", "pleaseWait_efct", x, y + 70, 380, 40, "Please Wait...", 28),
             label("noFriends_label", "pleaseWait_efct", x, y + 70, 380, 40, "No Friends Yet", 28)]
    return [row, window, bar, connect] + waits


def stars_clip(n, x, y):
    frames = [[prop("bigStarGrey")]]
    frames += [[prop("bigStarGrey"), prop("bigStar", 42 - 42 * s, 44 - 44 * s, s, s)] for s in (0.3, 0.6, 0.9, 1.2, 1.35, 1.2, 1.05, 1.0)]
    return clip(f"star_{n}", x, y, [{"name": "bigStarGrey"}, {"name": "bigStar"}], frames)


def result_labels(title_label, title_field, title, magic_label):
    return [
        label(title_label, title_field, 20, 18, 520, 64, title, 54, 0xF2C14E),
        label("levelObjectives_score_label", "levelCompleted_objectives_efct", 40, 104, 300, 36, "Objectives", 30),
        label("levelCompleted_score_label", "levelCompleted_score_efct", 40, 250, 200, 36, "Score", 30),
        label("ScoreLevelCompleted_label", "scoreTxt_efct", 230, 246, 300, 44, "0", 40),
        label(magic_label, "levelCompleted_magicObject_efct", 40, 146, 320, 60, "Free the magic object.", 26),
    ]


def completed_variant(name, x, y, stars, bx, by):
    parts = [pic("winPanel")]
    parts += result_labels("levelCompleted_label", "levelCompleted_title_efct", "Completed!!!", "MagicObjectText_label")
    parts += [
        node("winIcons", 400, 110, clips=[pic("iconBox")]),
        label("levelComplete_boardCleared_label", "levelComplete_boardCleared_efct", 40, 296, 240, 30, "BOARD CLEARED", 24),
        label("boardClearedAmount_label", "text_efct", 40, 324, 240, 34, "0 %", 30),
        label("levelCompleted_timeLeft_label", "levelCompleted_timeLeft_efct", 290, 296, 240, 30, "MOVES LEFT", 24),
        label("timeLeft_label", "timeTxt_efct", 290, 324, 240, 34, "0", 30),
        pic("extrapoints_pnl", 40, 200, clips=[pic("bonusPanel")]),
        pic("additionalScore_pnl", 200, 200, clips=[pic("bonusPanel")]),
        pic("additionalBonus_pnl", 360, 200, clips=[pic("bonusPanel")]),
        text_button("BackToMapBtn", 200, 482, "greenBtn", "levelComplete_backToMap_label", "levelComplete_backToMap_efct", "Continue"),
        button("InviteFriendsBtn", 40, 482, "roundBtn", (64, 64), [{"name": "iconInvite"}], {"iconInvite": (12, 12)}),
    ]
    if stars:
        parts += [stars_clip(i, 130 + 110 * (i - 1), 388) for i in (1, 2, 3)]
    parts.append(node("leaderboardPanel", bx - x, by - y, clips=[pic("boardPanel")]))
    parts.append(label("levelComplete_leaderboard_label", "levelFailed_leaderboard_efct", bx - x + 20, by - y + 14, 400, 44,
                       "Leaderboard", 34))
    parts += leaderboard_parts(bx - x + 20, by - y + 80)
    return node(name, x, y, clips=parts)


def failed_variant(name, x, y, bx, by):
    parts = [pic("resultPanel")]
    parts += result_labels("levelFailed_title_label", "levelFailed_title_efct", "Failed!!!", "levelFailed_magicObjectText_label")
    check = [[prop("tick")], [prop("cross")]]
    parts += [
        # The data's names are crossed: "checkerScore" marks the mode's objective, "checkerMagicObject" the score.
        clip("checkerScore", 480, 150, [{"name": "tick"}, {"name": "cross"}], check),
        clip("checkerMagicObject", 480, 248, [{"name": "tick"}, {"name": "cross"}], check),
        node("winIcons", 370, 100, clips=[pic("iconBox", sx=0.75, sy=0.75)]),
        # The offer's words take two lines of the long button, between its icon and the price's "$" at its end.
        button("keepPlayingBtn", 30, 352, "longBtn", (320, 64), [
            {"name": "levelFailed_keepPlaying_label", "clips": [text("levelFailed_keepPlaying_efct", 0, 0, 200, 56, "", 22)]},
            {"name": "dollar_label", "clips": [text("text_efct", 0, 0, 44, 44, "$", 28)]}],
            {"levelFailed_keepPlaying_label": (56, 4), "dollar_label": (264, 10)}, pad=8),
        pic("movesIcon", 42, 364, clips=[pic("iconMoves")]),
        pic("timeIcon", 42, 364, clips=[pic("iconTime")]),
        label("levelFailed_keepPlayingPlus_label", "levelFailed_keepPlayingAmount_efct", 356, 358, 90, 50, "+10", 34),
        label("levelFailed_keepPlayinAmount_label", "text_efct", 446, 358, 100, 50, "0", 28),
        text_button("retryBtn", 60, 440, "redBtn", "retry_label", "retry_efct", "Retry"),
        text_button("BackToMapBtn", 330, 440, "greenBtn", "levelComplete_backToMap_label", "levelComplete_backToMap_efct", "Continue"),
        button("InviteFriendsBtn", 250, 440, "roundBtn", (64, 64), [{"name": "iconInvite"}], {"iconInvite": (12, 12)}),
    ]
    parts.append(node("leaderboardPanel", bx - x, by - y, clips=[pic("boardPanel")]))
    parts.append(label("levelComplete_leaderboard_label", "levelFailed_leaderboard_efct", bx - x + 20, by - y + 14, 400, 44,
                       "Leaderboard", 34))
    parts += leaderboard_parts(bx - x + 20, by - y + 80)
    return node(name, x, y, clips=parts)


def finish_clip():
    # Centred on the clip's origin, which the prize animation puts on the prize.
    frames = [[prop("finishRay", -180 * s, -180 * s, s, s, a)] for s, a in
              ((0.1, 1), (0.3, 1), (0.5, 1), (0.7, 1), (0.9, 1), (1.0, 0.9), (1.1, 0.8), (1.2, 0.6), (1.3, 0.4), (1.4, 0.2), (1.5, 0))]
    return clip("finishAnimation", 0, 0, [{"name": "finishRay"}], frames)


endgame = {
    "skitterbyLeft": companion("skitterbyLeft", "Right"),
    "skitterbyRight": companion("skitterbyRight", "Left"),
    "FinishLevelAnimation": node("FinishLevelAnimation", 0, 0, clips=[finish_clip()]),
    "FinishLevelAnimationBackground": node("FinishLevelAnimationBackground", 0, 0, clips=[pic("background", -180, -180, clips=[pic("finishGlow")])]),
    "LevelCompleted": node("LevelCompleted", 0, 0, clips=[completed_variant("landscape", 60, 40, True, 660, 40),
                                                          completed_variant("portrait", 40, 20, True, 100, 570)]),
    "PostTournament": node("PostTournament", 0, 0, clips=[completed_variant("landscape", 60, 40, False, 660, 40),
                                                          completed_variant("portrait", 40, 20, False, 100, 570)]),
    "LevelFailed": node("LevelFailed", 0, 0, clips=[failed_variant("landscape", 60, 40, 660, 40),
                                                    failed_variant("portrait", 40, 20, 100, 570)]),
}
