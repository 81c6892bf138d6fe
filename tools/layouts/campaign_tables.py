#!/usr/bin/env python3
"""Writes the campaign's sample tables into resources/xml/chapter/: the three chapter lists (three
chapters a set) and each chapter's dungeon table, the adventure list (encounter kinds and the
shops). Run it after changing a table here, then make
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


# The adventure list; the two fight encounters share the dungeon tables of chapters 1 and 2.
# (id, type, name, give up, rate, shop id, collect type, value, count, costs, item)
ADVENTURES = [
    (1, 1, "黄巾余党", True, 3, 0, 0, 0, 0, (0, 0, 0), 0),
    (2, 1, "山贼营寨", True, 2, 0, 0, 0, 0, (0, 0, 0), 0),
    (601, 4, "粮草车队", True, 1, 0, 1, 21100, 500, (1, 100, 20), 21108),
    (602, 5, "流浪武将", True, 4, 0, 2, 1001, 1, (1, 200, 40), 21109),
    (1111, 16, "竞技商店", False, 0, 5, 0, 0, 0, (0, 0, 0), 0),
    (2222, 14, "神秘商店", False, 0, 2, 0, 0, 0, (0, 0, 0), 0),
    (3333, 17, "奇遇商店", False, 0, 3, 0, 0, 0, (0, 0, 0), 0),
    (6666, 3, "武将商店", False, 0, 6, 0, 0, 0, (0, 0, 0), 0),
    (8888, 2, "道具商店", False, 0, 8, 0, 0, 0, (0, 0, 0), 0),
]


def adventure_row(aid, atype, name, give_up, rate, shop, ctype, cvalue, cnum, costs, item):
    return ('<chapter id="%d" number="%d" name="%s" description="%s" icon="chapter_1.png" dialog="0" type="%d" '
            'Chapter_IsGiveup="%s" activeneedlevel="0" activeneedpass="0" coin="%d" goldbonus="%d" itemid="%d" '
            'costype1="%d" costype2="%d" costype3="%d" collectype="%d" collectvalue="%d" clollectnum="%d" '
            'chapterrate="%d" chaptercard="chapter_1.png" shopid="%d" reputation="%d" pos="0"/>'
            % (aid, aid, name, name, atype, "true" if give_up else "false", 200 if atype == 1 else 0,
               5 if atype == 1 else 0, item, costs[0], costs[1], costs[2], ctype, cvalue, cnum, rate, shop,
               10 if atype == 1 else 0))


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
    rows = [adventure_row(*a) for a in ADVENTURES]
    with open(os.path.join(ROOT, "adventurelist.xml"), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<root>\n' + "\n".join(rows) + "\n</root>\n")


if __name__ == "__main__":
    main()
