#!/usr/bin/env python3
"""Writes the campaign's sample tables into resources/xml/chapter/: the three chapter lists (three
chapters a set) and each chapter's dungeon table. Run it after changing a table here, then make
the ".xb" twins with tools/xbtwin (build/asan/tools/xbtwin/xbtwin resources/xml/chapter/*.xml):

    python3 tools/layouts/campaign_tables.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "xml", "chapter")

# (list file, set name, chapter ids, first dungeon id of each chapter, chapter type of the rows)
SETS = [
    ("chapterlist.xml", "普通", [1, 2, 3], 101, 0),
    ("chapterlist2.xml", "精英", [11, 12, 13], 1101, 12),
    ("chapterlist3.xml", "炼狱", [21, 22, 23], 2101, 13),
]
NAMES = ["黄巾之乱", "讨伐董卓", "群雄逐鹿"]
DUNGEONS = 4
GENERALS = [1001, 1002, 1003, 1004, 1005, 1006]
DROPS = [30001, 30002, 30003, 30011]


def chapter_row(cid, number, name, ctype, need_level, need_pass):
    return ('<chapter id="%d" number="%d" name="%s" description="%s" icon="chapter_%d.png" dialog="%d" type="%d" '
            'closetime="0" activeneedlevel="%d" activeneedpass="%d" coin="%d" goldbonus="%d" reputation="%d" '
            'pos="%d"/>' % (cid, number, name, name, number, number, ctype, need_level, need_pass,
                            1000 * number, 10 * number, 50 * number, number))


def dungeon_row(did, number, name, need_pass, level):
    generals = "".join(' general%02d="%d"' % (i + 1, g) for i, g in enumerate(GENERALS))
    return ('<Dungeon ID="%d" Number="%d" Name="%s" activeneedpass="%d" costenergy="6" maxtimes="10"%s coin="%d" '
            'exprole="%d" expgeneral="%d" dropitem1="%d" dropitem2="%d" boss_postion="000100" addMorale="0" '
            'dungeon_icon="%d" dungeon_level="%d"/>' % (did, number, name, need_pass, generals, 100 + 10 * number,
                                                        20 + number, 30 + number, DROPS[number % 4],
                                                        DROPS[(number + 1) % 4], GENERALS[number % 6], level))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for list_file, set_name, ids, first_dungeon, ctype in SETS:
        rows = []
        for n, cid in enumerate(ids):
            need_pass = ids[n - 1] if n else 0
            rows.append(chapter_row(cid, n + 1, "%s%s" % (set_name, NAMES[n]), ctype, 1 + 2 * n, need_pass))
            dungeons = []
            for k in range(DUNGEONS):
                did = first_dungeon + DUNGEONS * n + k
                previous = did - 1 if did > first_dungeon else 0
                dungeons.append(dungeon_row(did, k + 1, "%s第%d关" % (NAMES[n], k + 1), previous, 1 + n * 3 + k))
            with open(os.path.join(ROOT, "chapter_%d.xml" % cid), "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?>\n<root>\n' + "\n".join(dungeons) + "\n</root>\n")
        with open(os.path.join(ROOT, list_file), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<root>\n' + "\n".join(rows) + "\n</root>\n")


if __name__ == "__main__":
    main()
