#!/usr/bin/env python3
"""Writes the sample layouts of mail into resources/ccbfiles/: the mail icon, the mail window, the
mail cell, the "more" cell and the mail editor (the report cell and the report list are written by
pvp_layouts.py; the report cell, shared with the arena's report row, has only "BeatBack", "Replay",
"Time", "RichBoxPosition" and "size" of the mail cell's members).

  python3 tools/layouts/mail_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. Cells are centred on their own origin (root anchor 0.5, 0.5), as their lists place them at
the centre of a table cell.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import at, control, edit, group, item, menu, node, picture, prop, screen, sized, text, write_all  # noqa: E402


def centred_root(w, h, children):
    return {"nodeGraph": node("Node", "", [sized(w, h), prop("anchorPoint", "Point", [0.5, 0.5])], children),
            "sequences": []}


def fx_text(member, x, y, value=" ", size=10, shown=True):
    made = text(member, x, y, value, size, shown)
    made["customClass"] = "LabelFX"
    return made


def mail_cell():
    """The mail cell: buttons on their own places, so any two shown together can be pressed."""
    return centred_root(300, 90, [
        group("size", 0, 0, 300, 90),
        picture("", 150, 45, 300, 86),
        group("RichBoxPosition", 40, 10, 150, 60),
        text("Time", 250, 84, " ", 10),
        menu([item("OnClickAgree", 210, 62, 50, 20, "Agree"), item("OnClickRefuse", 270, 62, 50, 20, "Refuse"),
              item("OnClickReply", 210, 38, 50, 20, "Reply"), item("OnClickDelete", 270, 38, 50, 20, "Delete"),
              item("OnClickTake", 210, 14, 50, 20, "Take"), item("OnClickReplay", 270, 14, 50, 20, "Replay"),
              item("OnClickBeatBack", 150, 80, 50, 16, "BeatBack")], "menu"),
        group("m_pSelectNode", 0, 0, 36, 90, [menu([item("onSelectClick", 18, 45, 28, 28, "m_pSelectMenuItem")])]),
    ])


def mail_icon():
    """Drawn from its lower left: the main layer's "MailPosition" holds it there."""
    return {"nodeGraph": node("Node", "", [sized(30, 30)], [
        menu([item("OnClickOpenMail", 15, 15, 30, 30)]),
        group("m_pNodeEffect", 0, 0, 30, 30, [picture("", 15, 15, 30, 30)], shown=False),
        group("m_pNodeNum", 22, 22, 12, 12, [fx_text("MailNum", 6, 6, "0", 10)], shown=False),
    ]), "sequences": []}


def mail_window():
    return screen([
        picture("", 160, 240, 320, 480),
        menu([item("OnSelectSystem", 60, 420, 90, 30, "System"), item("OnSelectPreson", 160, 420, 90, 30, "Preson"),
              item("OnSelectUnion", 260, 420, 90, 30, "Union"), item("OnClose", 295, 460, 40, 30),
              item("OnWriteNewMail", 60, 30, 100, 30), item("onAutoGetClick", 260, 30, 100, 30)]),
        text("", 60, 420, "系统", 12), text("", 160, 420, "私信", 12), text("", 260, 420, "军团", 12),
        text("", 60, 30, "写信", 12), text("m_pAutoGetAllLabel", 260, 30, "一键领取", 12),
        group("m_pNodeMailSystem", 95, 430, 16, 16, [fx_text("MailNumSystem", 8, 8)], shown=False),
        group("m_pNodeMailPerson", 195, 430, 16, 16, [fx_text("MailNumPreson", 8, 8)], shown=False),
        group("m_pNodeMailUnion", 295, 430, 16, 16, [fx_text("MailNumUnion", 8, 8)], shown=False),
        group("m_pSelectAllNode", 140, 15, 60, 30, [menu([item("onSelectAllClick", 15, 15, 28, 28, "m_pSelectAllMenuItem")]),
                                                      text("", 45, 15, "全选", 10)]),
        group("PositionSign", 10, 60, 300, 340),
    ])


def more_cell():
    return centred_root(300, 90, [control("OnClickMore", 150, 45, "更多", "More", 120, 36)])


def mail_editor():
    return screen([
        picture("", 160, 240, 320, 480),
        menu([item("OnClickClose", 295, 460, 40, 30), item("OnClickPreson", 60, 400, 80, 30, "Preson"),
              item("OnClickUnion", 150, 400, 80, 30, "Union"), item("OnClickFriend", 260, 360, 80, 30),
              item("onInputClick", 160, 230, 280, 160)]),
        text("", 60, 400, "个人", 12), text("", 150, 400, "军团", 12), text("", 260, 360, "好友", 12),
        edit("RoleName", 120, 360, 180, 30),
        group("m_pEditBox", 20, 150, 280, 160),
        control("OnClickSend", 160, 90, "发送"),
    ])


def layouts():
    return {
        "obj_index_mail": mail_icon(),
        "gui_main_maillist": mail_window(),
        "obj_mail_type": mail_cell(),
        "obj_list_more": more_cell(),
        "gui_mail_edit": mail_editor(),
    }


def write_here(docs):
    """Writes the layouts into the folder named on the command line, else resources/ccbfiles."""
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.normpath(os.path.join(here, "..", "..", "resources"))
    write_all(docs, sys.argv[1] if len(sys.argv) > 1 else os.path.join(resources, "ccbfiles"))


def main():
    write_here(layouts())


if __name__ == "__main__":
    main()
