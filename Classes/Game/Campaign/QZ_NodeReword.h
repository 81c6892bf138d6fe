// The reward row of a dungeon popup: the chapter's coin, gold bonus and reputation and the button
// that fetches its perfect-pass (or encounter pass) reward; or an encounter's give-up row.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ChapterData;
namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Box types 0, 12 and 13 read "obj_dungeon_reward3", "obj_dungeon_reward" and
// "obj_dungeon_reward4"; the others "obj_dungeon_reward_2" (15 the garrison's chapter, else an
// encounter's). The give-up row reads "obj_dungeon_giveup", counts down to the encounter's close
// and sends 10510 on confirm. The reward button asks the nearest dungeon popup (or the garrison's
// chapter screen) among its parents for the reward.
class QZ_NodeReword : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeReword* create(QZ_ChapterData* chapter, uint8_t type);
    static QZ_NodeReword* createGiveUp(QZ_ChapterData* chapter);
    QZ_NodeReword() = default;
    ~QZ_NodeReword() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(QZ_ChapterData* chapter);
    bool initGiveup(QZ_ChapterData* chapter);
    void onResetWnd() override;

    uint8_t getType() const { return m_rowType; }
    void setType(uint8_t type) { m_rowType = type; }
    uint8_t getRowType() const { return m_rowType; }
    bool isGiveUp() const { return m_giveUp; }
    engine::ControlButton* getRewardButton() const { return m_pGetReward; }
    engine::LabelTTF* getCloseTimeLabel() const { return m_pCloseTime; }

    // Request 10510: u16 encounter id (reply 10511).
    void cs_explore_giveup_encounter(uint16_t encounterID);
    void getReward(engine::Ref* sender, unsigned int event);
    void onRewardClick(engine::Ref* sender);
    void onGiveUpClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    void confirmGiveUp(engine::Ref* sender);
    void tickCloseTime(float dt);
    void enableByPerfectPass();

    uint8_t m_rowType = 0;
    bool m_giveUp = false;
    QZ_ChapterData* m_chapter = nullptr;  // not owned
    int32_t m_closeTime = 0;
    engine::LabelTTF* m_pRewordText = nullptr;
    engine::LabelTTF* m_pRewordNum1 = nullptr;
    engine::LabelTTF* m_pRewordNum2 = nullptr;
    engine::LabelTTF* m_pCloseTime = nullptr;
    engine::ControlButton* m_pGetReward = nullptr;
    engine::Node* m_pNodeCoin = nullptr;
    engine::Node* m_pNodeReputation = nullptr;
    engine::Node* m_pNodeGold = nullptr;
};
