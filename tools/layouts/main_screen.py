#!/usr/bin/env python3
"""Writes the sample layouts of the main screen into resources/ccbfiles/.

The layouts are property lists in the project's layout format (docs/architecture.md, "Layout
files"). They hold the members and selectors the main scene, the main layer, its icons, the role
header and the home screen bind; pictures are left out (the sample set has none), so sprites carry
a content size of their own. Run it after changing a layout here:

    python3 tools/layouts/main_screen.py
"""
import os
import plistlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
OWNER = 2


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(base, member="", props=(), children=(), custom="", animated=()):
    return {
        "baseClass": base,
        "customClass": custom,
        "memberVarAssignmentName": member,
        "memberVarAssignmentType": OWNER if member else 0,
        "properties": list(props),
        "animatedProperties": list(animated),
        "children": list(children),
    }


def pos(x, y):
    return prop("position", "Position", [float(x), float(y), 0])


def size(w, h):
    return prop("contentSize", "Size", [float(w), float(h), 0])


def visible(on):
    return prop("visible", "Check", bool(on))


def plain(member, x=0, y=0, w=0, h=0, shown=True, children=()):
    props = [pos(x, y)]
    if w or h:
        props.append(size(w, h))
    if not shown:
        props.append(visible(False))
    return node("Node", member, props, children)


def tagged(member, x, y, tag):
    """A plain node with a tag (the guide's markers)."""
    return node("Node", member, [pos(x, y), prop("tag", "Integer", tag)])


def dot(member, x, y, shown=False):
    """A red dot: a small node, hidden until a rule shows it."""
    return plain(member, x, y, 12, 12, shown)


def sprite(member, x, y, w, h, shown=True):
    props = [pos(x, y), size(w, h)]
    if not shown:
        props.append(visible(False))
    return node("Sprite", member, props)


def label(member, text, x, y, font_size=12, shown=True):
    props = [pos(x, y), prop("string", "Text", text), prop("fontName", "FontTTF", "Helvetica"),
             prop("fontSize", "FloatScale", float(font_size))]
    if not shown:
        props.append(visible(False))
    return node("LabelTTF", member, props)


def item(member, selector, x, y, w=60, h=40, children=()):
    return node("MenuItemImage", member, [pos(x, y), size(w, h), prop("block", "Block", [selector, OWNER])],
                children)


def menu(member, items, x=0, y=0):
    return node("Menu", member, [pos(x, y)], items)


def layout(root, sequences=()):
    return {"nodeGraph": root, "sequences": list(sequences)}


def sequence(seq_id, name, length, auto=False):
    return {"name": name, "length": float(length), "autoPlay": auto, "sequenceId": seq_id,
            "chainedSequenceId": -1}


def icon(selector, children=(), sequences=()):
    """One tray icon: its button and the dots it brings."""
    return layout(node("Node", "", [size(50, 60)], [menu("", [item("", selector, 25, 30, 50, 50)])] + list(children)),
                  sequences)


LAYOUTS = {}

# --- the main scene's command bar: six main buttons (groups 1 to 6), the bar, two effects
# The guide's nodes (member "tutorial", tagged by the step table's tag ids): the first step's story
# (2001), and the pointers over the shop button (1001) and the main button (1002).
LAYOUTS["gui_main_command"] = layout(node("Node", "", [size(320, 60)], [
    sprite("m_pMenuBar", 160, 30, 320, 60),
    menu("m_pMenu", [item("button%d" % i, sel, 27 + 53 * i, 30, 50, 50) for i, sel in enumerate(
        ["onMainClicked", "onPVEClicked", "onPVPClicked", "onRoleClicked", "onShopClicked", "onOtherClicked"])]),
    plain("m_pNodeBossEffect", 80, 55, 20, 20),
    plain("m_pNodeEnergyEffect", 240, 55, 20, 20, shown=False),
    tagged("tutorial", 160, 240, 2001),
    tagged("tutorial", 27 + 53 * 4, 30, 1001),
    tagged("tutorial", 27, 30, 1002),
]))

# --- the map behind every screen
LAYOUTS["gui_main_map"] = layout(node("Node", "", [size(320, 480)], [sprite("", 160, 240, 320, 480)]))

# --- the role info header
LAYOUTS["gui_role_header"] = layout(node("Node", "", [pos(0, 400), size(320, 80)], [
    menu("headinfo", [item("", "onCommitClicked", 100, 55, 60, 30), item("", "onBuyEnergeClick", 200, 20, 30, 20),
                      item("", "onChargeClick", 290, 60, 40, 30), item("", "onTalentClick", 70, 20, 30, 30),
                      item("", "onPicClick", 30, 50, 50, 50)]),
    sprite("m_pPicSprite", 30, 50, 50, 50),
    label("roleName", "", 70, 65), label("roleLevel", "1", 70, 45), label("roleVip", "0", 120, 45),
    label("roletotalgold", "0", 200, 65), label("rolecoin", "0", 250, 65), label("rolereputation", "0", 200, 45),
    sprite("spriteExp", 150, 30, 100, 8), label("roleExp", "0/0", 150, 30, 10),
    sprite("spriteEnergy", 150, 15, 100, 10), label("roleEnergy", "0/0", 150, 15, 10),
    label("m_pLabelWorldExp", "0%", 290, 20, 10),
] + [sprite("m_pTalentSprite%d" % i, 70 + 8 * i, 10, 6, 6, shown=(i == 0)) for i in range(6)]))

# --- the main layer
SCROLL_ENTRIES = [
    ("onScrollGerClicked", "m_pNodeGer", "m_pGerNumber"),
    ("onScrollEquipClicked", "m_pNodeEq", "m_pEqNumber"),
    ("onScrollTreasureClicked", "m_pNodeTre", "m_pTreNumber"),
    ("onScrollItemClicked", "m_pNodeItem", "m_pItemNumber"),
    ("onScrollFriendClicked", None, None),
    ("onScrollTeamClicked", "m_pWarningGuild", "m_pWarningGuildText"),
    ("onScrollHomeClicked", "m_pWaringHome", None),
    ("onScrollGerLetterClicked", "m_pWaringGerLetter", "m_pWaringGerLetterText"),
    ("onScrollSettingClicked", None, None),
]
scroll_items = []
scroll_dots = []
for i, (selector, dot_name, text_name) in enumerate(SCROLL_ENTRIES):
    x = 20 + 35 * i
    scroll_items.append(item("", selector, x, 20, 34, 34))
    if dot_name:
        children = [label(text_name, " ", 6, 6, 8)] if text_name else []
        scroll_dots.append(plain(dot_name, x + 12, 32, 12, 12, shown=False, children=children))

LAYOUTS["gui_main_index"] = layout(node("Node", "", [size(320, 480)], [
    menu("", [item("", "onGer%dClick" % (i + 1), 30 + 52 * i, 375, 48, 48) for i in range(6)]),
] + [plain("ger%d" % (i + 1), 30 + 52 * i, 375, 48, 48) for i in range(6)] + [
    plain("main1", 0, 240, 320, 70), plain("main2", 0, 170, 320, 70),
    menu("scrollmenu", scroll_items, 0, 70),
] + scroll_dots + [
    menu("", [item("", "onActivityClicked", 290, 290, 40, 40), item("", "OnClickOpenAuto", 290, 250, 40, 30),
              item("", "onMineInviteClick", 30, 250, 40, 30)]),
    plain("MailPosition", 250, 318, 30, 30), plain("invitePosition", 210, 290, 40, 40),
    plain("reward_title", 170, 290, 40, 40), plain("reward_online", 130, 290, 40, 40),
    plain("mineInvitePos", 30, 280, 40, 40), plain("combakPos", 90, 290, 40, 40),
    plain("fisrtChargePos", 50, 290, 40, 40), plain("m_pSevenconsumePosition", 290, 210, 40, 40),
    plain("m_pNodeSpecialAct", 250, 210, 40, 40), plain("m_pwealth", 210, 210, 40, 40),
    plain("m_pNodeAnniversary", 170, 210, 40, 40), plain("m_pRank", 130, 210, 40, 40),
    menu("", [item("m_pMenuEnhance", "OnClickEnhance", 40, 160, 60, 26),
              item("m_pMenuWelware", "OnClickWalwere", 280, 160, 60, 26)]),
    dot("m_pNodeEnhanceNum", 62, 168), label("m_pLabelEnhanceNum", " ", 62, 168, 8),
    dot("m_pNodeWelwareNum", 302, 168), label("m_pLabelWelwareNum", " ", 302, 168, 8),
    plain("m_pNodeEnhance", 35, 0, 250, 130), plain("m_pNodeWelware", 35, 0, 250, 130),
]))

SHORTCUTS = {
    "obj_index_main_1": [("onBattleClicked", "m_pNodeNormal", "m_pNormalNotice", "5级开启"),
                         ("onContactClicked", "m_pNodeAdventure", "m_pAdventureNotice", "8级开启"),
                         ("onHuLaoClicked", "m_pNodeCarbon", "m_pCarbornNotice", "20级开启")],
    "obj_index_main_2": [("onPVPRankClicked", "m_pNodePvp", "m_pPvpNotice", "10级开启"),
                         ("onPVPTreasureClicked", "m_pNodePlunder", "m_pPlunderNotice", "12级开启"),
                         ("onPVPKingClicked", "m_pNodePvpKing", "m_pPvpKingNotice", "30级开启")],
}
for name, entries in SHORTCUTS.items():
    children = [menu("", [item("", sel, 55 + 105 * i, 35, 100, 60) for i, (sel, _, _, _) in enumerate(entries)])]
    for i, (_, lock, notice, text) in enumerate(entries):
        children.append(plain(lock, 55 + 105 * i, 35, 100, 60, shown=False,
                              children=[label(notice, text, 50, 30, 10)]))
    LAYOUTS[name] = layout(node("Node", "", [size(320, 70)], children))

LAYOUTS["obj_reward_charts"] = icon("OnChartsClick", [dot("m_pNodeChartsNum", 40, 50)])
LAYOUTS["obj_reward_title"] = icon("onTitleRewardClicked", [], [sequence(0, "Default Timeline", 1.0, True)])
LAYOUTS["obj_reward_invent"] = icon("onInviteClicked", [dot("m_pNodeInviteEfc", 40, 50)],
                                    [sequence(0, "Default Timeline", 1.0, True)])
LAYOUTS["obj_index_oldcomeback"] = icon("OnOldUserReturnClick")
LAYOUTS["obj_index_fristdouble"] = icon("onFisrtChargeClick")
LAYOUTS["obj_index_special"] = layout(node("Node", "", [size(50, 60)], [
    menu("", [item("m_pSpecialActivityMenu", "OnClickSpecial", 25, 30, 50, 50)]),
    dot("m_pNodeSpecialEffect", 40, 50)]))
LAYOUTS["obj_reward_sevenconsume"] = icon("OnClickSevenConsume", [dot("m_pNodeSevenNum", 40, 50)])
LAYOUTS["obj_index_wealth"] = icon("OnClickMammon")
LAYOUTS["obj_index_threeyear"] = icon("OnClickAnniversary", [dot("m_pNodeAnniversaryWarn", 40, 50)])
LAYOUTS["obj_general_add"] = layout(node("Node", "", [size(48, 48)], [sprite("", 24, 24, 40, 40)]))
LAYOUTS["obj_general_locked"] = layout(node("Node", "", [size(48, 48)], [label("m_pInfo", "", 24, 24, 10)]))

# --- the icons of the two trays (xml/index_icon.xml names them)
TRAY_ICONS = {
    "obj_index_icon_factory": ("onFactorySystemClicked",
                               [dot("m_pNodeFctSysEfc", 40, 50), label("m_pLabelTime", "", 25, 5, 8, shown=False)]),
    "obj_index_icon_evolution": ("onEvolutClick", []),
    "obj_index_icon_explore": ("OnClickExplore", [dot("m_pNodeExploreEffect", 40, 50)]),
    "obj_index_icon_precious": ("OnClickPrecious", []),
    "obj_index_icon_task": ("OnClickOpenMission", [dot("m_pNodeMissionEffect", 40, 50), label("m_pTaskNum", " ", 40, 50, 8)]),
    "obj_index_icon_achievement": ("OnClickAchievement", [dot("m_pNodeAchievementNum", 40, 50)]),
    "obj_index_icon_sign": ("OnClickSign", [dot("m_pNodeSignEfc", 40, 50)]),
    "obj_index_icon_daily": ("onDailyRewardClicked", [dot("m_pNodeDailyNum", 40, 50), label("m_pDailyNum", " ", 40, 50, 8)]),
    "obj_index_icon_coin": ("OnClickOpenCoin", [dot("m_pNodeCoinNum", 40, 50), dot("m_pNodeCoinEfc", 25, 30)]),
    "obj_index_icon_levelup": ("onLevelRewardClicked",
                               [dot("m_pNodeRewardLvUpNum", 40, 50), label("m_pLabelRewardLvUpNum", " ", 40, 50, 8)]),
}
for name, (selector, children) in TRAY_ICONS.items():
    seqs = [sequence(0, "Default Timeline", 1.0, True)]
    if name == "obj_index_icon_levelup":
        seqs.append(sequence(1, "full", 1.0))
    LAYOUTS[name] = icon(selector, children, seqs)

# --- the home screen and its map
LAYOUTS["gui_main_homeland"] = layout(node("Node", "", [size(320, 480)], [
    node("Scale9Sprite", "m_pScroBg", [pos(0, 40), size(320, 360)]),
    plain("m_pScroll", 0, 40, 320, 360),
    menu("", [item("", "onCloseClick", 290, 440, 50, 40)]),
]))
BUILDINGS = [("GerLetter", "onGerLetterClick", "m_pWarningGerLetter"),
             ("Mining", "onMiningClick", "m_pWarningMining"),
             ("Terrace", "onTerraceClick", "m_pWarningTerrace"),
             ("Achievement", "onAchievementClick", "m_pWariningAchievement"),
             ("Bounty", "onBountyClick", "m_pWarningBounty"),
             ("Barrack", "onBarrackClick", "m_pWarningBarrack"),
             ("Furnace", "onFurnaceClick", "m_pWarningFurnace")]
map_items = []
map_children = [plain("m_pNodeSize", 0, 0, 320, 800)]
for i, (name, selector, warning) in enumerate(BUILDINGS):
    x, y = 80 + 160 * (i % 2), 720 - 100 * i
    map_items.append(item("m_pItem" + name, selector, x, y, 100, 80))
    map_children += [sprite("m_p%sTipBack" % name, x, y - 45, 90, 20, shown=False),
                     label("m_p%sTip" % name, "", x, y - 45, 10), dot(warning, x + 45, y + 35)]
LAYOUTS["obj_homeland_map"] = layout(node("Node", "", [size(320, 800)], [menu("scroller", map_items)] + map_children))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, document in sorted(LAYOUTS.items()):
        with open(os.path.join(ROOT, name + ".ccbi"), "wb") as f:
            plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=False)
    print("wrote %d layouts to %s" % (len(LAYOUTS), os.path.normpath(ROOT)))


if __name__ == "__main__":
    main()
