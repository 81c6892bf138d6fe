#!/usr/bin/env python3
"""Writes the sample layouts of the chat screens into resources/ccbfiles/.

  python3 tools/layouts/chat_layouts.py [OUTPUT_FOLDER]

The chat button (its face sprite, a menu that lets touches through, the "active" and "noactive"
timelines), the chat window, a chat row, the player board, the gag list and its row, and the two red-packet rows. Positions are
on the 320 x 480 design; rows are drawn around their own origin.
"""
import os
import sys

from layoutkit import at, control, edit, group, item, menu, node, picture, row, screen, shade, sized, text, write_all


def layout(root, sequences=()):
    return {"nodeGraph": root, "sequences": [
        {"name": name, "length": float(length), "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
        for i, (name, length) in enumerate(sequences)]}


def chat_button():
    # A small face: the sample screens keep their close buttons near the top right corner.
    return layout(node("Node", "", [], [picture("m_pSprite", 0, 0, 20, 20), menu([], member="scroller")]),
                  (("active", 0.5), ("noactive", 0.1)))


def chat_window():
    return screen([
        shade(15, 20, 30),
        group("m_pNodeChat", 10, 70, 300, 340),
        text("m_pLabelMoney", 60, 455, "", 12),
        menu([item("onWorldClicked", 40, 430, 70, 30, member="m_pWorldClicked"),
              item("onGuildClicked", 120, 430, 70, 30, member="m_pGuildClicked")], member="m_pMenuWorld"),
        edit("m_pNodeEdit", 130, 35, 220, 30),
        menu([item("onSendTouch", 130, 35, 220, 30, member="m_pMenuItem")], member="m_pMenuEditor"),
        control("onCommitClicked", 280, 35, "发送", member="m_pSend", w=60, h=30),
        control("onGogClicked", 210, 430, "屏蔽", member="m_pBtnGog", w=60, h=30),
        control("onBackClicked", 285, 455, "关闭", member="m_pBtnClose", w=50, h=30),
    ])


def chat_row():
    return layout(node("Node", "", [sized(300, 20)], [menu([item("onClickRole", 150, 10, 300, 20)], member="scoller")]))


def chat_board():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("m_pRoleName", 0, 60, "", 14),
            control("onMailClick", -60, 20, "写信", member="m_pBtnSend", w=80, h=30),
            control("onAddFriendClick", 60, 20, "加好友", member="m_pBtnAdd", w=80, h=30),
            control("onCompareClick", -60, -20, "比较", member="m_pBtnCompare", w=80, h=30),
            control("onGagClick", 60, -20, "屏蔽", member="m_pBtnGag", w=80, h=30),
            menu([item("onCloseClick", 110, 70, 40, 30)], member="m_pMenuClose"),
        ]),
    ])


def gag_list():
    return screen([
        shade(20, 20, 25),
        group("m_pNodeList", 20, 60, 280, 340),
        menu([item("onCloseClick", 285, 455, 50, 30)], member="m_pMenu"),
    ])


def gag_row():
    return row([group("m_pNodeSize", -140, -20, 280, 40), text("m_pRoleName", -60, 0, "", 12),
                menu([item("onDelClick", 100, 0, 60, 30)], member="menu")])


def send_gift_row():
    return row([group("cellSize", -140, -30, 280, 60), picture("m_pIcon", -110, 0, 44, 44),
                text("m_pName", -40, 15), text("m_pLevel", 20, 15), text("m_pUnion", -40, -5),
                text("m_pStatus", 30, -5), text("m_pFightPower", -20, -22), text("m_pSendState", 90, -22),
                group("nodeAdd", 0, 0, children=[menu([item("onSendClick", 100, 5, 60, 30, member="m_pSend")])])])


def send_back_gift_row():
    return row([group("cellSize", -140, -30, 280, 60), picture("m_pElite", -110, 0, 44, 44),
                text("m_pName", -40, 10), text("text_level", 20, 10),
                menu([item("onSendClick", 100, 0, 60, 30, member="m_pSend")]), text("m_pBtnName", 100, 0, "回赠")])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "ccbfiles")
    write_all({
        "obj_chat_btn": chat_button(),
        "gui_main_chat": chat_window(),
        "obj_chat_information": chat_row(),
        "gui_chat_functionlist": chat_board(),
        "gui_chat_prohibitchat": gag_list(),
        "obj_chat_prohibitgoal": gag_row(),
        "obj_red_unit06": send_gift_row(),
        "obj_red_unit07": send_back_gift_row(),
    }, out)


if __name__ == "__main__":
    main()
