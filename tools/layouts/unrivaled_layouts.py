#!/usr/bin/env python3
"""Writes the sample layouts of the unrivaled mode (the map with its markers, the dungeon popup, the
line-up, the guild rank row) and of the wanted tasks (main screen, its two rows, the start popup,
the general icon, the reward screen) into resources/ccbfiles/.

  python3 tools/layouts/unrivaled_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds, on the 320 x 480 design. The
screens stand between the main scene's command bar (below y = 70) and its role header (above
y = 400), so their buttons stay in between.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, picture, row, screen, sized, text, write_all  # noqa: E402

MAP_HEIGHT = 1600
SLOTS = 30


def slot_place(n):
    """Map slot n (1 to 30) from the top, in a zigzag."""
    x = (70, 160, 250, 160)[(n - 1) % 4]
    return x, MAP_HEIGHT - 60 - (n - 1) * 50


def chapter_screen():
    return screen([
        picture("", 160, 240, 320, 480),
        group("myScollerView", 0, 75, 320, 290),
        group("m_pNodeChapter", 0, 0, 0, 0, [text("", 110, 385, "无双", 14)]),
        group("m_pNodeRank", 0, 0, 0, 0, [group("m_pScroll", 10, 75, 300, 290), text("", 110, 385, "军团排行", 14)],
              shown=False),
        group("m_pNodeDetail", 0, 0, 0, 0, [
            menu([item("onDetailClick", 210, 385, 50, 24)]),
            text("m_pDetail", 210, 385, " 说明", 12),
        ]),
        menu([item("onRankClick", 40, 385, 50, 24), item("onCloseClick", 270, 385, 50, 24)]),
        text("", 40, 385, "排行", 12), text("", 270, 385, "关闭", 12),
    ])


def chapter_map():
    slots = []
    for n in range(1, SLOTS + 1):
        x, y = slot_place(n)
        slots.append(group("chapter%02d" % n, x, y))
    return row([picture("worldMap", 160, MAP_HEIGHT / 2, 320, MAP_HEIGHT), group("chapter1")] + slots)


def chapter_marker(title):
    return row([
        picture("m_pRewarded", 0, 0, 44, 36, shown=False),
        menu([item("onClickOpen", 0, 0, 60, 40, "m_pOpen"), item("onClickClose", 0, 0, 60, 40, "m_pPass")]),
        text("m_pName", 0, -26, title, 10),
        group("m_pNodeBattleWarn", 0, 8),  # over the item, so a tap on the marker's warning opens it
    ])


def dungeon_popup():
    places = [group("pos%d" % i, -100 + (i % 3) * 80, 30 - (i // 3) * 55) for i in range(6)]
    return row([
        picture("", 0, 0, 280, 220),
        text("m_pChapterName", 0, 90, " ", 14),
    ] + places + [
        control("onFightClick", 0, -80, "挑战"),
        menu([item("onCloseClick", 115, 90, 40, 26)]),
        text("", 115, 90, "关闭", 12),
    ])


def lineup_screen():
    children = [picture("", 160, 240, 320, 480), text("", 160, 385, "无双阵容", 14),
                text("", 110, 358, "战斗力", 12), text("text_attackCount", 190, 358, " ", 12)]
    items = []
    for n in range(1, 7):
        x = 60 + ((n - 1) % 3) * 100
        y = 290 if n <= 3 else 185
        children += [group("ger%d" % n, x - 30, y - 40, 60, 80),
                     text("txt_ger%d" % n, x, y - 50, " ", 10), text("txt_gerlv%d" % n, x, y + 45, " ", 10)]
        items.append(item("ger%dChange" % n, x, y, 60, 80, "m_pItem%d" % n))
    children += [menu(items, "menu_SelectGer"),
                 control("onFightClicked", 160, 100, "挑战"),
                 menu([item("onDetailClicked", 40, 385, 50, 24), item("onCloseClick", 270, 385, 50, 24)]),
                 text("", 40, 385, "说明", 12), text("", 270, 385, "关闭", 12)]
    return screen(children)


def rank_row():
    return row([
        group("m_pNodeSize", -150, -20, 300, 40),
        picture("", 0, 0, 296, 36),
        text("m_pRank", -120, 0, " ", 14), text("m_pGuildName", -30, 0, " ", 12),
        text("m_pChapterName", 90, 0, " ", 12),
    ])


def stars(fmt, x, y):
    return [picture(fmt % n, x + (n - 1) * 14, y, 12, 12) for n in range(1, 6)]


def rewards(count, x, y, step):
    out = []
    for n in range(1, count + 1):
        out += [group("icon%d" % n, x + (n - 1) * step - 20, y - 20, 40, 40),
                text("name%d" % n, x + (n - 1) * step, y - 30, " ", 9)]
    return out


def wanted_main():
    return screen([
        picture("", 160, 240, 320, 480),
        text("", 160, 388, "悬赏", 14),
        text("", 60, 365, "悬赏积分", 11), text("m_pLabelWantedScore", 120, 365, " ", 11),
        text("", 200, 365, "加成", 11), text("m_pLabelPercentPlus", 250, 365, " ", 11),
        menu([item("onWantedListClick", 80, 340, 110, 26, "m_pItemList"),
              item("onWantedDoingClick", 200, 340, 110, 26, "m_pItemDoing"),
              item("onCloseClick", 275, 388, 44, 24)]),
        text("m_pLabelList", 80, 340, " ", 11), text("m_pLabelDoing", 200, 340, " ", 11),
        text("", 275, 388, "关闭", 12),
        group("m_pScrollBack", 10, 75, 300, 250),
        group("m_pScroll", 10, 75, 300, 250),
        group("m_pNodeNoWanted", 0, 0, 0, 0, [text("", 160, 240, "暂无可接悬赏", 12)], shown=False),
        group("m_pNodeNoWantedDoing", 0, 0, 0, 0, [text("", 160, 240, "暂无进行中的悬赏", 12)], shown=False),
    ])


def wanted_startable():
    """80 points high: three rows fit the list."""
    return row([
        group("nodeSize", -150, -40, 300, 80),
        picture("", 0, 0, 296, 76),
        text("m_pLabelName", -100, 28, " ", 12), text("m_pLabelTime", 0, 28, " ", 10),
    ] + stars("m_pStar%d", -135, 12) + rewards(3, -95, -6, 55) + [
        text("m_pRefreshTime", 60, 28, " ", 10),
        control("onRefreshClick", 110, 16, "刷新", "m_pButtonRefresh", 60, 22),
        control("onDetailClick", 110, -16, "详情", "", 60, 22),
    ])


def wanted_running():
    return row([
        group("nodeSize", -150, -55, 300, 110),
        picture("", 0, 0, 296, 106),
        text("m_pLabelName", -100, 40, " ", 12), text("m_pLabelTime", 20, 40, " ", 10),
        text("m_pLabelSucessPercent", 100, 40, " ", 10),
    ] + stars("star%d", -130, 22) + [
        group("m_pNodeGer%d" % n, -140 + (n - 1) * 42, -20, 40, 40) for n in range(1, 6)
    ] + [
        text("m_pLabelReward", -40, -40, " ", 9),
        text("m_plabelAccelerateItem", 100, 15, " ", 9),
        control("onBtnAccelerateClick", 100, -10, "加速", "m_pBtnAccelerate", 70, 24),
        control("onGetClick", 100, -38, "领取", "m_pItemCanGet", 70, 24, shown=False),
    ])


def wanted_intro():
    """A popup over the main screen: its parts around the window's centre."""
    return screen([group("", 160, 240, 0, 0, [
        picture("", 0, 0, 290, 330),
        text("m_pLabelName", 0, 145, " ", 14), text("m_pLabelTime", -60, 120, " ", 10),
        text("m_pLabelPercent", 60, 120, " ", 10),
    ] + stars("star%d", -35, 100) + [
        group("m_pNodeGer%d" % n, -130 + (n - 1) * 54, 30, 44, 44) for n in range(1, 6)
    ] + rewards(3, -70, -40, 70) + [
        picture("m_pSpriteChose", -90, -95, 16, 16, shown=False), picture("m_pSpriteUnchose", -90, -95, 16, 16),
        menu([item("onLockClick", -70, -95, 80, 24)]),
        text("", -60, -95, "双倍", 10), text("m_pLabelNeedGold", 10, -95, " ", 10),
        control("onOneKeyClick", -90, -135, "一键", "", 70, 26),
        control("onBeginClick", 0, -135, "开始", "m_pItemBegin", 70, 26),
        control("onCloseClick", 90, -135, "关闭", "", 70, 26),
    ])])


def wanted_icon():
    return {"nodeGraph": node("Node", "", [sized(44, 44)], [
        picture("sprite_quality", 22, 22, 44, 44),
        picture("sprite_face1", 22, 22, 40, 40), picture("sprite_face2", 22, 22, 40, 40, shown=False),
        menu([item("onIconClick", 22, 22, 44, 44)], "m_pmenu"),
        text("text_rank", 34, 8, " ", 9, shown=False), picture("m_pActive", 8, 36, 10, 10, shown=False),
    ]), "sequences": []}


def wanted_reward():
    places = []
    for n in range(1, 9):
        x = 50 + ((n - 1) % 4) * 73
        y = 300 if n <= 4 else 220
        places += [group("icon%d" % n, x - 20, y - 20, 40, 40), text("name%d" % n, x, y - 32, " ", 9)]
    return screen([
        picture("", 160, 250, 300, 320),
        text("m_pLabelSuccess", 160, 380, "悬赏成功", 16), text("m_pLabelFail", 160, 380, "悬赏失败", 16),
        text("m_pLabelDouble", 160, 355, "双倍奖励", 12),
    ] + places + [control("onCommitClicked", 160, 130, "确定")])


def layouts():
    docs = {
        "gui_main_unrivalled": chapter_screen(),
        "obj_unrivalledmap": chapter_map(),
        "obj_dungeon_unit4": dungeon_popup(),
        "gui_unrivalled_battle": lineup_screen(),
        "obj_unrivalled_rank": rank_row(),
        "gui_wanted_main": wanted_main(),
        "obj_wanted_main1": wanted_startable(),
        "obj_wanted_main2": wanted_running(),
        "obj_wanted_main3": wanted_intro(),
        "obj_wanted_ger": wanted_icon(),
        "gui_wanted_reward": wanted_reward(),
    }
    for kind, title in ((1, "关卡"), (2, "精英"), (3, "宝箱")):
        docs["obj_unrivalled_check%d" % kind] = chapter_marker(title)
    return docs


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_all(layouts(), sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "ccbfiles"))
