// The dungeon popups' requests and replies: fights, sweeps, the perfect-pass reward, the next chapter.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_DungeonPopup.h"
#include "Game/Campaign/QZ_NodeNewSweep.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/FightRewardReader.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace CampaignIds;
using CampaignText::text;

namespace {
constexpr int kTaskDungeonFight = 1;
constexpr int kAchievementDungeonFight = 101;
constexpr uint16_t kCoinID = 21100, kGoldID = 21101, kReputationID = 21102;
}  // namespace

// Without a dungeon only the role values are refreshed: the fight dungeon and the best score of
// the earlier snapshot stay. With withStars false the earlier best score stays too, while the
// dungeon is still replaced.
void QZ_DungeonPopup::takeSnapshot(QZ_DungeonData* dungeon, bool withStars) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    m_snapshot.level = role->getLevel();
    m_snapshot.exp = role->getEXP();
    m_snapshot.energy = role->getEnergy();
    m_snapshot.discovery = role->getDiscoveryTimes();
    if (!dungeon) return;
    engine::assignRetained(m_fightDungeon, dungeon);
    if (withStars) m_snapshot.bestScore = dungeon->getBestScore();
}

void QZ_DungeonPopup::onGoBattle(QZ_DungeonData* dungeon) {
    if (!dungeon) return;
    takeSnapshot(dungeon, true);
    QZ_Message::sharedQZ_Message()->showMessage(text(m_texts.fightWait), kFightWait);
    // Registered before the request goes out, so the reply cannot arrive without a listener.
    // onFightReply takes it off again, which makes the registration last for one fight.
    listen(kFightReply);
    m_lastDungeon = dungeon->getID();
    CampaignWire::sendU16(m_texts.fightRequest, dungeon->getID(), kFightReply);
}

// Unlike onGoBattle this registers nothing, because init already listens for the sweep reply. The
// dungeon kept by takeSnapshot is the one whose fights onSweepReply uses up.
void QZ_DungeonPopup::onSweepGo(QZ_DungeonData* dungeon) {
    if (!dungeon) return;
    takeSnapshot(dungeon, true);
    QZ_Message::sharedQZ_Message()->showMessage("", kSweepWait);
    CampaignWire::sendU16(kSweepRequest, dungeon->getID());
}

void QZ_DungeonPopup::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // A handler can lead to this popup being dropped, so one extra reference keeps the object
    // alive until the switch has finished.
    engine::RetainScope keep(this);
    switch (number) {
        case kFightReply: onFightReply(buffer); break;
        case kSweepReply: onSweepReply(buffer); break;
        case kPerfectRewardReply: onPerfectRewardReply(buffer); break;
        // No buffer is passed on: the chapter manager has already stored the chapter, and the
        // handler looks it up there.
        case kChapterInfoReply: onNextChapterReply(); break;
        default: onOtherReply(number, buffer); break;
    }
}

void QZ_DungeonPopup::onOtherReply(uint16_t, SerBuffer*) {}

// The normal popup completes the running tutorial step first thing in its fight replies.
void QZ_DungeonPopup::completeTutorialStep() {
    if (!followsTutorialPointer()) return;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

// 10207, read by the fight parser (which pushes the fight scene): higher stars always count; a won
// fight moves the set's frontier past the dungeon and, on the chapter's last dungeon, past the
// chapter, counts the task and achievement, uses a fight and checks the perfect pass.
void QZ_DungeonPopup::onFightReply(SerBuffer* buffer) {
    completeTutorialStep();
    CampaignWire::unlisten(this, kFightReply);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Reset ahead of the early returns, so a lost fight or an unreadable reply does not keep the
    // mark of an earlier win.
    m_cleared = false;
    QZ_DungeonData* dungeon = m_fightDungeon;
    if (!dungeon) return;
    // The parser gets the values from before the fight, not the role's present ones, so it can set
    // old against new.
    QZ_NetStructFight parser(m_snapshot.level, static_cast<int64_t>(m_snapshot.exp), dungeon->bossPosition.c_str(),
                             m_snapshot.energy, m_snapshot.discovery, m_snapshot.bestScore, dungeon->getDungeonLevel());
    p_reward* reward = parser.sc_battle_challenge(buffer);
    if (!reward) return;
    // Stands before the check for a win, so better stars are kept whatever the outcome, and the
    // perfect-pass loop below already sees the new score.
    if (reward->starScore > dungeon->getBestScore()) dungeon->setBestScore(reward->starScore);
    // A preLevel of -1 marks a fight that was not won; the frontier, the counters and the refresh
    // are then left alone.
    if (reward->preLevel == -1) return;
    QZ_ChapterSet& set = chapterSet();
    // The frontier only moves forward. With it at 105, winning dungeon 105 makes it 106; winning
    // 103 again later leaves it at 106.
    if (dungeon->getID() >= set.nowDungeon()) set.setNowDungeon(static_cast<uint16_t>(dungeon->getID() + 1));
    // Compared by pointer, so the fight's dungeon has to be the very record held in this popup's
    // array, not an equal one.
    if (m_dungeons && m_dungeons->lastObject() == dungeon) {
        // Only a chapter at or beyond the frontier moves it. With the frontier at 4, clearing
        // chapter 4 marks it 1 (passed), sets the frontier to 5 and marks chapter 5 with 2, if
        // such a record exists.
        if (m_chapterID >= set.nowChapter() && m_chapter) {
            m_chapter->setIsPassed(1);
            set.setNowChapter(static_cast<uint16_t>(m_chapterID + 1));
            if (QZ_ChapterData* next = set.chapterByID(static_cast<uint16_t>(m_chapterID + 1))) next->setIsPassed(2);
        }
        // Set on every win of the last dungeon, also when the chapter frontier had moved past it
        // before.
        m_cleared = true;
    }
    QZ_TaskManager::getInstance()->addTime(kTaskDungeonFight, 1);
    QZ_AchievementManager::getInstance()->addTime(kAchievementDungeonFight, 1);
    dungeon->useOneFight();
    // Checked only until the chapter has its perfect pass, so the flag is not taken back here.
    // Each dungeon needs a best score above 2: scores of 3, 3 and 2 fail, 3, 3 and 3 pass.
    if (m_chapter && !m_chapter->getIsPerfectPass()) {
        bool perfect = m_dungeons != nullptr;
        if (m_dungeons)
            for (engine::Ref* o : *m_dungeons)
                if (static_cast<QZ_DungeonData*>(o)->getBestScore() <= 2) perfect = false;
        m_chapter->setIsPerfectPass(perfect);
        m_chapter->setIsNicePass(perfect);
    }
    m_reloadChapter = m_chapterID;
    // Last, so that the refresh finds the frontier, the stars and the flags already updated.
    dirty();
}

void QZ_DungeonPopup::onSetReward(p_reward* reward, SerBuffer* buffer) {
    if (!reward || !buffer) return;
    ReplyReader r(buffer);
    FightRewardReader::read(r, reward);
}

// 10215: u8 result; for 1 then u8 (not used), u16 fight count, that many reward blocks without a
// presence field, u32 bonus experience. The summary on the running scene takes the fights.
void QZ_DungeonPopup::onSweepReply(SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        // Results 2 to 7 map to entries 0 to 5, so result 4 shows sweepFailures[2]. The range
        // check keeps the index inside the six texts; other codes show nothing.
        if (result >= 2 && result <= 7) QZ_Message::sharedQZ_Message()->showMessage(text(m_texts.sweepFailures[result - 2]));
        return;
    }
    uint8_t unused = 0;
    uint16_t count = 0;
    r.u8(unused);
    r.u16(count);
    // The count comes from the message, so it is limited by the smallest possible block size
    // before it decides how much is allocated.
    uint32_t n = r.bounded(count, FightRewardReader::kMinBlockBytes);
    p_reward* fights = n ? new p_reward[n] : nullptr;
    QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
    uint32_t read = 0;
    while (read < n) {
        bool whole = FightRewardReader::read(r, &fights[read]);
        // Counted before the check for a cut block, so a partly read fight still counts. With five
        // announced and the third cut, read ends at 3, and tasks, achievement, used fights and
        // summary all work with 3.
        ++read;
        tasks->addTime(kTaskDungeonFight, 1);
        if (!whole) break;
    }
    QZ_AchievementManager::getInstance()->addTime(kAchievementDungeonFight, read);
    if (m_fightDungeon) m_fightDungeon->useFights(read);
    uint32_t bonus = 0;
    r.u32(bonus);
    QZ_NodeNewSweep* summary = QZ_NodeNewSweep::create(fights, static_cast<uint16_t>(read), bonus);
    // Without a summary nobody has taken over the array, so it is freed here.
    if (!summary) {
        deleteFightRewards(fights, read);
        return;
    }
    // The summary calls back into dirty(), so the list is refreshed with the used fights.
    summary->setCallBack(this, callfunc_selector(QZ_DungeonPopup::dirty));
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(summary, kZSweepSummary, kTagSweepSummary);
}

// 10209 result 1 (the chapter manager read it first and cleared the popups): the chapter's three
// rewards, even when 0, in the reward popup, whose close goes on to the end of the chapter.
void QZ_DungeonPopup::onPerfectRewardReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) return;
    QZ_ChapterData* chapter = chapterSet().chapterByID(m_chapterID);
    if (!chapter) return;
    engine::Array* values = engine::Array::createWithObjects(
        RewardTempleteValue::create()->setType(1)->setValueID(kCoinID)->setNumber(static_cast<uint32_t>(chapter->getCoin())),
        RewardTempleteValue::create()->setType(1)->setValueID(kGoldID)->setNumber(static_cast<uint32_t>(chapter->getGoldBonus())),
        RewardTempleteValue::create()->setType(1)->setValueID(kReputationID)->setNumber(static_cast<uint32_t>(chapter->getReputation())));
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) {
        popup->setCallBack(this, callfuncO_selector(QZ_DungeonPopup::showNextChapter));
        pushLayer(popup, false);
    }
    // Set before the row is rebuilt, so the reward row already shows the reward as taken. It does
    // not depend on the popup having been created.
    chapter->setPerfectRewarded(true);
    // The reward row comes after the dungeons: with six dungeons there are seven rows, and index 6
    // is redrawn.
    if (m_table) m_table->updateCellAtIndex(m_rowCount - 1);
}

// 10204 of the next-chapter request (the manager stored it): that chapter on the next refresh.
void QZ_DungeonPopup::onNextChapterReply() {
    CampaignWire::unlisten(this, kChapterInfoReply);
    // If the chapter is not in the set, the popup stays on its present one and is still refreshed.
    if (QZ_ChapterData* next = chapterSet().chapterByID(m_reloadChapter)) setChapterData(next);
    dirty();
}
