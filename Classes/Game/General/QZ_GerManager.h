// The generals' store.
#pragma once

#include <cstdint>
#include <map>

#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "engine/Ref.h"

// TODO: stand-in of the generals' manager: no tables, no messages. It holds the templates and
// generals given to it (by tests, until the table reader and the general list replace this).
class QZ_GerManager : public engine::Ref {
public:
    static QZ_GerManager* getInstance();
    static void destroyInstance();

    // The template, or null.
    GerTemplete* getGerTempleteByID(uint16_t id) const;
    // The owned general, or null.
    GerData* getGerDataByUID(uint64_t uid) const;

    // TODO: stand-ins of the table reader and the general list (retained; a known id keeps the first).
    void addGerTemplete(GerTemplete* templete);
    void addGerData(GerData* ger);

private:
    QZ_GerManager() = default;
    ~QZ_GerManager() override;

    std::map<uint16_t, GerTemplete*> m_templetes;
    std::map<uint64_t, GerData*> m_gers;
};
