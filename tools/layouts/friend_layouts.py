#!/usr/bin/env python3
"""Writes the sample layouts of the friend and invitation screens into resources/ccbfiles/.

  python3 tools/layouts/friend_layouts.py [OUTPUT_FOLDER]

The friend list and its player cell (shared with the add screen), the add screen, the invitation
screen and its scrolled content, the invitee list and its row, and the settings screen's
invitation unit. Positions are on the 320 x 480 design; rows are drawn around their own origin.
Buttons stay out of the top-right 20 x 20 corner, where the chat button takes touches. The list
areas grow by twice the height above 480 on taller screens, so they end below the top buttons.
"""
import os
import sys

from layoutkit import control, edit, group, item, menu, picture, row, screen, shade, text, write_all


def friend_list():
    return screen([
        shade(20, 25, 30),
        group("m_pContainer", 10, 60, 300, 260),
        control("onFriendClicked", 60, 430, "好友", member="btFriend", w=80, h=30),
        control("onEnemyClicked", 150, 430, "仇人", member="btEnemy", w=80, h=30),
        group("listcmd", 0, 0, children=[
            text("ItemCount", 60, 35, "0/100", 12),
            control("onAddClicked", 240, 35, "添加好友", w=100, h=30),
        ]),
    ])


def role_cell():
    # The friend list shows the mail and delete nodes, the add screen the add node.
    return row([
        group("cellSize", -150, -30, 300, 60),
        picture("roleIcon", -125, 0, 44, 44),
        picture("m_pSpriteRebornTag", -125, -18, 30, 10, shown=False),
        picture("m_pIsEmper", -100, 18, 14, 14, shown=False),
        text("roleName", -60, 15), text("roleLevel", 0, 15), text("status", 40, 15),
        text("fightPower", -60, -5), text("m_pUnion", 0, -5),
        menu([item("onCompareClicked", -125, 0, 44, 44, member="btCompare")], member="scrollmenu"),
        group("nodeMail", 0, 0, children=[menu([item("onMailClicked", 60, -20, 50, 20, member="btMail")])]),
        group("nodeDel", 0, 0, children=[menu([item("onDelClicked", 120, -20, 50, 20, member="btDel")])]),
        group("nodeAdd", 0, 0, children=[menu([item("onAddClicked", 110, 0, 60, 30, member="btAdd")])]),
    ])


def friend_add():
    return screen([
        shade(20, 25, 30),
        group("m_pContainer", 10, 60, 300, 250),
        edit("Account", 120, 420, 200, 30),
        control("onSearchClicked", 260, 420, "搜索", member="search", w=70, h=30),
        menu([item("onCloseClicked", 270, 455, 50, 30, member="close")]),
    ])


def invite_help():
    return screen([
        shade(25, 20, 20),
        group("m_pScrollView", 10, 60, 300, 290),
        menu([item("onCloseClicked", 270, 455, 50, 30)]),
    ])


def invite_content():
    # Read into the invitation screen's scroll view; drawn from its lower left.
    return {"nodeGraph": group("", 0, 0, children=[
        group("cellSize", 0, 0, 300, 420),
        text("m_pFXCode", 150, 390, "", 16),
        text("m_pHasInviteNum", 150, 365, "", 12),
        group("m_pNodeInvite1", 0, 0, children=[control("onInputCodeClick", 150, 330, "输入邀请码", w=120, h=30)]),
        group("m_pNodeInvite2", 0, 0, shown=False, children=[text("m_pFXInviter", 150, 330, "", 12)]),
        group("m_pNodeISGet", 0, 0, shown=False, children=[text("", 250, 330, "已领取", 12)]),
        control("onInvateRecordClick", 150, 290, "邀请记录", w=120, h=30),
        control("onSMSSendClick", 80, 250, "短信", w=100, h=30),
        control("onWeiBoSendClick", 220, 250, "微博", w=100, h=30),
        group("m_pNodeWebChat", 0, 0, children=[
            text("m_pIsGet", 150, 215, "分享可领奖励", 12),
            control("onWeiChatClicked", 60, 180, "微信", w=80, h=30),
            control("onWebChatFriendClick", 150, 180, "好友", w=80, h=30),
            control("onWebChatGroupClick", 240, 180, "朋友圈", w=80, h=30),
        ]),
    ]), "sequences": []}


def invite_list():
    return screen([
        shade(20, 20, 25),
        group("m_pNode", 20, 60, 280, 290),
        menu([item("onCloseClicked", 270, 455, 50, 30)]),
    ])


def invite_row():
    return row([
        group("size", -140, -25, 280, 50),
        picture("roleIcon", -110, 0, 40, 40),
        text("m_pRoleName", -50, 8), text("m_pLevel", -50, -10),
        text("m_pHasFirstTime", 40, 0, "已首充", shown=False), text("m_pNotFirstTime", 40, 0, "未首充"),
        menu([item("onMailClick", 105, 0, 50, 30)], member="menu"),
    ])


def setting_invite_unit():
    return row([group("size", -140, -25, 280, 50), text("", -80, 0, "邀请好友"),
                control("onRewardDetailClick", 90, 0, "查看", w=80, h=30)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "ccbfiles")
    write_all({
        "gui_main_friendlist": friend_list(),
        "obj_role_unit3": role_cell(),
        "gui_friend_add": friend_add(),
        "gui_invent_help": invite_help(),
        "obj_invent_content": invite_content(),
        "gui_invent_list": invite_list(),
        "obj_invent_unit": invite_row(),
        "obj_setting_unit02": setting_invite_unit(),
    }, out)


if __name__ == "__main__":
    main()
