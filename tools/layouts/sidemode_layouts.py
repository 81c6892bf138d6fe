#!/usr/bin/env python3
"""Writes the sample layouts of the side modes into resources/ccbfiles/: the divining screen (its
"start" timeline is the divination's animation) and the horse run's entry, play, obstacle and
result screens.

  python3 tools/layouts/sidemode_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds, on the 320 x 480 design; buttons
of one layout never overlap, so a touch at a button's centre reaches the one meant.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, screen, text, write_all  # noqa: E402


def timeline(name, length):
    return {"name": name, "length": float(length), "autoPlay": False, "sequenceId": 0, "chainedSequenceId": -1}


def divine():
    """The divine, alter and collect groups share the lower half; the waiting result shows one face."""
    doc = screen([
        text("m_pStarGerNum", 160, 440), text("m_pDiveTime", 160, 420),
        group("m_pNodeSuccess", 160, 300, 80, 80, [text("", 40, 40, "吉")]),
        group("m_pNodeFail", 160, 300, 80, 80, [text("", 40, 40, "凶")]),
        text("m_pGetStarGerNum", 160, 250),
        picture("m_pSpriteAnimStar", 160, 300, 24, 24), group("m_pNodeStarEndPos", 160, 440),
        group("m_pNodeDivine", 0, 0, 320, 480, [control("onDivineClick", 160, 180, "占卜")]),
        group("m_pNodeChange", 0, 0, 320, 480, [control("onChaneLifeClick", 90, 180, "改运"),
                                                text("m_pChangeCost", 90, 155)]),
        group("m_pNodeCollect", 0, 0, 320, 480, [control("onCollectClick", 230, 180, "收取")]),
        control("onDivineAutoClick", 160, 110, "一键占卜"), text("m_pAllChangeCost", 160, 85),
        group("m_pVipLimit", 160, 60, 100, 16, [text("", 50, 8, "VIP")]),
        menu([item("onDetailClicked", 280, 400, 50, 30)]),
    ])
    doc["sequences"] = [timeline("start", 0.5)]
    return doc


def horse_entry():
    """The horse run's entry: plays left, best score, start and close."""
    return screen([
        text("m_pMatchCount", 160, 300), text("m_pMatchRecord", 160, 270),
        control("onMatchClick", 160, 200, "开始", "m_pButtonBeginMatch"),
        menu([item("onCloseClick", 280, 420, 50, 30)]),
    ])


def horse_play():
    """The run: two stacked 320 x 480 track backgrounds, lanes 100 apart, the horse's 40 x 40 box
    at the left lane, the goal horse, the progress heads and bars, texts; one button over the view
    (clear of the top-right corner) switches lanes."""
    doc = screen([
        picture("m_pBG1", 160, 240, 320, 480), picture("m_pBG2", 160, 720, 320, 480),
        group("m_pLeftPos", 110, 60), group("m_pRightPos", 210, 60),
        group("m_pMyHorse", 110, 60, 40, 40), group("m_pEnemyHorse", 160, 420, 40, 40),
        group("m_pMyHead", 40, 450, 10, 10), picture("m_pEnemyHead", 280, 450, 10, 10),
        picture("m_pBloodBar", 80, 20, 100, 8), picture("m_pDistanceBar", 160, 460, 200, 8),
        text("m_pDistance", 160, 440), text("m_pBoxGet", 260, 20),
        group("m_pHitObstacleNode", 130, 110), text("m_pHitBoxText", 130, 120),
        picture("m_pEnemyTalkBG", 220, 400, 90, 24), text("m_pEnemyTalk", 220, 400),
        menu([item("onGameViewClick", 150, 220, 300, 440)]),
    ])
    doc["sequences"] = [timeline("Default Timeline", 1.0)]
    return doc


def horse_obstacle():
    return {"nodeGraph": screen([group("m_pNodeSize", -20, -20, 40, 40), picture("m_pObstacle", 0, 0, 40, 40),
                                 picture("m_pBox", 0, 0, 40, 40)])["nodeGraph"], "sequences": []}


def horse_result():
    """The result: title, eight reward slots of icon and name, replay and close."""
    slots = []
    for i in range(1, 9):
        x = 50 + ((i - 1) % 4) * 70
        y = 320 - ((i - 1) // 4) * 80
        slots.append(group("m_pNode%d" % i, x, y, 60, 70, [group("m_pIcon%d" % i, 30, 40, 40, 40),
                                                           text("m_pName%d" % i, 30, 10, size=8)]))
    return screen([text("m_pTitle", 160, 400)] + slots + [
        control("onReplayClicked", 100, 120, "再来", "m_pBtnReplay"),
        control("onCloseClicked", 220, 120, "关闭", "m_pBtnClose"),
    ])


def layouts():
    return {"gui_main_divine": divine(), "gui_main_killger": horse_entry(), "gui_main_killger_01": horse_play(),
            "obj_killger_ger": horse_obstacle(), "gui_main_killger_reward": horse_result()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
