#!/usr/bin/env python3
"""Writes the sample layouts of the evolution, letters, recruitment and talent screens into
resources/ccbfiles/.

  python3 tools/layouts/general_evolution.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its class binds; positions are on the
320 x 480 design, pictures are left out. The helpers are those of item_views.py.
"""
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from general_views import sheet  # noqa: E402
from item_views import button, item, label, layout, menu, node, plain, popup, screen, sequence, sprite, write  # noqa: E402,F401


def row(children):
    """A cell drawn around its own origin."""
    return node("Node", None, [], children)


def evolution():
    out = {}
    out["gui_main_evolution"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        menu([item("onGerClicked", 60, 420, 70, 30, member="m_pGer"),
              item("onItemClicked", 140, 420, 70, 30, member="m_pItem"),
              item("onLockClick", 250, 420, 50, 30, member="m_pLock"),
              item("left", 20, 370, 24, 40), item("right", 300, 370, 24, 40),
              item("onChooseClick", 100, 250, 120, 40),
              item("onCloseClicked", 270, 455, 50, 30)]),
        plain("m_pScroll", 40, 345, 240, 50),
        plain("IconSize", 0, 0, 48, 48),
        label("m_pName", 160, 320, font_size=14),
        sprite("m_pSpriteCard", 100, 250, 90, 120),
        plain("m_pCard", 100, 250),
        plain("m_pIcon", 100, 250),
        label("m_pLife", 230, 290, font_size=11),
        label("m_pAttp", 230, 270, font_size=11),
        label("m_pAttr1", 230, 250, font_size=11),
        label("m_pAttr2", 230, 230, font_size=11),
        label("m_pCost", 160, 160, font_size=12),
        label("m_pLabelStoneNum", 270, 395, "0", font_size=11),
        button("onEvolutClick", 160, 100, "evolve", member="m_pEvolutBtn"),
    ]))
    out["obj_evolution_icon"] = layout(row([
        plain("m_pSize", -24, -24, 48, 48),
        sprite("m_pActive", 0, 0, 48, 48, shown=False),
        plain("m_pIcon", 0, 0),
    ]))
    out["gui_evolution_warning"] = layout(popup([
        label("m_pLabelNewItemName", 160, 300, font_size=13),
        label("m_pLabelNewItemNum", 110, 260, "0", font_size=13),
        label("m_pLabelOldItemNum", 210, 260, "0", font_size=13),
        button("onConfirmClick", 100, 180, "confirm", w=90),
        button("onCancleClick", 220, 180, "cancel", w=90),
    ]))
    return out


def letters():
    slots = []
    for n in range(1, 5):
        x = 45 + 75 * (n - 1)
        slots += [plain("m_pCostIcon%d" % n, x - 28, 110), label("m_pTextCostName%d" % n, x, 95, font_size=10),
                  plain("nodeCover%d" % n, x - 28, 110, 56, 56, shown=False)]
    details = [item("on%dDetailClick" % k, 45 + 75 * k, 138, 56, 56) for k in range(4)]
    return {"gui_main_gerletters": layout(screen([
        sprite(None, 160, 240, 320, 480),
        label("m_pTitle", 160, 455, "letters", font_size=14),
        label("m_pGerName", 160, 430, font_size=16, custom="LabelFX"),
    ] + [sprite("m_pStar%d" % i, 76 + 28 * (i - 1), 405, 20, 20) for i in range(1, 8)] + [
        plain("m_pCard", 90, 300),
        label("m_pCurRankName", 230, 350, font_size=12),
        label("m_pNextRankName", 230, 330, font_size=12),
        label("m_pTextLevel", 230, 310, font_size=11),
        label("m_pTextAttack", 230, 290, font_size=11),
        label("m_pTextLife", 230, 270, font_size=11),
        label("m_pCostMoney", 90, 180, font_size=12),
        label("m_pCostRepu", 230, 180, font_size=12),
    ] + slots + [
        menu(details + [item("onChangeGer", 90, 230, 100, 30), item("onCloseClicked", 270, 440, 50, 30)]),
        plain("m_pNodeAction", 0, 0, children=[button("onActionClicked", 160, 50, "raise")]),
        sprite("m_pEffect", 90, 300, 150, 150, shown=False),
        sprite("m_pEffect1", 90, 300, 150, 150, shown=False),
    ]), [sequence(0, "rankup", 0.6)])}


def recruitment():
    holders = [plain("n%d" % (i + 1), 65 + 95 * (i % 3), 330 - 125 * (i // 3)) for i in range(6)]
    shuffles = [sequence(k, "changecard%d" % (k + 1), 0.6) for k in range(4)]
    return {"obj_event_shop1": layout(screen([
        sprite(None, 160, 240, 320, 480),
        plain("TotalCallGeneralCard", 0, 0, 320, 480, children=holders),
        label("Description", 160, 420, font_size=12),
        label("m_pLabelGetCount", 80, 150, font_size=11, shown=False),
        label("m_pLabelRefreshCount", 80, 150, font_size=11, shown=False),
        label("CallGeneralCardNum", 240, 440, "0", font_size=11),
        plain("OpenAllNode", 0, 0, shown=False, children=[label("OpenAllCost", 250, 150, "0", font_size=11)]),
        plain("RefreshFree", 0, 0, shown=False),
        plain("ResumeFree", 0, 0, shown=False),
        button("onClickStart", 230, 100, "start", member="Start", w=90),
        button("onClickResume", 230, 100, "resume", member="Resume", w=90),
        button("onClickReset", 230, 100, "reset", member="Reset", w=90),
        button("onClickRefresh", 90, 100, "refresh", member="Refresh", w=90),
        button("onClickGiveUp", 90, 100, "give up", member="GiveUp", w=90),
        button("onClickOpenall", 230, 60, "turn all", member="Openall", w=90),
    ]), shuffles)}


TALENT_SHEET = "pic_talent.plist"
TALENT_FRAMES = [("talent_%d.png" % t, 48, 48) for t in (11, 12, 21, 22, 31)] + [
    ("btn_talent_tab_normal.png", 70, 40), ("btn_talent_tab_select.png", 70, 40)]


def framed_item(selector, x, y, w, h, member, normal, selected):
    n = item(selector, x, y, w, h, member=member)
    n["properties"] += [{"name": "normalSpriteFrame", "type": "SpriteFrame", "value": [TALENT_SHEET, normal]},
                        {"name": "selectedSpriteFrame", "type": "SpriteFrame", "value": [TALENT_SHEET, selected]}]
    return n


def tagged(member, x, y, w, h, tag):
    n = plain(member, x, y, w, h)
    n["properties"].append({"name": "tag", "type": "Integer", "value": tag})
    return n


def talents():
    out = {}
    out["gui_main_talent"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        plain("m_pScrollNode", 10, 400, 300, 44),
        plain("m_pNodeTalentTree", 10, 150, 300, 240),
        plain("m_pNodeActive", 0, 0),
        label("m_pMyStoneNum", 250, 455, font_size=11),
        label("m_pTalentLevel", 160, 135, font_size=12),
        label("m_pTalentBonus", 160, 118, font_size=11),
        label("m_pTalentNextBonus", 160, 102, font_size=11),
        label("m_pTalentUpCostName", 80, 84, font_size=11),
        label("m_pTalentUpCost", 190, 84, font_size=11),
        node("Menu", "m_pMenuLevelUp", [{"name": "position", "type": "Position", "value": [0.0, 0.0, 0]}],
             [item("onTalentLevelUpClick", 230, 50, 90, 32)]),
        label("m_pLevelUpLabel", 230, 50, "raise", font_size=12),
        menu([item("onTalentResetClick", 90, 50, 90, 32)]),
        button("onCloseClick", 40, 455, "back", w=60, h=30),
    ]))
    out["obj_backup_page"] = layout(row([
        menu([framed_item("onTalentClick", 0, 0, 70, 40, "m_pTalentButton", "btn_talent_tab_normal.png",
                          "btn_talent_tab_select.png")]),
        label("m_pTalentName", 0, 0, font_size=11),
        plain("m_pCellSize", -35, -20, 70, 40),
    ]))
    out["obj_talent_unit"] = layout(row([
        node("Scale9Sprite", "m_pIcon", [{"name": "position", "type": "Position", "value": [0.0, 0.0, 0]},
                                         {"name": "contentSize", "type": "Size", "value": [48.0, 48.0, 0]}]),
        label("m_pLevel", 0, -30, "0/0", font_size=10),
        sprite("m_pNodeWarn", 20, 20, 12, 12, shown=False),
        node("LayerColor", "m_pNodeMask", [{"name": "position", "type": "Position", "value": [-24.0, -24.0, 0]},
                                           {"name": "contentSize", "type": "Size", "value": [48.0, 48.0, 0]},
                                           {"name": "color", "type": "Color3", "value": [0, 0, 0]},
                                           {"name": "visible", "type": "Check", "value": False}]),
        sprite("m_pFocus", 0, 0, 56, 56, shown=False),
        menu([item("onUnitClick", 0, 0, 56, 56)]),
    ]))
    # the tree pages of the sample "xml/talent_page_data.xml": a size node and a holder per talent
    pages = {1: [(11, 130, 180), (12, 130, 80)], 2: [(21, 70, 180), (22, 190, 180)], 3: [(31, 130, 130)]}
    for n, holders in pages.items():
        out["obj_talent_page%d" % n] = layout(node("Node", None, [], [plain("m_pNodeSize%d" % n, -130, -235, 260, 260)] + [
            tagged("m_pNodeTalent", x - 158, y - 263, 56, 56, tag) for tag, x, y in holders]))
    return out


def layouts():
    out = {}
    out.update(talents())
    out.update(recruitment())
    out.update(evolution())
    out.update(letters())
    return out


def main():
    write(layouts())
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                                "resources", "ccbfiles")
    with open(os.path.join(folder, "..", TALENT_SHEET), "wb") as f:
        plistlib.dump(sheet(TALENT_FRAMES, "pic_talent.png"), f, fmt=plistlib.FMT_XML, sort_keys=False)


if __name__ == "__main__":
    main()
