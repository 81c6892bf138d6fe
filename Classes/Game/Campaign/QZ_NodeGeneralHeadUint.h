// One line-up general in the challenge-god ready popup: face, level, rank, name, quality colour
// and the frame of the chosen general.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

class GerData;

// Fails without the general or its template. A tap asks the enclosing ready popup to choose the
// general (index + 1).
class QZ_NodeGeneralHeadUint : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeGeneralHeadUint* create(GerData* ger);
    ~QZ_NodeGeneralHeadUint() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool initWithGerTemplate(GerData* ger);
    bool onInitializedCCbi(GerData* ger);
    void setSelect(bool on);
    void onItemClick(engine::Ref* sender);

    uint16_t getFormationPosPos() const { return m_formationPos; }
    void setFormationPosPos(uint16_t pos) { m_formationPos = pos; }
    uint16_t getIndex() const { return m_index; }
    void setIndex(uint16_t index) { m_index = index; }
    bool isSelected() const { return m_pSelectFrame && m_pSelectFrame->isVisible(); }

private:
    QZ_NodeGeneralHeadUint() = default;

    uint16_t m_formationPos = 0;
    uint16_t m_index = 0;
    engine::Node* m_pGerFaceIcon = nullptr;
    engine::Node* m_pQualityColor = nullptr;
    engine::Node* m_pQualityFrame = nullptr;
    engine::Node* m_pLevelNumber = nullptr;
    engine::Node* m_pQualityNumber = nullptr;
    engine::Node* m_pGerName = nullptr;
    engine::Node* m_pSelectFrame = nullptr;
};
