#!/usr/bin/env python3
"""Writes the sample layouts of the line-up page into resources/ccbfiles/.

"gui_main_general_0" is the page's frame (tabs, fight power, the talents and assistants buttons),
"gui_main_embattle" the six positions (anchors, touch areas, names, levels, add markers, lock
texts), the six lieutenant holders and the buttons acting on the current position, with its
"open" timeline. "gui_general_equipment" is the equipment page (head strip, card pages, one general's items,
treasures or lieutenant boxes, and its buttons). All are drawn from their lower left corner in the design area between the
role header and the command bar. Run it after changing a layout here:

    python3 tools/layouts/lineup_layouts.py
"""
from layoutkit import write_all
from layoutkit import control
from main_screen import ROOT, item, label, layout, menu, node, plain, pos, sequence, size, sprite

LAYOUTS = {}


def marker(member, x, y):
    """An add marker: a menu item image outside any menu (it only shows)."""
    return node("MenuItemImage", member, [pos(x, y), size(30, 30)])


# --- the frame: tabs, power, bonus, talents and assistants
LAYOUTS["gui_main_general_0"] = layout(node("Node", "", [size(320, 480)], [
    menu("", [item("m_pMainTeamMenu", "onMainTeamClick", 40, 385, 70, 28),
              item("m_pSpareTeam1Menu", "onSpareTeam1Click", 110, 385, 70, 28),
              item("m_pSpareTeam2Menu", "onSpareTeam2Click", 180, 385, 70, 28),
              item("", "onCoverSpareTeamClick", 270, 385, 60, 28),
              item("", "onClickMajesty", 205, 355, 45, 25),
              item("", "onClickGerAssistant", 255, 355, 45, 25),
              item("", "onCloseClicked", 300, 355, 35, 25)]),
    plain("m_pTeamInfoNode", 0, 345, 100, 20, children=[label("text_attackCount", "0", 50, 10)]),
    plain("m_pSpareTeamInfoNode", 0, 345, 100, 20, shown=False, children=[label("text_spareAttackCount", "0", 50, 10)]),
    plain("m_pLiTeamBuffInfo", 100, 345, 80, 20, children=[label("m_pAddAttck", "0.0%", 20, 10, 10),
                                                           label("m_pAddHp", "0.0%", 60, 10, 10)]),
    plain("m_pNodeMajestyEffect", 205, 370, 10, 10),
    plain("m_pNodeGerAssisEffect", 255, 370, 10, 10),
]))

# --- the positions: cards of 60 x 85 (half size) from the anchors' lower left corners
COLUMNS = (25, 130, 235)
ROWS = (255, 160)
ANCHORS = [(COLUMNS[i % 3], ROWS[i // 3]) for i in range(6)]
children = [menu("menu_SelectGer", [item("", "ger%dChange" % (i + 1), x + 30, y + 42, 60, 85)
                                    for i, (x, y) in enumerate(ANCHORS)])]
for i, (x, y) in enumerate(ANCHORS):
    children += [plain("ger%d" % (i + 1), x, y),
                 label("txt_ger%d" % (i + 1), "", x + 30, y - 6, 10),
                 label("txt_gerlv%d" % (i + 1), "", x + 52, y + 78, 9),
                 marker("m_pItem%d" % (i + 1), x + 30, y + 42),
                 label("m_pLock%d" % i, "", x + 30, y + 42, 10)]
children += [plain("m_pNodeAid%d" % i, 30 + 52 * i, 118) for i in range(6)]
children += [plain("m_pLibox", 160, 118),
             menu("", [item("", sel, 35 + 60 * i, 75, 55, 25) for i, sel in enumerate(
                 ["onGerClicked", "onDetailClicked", "onQualityClicked", "onLevelClicked", "onEquipClicked2"])])]
LAYOUTS["gui_main_embattle"] = layout(node("Node", "", [size(320, 480)], children), [sequence(0, "open", 0.3)])


# --- the equipment page: strip on top, pages under it, the general's blocks and buttons
def slots(holder, name, selector, x0, y, count=3):
    out, items = [], []
    for k in range(count):
        x = x0 + 50 * k
        out += [plain(holder % (k + 1), x, y, 40, 40), label(name % (k + 1), "", x + 20, y - 8, 9)]
        items.append(item("", selector % (k + 1), x + 20, y + 20, 40, 40))
    return out, items


equip, equip_items = slots("item%d", "itemname%d", "onWeapon%dClick", 170, 230)
bao, bao_items = slots("baoitem%d", "baoitem%dname", "onBao%dClick", 170, 170)
covers = [plain("m_pNodeLimit%d" % lv, 170 + 50 * k, 170, 40, 40) for k, lv in enumerate((20, 30, 40))]
LAYOUTS["gui_general_equipment"] = layout(node("Node", "", [size(320, 480)], [
    plain("m_pNodeScroller", 10, 395, 300, 60, shown=False),
    sprite("m_pSpLeft", 5, 425, 10, 20), sprite("m_pSpRight", 315, 425, 10, 20),
    plain("m_pNodeScrollGerIdle", 290, 450, 12, 12), label("m_pLabelGerIdleNum", "", 296, 456, 9),
    plain("m_pScoller", 10, 170, 150, 210),
    menu("menu", [item("", "onCardClick", 85, 275, 150, 210)]),
    label("m_pGerName", "", 240, 370, 12), label("m_pLevel", "", 300, 370, 10),
    ] + [sprite("star%d" % (k + 1), 180 + 16 * k, 350, 14, 14) for k in range(8)] + [
    plain("m_pNodeMainInfo", 170, 285, 140, 55, children=[
        label("m_pAttack", "", 30, 45, 10), label("m_pLife", "", 90, 45, 10), label("m_pFightPower", "", 60, 30, 10),
        label("m_pAidAddAtk", "", 30, 12, 9), label("m_pAidAddHp", "", 90, 12, 9),
        label("m_pGerLetterRankName", "", 70, 0, 9)]),
    plain("m_pNodeAidInfo", 170, 285, 140, 55, children=[
        label("m_pAidFightPower", "", 60, 30, 10), label("m_pGerLetterRankName2", "", 70, 0, 9)]),
    plain("node_equipment", 0, 0, children=equip + [menu("", equip_items)]),
    plain("node_treasure", 0, 0, children=bao + covers + [menu("", bao_items)]),
    plain("node_libox", 170, 160, 140, 60, children=[
        label("m_pSpecailName", "", 20, 50, 9), plain("m_pNodeSpecial", 0, 20, 30, 30), label("m_pLabelIsAcive", "", 20, 10, 9),
        label("m_pAddAttakName", "", 65, 50, 9), plain("m_pNodeAddAtk", 50, 20, 30, 30),
        label("m_pLabelAddAttak", "", 65, 10, 9), label("m_pAddAtkAid", "", 65, 0, 9),
        label("m_pAddHpName", "", 115, 50, 9), plain("m_pNodeAddHp", 100, 20, 30, 30),
        label("m_pLabelHp", "", 115, 10, 9), label("m_pAddHpAid", "", 115, 0, 9),
        label("m_pLabelFigterCovert", "", 70, -10, 9)]),
    ] + [plain(m, 0, 0, 8, 8, shown=False) for m in (
        "m_pNodeWeapon", "m_pNodeEquip", "m_pNodeHorse", "m_pNodeTreasure1", "m_pNodeTreasure2",
        "m_pNodeTreasure3", "m_pNodeUpgrade", "m_pNodeEnhance", "m_pNodeStar")] + [
    ] + [label("destinyName%d" % (k + 1), "", 30 + 60 * k, 140, 9) for k in range(5)] + [
    plain("m_pMainGerCmd", 0, 0, children=[menu("", [
        item("", sel, 35 + 62 * i, 110, 58, 25) for i, sel in enumerate(
            ["onTeamClick", "onLevelUpClick", "onQualityUpClick", "onChangeClick"])])]),
    plain("m_pNodeLiCmd", 0, 0, children=[menu("", [
        item("", sel, 35 + 62 * i, 80, 58, 25) for i, sel in enumerate(
            ["onResetClick", "onAddHpClick", "onSuperGerClick"])])]),
    plain("m_pNodeGerStarMain", 0, 0, children=[menu("", [item("", "onSuperStarClick", 270, 80, 58, 25)])]),
    plain("m_pNodeGerStarAid", 280, 350, 10, 10),
    node("Menu", "m_pMenuRune", [pos(0, 0)], [item("", "onRuneClick", 210, 80, 50, 25)]),
    control("onGerUniqueSkillClick", 80, 50, "Skill", member="m_pBtnGerUniqueSkill", w=70, h=25),
]))


# --- one read-only page of another player's general (the compare view's pages)
def general_page(extra=(), menu_items=(), menu_member="menu"):
    """The shared body of the one-general equipment layouts, drawn in a 300 x 260 page."""
    eq, eq_items = slots("item%d", "itemname%d", "onWeapon%dClick", 160, 150)
    tr, tr_items = slots("baoitem%d", "baoitem%dname", "onBao%dClick", 160, 90)
    lim = [plain("m_pNodeLimit%d" % lv, 160 + 50 * k, 90, 40, 40) for k, lv in enumerate((20, 30, 40))]
    return [
        plain("gerCard", 70, 120, 120, 160),
        menu(menu_member, [item("", "onCardClick", 70, 130, 120, 160)] + list(menu_items)),
        label("m_pGerName", "", 220, 245, 12), label("m_pLevel", "", 290, 245, 10),
    ] + [sprite("star%d" % (k + 1), 165 + 16 * k, 228, 14, 14) for k in range(8)] + [
        label("m_pAttack", "", 190, 210, 10), label("m_pLife", "", 250, 210, 10),
        label("m_pFightPower", "", 220, 198, 10),
        label("m_pAidAddAtk", "", 190, 186, 9), label("m_pAidAddHp", "", 250, 186, 9),
        plain("node_equipment", 0, 0, children=eq + [menu("", eq_items)]),
        plain("node_treasure", 0, 0, children=tr + lim + [menu("", tr_items)]),
    ] + [label("destinyName%d" % (k + 1), "", 30 + 60 * k, 20, 9) for k in range(5)] + list(extra)


LAYOUTS["gui_equip_gerneral3"] = layout(node("Node", "", [size(300, 260)], general_page()))

# --- the compare view: title, strip of heads, pages, back button
LAYOUTS["gui_result_compareteam2"] = layout(node("Node", "", [size(320, 480)], [
    label("text_tile", "", 160, 440, 14),
    plain("m_pNodeScroller", 10, 360, 300, 60, shown=False),
    sprite("m_pSpLeft", 5, 390, 10, 20), sprite("m_pSpRight", 315, 390, 10, 20),
    plain("m_pScoller", 10, 90, 300, 260),
    control("onBackClicked", 160, 50, "Back", w=80, h=30),
]))

# --- the one-general equipment screens: a line-up general, a lieutenant
def commands(member, selectors, y, shown=False):
    return plain(member, 0, 0, shown=shown, children=[menu("", [
        item("", sel, 40 + 62 * i, y, 58, 25) for i, sel in enumerate(selectors)])])


MAIN_CMD = commands("m_pMainGerCmd", ["onLevelUpClick", "onQualityUpClick", "onChangeClick", "onSuperStarClick"], 330)
LI_CMD = commands("m_pNodeLiCmd", ["onResetClick", "onAddHpClick", "onChangeClick"], 330)
LIBOX = plain("node_libox", 150, 40, 140, 40, shown=False, children=[
    label("m_pSpecailName", "", 20, 35, 9), plain("m_pNodeSpecial", 0, 10, 25, 25), label("m_pLabelIsAcive", "", 20, 0, 9),
    label("m_pAddAttakName", "", 65, 35, 9), plain("m_pNodeAddAtk", 50, 10, 25, 25), label("m_pLabelAddAttak", "", 65, 0, 9),
    label("m_pAddHpName", "", 115, 35, 9), plain("m_pNodeAddHp", 100, 10, 25, 25), label("m_pLabelHp", "", 115, 0, 9),
    label("m_pLabelFigterCovert", "", 70, -10, 9)])
LAYOUTS["gui_equip_gerneral"] = layout(node("Node", "", [size(320, 360)], general_page([MAIN_CMD])))
LAYOUTS["gui_equip_gerneral2"] = layout(node("Node", "", [size(320, 360)], general_page([LI_CMD, LIBOX])))

# --- the unique-skill screen: heads on top, four pieces, the god item and the skill
def piece(k):
    x = 20 + 75 * k
    return [plain("m_pPicIcon%d" % (k + 1), x, 250, 50, 50), plain("m_pActive%d" % (k + 1), x, 300, 12, 12),
            label("m_pPicName%d" % (k + 1), "", x + 25, 240, 9),
            label("m_pPicPro1o%d" % (k + 1), "", x + 25, 228, 8), label("m_pPicPro2o%d" % (k + 1), "", x + 25, 218, 8),
            label("m_pPicNum%d" % (k + 1), "", x + 25, 205, 9),
            control("onPicCompose%d" % (k + 1), x + 25, 185, "Compose", member="m_pComposeBtn%d" % (k + 1), w=60, h=22)]


LAYOUTS["gui_general_uniqueskill"] = layout(node("Node", "", [size(320, 480)], [
    plain("m_pScroll", 10, 360, 300, 60),
    sprite("m_pLeft", 5, 390, 10, 20), sprite("m_pRight", 315, 390, 10, 20),
    plain("m_pNodeGodItem", 0, 0, children=[plain("m_pGodItemIcon", 130, 100, 60, 60),
                                             label("m_pGodItemName", "", 160, 90, 11)]),
    plain("m_pEffect", 130, 100, 60, 60, shown=False),
    plain("m_pEffectGodItem1", 130, 100, 60, 60, shown=False), plain("m_pEffectGodItem2", 130, 100, 60, 60, shown=False),
    label("m_pSkillName", "", 160, 70, 11), label("m_pSkillDes", "", 160, 55, 9),
    menu("", [item("", "onCloseClick", 280, 30, 50, 30)]),
] + [n for k in range(4) for n in piece(k)]))

# --- the assistant page: three slots with cards, skills, locks, the item buttons and the re-roll
assist = [label("m_pTitle", "", 160, 330, 13)]
for i in range(3):
    d, x = i + 1, 20 + 100 * i
    assist += [
        plain("m_pShowNode%d" % d, x, 180, 80, 120),
        plain("m_pNode%d" % d, x + 10, 200),
        label("m_pLevelLimit%d" % d, "", x + 40, 250, 9),
        menu("m_pGerSelMenu%d" % d, [item("m_pGerSelMenuItem%d" % d, "onGerSelMenuClick%d" % d, x + 40, 245, 70, 90)]),
        plain("m_pInfoPannel%d" % d, x, 175, 80, 20, children=[label("m_pGerName%d" % d, "", 30, 10, 9),
                                                             label("m_pGerLevel%d" % d, "", 70, 10, 9)]),
        label("m_pGerSkillName%d" % d, "", x + 40, 160, 9), label("m_pGerSkillDes%d" % d, "", x + 40, 148, 8),
        plain("m_pNodeLock%d" % d, 0, 0, children=[menu("", [item("m_pLock%d" % d, "onLockClick%d" % d, x + 65, 160, 24, 24)])]),
        control("onGerSkillChooseClick%d" % d, x + 40, 120, "Item", w=60, h=22),
    ]
assist += [plain("m_pNodeRefresh", 0, 60, 320, 40, children=[
    label("m_pRefreshCost", "", 100, 20, 10), label("m_pRefreshLeft", "", 100, 5, 9, shown=False),
    control("onRefreshClick", 230, 20, "Refresh", member="m_pRefreshButton", w=80, h=26)])]
LAYOUTS["gui_main_embattle2"] = layout(node("Node", "", [size(320, 480)], assist), [sequence(0, "open", 0.3)])

# --- the assistant item page
LAYOUTS["gui_main_backup"] = layout(node("Node", "", [size(320, 480)], [
    label("m_pTitle", "", 160, 330, 13),
    plain("m_pItem", 40, 230, 60, 60), label("m_pItemName", "", 70, 220, 10),
    label("m_pCurDestiny", "", 170, 270, 10), label("m_pNextDestiny", "", 250, 270, 10),
    label("m_pCurProperty", "", 170, 240, 10), label("m_pNextProperty", "", 250, 240, 10),
    menu("", [item("", "onEquipChange", 70, 180, 70, 26)]),
    control("onItemEnhanceClick", 170, 180, "Forge", w=70, h=26),
    control("onCloseClicked", 250, 180, "Back", w=60, h=26),
]))

# --- the lieutenant's attribute boxes and their help
def lock_row(selectors, y=250, x=270):
    return [plain("m_pNodeLock%d" % k, 0, 0, children=[menu("", [item(m, sel, x, y - 50 * k, 26, 26)])])
            for k, (m, sel) in enumerate(zip(("m_pSpLock", "m_pAtkLock", "m_pHpLock"), selectors))]


single = [label("m_pTitle", "", 160, 330, 13)]
for k, (stars, y) in enumerate((("m_pSStar%d", 250), ("m_pAtkStar%d", 200), ("m_pHStar%d", 150))):
    single += [plain("m_pNode%d" % k, 30, y - 15, 30, 30), plain("m_pPar%d" % k, 30, y - 15, 30, 30, shown=False)]
    single += [sprite(stars % i, 150 + 14 * i, y - 12, 12, 12) for i in range(5)]
single += [label("m_pLabelSpecialName", "", 100, 250, 10),
           label("m_pAtkName", "", 90, 200, 10), label("m_pAtkNum", "", 130, 188, 10),
           label("m_pHpName", "", 90, 150, 10), label("m_pHpNum", "", 130, 138, 10)]
single += lock_row(("onLockSpecialClick", "onLockAtkClick", "onLockHpClick"))
single += [plain("m_pFree", 0, 0, children=[label("m_pFreeTimes", "", 160, 110, 10),
                                             menu("", [item("", "onFreeRefreshClick", 100, 80, 70, 26)])]),
           plain("moneyRefresh", 0, 0, children=[menu("", [item("", "onRefreshClick", 100, 80, 70, 26)])]),
           menu("", [item("", "onBatRefreshClick", 200, 80, 70, 26)]),
           label("m_pCostInfo", "", 160, 60, 9), label("m_pItemNum", "", 80, 40, 9), label("m_pGold", "", 240, 40, 9),
           control("onBackClick", 160, 20, "Back", w=60, h=24)]
LAYOUTS["gui_main_propertyrefresh"] = layout(node("Node", "", [size(320, 480)], single))

batch = [plain("m_pNode0", 20, 290, 40, 40)]
batch += [label("m_pLabelSpecialName", "", 120, 320, 10), label("m_pSpecialName", "", 120, 305, 9),
          label("m_pAtkName", "", 90, 290, 9), label("m_pLabelAtkNum", "", 150, 290, 9),
          label("m_pHpName", "", 200, 290, 9), label("m_pLabelHpNum", "", 250, 290, 9)]
batch += [plain("m_pPar%d" % k, 20 + 40 * k, 330, 10, 10, shown=False) for k in range(3)]
# The locks stand right of the candidates' pick buttons (x 235 to 285), which would cover them.
batch += lock_row(("onLockSpecialRoleClick", "onLockAtkClick", "onLockHpClick"), y=330, x=300)
for n in range(10):
    y = 250 - 28 * (n % 5)
    batch += [plain("refresh%d" % (n + 1), 0, y, 320, 26, shown=False, children=[
        label("m_pLabelSpecialName%d" % (n + 1), "", 60, 13, 9), label("m_pLabelSpecialAttr%d" % (n + 1), "", 140, 13, 9),
        label("m_pLabelSpecialHP%d" % (n + 1), "", 200, 13, 9),
        menu("", [item("onUseThisAttr%d" % (n + 1), "onUseThisAttr%d" % (n + 1), 260, 13, 50, 22)])])]
batch += [menu("", [item("", "onBatRefreshClick", 90, 80, 70, 26), item("", "onSaveClick", 170, 80, 70, 26)]),
          label("m_pCostInfo", "", 160, 60, 9), label("m_pItemNum", "", 80, 40, 9), label("m_pGold", "", 240, 40, 9),
          control("onBackClick", 250, 20, "Back", w=60, h=24)]
LAYOUTS["gui_main_propertyrefresh_01"] = layout(node("Node", "", [size(320, 480)], batch))

LAYOUTS["gui_ger_helpinfo"] = layout(node("Node", "", [size(320, 480)], [
    label("", "help", 160, 260, 11), menu("", [item("", "onCloseClicked", 160, 120, 70, 28)])]))


if __name__ == "__main__":
    write_all(LAYOUTS, ROOT)
