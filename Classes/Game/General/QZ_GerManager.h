// The generals' manager: owned generals and the generals' table.
#pragma once

#include <cstdint>

#include "Common/QZ_RefMap.h"
#include "Game/General/GerTemplete.h"
#include "engine/Ref.h"

// TODO: stand-in of the generals' manager; the generals subsystem replaces it. Only the template
// lookup is here.
class QZ_GerManager : public engine::Ref {
public:
    static QZ_GerManager* getInstance();
    static void destroyInstance();

    // The template of a general type, or null after the line "ID:%d ger not exist.".
    GerTemplete* getGerTempleteByID(uint16_t id);
    // TODO: stand-in for the table reader: stores a row under its type id (retained).
    void addGerTemplete(GerTemplete* row) { if (row) m_templetes.set(row->getGerTypeID(), row); }

private:
    QZ_GerManager() = default;
    static QZ_GerManager* s_instance;
    QZ_RefMap<uint16_t, GerTemplete> m_templetes;
};
