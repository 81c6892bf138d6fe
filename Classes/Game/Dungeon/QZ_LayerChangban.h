// The Changban dungeon's screen: the line-up with its protect marks, the aid buff, the fight, the
// one-key pass, the pass reward and the choice of difficulty for a new round.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_CBDungeonData;
class ReplyReader;
class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
}

// Each dungeon allows getCanUpNum generals; with more in the line-up the player marks at least the
// surplus positions, which go with the challenge. Cards are dragged to reorder the line-up and
// tapped to mark. Touches are taken at priority 0 and claimed only over a card (decision 17). The
// state lives in QZ_EventManager; the screen's handlers run after the manager's.
class QZ_LayerChangban : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kPositions = 6;
    static constexpr float kCardBackSeconds = 0.1f;

    static QZ_LayerChangban* create();
    ~QZ_LayerChangban() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onExit() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onAddBuffClick(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);
    void onOneBattleClick(engine::Ref* sender);
    // The new round's choice (request 13412 with true or false); false and nothing sent when no
    // challenge is left.
    bool keepHardship();
    bool resetHardship();
    void onKeepHardship(engine::Ref* sender);
    void onResetHardship(engine::Ref* sender);
    // The pass reward's popup was confirmed: the state again.
    void onComplete(engine::Ref* sender);

    // Visible marks.
    int getSelectCount() const;
    // The marks saved into the protect flags / the flags cleared / the marks shown from them.
    void checkProtectPosition();
    void cleanProtectPosition();
    void refreshProtectPic();
    // The position (0-5) whose holder has the touch within half the card size of its origin, or -1.
    int itemForTouch(engine::Touch* touch) const;

    int getGerCount() const { return m_gerCount; }
    int getLastMarked() const { return m_lastMarked; }
    bool isMarked(int position) const;
    bool getProtectFlag(int position) const { return position >= 0 && position < kPositions && m_protect[position]; }
    uint8_t getRank() const { return m_rank; }
    uint8_t getResetFlag() const { return m_reset; }
    engine::Node* getHolder(int position) const { return position >= 0 && position < kPositions ? m_pNodeGer[position] : nullptr; }
    engine::Node* getMember(const std::string& name) const;

private:
    QZ_LayerChangban() = default;
    // The current dungeon's row, or none.
    QZ_CBDungeonData* currentRow() const;
    // Generals over the row's limit (0 without a row).
    int surplus() const;
    bool buildCard(int position, const char* blank);
    void showDrop(engine::LabelTTF* label, uint16_t itemID);
    void moveCardBack(int position);
    void tapped(int position);
    void sendChallenge();

    // --- replies (QZ_LayerChangbanReplies.cpp)
    void onMoveReply(ReplyReader& r);
    void onChallengeReply(ReplyReader& r);
    void onBuffReply(ReplyReader& r);
    void onPassRewardReply(ReplyReader& r, SerBuffer* buffer);
    void onOneKeyReply(ReplyReader& r, SerBuffer* buffer);
    void showOneKeyLevels();

    int m_gerCount = 0;
    engine::Size m_cardSize;
    int m_touched = -1;
    int m_lastMarked = -1;
    bool m_protect[kPositions] = {};
    uint8_t m_reset = 0;
    uint8_t m_rank = 0;
    // The role noted at the battle click; the level starts at 0 (none noted).
    int m_notedLevel = 0;
    uint64_t m_notedExp = 0;
    int m_notedEnergy = 0;
    int m_notedPvpRecovery = 0;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained

    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pItem[3] = {};
    engine::LabelTTF* m_pTimes = nullptr;
    engine::Node* m_pNodeGer[kPositions] = {};
    engine::LabelTTF* m_pGerName[kPositions] = {};
    engine::Node* m_pUp[kPositions] = {};
    engine::Node* m_pNotice[kPositions] = {};
    engine::LabelTTF* m_pMoney = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::MenuItem* m_pAutoFight = nullptr;
    engine::MenuItem* m_pOneAutoFight = nullptr;
    engine::LabelTTF* m_pUpNum = nullptr;
    engine::Node* m_pToAid = nullptr;
    engine::Node* m_pHasAid = nullptr;
    engine::LabelTTF* m_pBossLevel = nullptr;
    engine::Node* m_goBattle = nullptr;
    engine::Node* m_goReset = nullptr;
    engine::Node* m_pFightNode = nullptr;
    engine::Node* m_pRectifyArmy = nullptr;
};
