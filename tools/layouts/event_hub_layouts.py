#!/usr/bin/env python3
"""Writes the sample layouts of the activity screen (the list and its four group cells), the
all-events hub, the activity buttons, and the coin-exchange, energy and emperor pages into
resources/ccbfiles/, and the button sheet "btn_2.plist" into resources/.

  python3 tools/layouts/event_hub_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design (buttons above y 70, the command bar's, and out of the top-right corner). The
files are property lists in the project's layout format (docs/architecture.md, "Layout files").
"""
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from campaign_layouts import OWNER, TOUCH_UP_INSIDE, item, label, layout, menu, node, plain, prop, pos, size, sprite


def particle(member, x, y):
    return node("ParticleSystem", member, [pos(x, y), prop("duration", "Float", 1.0)])


def control(selector, x, y, w, h, title, member=None):
    return node("ControlButton", member, [pos(x, y), prop("title|1", "String", title),
                                          prop("titleTTFSize|1", "FloatScale", 12.0),
                                          prop("preferedSize", "Size", [float(w), float(h), 0]),
                                          prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])],
                custom="ButtonWithFX")


LAYOUTS = {}

# --- the hub: the close item and currencies at the top, the navigation row, the page area
LAYOUTS["gui_main_event_0"] = layout(node("Node", None, [size(320, 480)], [
    menu([item("onTeamClick", 40, 450, 60, 30)]),
    label("m_pCoin", 130, 450), label("m_pGold", 200, 450), label("m_pReputation", 260, 450),
    plain("m_pNodeNaveigation", 0, 372, 320, 64),
    plain("m_pNodeShow", 0, 0, 320, 370),
    plain("m_pNodeScroller", 0, 0, 320, 370),
    particle("m_pNodeEffect", 160, 400),
]))

# --- the activity screen: the list's place, and one cell per group with its four icon slots
LAYOUTS["gui_main_eventnew"] = layout(node("Node", None, [size(320, 480)], [
    plain("scrollsize", 10, 80, 300, 350, shown=False),
]))
for group in range(1, 5):
    slots = [plain("itemIcon%d" % (4 * group - 3 + k), 10 + 72 * k, 10, 70, 64) for k in range(4)]
    LAYOUTS["obj_main_eventnew0%d" % group] = layout(node("Node", None, [size(300, 84)], [
        plain("m_pSize", 0, 0, 300, 84), label("", 150, 78, "group %d" % group, 10.0)] + slots))


# --- the activity buttons: the item, caption, highlight and size; badges and hints by file
def event_button(extra=()):
    return layout(node("Node", None, [size(70, 64)], [
        plain("size", 0, 0, 70, 64),
        sprite("m_pIcon", 35, 32, 70, 64, shown=False),
        menu([item("onEventClick", 35, 36, 60, 50, "m_pMenuItem")], "menu"),
        label("m_pName", 35, 6, " ", 10.0),
    ] + list(extra)))


def badge():
    return [plain("m_pNodeTre", 56, 48, 16, 16, [label("m_pTreNumber", 8, 8, "0", 10.0)], shown=False)]


HINTS = {
    2: badge(), 4: badge(), 6: badge(), 12: badge(),
    3: [sprite("m_pNodeEffect", 35, 36, 64, 54, shown=False)],
    10: [sprite("m_pMonthCardEffect", 35, 36, 64, 54, shown=False)],
    11: [sprite("m_pOldUserEffect", 35, 36, 64, 54, shown=False)],
}
LAYOUTS["obj_event_btn"] = event_button()
for number in (2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18):
    LAYOUTS["obj_event_btn_%d" % number] = event_button(HINTS.get(number, ()))


def button_sheet():
    names = ["btn_event_%d.png" % i for i in range(1, 5)]
    frames = {name: {"frame": "{{%d,0},{60,50}}" % (60 * i), "offset": "{0,0}", "rotated": False,
                     "sourceSize": "{60,50}"} for i, name in enumerate(names)}
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": "btn_2.png", "size": "{240,50}"}}


# --- the coin exchange: prices and limits, the single set (centre) or the ten set (left, ten)
def coin_page():
    particles = [particle("m_pParticle%s%d" % (side, i), x, 200)
                 for side, x in (("Left", 80), ("Center", 160), ("Right", 240)) for i in range(4)]
    return layout(node("Node", None, [size(320, 370)], [
        plain("m_pNodeChange", 0, 0, 320, 370, [
            label("m_pCanGetMoney", 160, 300), label("m_pLeftTime", 160, 270), label("m_pNeedGold", 160, 240),
        ]),
        plain("m_pAllOne", 0, 0, 320, 200, [menu([item("onChangeCenterClick", 160, 150, 90, 36)])]),
        plain("m_pAllTen", 0, 0, 320, 200, [menu([item("onChangeLeftClick", 80, 150, 90, 36),
                                                   item("onChangeTenClick", 240, 150, 90, 36)])], shown=False),
        plain("m_pNodeTimeOver", 0, 0, 320, 60, [label("", 160, 120, "time over")], shown=False),
        menu([item("onChargeClick", 160, 90, 90, 32)]),
    ] + particles))


LAYOUTS["obj_event_bm1"] = coin_page()

# --- the energy page: the amount, the three windows, the claim button and its effects
LAYOUTS["obj_event_en1"] = layout(node("Node", None, [size(320, 370)], [
    label("m_pRecoveryEnerger", 160, 300),
    plain("m_pNodeTimes", 220, 300, 40, 20, [label("", 20, 10, "x2")], shown=False),
    label("m_pTime1", 160, 250), label("m_pTime2", 160, 225), label("m_pTime3", 160, 200),
    control("onGetClick", 160, 140, 100, 36, "领取", "m_pBtGet"),
    particle("m_pParticle", 160, 140), particle("m_pEffect0", 120, 300), particle("m_pEffect1", 200, 300),
]))


# --- the emperor page: five stamp holders with their effects, the box, the two variants
def emperor_page():
    holders = []
    for i in range(5):
        holders += [plain("m_pNode%d" % i, 40 + 60 * i, 260, 50, 50), sprite("m_pNodeEffect%d" % i, 40 + 60 * i, 285, 50, 50)]
    return layout(node("Node", None, [size(320, 370)], holders + [
        plain("m_pNodeBox", 160, 190, 60, 50),
        menu([item("clickActive", 160, 200, 60, 50)]),
        plain("m_pNodeNormal", 0, 0, 320, 140, [control("onBegClick", 160, 110, 100, 36, "签到", "m_pBt1")]),
        plain("m_pNodeEmperor", 0, 0, 320, 140, [control("onGetRewardClick", 160, 110, 100, 36, "签到", "m_pBt2")],
              shown=False),
        label("m_pRoleName", 160, 340),
    ]))


LAYOUTS["obj_event_king1"] = emperor_page()
for n in (1, 2):
    LAYOUTS["obj_king_ev%d" % n] = layout(node("Node", None, [size(50, 50)], [sprite("", 25, 25, 46, 46)]),
                                          [("Default Timeline", 0.5)])
LAYOUTS["obj_kingup_box"] = layout(node("Node", None, [size(60, 50)], [sprite("", 30, 25, 56, 46)]),
                                   [("wait", 0.5), ("open", 0.5), ("closed", 0.5)])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.normpath(os.path.join(here, "..", "..", "resources"))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(resources, "ccbfiles")
    os.makedirs(folder, exist_ok=True)
    files = [(os.path.join(folder, name + ".ccbi"), doc) for name, doc in sorted(LAYOUTS.items())]
    files.append((os.path.join(resources, "btn_2.plist"), button_sheet()))
    for path, doc in files:
        with open(path, "wb") as f:
            plistlib.dump(doc, f, fmt=plistlib.FMT_XML, sort_keys=False)
    print("wrote %d files" % len(files))


if __name__ == "__main__":
    main()
