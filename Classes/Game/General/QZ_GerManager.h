// The generals' manager: general templates and the player's generals.
#pragma once

#include <cstdint>
#include <map>

#include "Game/General/GerTemplete.h"

// TODO: stand-in of the generals' manager with what the reward views and the banner use. The
// templates come from the generals table in the generals' subsystem; until then they are added with
// addGerTemplete. The owned generals, their messages and the sorting rule are missing.
class QZ_GerManager {
public:
    static QZ_GerManager* getInstance();
    static void destroyInstance();

    // The template of a general type id, or null after logging "ID:%d ger not exist.".
    GerTemplete* getGerTempleteByID(unsigned short id) const;
    // A new text, freed by the caller with delete[]: the general's display name for that quality,
    // or a single blank when the general is not in the table.
    // TODO: the rank part of the display name.
    char* getGerRealName(unsigned short type, unsigned short quality) const;

    // New generals arrived since the general list was last sorted.
    bool getGerNew() const { return m_gerNew; }
    void setGerNew(bool isNew) { m_gerNew = isNew; }
    // TODO: sorts the owned generals (the generals' subsystem's order); counts the calls for now.
    void sortGerDataArray() { ++m_sortCount; }
    int getSortCount() const { return m_sortCount; }

    // TODO: replaced by the generals table reader; keeps (retains) a template by its id.
    void addGerTemplete(GerTemplete* templete);

private:
    QZ_GerManager() = default;
    ~QZ_GerManager();
    static QZ_GerManager* s_instance;
    std::map<uint16_t, GerTemplete*> m_templetes;
    bool m_gerNew = false;
    int m_sortCount = 0;
};
