// The panel of a collect encounter: the count-down to its ripening, the three ways to finish it
// at once and giving it up.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerData;
class SerBuffer;
namespace engine {
class LabelTTF;
}

// Made for a current encounter (none otherwise: "10000729"). Type 4 reads
// "gui_useitem_fastcollect", type 5 "gui_useitem_fastcollect2". It listens to 10515 while it
// lives, to 10517 after a force collect (10516) and to 10511 after a give-up (10510); the
// count-down collects (10514) once the collect end time is reached.
class QZ_NodeFastCollect : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr uint16_t kForceCollectRequest = 10516;
    static constexpr uint16_t kForceCollectReply = 10517;
    static constexpr uint16_t kRewardShareType = 10004;
    static constexpr float kWaitSeconds = 600.0f;

    static QZ_NodeFastCollect* create(uint16_t encounterID);
    QZ_NodeFastCollect();
    ~QZ_NodeFastCollect() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(uint16_t encounterID);
    void onResetWnd() override {}

    // Request 10514: u16 encounter id (reply 10515), after the wait toast.
    void cs_explore_collect(uint16_t encounterID);
    // Request 10516: u16 encounter id, u8 pay type (reply 10517).
    void cs_explore_force_collect(uint16_t encounterID, uint8_t payType);

    void gameBack(engine::Ref* sender, unsigned int event);
    void onUserType1Click(engine::Ref* sender, unsigned int event);
    void onUserType2Click(engine::Ref* sender, unsigned int event);
    void onUserType3Click(engine::Ref* sender, unsigned int event);
    void onGiveupClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    uint16_t getEncounterID() const { return m_id; }
    bool canPay(uint8_t payType) const { return payType >= 1 && payType <= 3 && m_canPay[payType - 1]; }
    engine::LabelTTF* getTimeTick() const { return m_pTimeTick; }

private:
    void tickCountDown(float dt);
    void pay(uint8_t payType);
    void confirmGiveUp(engine::Ref* sender);
    void onForceCollectReply(SerBuffer* buffer);
    void onCollectReply(SerBuffer* buffer);
    void onGiveUpReply(SerBuffer* buffer);
    // Takes the collected encounter out and shows what it gave (toast for type 4, else a popup).
    void finishCollect(QZ_ExplorerData* record, const char* toastKey);
    void resetHub();

    uint16_t m_id = 0;
    uint8_t m_type = 0;
    bool m_canPay[3] = {false, false, false};
    engine::Node* m_pItemType[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_pCostType[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_pOwnType[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_pTimeTick = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::Node* m_pBtGiveup = nullptr;
};
