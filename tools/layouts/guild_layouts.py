#!/usr/bin/env python3
"""Writes the sample layouts of the guild screens into resources/ccbfiles/, and the guild's sheet.

  python3 tools/layouts/guild_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds (the guild list, founding, the
hub, the notice, members and requests, both management popups, contribution, the log and the
cross-server ranking). Positions are on the 320 x 480 design; rows are drawn around their own
origin. "pic_2.plist" (next to the folder) names the frames of the member screen's tabs and of
the titles' faces; the sample set has no pictures.
"""
import os
import plistlib
import sys

from layoutkit import (at, control, edit, group, item, menu, node, picture, row, screen, shade, sized, text,
                       write_all)

SHEET = "pic_2.plist"
TABS = ("member", "check", "activity")
FACES = ["face_m_%d.png" % i for i in range(10)] + ["face_f_%d.png" % i for i in range(10)]


def dot(member, x, y, text_member):
    """A red dot with its count, hidden until a rule shows it."""
    return group(member, x, y, 16, 16, [text(text_member, 8, 8, "", 10)], shown=False)


def guild_list():
    return screen([
        shade(30, 25, 20),
        group("TeamList", 10, 60, 300, 320),
        group("m_pNodeHasnotTeam", 0, 0, children=[
            edit("ChangeOfAccount", 110, 420, 180, 30, "军团名"),
            menu([item("OnSearchClicked", 235, 420, 50, 30), item("OnSelectSystem", 60, 25, 80, 30),
                  item("OnCreateClicked", 280, 420, 50, 30, member="creat")]),
        ]),
        group("m_pNodeHasTeam", 0, 390, shown=False, children=[
            text("m_pGuildName", 80, 60, "", 14), text("m_pGuildLevel", 160, 60),
            text("m_pGuildRank", 240, 60), text("m_pGuildOwnerName", 80, 35),
            text("m_pGuildMember", 240, 35), text("m_pGuildServerName", 160, 10),
        ]),
        menu([item("onCloseClick", 290, 460, 50, 30)]),
    ])


def list_row():
    return row([
        group("nodeSize", -150, -50, 300, 100),
        text("TeamName", -100, 30, "", 14), text("TeamLv", -30, 30), text("TeamRank", -130, 30),
        text("TeamSay", -60, 5, "", 10), text("TeamBossName", -100, -25), text("TeamNumber", -20, -25),
        text("m_pFightPower", 40, -25),
        control("onJoinClick", 110, 0, "申请", member="AskJoin", w=60),
        control("onCancelJoinClick", 110, 0, "取消", member="CannelAskJoin", w=60, shown=False),
    ])


def founding():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("", 0, 110, "创建军团", 16),
            edit("TeamName", 0, 60, 200, 30, "军团名"),
            text("Silver", -60, 10), text("Gold", 60, 10),
            control("onSilverClick", -60, -40, "银两创建"),
            control("onGoldClick", 60, -40, "元宝创建"),
            menu([item("onCloseClick", 110, 110, 40, 30)]),
        ]),
    ])


def hub():
    controls = ["onContributionClicked", "onStorageClicked", "onTechnologyClicked", "onWarClicked",
                "onTranscriptClicked", "onSecretShopClicked", "onUnrivalledClick", "onBaseClick",
                "onRespackClick", "onPracticeClick", "onShipyardClick"]
    members = {"onSecretShopClicked": "m_pCoalitionSecretBtn", "onTechnologyClicked": "m_pCoalitionScienceBtn"}
    grid = [control(sel, 55 + 105 * (k % 3), 230 - 40 * (k // 3), sel[2:12], member=members.get(sel, ""), w=96)
            for k, sel in enumerate(controls)]
    dots = [dot("m_pWarningContribution", 100, 240, "m_pWarningContributionText"),
            dot("m_pWarningStorage", 205, 240, "m_pWarningStorageText"),
            dot("m_pWarningTechnology", 310, 240, "m_pWarningTechnologyText"),
            dot("m_pWarningWar", 100, 200, "m_pWarningWarText"),
            dot("m_pWarningTranscript", 205, 200, "m_pWarningTranscriptText")]
    menus = [item("onMemberlicked", 40, 30, 70, 30), item("onManagerlicked", 120, 30, 70, 30),
             item("onChatClicked", 200, 30, 70, 30), item("onLogClicked", 280, 30, 70, 30),
             item("onRankClicked", 40, 70, 70, 30), item("onTeamChangeClicked", 120, 70, 70, 30, member="m_pChange")]
    return screen([
        shade(25, 30, 40),
        group("m_pNodeGuildInfo", 0, 300, children=[
            text("", 80, 140, "军团", 16), menu([item("onShowClick", 260, 140, 60, 30)]),
        ]),
        group("m_pNodeGuildInfoShow", 0, 300, shown=False, children=[
            text("m_pLabelTeamName", 80, 140, "", 16), text("m_pLabelTeamLevel", 170, 140),
            text("m_pLabelTeamRank", 220, 140), text("m_pLabelTeamExperience", 80, 110),
            text("m_pLabelTeamMembers", 200, 110), text("m_pLabelTeamWarGrade", 80, 85),
            text("m_pLabelCityGet", 200, 85), text("m_pLabelTeamNotice", 160, 60, "", 10),
            text("m_pMility", 80, 35), text("m_pRice", 200, 35),
            menu([item("onHideClick", 260, 140, 60, 30)]),
        ]),
        menu(menus),
        dot("m_pWarningMember", 75, 45, "m_pWarningMemberText"),
        dot("m_pWarningManager", 155, 45, "m_pWarningManagerText"),
        control("onCloseClick", 270, 70, "返回", w=80),
    ] + grid + dots)


def notice():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("", 0, 90, "军团公告", 16),
            group("TeamAD", -130, 20, 260, 40),
            menu([item("Input", 0, 40, 260, 40), item("onCloseClicked", 120, 90, 40, 30)]),
            control("onChangeClicked", -60, -40, "修改"),
            control("Cannel", 60, -40, "取消"),
        ]),
    ])


def member_screen():
    tabs = [item(sel, 55 + 105 * k, 440, 96, 30, member=name,
                 frames=(SHEET, "tab_%s_n.png" % TABS[k], "tab_%s_s.png" % TABS[k]))
            for k, (sel, name) in enumerate([("onGuildMemberClicked", "TeamNumber"),
                                             ("onGuildVerifyClicked", "TeamCheckNumber"),
                                             ("onActivityGetClicked", "m_pGuildActivityNumber")])]
    return screen([
        shade(25, 25, 35),
        group("NumbersTabNode", 10, 60, 300, 360),
        group("checkTabNode", 10, 60, 300, 360),
        group("ActivityTabNode", 10, 60, 300, 360),
        menu(tabs + [item("onMemberCloseClick", 290, 470, 40, 18)]),
        dot("m_pWarningVerify", 200, 450, ""),
        dot("m_pWarningActivity", 305, 450, ""),
        group("m_pCheckNode", 0, 0, children=[
            control("onGuildOrderClicked", 80, 30, "排序"), control("onGuildRefuseClicked", 240, 30, "全部拒绝"),
        ]),
        group("m_pActivityNode", 0, 0, children=[menu([item("onActivityGetAllClicked", 160, 30, 120, 30)])]),
        control("onCloseClick", 160, 470, "", w=40, h=18),
    ])


def head():
    return row([
        picture("roleIcon", 0, 0, 50, 50),
        picture("m_pSpriteRebornTag", 0, 0, 56, 56, shown=False),
        text("roleName", 0, -32, "", 10),
    ])


def member_row(with_emperor):
    children = [
        group("nodeSize", -150, -40, 300, 80),
        group("m_pGuildOfficalHead", -120, 0),
        text("m_pGuildName", -60, 25, "", 14), text("m_pGuildOwnerLevel", 0, 25),
        text("m_pGuildOfficalPosition", 50, 25), text("m_pGuildMemberPower", -60, 5),
        text("m_pGuildContributionAll", 20, 5), text("m_pGuildContributionWeek", -60, -15),
        text("m_pGuildJoinTime", 20, -15, "", 10), text("TeamName", 110, 25, "赠送"),
        picture("m_pNotGiveActivity", 110, -30, 20, 12), picture("m_pHasGiveActivity", 110, -30, 20, 12),
        menu([item("onGiveActivityClicked", 110, 0, 50, 30, member="m_pGiveActivity"),
              item("onMemberFunctionClicked", 60, -30, 50, 18), item("onDetailClicked", -120, -30, 50, 18)]),
    ]
    if with_emperor:
        children.append(picture("m_pIsEmper", -145, 30, 12, 12, shown=False))
    return row(children)


def request_row():
    return row([
        group("nodeSize", -150, -30, 300, 60),
        text("RoleName", -90, 10, "", 14), text("RoleLv", -20, 10), text("Power", 30, 10),
        text("AskJoinTime", -40, -15, "", 10),
        control("onAgreeClick", 110, 0, "同意", w=60),
    ])


def rank_row():
    return row([
        group("nodeSize", -150, -30, 300, 60),
        text("TeamRank", -130, 10), text("TeamName", -70, 10, "", 14), text("TeamLv", -10, 10),
        text("TeamServer", 70, 10), text("TeamBossName", -70, -15), text("m_pFightPower", 20, -15),
        text("m_pLabelScore", 100, -15),
    ])


def log_screen():
    return screen([
        shade(25, 25, 30),
        group("m_pLogTabNode", 10, 60, 300, 360),
        menu([item("onCloseClick", 290, 455, 50, 30)]),
    ])


def log_row():
    return row([
        group("nodeSize", -150, -20, 300, 40),
        text("m_pGuildLogTime", -90, 8, "", 10), text("m_pGuildLogContent", 20, -8, "", 12),
    ])


KINDS = [("Low", ""), ("Medium", ""), ("High", ""), ("High", "1"), ("High", "2"), ("High", "3"), ("High", "4")]
SELECTORS = ["onLowContributionClicked", "onMediumContributionClicked", "onHighContributionClicked",
             "onHighContribution1Clicked", "onHighContribution2Clicked", "onHighContribution3Clicked",
             "onHighContribution4Clicked"]
FIELDS = ["Money", "Reputation", "Contribution", "Rice", "Mility"]


def contribution_screen():
    return screen([
        shade(30, 25, 25),
        text("m_pGuildLevel", 90, 440, "", 14), text("m_pGuildContribution", 220, 440),
        group("m_pScrolledCommand", 10, 260, 300, 160),
        group("m_pScrolledMessage", 10, 60, 300, 180),
        control("onCloseClicked", 270, 25, "返回", w=70),
    ])


def contribution_strip():
    columns = []
    for k, (kind, suffix) in enumerate(KINDS):
        x = 21 + 42 * k
        columns += [text("m_pGuild%s%s%s" % (kind, field, suffix), x, 140 - 22 * f, "", 10)
                    for f, field in enumerate(FIELDS)]
        columns.append(control(SELECTORS[k], x, 18, "捐", w=38, h=26))
    return {"nodeGraph": node("Node", "", [sized(294, 160)], [group("cellSize", 0, 0, 294, 160)] + columns),
            "sequences": []}


def manage_guild():
    buttons = [("onTeamRankClicked", "m_pNodeGuildRank", "排名"), ("onTeamCodeClicked", "m_pNodeGuildVerify", "信息"),
               ("onTeamNumberClicked", "m_pNodeGuildMemberVerify", "审核"), ("outGuild", "m_pNodeGuildLeave", "退出"),
               ("onCannelFamily", "m_pNodeGuildBreakOut", "解散")]
    return screen([
        node("Node", "", [at(160, 240)], [control(sel, 0, 100 - 45 * k, title, member=name, w=120)
                                          for k, (sel, name, title) in enumerate(buttons)] +
             [menu([item("onCloseClick", 100, 130, 40, 30)], member="m_pBtnClose")]),
    ])


def manage_member():
    buttons = [("onKickClicked", "m_pButtonKick", "踢出"), ("onTurnUpClicked", "m_pButtonTurnUp", "升职"),
               ("onTurnDownClicked", "m_pButtonTurnDown", "降职"), ("onTurnOverClicked", "m_pButtonTurnOver", "转让"),
               ("onKickClick", "m_pButtonTurnKick", "弹劾")]
    return screen([
        node("Node", "", [at(160, 240)], [text("m_pMemberName", 0, 130, "", 14)] +
             [control(sel, 0, 90 - 45 * k, title, member=name, w=120) for k, (sel, name, title) in enumerate(buttons)] +
             [menu([item("onCloseClicked", 100, 130, 40, 30)], member="m_pBtnClose")]),
    ])


def layouts():
    return {
        "gui_coalitionlist_01": guild_list(),
        "obj_coalition_unit_01": list_row(),
        "gui_coalition_create_01": founding(),
        "gui_coalitionlist_02": hub(),
        "gui_coalition_bulletin_01": notice(),
        "gui_coalitionlist_member": member_screen(),
        "obj_role_unit4": head(),
        "obj_coalition_unit_03": member_row(True),
        "obj_coalition_unit_04": member_row(False),
        "obj_coalition_unit_02": request_row(),
        "obj_coalition_unit_05": rank_row(),
        "gui_coalitionlist_03": log_screen(),
        "obj_coalitionlist_unit02": log_row(),
        "gui_coalitionlist_conmand": contribution_screen(),
        "obj_coalitonconmadn_lvup": contribution_strip(),
        "gui_coalition_manage_01": manage_guild(),
        "gui_coalition_manage_02": manage_member(),
    }


def frame_entry(k):
    return {"frame": "{{%d,0},{32,32}}" % (32 * k), "offset": "{0,0}", "rotated": False, "sourceSize": "{32,32}"}


def sheet():
    names = ["tab_%s_%s.png" % (t, s) for t in TABS for s in "ns"] + FACES
    return {"frames": {name: frame_entry(k) for k, name in enumerate(names)},
            "metadata": {"format": 2, "textureFileName": "pic_2.png"}}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)
    path = os.path.join(os.path.dirname(folder), SHEET)
    with open(path + ".tmp", "wb") as f:
        plistlib.dump(sheet(), f, sort_keys=False)
    os.replace(path + ".tmp", path)
    print(path)


if __name__ == "__main__":
    main()
