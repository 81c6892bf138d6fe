// The unique-skill screen: the generals with a unique skill in a strip.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the slot the heads moved it to (-1 before any).
class QZ_LayerGerUniqueSkill : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerUniqueSkill* create(unsigned short gerType) {
        return make<QZ_LayerGerUniqueSkill>("QZ_LayerGerUniqueSkill", gerType);
    }

    void moveToIndex(int index) { m_index = index; }
    int getMovedIndex() const { return m_index; }

private:
    int m_index = -1;
};
