#!/usr/bin/env python3
"""Writes the sample layouts of the evolution, letters, recruitment and talent screens into
resources/ccbfiles/.

  python3 tools/layouts/general_evolution.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its class binds; positions are on the
320 x 480 design, pictures are left out. The helpers are those of item_views.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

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


def layouts():
    out = {}
    out.update(evolution())
    return out


def main():
    write(layouts())


if __name__ == "__main__":
    main()
