// The end of a fight: the remaining actions settled at once, the damage and hit points left, the
// result screen of the fight type (or the next fight of a series), and the replay request.
#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerReplayResultTVT.h"
#include "Game/Arena/QZ_LayerResultPVPRanking.h"
#include "Game/Arena/QZ_LayerResultTVT.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TreasureRobResult.h"
#include "Game/BloodWar/BloodWarSeries.h"
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Campaign/QZ_LayerResultPve.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerQZWarFightResult.h"
#include "Game/Dungeon/QZ_LayerResultHuLao.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong.h"
#include "Game/Dungeon/QZ_LayerResultMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_LayerResultRepLay.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/QZ_LayerResultPillage.h"
#include "Game/Guild/QZ_LayerResultUnionWar.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Social/QZ_MailData.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace fight;

namespace {
// Both delays count in plain seconds because onMainOver puts the time scale back to normal first.
// They follow each other: the result opens at 1 s and m_isDelayOver turns true at 1 + 2 = 3 s.
constexpr float kResultDelay = 1.0f;
constexpr float kEndDelay = 2.0f;
const int kAchievementTypes[] = {104, 106};
}  // namespace

// Picks the actions whose outcome a card still has to show when the rest of the fight is skipped.
// The caller tests the death bit of the action's state as well, so a killing blow with some other
// id is also settled.
bool QZ_SceneGame::settlesAtEnd(int id) const {
    return id == kActionDeath || id == kActionAssistEntered || id == kActionInvincibleEnd || id == kActionDamageDecEnd ||
           id == kActionStandUp;
}

// Runs once per fight. The remaining actions change rage and hit points at once (each change
// counted once); deaths, stand-ups and buff removals are still shown by the actors' players. The
// end's own flag is not touched by setTouch or a boss-mode touch, so a walk or special effect that
// ends later cannot run it again.
void QZ_SceneGame::onMainOver() {
    // The end can be reached from the playback loop, from showStart with no action left, and from
    // the skip button, so a second arrival has to stop here.
    if (m_ended) return;
    // ccTouchEnded sets both flags when a boss-mode touch comes before the end delay. Here
    // m_isOver only means "touched", so it is cleared. Otherwise the next check would return, and
    // as the loop is already unscheduled by then, the end would not run.
    if (m_skipPending && m_isOver) {
        m_skipPending = false;
        m_isOver = false;
    }
    if (m_isOver) return;
    // Set only after the checks above, so a call turned away by m_isOver leaves the end free to
    // run later. From here on showStart and startAnimation return at once.
    m_ended = true;

    // LoadOneFight moves the cursor past an action as it starts it, so this walk meets only
    // actions not yet started. With ten actions and four started, it settles the fifth to the
    // tenth.
    for (p_action* a = m_pCurAction; a; a = a->next) {
        // gerPos is one-based and its sign gives the side: -3 means index 2 of side -1, and 0
        // means no actor. The lookup goes by the card's present position, which
        // onGerAssistantStandUp can hand to another card, so it is done afresh for each action.
        QZ_NodeShow* actor = a->gerPos == 0 ? nullptr : getActorByindexAndType(std::abs(a->gerPos) - 1, a->gerPos > 0 ? 1 : -1);
        if (!actor) continue;
        onSettleAction(a);
        actor->changeSp(a->addSp);
        actor->changeBoold(a->addHp);
        if ((a->state & kFightStateDeath) || settlesAtEnd(actionIdOf(a))) actor->settleAction(a);
    }
    // With the cursor empty, nothing that was settled here can be played or counted again.
    m_pCurAction = nullptr;

    // Starts as the sum of the second side's hit points in the fight record and stays 0 outside
    // the damage-sum types. It must be complete before recordEndState subtracts from it.
    m_nPreHp = 0;
    if (isDamageSumType(m_pFight->fightType))
        for (p_fighter* f = m_pFight->fighterList; f; f = f->next)
            if (f->gerPos < 0) m_nPreHp += f->gerHp;
    // Has to follow the settling loop, since it reads the hit points the cards have after the last
    // change.
    recordEndState();
    for (int side : {1, -1}) {
        for (int i = 0; i < kCardsPerSide; ++i) {
            QZ_NodeShow* card = cardsOf(side)[i];
            // The two effects hang on the card's position node, not on the card, so they are
            // removed through the parent. Empty places and cards without a parent are passed over.
            engine::Node* parent = card ? card->getParent() : nullptr;
            if (!parent) continue;
            parent->removeChildByTag(kTagAngryEffect, true);
            parent->removeChildByTag(kTagReelEffect, true);
        }
    }

    // The time scale belongs to the director's scheduler, not to this layer. Left at the speed-up
    // value, it would shorten the result delays and carry on into whatever runs next.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    stopAllActions();
    // Also stops the playback loop when the skip button ended the fight. It must come before
    // delayOver is scheduled below, or it would cancel that too.
    unscheduleAllSelectors();
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    m_isOver = true;
    setTouchEnabled(false);
    // Also disables the menu. Only setTouch(true) can clear m_isOver, so the value set just above
    // stands.
    setTouch(false);
    m_assistPolling = false;
    scheduleOnce(schedule_selector(QZ_SceneGame::delayOver), kResultDelay);
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onFightOver(this);
}

// Hit points left per general type, first side then second; in the boss modes the second side's
// are taken off the sum of its starting hit points, which leaves the damage dealt.
void QZ_SceneGame::recordEndState() {
    bool bossMode = isDamageSumType(m_pFight->fightType);
    for (int s = 0; s < kSides; ++s) {
        // Emptied first so that no entry of an earlier recording remains.
        m_endHp[s].clear();
        for (int i = 0; i < kCardsPerSide; ++i) {
            QZ_NodeShow* card = (s == 0 ? m_myCards : m_enemyCards)[i];
            if (!card) continue;
            // Keyed by general type: when two cards of one side share a type, the later place's
            // value is the one kept.
            m_endHp[s][card->getFighter()->gerTypeID] = card->getFighter()->gerHp;
            // Subtracts per card, so cards of the same type all count. Starting hit points of 5000
            // and 3000 with 1200 and 0 left give 8000 - 1200 - 0 = 6800 damage. The sum is changed
            // in place, so a second run without a fresh sum would subtract twice.
            if (s == 1 && bossMode) m_nPreHp -= card->getFighter()->gerHp;
        }
    }
}

// Records the outcome as text for the log and the listener. It need not name a screen: "popScene"
// and "next fight 2" pass through here too.
void QZ_SceneGame::opened(const std::string& what) {
    m_openedResult = what;
    engine::log("QZ_SceneGame: %s", what.c_str());
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onResultOpened(this, what);
}

// Accepts a null screen, so callers can pass the result of create directly. Touch is still turned
// off in that case, but nothing is added.
void QZ_SceneGame::addResult(engine::Node* screen, bool touchOff) {
    if (touchOff) setTouchEnabled(false);
    if (screen) addChild(screen, kZResult);
}

// One second after the end: the victory or defeat music, the achievements just finished, then
// what the fight type opens; the end delay runs 2 s after it.
void QZ_SceneGame::playEndSounds() {
    int music = m_pFight->fightResult == 1 ? 2 : 3;
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", music, "filepath").c_str(), false);
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    for (int type : kAchievementTypes)
        if (uint32_t id = achievements->getCurrentFinishedAchievementId(type)) achievements->ShowAchieveCompleteMessage(id);
}

void QZ_SceneGame::delayOver(float) {
    engine::log("delayOver m_nPreHp=%lld", static_cast<long long>(m_nPreHp));
    // Some branches pop the scene, which can drop the last outside reference to this layer. The
    // hold keeps it alive for the calls that follow, down to the scheduling at the end.
    engine::RetainScope hold(this);
    playEndSounds();

    int type = m_pFight->fightType;
    bool won = m_pFight->fightResult != 0;
    if (isReplayResultType(type)) {
        addResult(QZ_LayerResultRepLay::create(this), true);
        opened("QZ_LayerResultRepLay");
        // Keeps the switch from opening a second result while still reaching the end delay below
        // it.
        type = -1;
    }
    switch (type) {
        case -1:
            break;
        case kTypePve:
            addResult(QZ_LayerResultPve::create(m_pFight, m_pReward), true);
            opened("QZ_LayerResultPve");
            break;
        case kTypePvpRanking:
            addResult(QZ_LayerResultPVPRanking::create(m_pRankingResult), false);
            opened("QZ_LayerResultPVPRanking");
            break;
        case kTypeTreasureRob: {
            QZ_TreasureRobResult* rob = QZ_TreasureRobResult::create();
            if (rob) rob->setTreasureRobData(&m_treasureRob);
            addResult(rob, false);
            opened("QZ_TreasureRobResult");
            break;
        }
        case kTypeHuLao:
        case kTypeNanMan:
        case kTypeGuildBoss: {
            setTouchEnabled(false);
            // By now m_nPreHp holds the damage dealt, not starting hit points. Three fight types
            // share this screen, and setResultType tells it which one was fought.
            QZ_LayerResultHuLao* result =
                QZ_LayerResultHuLao::create(m_rewardValue1, m_rewardValue2, static_cast<char>(m_pFight->fightResult), m_nPreHp);
            if (result) result->setResultType(static_cast<uint8_t>(type));
            addResult(result, false);
            opened(engine::formatString("QZ_LayerResultHuLao(damage %lld)", static_cast<long long>(m_nPreHp)));
            break;
        }
        case kTypeHuaRong:
            addResult(QZ_LayerResultHuaRong::create(m_pFight, m_pReward), true);
            opened("QZ_LayerResultHuaRong");
            break;
        case kTypeUnionWar:
            addResult(QZ_LayerResultUnionWar::create(won, m_table), true);
            opened("QZ_LayerResultUnionWar");
            break;
        case kTypeMining:
            addResult(QZ_LayerResultMining::create(m_rewardValue1, won), true);
            opened("QZ_LayerResultMining");
            break;
        case kTypeTvt:
        case kTypeTvtReplay:
            nextTvtFight(type == kTypeTvtReplay);
            break;
        case kTypePillage:
            addResult(QZ_LayerResultPillage::create(m_pPillageResult), false);
            opened("QZ_LayerResultPillage");
            break;
        case kTypeKingdomWar:
            addResult(QZ_LayerQZWarFightResult::create(m_pFight, this), false);
            opened("QZ_LayerQZWarFightResult");
            break;
        case kTypeBloodWar:
        case kTypeBloodWarReplay:
            nextBloodWarFight(type == kTypeBloodWarReplay);
            break;
        // Has no result screen: the scene is left straight away.
        case kTypePalace:
            popAndPurge();
            opened("popScene");
            break;
        // A type without a case of its own also leaves without a result, after its children are
        // removed.
        default:
            onAllover();
            break;
    }
    // Reached from every branch. Once the flag is set, a boss-mode touch may leave the scene
    // instead of only marking the fight, and setTouch(true) no longer clears m_isOver.
    scheduleOnce(schedule_selector(QZ_SceneGame::whenDelayOver), kEndDelay);
}

// A three-versus-three series: the result after the last fight, else the losing team sends its
// next member and the next fight's layer takes this one's place.
void QZ_SceneGame::nextTvtFight(bool replay) {
    QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
    std::vector<sc_fight*>& fights = tvt->getFightList();
    // The series index names the next fight to play, not the one just ended. With three fights and
    // index 2, fights[2] starts and the index becomes 3, so the end of that fight opens the
    // result.
    if (tvt->getSeriesIndex() >= fights.size()) {
        if (replay) {
            addResult(QZ_LayerReplayResultTVT::create(), false);
            opened("QZ_LayerReplayResultTVT");
        } else {
            addResult(QZ_LayerResultTVT::create(m_pFight, tvt->getCoin(), tvt->getExp(), tvt->getScore(), &tvt->getRewardArray()),
                      false);
            opened("QZ_LayerResultTVT");
        }
        return;
    }
    // Result 1 means the first team won, so the second team moves on to its next member. Any other
    // result moves the first team on, and the winner's position stays.
    if (m_pFight->fightResult == 1) tvt->setTeam2Pos(tvt->getTeam2Pos() + 1);
    else tvt->setTeam1Pos(tvt->getTeam1Pos() + 1);
    QZ_SceneGame* next = create(fights[tvt->getSeriesIndex()]);
    // Without a new layer this one stays visible and the series index is unchanged.
    if (!next) return;
    if (replay) {
        next->setResult(tvt->getReplayName(2, tvt->getTeam2Pos()).c_str(), tvt->getReplayName(1, tvt->getTeam1Pos()).c_str());
        // The replay's id and type are handed on, so rePlay on a later layer of the series can ask
        // for the same recording.
        next->setReplayID(m_replayID);
        next->setReplayType(m_replayType);
    } else {
        next->setResult(tvt->ge_team_member_by_pos(tvt->getTeam1Pos(), 1), tvt->ge_team_member_by_pos(tvt->getTeam2Pos(), 2));
    }
    // This layer is only hidden. It stays under the same parent, beside the next one.
    setVisible(false);
    if (getParent()) getParent()->addChild(next);
    tvt->setSeriesIndex(tvt->getSeriesIndex() + 1);
    opened(engine::formatString("next fight %u", tvt->getSeriesIndex()));
}

// A blood-war series: the scene of the next fight that has a record to play takes this one's
// place (a fight without one is passed over); with none left, the series result. This layer is
// hidden only once the next scene stands beside it.
void QZ_SceneGame::nextBloodWarFight(bool replay) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    int index = replay ? war->getCurReplayIndex() : war->getCurFightIndex();
    // Without a parent there is nowhere to put a next scene, so the series result opens instead.
    if (engine::Node* parent = getParent())
        if (engine::Scene* next = BloodWarSeries::nextFightScene(replay, index + 1)) {
            parent->addChild(next);
            setVisible(false);
            // Asks the manager for the index again, because fights without a record may have been
            // passed over and index + 1 need not be the one that starts.
            opened(engine::formatString("next fight %d", replay ? war->getCurReplayIndex() : war->getCurFightIndex()));
            return;
        }
    addResult(QZ_LayerBloodWarFightResult::create(replay ? 1 : 0), true);
    opened("QZ_LayerBloodWarFightResult");
}

void QZ_SceneGame::whenDelayOver(float) { m_isDelayOver = true; }

void QZ_SceneGame::onAllover() {
    engine::log("QZ_SceneGame::onAllover");
    // Needed because opened still uses this layer after the scene has been popped.
    engine::RetainScope hold(this);
    // Cleared before the children go, so that no timeline end can call back into a layer being
    // taken down.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    removeAllChildrenWithCleanup(true);
    popAndPurge();
    opened("onAllover");
}

// Once per scene: the scene goes and the replay request of the replay type is sent.
void QZ_SceneGame::rePlay() {
    // A second request would pop one more scene, the one beneath this fight.
    if (m_replayStarted) return;
    m_replayStarted = true;
    engine::Director::getInstance()->popScene();
    switch (m_replayType) {
        case 0: QZ_MailData::getInstance()->cs_hist_replay(m_table, m_replayID); break;
        case 1:
            // With no current unit nothing is sent, though the scene has already been popped.
            // Types 2 and 3 treat a missing record or table the same way.
            if (QZ_KingFightUnit* unit = QZ_KingDataManager::getInstance()->getCurReplayUnit())
                QZ_KingDataManager::getInstance()->cs_king_replay(unit->getFightReplayUID());
            break;
        case 2:
            if (QZ_EmperorLiveData* record = QZ_EmperorDataManager::getInstance()->getCurReplayRecord())
                QZ_EmperorDataManager::getInstance()->cs_emperor_get_replay(record->getFightReplayUID());
            break;
        case 3:
            if (QZ_PvpTable* table = QZ_PvpTable::getCurrentInstance()) table->rePlaySelectTop8Report();
            break;
        case 4: QZ_OnesData::getInstance()->cs_cross_replay(QZ_OnesData::getInstance()->getNowReplayID(), QZ_OnesData::getInstance()->getIsPre()); break;
        case 5:
            QZ_UnionWarDataManager::getInstance()->cs_family_fight_replay(QZ_UnionWarDataManager::getInstance()->getNowReplayID());
            break;
        case 6: QZ_MiningDataManager::getInstance()->cs_mine_replay(m_replayID); break;
        case 7: QZ_TVTManager::getInstance()->cs_view_replay(m_replayID); break;
        case 8: QZ_WorldWarData::getInstance()->cs_alien_self_fight_replay(m_replayID); break;
        case 9: QZ_CityBattleData::getInstance()->cs_family_city_fight_replay(m_pReplay); break;
        case 10: QZ_WorldWarData::getInstance()->cs_alien_fight_replay(m_replayID); break;
        case 13: QZ_DataExtreme::getInstance()->cs_extreme_replayView(m_replayID); break;
        case 14:
            // This request takes a 32-bit id, so only the low half of m_replayID is passed:
            // 0x100000005 becomes 5.
            QZ_DataRedCliff::getInstance()->cs_familyShip_viewReplay(static_cast<uint32_t>(m_replayID & 0xFFFFFFFFULL), m_islandId);
            break;
        // Types without a case, such as 11 and 12, only leave the scene.
        default:
            break;
    }
}
