/*
 * Keeps the client's picture of the treasure scramble: recipes with their state, the protection
 * end time, two target lists and the fight last asked for. Two XML tables are read once at
 * construction; after that, server replies fill in states and times. Each cs_ method sends its
 * request without waiting, and onReply takes the answer, so callers see an outcome only through
 * later queries. End times are kept in server time and turned into seconds left when asked. A
 * fight builds on earlier calls: the material stored by cs_plunder_get_target goes into the result
 * record made when the fight reply arrives.
 */
#include "Game/Arena/QZ_TreasureScrambleManager.h"

#include <cstdlib>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/ArenaFightRecords.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Smallest size of one list entry, passed to entries() with the count. For kTargetBytes that is 4
// + 1 + 2 + 1 + 8 + 4 = 20 fixed bytes and 2 for each of the two strings. A field added to a
// reading loop changes its constant too.
constexpr uint32_t kComposeEntryBytes = 6;    // u8 + u8 + u32
constexpr uint32_t kTargetBytes = 24;         // u32 u8 u16 str u8 u64 u32 str
constexpr uint32_t kTarget121Bytes = 26;      // the same and a u16
constexpr float kLongWait = 3600.0f, kBeginWait = 15.0f, kFightWait = 10.0f;
constexpr int kRobTaskType = 4;
constexpr int32_t kRobFightType = 3;
const char* const kGameInfo = "gameinfo.xml";

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
uint32_t serverTime() { return SocketClient::getInstance()->getServerTime(); }
// Compares before subtracting because the values are unsigned: end 100 at time 160 gives 0, not a
// huge number.
uint32_t secondsTo(uint32_t end) {
    uint32_t now = serverTime();
    return end > now ? end - now : 0;
}

// The result message: row 23 of gameinfo as title, the code's row of the section as text.
void resultMessage(const char* section, uint8_t code) { QZ_GameInfo::ShowWndTip(section, code, "10000005"); }

// Takes the first child of that name and returns from inside the loop. A missing or empty element,
// or text that does not start with a number, gives 0.
uint32_t childInt(xmlNode* parent, const char* name) {
    for (xmlNode* child : QZ_XmlElements(parent, name)) {
        xmlChar* text = xmlNodeGetContent(child);
        uint32_t v = text ? static_cast<uint32_t>(std::atoi(reinterpret_cast<const char*>(text))) : 0;
        xmlFree(text);
        return v;
    }
    return 0;
}

void sendComposeRequest(uint16_t number, uint8_t composeID) { sendByteRequest(number, composeID); }

}  // namespace

// Replies are registered by the numbers in this list, so a new case in onReply needs its number
// here.
QZ_TreasureScrambleManager::QZ_TreasureScrambleManager()
    : QZ_ManagerSingleton("QZ_TreasureScrambleManager",
                          {10902, 10905, 10906, 10908, 10909, 10911, 10913, 10916, 10917, 10919, 10921}) {
    loadTables();
}

void QZ_TreasureScrambleManager::loadTables() {
    QZ_XmlDoc compose = QZ_XmlReader::load("xml/item/compose.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(compose), "Compose")) {
        sComposeInformation info;
        info.composeID = childInt(row, "Composeid");
        info.generateItemID = childInt(row, "GenerateItemId");
        for (int i = 0; i < sComposeInformation::kMaterials; ++i) {
            // The XML names count from 1: i = 0 reads Material1 and NumberMaterial1. A pair the
            // row lacks becomes type 0 with count 0, a need that is met at once.
            std::string n = std::to_string(i + 1);
            info.materials[i].itemType = childInt(row, ("Material" + n).c_str());
            info.materials[i].needCount = childInt(row, ("NumberMaterial" + n).c_str());
        }
        if (!m_compose.emplace(info.composeID, info).second) continue;  // a repeated id is dropped
        engine::log("load compose information..........  composeID:%d", static_cast<int>(info.composeID));
    }
    QZ_XmlDoc items = QZ_XmlReader::load("xml/item/treasure_protected_item.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(items), "item")) {
        // libxml2 returns an allocated copy, so the text is taken into a string and the copy freed
        // before use.
        xmlChar* text = xmlNodeGetContent(row);
        std::string s = text ? reinterpret_cast<const char*>(text) : "";
        xmlFree(text);
        m_protectedItems.push_back(static_cast<uint32_t>(std::atoi(s.c_str())));
        engine::log("ProtectedItem: %s", s.c_str());
    }
}

// --- recipes

const sComposeInformation* QZ_TreasureScrambleManager::queryComposeInformation(uint32_t composeID) const {
    auto it = m_compose.find(composeID);
    return it == m_compose.end() ? nullptr : &it->second;
}

// Null for an unknown recipe or an index past the fixed slots, so callers must test it. The
// pointer refers into the table itself.
const sMaterialUnit* QZ_TreasureScrambleManager::queryMaterialUnit(uint32_t composeID, uint32_t index) const {
    const sComposeInformation* info = queryComposeInformation(composeID);
    if (!info || index >= static_cast<uint32_t>(sComposeInformation::kMaterials)) return nullptr;
    return &info->materials[index];
}

// True also when there is no such unit, so an unknown recipe id passes here and in
// isMaterialEnough; queryComposeInformation tells whether a recipe exists.
bool QZ_TreasureScrambleManager::isMaterialEnoughInUint(uint32_t composeID, uint32_t index) const {
    const sMaterialUnit* unit = queryMaterialUnit(composeID, index);
    return !unit || ItemManager::getInstance()->getItemEntityCount(unit->itemType) >= unit->needCount;
}

bool QZ_TreasureScrambleManager::isMaterialEnough(uint32_t composeID) const {
    for (int i = 0; i < sComposeInformation::kMaterials; ++i)
        if (!isMaterialEnoughInUint(composeID, static_cast<uint32_t>(i))) return false;
    return true;
}

// Counts the slots of which at least one item is held, whatever the needed number: holding 1 of 3
// adds to have, while isMaterialEnough still says no.
void QZ_TreasureScrambleManager::getComposeProgess(uint32_t composeID, uint16_t& have, uint16_t& total) const {
    total = sComposeInformation::kMaterials;
    have = 0;
    for (int i = 0; i < sComposeInformation::kMaterials; ++i) {
        const sMaterialUnit* unit = queryMaterialUnit(composeID, static_cast<uint32_t>(i));
        if (unit && ItemManager::getInstance()->getItemEntityCount(unit->itemType) != 0) ++have;
    }
}

uint32_t QZ_TreasureScrambleManager::queryComposeState(uint32_t composeID) const {
    const sComposeInformation* info = queryComposeInformation(composeID);
    return info ? info->state : kComposeUnknown;
}

// Changes the state alone. The end time stays, and queryComposeOverTime ignores it unless the
// recipe is running. Unknown ids are skipped.
void QZ_TreasureScrambleManager::setComposeState(uint32_t composeID, uint32_t state) {
    auto it = m_compose.find(composeID);
    if (it != m_compose.end()) it->second.state = static_cast<kmComposeState>(state);
}

uint32_t QZ_TreasureScrambleManager::queryComposeOverTime(uint32_t composeID) const {
    const sComposeInformation* info = queryComposeInformation(composeID);
    return info && info->state == kComposeRunning ? secondsTo(info->endTime) : 0;
}

// --- protection

uint32_t QZ_TreasureScrambleManager::getCannotFightOverTime() const { return secondsTo(m_protectEndTime); }

void QZ_TreasureScrambleManager::stopCannotFight() {
    uint32_t left = getCannotFightOverTime();
    if (left == 0) return;
    std::string title = QZ_GameInfo::GetDescription(kGameInfo, 12);
    // Hours and whole minutes: 7500 seconds give 2 and 300 / 60 = 5; leftover seconds are dropped.
    std::string text = QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, 13), static_cast<int>(left / 3600),
                                       static_cast<int>(left % 3600 / 60));
    std::string yes = QZ_GameInfo::GetDescription(kGameInfo, 14);
    std::string no = QZ_GameInfo::GetDescription(kGameInfo, 15);
    // The first callback sends the request and the second only logs. The protection ends with a
    // successful reply 10905, not with the tap.
    message()->showMessage(title.c_str(), text.c_str(), yes.c_str(), no.c_str(), this,
                           menu_selector(QZ_TreasureScrambleManager::cs_plunder_stop_free),
                           menu_selector(QZ_TreasureScrambleManager::onStopCanceled));
}

void QZ_TreasureScrambleManager::onStopCanceled(engine::Ref*) { engine::log("click canel!"); }

// --- requests

void QZ_TreasureScrambleManager::cs_plunder_info() { sendEmptyRequest(10901); }

void QZ_TreasureScrambleManager::cs_plunder_stop_free(engine::Ref*) {
    message()->showMessage("", kLongWait);
    sendEmptyRequest(10904);
}

void QZ_TreasureScrambleManager::cs_plunder_begin(uint8_t composeID) {
    message()->showMessage("", kBeginWait);
    sendComposeRequest(10907, composeID);
}

// Raises no wait message, unlike its neighbours, and reply 10911 accordingly removes none.
void QZ_TreasureScrambleManager::cs_plunder_collect(uint8_t composeID) { sendComposeRequest(10910, composeID); }

void QZ_TreasureScrambleManager::cs_plunder_get_target(uint16_t material, bool) {
    // Remembered because the fight reply tells the piece won but not the piece asked for;
    // sc_plunder_fight takes it from here.
    m_robMaterial = material;
    message()->showMessage("", kLongWait);
    sendRequestWith(10912, [&](SerBuffer* b) { b->WriteUINT16(material); });
}

void QZ_TreasureScrambleManager::cs_plunder_fight(uint32_t roleID, uint16_t itemTypeID) {
    // Kept so that the result layer can ask for the same rival again.
    m_fightRoleID = roleID;
    message()->showMessage("", kFightWait);
    sendRequestWith(10915, [&](SerBuffer* b) {
        b->WriteUINT32(roleID);
        b->WriteUINT16(itemTypeID);
    });
}

void QZ_TreasureScrambleManager::cs_plunder_cancel_break(uint8_t composeID) {
    message()->showMessage("", kLongWait);
    sendComposeRequest(10918, composeID);
}

// --- replies

// The compose info list: u16 count, count x (u8 compose id, u8 state, u32 end time); ids the
// table lacks are read and dropped.
void QZ_TreasureScrambleManager::readComposeList(ReplyReader& r) {
    // Only recipes named in the reply change; nothing is reset first, so the others keep their
    // state and end time.
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kComposeEntryBytes)) {
        (void)i;
        uint8_t id = 0, state = 0;
        uint32_t end = 0;
        r.u8(id);
        r.u8(state);
        // A cut entry stops the list before the table is touched; entries read before it stay
        // applied.
        if (!r.u32(end)) break;
        auto it = m_compose.find(id);
        if (it == m_compose.end()) continue;
        it->second.state = static_cast<kmComposeState>(state);
        it->second.endTime = end;
    }
}

void QZ_TreasureScrambleManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0, id = 0;
    switch (number) {
        // 10902: u32 protection end time, the compose info list.
        case 10902:
            r.u32(m_protectEndTime);
            readComposeList(r);
            break;
        // 10905: u8 result; 1 ends the protection.
        case 10905:
            // The wait message goes before the result is read, so even a reply cut short clears
            // it.
            message()->removeALLMessage();
            if (!r.u8(result)) break;
            // Any refusal shows the same row 2, whatever the code; the other replies use the code
            // itself as the row.
            if (result == 1) m_protectEndTime = 0;
            else resultMessage(kGameInfo, 2);
            break;
        // 10906: u32 protection end time.
        case 10906: r.u32(m_protectEndTime); break;
        // 10908: u8 result; 1: the compose info list.
        case 10908:
            message()->removeALLMessage();
            if (!r.u8(result)) break;
            // The client does not mark the recipe as running itself: the list in the reply carries
            // the new state and end time.
            if (result == 1) readComposeList(r);
            else resultMessage("compose_result.xml", result);
            break;
        // 10909: u8 compose id broken off; 10917: u8 compose id finished.
        case 10909:
            if (r.u8(id)) setComposeState(id, kComposeBroken);
            break;
        case 10917:
            if (r.u8(id)) setComposeState(id, kComposeFinished);
            break;
        // 10911: u8 compose id, u8 result.
        case 10911:
            // Here the id precedes the result and is read even for a refusal; in 10919 it follows
            // the result, and only on success.
            r.u8(id);
            if (!r.u8(result)) break;
            if (result == 1) setComposeState(id, kComposeIdle);
            else resultMessage("taketreasure_result.xml", result);
            break;
        case 10913: sc_plunder_targets(r); break;
        case 10916: sc_plunder_fight(r); break;
        // 10919: u8 result; 1: u8 compose id back to idle.
        case 10919:
            message()->removeALLMessage();
            if (!r.u8(result)) break;
            if (result != 1) resultMessage("cancelbreak_result.xml", result);
            else if (r.u8(id)) setComposeState(id, kComposeIdle);
            break;
        case 10921: sc_plunder_targets121(r); break;
        default: break;
    }
}

// 10913: u8 result; 1: u16 count, count x (u32 role id, u8 sex, u16 level, string name, u8
// rebirth-and-title, u64 fight power, u32 value, string guild name).
void QZ_TreasureScrambleManager::sc_plunder_targets(ReplyReader& r) {
    message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // A refusal returns before the clear, so the former list stays, whereas sc_plunder_targets121
    // empties its list first.
    if (result != 1) return resultMessage("scramble_result.xml", result);
    m_targets.clear();
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kTargetBytes)) {
        (void)i;
        sRoleInformation t;
        r.u32(t.roleID);
        r.u8(t.sex);
        r.u16(t.level);
        r.str(t.name);
        // Stays packed in this list; the 10921 list splits its byte into two fields.
        r.u8(t.rebirthTitle);
        r.u64(t.fightPower);
        r.u32(t.value);
        r.str(t.guildName);
        // A cut entry is dropped whole; the complete ones before it stay.
        if (r.failed()) break;
        m_targets.push_back(std::move(t));
    }
}

// 10921: u8 result; 1: u16 count, count x (u32 role id, u8 sex, u16 level, string name, u8
// rebirth x 10 + title, u64 fight power, u32 value, u16 item type id, string guild name). The list
// is emptied whatever the result; 2 to 4: a lite message.
void QZ_TreasureScrambleManager::sc_plunder_targets121(ReplyReader& r) {
    message()->removeALLMessage();
    m_targets121.clear();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 2 || result == 3 || result == 4) {
        // Code 2 takes entry 0 and code 4 entry 2; the test above keeps the index in range.
        static const char* const kKeys[] = {"30000351", "30000352", "30000353"};
        message()->showMessage(QZ_TextMgr::getText(kKeys[result - 2]).c_str());
        return;
    }
    // Codes outside 1 to 4, 0 included, leave an empty list and show no message.
    if (result != 1) return;
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kTarget121Bytes)) {
        (void)i;
        sRoleInformation121 t;
        uint8_t rebirthTitle = 0;
        r.u32(t.roleID);
        r.u8(t.sex);
        r.u16(t.level);
        r.str(t.name);
        r.u8(rebirthTitle);
        r.u64(t.fightPower);
        r.u32(t.value);
        r.u16(t.itemTypeID);
        r.str(t.guildName);
        if (r.failed()) break;
        // A byte of 37 splits into rebirth count 3 and title 7; the title thus stays within 0 to
        // 9.
        t.rebirthCount = static_cast<uint8_t>(rebirthTitle / 10);
        t.titleID = static_cast<uint8_t>(rebirthTitle % 10);
        m_targets121.push_back(std::move(t));
    }
}

// 10916: u32 unused, u8 result; 1: u16 (0 ends here), the fight record, u16 piece won. A reply cut
// anywhere or a record without fighters plays nothing.
void QZ_TreasureScrambleManager::sc_plunder_fight(ReplyReader& r) {
    message()->removeALLMessage();
    uint32_t unused = 0;
    uint8_t result = 0;
    r.u32(unused);
    if (!r.u8(result)) return;
    if (result != 1) {
        resultMessage("fight_result.xml", result);
    } else {
        uint16_t any = 0;
        if (r.u16(any) && any != 0) {
            QZ_NetStructFight parser;
            sc_fight* fight = parser.sc_fight_playable(r, "QZ_TreasureScrambleManager::sc_plunder_fight");
            uint16_t piece = 0;
            // Read before the check, so that one test covers both an unplayable record and a
            // missing piece.
            r.u16(piece);
            if (!fight || r.failed()) {
                if (fight) engine::log("sc_plunder_fight: the piece after the fight record is cut");
                // No scene has been given the record on this path, so it is freed here; the
                // pointer is null when no playable fight was parsed.
                deleteFightRecord(fight);
            } else {
                // Counted for a loss as well as a win, but only once the reply has proved whole.
                QZ_TaskManager::getInstance()->addTime(kRobTaskType, 1);
                sTreasureRobResult rob;
                rob.won = fight->fightResult == 1;
                rob.name = m_fightRoleName;
                rob.pieceWon = piece;
                rob.robMaterial = m_robMaterial;
                fight->fightType = kRobFightType;
                engine::Director* director = engine::Director::getInstance();
                // rob is a local, so the scene has to take what it needs from it during this call.
                if (engine::Scene* scene = QZ_SceneGame::scene(fight, &rob)) {
                    // Over the main scene the fight is pushed, so that popping it returns there;
                    // otherwise it takes the place of the running scene and the stack does not
                    // grow.
                    if (QZ_SceneMain::getRunning()) director->pushScene(scene);
                    else director->replaceScene(scene);
                }
            }
        }
    }
    // The rob screen, registered for 10916 too, redraws its selected treasure.
}
