#include "Game/General/QZ_NodeGer.h"

QZ_NodeGer* QZ_NodeGer::create(uint16_t typeID, int16_t, int16_t) {
    QZ_NodeGer* node = new QZ_NodeGer();
    node->m_typeID = typeID;
    return engine::autoreleased(node);
}
