// A player of the red-packet send or receive log, with the send-back button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItem;
class Sprite;
}

// Layout "ccbfiles/obj_red_unit07.ccbi"; reads its role id from the send log (flag 1) or the
// receive log (flag 0) of the red-packet manager. Sending back shows a 30 s wait mask; a row of
// role id 0 sends nothing.
class QZ_NodeSendBackGift : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_red_unit07.ccbi";
    static constexpr float kWaitSeconds = 30.0f;

    static QZ_NodeSendBackGift* create(uint32_t roleId, uint8_t sendLog);
    ~QZ_NodeSendBackGift() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // 0: the send button disabled; 3: the button and its caption hidden; others nothing.
    void setState(uint8_t state);
    engine::Size getCellSize() const { return m_cellSize; }
    void onSendClick(engine::Ref* sender);

private:
    QZ_NodeSendBackGift() = default;
    using QZ_LayerWindow::init;
    bool init(uint32_t roleId, uint8_t sendLog);

    uint32_t m_roleId = 0;
    uint8_t m_sendLog = 0;
    engine::Size m_cellSize;
    engine::MenuItem* m_pSend = nullptr;
    engine::LabelTTF* text_level = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pBtnName = nullptr;
    engine::Sprite* m_pElite = nullptr;
    engine::Node* cellSize = nullptr;
};
