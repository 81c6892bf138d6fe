#!/usr/bin/env python3
"""Writes the sample layouts of the floor-climbing dungeon into resources/ccbfiles/: the lobby,
its help popup, the ranking board both screens open, the floor screen and its buff popup, the
fight's two results, the one-key dialog, the reward grid of the quick and automatic passes, and the
floor-pass popup with its card.

  python3 tools/layouts/climb_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds, on the 320 x 480 design; buttons
of one layout never overlap, and a popup's buttons keep clear of its screen's, so a touch at a
button's centre reaches the one meant.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, node, at, sized, picture, screen, text, write_all  # noqa: E402


def popup(children):
    """A popup over its screen: a plain node, so the screen's buttons outside its own stay reachable."""
    return {"nodeGraph": node("Node", "", [sized(320, 480)], children), "sequences": []}

SHEET = "pic_2.plist"
GROUP_FRAMES = (SHEET, "tab_member_n.png", "tab_member_s.png")
STAR_FRAMES = (SHEET, "tab_check_n.png", "tab_check_s.png")


def lobby():
    """The start buttons sit in the active node, so they are hidden before the opening."""
    active = group("m_pNodeActive", 0, 120, 320, 260, [
        text("m_pNowTotalDamage", 80, 240), text("m_pNowRank", 220, 240),
        picture("star0", 100, 210, 16, 16), picture("star1", 130, 210, 16, 16),
        picture("star2", 160, 210, 16, 16), picture("star3", 190, 210, 16, 16),
        group("m_pNormal", 0, 50, 320, 20, [text("", 160, 10, "开始")]),
        group("m_pNodeGoOn", 0, 50, 320, 20, [text("", 160, 10, "继续")]),
        menu([item("onBattleClick", 100, 20, 90, 34, "m_pNext"), item("onBattleClick", 220, 20, 90, 34, "m_pNextGoOn")]),
    ])
    return screen([
        active,
        group("m_pNotActive", 0, 390, 320, 30, [text("m_pTimeStart", 160, 15)], shown=False),
        text("m_pAutoPassNum", 160, 230),
        menu([item("onChooseGroup%dClick" % k, 70 + 90 * k, 190, 70, 30, "m_pMenuItemChooseGroup%d" % k, GROUP_FRAMES)
              for k in range(3)]),
        menu([item("onRankClick", 60, 90, 80, 30), item("onDetailClick", 160, 90, 80, 30),
              item("onCloseClick", 260, 90, 80, 30)]),
    ])


def help_popup():
    return popup([text("", 160, 300, "规则"), menu([item("onDetailCloseClick", 290, 440, 40, 30)])])


def rank_board():
    rows = []
    for i in range(10):
        y = 410 - 29 * i
        rows += [node("Scale9Sprite", "m_pBoard%d" % i, [at(160, y), sized(280, 24)]),
                 text("m_pUserName%d" % i, 70, y), text("m_pScore%d" % i, 160, y), text("m_pReward%d" % i, 250, y)]
    tabs = [("onStarOneListClick", 0), ("onStarTowListClick", 1), ("onStarThreeListClick", 2),
            ("onStarFourListClick", 3)]
    return popup(rows + [
        text("m_pTextList", 160, 440),
        menu([item(sel, 50 + 70 * k, 100, 60, 20, "m_pStarItem%d" % k, STAR_FRAMES) for sel, k in tabs], x=0, y=370),
        menu([item("onYesTayMenu", 60, 30, 80, 28, "m_pYesdayMenu"), item("onTodayClick", 160, 30, 80, 28, "m_pTodayMenu"),
              item("onRankCloseClick", 260, 30, 80, 28)]),
    ])


def floor_screen():
    doors = []
    for k in range(3):
        x = 60 + 100 * k
        doors += [group("m_pNode%d" % k, x, 300, 60, 60), text("m_pMorale%d" % k, x, 260), text("m_pItem%d" % k, x, 240)]
    return screen(doors + [
        text("m_pCurDungeonNum", 60, 450), text("m_pMoroll", 160, 450), text("m_pBuffAttack", 60, 425),
        text("m_pBuffLife", 160, 425), node("Scale9Sprite", "m_pCheckBox", [at(280, 425), sized(20, 20)]),
        menu([item("onOneClick", 60, 200, 80, 34), item("onTwoClick", 160, 200, 80, 34),
              item("onThreeClick", 260, 200, 80, 34), item("onBuffClick", 60, 150, 80, 30),
              item("onRankListClick", 160, 150, 80, 30), item("onJumpFightClick", 260, 150, 80, 30, "m_pJumpFight"),
              item("onBackClick", 160, 100, 80, 30)]),
    ])


def buff_popup():
    selectors = ["onBufferOneClick", "onBufferTwoClick", "onBufferThreeClick", "onBufferFourClick",
                 "onBufferFiveClick", "onBufferSixClick"]
    children = []
    for k, sel in enumerate(selectors):
        x = 60 + 100 * (k % 3)
        y = 400 if k < 3 else 350
        children += [text("m_pLabelBuffCost%d" % (k + 1), x, y + 20, str(10 * (k % 3 + 1))), menu([item(sel, x, y, 70, 28)])]
    return popup(children + [menu([item("onBufferCloseClick", 290, 460, 40, 26)])])


def fight_result():
    cells = []
    for k in range(1, 6):
        x = 40 + 60 * (k - 1)
        cells += [group("item%d" % k, x, 250, 50, 50), text("name%d" % k, x, 215, "", 10)]
    doc = screen([text("m_pMorale", 160, 330, "", 16)] + cells + [menu([item("onCallGerClick", 160, 100, 120, 40)])])
    doc["sequences"] = [{"name": name, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, name in enumerate(("win", "lose"))]
    return doc


def quick_result():
    cells = []
    for k in range(1, 5):
        x = 70 + 60 * (k - 1)
        cells += [group("item%d" % k, x, 250, 50, 50), text("name%d" % k, x, 215, "", 10)]
    return popup([group("m_pWin", 0, 360, 320, 30, [text("", 160, 15, "胜利")]),
                  group("m_pLose", 0, 360, 320, 30, [text("", 160, 15, "失败")]),
                  text("m_pMorale", 110, 320), text("m_pDungeon", 210, 320)] + cells +
                 [menu([item("onCloseClick", 280, 400, 40, 30), item("onCommitClicked", 160, 150, 100, 34)])])


def reward_list():
    return popup([text("m_pDungeon", 160, 420), text("m_pMorale", 160, 395), group("m_pNode", 20, 100, 280, 280),
                  menu([item("onCloseClick", 290, 450, 40, 30), item("onConfirmClick", 160, 60, 100, 34)])])


def quick_dialog():
    return popup([text("quickLevel", 160, 300),
                  menu([item("onCloseClick", 290, 350, 40, 30), item("onQuickClicked", 160, 240, 100, 34)])])


def pass_reward():
    holders = [group("m_pRewardItem%d" % k, 60 + 100 * (k - 1), 280, 80, 110) for k in range(1, 4)]
    return popup(holders + [text("m_pNextRewardLevel", 160, 420),
                            group("m_pNodeCommit", 0, 100, 320, 40, [menu([item("onCommitClicked", 160, 20, 100, 34)])])])


def turn(seq_id, first, second):
    """Keyframes of one turn in 0.5 s: the first side folds in, then the second unfolds."""
    def scale(t, sx):
        return {"time": t, "value": [float(sx), 1.0, 0]}
    return {first: {"sequenceId": seq_id, "name": "scale", "keyframes": [scale(0.0, 1), scale(0.25, 0)]},
            second: {"sequenceId": seq_id, "name": "scale", "keyframes": [scale(0.0, 0), scale(0.25, 0), scale(0.5, 1)]}}


def card():
    """A card drawn around its own origin: the front scaled to 0 until it turns. "showcard" turns
    it face up, "hidecard" face down."""
    back = group("back", 0, 0, 80, 110, [picture("", 0, 0, 80, 110), text("Consume", 0, -40, "", 10)])
    front = group("front", 0, 0, 80, 110, [node("Scale9Sprite", "QualityFrame", [at(0, 0), sized(80, 110)]),
                                           picture("CardIcon", 0, 10, 60, 60), picture("TypeOrCountry", -28, 40, 16, 16),
                                           text("Reward", 0, -40, "", 10), picture("Taked", 25, 40, 20, 20)])
    sides = {"back": back, "front": front}
    for seq_id, (first, second) in enumerate([("back", "front"), ("front", "back")]):
        for name, keys in turn(seq_id, first, second).items():
            sides[name]["animatedProperties"].append(keys)
    doc = {"nodeGraph": node("Node", "", [sized(80, 110)], [
        back, front, menu([item("onClickCard", 0, 0, 80, 110)], "scroller"),
    ]), "sequences": [{"name": "showcard", "length": 0.5, "autoPlay": False, "sequenceId": 0, "chainedSequenceId": -1},
                      {"name": "hidecard", "length": 0.5, "autoPlay": False, "sequenceId": 1, "chainedSequenceId": -1}]}
    return doc


def layouts():
    return {
        "gui_main_huarong": lobby(),
        "gui_huarong_des": help_popup(),
        "gui_huarong_rank": rank_board(),
        "gui_huarong_chapter": floor_screen(),
        "gui_huarong_addbuff": buff_popup(),
        "gui_result_huarong": fight_result(),
        "gui_huarong_celeritybattle": quick_result(),
        "gui_huarong_quclyreward": reward_list(),
        "gui_huarong_quclymessage": quick_dialog(),
        "gui_huarong_passreward": pass_reward(),
        "obj_general_card2": card(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
