// The general sale screen: the player marks generals to sell.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the generals the sale rows mark, in marking order.
class QZ_LayerGerSell : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerSell* create() { return make<QZ_LayerGerSell>("QZ_LayerGerSell"); }

    void addToSell(unsigned long long uid) { m_sell.push_back(uid); }
    void removeFromSell(unsigned long long uid) {
        for (auto it = m_sell.begin(); it != m_sell.end(); ++it)
            if (*it == uid) {
                m_sell.erase(it);
                return;
            }
    }
    const std::vector<uint64_t>& getSellList() const { return m_sell; }

private:
    std::vector<uint64_t> m_sell;
};
