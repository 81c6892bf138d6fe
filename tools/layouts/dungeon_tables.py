#!/usr/bin/env python3
"""Writes the event dungeons' sample tables into resources/xml/: the Changban chain
(changbanpo_dungeon.xml), the floor-climbing dungeons (huarong_dungeon.xml) and the floor-climbing
star rewards (huarong_star_reward.xml) and floor-pass floors (huarong_pass_reward.xml). Run it after changing a table here, then make the ".xb"
twins with tools/xbtwin (build/asan/tools/xbtwin/xbtwin resources/xml/changbanpo_dungeon.xml ...):

    python3 tools/layouts/dungeon_tables.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "xml")
GENERALS = [1001, 1002, 1003, 1004, 1005, 1006]
DROPS = [30001, 30002, 30003, 30011]
# The Changban chain: (id, name, generals allowed on the field).
CHANGBAN = [(301, "长坂坡前", 4), (302, "当阳桥", 4), (303, "景山", 5), (304, "汉津口", 5), (305, "长坂决战", 6)]


def changban_row(n, did, name, allowed):
    generals = "".join(' general%02d="%d"' % (i + 1, g) for i, g in enumerate(GENERALS))
    return ('<Dungeon ID="%d" Number="%d" Name="%s" activeneedpass="%d" costenergy="0" maxtimes="1"%s coin="%d" '
            'exprole="%d" expgeneral="%d" dropitem1="%d" dropitem2="%d" boss_postion="000100" addMorale="0" '
            'dungeon_icon="%d" dungeon_level="%d" canupnum="%d"/>'
            % (did, n, name, did - 1 if n > 1 else 0, generals, 200 * n, 30 * n, 40 * n, DROPS[n % 4],
               DROPS[(n + 1) % 4], GENERALS[n % 6], 10 + 5 * n, allowed))


def climb_row(n):
    return ('<Dungeon ID="%d" Number="%d" Name="华容道第%d层" activeneedpass="0" costenergy="0" maxtimes="1" '
            'coin="%d" exprole="%d" expgeneral="%d" dropitem="%d" dropitem1="%d" dropitem2="%d" '
            'boss_postion="001000" addMorale="%d" dungeon_icon="%d"/>'
            % (400 + n, n, n, 100 * n, 20 * n, 25 * n, DROPS[0], DROPS[n % 4], DROPS[(n + 1) % 4], 5 * n,
               GENERALS[n % 6]))


def star_rewards():
    rows = []
    for star in range(1, 5):
        rewards = "".join('<reward rank="%d" gold="%d"/>' % (rank, (5 - star) * 10 + (11 - rank) * 5)
                          for rank in range(1, 11))
        rows.append('<star num="%d">%s</star>' % (star, rewards))
    return rows


def write(name, rows):
    with open(os.path.join(ROOT, name), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<root>\n' + "\n".join(rows) + "\n</root>\n")


def main():
    write("changbanpo_dungeon.xml", [changban_row(n + 1, *row) for n, row in enumerate(CHANGBAN)])
    write("huarong_dungeon.xml", [climb_row(n) for n in range(1, 10)])
    write("huarong_star_reward.xml", star_rewards())
    write("huarong_pass_reward.xml", ['<pass levelreward="%d"/>' % floor for floor in (5, 10, 15)])


if __name__ == "__main__":
    main()
