/*
 * Builds and tears down the garrison store, answers look-ups in its lists, manages the delegates
 * and sends the requests. The constructor passes the reply numbers to the singleton base and then
 * reads the tables. Look-ups are linear scans that mostly hand out pointers into the store's own
 * lists, so a result must not be kept past the next replacement of its list. Attack requests first
 * test the stored stage. m_dispatching and m_retired work together so that a handler may replace
 * the dispatcher while it is running.
 */
#include "Game/Guild/QZ_GuildPillageData.h"

#include "Common/SendRequest.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Guild/GuildPrompts.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace PillageMsg;

QZ_GuildPillageData::QZ_GuildPillageData()
    : QZ_ManagerSingleton("QZ_GuildPillageData",
                          {kInfoReply, kReplayReply, kTrophyListReply, kMemberReply, kChangeHeadReply,
                           kAtkChapterReply, kBossInfoReply, kAtkBossReply, kRobReply, kChapterRewardReply,
                           kChapterInfoReply, kGetReplayReply, kBossUpdate, kBossRecountReply, kForceInfoReply,
                           kForceAddReply, kForceUpLevelReply}),
      m_dispacher(std::make_unique<Dispacher>()) {
    // The result is not used: when a table cannot be read the store is still made, with that table
    // and the ones after it left empty. Look-ups therefore have to cope with empty lists.
    initConfig();
}

// The dungeons and the chapter array are reference-counted engine objects held by raw pointer, so
// they are released by hand. The other records go with their vectors and unique_ptrs.
QZ_GuildPillageData::~QZ_GuildPillageData() {
    releaseDungeons();
    engine::safeRelease(m_chapterTemplates);
}

void QZ_GuildPillageData::releaseDungeons() {
    // Must run before clear(), which would discard the raw pointers without giving back their
    // references.
    for (pillageDungeonTemplate& t : m_dungeonTemplates) engine::safeRelease(t.dungeon);
    m_dungeonTemplates.clear();
}

// Makes the force record on first need, so a reply can fill it without testing for null. The store
// keeps ownership; setForceData replaces the record and ends the life of the old one.
p_guildForce* QZ_GuildPillageData::forceRecord() {
    if (!m_force) m_force = std::make_unique<p_guildForce>();
    return m_force.get();
}

// --- lookups

const std::vector<pillageLocationTemplate>& QZ_GuildPillageData::getLocations(int kind) const {
    // The method returns a reference, so a kind outside 0 to 2 needs an empty list that outlives
    // the call; a local one would dangle.
    static const std::vector<pillageLocationTemplate> kNone;
    return kind >= 0 && kind < 3 ? m_locations[kind] : kNone;
}

int QZ_GuildPillageData::findLocationById(int kind, uint32_t id) const {
    // An unknown kind walks the empty list and so ends at 0 as well.
    for (const pillageLocationTemplate& t : getLocations(kind))
        if (t.id == id) return t.position;
    return 0;
}

const pillageBaseTemplage* QZ_GuildPillageData::getPillageTemplateByType(uint32_t type) const {
    for (const pillageBaseTemplage& t : m_baseTemplates)
        if (t.type == type) return &t;
    return nullptr;
}

const ForceTemplate* QZ_GuildPillageData::getForceTemplateByLevel(int level) const {
    for (const ForceTemplate& t : m_forceTemplates)
        if (t.level == level) return &t;
    // Relies on the last row having the highest level. With rows 1 to 50, level 60 gives row 50,
    // while level 0 gives null because 50 is not below it. A gap inside the table gives null too.
    if (!m_forceTemplates.empty() && m_forceTemplates.back().level < level) return &m_forceTemplates.back();
    return nullptr;
}

const ForceAddLog* QZ_GuildPillageData::getForceAddLogByIndex(int index) const {
    // With three logs, indexes 0 to 2 are valid, and both -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= m_forceAddLogs.size()) return nullptr;
    return m_forceAddLogs[static_cast<size_t>(index)].get();
}

const char* QZ_GuildPillageData::getForcePicByPicId(int id) const {
    for (const ForceTemplate& t : m_forceTemplates) {
        auto it = t.pictures.find(id);
        // The text belongs to the table row, so the pointer is good only until the force table is
        // read again.
        if (it != t.pictures.end()) return it->second.c_str();
    }
    return nullptr;
}

const pillageDungeonTemplate* QZ_GuildPillageData::getDungeonTemplateById(uint32_t dungeonId) const {
    // Searches only the chapters whose dungeons initDungeon has loaded. A row without a dungeon is
    // passed over, since its id cannot be asked for.
    for (const pillageDungeonTemplate& t : m_dungeonTemplates)
        if (t.dungeon && t.dungeon->getID() == dungeonId) return &t;
    return nullptr;
}

QZ_ExplorerData* QZ_GuildPillageData::getChapterTemplateById(uint32_t chapterId) const {
    if (!m_chapterTemplates) return nullptr;
    for (unsigned i = 0; i < m_chapterTemplates->count(); ++i) {
        auto* c = static_cast<QZ_ExplorerData*>(m_chapterTemplates->objectAtIndex(i));
        if (c && c->getID() == chapterId) return c;
    }
    return nullptr;
}

const pillageBossTemplate* QZ_GuildPillageData::getBossTemplateById(uint32_t bossId) const {
    for (const pillageBossTemplate& t : m_bossTemplates)
        if (t.id == bossId) return &t;
    return nullptr;
}

pillageReplayLog* QZ_GuildPillageData::getRePlayLogByReplayId(uint64_t id) const {
    for (const auto& log : m_replayLogs)
        if (log->replayId == id) return log.get();
    return nullptr;
}

pillageGuildMember* QZ_GuildPillageData::findMember(uint32_t roleId) const {
    for (const auto& m : m_members)
        if (m->roleId == roleId) return m.get();
    return nullptr;
}

// --- delegates

void QZ_GuildPillageData::registDelegate(engine::Ref* target, SEL_DispachHandler handler,
                                         const std::vector<int>& types) {
    // The handlers go into the dispatcher now in use. After clear() they are gone, and a target
    // has to register again.
    for (int type : types)
        if (!m_dispacher->registerDelegate(target, handler, type))
            engine::log("regist delegate failed while trying to regist type :%d!", type);
}

void QZ_GuildPillageData::unrigistDelegate(engine::Ref* target, const std::vector<int>& types) {
    for (int type : types) {
        // The range test matters most for 0, which unregisterDelegate takes as every type (see the
        // overload below): a stray 0 in the list would otherwise remove all of the target's
        // registrations.
        if (type < Dispacher::kMinType || type > Dispacher::kMaxType) {
            engine::log("unregister delegate failed while trying to unregister type :%d!", type);
            continue;
        }
        m_dispacher->unregisterDelegate(target, type);
    }
}

void QZ_GuildPillageData::unrigistDelegate(engine::Ref* target) { m_dispacher->unregisterDelegate(target, 0); }

void QZ_GuildPillageData::dispach(int type, SerBuffer* buffer) {
    // A handler may drop the singleton; this keeps the store alive until the counter and m_retired
    // below have been used.
    engine::RetainScope keep(this);
    ++m_dispatching;
    m_dispacher->dispach(type, buffer);
    // Dispatches can nest. An inner one takes the count from 1 to 2 and back to 1, which frees
    // nothing; only the outermost, reaching 0, deletes the retired dispatchers.
    if (--m_dispatching == 0) m_retired.clear();
}

void QZ_GuildPillageData::clear() {
    // Only the unique_ptr moves, not the dispatcher, so a dispatch running inside it goes on with
    // a valid object. Outside a dispatch the count is 0 and it is deleted at once.
    m_retired.push_back(std::move(m_dispacher));
    m_dispacher = std::make_unique<Dispacher>();
    if (m_dispatching == 0) m_retired.clear();
}

// --- requests

bool QZ_GuildPillageData::inBattleStage() const {
    // Tests the last stage stored, without asking the server. On false the player has already been
    // told, so callers simply send nothing.
    if (m_stage == kBattleStage) return true;
    GuildPrompts::removeAll();
    GuildPrompts::toastText("当前不在战斗阶段");
    return false;
}

void QZ_GuildPillageData::cs_familygarrison_info() { sendEmptyRequest(kInfo); }
void QZ_GuildPillageData::cs_familyGarrison_replay(uint8_t kind) { GuildPrompts::sendU8(kReplay, kind); }
void QZ_GuildPillageData::cs_familyGarrison_trophy_list() { sendEmptyRequest(kTrophyList); }
void QZ_GuildPillageData::cs_familyGarrison_member() { sendEmptyRequest(kMember); }
void QZ_GuildPillageData::cs_familyGarrison_change_head(uint32_t headId) { GuildPrompts::sendU32(kChangeHead, headId); }

void QZ_GuildPillageData::cs_familyGarrison_atk_chapter(uint32_t dungeonId) {
    if (inBattleStage()) GuildPrompts::sendU32(kAtkChapter, dungeonId);
}

void QZ_GuildPillageData::cs_familyGarrison_boss_info() { sendEmptyRequest(kBossInfo); }

void QZ_GuildPillageData::cs_familyGarrison_atk_boss() {
    if (inBattleStage()) sendEmptyRequest(kAtkBoss);
}

void QZ_GuildPillageData::cs_familyGarrison_rob(uint32_t rank) {
    if (inBattleStage()) GuildPrompts::sendU32(kRob, rank);
}

void QZ_GuildPillageData::cs_familyGarrison_chapter_reward() { sendEmptyRequest(kChapterReward); }
void QZ_GuildPillageData::cs_familyGarrison_chapter_info() { sendEmptyRequest(kChapterInfo); }

void QZ_GuildPillageData::cs_familyGarrison_get_replay(uint64_t replayId) {
    // Only one id is kept, so a second request replaces the first. It is stored before the send so
    // that getreplayId already gives it when the answer comes.
    m_replayId = replayId;
    GuildPrompts::sendU64(kGetReplay, replayId);
}

void QZ_GuildPillageData::cs_familyGarrison_bosRecount(uint32_t bossId) {
    // The only request of this store that shows a wait mask.
    GuildPrompts::wait(5);
    GuildPrompts::sendU32(kBossRecount, bossId);
}

// The three force requests carry no body and no stage test, so they go out in any stage.
void QZ_GuildPillageData::cs_family_force_info() { sendEmptyRequest(kForceInfo); }
void QZ_GuildPillageData::cs_family_force_add() { sendEmptyRequest(kForceAdd); }
void QZ_GuildPillageData::cs_family_force_uple() { sendEmptyRequest(kForceUpLevel); }
