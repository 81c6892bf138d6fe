// The world-boss panel's reply handlers; each runs after the event manager's of the same number.
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TaskTemplete.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"
#include "Game/Dungeon/QZ_NodeHuLaoReport.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Dungeon/QZ_NodeWorldBoss.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

using namespace EventIds;

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
void removeMessages() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }
// A damage entry's least size: an empty name and the u64.
constexpr uint32_t kHarmEntryBytes = 2 + 8;
}  // namespace

void QZ_NodeWorldBoss::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // A number below the block must be dropped before the subtraction, because the result is cut
    // to 16 bits: with a block of 100, number 90 would become 65526 instead of a negative value.
    // Subtracting the block lets one switch serve every m_twin, whatever range its numbers start
    // at.
    if (!buffer || number < m_twin->block) return;
    ReplyReader r(buffer);
    switch (static_cast<uint16_t>(number - m_twin->block)) {
        case Boss::kOpenReply:
            CampaignWire::unlisten(this, number);
            // For an open boss the kStatePush case does the clean-up and the repaint, and a
            // pending round-over message waits for it too.
            if (m_record->getIsOpen()) break;  // the player's state follows
            removeMessages();
            dirty();
            showRoundOverAfterAnswer();
            break;
        case Boss::kStatePush:
            CampaignWire::unlisten(this, number);
            removeMessages();
            dirty();
            showRoundOverAfterAnswer();
            break;
        case Boss::kBuffReply: onBuffReply(r); break;
        case Boss::kLastCurrent:
        case Boss::kLastWin:
        case Boss::kLastFail:
            removeMessages();
            openReport();
            break;
        case Boss::kCurNone:
        case Boss::kCurRank: onRankReply(); break;
        case Boss::kHpPush: showHp(m_record->getCurHp(), m_record->getMaxHp()); break;
        case Boss::kHarmPush: onHarmPush(r); break;
        case Boss::kBuffPush:
            // The figure comes from the record, not from the packet, so this case relies on the
            // event manager having handled the push first.
            if (m_pBuffNum) m_pBuffNum->setString(QZ_Format::fill("+%d%%", m_record->getBuffNum()));
            if (m_pBuffAnimation) m_pBuffAnimation->runAnimationsForSequenceNamed("add");
            break;
        case Boss::kRoundOver: onRoundOver(r); break;
        case Boss::kRankPush:
            if (m_pNowRank) m_pNowRank->setString(QZ_Format::fillKey("10000782", m_record->getCurRank()));
            break;
        case Boss::kFightReply: onFightReply(r, buffer); break;
        case Boss::kRebornReply: onRebornReply(r); break;
        case Boss::kOfflineReply: {
            uint8_t result = 0;
            // A refused or empty answer leaves the popup open, so the player can try again.
            if (r.u8(result) && result == 1) removePopup(m_reinforcementPopup);
            break;
        }
        default: break;
    }
}

// The report screen in the panel's place; this panel goes at the end of the frame, after the
// dispatch (decision 12).
void QZ_NodeWorldBoss::openReport() {
    if (QZ_NodeHuLaoPreReport* report = QZ_NodeHuLaoPreReport::create(m_twin->record)) replaceLayer(report, false);
}

// u8 kind, u8 result (1 bought, 2 short of the currency, 3 refused).
void QZ_NodeWorldBoss::onBuffReply(ReplyReader& r) {
    // The reads are not checked: a cut packet leaves result at 0, which matches no branch, so only
    // the messages go and the marks are redrawn.
    uint8_t kind = 0, result = 0;
    r.u8(kind);
    r.u8(result);
    // Has to come before the branches, since it would otherwise take down the very notice they
    // show.
    removeMessages();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (result == 1 && m_buffPopup.get()) {
        removePopup(m_buffPopup);
        // While the boss is not open the bonus is added for display only and the record keeps its
        // old number. With 10 in the record and kind 2, the label shows 10 plus kBuffTwoAdd. For
        // an open boss the label is left to the kBuffPush case, which prints the record's number.
        if (!m_record->getIsOpen()) {
            int add = kind == 1 ? kBuffOneAdd : (kind == 2 ? kBuffTwoAdd : kBuffOtherAdd);
            if (m_pBuffNum) m_pBuffNum->setString(QZ_Format::fill("+%d%%", m_record->getBuffNum() + add));
            if (m_pBuffAnimation) m_pBuffAnimation->runAnimationsForSequenceNamed("add");
        }
    } else if (result == 2) {
        // Only kind 1 goes through the warning manager with the subtype from m_twin; the other
        // kinds get an ordinary message box.
        if (kind == 1) WarningManager::getInstance()->GoNoticeWarning(this, m_twin->noticeSubtype, 0);
        else message->showMessage(text("30000588"), text("50000141"), text("30000589"));
    } else if (result == 3) {
        message->showMessage(text("30000588"), text("10000781"), text("30000589"));
    }
    showBuffMarks();
}

void QZ_NodeWorldBoss::onRankReply() {
    removeMessages();
    // The old popup goes first, so a second answer replaces the list instead of stacking another
    // one over it. The new one is kept in m_rankPopup, through which onReportClick and
    // onScoreBackClicked close it.
    removePopup(m_rankPopup);
    if (QZ_NodeHuLaoReport* popup = QZ_NodeHuLaoReport::create(m_twin->record)) {
        addChild(popup);
        m_rankPopup = engine::WeakRef<engine::Node>(popup);
    }
    if (m_pBackScore) m_pBackScore->setVisible(true);
}

// u16 n, n (string name, u64 damage): one damage number each at a random point of "damagezone",
// only while the panel is on screen (not while a fight plays).
void QZ_NodeWorldBoss::onHarmPush(ReplyReader& r) {
    // onFightReply clears this flag before it pushes the fight scene, so pushes arriving during
    // the fight are dropped whole.
    if (!m_onScreen) return;
    uint16_t n = 0;
    r.u16(n);
    // Holds the claimed count to what the remaining bytes can carry at 10 bytes an entry: 50 bytes
    // left allow at most 5 entries, however large n is.
    uint32_t count = r.bounded(n, kHarmEntryBytes);
    engine::Size zone = m_pDamageZone ? m_pDamageZone->getContentSize() : engine::Size();
    long width = static_cast<long>(zone.width), height = static_cast<long>(zone.height);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        uint64_t damage = 0;
        // A cut entry ends the loop, but the numbers already added stay and the hit animation
        // below still plays.
        if (!r.str(name) || !r.u64(damage)) break;
        QZ_NodeHulaoDamage* number = QZ_NodeHulaoDamage::create(damage, name.c_str());
        if (!number || !m_pDamageZone) continue;
        // The size tests keep the remainder from dividing by zero when the zone is missing or less
        // than one unit wide or high. With a width of 300 the remainder stays below 300, so the
        // number starts inside the zone.
        long x = width > 0 ? QZ_FightRandom::next() % width : 0;
        long y = height > 0 ? QZ_FightRandom::next() % height : 0;
        number->setPosition(static_cast<float>(x), static_cast<float>(y));
        m_pDamageZone->addChild(number);
    }
    if (m_pBossAnimation) m_pBossAnimation->runAnimationsForSequenceNamed("beattack");
}

// u8 killed (1 the boss was killed); for 1: u64 amount, u32 first number, u32 second number.
void QZ_NodeWorldBoss::onRoundOver(ReplyReader& r) {
    // Cleared first because the member still holds the previous round's value; an empty packet
    // then counts as not killed. The other three members may stay old in that case, as
    // showRoundOver reads them only when m_killed is 1.
    m_killed = 0;
    r.u8(m_killed);
    if (m_killed == 1) {
        r.u64(m_amount);
        r.u32(m_first);
        r.u32(m_second);
    }
    stopRevive();
    // Set before the open request, so that whichever answer repaints the panel finds it and
    // schedules the message.
    m_roundOverPending = true;
    cs_open();
}

// The answer to the open request of 11225 removes every message, so the round-over message comes
// on the frame after that answer (shown at once on the next frame, the answer would take it down).
void QZ_NodeWorldBoss::showRoundOverAfterAnswer() {
    if (!m_roundOverPending) return;
    // Cleared before scheduling, so a further open answer or state push does not show the same
    // message again.
    m_roundOverPending = false;
    scheduleOnce(schedule_selector(QZ_NodeWorldBoss::showRoundOver), 0.0f);
}

void QZ_NodeWorldBoss::showRoundOver(float) {
    // The text takes the amount, then the second number, then the first, which is not the order
    // onRoundOver reads them in. Passing them in wire order would swap the two figures.
    std::string body = m_killed == 1 ? QZ_Format::fillKey(m_twin->killedText, Util::getShortDesc(m_amount), m_second,
                                                          m_first)
                                     : QZ_TextMgr::getText(m_twin->notKilledText);
    QZ_Message::sharedQZ_Message()->showMessage(text("10000785"), body.c_str(), text("30000010"));
}

// u8 result (1 fought, 2 to 6 refused); for 1: u16 (not used), the fight record, u32 revive time,
// u32 coins, u32 reputation.
void QZ_NodeWorldBoss::onFightReply(ReplyReader& r, SerBuffer* buffer) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        static const char* const kRefusals[][2] = {{"30000588", "10000786"}, {"30000509", "10000787"},
                                                   {"30000509", "10000788"}, {"30000588", "10000789"},
                                                   {"30000588", "10000030"}};
        // Guards the table index: results 2 to 6 map to rows 0 to 4, so result 4 picks row 2 with
        // "30000509" and "10000788". Other values show nothing. A new refusal needs both a row and
        // a wider range here.
        if (result < 2 || result > 6) return;
        const char* const* t = kRefusals[result - 2];
        QZ_Message::sharedQZ_Message()->showMessage(text(t[0]), text(t[1]), text("30000670"));
        return;
    }
    QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
    // Runs before the task count is raised below, so the test sees the completion counts from
    // before this fight. Each matching task not yet completed adds one to the achievement.
    for (engine::Ref* o : *tasks->getTaskArray()) {
        auto* task = static_cast<QZ_TaskData*>(o);
        QZ_TaskTemplete* tpl = tasks->getTempleteByMessionsID(task->getMissionId());
        if (tpl && tpl->getMissionType() == m_twin->taskKind && task->getMissionCompleteTimes() == 0)
            QZ_AchievementManager::getInstance()->addTime(m_twin->achievementKind, 1);
    }
    tasks->addTime(m_twin->taskKind, 1);
    // Steps over the unused u16; without it the parser would start two bytes too early and misread
    // the whole record.
    r.skip(2);
    removeMessages();
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_request(&r.buffer());
    // The flags are characters, so they get the digit '1' and not the value 1.
    for (char& flag : fight->bossFlags) flag = '1';
    fight->fightType = m_twin->fightType;
    m_onScreen = false;
    // Reads on from where the parser stopped, since it worked on the same underlying buffer. The
    // revive time, coins and reputation must therefore be read after the parse and in this order.
    ReplyReader tail(buffer);
    tail.readSet<uint32_t>(m_record, &QZ_EventData::setRebornTime);
    uint32_t coins = 0, reputation = 0;
    tail.u32(coins);
    tail.u32(reputation);
    // Pushing keeps the panel's scene on the director's stack under the fight. The panel therefore
    // goes on receiving replies meanwhile, and the open request below brings it a fresh state.
    engine::Director::getInstance()->pushScene(
        QZ_SceneGame::scene(fight, static_cast<int>(coins), static_cast<int>(reputation)));
    cs_open();
}

// u8 result (1 revived, 2 short of gold, 3 refused).
void QZ_NodeWorldBoss::onRebornReply(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        if (m_pNodeLife) m_pNodeLife->setVisible(true);
        if (m_pNodeDie) m_pNodeDie->setVisible(false);
        // Zero is what onAutoBattleClick takes as alive, so the record has to be reset along with
        // the visible nodes; otherwise switching auto battle on would not send a fight.
        m_record->setRebornTime(0);
        stopRevive();
    } else if (result == 2) {
        // The removal takes down every message, so it has to precede the notice, here and in the
        // next branch.
        removeMessages();
        noticeBox("50000058");
    } else if (result == 3) {
        removeMessages();
        noticeBox(m_twin->reviveRefusedText);
        dirty();
    }
}
