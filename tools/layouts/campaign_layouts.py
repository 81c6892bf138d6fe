#!/usr/bin/env python3
"""Writes the sample layouts of the campaign (hub, chapter maps, place nodes, dungeon rows, dungeon
popups, sweeps and the PvE result) into resources/ccbfiles/, and the chapter sheet
"pic_chapter_1.plist" into resources/.

  python3 tools/layouts/campaign_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. The files are property lists in the project's layout format
(docs/architecture.md, "Layout files").
"""
import os
import plistlib
import sys

OWNER = 2
TOUCH_UP_INSIDE = 32
MARKER_TAG = 1020


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(base, member=None, props=(), children=(), custom=""):
    return {
        "baseClass": base,
        "customClass": custom,
        "memberVarAssignmentName": member or "",
        "memberVarAssignmentType": OWNER if member else 0,
        "properties": list(props),
        "animatedProperties": [],
        "children": list(children),
    }


def pos(x, y):
    return prop("position", "Position", [float(x), float(y), 0])


def size(w, h):
    return prop("contentSize", "Size", [float(w), float(h), 0])


def hidden():
    return prop("visible", "Check", False)


def plain(member, x=0, y=0, w=0, h=0, children=(), shown=True, tag=None):
    props = [pos(x, y)]
    if w or h:
        props.append(size(w, h))
    if not shown:
        props.append(hidden())
    if tag is not None:
        props.append(prop("tag", "Integer", tag))
    return node("Node", member, props, children)


def sprite(member, x, y, w, h, shown=True):
    props = [pos(x, y), size(w, h)]
    if not shown:
        props.append(hidden())
    return node("Sprite", member, props)


def label(member, x, y, text=" ", font_size=12.0, shown=True):
    props = [pos(x, y), prop("fontName", "FontTTF", "Helvetica"), prop("fontSize", "FloatScale", float(font_size)),
             prop("string", "Text", text)]
    if not shown:
        props.append(hidden())
    return node("LabelTTF", member, props)


def item(selector, x, y, w=80, h=30, member=None):
    return node("MenuItemImage", member, [pos(x, y), size(w, h), prop("block", "Block", [selector, OWNER])])


def menu(items, member=None, x=0, y=0):
    return node("Menu", member, [pos(x, y)], items)


def button(selector, x, y, title, member=None):
    return node("ControlButton", member, [pos(x, y), prop("title|1", "String", title),
                                          prop("titleTTFSize|1", "FloatScale", 14.0),
                                          prop("preferedSize", "Size", [90.0, 32.0, 0]),
                                          prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])],
                custom="ButtonWithFX")


def scroll_view(member, x, y, w, h):
    return node("ScrollView", member, [pos(x, y), size(w, h)])


def layout(root, sequences=()):
    return {"nodeGraph": root, "sequences": [
        {"name": name, "length": float(length), "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
        for i, (name, length) in enumerate(sequences)]}


def place_node(selector):
    """A place of a map: its size, button, name, picture, progress, countdowns and stars."""
    return layout(node("Node", None, [size(80, 80)], [
        plain("size", 0, 0, 80, 80),
        menu([item(selector, 40, 40, 70, 70)], "scrollmenu"),
        sprite("coordinateNumber", 40, 45, 60, 60),
        sprite("m_pSpriteBox", 40, 45, 60, 60, shown=False),
        label("coordinateName", 40, 8),
        plain("m_pNodeBattleWarn", 40, 70, 20, 20, shown=False),
        plain("m_pNodeCloseTime", 0, -10, 80, 10, [label("closeTime", 40, 5, " ", 10), sprite("timebar", 40, 0, 70, 4)]),
        plain("m_pNodeEndTime", 0, -20, 80, 10, [label("closeTime1", 40, 5, " ", 10), sprite("timebar1", 40, 0, 70, 4)],
              shown=False),
        plain("m_pNodeLimit", 0, 80, 80, 12, [label("m_pLevelLimit", 40, 6, " ", 10)], shown=False),
    ] + [sprite("m_pStar%d" % i, 10 + 12 * i, 70, 10, 10) for i in range(1, 6)]),
        [("open", 0.5), ("closed", 0.5), ("active", 0.5), ("notactive", 0.5)])


def world_map(with_marker):
    anchors = []
    for i in range(1, 20):
        children = [plain("", 0, 0, 10, 10, tag=MARKER_TAG)] if (i == 1 and with_marker) else []
        anchors.append(plain("chapter%02d" % i, 60 + 100 * ((i - 1) % 3), 1140 - 60 * (i - 1), 80, 80, children))
    # The first chapters last: they stand at the top of the map and are drawn over the ones below.
    return layout(node("Node", None, [size(320, 1200)], [sprite("worldMap", 160, 600, 320, 1200),
                                                         plain("chapter1", 0, 0, 1, 1)] + anchors[::-1]))


def dungeon_row():
    return layout(node("Node", None, [size(300, 100)], [
        sprite("sprite_back", 150, 50, 300, 100),
        label("level_name", 80, 85), label("lefttimes", 220, 85), label("costEnergy", 220, 65),
        plain("m_pNodeStar", 150, 85, 60, 12, [sprite("star%d" % i, 10 + 20 * (i - 1), 6, 12, 12) for i in (1, 2, 3)]),
        sprite("m_pPass", 260, 50, 40, 40, shown=False),
        plain("m_pItem0", 120, 40, 30, 30), plain("m_pItem1", 160, 40, 30, 30),
        label("m_pItem0Name", 120, 15, " ", 10), label("m_pItem1Name", 160, 15, " ", 10),
        plain("m_pNodeGer", 40, 50, 60, 60),
        label("m_pExp", 210, 40), label("m_pMoney", 210, 20),
        plain("m_pNodeButton", 260, 50, 70, 40, [menu([item("onBattleClick", 35, 20, 70, 40, "m_MenuItem")], "menu")]),
        plain("m_pNodeSweep", 260, 10, 70, 20, [menu([item("onSweepClick", 35, 10, 70, 20)])], shown=False),
        plain("m_pNodeBattleWarn", 280, 90, 20, 20, shown=False),
        plain("m_pNodeHpBar", 150, 60, 100, 10, [sprite("m_pSpritePercent", 50, 5, 100, 8),
                                                  label("m_pLabelPercent", 50, 5, " ", 10)], shown=False),
    ]))


def dungeon_popup():
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480),
        label("text_title", 160, 385, "关卡", 16), label("chapterText", 160, 365, " ", 14),
        plain("scrollsize", 10, 60, 300, 290),
        button("downinfoNext", 80, 30, "下一章"), button("downinfoClose", 240, 30, "返回"),
        menu([item("downinfoClose", 295, 380, 40, 30)]),
    ]))


def sweep_summary(slots):
    children = [label("m_pLabelExp", 160, 330, " ", 14), button("onCommitClicked", 160, 120, "确定")]
    for i in range(1, slots + 1):
        x = 60 + 66 * ((i - 1) % 4)
        y = 270 - 80 * ((i - 1) // 4)
        children += [plain("icon%d" % i, x, y, 50, 50), label("name%d" % i, x, y - 35, " ", 10)]
    return layout(node("Node", None, [size(320, 480)], children))


def result_pve():
    drops = []
    for i in range(1, 6):
        drops += [plain("item%d" % i, 40 + 60 * (i - 1), 230, 50, 50), label("name%d" % i, 40 + 60 * (i - 1), 195, " ", 10)]
    exits = [("onCallGerClick", "招募"), ("onCallItemClick", "活动"), ("onGerEntranceClick", "武将"),
             ("onGerLevelUpClick", "商城"), ("onAdventureClick", "奇遇"), ("onEquiEntranceClick", "装备"),
             ("onBackClick", "返回")]
    final = plain("m_pNodeFinalResult", 0, 0, 320, 120, [menu(
        [item(sel, 40 + 80 * (i % 4), 90 - 45 * (i // 4), 75, 35) for i, (sel, _) in enumerate(exits)])], shown=False)
    tip = plain("m_pNodeTip", 0, 150, 320, 40, [label("m_pLabelAdventure", 120, 20, "去奇遇变强"),
                                                  menu([item("onAdventureClick", 260, 20, 70, 30, "m_pAdvenTureTip")])],
                shown=False)
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480),
        label("text_exp", 160, 330), label("text_ger_exp", 160, 305), label("text_coin", 160, 280),
        plain("star", 160, 400, 150, 50), final, tip,
    ] + drops), [("win", 1.0), ("lose", 1.0)])


def ger_level_panel():
    rows = []
    for i in range(6):
        rows.append(plain("m_pNode%d" % i, 20, 380 - 45 * i, 280, 40, [
            label("m_pGerName%d" % i, 60, 20), label("text_expPre%d" % i, 170, 20), label("text_expNow%d" % i, 240, 20)]))
    return layout(node("Node", None, [size(320, 480)], [sprite("", 160, 240, 320, 480)] + rows +
                       [button("onConfirmClicked2", 160, 60, "确定")]))


def result_star():
    return layout(node("Node", None, [size(150, 50)], [sprite("", 25 + 50 * i, 25, 40, 40) for i in range(3)]),
                  [("star1", 0.5), ("star2", 0.5), ("star3", 0.5)])


def reward_row(grouped):
    """A dungeon popup's reward row: coin, gold bonus and reputation and the reward button."""
    def amount(group, member, x):
        return plain(group, x, 50, 80, 20, [label(member, 40, 10)]) if grouped else label(member, x + 40, 60)
    return layout(node("Node", None, [size(300, 100)], [
        sprite("", 150, 50, 300, 100),
        amount("m_pNodeCoin", "rewordNum1", 10), amount("m_pNodeGold", "rewordNum2", 90),
        amount("m_pNodeReputation", "rewordText", 170),
        button("getReward", 250, 30, "领取", "m_pGetReward"),
    ]))


def give_up_row():
    return layout(node("Node", None, [size(300, 100)], [
        sprite("", 150, 50, 300, 100), label("closeTime", 100, 50),
        menu([item("onGiveUpClick", 240, 50, 80, 30)]),
    ]))


def fast_collect():
    """The collect encounter's panel: three ways to pay, the count-down, the yield, give up, back."""
    pays = []
    for i in range(1, 4):
        x = 60 + 100 * (i - 1)
        pays += [plain("m_pItemType%d" % i, x, 300, 50, 50), label("m_pCostType%d" % i, x, 260, " ", 10),
                 label("m_pOwnType%d" % i, x, 240, " ", 10), button("onUserType%dClick" % i, x, 200, "完成")]
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480), label("m_pTimeTick", 160, 380), label("m_pCoin", 160, 350, " ", 10),
    ] + pays + [
        button("onGiveupClick", 80, 100, "放弃", "m_pBtGiveup"), button("gameBack", 240, 100, "返回"),
    ]))


def shop_slots(title, extra=()):
    """An eight-slot encounter shop: goods picture, name, price, currency and buy per slot."""
    slots = []
    for i in range(1, 9):
        x = 10 + 155 * ((i - 1) % 2)
        y = 330 - 62 * ((i - 1) // 2)
        slots.append(plain("m_pNode%d" % i, x, y, 140, 60, [
            sprite("", 70, 30, 140, 58),
            plain("gerNode%d" % i, 28, 30, 44, 44),
            menu([item("onGer%dDetailClick" % i, 28, 30, 44, 44)]),
            label("gerName%d" % i, 95, 48, " ", 11),
            sprite("moneyicon%d" % i, 75, 30, 14, 14),
            label("cost%d" % i, 105, 30, " ", 11),
            button("onGer%dClicked" % i, 100, 11, "购买", "m_pCollect%d" % i),
        ]))
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480),
        label("", 160, 420, title, 16),
        # The main scene's role header covers the top 80 points: the close button stays below it.
        button("onCloseClick", 270, 395, "关闭"),
        label("", 30, 395, "刷新", 10), label("m_pRefreshTime", 80, 395),
        label("", 145, 395, "刷新令", 10), label("m_pFreshCount", 190, 395),
        button("onQuickFreeClick", 240, 90, "立即刷新"),
    ] + list(extra) + slots))


def item_shop():
    """The item shop: countdown, tokens, refresh and the area of its goods table."""
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480),
        label("", 160, 455, "道具商店", 16),
        button("onCloseClick", 270, 395, "关闭"),
        label("", 30, 395, "刷新", 10), label("m_pRefreshTime", 80, 395),
        label("", 145, 395, "刷新令", 10), label("m_pFreshCount", 190, 395),
        plain("panel", 10, 140, 300, 240),
        button("onQuickFreeClick", 240, 40, "立即刷新"),
    ]))


def common_currencies():
    """The common shop's four currencies: icon and balance each."""
    out = []
    tints = ([255, 215, 0], [0, 252, 255], [255, 64, 255], [255, 146, 0])
    for n in range(1, 5):
        x = 30 + 75 * (n - 1)
        icon = sprite("moneyIconPrice%d" % n, x, 125, 14, 14)
        icon["properties"].append(prop("color", "Color3", tints[n - 1]))
        out += [icon, label("labelPiece%d" % n, x + 25, 125, " ", 10)]
    return out


def mysterious_counts():
    out = []
    for n in (3, 4, 5):
        x = 30 + 50 * (n - 3)
        out += [label("labelSoul%d" % n, x, 115, " ", 10), label("labelPiece%d" % n, x + 150, 115, " ", 10)]
    return out


def layouts():
    out = {}
    out["gui_main_adventure"] = layout(node("Node", None, [size(320, 480)], []), [("open", 0.3)])
    out["gui_main_chapter_2"] = layout(node("Node", None, [size(320, 480)], [
        plain("myScollerView", 0, 60, 320, 360),
        menu([item("onNormalClick", 60, 445, 90, 30, "m_pNormalBt"), item("onAdvanceClick", 160, 445, 90, 30, "m_pAdvanceBt"),
              item("onHardClick", 260, 445, 90, 30, "m_pHardBt")]),
    ]))
    out["obj_worldmap"] = world_map(True)
    out["obj_worldmap2"] = world_map(False)
    out["obj_worldmap3"] = world_map(False)
    for suffix in ("_x", "_x2", "_x3"):
        out["obj_dungeon_coordinate" + suffix] = place_node("clickGo")
    out["obj_dungeon_coordinate"] = place_node("clickGo")
    out["obj_dungeon_coordinate_1"] = place_node("clickActive")
    out["obj_dungeon_coordinate_2"] = place_node("clickActive")
    for name in ("obj_chapter_battlewarn", "obj_dungeon_battlewarn", "obj_chapter_state_1", "obj_chapter_state_2"):
        out[name] = layout(node("Node", None, [size(20, 20)], [sprite("", 10, 10, 20, 20)]), [("Default Timeline", 1.0)])
    for suffix in ("", "2", "3"):
        out["obj_dungeon_unit" + suffix] = dungeon_row()
    out["gui_main_campaign_3"] = dungeon_popup()
    out["gui_main_encounterlist"] = dungeon_popup()
    out["gui_reward_battlesweep1"] = sweep_summary(4)
    out["gui_reward_battlesweep2"] = sweep_summary(8)
    out["obj_sweep_crusadelist"] = layout(node("Node", None, [size(300, 60)], [
        plain("m_pNodeSize", 0, 0, 300, 60), label("m_pFightNum", 40, 45), label("m_pExp", 120, 45),
        label("m_pCoin", 200, 45), plain("m_pNodeWin", 270, 45, 20, 20), plain("m_pNodeFail", 270, 45, 20, 20),
    ] + [label("m_pItem%d" % i, 30 + 50 * i, 15, " ", 10) for i in range(6)]))
    out["gui_main_sweep"] = layout(node("Node", None, [size(320, 480)], [
        scroll_view("m_pScoller", 10, 100, 300, 300), label("m_pEnergyLow", 160, 80, "体力不足"),
        label("m_pOver", 160, 405, "扫荡结束"), menu([item("onCloseClick", 295, 385, 40, 30)], "m_pNodeMenu"),
        plain("m_pNodeEnd", 0, 0, 320, 60, [button("onOverClick", 160, 30, "确定")]),
    ]))
    out["gui_main_god"] = layout(node("Node", None, [size(320, 480)], [
        plain("m_pScrollNode", 10, 60, 300, 340), label("times_desc", 80, 440), label("m_pTotalTimes", 160, 440),
        label("m_pPayTimes", 260, 440),
    ]))
    out["obj_god_dungeonlist"] = layout(node("Node", None, [size(300, 340)], [plain("m_pScrollLayer", 0, 0, 300, 340)] + [
        plain("m_pDungeoUint%d%d" % (r, c), 45 + 70 * (c - 1), 300 - 80 * (r - 1)) for r in range(1, 5) for c in range(1, 5)]))
    out["obj_dungeon_godunit"] = layout(node("Node", None, [size(60, 70), prop("tag", "Integer", 0)], [
        sprite("m_pGodIcon", 0, 5, 50, 50), label("m_pGodName", 0, -30, " ", 10),
        menu([item("OnChallengeClick", 0, 0, 60, 60)])]))
    out["gui_god_ready"] = layout(node("Node", None, [size(300, 400), prop("anchorPoint", "Point", [0.5, 0.5])], [
        plain("m_pNodeSize", 0, 0, 300, 400), sprite("m_pGodFaceIcon", 60, 340, 60, 60), label("m_pGodName", 180, 360),
        label("m_pDropItem1", 100, 290), label("m_pDropItem2", 200, 290), label("m_pFreeOrPayTip", 80, 90),
        label("m_pPayPriceForTenTimesTip", 220, 90),
        menu([item("onChallengeOnceClicked", 80, 50, 90, 30), item("onChallengeTenthClicked", 220, 50, 90, 30, "m_pChallengeTenMenu"),
              item("onCloseClick", 280, 385, 30, 24)]),
    ] + [plain("m_pNodeGer%d" % (k + 1), 50 + 100 * (k % 3), 230 - 90 * (k // 3)) for k in range(6)]))
    out["obj_general_god"] = layout(node("Node", None, [size(70, 80)], [
        sprite("m_pQualityColor", 0, 0, 64, 64), sprite("m_pGerFaceIcon", 0, 0, 56, 56), sprite("m_pQualityFrame", 0, 0, 64, 64),
        label("m_pLevelNumber", -20, 25, " ", 10), label("m_pQualityNumber", 20, 25, " ", 10), label("m_pGerName", 0, -35, " ", 10),
        sprite("m_pSelectFrame", 0, 0, 70, 70), menu([item("onItemClick", 0, 0, 60, 60)])]))
    out["obj_sweep_crusadelist2"] = layout(node("Node", None, [size(300, 60)], [
        plain("m_pNodeSize", 0, 0, 300, 60), label("m_pFightNum", 40, 45), label("m_pExp", 120, 45),
        label("m_pCoin", 200, 45), plain("m_pNodeWin", 270, 45, 20, 20), plain("m_pNodeFail", 270, 45, 20, 20),
        label("m_pFailTip", 150, 15, "挑战失败"), plain("m_pDetailHideNode", 0, 0, 300, 30,
                                                     [label("m_pItem%d" % i, 30 + 50 * i, 15, " ", 10) for i in range(6)]),
    ]))
    out["gui_main_sweep2"] = layout(node("Node", None, [size(320, 480)], [
        scroll_view("m_pScoller", 10, 100, 300, 300), label("m_pEnergyLow", 160, 80, " "),
        label("m_pOver", 160, 405, "挑战结束"), plain("m_pNodeEnd", 0, 0, 320, 60),
        menu([item("onCloseClick", 295, 385, 40, 30), item("onOverClick", 160, 30, 90, 30)], "m_pNodeMenu"),
    ]))
    out["gui_main_chapter_1"] = layout(node("Node", None, [size(320, 480)], [
        label("m_pSearchCount", 60, 80), label("m_pSearchRecover", 60, 64, " ", 10), label("m_pSearchVipLimit", 250, 64, " ", 10),
        plain("m_pNodeFind", 160, 70, 80, 40),
        menu([node("MenuItemImage", "m_pMenuAuto", [pos(250, 85), size(60, 24), prop("block", "Block", ["onAotuResearchClick", OWNER])],
                   [sprite("", 30, 12, 60, 24)])]),
    ] + [sprite(back, 40 + 70 * i, 420, 60, 40) for i, back in
         enumerate(["m_pItemShopBack", "m_pGerShopBack", "m_pSterShopBack", "m_pCommonShopBack"])]
      + [plain(member, 40 + 70 * i, 420, 60, 40) for i, member in
         enumerate(["chapter_item", "chapter_ger", "chapter_ster", "chapter_common"])]
      + [plain("chapter1%d" % (k + 1), 60 + 100 * (k % 3), 350 - 80 * (k // 3), 80, 70) for k in range(9)]))
    out["obj_chapter1_find"] = layout(node("Node", None, [size(80, 40)], [
        label("now_play_level_text", 0, 26, " ", 10),
        menu([item("onActivityClicked", 0, 0, 80, 36)])]))
    out["obj_chapter1_buy"] = layout(node("Node", None, [size(80, 40)], [
        label("", 0, 26, "购买", 10), menu([item("onActivityClicked", 0, 0, 80, 36)])]))
    out["gui_main_adventure_2"] = layout(node("Node", None, [size(320, 480)], [
        label("m_pRoleExp", 200, 300), label("m_pGerExp", 200, 270), label("m_pCoin", 200, 240),
        plain("m_pNodeCrit", 160, 200, 100, 20, [label("m_pCrit", 50, 10)]),
        plain("m_pNodeFull", 160, 160, 200, 20, [label("", 100, 10, "奇遇已满", 10)]),
    ]), [("Default Timeline", 1.0)])
    out["gui_reward_chapter"] = layout(node("Node", None, [size(320, 480)], [
        label("m_pChapterName", 160, 380), plain("card", 160, 250, 120, 160), label("name", 160, 150),
        button("onCommitClicked", 160, 90, "确定"),
    ]), [("Default Timeline", 0.5)])
    out["gui_reward_chapter2"] = layout(node("Node", None, [size(320, 480)], [
        label("m_pDescription", 160, 380), plain("m_pContainer", 10, 180, 300, 150),
        plain("cellSize", 0, 0, 100, 140, [sprite("ItemIcon", 50, 70, 80, 80), sprite("IconFrame", 50, 70, 90, 90),
                                            label("name", 50, 10, " ", 10)], shown=False),
        menu([], "scrollmenu", 0, 0), plain("invalid", 160, 140, 200, 20, [label("", 100, 10, "无效", 10)]),
        menu([], "m_pMenu"),
        button("onCommitClicked", 160, 90, "确定"),
    ]))
    out["gui_main_adventure_3"] = layout(node("Node", None, [size(280, 300)], [
        sprite("m_pChapterCard", 0, 60, 120, 120), label("m_pChapterName", 0, 130), label("m_pDescribe", 0, -20, " ", 10),
    ] + [sprite("star%d" % i, -60 + 20 * i, 110, 16, 16) for i in range(1, 6)] + [
        plain("m_pNodeGoing", 0, 0, 0, 0, [menu([item("onChapterClick", -70, -110, 90, 30)])]),
        menu([item("onOKClick", 70, -110, 90, 30), item("onGiveUpCilck", 0, -70, 90, 24)]),
    ]), [("find", 0.5)])
    out["gui_main_explore"] = layout(node("Node", None, [size(320, 480)], [
        sprite("background", 160, 240, 320, 480),
        plain("m_pNodeRoot", 0, 0, 320, 480, [
            plain("scroll", 10, 60, 300, 340),
            label("m_pNoExplore", 160, 230, "暂无可找回的奖励", shown=False),
            menu([item("onDetailClick", 60, 430, 80, 30, "m_pDetailBtn"), item("onCloseClick", 270, 430, 50, 30)]),
        ], shown=False),
    ]))
    out["obj_explore_plans"] = layout(node("Node", None, [size(300, 90)], [
        plain("size", 0, 0, 300, 90), plain("icon", 40, 45, 60, 60),
        label("rewardDetail", 150, 75, " ", 10), label("leftTimes", 270, 75, " ", 10),
        plain("rewardCount", 80, 40, 120, 16, [label("rewardType", 60, 8, " ", 10)]),
        plain("rewardCount1", 80, 20, 120, 16, [label("rewardType1", 60, 8, " ", 10)]),
        label("expense", 240, 45),
        menu([item("onRewardClick", 250, 20, 70, 26, "m_pRewardBtn")]),
    ]))
    for suffix in ("", "2"):
        out["gui_useitem_fastcollect" + suffix] = fast_collect()
    for name in ("obj_dungeon_reward", "obj_dungeon_reward3", "obj_dungeon_reward4"):
        out[name] = reward_row(False)
    out["obj_dungeon_reward_2"] = reward_row(True)
    out["obj_dungeon_giveup"] = give_up_row()
    out["gui_shop_buygeneral"] = shop_slots("武将商店")
    out["gui_main_mysteriousshop"] = shop_slots("神秘商店", mysterious_counts())
    out["gui_shop_common"] = shop_slots("奇遇商店", common_currencies())
    out["gui_shop_itemlist"] = item_shop()
    out["gui_result_pve"] = result_pve()
    out["gui_result_gerlvup"] = ger_level_panel()
    out["obj_result_star"] = result_star()
    return out


def chapter_sheet():
    frames = {}
    for i in range(1, 4):
        frames["chapter_%d.png" % i] = {"frame": "{{%d,0},{60,60}}" % (60 * (i - 1)), "offset": "{0,0}",
                                        "rotated": False, "sourceSize": "{60,60}"}
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": "pic_chapter_1.png", "size": "{180,60}"}}


def box_sheet():
    frames = {}
    names = ("pic_bkgfull10_0.png", "pic_bkgfull11_0.png", "obstacle_stone.png", "obstacle_wood.png", "obstacle_fire.png")
    for i, name in enumerate(names):
        frames[name] = {"frame": "{{%d,0},{60,60}}" % (60 * i), "offset": "{0,0}", "rotated": False, "sourceSize": "{60,60}"}
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": "pic_32.png", "size": "{300,60}"}}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.normpath(os.path.join(here, "..", "..", "resources"))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(resources, "ccbfiles")
    os.makedirs(folder, exist_ok=True)
    files = [(os.path.join(folder, name + ".ccbi"), doc) for name, doc in sorted(layouts().items())]
    files.append((os.path.join(resources, "pic_chapter_1.plist"), chapter_sheet()))
    files.append((os.path.join(resources, "pic_32.plist"), box_sheet()))
    for path, doc in files:
        with open(path + ".tmp", "wb") as f:
            plistlib.dump(doc, f, sort_keys=False)
        os.replace(path + ".tmp", path)
        print(path)


if __name__ == "__main__":
    main()
