// The manager's reading of every reply and push of the mode. Fields cut off by the end of a
// message read as 0; a list entry cut by it is dropped.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/BloodWar/BloodWarWire.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace PalaceTreasureIds;

namespace {

constexpr uint32_t kGerBytes = 8 + 2 + 1 + 2 + 8 + 1 + 8;
constexpr uint32_t kProficientBytes = 4 + 2;
constexpr uint32_t kChallengedBytes = 2 + 1;
constexpr uint32_t kFightRecordBytes = 1;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void show(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
uint8_t result(ReplyReader& r) { return r.get<uint8_t>(); }
// A field of the setter's own width.
template <class Obj, class Arg>
void take(ReplyReader& r, Obj* obj, void (Obj::*set)(Arg)) {
    r.readSet<Arg>(obj, set);
}

}  // namespace

void QZ_ManagerPalaceTreasure::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("pt msg id :%d", number);
    message()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case kBaseInfoReply: sc_palace_treasure_baseInfo(r); break;
        case kChapterInfoReply: sc_hgbz_chapter_info(r); break;
        case kChooseLevelReply: sc_hgbz_choose_level(r); break;
        case kBattleReply: sc_hgbz_battle(r); break;
        case kChapterRewardPush: sc_hgbz_chapter_reward(r); break;
        case kWinRewardInfoReply: sc_hgbz_win_reward_info(r); break;
        case kWinRewardReply: sc_hgbz_win_reward(r); break;
        case kLevelRewardPush: sc_hgbz_level_reward(r); break;
        case kProficientInfoReply: sc_hgbz_proficient_info(r); break;
        case kReinforceReply: sc_hgbz_reinforce(r); break;
        case kGerInfoPush: sc_update_ger_info(r); break;
        case kChallengeInfoReply: sc_hgbz_chapter_challenge_info(r); break;
        default: break;
    }
}

// u16 n + n x (u64 uid, u16 type id, u8 level, u16 rank, u64 HP, u8 position, u64 max HP); replaces
// the generals.
void QZ_ManagerPalaceTreasure::readGerList(ReplyReader& r) {
    uint16_t n = 0;
    r.u16(n);
    engine::log(" len :%d", n);
    m_gerArr.clear();
    for (uint32_t i : r.entries(n, kGerBytes)) {
        (void)i;
        auto* g = new PTGer();
        take(r, g, &PTGer::setGerUID);
        take(r, g, &PTGer::setGerTypeID);
        take(r, g, &PTGer::setGerLevel);
        take(r, g, &PTGer::setGerRank);
        take(r, g, &PTGer::setGerHp);
        take(r, g, &PTGer::setGerPos);
        take(r, g, &PTGer::setGerMaxHp);
        if (r.failed()) {
            g->release();
            break;
        }
        m_gerArr.adopt(g);
    }
}

// 20302: u8 result; 1: u8 entered, u16 current, u16 minimum, u16 maximum difficulty, general list;
// then the router opens (2, 30) when the main scene runs. 2: "90000241".
void QZ_ManagerPalaceTreasure::sc_palace_treasure_baseInfo(ReplyReader& r) {
    uint8_t res = result(r);
    if (res == 2) show("90000241");
    if (res != 1) return;
    take(r, this, &QZ_ManagerPalaceTreasure::setEntered);
    take(r, this, &QZ_ManagerPalaceTreasure::setCurDifficultLevel);
    take(r, this, &QZ_ManagerPalaceTreasure::setMinDifficultLevel);
    take(r, this, &QZ_ManagerPalaceTreasure::setMaxDifficultLevel);
    readGerList(r);
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(2, 30, false);
}

// 20305: u8 result; 1: u16 chapter id, u16 chapter level, u8 next dungeon state, u16 buff id, u8 buff got.
void QZ_ManagerPalaceTreasure::sc_hgbz_chapter_info(ReplyReader& r) {
    if (result(r) != 1) return;
    take(r, this, &QZ_ManagerPalaceTreasure::setCurChapterID);
    take(r, this, &QZ_ManagerPalaceTreasure::setCurChapterLevel);
    take(r, this, &QZ_ManagerPalaceTreasure::setNextDungeonState);
    take(r, this, &QZ_ManagerPalaceTreasure::setCurChapterBuffID);
    take(r, this, &QZ_ManagerPalaceTreasure::setCurChapterBuffGeted);
}

// 20307: u8 result; 1: u16 current difficulty, and the attempt is entered.
void QZ_ManagerPalaceTreasure::sc_hgbz_choose_level(ReplyReader& r) {
    if (result(r) != 1) return;
    take(r, this, &QZ_ManagerPalaceTreasure::setCurDifficultLevel);
    setEntered(1);
}

// 20309: u8 result, u8 cleared chapters, u8 total chapters (stored on any result); 1 won, 2 lost:
// u16 n + n fight records, the last one played (type 25); 3-9: their texts.
void QZ_ManagerPalaceTreasure::sc_hgbz_battle(ReplyReader& r) {
    static const char* const kTexts[] = {"90000243", "90000244", "90000245", "90000246",
                                         "90000247", "90000248", "90000249"};
    uint8_t res = result(r);
    take(r, this, &QZ_ManagerPalaceTreasure::setAccomplishChapterNum);
    take(r, this, &QZ_ManagerPalaceTreasure::setTotalChapterNum);
    if (res >= 3 && res <= 9) {
        show(kTexts[res - 3]);
        return;
    }
    if (res != 1 && res != 2) return;
    setFightResult(res);
    uint16_t n = 0;
    r.u16(n);
    QZ_NetStructFight parser;
    sc_fight* last = nullptr;
    for (auto list = r.entries(n, kFightRecordBytes); list.next();) {
        sc_fight* record = parser.sc_fight_request(r);
        if (r.failed() || !record) {
            deleteFightRecord(record);
            break;
        }
        // Only the last record is played; the ones before it are freed.
        deleteFightRecord(last);
        record->fightType = kFightType;
        last = record;
    }
    if (r.failed()) {
        deleteFightRecord(last);
        message()->showMessage(kFightReadFailed);
        return;
    }
    if (!last) return;
    if (!QZ_NetStructFight::isPlayable(last, true, "sc_hgbz_battle")) {
        deleteFightRecord(last);
        return;
    }
    // The scene owns the record it plays.
    if (engine::Scene* scene = QZ_SceneGame::scene(last)) engine::Director::getInstance()->pushScene(scene);
}

// 20310 (no result byte): u16 buff got id, u8 chapters left; then asks for the challenged chapters.
void QZ_ManagerPalaceTreasure::sc_hgbz_chapter_reward(ReplyReader& r) {
    take(r, this, &QZ_ManagerPalaceTreasure::setGetBuffferID);
    take(r, this, &QZ_ManagerPalaceTreasure::setLeftChapterNum);
    cs_hgbz_chapter_challenge_info();
}

// 20312: u8 result; 1: u16 reward level, u8 box 1, 2, 3 states, u32 proficiency points; the reward
// table is read again.
void QZ_ManagerPalaceTreasure::sc_hgbz_win_reward_info(ReplyReader& r) {
    if (result(r) != 1) return;
    take(r, this, &QZ_ManagerPalaceTreasure::setRewardLevel);
    take(r, this, &QZ_ManagerPalaceTreasure::setRewardGet1);
    take(r, this, &QZ_ManagerPalaceTreasure::setRewardGet2);
    take(r, this, &QZ_ManagerPalaceTreasure::setRewardGet3);
    engine::log("get :%d", getRewardGet1());
    engine::log("get :%d", getRewardGet2());
    engine::log("get :%d", getRewardGet3());
    take(r, this, &QZ_ManagerPalaceTreasure::setProficientPoint);
    initPTRewardXml();
}

// 20314: u8 result; 1: u32 proficiency points, u16 n reward blocks into the claimed list (emptied
// first); 2-4: their texts.
void QZ_ManagerPalaceTreasure::sc_hgbz_win_reward(ReplyReader& r) {
    static const char* const kTexts[] = {"90000255", "90000256", "90000257"};
    uint8_t res = result(r);
    if (res >= 2 && res <= 4) show(kTexts[res - 2]);
    if (res != 1) return;
    take(r, this, &QZ_ManagerPalaceTreasure::setProficientPoint);
    m_rewardGetArr->removeAllObjects();
    BloodWarWire::readRewardBlocks(r, m_rewardGetArr);
}

// 20316: u8 result; 1: asks for the challenged chapters.
void QZ_ManagerPalaceTreasure::sc_hgbz_level_reward(ReplyReader& r) {
    if (result(r) == 1) cs_hgbz_chapter_challenge_info();
}

// 20318: u8 result; 1: u32 proficiency points, u16 n + n x (u32 id, u16 level) replacing the owned list.
void QZ_ManagerPalaceTreasure::sc_hgbz_proficient_info(ReplyReader& r) {
    if (result(r) != 1) return;
    m_proficientArr.clear();
    take(r, this, &QZ_ManagerPalaceTreasure::setProficientPoint);
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kProficientBytes)) {
        (void)i;
        auto* p = new ProficientItem();
        take(r, p, &ProficientItem::setProficientID);
        take(r, p, &ProficientItem::setProficientLevel);
        if (r.failed()) {
            p->release();
            break;
        }
        m_proficientArr.adopt(p);
    }
}

// 20320: u8 result; 1: u32 id, u16 new level, u32 proficiency points; the first owned entry of the
// id gets the level; 2-4: their texts.
void QZ_ManagerPalaceTreasure::sc_hgbz_reinforce(ReplyReader& r) {
    static const char* const kTexts[] = {"90000252", "90000253", "90000254"};
    uint8_t res = result(r);
    if (res >= 2 && res <= 4) show(kTexts[res - 2]);
    if (res != 1) return;
    uint32_t id = 0;
    uint16_t level = 0;
    r.u32(id);
    r.u16(level);
    engine::log("id:%d,level;%d", static_cast<int>(id), level);
    take(r, this, &QZ_ManagerPalaceTreasure::setProficientPoint);
    if (ProficientItem* p = getEnhanceDataByID(id)) p->setProficientLevel(level);
}

// 20322: u8 result; 1: general list.
void QZ_ManagerPalaceTreasure::sc_update_ger_info(ReplyReader& r) {
    if (result(r) == 1) readGerList(r);
}

// 20325: u8 result; 1: u16 n + n x (u16 chapter id, u8 challenged) replacing the list.
void QZ_ManagerPalaceTreasure::sc_hgbz_chapter_challenge_info(ReplyReader& r) {
    if (result(r) != 1) return;
    m_chapterChallengedArr.clear();
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kChallengedBytes)) {
        (void)i;
        auto* c = new ChapterChallengedData();
        take(r, c, &ChapterChallengedData::setChapterID);
        take(r, c, &ChapterChallengedData::setChallenged);
        if (r.failed()) {
            c->release();
            break;
        }
        m_chapterChallengedArr.adopt(c);
    }
}
