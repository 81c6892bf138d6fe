#!/usr/bin/env python3
"""Writes the sample layouts of the world war's screens (registration, challenge-time purchase, guess
and stake popups, the four tab screens) and their cards and rows into resources/ccbfiles/.

  python3 tools/layouts/worldwar_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, row, screen, text  # noqa: E402
from mail_layouts import write_here  # noqa: E402


def register_screen():
    return screen([
        picture("", 160, 240, 320, 480),
        text("", 160, 430, "世界大战报名", 16),
        text("", 70, 390, "报名开始", 12), text("m_pPreStart", 150, 390),
        text("", 70, 365, "报名结束", 12), text("m_pPreEnd", 150, 365),
        text("", 70, 340, "开战", 12), text("m_pWarTime", 150, 340),
        text("", 70, 315, "结算", 12), text("m_pResultTime", 150, 315),
        text("m_pVipLimit", 160, 270), text("m_pLevelLimit", 160, 245),
        text("m_pCountDownTime", 160, 210, " ", 14),
        group("m_pNodeRegister", 0, 0, 320, 160, [menu([item("onRegisterClick", 160, 120, 120, 40)]),
                                                  text("", 160, 120, "报名", 14)]),
        group("m_pNodeHasRegister", 0, 0, 320, 160, [text("", 160, 120, "已报名", 14)], shown=False),
    ])


def buy_popup():
    return screen([
        picture("", 160, 240, 260, 220),
        menu([item("onOneBuyClick", 80, 280, 60, 40, "m_pOneCheck"), item("onFiveBuyClick", 160, 280, 60, 40, "m_pFiveCheck"),
              item("onTenBuyClick", 240, 280, 60, 40, "m_pTenCheck"), item("onCloseClick", 270, 330, 30, 30),
              item("onCommitClick", 160, 170, 100, 36)]),
        text("m_pBuyOne", 80, 250, "1次", 12), text("m_pBuyTwo", 160, 250, "5次", 12),
        text("m_pBuyThree", 240, 250, "10次", 12),
        text("", 120, 215, "花费", 12), text("m_pCost", 180, 215, "0", 12), text("", 160, 170, "购买", 14),
    ])


def guess_screen():
    return screen([
        picture("", 160, 240, 320, 480),
        picture("m_pOddBar", 100, 250, 40, 120), picture("m_pEvenBar", 220, 250, 40, 120),
        text("m_pGetNumLeft", 100, 170), text("m_pGetNumRight", 220, 170),
        text("m_pPercentLeft", 100, 320), text("m_pPercentRight", 220, 320),
        menu([item("onGiveLeft", 100, 120, 90, 36, "m_pBtnLeft"), item("onGiveRight", 220, 120, 90, 36, "m_pBtnRight"),
              item("onCloseClick", 295, 455, 40, 30)]),
        text("m_pTTFLeft", 100, 120, "押左", 12), text("m_pTTFRight", 220, 120, "押右", 12),
    ])


def stake_popup():
    return screen([
        picture("", 160, 240, 260, 220),
        text("m_pTitle", 160, 320, " ", 14), text("m_pContent", 160, 295, " ", 11),
        menu([item("onLeftClick", 80, 240, 70, 40), item("onMediumClick", 160, 240, 70, 40),
              item("onRightClick", 240, 240, 70, 40), item("onCloseClick", 270, 330, 30, 30)]),
        text("m_pBuyOne", 80, 240, " ", 11), text("m_pBuyTwo", 160, 240, " ", 11), text("m_pBuyThree", 240, 240, " ", 11),
    ])


SHEET = "pic_2.plist"
TABS = [("onMainClick", "主界面"), ("onRankClick", "击杀榜"), ("onComboRankClick", "战况"), ("onReportClick", "战报")]


def tabs(members):
    """The four tab items along the top; a tab named in members (selector: member) has a normal and a
    selected frame."""
    items, labels = [], []
    for k, (selector, title) in enumerate(TABS):
        x = 42 + 78 * k
        member = members.get(selector, "")
        frames = (SHEET, "tab_member_n.png", "tab_member_s.png") if member else None
        items.append(item(selector, x, 378, 72, 30, member, frames=frames))
        labels.append(text("", x, 378, title, 12))
    return [menu(items)] + labels


def counters():
    return [text("m_pChangeCost", 160, 350), text("m_pNextGetTime", 160, 336), text("m_pLeftTime", 160, 322)]


def actions(y):
    return [control("onBtnResetClick", 60, 80, "重置", w=80), control("onBtnGuessClick", 160, 80, "竞猜", w=80),
            control("onBtnBuyClick", 260, 80, "购买", w=80),
            menu([item("onBtnDetailClick", 200, y, 70, 30), item("onBtnRankClick", 280, y, 70, 30)]),
            text("", 200, y, "帮助", 12)]


def main_screen():
    return screen([picture("", 160, 240, 320, 480)] + tabs({"onMainClick": "m_pBtnMain"}) + counters() + [
        group("m_pListOne", 160, 255), group("m_pListTwo", 260, 255), group("m_pListThree", 60, 150),
        group("m_pContainer", 60, 255), group("m_pSelfContainer", 0, 0),
    ] + actions(150) + [text("m_pNodeFirst", 280, 150, " ", 12)])


def fighter_card():
    return row([group("cellSize", -45, -50, 90, 100), picture("m_pSprite", 0, 10, 80, 70),
                menu([item("onFighterClick", 0, 0, 90, 100)]),
                text("m_pName", 0, 40, " ", 10), text("m_pRank", -35, 40, " ", 10), text("m_pComboNum", 35, 40, " ", 10),
                text("m_pFightPower", 0, -30, " ", 10), text("m_pStopWarTime", 0, -42, " ", 9),
                picture("m_pHPPercent", 0, -20, 80, 6)])


def rank_screen():
    return screen([picture("", 160, 240, 320, 480)] + tabs({"onRankClick": "m_pBtnRank"}) + counters() + [
        group("m_pSelfContainer", 10, 160, 300, 150), group("m_pContainer", 0, 0),
    ] + actions(130))


def rank_row():
    return row([group("cellSize", -150, -25, 300, 50), picture("m_pHead", -125, 0, 40, 40),
                text("m_pRank", -95, 0, " ", 12), text("m_pName", -30, 10, " ", 11), text("m_pComboNum", -30, -10, " ", 10),
                text("m_pFightPower", 50, -10, " ", 10), menu([item("onFighterClick", 115, 0, 60, 30)]),
                text("", 115, 0, "查看", 11)])


def record_screen():
    """Shared by the war-record and the own-report tabs; each presses its own tab."""
    return screen([picture("", 160, 240, 320, 480)] +
                  tabs({"onComboRankClick": "m_pBtnComboRank", "onReportClick": "m_pBtnReport"}) +
                  [group("m_pContainer", 10, 100, 300, 260)])


def record_row():
    return row([group("cellSize", -150, -30, 300, 60), text("m_pTitle", -100, 18, " ", 12),
                text("m_pWarContent1", -20, 5, " ", 11), text("m_pWarContent2", -20, -12, " ", 11),
                text("m_pWarTime", 100, 18, " ", 10), menu([item("OnClickReplay", 115, -10, 60, 26)]),
                text("", 115, -10, "回放", 11)])


def report_row():
    return row([text("m_pTitle", -100, 18, " ", 12), text("m_pWarContent1", -20, 3, " ", 11),
                text("m_pWarContent2", -20, -14, " ", 11), menu([item("OnClickReplay", 115, -10, 60, 26)]),
                text("", 115, -10, "回放", 11)])


def layouts():
    return {"gui_main_killsger01": register_screen(), "gui_main_killsger08": buy_popup(),
            "gui_main_killsger06": guess_screen(), "gui_main_killsger07": stake_popup(),
            "gui_main_killsger02": main_screen(), "gui_main_killsger03": rank_screen(),
            "gui_main_killsger04": record_screen(), "obj_gerkills_unit": fighter_card(),
            "obj_gerkills_unit02": rank_row(), "obj_killsger_lx01": record_row(), "obj_killsger_lx02": report_row()}


def main():
    write_here(layouts())


if __name__ == "__main__":
    main()
