// The attack popup of one mine on the map.
#pragma once

#include "Game/Dungeon/QZ_MineDataUnit.h"
#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the attack popup is built; it logs its class with the mine's owner id and
// keeps a copy of the mine.
class QZ_LayerMineAttack : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMineAttack* create(const QZ_MineDataUnit& mine) {
        QZ_LayerMineAttack* popup = make<QZ_LayerMineAttack>("QZ_LayerMineAttack", mine.getOwnerID());
        if (popup) popup->m_mine = mine;
        return popup;
    }
    const QZ_MineDataUnit& getMine() const { return m_mine; }

private:
    QZ_MineDataUnit m_mine;
};
