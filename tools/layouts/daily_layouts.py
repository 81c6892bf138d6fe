#!/usr/bin/env python3
"""Writes the sample layouts of the daily rewards into resources/ccbfiles/: the online-reward icon
(with its "full" and "empty" timelines), the online-reward popup and its confirm popup; the sign-in
screen, its day cell and repair popup, the luxury sign-in screen and its tier popup.

  python3 tools/layouts/daily_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, row, screen, text, write_all  # noqa: E402


def online_icon():
    doc = row([
        menu([item("onTitleRewardClicked", 0, 0, 50, 50)]),
        text("m_pLabelTime", 0, -30, "00:00:00", size=10),
        text("m_pLabelTake", 0, -30, "Take", size=10, shown=False),
        group("m_pNodeOnlineNum", 20, 20, 12, 12, [picture("", 0, 0, 12, 12)], shown=False),
    ])
    doc["sequences"] = [
        {"name": name, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
        for i, name in enumerate(("empty", "full"))]
    return doc


def slots(node_name, icon_name, label_name, first):
    out = []
    for i in range(4):
        x = 55 + i * 70
        out.append(group(node_name % (first + i), x, 260, 60, 70, [
            group(icon_name % (first + i), 0, 10, 40, 40),
            text(label_name % (first + i), 0, -25, size=9),
        ]))
    return out


def online_popup():
    return screen([
        picture("", 160, 260, 300, 260),
        text("m_pLabelTitleNext", 160, 360, "Next reward"),
        text("m_pLabelTitleTake", 160, 360, "Reward ready", shown=False),
        text("m_pLabelTime", 160, 330, "00:00:00"),
    ] + slots("m_pNodeItem%d", "m_pIcon%d", "m_pMoney%d", 0) + [
        menu([item("onBackClick", 160, 170, 100, 36, "m_pButtonBack")]),
        text("m_pLabelBack", 160, 170, "Back"),
        text("m_pLabelGet", 160, 170, "Take", shown=False),
    ])


def online_confirm():
    return screen([
        picture("", 160, 260, 300, 220),
        text("", 160, 340, "Rewards"),
    ] + slots("node%d", "icon%d", "name%d", 1) + [
        menu([item("onCommitClicked", 160, 180, 100, 36)]),
    ])


def sign_screen():
    # Shown in the main layer's place: its buttons stay above the command bar.
    return screen([
        text("title", 160, 450, "Sign-in", size=14),
        picture("m_pScroBg", 160, 260, 300, 260),
        group("m_pScroll", 10, 130, 300, 260),
        group("m_cellSize", 0, 0, 60, 80, shown=False),
        menu([
            item("OnClickUnfinished", 60, 100, 80, 30, "m_pImageUnfinished"),
            item("OnClickFinished", 160, 100, 80, 30, "m_pImageFinished"),
            item("OnClickVip", 260, 100, 80, 30),
            item("onCloseClick", 30, 440, 40, 30),
        ]),
        group("m_pNodeSignNum", 290, 110, 10, 10, [picture("", 0, 0, 10, 10)]),
    ])


def sign_cell():
    return row([
        group("m_cellSize", -30, -40, 60, 80),
        picture("m_pSpriteQuality", 0, 8, 44, 44),
        picture("m_pSpriteFace", 0, 8, 40, 40),
        picture("m_pElite", 0, 8, 44, 44),
        picture("m_pSpritePiece", 14, 22, 10, 10, shown=False),
        picture("m_pDoubleBackground", -18, 30, 22, 12, shown=False),
        text("m_pDoubleIntro", -18, 30, "", size=7, shown=False),
        text("m_pRewardName", 0, -22, "", size=8),
        text("m_pRewardNum", 0, -32, "", size=8),
        picture("m_pGot", 0, 8, 30, 20, shown=False),
        group("m_pNodeBossEffect", 0, 8, 44, 44, shown=False),
        menu([item("onIconClick", 0, 8, 44, 44)], "m_pmenu"),
    ])


def remedy_popup():
    return screen([
        picture("", 160, 260, 300, 300),
        group("m_pScroll", 20, 190, 280, 170),
        text("m_pOneCost", 90, 160, "0"),
        text("m_pAllCost", 230, 160, "0"),
        menu([
            item("onOneClicked", 90, 130, 90, 30),
            item("onAllClicked", 230, 130, 90, 30),
            item("onCloseClick", 40, 390, 40, 30),
        ]),
    ])


def luxury_screen():
    children = [
        text("m_pTittle", 160, 450, "Luxury sign-in", size=14),
        group("m_pScroll", 10, 300, 300, 100),
        group("cellSize", 0, 0, 50, 50, shown=False),
        text("m_pAllDay", 160, 290, "0"),
    ]
    for k in range(1, 4):
        children.append(group("m_pTodayReward%d" % k, 60 + (k - 1) * 100, 380, 50, 50))
        children.append(group("m_pTomorrowReward%d" % k, 60 + (k - 1) * 100, 320, 50, 50))
    items = [item("onCommitClicked", 160, 250, 90, 30, "m_pMenuitemGet"), item("onCloseClick", 30, 440, 40, 30)]
    for k in range(1, 4):
        x = 60 + (k - 1) * 100
        children.append(group("m_pAllRewardNode%d" % k, x, 170, 60, 60, [
            picture("m_pCloseBox%d" % k, 0, 0, 40, 40),
            picture("m_pOpenBox%d" % k, 0, 0, 40, 40, shown=False),
            picture("m_pOpenedBox%d" % k, 0, 10, 20, 20, shown=False),
            text("m_pLabelDay%d" % k, 0, -30, "", size=9),
        ]))
        items.append(item("onTreasureBox%dClicked" % k, x, 170, 50, 50))
    children.append(menu(items))
    children.append(text("m_pNoGet", 160, 250, "领取"))
    return screen(children)


def tier_popup():
    return screen([
        picture("", 160, 260, 280, 260),
        text("m_pTittle", 160, 370, ""),
        group("m_pScroll", 40, 200, 240, 150),
        control("onCommitClicked", 160, 170, "领取", "m_onOk"),
        menu([item("onCloseClick", 40, 370, 40, 30)]),
    ])


def daily_screen(container, selectors):
    return screen([
        picture("", 160, 250, 300, 360),
        menu([item(sel, x, y, w, 30) for sel, x, y, w in selectors]),
        group(container, 10, 110, 300, 300),
    ])


def claim_marks(get, already, button):
    return [picture(get, 120, 0, 40, 16), picture(already, 120, 0, 40, 16, shown=False),
            menu([item("onCommitClicked", 120, -20, 50, 24, button)])]


def login_row():
    children = [group("cellSize", -150, -50, 300, 100)]
    for i in range(1, 4):
        children += [group("itemIcon%d" % i, -110 + (i - 1) * 60, 15, 40, 40, shown=False),
                     text("itemDesc%d" % i, -110 + (i - 1) * 60, -15, size=8, shown=False),
                     text("unit2desc%d" % i, -110 + (i - 1) * 60, -35, size=8, shown=False)]
    children += claim_marks("nodeGet", "nodeGetAlready", "btGet")
    children.append(menu([item("onLoginClicked", 70, 30, 40, 24)]))
    return row(children)


def title_row(guild=False):
    children = [group("cellSize", -150, -50, 300, 100), text("curName", -100, 40, size=10),
                text("m_pHighLevel", 40, -35, "", size=8)]
    for i in range(1, 3):
        children += [group("curIcon%d" % i, -110 + (i - 1) * 60, 10, 40, 40, shown=False),
                     text("curDesc%d" % i, -110 + (i - 1) * 60, -20, size=8, shown=False),
                     text("next2desc%d" % i, -110 + (i - 1) * 60, -38, size=8, shown=False)]
    if not guild:
        children.append(text("next2desc3", 10, -38, size=8, shown=False))
    else:
        children.append(group("tutorial2", 120, -20, 50, 24))
    children += claim_marks("node2Get", "node2GetAlready", "bt2Get")
    children.append(menu([item("onGuildClicked" if guild else "onBattleClicked", 70, 30, 40, 24)]))
    return row(children)


def coming_row():
    children = [group("cellSize", -150, -35, 300, 70), text("unit2day", -120, 20, "", size=9)]
    for i in range(1, 4):
        children += [group("unit2icon%d" % i, -60 + (i - 1) * 70, 5, 36, 36, shown=False),
                     text("unit2desc%d" % i, -60 + (i - 1) * 70, -25, size=8, shown=False)]
    return row(children)


def reward_slots(icon, desc, count, y=10):
    out = []
    for i in range(1, count + 1):
        x = -90 + (i - 1) * 70
        out += [group(icon % i, x, y, 40, 40, shown=False), text(desc % i, x, y - 30, size=8, shown=False)]
    return out


def title_unit():
    return row([group("cellSize", -150, -45, 300, 90), text("name", 100, 25, size=10),
                text("rank", 100, 5, size=8), text("level", 100, -15, size=8)]
               + reward_slots("icon%d", "desc%d", 2))


def title_screen():
    return screen([
        picture("", 160, 250, 300, 360),
        menu([item("onCommitClicked", 60, 85, 80, 30), item("onCloseClicked", 260, 85, 80, 30)]),
        control("onDetailClicked", 160, 85, "Daily"),
        group("m_pContainer", 10, 110, 300, 300),
    ])


def level_screen():
    return screen([
        picture("", 160, 250, 300, 380),
        group("curNode", 160, 360),
        text("", 60, 390, "Level"),
        menu([item("onCommitClicked", 110, 85, 90, 30, "btGet"), item("onCloseClicked", 210, 85, 90, 30)]),
        picture("nodeGet", 110, 110, 40, 16), picture("nodeGetAlready", 110, 110, 40, 16, shown=False),
        group("m_pContainer", 10, 130, 300, 180),
    ])


def level_current():
    return row([text("curLevel", -120, 0, "0", size=12)]
               + reward_slots("curIcon%d", "curDesc%d", 3))


def level_unit():
    return row([group("cellSize", -150, -35, 300, 70), text("level", -120, 0, "0", size=10)]
               + reward_slots("icon%d", "desc%d", 3, y=8))


def layouts():
    return {"obj_reward_online": online_icon(), "gui_main_online": online_popup(),
            "gui_reward_online": online_confirm(), "gui_main_sign": sign_screen(),
            "obj_index_sign_unit": sign_cell(), "obj_index_sign_messagebox": remedy_popup(),
            "gui_main_signfee": luxury_screen(), "obj_index_signrwd": tier_popup(),
            "gui_reward_daily": daily_screen("container", [("onCommitClicked", 110, 85, 90),
                                                             ("onCloseClicked", 210, 85, 90)]),
            "gui_reward_daily02": daily_screen("m_pContainer", [("onCommitClicked", 60, 85, 80),
                                                                  ("onDetailClicked", 160, 85, 80),
                                                                  ("onCloseClicked", 260, 85, 80)]),
            "obj_reward_dailyunit01": login_row(), "obj_reward_dailyunit02": title_row(),
            "obj_reward_dailyunit03": title_row(guild=True), "obj_reward_dailyunit_2": coming_row(),
            "gui_reward_daily03": title_screen(), "obj_reward_titleunit_2": title_unit(),
            "gui_reward_lvup": level_screen(), "obj_reward_lvupunit": level_current(),
            "obj_reward_lvupunit_2": level_unit()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
