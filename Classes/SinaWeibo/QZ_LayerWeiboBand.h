// The microblog service choice: Sina or Tencent.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_TouchRelay.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Menu;
}

// A plain layer (not a window) from "ccbfiles/gui_warning_share_2.ccbi": labels "m_title" and
// "text_message", the menu "m_pMenu" (selector "onCloseClick") and the buttons "m_onOk" and
// "m_onCancel" (control selectors "onSinaClick" and "onTcClick", each a login then the close).
// Single touches at priority -128, swallowed and relayed to the two buttons and the menu. The game
// does not open it.
class QZ_LayerWeiboBand : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kLayout = "ccbfiles/gui_warning_share_2.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerWeiboBand)
    ~QZ_LayerWeiboBand() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Fills the title and the text and clears the touch flags.
    void setString(const char* title, const char* text);
    void setType(uint16_t kind) { m_type = kind; }
    uint16_t getType() const { return m_type; }

    void onCloseClick(engine::Ref* sender);
    void onSinaClick(engine::Ref* sender, unsigned int controlEvent);
    void onTcClick(engine::Ref* sender, unsigned int controlEvent);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    void close();

    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* text_message = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::ControlButton* m_onOk = nullptr;
    engine::ControlButton* m_onCancel = nullptr;
    QZ_TouchRelay m_relay;
    uint16_t m_type = 0;
};
