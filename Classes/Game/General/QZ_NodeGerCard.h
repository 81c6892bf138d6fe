// A general's tall card: picture, camp, quality frame, elite frame, name with stars or a count.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

class GerTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Built from "ccbfiles/obj_general_card.ccbi" for a type or an owned general, or from
// "ccbfiles/obj_general_card3.ccbi" for the named card with stars (createWithFirstType, whose
// first child's first child is the card picture). It answers no clicks of its own. A type without
// a template, or a general that is not owned, shows the empty layout. Display rules: GerDisplay.
class QZ_NodeGerCard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeGerCard* create(short typeID, int rank);
    static QZ_NodeGerCard* createWithType(unsigned short typeID);
    static QZ_NodeGerCard* createWithFirstType(unsigned short typeID);
    static QZ_NodeGerCard* create(long long uid);
    ~QZ_NodeGerCard() override;

    QZ_DECLARE_LAYOUT_BINDING();
    // --- the card's own operations, in their slot order
    virtual bool initWithFirstType(unsigned short typeID, int rank);
    using QZ_LayerWindow::init;  // the window base's, beside this one
    virtual bool init(long long uid);
    virtual bool initWithType(unsigned short typeID);
    virtual bool initWithType(unsigned short typeID, int rank);

    // True: the count node shows with the text and the name is hidden; false: the other way.
    void setShowNum(bool show, const std::string& text);
    // The content size of "nodesize", or zero without it.
    engine::Size getSize() const;
    engine::Node* getRectSprite() const { return m_pQuallity; }
    uint16_t getGerTypeId() const { return m_type; }
    uint64_t getGerUid() const { return m_uid; }

    engine::Node* getCardFace() const { return m_pCardFace; }
    engine::Node* getCountry() const { return m_pCountry; }
    engine::Node* getElite() const { return m_pElite; }
    engine::LabelTTF* getNameLabel() const { return m_pGerName; }
    engine::Node* getStar(int n) const { return n >= 1 && n <= 5 ? m_stars[n - 1] : nullptr; }
    engine::Node* getNumNode() const { return m_pNumNode; }
    engine::LabelTTF* getNumLabel() const { return m_pNumLable; }
    engine::Node* getUniqueSkillInActive() const { return m_pUniqueSkillInActive; }
    engine::Node* getUniqueSkillActive() const { return m_pUniqueSkillActive; }

private:
    QZ_NodeGerCard() = default;
    void readLayout(const char* file);
    // Picture, camp and quality tint of the template at that rank; true when the tint unit exists.
    bool drawTemplate(GerTemplete* t, int rank);
    void sizeToQualityFrame();

    uint64_t m_uid = 0;
    uint16_t m_type = 0;
    bool m_isShow = false;
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained

    engine::Node* m_pCardFace = nullptr;
    engine::Node* m_pCountry = nullptr;
    engine::Node* m_pQuallity = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Node* m_stars[5] = {};
    engine::Node* m_pNumNode = nullptr;
    engine::LabelTTF* m_pNumLable = nullptr;
    engine::Node* m_nodesize = nullptr;
    engine::Node* m_pUniqueSkillInActive = nullptr;
    engine::Node* m_pUniqueSkillActive = nullptr;
};
