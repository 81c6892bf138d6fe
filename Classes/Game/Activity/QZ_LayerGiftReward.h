// The popup after a red packet was opened: the sender's name and face, the reward's card and
// count, and a button to send a packet back.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_red_unit08.ccbi" (m_pScroll, m_pGerName, m_pCoin, m_pReward, m_pGerIcon;
// controls "onCloseClick", "onSendBackClick"). Reads the reward body (p_gift_rewardInfo) from
// the buffer's position before its layout; a cut or missing body shows what was read.
class QZ_LayerGiftReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerGiftReward* create(SerBuffer* buffer);
    ~QZ_LayerGiftReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender, unsigned event);
    void onSendBackClick(engine::Ref* sender, unsigned event);

    // The item a reward type shows (0 for a general or an unknown type).
    static uint16_t rewardItem(uint8_t rewardType, uint32_t valueId);

    uint32_t getSenderRoleId() const { return m_senderRoleId; }
    uint8_t getRewardType() const { return m_rewardType; }

private:
    QZ_LayerGiftReward() = default;
    using QZ_LayerWindow::init;
    bool init(SerBuffer* buffer);
    // The card and "name*count"; nothing for an unknown type.
    void showReward();

    uint32_t m_senderRoleId = 0;
    uint8_t m_rewardType = 0;
    uint32_t m_valueId = 0;
    uint32_t m_number = 0;

    engine::Node* m_pScroll = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::Node* m_pReward = nullptr;
    engine::Node* m_pGerIcon = nullptr;
};
