#!/usr/bin/env python3
"""Writes the sample layouts of the head-picture popup and the gallery into resources/ccbfiles/.

  python3 tools/layouts/picture_layouts.py [OUTPUT_FOLDER]

The head-picture popup and its picture unit, the gallery with its two pages of tabs and its entry
icon, and the settings screen's gallery unit. Positions are on the 320 x 480 design; units and
icons are drawn around their own origin. Buttons stay above y = 70 and out of the top-right
20 x 20 corner.
"""
import os
import sys

from layoutkit import control, group, item, menu, picture, row, screen, shade, text, write_all


def change_pic():
    return screen([
        shade(20, 20, 30),
        text("", 160, 420, "更换头像", 14),
        group("m_pScrollSize", 20, 120, 280, 280),
        group("m_pScrollNode", 20, 120, 280, 280),
        control("onCommitClick", 70, 90, "确定", w=80, h=30),
        control("onTalentClick", 160, 90, "天赋", w=80, h=30),
        control("onCloseClick", 250, 90, "关闭", w=80, h=30),
    ])


def pic_unit():
    return row([
        group("m_pNodeSize", -35, -45, 70, 90),
        picture("m_pRoleCard", 0, 8, 60, 70),
        picture("m_pActive", 0, 0, 70, 90, shown=False),
        text("m_pOpenLevel", 0, -36, "", 10),
        menu([item("onChooseClick", 0, 8, 60, 70)], member="m_pmenu"),
    ])


def handbook():
    def tab(selector, member, x):
        return control(selector, x, 385, "", member=member, w=70, h=26)
    return screen([
        shade(25, 25, 20),
        control("onGerClicked", 60, 420, "武将", member="btGer", w=90, h=30),
        control("onEquipClicked", 160, 420, "装备", member="btEquip", w=90, h=30),
        control("onCloseClicked", 265, 420, "关闭", w=70, h=30),
        group("pageGer", 0, 0, children=[
            tab("onWeiClicked", "btGerWei", 45), tab("onShuClicked", "btGerShu", 120),
            tab("onWuClicked", "btGerWu", 195), tab("onQunClicked", "btGerQun", 270)]),
        group("pageEquip", 0, 0, shown=False, children=[
            tab("onWeaponClicked", "btEquipWeapon", 45), tab("onDefenceClicked", "btEquipDefence", 120),
            tab("onHorseClicked", "btEquipHorse", 195), tab("onTreasureClicked", "btEquipTreasure", 270)]),
        group("m_pContainer", 10, 80, 300, 290),
    ])


def handbook_icon():
    # Drawn around its own origin; the gallery places it at the centre of its grid cell.
    return row([
        group("cellSize", -30, -35, 60, 70),
        picture("ItemIcon", 0, 8, 44, 44),
        picture("IconFrame", 0, 8, 48, 48),
        text("name", 0, -24, "", 10),
        picture("invalid", 0, 8, 48, 48),
        menu([item("onDetailClicked", 0, 8, 48, 48, member="m_pDetailButton")], member="scrollmenu"),
    ])


def setting_gallery_unit():
    return row([group("size", -140, -25, 280, 50), text("", -80, 0, "图鉴"),
                control("onShowPicClick", 90, 0, "查看", w=80, h=30)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "ccbfiles")
    write_all({
        "obj_main_talent": change_pic(),
        "obj_main_talent3": pic_unit(),
        "gui_main_handbook": handbook(),
        "obj_handbook_icon": handbook_icon(),
        "obj_setting_unit10": setting_gallery_unit(),
    }, out)


if __name__ == "__main__":
    main()
