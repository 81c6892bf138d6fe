#!/usr/bin/env python3
"""Writes the sample layouts of the tutorial (the pointer layer, its skip button and the story
dialog), of the money-event pages (the page, its description row and its unit rows) and of the
server missions (the page with its two bars and fourteen markers, and the list cell) into
resources/ccbfiles/.

  python3 tools/layouts/activity_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md,
"Layout files").
"""
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from campaign_layouts import OWNER, TOUCH_UP_INSIDE, item, layout, menu, node, plain, pos, prop, size, sprite


def label(member, x, y, text=" ", font_size=12.0, custom=""):
    return node("LabelTTF", member, [pos(x, y), prop("fontName", "FontTTF", "Helvetica"),
                                     prop("fontSize", "FloatScale", float(font_size)), prop("string", "Text", text)],
                custom=custom)


def button(selector, x, y, w, h, title, member=None):
    return node("ControlButton", member, [pos(x, y), prop("title|1", "String", title),
                                          prop("titleTTFSize|1", "FloatScale", 12.0),
                                          prop("preferedSize", "Size", [float(w), float(h), 0]),
                                          prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])],
                custom="ButtonWithFX")


def cover(member, x, y, w, h):
    return node("LayerColor", member, [pos(x, y), size(w, h), prop("color", "Color3", [0, 0, 0]),
                                       prop("opacity", "Byte", 128)])


LAYOUTS = {}

# --- the tutorial: the pointer (an arrow over the marked node; its menu holds no item, so a tap
# there reaches the screen's button), the skip button, the story dialog (a window-wide close item)
LAYOUTS["obj_tutorial_pos"] = layout(node("Node", None, [size(0, 0)], [
    sprite("", 0, 40, 30, 40),
    menu([], "menu"),
]))
LAYOUTS["obj_tutorial_skip"] = layout(node("Node", None, [size(0, 0)], [
    plain("skip", 10, 470, 80, 30, [button("onSkipClicked", 40, -15, 80, 30, "跳过", "skipbutton")]),
]))
LAYOUTS["gui_story_dialog"] = layout(node("Node", None, [size(320, 480)], [
    menu([item("onCloseClicked", 160, 240, 320, 480)], "menu"),
    sprite("", 160, 80, 320, 140),
    sprite("left", 60, 200, 100, 160),
    sprite("right", 260, 200, 100, 160),
    label("text", 160, 80, "", 14.0, custom="LabelFX"),
]))

# --- the money-event page: the event's name, the list area and the header picture
LAYOUTS["obj_event_1"] = layout(node("Node", None, [size(320, 480)], [
    sprite("m_pNode", 160, 400, 300, 60),
    label("m_pEventName", 160, 400, " ", 16.0, custom="LabelFX"),
    plain("m_pNodeScroller", 10, 40, 300, 330),
]))
# The description row: the countdown, the description and the progress text.
LAYOUTS["obj_event_unit_0"] = layout(node("Node", None, [size(300, 100)], [
    plain("size", 0, 0, 300, 100),
    label("m_pTimeCount", 150, 80),
    label("m_pDiscription", 150, 50),
    label("m_pDetail", 150, 20),
]))


def unit(slots, covers):
    """A unit row: the unit's text, draws left, the collect item, the size, icons and their labels."""
    children = [
        plain("size", 0, 0, 300, 100),
        label("m_pMutilCollect", 100, 85),
        label("m_pCancollect", 250, 85),
        menu([item("onClickCollect", 260, 40, 70, 36, "m_pCollectBt")]),
    ]
    for i in range(slots):
        x = 30 + 55 * i
        children += [plain("m_pIcon%d" % i, x, 45, 44, 44), label("m_pMoney%d" % i, x, 15, " ", 10.0)]
    for i in range(covers):
        children.append(cover("m_pNodeCover%d" % i, 8 + 55 * i, 23, 44, 44))
    return layout(node("Node", None, [size(300, 100)], children))


# Exchange units (type 1 and 5) show covers over their costs; type 3 has three slots.
LAYOUTS["obj_event_unit_1"] = unit(4, 3)
LAYOUTS["obj_event_unit_1_2"] = unit(4, 1)
LAYOUTS["obj_event_unit_2"] = unit(4, 0)
LAYOUTS["obj_event_unit_3"] = unit(3, 0)
LAYOUTS["obj_event_unit_4"] = unit(4, 0)
LAYOUTS["obj_event_unit_7"] = unit(4, 0)


# --- the server missions: the power bar (left) and the level bar (right) rise from y 100; their
# seven stage markers stand every 40 points above, each an open and a closed picture; the tips,
# the four numbers and the count-down.
def server_missions():
    children = [label("m_pLabelTime", 160, 440)]
    for member, x in (("m_pOddBar", 80), ("m_pEventBar", 240)):
        children.append(node("Sprite", member, [pos(x, 100), size(20, 280),
                                                prop("anchorPoint", "Point", [0.5, 0.0])]))
    children += [sprite("m_pOddBarExt", 80, 100, 30, 10), sprite("m_pEventBarExt", 240, 100, 30, 10)]
    for i in range(14):
        x = 80 if i < 7 else 240
        y = 100 + 40 * (i % 7 + 1)
        children += [sprite("m_p_closed%d" % (i + 1), x + 20, y, 16, 16),
                     sprite("m_p_open%d" % (i + 1), x + 20, y, 16, 16, shown=False)]
    children += [label("m_pGetNumLeft1", 80, 80), label("m_pGetNumLeft2", 80, 400),
                 label("m_pGetNumRight1", 240, 80), label("m_pGetNumRight2", 240, 400)]
    return layout(node("Node", None, [size(320, 480)], children))


LAYOUTS["obj_event_activity"] = server_missions()
# The list cell: its size and a detail item.
LAYOUTS["obj_charts01"] = layout(node("Node", None, [size(300, 80)], [
    plain("m_pNodeSize", 0, 0, 300, 80),
    menu([item("onDetailClick", 250, 40, 70, 36)]),
]))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    os.makedirs(root, exist_ok=True)
    for name, document in sorted(LAYOUTS.items()):
        with open(os.path.join(root, name + ".ccbi"), "wb") as f:
            plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=False)
    print("wrote %d layouts to %s" % (len(LAYOUTS), os.path.normpath(root)))


if __name__ == "__main__":
    main()
