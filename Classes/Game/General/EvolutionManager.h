// The evolution data: what each evolution costs, which types evolve, and the two requests.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/General/EvolutionGerTemplate.h"
#include "Game/General/EvolutionItemTemplate.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class SerBuffer;

// Created on first use and kept for the run (outside the loading's managers). The four tables
// load at the first lookup; a missing file stops the loading there, and the next lookup goes on
// from that file until all four were read. After a general evolves, the equipment the old
// general wore moves to the new one. Main thread only.
class EvolutionManager : public engine::Ref {
public:
    static EvolutionManager* getInstance();
    static void destoryInstance();

    virtual uint64_t getEvolutionGerOldId() const { return m_oldGerID; }
    virtual void setEvolutionGerOldId(uint64_t v) { m_oldGerID = v; }

    // The type the evolution screen offers now; the general and equipment choosers list that type.
    uint16_t getSelectedTypeID() const { return m_selectedTypeID; }
    void setSelectedTypeID(uint16_t typeID) { m_selectedTypeID = typeID; }

    // Loads what is not loaded yet; true once all four tables were read.
    bool initTemplate();
    bool isLoaded() const { return m_loadedFiles == kFiles; }
    const EvolutionGerTemplate* getEvolutionGerTemplateByGerInfo(const EvolutionHeaderInfo& key);
    const EvolutionItemTemplate* getEvolutionItemTemplateByItemInfo(const EvolutionHeaderInfo& key);
    // The general and item types the screen offers, in file order.
    const std::vector<uint16_t>& getEvolutionGerList();
    const std::vector<uint16_t>& getEvolutionItemList();
    // Two forms of one general: equal, or one evolves into the other; false when either is 0.
    bool GerConflict(uint16_t a, uint16_t b) const;

    void cs_ger_evolution(uint64_t uid);
    void cs_item_evolution(uint64_t uid);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_ger_evolution(SerBuffer* b);
    void sc_item_evolution(SerBuffer* b);

private:
    static constexpr int kFiles = 4;
    EvolutionManager();
    ~EvolutionManager() override;

    uint16_t m_selectedTypeID = 0;
    uint64_t m_oldGerID = 0;
    std::vector<uint16_t> m_itemList, m_gerList;
    std::vector<EvolutionGerTemplate> m_gerTemplates;    // by running index, file order
    std::vector<EvolutionItemTemplate> m_itemTemplates;  // by running index, file order
    int m_loadedFiles = 0;  // tables read so far, in the loading order
};
