/*
 * Starts each record with its holes numbered, closed and empty.
 */
#include "Game/Item/ItemData.h"

ItemData::ItemData() { resetHoles(); }

void ItemData::resetHoles() {
    for (int j = 0; j < kHoleCount; ++j) {
        // Position p sits at index p - 1.
        m_holes[j].setHolePosition(static_cast<uint8_t>(j + 1));
        m_holes[j].setHoleType(0);
        m_holes[j].setInlayPreUid(0);
    }
}
