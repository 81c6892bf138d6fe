// One row of the compose screen's list: a line-up general and the skill bound to it.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Layout "obj_bloodwar_compose". Tapping the bound skill asks the enclosing compose screen to
// unbind it and shows the row without a skill at once.
class QZ_NodeBloodWarSkillCompose : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kCountries = 4, kStars = 5;

    static QZ_NodeBloodWarSkillCompose* create(uint64_t gerUID, uint16_t skillID);
    ~QZ_NodeBloodWarSkillCompose() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    uint64_t getGerUID() const { return m_uid; }
    void setGerUID(uint64_t uid) { m_uid = uid; }
    uint16_t getSkillID() const { return m_skillID; }
    void setSkillID(uint16_t id) { m_skillID = id; }
    engine::Size getNodeSize() const;
    engine::Node* getSizeNode() const { return m_nodeSize; }
    engine::Node* getNoneNode() const { return m_NdNone; }

    void onGerClick(engine::Ref* sender);
    void onSkillClick(engine::Ref* sender);

private:
    QZ_NodeBloodWarSkillCompose() = default;
    bool init(uint64_t gerUID, uint16_t skillID);

    uint64_t m_uid = 0;
    uint16_t m_skillID = 0;
    int m_kingdom = 0;
    engine::Node* m_nodeSize = nullptr;
    engine::Sprite* m_skillIcon = nullptr;
    engine::LabelTTF* m_skillNmae = nullptr;
    engine::LabelTTF* m_skillDesc = nullptr;
    engine::LabelTTF* m_skillLevel = nullptr;
    engine::Node* m_NdNone = nullptr;
    engine::Node* m_NDSkill = nullptr;
    engine::Sprite* m_gerICard = nullptr;
    engine::Menu* m_touchMenu = nullptr;
    engine::Sprite* m_pQuallity = nullptr;
    engine::Sprite* m_skillQuality = nullptr;
    engine::Sprite* m_pCountry = nullptr;
    engine::Node* m_country[kCountries] = {};
    engine::Node* m_star[kStars] = {};
};
