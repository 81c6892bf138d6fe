// The enhancement screen of a general.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the general enhancement screen; the generals' subsystem builds its layout, the
// material choice and the enhancement requests. Here it keeps the entry, the general's id and the
// cost general a picker handed over.
class QZ_LayerGerEnhance : public QZ_LayerWindow {
public:
    static QZ_LayerGerEnhance* create(int entry, unsigned long long gerID) {
        QZ_LayerGerEnhance* layer = new QZ_LayerGerEnhance();
        layer->m_entry = entry;
        layer->m_gerID = gerID;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    int getEntry() const { return m_entry; }
    uint64_t getGerID() const { return m_gerID; }
    // The rank-up picker's and the cost picker's choices.
    void resetGerID(unsigned long long uid) { m_gerID = uid; }
    void resetCostGerID(unsigned long long uid) { m_costGerID = uid; }
    uint64_t getCostGerID() const { return m_costGerID; }

private:
    int m_entry = 0;
    uint64_t m_gerID = 0;
    uint64_t m_costGerID = 0;
};
