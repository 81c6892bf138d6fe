#!/usr/bin/env python3
"""Writes the sample layouts of the dragon treasure screens into resources/ccbfiles/: the event
page (five area pictures and particle effects, four reward holders, the cost groups, the search,
reward, next-area and rules buttons), the reward list frame and one area's reward row.

  python3 tools/layouts/dragon_treasure_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, prop, at, row, screen, text, write_all  # noqa: E402


def particle(member, x, y):
    return node("ParticleSystem", member, [at(x, y), prop("duration", "Float", -1.0)])


def page():
    areas = []
    for i in range(1, 6):
        areas.append(group("m_pNodeTreasure%d" % i, 160, 330, 120, 80))
        areas.append(particle("m_pNodeParticle%d" % i, 160, 330))
    holders = [group("m_pNodePride%d" % i, 40 + (i - 1) * 80, 250, 40, 40) for i in range(1, 5)]
    return screen(areas + holders + [
        group("m_pNodeFree", 80, 150, 100, 20, [text("m_pLabelFree", 0, 0)]),
        group("m_pNodeCostGold", 80, 150, 100, 20, [text("m_pLabelGold", 0, 0)]),
        group("m_pNodeCostSilver", 80, 150, 100, 20, [text("m_pLabelSilver", 0, 0)]),
        text("m_pQidianCost", 240, 150),
        text("m_pTimeLeft", 160, 420),
        menu([item("onTreasureClick", 80, 190, 90, 30)]),
        control("onQitianClick", 240, 190, "Qitian"),
        control("onRewardClick", 80, 100, "Rewards"),
        control("onDetailClick", 240, 100, "Rules"),
    ])


def reward_list():
    return screen([
        group("TeamList", 10, 60, 300, 340),
        menu([item("onCloseClick", 280, 420, 40, 30)]),
    ])


def reward_row():
    slots = []
    for i in range(8):
        x = -120 + (i % 4) * 80
        y = 10 - (i // 4) * 50
        slots += [group("itemIcon%d" % i, x, y, 40, 40), text("itemDesc%d" % i, x, y - 25, size=8)]
    return row([group("m_pSize", -150, -60, 300, 150), text("m_pLabelTitle", 0, 70)] + slots)


def layouts():
    return {"obj_event_dragonexplpre": page(), "gui_dragonexplore_drop": reward_list(),
            "obj_dragonexplore_drop": reward_row()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
