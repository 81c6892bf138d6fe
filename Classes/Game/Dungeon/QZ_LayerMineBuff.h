// The mining buff offer popup.
#pragma once

#include "Game/Dungeon/QZ_MineBuffInfo.h"
#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the buff popup is built; it logs its class with the offer's price, limit and
// bought count, and keeps the offer.
class QZ_LayerMineBuff : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMineBuff* create(const QZ_MineBuffInfo& info) {
        QZ_LayerMineBuff* popup = make<QZ_LayerMineBuff>("QZ_LayerMineBuff", info.price, info.buyLimit, info.boughtTimes);
        if (popup) popup->m_info = info;
        return popup;
    }
    const QZ_MineBuffInfo& getInfo() const { return m_info; }

private:
    QZ_MineBuffInfo m_info;
};
