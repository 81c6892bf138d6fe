#!/usr/bin/env python3
"""Writes the sample layouts of the king and emperor contests into resources/ccbfiles/ and their
tables (king_buff.xml and the two rule texts) into resources/xml/.

  python3 tools/layouts/king_layouts.py [RESOURCES_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. The files are property lists in the project's layout format
(docs/architecture.md, "Layout files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, picture, screen, sized, at, text, write_all  # noqa: E402


def timeline(doc, name="Default Timeline", length=0.5):
    doc["sequences"] = [{"name": name, "length": float(length), "autoPlay": False, "sequenceId": 0,
                         "chainedSequenceId": -1}]
    return doc


def row(w, h, children):
    """A list row around its own origin with its size node."""
    return {"nodeGraph": node("Node", "", [], [group("cellSize", -w / 2, -h / 2, w, h)] + children), "sequences": []}


def close_item(selector, x=280, y=440):
    return [menu([item(selector, x, y, 40, 26)]), text("", x, y, "关闭", 12)]


# --- king contest

def king_main():
    return screen([
        picture("", 160, 240, 300, 440),
        text("m_pChapterTile", 160, 445, " ", 16), text("m_pRand", 160, 425, " ", 12),
        text("", 60, 400, "上届", 11), text("m_pLastRank", 110, 400, " ", 11), text("m_pLastRankName", 200, 400, " ", 11),
        text("", 60, 380, "我的名次", 11), text("m_pNowRank", 130, 380, " ", 11),
        text("m_pFightDiscribe", 160, 355, " ", 12), text("m_pTimeStr", 160, 335, " ", 14),
        group("m_pNodeNeedVip", 0, 0, 320, 480, [text("", 160, 260, "VIP2可参加", 12),
                                                 control("onChargeClick", 160, 220, "充值")], shown=False),
        group("m_pNodeJoin", 0, 0, 320, 480, [control("onJoinClick", 160, 240, "报名")], shown=False),
        group("m_pNodeJoined", 0, 0, 320, 480, [
            text("", 70, 290, "积分", 11), text("m_pScore", 120, 290, " ", 11),
            text("", 70, 270, "排名", 11), text("m_pRank", 120, 270, " ", 11),
            text("m_pAddBuff", 200, 280, " ", 11), control("onAddBuffClick", 160, 235, "鼓舞"),
        ], shown=False),
        group("m_pNodeFull", 0, 0, 320, 480, [text("", 160, 260, "报名已截止", 12),
                                              control("onBattleClick", 160, 220, "参赛")], shown=False),
        group("m_pGoing", 0, 0, 320, 480, [group("m_pNodeGoing", 20, 110, 280, 200)], shown=False),
        group("m_pNodeRank", 0, 80, 320, 40, [
            control("onRankClick", 60, 20, "排行", w=70), control("onLastRankClick", 130, 20, "上届", w=70),
            control("onReportClick", 200, 20, "战报", "m_pButton", w=70), control("onDetailClick", 270, 20, "规则", w=60),
        ]),
    ] + close_item("onCloseClick", 280, 440))


def king_report():
    return screen([
        picture("", 160, 240, 300, 440),
        text("m_pChapterTitle", 160, 440, " ", 14),
        menu([item("onStarOneListClick", 70, 405, 70, 26, "m_pStarItem0"),
              item("onStarTowListClick", 160, 405, 70, 26, "m_pStarItem1"),
              item("onStarThreeListClick", 250, 405, 70, 26, "m_pStarItem2")]),
        text("", 70, 405, "第一轮", 11), text("", 160, 405, "第二轮", 11), text("", 250, 405, "第三轮", 11),
        group("m_pNodeSize", 20, 130, 280, 260),
        control("onRankSelfClick", 100, 100, "我的", "m_pSelf", w=80),
        control("onRankAllClick", 100, 100, "全部", "m_pAll", w=80, shown=False),
    ] + close_item("onCloseClick", 280, 440))


def rp_unit():
    return timeline(row(280, 40, [
        picture("", 0, 0, 276, 36),
        text("m_pFighter", -40, 8, " ", 11), text("m_pWiner", -40, -10, " ", 11, shown=False),
        text("m_pLabelWait", -40, -10, "……", 11),
        node("ControlButton", "m_pControl", [at(0, 0), sized(276, 36)]),
        control("onClickReport", 100, 0, "回放", w=60, h=26),
    ]))


def rp_separator(kind):
    return row(280, 40, [picture("", 0, 0, 276, 30), text("m_pFighter", 0, 0, " ", 12 if kind == 2 else 13)])


def king_rank():
    return screen([
        picture("", 160, 240, 300, 440),
        text("m_pChapterTitle", 160, 440, " ", 14),
        text("", 40, 410, "名次", 10), text("", 100, 410, "名字", 10), text("", 160, 410, "一", 10),
        text("", 195, 410, "二", 10), text("", 230, 410, "三", 10), text("", 270, 410, "总分", 10),
        group("m_pNodeSize", 20, 90, 280, 310),
    ] + close_item("onCloseClick", 280, 440))


def king_rank_unit():
    return row(280, 34, [
        picture("m_pBoard", 0, 0, 276, 30),
        text("m_pLevel", -120, 0, " ", 11), text("m_pName", -60, 0, " ", 11),
        text("m_pItem0", 0, 0, "-", 11), text("m_pItem1", 35, 0, "-", 11), text("m_pItem2", 70, 0, "-", 11),
        text("m_pItem3", 110, 0, " ", 11),
    ])


def king_addbuff():
    return screen([
        picture("", 160, 240, 260, 220),
        text("", 160, 330, "鼓舞", 14),
        text("m_pDetail", 160, 280, " ", 11),
        control("onBufferOneClick", 100, 200, "银币鼓舞", w=100),
        control("onBufferTowClick", 220, 200, "元宝鼓舞", w=100),
    ] + close_item("onDetailCloseClick", 255, 330))


def help_screen(close):
    return screen([
        picture("", 160, 240, 300, 440),
        text("", 160, 440, "规则", 14),
        group("m_pNodeDetail", 20, 90, 280, 330),
    ] + close_item(close, 280, 440))


# --- emperor contest

SUFFIXES = ["1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1"]


def position_xy(index):
    """Where the buttons of bracket position index + 1 stand."""
    if index < 4:
        return 44 + 77 * index, 165
    if index < 6:
        return 82 + 154 * (index - 4), 245
    return 160, 320


def emperor_main():
    heads, lines = [], []
    for i in range(8):
        x = 22 + 39 * i
        heads.append(group("m_pNode%d" % (i + 1), x, 100))
        lines.append(picture("m_pLine%d" % (i + 1), x, 135, 4, 30))
    for j in range(4):
        lines.append(picture("m_pLine2_%d" % (j + 1), 44 + 77 * j, 210, 4, 40))
    for k in range(2):
        lines.append(picture("m_pLine3_%d" % (k + 1), 82 + 154 * k, 285, 4, 40))
    buttons = []
    for index, suffix in enumerate(SUFFIXES):
        x, y = position_xy(index)
        buttons.append(control("onReplay%sClick" % suffix, x, y, "回放", "m_pReplay%sBt" % suffix, w=40, h=20))
        buttons.append(control("onBet%sClick" % suffix, x, y + 22, "下注", "m_pBet%sBt" % suffix, w=40, h=20))
    live = group("m_pNodeLive", 0, 0, 320, 480, [
        picture("", 160, 240, 300, 300),
        group("m_pNodeGoing", 20, 110, 280, 260),
        menu([item("onCloseLiveClick", 160, 80, 80, 26)], "m_pNodeClose"),
        text("", 160, 80, "关闭", 12),
    ], shown=False)
    return screen([
        picture("", 160, 240, 310, 460),
        text("m_pRound", 160, 450, " ", 13), text("m_pTimeCount", 160, 430, " ", 13),
        group("m_pNodeEmperor", 160, 380), text("m_pEmperorName", 160, 350, " ", 12, shown=False),
        text("", 40, 405, "押注", 10), text("m_pBetRole", 40, 390, " ", 10), text("m_pBetCoin", 40, 375, " ", 10),
        control("onBetResultClick", 250, 400, "竞猜记录", w=70, h=24),
        control("onDetailClick", 250, 370, "规则", w=50, h=24),
    ] + lines + heads + buttons + [live])


def emperor_bet():
    return screen([
        picture("", 160, 240, 280, 300),
        text("", 160, 370, "下注", 14),
        menu([item("onRoleOneClick", 95, 310, 100, 60, "m_pRoleOne"),
              item("onRoleTwoClick", 225, 310, 100, 60, "m_pRoleTwo"),
              item("onFiCoin1Click", 80, 230, 70, 30, "m_pFiCoin1Bt"),
              item("onFiCoin2Click", 160, 230, 70, 30, "m_pFiCoin2Bt"),
              item("oFiCoin3Click", 240, 230, 70, 30, "m_pFiCoin3Bt"),
              item("onCloseClick", 270, 370, 40, 26)]),
        text("m_pRoleOneName", 95, 320, " ", 11), text("m_pCoinOne", 95, 298, " ", 10),
        text("m_pRoleTwoName", 225, 320, " ", 11), text("m_pCoinTwo", 225, 298, " ", 10),
        text("m_pFiCoin1", 80, 230, " ", 10), text("m_pFiCoin2", 160, 230, " ", 10), text("m_pFiCoin3", 240, 230, " ", 10),
        text("", 270, 370, "关闭", 12),
        control("onBetClick", 160, 160, "下注"),
    ])


def guess_answer():
    return screen([
        picture("", 160, 240, 300, 440),
        text("", 160, 440, "竞猜记录", 14),
        group("m_pNode", 20, 90, 280, 330),
    ] + close_item("onCloseClick", 280, 440))


def guess_unit():
    return {"nodeGraph": node("Node", "", [], [
        group("m_pNodeSize", -140, -30, 280, 60),
        picture("", 0, 0, 276, 56),
        text("m_pBetInfo", -40, 15, " ", 11), text("m_pBetRole", -40, -5, " ", 10),
        text("m_pLabelResult", 70, 15, " ", 10), text("m_pResult", 110, 15, " ", 10),
        text("m_pCoin", 90, -10, " ", 10),
    ]), "sequences": []}


def emperor_replays():
    return screen([
        picture("", 160, 240, 300, 440),
        text("", 160, 440, "战报", 14),
        group("m_pNodeSize", 20, 90, 280, 330),
    ] + close_item("onCloseClick", 280, 440))


def layouts():
    return {
        "gui_main_king": king_main(),
        "gui_king_rp": king_report(),
        "obj_king_rp_unit": rp_unit(),
        "obj_king_rp_unit2": rp_separator(2),
        "obj_king_rp_unit3": rp_separator(3),
        "gui_king_rank": king_rank(),
        "obj_king_rank_unit": king_rank_unit(),
        "gui_king_addbuff": king_addbuff(),
        "gui_king_help": help_screen("onTodayClick"),
        "gui_kingup_help": help_screen("onCloseClick"),
        "gui_main_kingup": emperor_main(),
        "gui_kingup": emperor_bet(),
        "gui_guess_answer": guess_answer(),
        "obj_guess_unit": guess_unit(),
        "gui_kingup_rp": emperor_replays(),
    }


TABLES = {
    "king_buff.xml": "<root>\n" + "".join(
        '    <buff value="%d" buffdiscrble="攻击和防御提高%d%%"/>\n' % (level, level * 10) for level in range(0, 11)) +
    "</root>\n",
    "king_help_content.xml": '<root des="{prop ffffffff-12}王者争霸：VIP2及以上玩家报名，512人淘汰赛，'
                             '每场胜负都有积分。{br}鼓舞可提高战斗属性。"/>\n',
    "kingup_help_content.xml": '<root des="{prop ffffffff-12}皇帝争霸：八强淘汰，三轮决出皇帝。'
                               '{br}每轮开打前可下注，猜中获得双倍银币。"/>\n',
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources"))
    write_all(layouts(), os.path.join(resources, "ccbfiles"))
    os.makedirs(os.path.join(resources, "xml"), exist_ok=True)
    for name, content in sorted(TABLES.items()):
        path = os.path.join(resources, "xml", name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        print(path)


if __name__ == "__main__":
    main()
