// The columns a dungeon row shares between the campaign's chapter files (attributes) and the
// palace treasure's (child elements): from "ID" to "boss_postion", in table order.
#pragma once

#include "Game/Campaign/QZ_DungeonData.h"

namespace DungeonColumns {

// One column into the row's setter, through a local of the setter's width; the column stays
// unset when the cursor is not at it.
template <class Cursor, class T>
void column(Cursor& c, const char* name, QZ_DungeonData* d, void (QZ_DungeonData::*set)(T)) {
    T v{};
    if (c.take(name, v)) (d->*set)(v);
}

template <class Cursor>
void readHead(Cursor& c, QZ_DungeonData* d) {
    using D = QZ_DungeonData;
    static const char* const kGenerals[] = {"general01", "general02", "general03",
                                            "general04", "general05", "general06"};
    static void (D::*const kSetGeneral[])(uint16_t) = {&D::setGeneral1, &D::setGeneral2, &D::setGeneral3,
                                                       &D::setGeneral4, &D::setGeneral5, &D::setGeneral6};
    column(c, "ID", d, &D::setID);
    column(c, "Number", d, &D::setNumber);
    c.take("Name", d->name);
    column(c, "activeneedpass", d, &D::setActiveNeedPass);
    column(c, "costenergy", d, &D::setCostEnergy);
    column(c, "maxtimes", d, &D::setMaxTimes);
    for (int i = 0; i < 6; ++i) column(c, kGenerals[i], d, kSetGeneral[i]);
    column(c, "coin", d, &D::setCoin);
    column(c, "exprole", d, &D::setExpRole);
    column(c, "expgeneral", d, &D::setExpGeneral);
    column(c, "dropitem1", d, &D::setDropItem1);
    column(c, "dropitem2", d, &D::setDropItem2);
    c.take("boss_postion", d->bossPosition);
}

}  // namespace DungeonColumns
