#!/usr/bin/env python3
"""Writes the sample tables of mining and the terrace into resources/xml/: six mine types, three
peris with levels 0 to 5 (each level costs coins, from level 2 also flowers 27074), the favour cost, the skill
tiers and the rules texts of both modes.

  python3 tools/layouts/side_mode_tables.py [RESOURCES_FOLDER]
"""
import os
import sys

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n'
PERIS = {10001: "貂蝉", 10002: "小乔", 10003: "甄姬"}
MINES = [(1, "铜矿", 1, 100), (2, "银矿", 2, 200), (3, "金矿", 3, 300), (4, "玉矿", 4, 400), (5, "晶矿", 5, 500),
         (6, "宝矿", 6, 600)]


def peri_table():
    out = ["<root>"]
    for pid, name in PERIS.items():
        out.append(f'  <peri periid="{pid}" periname="{name}" peripic="peri{pid}.png">')
        for lv in range(6):
            coins, flowers = 1000 * (lv + 1), 0 if lv < 2 else 2 * lv
            out.append(f'    <cost lv="{lv}" costmoneynum="{coins}" moneyid="21100" costmoneydoc="银两{coins}" '
                       f'costmoneynum1="0" moneyid1="21101" costmoneydoc1="元宝0" costpropnum="{flowers}" '
                       f'propid="27074" skillintro="{name}{lv}级技能"/>')
        out.append("  </peri>")
    out.append("</root>")
    return HEAD + "\n".join(out) + "\n"


def tables():
    return {
        "treeace/peri.xml": peri_table(),
        "treeace/favor_cost.xml": HEAD + '<root>\n  <cost propid="27074" propnum="1" moneyid="21100" moneynum="500"/>\n</root>\n',
        "treeace/treeaceskill.xml": HEAD + "<root>\n" + "".join(
            f'  <skill level="{lv}" skilld_description="封印技能{lv}"/>\n' for lv in (0, 30, 40, 50)) + "</root>\n",
        "treeace/treeaceplan.xml": HEAD + '<root des="美人台：解锁美人、提升等级、宠幸获得奖励。"/>\n',
        "mine_data/mine_help_content.xml": HEAD + '<root des="矿区：每人可占一座矿，挖矿得银两；可邀请好友或同盟成员守矿，也可攻打他人的矿。"/>\n',
        "mine_data/mine.xml": HEAD + "<root>\n" + "".join(
            f'  <mine id="{i}" name="{n}" icon="mine{i}.png" star="{s}" cost="{c}"/>\n' for i, n, s, c in MINES) + "</root>\n",
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    for name, content in tables().items():
        path = os.path.join(root, "xml", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        print(path)


if __name__ == "__main__":
    main()
