// The floor-climbing floor screen: the floor, morale and buffs, the three doors, the buff popup,
// the fights, the end-of-run boxes, the one-key entry and the ranking board.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Dungeon/QZ_HuaRongRankBoard.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/SelectorResolver.h"

class QZ_EventData2;
class ReplyReader;
class SerBuffer;
namespace engine {
class LabelTTF;
class Node;
}

// Reads the climb record the event manager fills first. Replies mark the screen dirty; the redraw
// runs on the next tick of the running scene, so a lost fight's box shows once the fight scene
// has popped, and not while the quick result holds the can-fail flag.
class QZ_NodeHuaRong : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kDoors = 3;
    static constexpr int kBuffs = 6;
    static constexpr uint16_t kQuickLevel = 25;

    static QZ_NodeHuaRong* create();
    ~QZ_NodeHuaRong() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void cs_hron_fight(uint8_t door);
    void cs_hron_buy(uint8_t kind);
    void cs_hron_onekey_info();
    void usedOneKey();
    void changeLayerStatu();
    bool getCanFail() const { return m_canFail; }
    void setCanFail(bool on) { m_canFail = on; }
    bool isMonthCard() const;
    void goBuyMonthCard();
    void goBuyMonthCardClick(engine::Ref*) { goBuyMonthCard(); }
    // Quick fight: off at creation; nothing in the screen turns it on (tests and callers may).
    void setQuickFight(bool on) { m_quickFight = on; }

    void onBackClick(engine::Ref* sender);
    void onRankListClick(engine::Ref* sender);
    void onJumpFightClick(engine::Ref* sender);
    void onOneClick(engine::Ref* sender);
    void onTwoClick(engine::Ref* sender);
    void onThreeClick(engine::Ref* sender);
    void onBuffClick(engine::Ref* sender);
    void onBufferOneClick(engine::Ref* sender);
    void onBufferTwoClick(engine::Ref* sender);
    void onBufferThreeClick(engine::Ref* sender);
    void onBufferFourClick(engine::Ref* sender);
    void onBufferFiveClick(engine::Ref* sender);
    void onBufferSixClick(engine::Ref* sender);
    void onBufferCloseClick(engine::Ref* sender);
    QZ_HUARONG_BOARD_HANDLERS();

    bool getIsLost() const { return m_lost; }
    bool getIsStop() const { return m_stop; }
    uint16_t getChosenDungeon() const { return m_chosen; }
    engine::Node* getBuffPopup() const { return m_buff; }
    QZ_HuaRongRankBoard& getBoard() { return m_board; }

private:
    QZ_NodeHuaRong();
    bool blocked() const { return m_board.isOpen() || m_buff || m_busy; }
    void chooseDoor(uint8_t door);
    void showDoor(int index, uint16_t dungeonID);
    void showEndBoxes();
    void closeBuffPopup();
    void onFightReply(ReplyReader& r);
    void onOneKeyInfo(ReplyReader& r);
    void colourOneKey();

    QZ_EventData2* m_climb = nullptr;  // retained: the event manager may go first
    uint16_t m_chosen = 0;
    bool m_lost = false;
    bool m_stop = false;
    bool m_quickFight = false;
    bool m_quickAllowed = false;
    bool m_quickShown = false;
    bool m_canFail = false;
    bool m_oneKeyLoaded = false;
    bool m_oneKeyRefused = false;
    bool m_oneKeyExhausted = false;
    bool m_oneKeyUsed = false;
    uint32_t m_reachable = 0;
    bool m_busy = false;
    engine::Color3B m_checkColour;
    engine::Node* m_buff = nullptr;  // retained while open
    QZ_HuaRongRankBoard m_board;

    engine::LabelTTF* m_pMorale[kDoors] = {};
    engine::LabelTTF* m_pItem[kDoors] = {};
    engine::Node* m_pNode[kDoors] = {};
    engine::LabelTTF* m_pCurDungeonNum = nullptr;
    engine::LabelTTF* m_pBuffAttack = nullptr;
    engine::LabelTTF* m_pBuffLife = nullptr;
    engine::LabelTTF* m_pMoroll = nullptr;
    engine::Node* m_pJumpFight = nullptr;
    engine::Node* m_pCheckBox = nullptr;
    engine::LabelTTF* m_pLabelBuffCost[kBuffs] = {};
};
