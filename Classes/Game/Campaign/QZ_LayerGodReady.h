// The ready popup of one god dungeon: the boss, its drops, the line-up with the chosen general,
// the prices, and the single and ten-times challenges.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
class SerBuffer;
namespace engine {
class MenuItem;
}

// Pushed on the challenge-god main screen. Hears 12704 while it lives, 12702 after each 12701 it
// sends, 12706 or 12709 while a challenge waits; every reply first clears the message boxes. The
// role's level, experience, energy and discovery count are taken at opening and after each 12702
// and go with the next single fight's reward.
class QZ_LayerGodReady : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kHeads = 6;
    static constexpr float kWaitSeconds = 10.0f;

    static QZ_LayerGodReady* create(uint16_t dungeonID);
    ~QZ_LayerGodReady() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool initWithDungeonId(uint16_t dungeonID);
    bool onInitializedCCbi();
    void InitGerFormation();
    void updateRoleInfo();
    void setSelectStatus(uint16_t index, bool on);
    void cs_challengegod_info();
    void cs_challengeGod_select_ger(uint16_t position);
    void showErrorMessage(uint16_t number, uint8_t result);
    void onServerMsgRecv(engine::Node* node, void* data);

    void onChallengeOnceClicked(engine::Ref* sender);
    void onChallengeTenthClicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

    uint16_t getDungeonID() const { return m_dungeonID; }
    void setDungeonID(uint16_t id) { m_dungeonID = id; }
    uint16_t getLastPos() const { return m_lastPos; }
    void setLastPos(uint16_t pos) { m_lastPos = pos; }
    uint16_t getSelectPos() const { return m_selectPos; }
    void setSelectPos(uint16_t pos) { m_selectPos = pos; }
    engine::Node* getHead(uint16_t index) const;

private:
    QZ_LayerGodReady();
    void onOnceReply(ReplyReader& r);
    void onTenReply(ReplyReader& r);

    uint16_t m_dungeonID = 0;
    uint16_t m_lastPos = 0;
    uint16_t m_selectPos = 0;
    struct Before {
        int32_t level = 0;
        int64_t exp = 0;
        int32_t energy = 0;
        int32_t discovery = 0;
        bool taken = false;
    } m_before;

    engine::Node* m_pGodFaceIcon = nullptr;
    engine::Node* m_pGodName = nullptr;
    engine::Node* m_pDropItem1 = nullptr;
    engine::Node* m_pDropItem2 = nullptr;
    engine::Node* m_pFreeOrPayTip = nullptr;
    engine::Node* m_pPayPriceForTenTimesTip = nullptr;
    engine::MenuItem* m_pChallengeTenMenu = nullptr;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeGer[kHeads] = {};
};
