#!/usr/bin/env python3
"""Writes the sample layouts of the general views into resources/ccbfiles/, and the frame sheet
"pic_1.plist" (camp icons, quality, elite and tab frames; no picture behind them) into resources/.

The icon, the card, the list with its rows, the feeding list, the skill row, the detail popup
and the slot node's eight layouts (the list's sale row is tools/layouts/item_views.py's). Rows,
slot nodes and icons are drawn around their origin (their holder puts them at a cell's or a slot's
middle); screens and cards from their lower left corner. Only one action group of a row shows at a time, so their buttons may share a place.
Run it after changing a layout here:

    python3 tools/layouts/general_views.py
"""
import os
import plistlib

from main_screen import OWNER, ROOT, item, label, layout, menu, node, plain, pos, prop, sequence, size, sprite

SHEET = "pic_1.plist"
RESOURCES = os.path.normpath(os.path.join(ROOT, ".."))
# Frame names and sizes (points): camp icons, the icon's quality and elite frames, the card's
# quality and elite frames, the detail popup's tab frames.
FRAMES = ([("ico_camp_%d.png" % i, 24, 24) for i in range(4)] +
          [("pic_bkg_item_quality_%d.png" % i, 60, 60) for i in (1, 2)] +
          [("pic_icon_elite_%d.png" % i, 60, 60) for i in (1, 2, 3)] +
          [("pic_card_elite_%d.png" % i, 120, 170) for i in (1, 2, 3)] + [("pic_card_quality.png", 120, 170)] +
          [("btn_tab_%s.png" % k, 70, 28) for k in ("normal", "select", "disabled")])


def fx(member, text, x, y, font_size=10, shown=True):
    """A label with shadow (LabelFX)."""
    n = label(member, text, x, y, font_size, shown)
    n["customClass"] = "LabelFX"
    return n


def framed(member, x, y, w, h, frame, shown=True):
    n = sprite(member, x, y, w, h, shown)
    n["properties"].append(prop("displayFrame", "SpriteFrame", [SHEET, frame]))
    return n


def tab(member, selector, x, y):
    """A tab button with its three frames; no selector when it is only shown."""
    n = item(member, selector, x, y, 70, 28)
    if not selector:
        n["properties"] = [p for p in n["properties"] if p["name"] != "block"]
    n["properties"] += [prop("normalSpriteFrame", "SpriteFrame", [SHEET, "btn_tab_normal.png"]),
                        prop("selectedSpriteFrame", "SpriteFrame", [SHEET, "btn_tab_select.png"]),
                        prop("disabledSpriteFrame", "SpriteFrame", [SHEET, "btn_tab_disabled.png"])]
    return n


def button(selector, x, y, title, w=70, h=30):
    return node("ControlButton", "", [pos(x, y), prop("title|1", "String", title),
                                      prop("titleTTFSize|1", "FloatScale", 12.0), prop("preferedSize", "Size", [float(w), float(h), 0]),
                                      prop("ccControl", "BlockCCControl", [selector, OWNER, 32])], custom="ButtonWithFX")


def marks(x, y):
    return [plain("m_pUniqueSkillInActive", x, y, 12, 12, shown=False), plain("m_pUniqueSkillActive", x, y, 12, 12, shown=False)]


LAYOUTS = {}

# --- the icon (around its origin, 60 x 60)
LAYOUTS["obj_general_icon"] = layout(node("Node", "", [], [
    framed("sprite_quality", 0, 0, 60, 60, "pic_bkg_item_quality_1.png"),
    sprite("sprite_face", 0, 0, 52, 52),
    framed("m_pElite", 0, 0, 60, 60, "pic_icon_elite_1.png", shown=False),
    sprite("sprite_elite", 22, 22, 14, 14, shown=False),
    fx("text_level", "1", -16, -22), fx("text_rank", "", 18, -22),
    menu("m_pmenu", [item("", "onIconClick", 0, 0, 60, 60)]),
] + marks(-22, 22)))

# --- the slot node made from a type id (around its origin)
LAYOUTS["obj_general_icon2"] = layout(node("Node", "", [], [
    framed("sprite_quality", 0, 0, 60, 60, "pic_bkg_item_quality_1.png"),
    sprite("sprite_face", 0, 0, 52, 52),
    framed("m_pElite", 0, 0, 60, 60, "pic_icon_elite_1.png", shown=False),
    plain("m_pNodActive", -30, -30, 60, 60), plain("m_pNodeSelect", -30, -30, 60, 60, shown=False),
    menu("m_pmenu", [item("", "onIconClick", 0, 0, 60, 60)]),
] + marks(-22, 22)))


def card(first):
    """The card from its lower left corner: the picture first, the quality frame is the card."""
    children = [sprite("m_pCardFace", 60, 85, 112, 162),
                framed("m_pQuallity", 60, 85, 120, 170, "pic_card_quality.png"),
                framed("m_pCountry", 16, 154, 24, 24, "ico_camp_0.png"),
                framed("m_pElite", 60, 85, 120, 170, "pic_card_elite_1.png", shown=False),
                plain("nodesize", 0, 0, 120, 170)]
    children += [sprite("star%d" % n, 20 + 20 * (n - 1), 12, 16, 16) for n in range(1, 6)]
    children.append(plain("m_pNumNode", 30, 24, 60, 20, children=[label("m_pNumLable", "", 30, 10, 12)]))
    name_y = 180 if first else 150
    children.append(fx("m_pGerName", "", 60, name_y, 12))
    children += marks(104, 154)
    return layout(node("Node", "", [size(120, 170)], children))


LAYOUTS["obj_general_card"] = card(False)
LAYOUTS["obj_general_card3"] = card(True)

# --- a list row (around its origin, 300 x 80): icon, texts, stars, marks and the action groups
ROW_ACTIONS = [
    ("m_pNodeNomal", [item("", "onEnhanceClick", 85, 0, 50, 30), item("", "onUpdateClick", 130, 0, 40, 30)]),
    ("m_pNodeSale", [item("", "onSoldClick", 115, 0, 60, 40)]),
    ("m_pNodeChange", [item("", "onChangeClick", 115, 0, 60, 40)]),
    ("m_pNodeChoose", [item("", "onChooseClick", 115, 0, 60, 40)]),
    ("m_pNodeChooseNone", [item("", "onChooseNoneClick", 115, 0, 60, 40)]),
]
row_children = [
    sprite("sprite_back", 0, 0, 300, 80),
    plain("size", -150, -40, 300, 80),
    plain("node_icon", -110, 0, 64, 64),
    menu("", [item("", "onGerClick", -110, 0, 64, 64)]),
    label("level_name", "", -10, 22, 12), label("text_attack", "0", -30, -20, 10), label("text_hp", "0", 30, -20, 10),
    sprite("sprite_country", -60, 28, 16, 16),
    sprite("sprite_inbattle", -130, 28, 24, 14, shown=False),
    sprite("sprite_inmission", -130, -28, 24, 14, shown=False),
    plain("m_pNoticeEnhance", -80, 30, 10, 10, shown=False), plain("m_pNoticeUpgrade", -70, 30, 10, 10, shown=False),
] + [sprite("star%d" % n, -60 + 12 * n, 2, 10, 10) for n in range(1, 9)]
for member, items in ROW_ACTIONS:
    extra = []
    if member == "m_pNodeSale":
        extra = [label("m_pLabelSel", "", 115, 24, 10), sprite("onSoldSelect", 115, 0, 20, 20, shown=False)]
    if member == "m_pNodeChoose":
        extra = [sprite("onSoldSelect2", 115, 0, 20, 20, shown=False)]
    row_children.append(plain(member, 0, 0, shown=False, children=[menu("", items)] + extra))
LAYOUTS["obj_general_unit"] = layout(node("Node", "", [], row_children), [sequence(0, "Default Timeline", 1.0)])

# --- a skill row (around its origin, 280 x 60)
LAYOUTS["obj_skill_unit"] = layout(node("Node", "", [], [
    plain("cellSize", -140, -30, 280, 60),
    label("skillname", "", -60, 16, 12), label("skillactivity", "", 90, 16, 10), label("skilldes", "", 0, -10, 10),
]))


def at(x, y, kind):
    """A position of a kind: 1 from the parent's upper left, 4 percent of its size."""
    return prop("position", "Position", [float(x), float(y), kind])


def centred_area(member, w, h):
    """A scroll area 80 points above the bottom of a 320 x 480 frame centred in the screen: the
    screen-height fit grows it by what the taller screen adds above and below that frame."""
    return node("Node", "", [at(50, 50, 4), prop("anchorPoint", "Point", [0.5, 0.5]), size(320, 480)],
                [plain(member, 10, 80, w, h)])


def full_screen(children):
    return node("Node", "", [prop("contentSize", "Size", [100.0, 100.0, 1])], children)


def general_list(full):
    """The list over the whole screen: bars at the top and the bottom edges, the table between."""
    children = [
        centred_area("scrollsize", 300, 320),
        node("Node", "m_pSelectNode", [at(0, 65, 1)], [menu("", [
            item("m_pGerStarMenuItem", "onGerStarClick", 60, 0, 70, 26),
            item("m_pGerRankMenuItem", "onGerRankClick", 140, 0, 70, 26),
            item("m_pGerLevelMenuItem", "onGerLevelClick", 220, 0, 70, 26)])]),
        node("LabelTTF", "chapterText", [at(160, 50, 1), prop("string", "Text", ""), prop("fontSize", "FloatScale", 10.0),
                                         prop("visible", "Check", False)]),
        plain("m_pSelectAllNode", 250, 30, 60, 30, shown=False),
        label("m_pGerLevelLabel", "", 150, 30, 10),
        node("Node", "", [at(0, 25, 1)], [button("onListCloseClick", 290, 0, "X", 40, 30)]),
    ]
    if full:
        children += [
            label("now_show_node", "0", 60, 30, 12),
            node("Node", "", [at(0, 25, 1)], [
                menu("", [tab("Preson", "OnClickPreson", 40, 0), tab("Union", "OnClickUnion", 110, 0),
                          item("", "onLevelUpClicked", 175, 0, 50, 30), item("", "onQualityUpClicked", 230, 0, 50, 30)]),
                plain("nodePiece", 80, -15, 60, 30),
                plain("m_pNodeGer", 135, 10, 12, 12, children=[label("m_pGerNumber", "", 6, 6, 8)])]),
            menu("", [item("", "onSoldClick", 270, 30, 60, 30)]),
            # the fragments tab's own parts: its table area, the common fragment counts, select-all
            plain("listcmd", 0, 0),
            centred_area("scrollsize2", 300, 290),
            node("Node", "", [at(0, 58, 0)], [
                label("m_pComonGerPiece3Num", "0", 30, 0, 10), label("m_pComonGerPiece4Num", "0", 80, 0, 10),
                label("m_pComonGerPiece5Num", "0", 130, 0, 10),
                menu("", [tab("m_pSelectAllMenuItem", "onSelectAllClick", 200, 0)])]),
        ]
    return layout(full_screen(children))


LAYOUTS["gui_main_generallist"] = general_list(False)
LAYOUTS["gui_main_generallist1"] = general_list(True)

# --- the feeding choice list
LAYOUTS["gui_enhance_gerlist"] = layout(full_screen([
    centred_area("m_pListSize", 300, 320),
    button("onSoldClick", 100, 30, "确定"), button("onListCloseClick", 220, 30, "关闭"),
]))

# --- the detail popup (320 x 480): header, tabs, the four pages
ATTRIBUTE_CAPTIONS = ["攻击:", "生命:", "暴击:", "闪避:", "命中:", "格挡:", "破击:", "韧性:", "攻击加成:",
                      "生命加成:", "伤害加成:", "伤害减免:", "速度:", "治疗:", "反击:", "连击:"]
destiny_rows = []
for d in range(1, 6):
    y = 160 - 32 * (d - 1)
    destiny_rows += [label("destiny_name%d" % d, "", 40, y, 10), label("destiny_need%d" % d, "", 170, y, 9),
                     label("destiny_detail%d" % d, "", 170, y - 12, 9)]
attribute_lines = [label("m_pTalent", "", 150, 170, 10)]
for n, caption in enumerate(ATTRIBUTE_CAPTIONS):
    attribute_lines.append(label("attribute%d" % (n + 1), caption, 75 + 150 * (n % 2), 150 - 18 * (n // 2), 10))
LAYOUTS["gui_general_information"] = layout(node("Node", "", [size(320, 480)], [
    plain("gerCard", 20, 250, 120, 170),
    fx("m_pGerName", "", 230, 440, 14),
] + [sprite("m_pStar%d" % n, 150 + 18 * (n - 1) + 9, 418, 14, 14) for n in range(1, 9)] + [
    sprite("m_pQulity", 230, 398, 140, 8),
    label("m_pTextLevel", "", 230, 378, 11), label("m_pTextAttack", "", 230, 360, 11), label("m_pTextLife", "", 230, 342, 11),
    sprite("m_pExpBar", 230, 322, 140, 8),
    menu("", [tab("m_pItem0", "onNodeSkillClick", 45, 225), tab("m_pItem1", "onNodeDestinyClick", 122, 225),
              tab("m_pItem2", "onNodeAttributeClick", 199, 225), tab("m_pItem3", "onNodeDiscribeClick", 276, 225)]),
    plain("m_pNodeSkill", 10, 20, 300, 190, children=[plain("m_pSkillScoller", 0, 0, 300, 190)]),
    plain("m_pNodeDestiny", 10, 20, 300, 190, shown=False, children=destiny_rows),
    plain("m_pNodeAttruite", 10, 20, 300, 190, shown=False, children=attribute_lines),
    plain("m_pNodeDiscribe", 10, 20, 300, 190, shown=False, children=[label("m_pdiscribe", "", 150, 120, 11, shown=False)]),
    button("onCloseClicked", 295, 465, "X", 40, 30),
]))


# --- the slot node's layouts (around the origin, 60 x 60)
def slot(kind):
    children = [framed("sprite_quality", 0, 0, 60, 60, "pic_bkg_item_quality_1.png")]
    if kind in ("skipper", "activation"):
        children += [sprite("sprite_face", 0, 0, 52, 52), framed("m_pElite", 0, 0, 60, 60, "pic_icon_elite_1.png", shown=False),
                     plain("m_pNodeMainGer", 14, 14, 16, 16), plain("m_pNodeLiGer", 14, 14, 16, 16, shown=False),
                     plain("m_pNodeAssisGer", 14, 14, 16, 16, shown=False)] + marks(-22, 22)
    if kind == "activation":
        children.append(plain("m_pNodActive", -30, -30, 60, 60))
    if kind == "add":
        children.append(sprite("", 0, 0, 30, 30))
    if kind in ("locked", "untie"):
        children.append(label("m_pInfo", "", 0, 0, 9))
    children.append(plain("m_pNodeSelect", -30, -30, 60, 60, shown=False))
    children.append(menu("m_pmenu", [item("", "onIconClick", 0, 0, 60, 60)]))
    return layout(node("Node", "", [], children))


for name, kind in [("obj_gerportrait_skipper", "skipper"), ("obj_gerportrait_add", "add"),
                   ("obj_gerportrait_locked", "locked"), ("obj_gerassistant_untieprestige", "untie"),
                   ("obj_gerportrait_activation", "activation"), ("obj_gerassistant_locked", "locked"),
                   ("obj_gerassistant_add2", "add"), ("obj_gerassistant_untieprestige2", "untie")]:
    LAYOUTS[name] = slot(kind)

def sheet(entries=None, texture="pic_1.png"):
    """A frame sheet of (name, w, h) entries side by side on one texture."""
    frames, x = {}, 0
    for name, w, h in (FRAMES if entries is None else entries):
        frames[name] = {"frame": "{{%d,0},{%d,%d}}" % (x, w, h), "offset": "{0,0}", "rotated": False,
                        "sourceSize": "{%d,%d}" % (w, h)}
        x += w
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": texture}}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, document in sorted(LAYOUTS.items()):
        with open(os.path.join(ROOT, name + ".ccbi"), "wb") as f:
            plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=False)
    with open(os.path.join(RESOURCES, SHEET), "wb") as f:
        plistlib.dump(sheet(), f, fmt=plistlib.FMT_XML, sort_keys=False)
    print("wrote %d layouts to %s and %s" % (len(LAYOUTS), os.path.normpath(ROOT), SHEET))


if __name__ == "__main__":
    main()
