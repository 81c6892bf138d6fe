// A friend of the red-packet send list, with the send button.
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

// Layout "ccbfiles/obj_red_unit06.ccbi"; reads the friend of its role id from the red-packet
// manager (none: an empty row). Made with 0 it serves to learn the cell size ("cellSize").
class QZ_NodeSendGift : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_red_unit06.ccbi";
    static constexpr const char* kSentKey = "80000195";

    static QZ_NodeSendGift* create(uint32_t roleId);
    ~QZ_NodeSendGift() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // 0: the send button disabled; 3: "nodeAdd" hidden; others nothing.
    void setState(uint8_t state);
    engine::Size getCellSize() const { return m_cellSize; }
    void onSendClick(engine::Ref* sender);

private:
    QZ_NodeSendGift() = default;
    using QZ_LayerWindow::init;
    bool init(uint32_t roleId);

    uint32_t m_roleId = 0;
    engine::Size m_cellSize;
    engine::MenuItem* m_pSend = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pUnion = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* nodeAdd = nullptr;
    engine::LabelTTF* m_pSendState = nullptr;
    engine::Node* cellSize = nullptr;
};
