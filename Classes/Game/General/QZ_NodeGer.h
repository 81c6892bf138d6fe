// A general's head node, shown in the main layer's line-up slots.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the generals' subsystem builds the node ("ccbfiles/obj_general_icon.ccbi").
class QZ_NodeGer : public QZ_PlaceholderWindow {
public:
    // The head of an owned general.
    static QZ_NodeGer* create(unsigned long long gerID) {
        QZ_NodeGer* node = make<QZ_NodeGer>("QZ_NodeGer", gerID);
        if (node) node->m_gerID = gerID;
        return node;
    }
    unsigned long long getGerID() const { return m_gerID; }

private:
    unsigned long long m_gerID = 0;
};
