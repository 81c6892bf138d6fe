#!/usr/bin/env python3
"""Writes the sample layouts of the achievements, the daily tasks and the experience pool into
resources/ccbfiles/: the achievement screen and its row (which the completion toast shares), the
task screen and its row, and the pool with its "jian1" to "jian10" timelines.

  python3 tools/layouts/counter_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, picture, prop, row, screen, sized, at, text, write_all  # noqa: E402


def timelines(doc, names, length=0.5):
    doc["sequences"] = [{"name": n, "length": length, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, n in enumerate(names)]
    return doc


def achievement_screen():
    # Shown in the main layer's place: its buttons stay above the command bar.
    return screen([
        text("m_pCompleteRate", 160, 440, "0/0", size=12),
        picture("m_pScroBg", 160, 255, 300, 270),
        group("m_pScroll", 10, 120, 300, 270),
        menu([
            item("OnClickUnfinished", 70, 410, 90, 30, "m_pImageUnfinished",
                 frames=("pic_2.plist", "tab_activity_n.png", "tab_activity_s.png")),
            item("OnClickFinished", 170, 410, 90, 30, "m_pImageFinished",
                 frames=("pic_2.plist", "tab_activity_n.png", "tab_activity_s.png")),
            item("onCloseClick", 260, 90, 80, 30, "m_pButton"),
        ]),
    ])


def achievement_row():
    # The toast reads the same file: colorLayer, m_PNodeComplete and the labels are its too; it
    # hides m_pNodeFinish and m_pNodeGo, which hold the row's buttons.
    colour = node("LayerColor", "colorLayer", [at(-150, -32), sized(300, 64), prop("color", "Color3", [30, 20, 10]),
                                                prop("opacity", "Byte", 220)])
    return row([
        colour,
        group("m_pNodeSize", -150, -32, 300, 64),
        group("m_pNodeIcon", -118, 0),
        text("m_pAchievementName", -20, 14, size=14),
        text("m_pAchievementDes", -20, -10, size=11),
        text("m_pAchievementReward", 60, 14),
        text("m_pAchievementTimes", 60, -10),
        group("m_PNodeComplete", 128, 0),
        group("m_pNodeFinish", 118, 0, children=[
            menu([item("onGetRewardClick", 0, 0, 50, 26, "m_pGetReward")]),
            text("m_pLabelFinish", 0, 0, "Claim", size=10),
        ]),
        group("m_pNodeGo", 118, 0, children=[menu([item("onGoAchievementClick", 0, 0, 50, 26)])]),
        picture("m_pNodeRewarded", 118, 0, 40, 20, shown=False),
    ])


def mission_screen():
    chests = []
    for i in range(5):
        x = 50 + i * 55
        chests += [
            group("openbox%d" % i, x, 400, 40, 40, [picture("", 0, 0, 40, 40)], shown=False),
            group("closebox%d" % i, x, 400, 40, 40, [picture("", 0, 0, 40, 40)]),
            text("box%dvalue" % i, x, 372, "0", size=9),
            picture("openedbox%d" % i, x, 400, 20, 12, shown=False),
        ]
    boxes = menu([item("onTreasureBox%dClicked" % (i + 1), 50 + i * 55, 400, 40, 40) for i in range(5)])
    return screen([
        picture("", 160, 240, 310, 440),
        text("m_pProgress", 40, 440, "0", size=12),
    ] + chests + [
        boxes,
        group("m_pNode", 10, 110, 300, 250),
        menu([item("onExpPoolClick", 90, 85, 90, 30)]),
        group("m_pNodeExpPool", 125, 95, 10, 10, [picture("", 0, 0, 10, 10)], shown=False),
        control("onCloseClick", 230, 85, "Close", "m_pButton", w=90, h=30),
    ])


def mission_row():
    return row([
        group("size", -150, -32, 300, 64),
        group("node_icon", -118, 0),
        text("m_pTaskName", -20, 16, size=13),
        text("m_pTaskDes", -20, -8, size=10),
        text("m_pTaskReward", 50, 16, size=10),
        text("m_pTaskTimes", 50, -8, size=10),
        text("m_pActive", 50, -22, size=9),
        group("m_pNodeFinish", 118, 0, children=[menu([item("onGetRewardClick", 0, 0, 50, 26, "m_pGetReward")])]),
        group("m_pNodeGo", 118, 0, children=[menu([item("onGoTaskClick", 0, 0, 50, 26)])]),
    ])


def exp_pool():
    bar = picture("m_pSpriteBar", 160, 300, 200, 20)
    doc = screen([
        picture("", 160, 260, 280, 240),
        bar,
        text("m_pLabelExpPercent", 160, 300, "0/0"),
        text("m_pLabelNeedActivity", 160, 260, "0"),
        text("m_pLabelCanGetExp", 160, 235, "0"),
        menu([item("onGetClick", 110, 180, 90, 30, "m_pButtonGet"), item("onCloseClick", 210, 180, 90, 30)]),
    ])
    return timelines(doc, ["jian%d" % i for i in range(1, 11)], 0.2)


def layouts():
    return {"gui_main_achievement": achievement_screen(), "obj_achievement_unit": achievement_row(),
            "gui_main_mission": mission_screen(), "obj_mission_unit": mission_row(),
            "gui_main_getexp": exp_pool()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
