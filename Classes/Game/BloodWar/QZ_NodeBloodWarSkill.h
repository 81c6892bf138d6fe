// A picked skill's icon with its quality frame; a tap opens the skill popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// Layout "obj_bloodwar_skill_icon2". Takes targeted touches at priority 0 without swallowing them
// (a dragging screen moves it); clicks switched off while it is dragged.
class QZ_NodeBloodWarSkill : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeBloodWarSkill* create(uint16_t skillID);
    ~QZ_NodeBloodWarSkill() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual bool getClick() const { return m_click; }
    virtual void setClick(bool click) { m_click = click; }
    uint16_t getSkillID() const { return m_skillID; }
    engine::Size getNodeSize() const;
    engine::Sprite* getQualitySprite() const { return m_quality; }
    void onIconClick(engine::Ref* sender);

private:
    QZ_NodeBloodWarSkill() = default;
    bool init(uint16_t skillID);

    uint16_t m_skillID = 0;
    bool m_click = true;
    engine::Sprite* m_face = nullptr;
    engine::Node* m_nodeSize = nullptr;
    engine::Menu* m_pmenu = nullptr;
    engine::Sprite* m_quality = nullptr;
};
