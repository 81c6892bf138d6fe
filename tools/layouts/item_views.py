#!/usr/bin/env python3
"""Writes the sample layouts of the item views and lists into resources/ccbfiles/.

  python3 tools/layouts/item_views.py [OUTPUT_FOLDER]

The icon, card, detail popup, gem hole nodes, fragment row, item row, count chooser, sale rows and
the choice lists. Each layout carries the members, selectors and timelines its class binds;
positions are on the 320 x 480 design, pictures are left out (sprites carry a size of their own).
The files are property lists in the project's layout format (docs/architecture.md).
"""
import os
import plistlib
import sys

OWNER = 2
TOUCH_UP_INSIDE = 32
GEM_STEMS = ["Attack", "PDRed", "Hp", "Absorb", "PDAdd", "MDAdd", "Critic", "Reel", "MDRed", "CriticRed",
             "ReelRed", "Doom", "Miss", "DamageBack"]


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


def plain(member, x=0, y=0, w=0, h=0, shown=True, children=()):
    props = [pos(x, y)]
    if w or h:
        props.append(size(w, h))
    if not shown:
        props.append(hidden())
    return node("Node", member, props, children)


def sprite(member, x, y, w, h, shown=True):
    props = [pos(x, y), size(w, h)]
    if not shown:
        props.append(hidden())
    return node("Sprite", member, props)


def label(member, x, y, text="", font_size=12, shown=True, custom="", dimensions=None):
    props = [pos(x, y), prop("fontName", "FontTTF", "Helvetica"), prop("fontSize", "FloatScale", float(font_size)),
             prop("string", "Text", text)]
    if dimensions:
        props.append(prop("dimensions", "Size", [float(dimensions[0]), float(dimensions[1]), 0]))
    if not shown:
        props.append(hidden())
    return node("LabelTTF", member, props, custom=custom)


def item(selector, x, y, w=70, h=36, member=None):
    props = [pos(x, y), size(w, h)]
    if selector:
        props.append(prop("block", "Block", [selector, OWNER]))
    return node("MenuItemImage", member, props)


def menu(items, member=None):
    return node("Menu", member, [pos(0, 0)], items)


def button(selector, x, y, title, member=None, w=100, h=32):
    return node("ControlButton", member, [pos(x, y), prop("title|1", "String", title),
                                          prop("titleTTFSize|1", "FloatScale", 14.0),
                                          prop("preferedSize", "Size", [float(w), float(h), 0]),
                                          prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])],
                custom="ButtonWithFX")


def group(member, selectors, shown=False):
    """A button group: a node holding one menu with one item per (selector, x, y)."""
    return plain(member, shown=shown, children=[menu([item(s, x, y) for s, x, y in selectors])])


def layout(root, sequences=()):
    return {"nodeGraph": root, "sequences": list(sequences)}


def sequence(seq_id, name, length, auto_play=False):
    return {"name": name, "length": float(length), "autoPlay": auto_play, "sequenceId": seq_id,
            "chainedSequenceId": -1}


def screen(children):
    """A full screen of the 320 x 480 design, centred in the window: on a taller screen the margins
    it leaves above and below are where its fitted table areas grow."""
    return node("Node", None, [prop("anchorPoint", "Point", [0.5, 0.5]), prop("position", "Position", [50.0, 50.0, 4]),
                               size(320, 480)], list(children))


def popup(children):
    return node("Node", None, [size(320, 480)], [sprite(None, 160, 240, 300, 420)] + list(children))


def layouts():
    out = {}
    gem_sprites = ["m_pSprite" + s for s in GEM_STEMS]

    # --- the gem hole nodes: one sprite per name, all at the centre
    out["obj_precious_icon1"] = layout(node("Node", None, [size(10, 10)],
                                            [sprite(n, 5, 5, 10, 10) for n in gem_sprites]))
    info = gem_sprites + ["m_pSpriteLock"] + [n + "1" for n in gem_sprites] + ["m_pSpriteNone"]
    out["obj_precious_icon2"] = layout(node("Node", None, [size(40, 40)], [sprite(n, 20, 20, 40, 40) for n in info]))
    out["obj_precious"] = layout(node("Node", None, [size(40, 40)],
                                      [sprite(n, 20, 20, 40, 40) for n in gem_sprites + ["m_pSpriteColor"]]))

    # --- the item icon (60 x 70; the reward cell reads it too): the menu under the frame takes no
    # selector and swallows nothing
    out["obj_item_icon"] = layout(node("Node", None, [size(60, 70)], [
        plain("cellSize", w=60, h=70),
        menu([item(None, 30, 40, 56, 56)], member="itemMenu"),
        node("Sprite", "IconFrame", [pos(30, 40), size(56, 56)], [node("Sprite", "ItemIcon", [pos(28, 28)])]),
        plain("piece", 50, 60, shown=False),
        label("m_pItemName", 30, 4, font_size=11, shown=False),
        label("ItemLevel", 10, 60, font_size=10),
        label("ItemNum", 50, 20, font_size=10),
        label("ItemRank", 50, 60, font_size=10),
        plain("moreinfo"),
        sprite("time", 0, 0, 0, 0, shown=False),
    ] + [plain("m_pNodePrecious%d" % i, 7 + 11 * (i - 1), 18, 10, 10) for i in range(1, 6)] + [
        label("m_pLabelNameAndCost", 30, -6, font_size=10, shown=False),
        plain("m_pNodeNotEnough", 30, 40, 56, 56, shown=False),
    ]))

    # --- the item card (120 x 170)
    out["obj_item_card"] = layout(node("Node", None, [size(120, 170)], [
        plain("nodesize", w=120, h=170),
        sprite("cardbg", 60, 85, 120, 170),
        sprite("m_pCardFace", 60, 95, 100, 130),
        sprite("m_pQuallity", 60, 85, 120, 170),
        sprite("m_pTypeIcon", 15, 155, 20, 20),
        plain("moreinfo"),
        sprite("time", 100, 155, 16, 16, shown=False),
        plain("m_pNumNode", 60, 12, children=[label("m_pNumLable", 0, 0)]),
    ]))

    # --- the item detail popup
    out["gui_item_information"] = layout(popup([
        label("m_pGerName", 160, 425, font_size=16),
    ] + [sprite("m_pStar%d" % i, 90 + 28 * (i - 1), 400, 20, 20) for i in range(1, 7)] + [
        plain("gerCard", 85, 300),
        sprite("m_pQulity", 230, 380, 120, 12),
        label("m_pTextLevel", 230, 355),
        label("Exp", 230, 335),
        label("m_pTextAttack", 230, 310),
        label("m_pTextLife", 230, 290),
        label("m_pTalent", 230, 270),
        label("m_pTalent2", 230, 250),
        label("m_pdiscribe", 160, 185, dimensions=(260, 60)),
    ] + [plain("m_pNodePrecious%d" % i, 40 + 50 * (i - 1), 110, 40, 40) for i in range(1, 6)] + [
        button("onCloseClicked", 160, 60, "close"),
    ]))

    # --- the fragment compose row (300 x 90)
    out["obj_item_patch"] = layout(node("Node", None, [size(300, 90)], [
        plain("size", w=300, h=90),
        menu([item("onCheckClick", 40, 45, 60, 60), item("onSoldClick", 255, 45)]),
        plain("node_icon", 10, 10),
        label("m_pItemName", 130, 72, custom="LabelFX"),
        label("m_pNum", 130, 48),
    ] + [sprite("star%d" % i, 90 + 14 * (i - 1), 24, 12, 12) for i in range(1, 7)] + [
        plain("m_pNodeEnough", 205, 72, 20, 20, shown=False),
        label("m_pNeedPiece", 180, 10, font_size=10, shown=False),
    ]))

    # --- the item row (300 x 100): the detail button over the icon, one button group per mode
    right, upper, lower = 255, 72, 28
    out["obj_item_unit"] = layout(node("Node", None, [size(300, 100)], [
        plain("cellSize", w=300, h=100),
        menu([item("onDetailClicked", 40, 50, 64, 64)], member="scrollmenu"),
        plain("PositionSign", 10, 15),
        label("name", 150, 88),
        label("beEquip", 150, 8, font_size=10, shown=False),
        label("Exp", 150, 20, font_size=10, shown=False),
        label("Description", 160, 45, font_size=10, shown=False),
        label("OverTime", 150, 30, font_size=10, shown=False),
    ] + [sprite("star%d" % i, 90 + 12 * (i - 1), 74, 10, 10, shown=False) for i in range(1, 7)] + [
        sprite("EffetType%d" % i, 90 + 60 * ((i - 1) % 2), 56 - 18 * ((i - 1) // 2), 12, 12, shown=False)
        for i in range(1, 5)] + [
        label("EffetType%dDes" % i, 120 + 60 * ((i - 1) % 2), 56 - 18 * ((i - 1) // 2), font_size=10, shown=False)
        for i in range(1, 5)] + [
        plain("normal1", shown=False, children=[
            plain("m_pForgeNode", shown=False, children=[menu([item("onForgeClicked", right, upper)])]),
            plain("m_pEnhanceNode", shown=False, children=[menu([item("onEnhanceClicked", right, upper)])]),
            plain("m_pNodeLvup", shown=False, children=[menu([item("onLevelUpClicked", right, lower)])]),
            plain("m_pTreasureForgeNode", shown=False, children=[menu([item("onTreasureForgeClicked", right, lower)])]),
        ]),
        group("normal2", [("onEnhance2Clicked", right, upper)]),
        group("change", [("onChangeClicked", right, 50)]),
        group("sale", [("onSaleClicked", right, 50)]),
        group("choose", [("onChooseClicked", right, 50)]),
        plain("choose2", shown=False, children=[
            menu([item("onTreChooseClicked", right, 50, member="choose2MenuItem")]),
            label("choose2Label", right, 50, "choose"),
        ]),
        group("open", [("onOpenClicked", right, 50)]),
        group("m_pNodeUse", [("onUseClicked", right, 50)]),
        group("m_pNodeRecast", [("onRecastClicked", right, 50)]),
        group("m_pNodePreciousInlay", [("onPreciousInlayClicked", right, 50)]),
        group("m_pNodeRune", [("onEnhance2Clicked", right, upper)]),
        group("m_pNodeRuneChange", [("onChangeClicked", right, lower)]),
        plain("m_pNodeForge", 292, 92, 8, 8, shown=False),
        plain("m_pNodeUpgrade", 292, 82, 8, 8, shown=False),
        plain("m_pNodeEnhance", 292, 72, 8, 8, shown=False),
        plain("m_pNodeTreasureForge", 292, 62, 8, 8, shown=False),
        plain("isChecked", 290, 50, 16, 16, shown=False),
        plain("isTreChecked", 290, 50, 16, 16, shown=False),
    ]), [sequence(0, "starequip", 0.5)])

    # --- the count chooser
    out["gui_item_choose"] = layout(node("Node", None, [size(320, 480)], [
        sprite(None, 160, 240, 260, 200),
        label("m_pOpenText", 160, 300, font_size=14),
        label("m_pOpenCount", 160, 260, font_size=14),
        menu([item("onDec10", 60, 260, 44, 36), item("onDec1", 110, 260, 44, 36), item("onInc1", 210, 260, 44, 36),
              item("onInc10", 260, 260, 44, 36), item("onCancleOpen", 100, 190, 80, 36),
              item("onConfirmOpen", 220, 190, 80, 36)]),
    ]))

    # --- the sale rows of the bags
    for name in ("obj_sale_unit", "obj_sale_unit2"):
        out[name] = layout(node("Node", None, [size(300, 60)], [
            sprite(None, 150, 30, 300, 60),
            menu([item("onDivideClick", 150, 30, 200, 44)]),
        ]))

    # --- the material lists and the rank-up list
    out["gui_enhance_itemlist"] = layout(screen([
        plain("cellSize", w=300, h=100),
        plain("m_pListSize", 10, 60, 300, 320),
        button("onListCloseClick", 270, 445, "close", w=80),
    ]))
    out["gui_main_itemlist"] = layout(screen([
        plain("cellSize", w=300, h=100),
        plain("SubItemPositionSign", 10, 60, 300, 320),
        button("onBackClicked", 270, 445, "back", w=80),
    ]))

    # --- the equipment change list: the slot's row on top, the sort bar, the table below
    out["gui_general_equipmentchange"] = layout(screen([
        plain("cellSize", w=300, h=100),
        plain("SubItemPositionSign", 10, 50, 300, 250),
        plain("SubItemPositionSign2", 10, 50, 300, 320),
        plain("equip", 160, 355),
        label("m_pSelectTitleLabel", 110, 410, "choose", font_size=14),
        plain("m_pSelectNode", 0, 0, shown=False, children=[
            button("onItemStarClick", 50, 410, "star", member="m_pItemStarMenuItem", w=70),
            button("onItemRankClick", 125, 410, "rank", member="m_pItemRankMenuItem", w=70),
            button("onItemLevelClick", 200, 410, "level", member="m_pItemLevelMenuItem", w=70),
            label("m_pItemLevelLabel", 200, 390, "level", font_size=10),
        ]),
        button("onCloseClicked", 275, 445, "close", w=70),
    ]))
    return out


def write(made):
    """Writes the layouts into the folder the command line names, else resources/ccbfiles/."""
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    os.makedirs(folder, exist_ok=True)
    for name, document in sorted(made.items()):
        with open(os.path.join(folder, name + ".ccbi"), "wb") as f:
            plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=False)
    print("wrote %d layouts to %s" % (len(made), os.path.normpath(folder)))


def main():
    write(layouts())


if __name__ == "__main__":
    main()
