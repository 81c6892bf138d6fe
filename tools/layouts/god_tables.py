#!/usr/bin/env python3
"""Writes the challenge-god sample tables into resources/xml/: the god dungeons
(chapter/chapter_10000.xml) and the board (subsystem/god_list.xml), sixteen gods on the 4 x 4
board. Then make the ".xb" twins with tools/xbtwin:

    python3 tools/layouts/god_tables.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "xml")
GENERALS = [1001, 1002, 1003, 1004, 1005, 1006]
DROPS = [30001, 30002, 30003, 30011]
NAMES = ["关羽", "张飞", "赵云", "马超", "黄忠", "吕布", "典韦", "许褚",
         "夏侯惇", "张辽", "甘宁", "太史慈", "周泰", "华雄", "颜良", "文丑"]


def write(name, root, rows):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n%s\n</%s>\n' % (root, "\n".join(rows), root))


def main():
    write("chapter/chapter_10000.xml", "root", [
        '<Dungeon ID="%d" Name="%s" dropitem1="%d" dropitem2="%d" boss_postion="000100" dungeon_icon="%d"/>'
        % (10001 + i, name, DROPS[i % 4], DROPS[(i + 1) % 4], GENERALS[i % 6]) for i, name in enumerate(NAMES)])
    write("subsystem/god_list.xml", "root", [
        '<Godger pos="%d" DungeonID="%d"/>' % (row * 10 + column, 10001 + (row - 1) * 4 + column - 1)
        for row in range(1, 5) for column in range(1, 5)])


if __name__ == "__main__":
    main()
