/*
 * Builds the node and maps a peri id to a zero-based picture index, so 10003 gives the first
 * picture.
 */
#include "Game/Dungeon/QZ_NodeBattlePeri.h"

QZ_NodeBattlePeri* QZ_NodeBattlePeri::create() {
    auto* node = new QZ_NodeBattlePeri();
    return engine::autoreleasedIfInit(node, node->init());
}

int QZ_NodeBattlePeri::spriteOf(int id) const {
    switch (id) {
        case 10001: return 1;
        case 10002: return 2;
        case 10003: return 0;
        default: return -1;
    }
}
