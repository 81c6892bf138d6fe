// The world-boss panel both bosses share; QZ_NodeHuLao and QZ_NodeNanMan give it their twin.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Dungeon/QZ_BossTwin.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_EventData;
class ReplyReader;
class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItemImage;
class ProgressTimer;
class Sprite;
class SpriteFrame;
}

// Shows its boss record: before the round a countdown to the start; during it the HP bar and text,
// the player's damage and rank, other players' damage numbers, the buff, the revive countdown and
// the fight, revive, auto-fight, offline-play and report buttons. Its handlers run after the event
// manager's for the same numbers. Construction registers 14 numbers; each own open request
// registers the two answers; the destructor drops them all and sends the leave request (while the
// socket client lives). Countdowns go by the server clock and never below 0; the start countdown
// asks again at most once per 5 s of server time while the answer still carries a past start.
class QZ_NodeWorldBoss : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Before the round, a buff bought shows the old percent plus these (kind 1, 2, others).
    static constexpr int kBuffOneAdd = 1, kBuffTwoAdd = 5, kBuffOtherAdd = 30;
    static constexpr uint32_t kAskAgainSeconds = 5;

    ~QZ_NodeWorldBoss() override;
    using QZ_LayerWindow::init;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onEnter() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    // "cur/max(p%)": plain below 1,000,000, in 万 up to 9,999,999,999, in 亿 above; the percent
    // of the undivided values (0 for a maximum of 0).
    static std::string hpText(uint64_t current, uint64_t maximum);
    static float percentOf(uint64_t part, uint64_t whole);

    const QZ_BossTwin& twin() const { return *m_twin; }
    QZ_EventData* getRecord() const { return m_record; }
    bool getAutoFight() const { return m_auto; }
    bool isOnScreen() const { return m_onScreen; }
    engine::Node* getBuffPopup() const { return m_buffPopup.get(); }
    engine::Node* getReinforcementPopup() const { return m_reinforcementPopup.get(); }
    engine::Node* getRankPopup() const { return m_rankPopup.get(); }
    engine::ProgressTimer* getBloodBar() const { return m_bar; }
    // A bound member by its layout name (labels and groups the tests read), or none.
    engine::Node* getMember(const std::string& name) const;

    // --- buttons
    void onBattleClick(engine::Ref* sender);
    void onRelifeClick(engine::Ref* sender);
    void onAutoBattleClick(engine::Ref* sender);
    void onOfflineClick(engine::Ref* sender);
    void onYuanJunBufferClick(engine::Ref* sender, unsigned int event);
    void onAddBuffClick(engine::Ref* sender);
    void onBufferOneClick(engine::Ref* sender);
    void onBufferTowClick(engine::Ref* sender);
    void onBufferThreeClick(engine::Ref* sender);
    void onBufferOneControl(engine::Ref* sender, unsigned int event);
    void onBufferTowControl(engine::Ref* sender, unsigned int event);
    void onBufferThreeControl(engine::Ref* sender, unsigned int event);
    void onDetailCloseClick(engine::Ref* sender);
    void onYuanJunAddBuffClick(engine::Ref* sender);
    void onYuanJunDetailCloseClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void onPreReportClick(engine::Ref* sender);
    void onScoreBackClicked(engine::Ref* sender);
    void downinfoClose(engine::Ref* sender);

    // --- countdowns (every 1 s)
    void tickStart(float dt);
    void tickRevive(float dt);
    void showRoundOver(float dt);

protected:
    explicit QZ_NodeWorldBoss(const QZ_BossTwin& twin);
    // Own requests.
    void cs_open();
    void sendBuff(uint8_t kind);
    void sendFight();

    void showHp(uint64_t current, uint64_t maximum);
    void showBuffMarks();
    void showAutoFrame();
    void startRevive();
    void stopRevive();
    void removePopup(engine::WeakRef<engine::Node>& popup);
    engine::Node* readPopup(const char* layout);
    void noticeBox(const char* key);
    void timedMessage(const char* key, float seconds);
    void openReport();

    // --- replies (QZ_NodeWorldBossReplies.cpp)
    void onBuffReply(ReplyReader& r);
    void onRankReply();
    void onHarmPush(ReplyReader& r);
    void onRoundOver(ReplyReader& r);
    void showRoundOverAfterAnswer();
    void onFightReply(ReplyReader& r);
    void onRebornReply(ReplyReader& r);

    const QZ_BossTwin* m_twin;
    QZ_EventData* m_record = nullptr;  // retained
    bool m_auto = false;
    bool m_onScreen = false;
    // Server time of the start countdown's last ask; 0 before the first.
    uint32_t m_lastStartAsk = 0;
    bool m_askedStart = false;
    // The round-over push, told once the state it asked for has come.
    bool m_roundOverPending = false;
    uint8_t m_killed = 0;
    uint64_t m_amount = 0;
    uint32_t m_first = 0;
    uint32_t m_second = 0;

    engine::WeakRef<engine::Node> m_buffPopup;
    engine::WeakRef<engine::Node> m_reinforcementPopup;
    engine::WeakRef<engine::Node> m_rankPopup;
    engine::SpriteFrame* m_autoNormalFrame = nullptr;               // retained while auto is on
    engine::LayoutAnimationManager* m_pBossAnimation = nullptr;     // retained
    engine::LayoutAnimationManager* m_pBuffAnimation = nullptr;     // retained
    engine::ProgressTimer* m_bar = nullptr;                         // retained

    engine::LabelTTF* m_pChapterTile = nullptr;
    engine::LabelTTF* m_pTimeStart = nullptr;
    engine::LabelTTF* m_pAutoRellifeTime = nullptr;
    engine::Node* m_pNodeBoss = nullptr;
    engine::Node* m_pNotAcive = nullptr;
    engine::Node* m_pActveAuto = nullptr;
    engine::Node* m_pNodeActive = nullptr;
    engine::Node* m_pAutoVip = nullptr;
    engine::Node* m_pNodeLife = nullptr;
    engine::Node* m_pNodeDie = nullptr;
    engine::Node* m_pNodeAddBuff = nullptr;
    engine::Node* m_pNodeAddBuffYuanJun = nullptr;
    engine::Node* m_pNodeNowReport = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::LabelTTF* m_pBossLevel = nullptr;
    engine::LabelTTF* m_pBossBlood = nullptr;
    engine::Node* m_pReward = nullptr;
    engine::Node* m_pOfflineCost = nullptr;
    engine::Node* m_pRelifeCost = nullptr;
    engine::LabelTTF* m_pNowTotalDamage = nullptr;
    engine::LabelTTF* m_pNowRank = nullptr;
    engine::Node* m_pBossSprite = nullptr;
    engine::Node* m_pDamageZone = nullptr;
    engine::Node* m_pAutoOffLineBt = nullptr;
    engine::MenuItemImage* m_pAutoFight = nullptr;
    engine::Node* m_pWillDo = nullptr;
    engine::Node* m_pDone = nullptr;
    engine::LabelTTF* m_pBuffNum = nullptr;
    engine::Node* m_pBuffMenu = nullptr;
    engine::Node* m_pWillDoYuanJun = nullptr;
    engine::Node* m_pDoneYuanJun = nullptr;
    engine::Node* m_pBuffNumYuanJun = nullptr;
    engine::Node* m_pBuffMenuYuanJun = nullptr;
    engine::Node* m_pBackScore = nullptr;
};
