// The generals' manager: templates and owned generals.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/General/GerTemplete.h"

// TODO: stand-in of the generals' manager; the general table, the owned generals and their
// messages come with the generals subsystem. Templates are added by hand (tests, the runner).
class QZ_GerManager {
public:
    static QZ_GerManager* getInstance();
    static void destroyInstance();

    // The template of that id, or null.
    GerTemplete* getGerTempleteByID(uint16_t id) const;
    // A new text with the general's display name (the template's name, " +rank units" when the
    // rank's units are not 0), which the caller deletes. TODO: the name table's rule.
    std::string* getGerRealName(uint16_t typeID, uint16_t rank) const;
    // Retained; replaces a template of the same id.
    void addGerTemplete(GerTemplete* templete);

private:
    QZ_GerManager() = default;
    ~QZ_GerManager();
    std::map<uint16_t, GerTemplete*> m_templates;
};
