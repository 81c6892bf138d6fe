/*
 * Loads the horse-run course from its XML table at construction, then keeps the play count, scores
 * and rewards in step with the server. Sending a request changes nothing here; the values move
 * when its answer reaches onReply. Every draw answer first empties the reward list, so screens
 * that run after this manager find either the new rewards or none.
 */
#include "Game/Dungeon/QZ_MiniGameData.h"

#include <cstring>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Dungeon/HorseRunRandom.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace SideModeIds;

namespace {
constexpr uint32_t kRewardViewBytes = 5;  // u8 kind, u32 value

void show(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
}  // namespace

QZ_MiniGameData::QZ_MiniGameData()
    : QZ_ManagerSingleton("QZ_MiniGameData", {kKillGerInfoReply, kKillGerRunReply, kKillGerDrawReply}) {
    // A failed load is only logged: the manager lives on with no stages and no obstacles, so the
    // total distance and the random obstacle id are both 0.
    if (!initHorseRun(kHorseRunTable)) engine::log("QZ_MiniGameData initHorseRun failed!");
}

QZ_MiniGameData::~QZ_MiniGameData() { clearRewards(); }

// Gives back the reference that sc_killGer_draw takes for each entry, so the list has to be
// emptied through here and not by a bare clear().
void QZ_MiniGameData::clearRewards() {
    for (RewardTempleteValue* v : m_rewards) v->release();
    m_rewards.clear();
}

void QZ_MiniGameData::cs_killGer_info() { sendEmptyRequest(kKillGerInfo); }
void QZ_MiniGameData::cs_killGer_run() { sendEmptyRequest(kKillGerRun); }

void QZ_MiniGameData::cs_killGer_draw(uint16_t score, uint8_t boxes, uint8_t leftCount) {
    sendRequestWith(kKillGerDraw, [&](SerBuffer* b) {
        b->WriteUINT16(score);
        b->WriteUINT8(boxes);
        b->WriteUINT8(leftCount);
    });
}

const stHorseRunObstacle* QZ_MiniGameData::getObStacleConfig(int id) const {
    auto it = m_obstacles.find(id);
    return it == m_obstacles.end() ? nullptr : &it->second;
}

int QZ_MiniGameData::getRandomObstacleId() const {
    // Also keeps the modulo below from dividing by zero.
    if (m_obstacles.empty()) return 0;
    auto it = m_obstacles.begin();
    // A map has no random access, so the iterator walks to the drawn position. With ids 3, 7 and
    // 12 and a draw of 8, 8 % 3 = 2 steps lead to id 12.
    std::advance(it, HorseRunRandom::next() % m_obstacles.size());
    return it->first;
}

void QZ_MiniGameData::gotoHorseRunEntry() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 48, false);
}

void QZ_MiniGameData::gotoHorseRunGame() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 49, false);
}

int QZ_MiniGameData::getTotalDistance() const {
    return kStageLength * static_cast<int>(m_setting.stageTimes.size());
}

bool QZ_MiniGameData::initHorseRun(const std::string& path) {
    // Emptied before the file is opened, so a reload cannot append stages or words to the old
    // ones, and a failed one leaves nothing of the old table behind.
    m_setting = stHorseRunSetting();
    m_obstacles.clear();
    m_words.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    // Another root name only skips the settings: the children are still read and the result is
    // still true.
    if (std::strcmp(reinterpret_cast<const char*>(root->name), "HorseRun") == 0) readRoot(root);
    readChildren(root);
    return true;
}

// Root attributes by name in any order: maxHp, baseSpeed, incSpeed, gapLow, gapHigh, and time1 to
// time5, each appended to the stages in the order they stand. Others are ignored.
void QZ_MiniGameData::readRoot(xmlNode* root) {
    static const char* const kTimes[] = {"time1", "time2", "time3", "time4", "time5"};
    for (QZ_XmlAttrCursor c(root); !c.done(); c.next()) {
        const char* name = c.name();
        engine::log(" %s : %s ", name, c.value());
        if (!std::strcmp(name, "maxHp")) c.read(m_setting.maxHp);
        else if (!std::strcmp(name, "baseSpeed")) c.read(m_setting.baseSpeed);
        else if (!std::strcmp(name, "incSpeed")) c.read(m_setting.incSpeed);
        else if (!std::strcmp(name, "gapLow")) c.read(m_setting.gapLow);
        else if (!std::strcmp(name, "gapHigh")) c.read(m_setting.gapHigh);
        else
            for (const char* t : kTimes)
                if (!std::strcmp(name, t)) {
                    int seconds = 0;
                    c.read(seconds);
                    // The position follows the file and not the digit in the name: time2 = 30
                    // standing before time1 = 20 gives the stages 30, 20.
                    m_setting.stageTimes.push_back(seconds);
                }
    }
}

// "item" (Id, Damage, Icon by name; a repeated id keeps the first) and "talk" (each "word").
void QZ_MiniGameData::readChildren(xmlNode* root) {
    for (xmlNode* child : QZ_XmlElements(root)) {
        const char* name = reinterpret_cast<const char*>(child->name);
        if (!std::strcmp(name, "item")) {
            stHorseRunObstacle o;
            QZ_XmlAttrCursor::find(child, "Id", o.id);
            QZ_XmlAttrCursor::find(child, "Damage", o.damage);
            QZ_XmlAttrCursor::find(child, "Icon", o.icon);
            m_obstacles.emplace(o.id, o);
        } else if (!std::strcmp(name, "talk")) {
            for (QZ_XmlAttrCursor c(child); !c.done(); c.next())
                if (c.at("word")) m_words.emplace_back(c.value());
        }
    }
}

//   17102: u8 plays left, u16 best score (no result byte).
//   17104: u8 result: 1 takes one play (never below 0), 2 "70000255", others "70000256".
//   17106: u8 result; when 1, u16 last score, u16 n, n reward views (see sc_killGer_draw).
void QZ_MiniGameData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kKillGerInfoReply:
            r.readSet<uint8_t>(this, &QZ_MiniGameData::setHorseRunLeftCount);
            r.readSet<uint16_t>(this, &QZ_MiniGameData::setHorseRunBestScore);
            engine::log("sc_killGer_info leftCount=%d, bestScore=%d", getHorseRunLeftCount(), getHorseRunBestScore());
            break;
        case kKillGerRunReply: {
            uint8_t result = 0;
            if (!r.u8(result)) break;
            if (result == 1) {
                // The count is an unsigned byte, so lowering it at 0 would wrap to 255 plays.
                if (getHorseRunLeftCount() > 0) setHorseRunLeftCount(getHorseRunLeftCount() - 1);
                engine::log("sc_killGer_run leftCount=%d", getHorseRunLeftCount());
            } else {
                show(result == 2 ? "70000255" : "70000256");
            }
            break;
        }
        case kKillGerDrawReply: sc_killGer_draw(r); break;
        default: break;
    }
}

// Reward view: u8 kind, u32 value. Kinds 1-5 are currency amounts (21100-21104), 6 an item and 7 a
// general with the type id in the high 16 bits and the count in the low ones. Every view is five
// bytes, so an unknown kind is logged and skipped and the list read on.
void QZ_MiniGameData::sc_killGer_draw(ReplyReader& r) {
    // Cleared before anything is read, so a refused or cut-off answer leaves an empty list and not
    // the rewards of an earlier play.
    clearRewards();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        show(result == 2 ? "70000257" : result == 3 ? "70000258" : result == 4 ? "70000259" : "70000260");
        return;
    }
    // Stored before the list is read, so an answer cut off further on still updates the last
    // score.
    if (!r.readSet<uint16_t>(this, &QZ_MiniGameData::setHorseRunLastScore)) return;
    uint16_t n = 0;
    if (!r.u16(n)) return;
    for (auto list = r.entries(n, kRewardViewBytes); list.next();) {
        uint8_t kind = 0;
        uint32_t value = 0;
        if (!r.u8(kind) || !r.u32(value)) break;
        RewardTempleteValue* v = nullptr;
        // For a currency the kind picks the id and the whole u32 is the amount: kind 3 gives 21100
        // + 3 - 1 = 21102. For kinds 6 and 7 the u32 is split: 327683 is 5 * 65536 + 3, so type id
        // 5 and count 3, and a count cannot exceed 65535.
        if (kind >= 1 && kind <= 5)
            v = RewardTempleteValue::create()->setType(1)->setValueID(static_cast<uint16_t>(ItemID::kCoin + kind - 1))->setNumber(value);
        else if (kind == 6 || kind == 7)
            v = RewardTempleteValue::create()->setType(kind == 6 ? 1 : 2)->setValueID(static_cast<uint16_t>(value >> 16))->setNumber(value & 0xFFFF);
        // Both fields are already consumed, so continuing leaves the reader at the start of the
        // next view.
        if (!v) {
            engine::log("unkown reward type:%d", kind);
            continue;
        }
        // The list takes its own reference to keep the value alive between answers; clearRewards
        // releases it.
        v->retain();
        m_rewards.push_back(v);
        engine::log("reward type=%d, item= %d * %d", v->getType(), v->getValueID(), v->getNumber());
    }
}
