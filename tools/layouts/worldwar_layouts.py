#!/usr/bin/env python3
"""Writes the sample layouts of the world war's registration screen, challenge-time purchase popup,
guess screen and stake popup into resources/ccbfiles/.

  python3 tools/layouts/worldwar_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, picture, screen, text  # noqa: E402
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


def layouts():
    return {"gui_main_killsger01": register_screen(), "gui_main_killsger08": buy_popup(),
            "gui_main_killsger06": guess_screen(), "gui_main_killsger07": stake_popup()}


def main():
    write_here(layouts())


if __name__ == "__main__":
    main()
