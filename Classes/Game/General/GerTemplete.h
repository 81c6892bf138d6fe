// One general type's template row of "xml/general.xml".
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class QZ_AttributeNameIndex;

// The type's numbers, twelve skill and five destiny slots (0: empty), texts and talent list
// (QZ_DestinyAttribute, owned). Read once by QZ_GerManager::initTemplete.
class GerTemplete : public engine::Ref {
    QZ_PROPERTY(uint16_t, GerTypeID)
    QZ_PROPERTY(uint8_t, GerStar)
    QZ_PROPERTY(uint8_t, GerKingdom)
    QZ_PROPERTY(int32_t, GerCost)
    QZ_PROPERTY(uint32_t, GerAttack)
    QZ_PROPERTY(int64_t, GerHpMax)
    QZ_PROPERTY(uint16_t, RankGodID)
    QZ_PROPERTY(uint16_t, RankSaintID)
    QZ_PROPERTY(uint16_t, SuperGer)
    QZ_PROPERTY(uint16_t, SuperGer2)
    QZ_PROPERTY(uint16_t, GerLetter)
    QZ_PROPERTY(uint16_t, GerLetter2)
    QZ_PROPERTY(uint16_t, GerEvolutionGerId)
    QZ_PROPERTY(uint16_t, GerEvolutionCostId)
    QZ_PROPERTY(uint16_t, RankKingID)

public:
    static constexpr int kSkillSlots = 12;
    static constexpr int kDestinySlots = 5;

    GerTemplete();
    ~GerTemplete() override;
    static GerTemplete* create() { return engine::autoreleased(new GerTemplete()); }

    const char* getGerName() const { return m_gerName.c_str(); }
    const char* getGerFace() const { return m_gerFace.c_str(); }
    const char* getGerCard() const { return m_gerCard.c_str(); }
    const char* getGerDescription() const { return m_gerDescription.c_str(); }
    void setGerName(const std::string& v) { m_gerName = v; }
    void setGerFace(const std::string& v) { m_gerFace = v; }
    void setGerCard(const std::string& v) { m_gerCard = v; }
    void setGerDescription(const std::string& v) { m_gerDescription = v; }

    // Slot ids; an index outside the slots gives 0 (and sets nothing).
    int32_t getSkillIDByIndex(int index) const;
    void setSkillIDByIndex(int index, int32_t id);
    int32_t getDestinyByIndex(int index) const;
    void setDestinyByindex(int index, int32_t id);
    engine::Array* getTalentList() const { return m_talents; }

    // The readers of the template's child elements ("skills", "destinys", "Atrributes").
    void getSkills(const xmlNode* skills);
    void getDestinys(const xmlNode* destinys);
    void getTalents(const xmlNode* attributes, const QZ_AttributeNameIndex& names);

private:
    std::string m_gerName, m_gerFace, m_gerCard, m_gerDescription;
    int32_t m_skills[kSkillSlots] = {};
    int32_t m_destinies[kDestinySlots] = {};
    engine::Array* m_talents;
};
