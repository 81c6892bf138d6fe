/*
 * Keeps the client's copy of the kingdom war: two tables read from XML, and records filled from
 * the server's numbered replies. A request method writes its fields and returns; the answer
 * arrives later in onReply, which hands a reader to the handler for that number, and screens then
 * read the result through the getters and queries. Entry is a chain across several replies, held
 * together by m_entering: gotoMainView sets it, entryChain picks the next request from the stage,
 * and the last step clears it and opens a screen. Handlers read fields in wire order, so
 * reordering reads breaks the record.
 */
#include "Game/CityWar/QZ_QZWarData.h"

#include <cstdlib>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
// Seconds passed to the message box for entry steps, line-ups and replays; the matching reply
// handler normally ends the wait sooner.
constexpr float kEntryWait = 15.0f;
constexpr float kShortWait = 5.0f;
// u32 camp, u8 owner, u8 explored.
constexpr uint32_t kMapInfoBytes = 6;
// u32, u32, u64, u64, u32, u8, u32.
constexpr uint32_t kBossBytes = 4 + 4 + 8 + 8 + 4 + 1 + 4;
// 4 + 4 + 1: u32 from, u32 to, u8 kingdom. Like the other sizes here, it is passed to entries()
// and must change together with the reads in the loop.
constexpr uint32_t kHorseBytes = 9;
// empty name, u64, u16, u32, u8.
constexpr uint32_t kMemberBytes = 2 + 8 + 2 + 4 + 1;
// The fixed head of a march, u32 target and u16 member count, so 6 is its size with no members. A
// march with two members takes at least 6 + 2 x 17 = 40 bytes.
constexpr uint32_t kMarchBytes = 6;
// 4 + 1 + 1: u32 camp, u8 used, u8 allowed.
constexpr uint32_t kTPBytes = 6;

QZ_Message* box() { return QZ_Message::sharedQZ_Message(); }
void toast(const std::string& text) { box()->showMessage(text.c_str()); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }
// A wait is an empty message with a duration, shown in the same box as the toasts.
void wait(float seconds) { box()->showMessage("", seconds); }
void endWait() { box()->removeALLMessage(); }
// Does nothing when no main scene is running, for example when a reply arrives after the scene has
// gone.
void openScreen(int screen) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(QZWarMsg::kMainGroup, screen, false);
}
void sendU32(uint16_t number, uint32_t v) {
    sendRequestWith(number, [v](SerBuffer* b) { b->WriteUINT32(v); });
}
// A null value and text without a leading number both give 0, so a bad attribute cannot be told
// from a real 0.
int32_t toInt(const xmlChar* text) { return text ? std::atoi(reinterpret_cast<const char*>(text)) : 0; }
std::string toText(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Each attribute of each element named rowName under the root, by attribute name.
template <class Row>
void readRows(xmlNode* root, const char* rowName, Row row) {
    // Looks at direct children of the root only. The type test skips the text nodes that libxml2
    // makes from the white space between rows.
    for (xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST rowName) != 0) continue;
        row(node);
    }
}
template <class Field>
void eachAttribute(xmlNode* node, Field field) {
    for (xmlAttr* a = node->properties; a; a = a->next) {
        // libxml2 allocates this string and may return null for an empty attribute. It is freed
        // right after the callback, so field has to copy what it keeps; toInt and toText do, and
        // both accept null.
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        field(reinterpret_cast<const char*>(a->name), value);
        if (value) xmlFree(value);
    }
}
}  // namespace

// The numbers listed here are the ones onReply switches on; a new reply needs an entry in both
// places. A table that fails to load is only logged, and lookups in it then return null.
QZ_QZWarData::QZ_QZWarData()
    : QZ_ManagerSingleton("QZ_QZWarData",
                          {16302, 16304, 16306, 16308, 16312, 16314, 16318, 16319, 16320, 16322, 16327, 16329, 16331, 16335,
                           16337, 16340, 16342, 16345, 16347, 16350, 16353, 16356, 16360, 16362, 16363, 16365, 16366},
                          false) {
    if (!initCityConfig()) engine::log("QZ_QZWarData::initCityConfig failed!");
    if (!initBossConfig()) engine::log("QZ_QZWarData::initBossConfig failed!");
}

QZ_QZWarData::~QZ_QZWarData() = default;

std::string QZ_QZWarData::getKingdomString(int kingdom) {
    switch (kingdom) {
        case 1: return QZ_TextMgr::getText("70000176");
        case 2: return QZ_TextMgr::getText("70000177");
        case 3: return QZ_TextMgr::getText("70000178");
        case 4: return QZ_TextMgr::getText("70000209");
        default: return std::string();
    }
}

std::string QZ_QZWarData::getKingdomImg(int) { return std::string(); }

// Kingdoms 2 and 3 share the red effect; the neutral side and unknown values get an empty path,
// which callers have to handle.
std::string QZ_QZWarData::getHorseImg(int kingdom) {
    if (kingdom == 1) return "ccbfiles/efc_blue_ridingenter.ccbi";
    if (kingdom == 2 || kingdom == 3) return "ccbfiles/efc_red_ridingenter.ccbi";
    return std::string();
}

// <root><city id=".." name=".." bornpoint=".." icon=".." icon2=".." iconwidth=".." iconheight=".."
// buffatk=".." bufflife=".." arround1..4=".."/>...</root>; a repeated id keeps the first row.
bool QZ_QZWarData::initCityConfig() {
    // Cleared before loading, so a failed reload leaves the table empty rather than old. Pointers
    // handed out by getCityConfig end here.
    m_cities.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/qzwar_city.xml");
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) {
        engine::log("red xml failed! qzwar_city.xml ");
        return false;
    }
    readRows(root, "city", [this](xmlNode* node) {
        QZWarCityConfig c;
        eachAttribute(node, [&c](const std::string& name, const xmlChar* v) {
            // Attributes come in file order and unknown names are skipped. The neighbours are
            // appended in that order too, so the digit only has to be 1 to 4 and does not fix the
            // place: "arround3" has 8 characters and '3' at index 7, so it passes.
            if (name == "id") c.setId(toInt(v));
            else if (name == "name") c.setName(toText(v));
            else if (name == "bornpoint") c.setBornPoint(static_cast<uint8_t>(toInt(v)));
            else if (name == "icon") c.setIcon(toText(v));
            else if (name == "icon2") c.setIcon2(toText(v));
            else if (name == "iconwidth") c.setIconWidth(toInt(v));
            else if (name == "iconheight") c.setIconHeight(toInt(v));
            else if (name == "buffatk") c.setBuffAtk(toInt(v));
            else if (name == "bufflife") c.setBuffLife(toInt(v));
            else if (name.size() == 8 && name.compare(0, 7, "arround") == 0 && name[7] >= '1' && name[7] <= '4')
                c.arround.push_back(toInt(v));
        });
        // Stored after the attributes are read, so id may stand anywhere in the element.
        m_cities.emplace(c.getId(), c);
    });
    return true;
}

// <root><boss id=".." name=".." gerid=".." des=".."/>...</root>.
bool QZ_QZWarData::initBossConfig() {
    // Same rule as for the cities: the old rows go first, and a missing file leaves no bosses,
    // which makes isBossAvailable false for every camp.
    m_bosses.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/qzwar_boss.xml");
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) {
        engine::log("red xml failed! qzwar_boss.xml ");
        return false;
    }
    readRows(root, "boss", [this](xmlNode* node) {
        QZWarBossConfig b;
        eachAttribute(node, [&b](const std::string& name, const xmlChar* v) {
            if (name == "id") b.setId(toInt(v));
            else if (name == "name") b.setName(toText(v));
            else if (name == "gerid") b.setGerTypeId(static_cast<uint16_t>(toInt(v)));
            else if (name == "des") b.setDes(toText(v));
        });
        // emplace keeps the first row when an id repeats.
        m_bosses.emplace(b.getId(), b);
    });
    return true;
}

// --- queries

const QZWarCityConfig* QZ_QZWarData::getCityConfig(int32_t id) const {
    // The pointer refers into the map and holds until initCityConfig runs again.
    auto it = m_cities.find(id);
    return it == m_cities.end() ? nullptr : &it->second;
}

const QZWarBossConfig* QZ_QZWarData::getBossConfig(int32_t id) const {
    auto it = m_bosses.find(id);
    return it == m_bosses.end() ? nullptr : &it->second;
}

// One-way test: it searches the list of city alone. If 3 lists 5 but 5 does not list 3, then (3,
// 5) is true and (5, 3) is false.
bool QZ_QZWarData::isCityNearby(int32_t city, int32_t other) const {
    const QZWarCityConfig* c = getCityConfig(city);
    if (!c) return false;
    for (int32_t id : c->arround)
        if (id == other) return true;
    return false;
}

// Points into the battlefield record, so it must not be kept across a new 16308 reply, which
// replaces that record.
const p_map_info* QZ_QZWarData::getMapInfo(uint32_t id) const {
    auto it = m_battleField.map_info.find(id);
    return it == m_battleField.map_info.end() ? nullptr : &it->second;
}

const p_alliance_boss* QZ_QZWarData::getBossInfo(uint32_t camp) const {
    auto it = m_battleField.bosses.find(camp);
    return it == m_battleField.bosses.end() ? nullptr : &it->second;
}

// A boss counts when the camp has a boss record, its type is not 0, the boss table knows the type
// and it still has hit points. The order matters: the null test guards the reads after it.
bool QZ_QZWarData::isBossAvailable(uint32_t camp) const {
    const p_alliance_boss* b = getBossInfo(camp);
    return b && b->boss_type != 0 && getBossConfig(static_cast<int32_t>(b->boss_type)) && b->hp > 0;
}

const p_alliance_channel* QZ_QZWarData::getChatData(uint8_t channel) const {
    for (const p_alliance_channel& c : m_channels)
        if (c.channel == channel) return &c;
    return nullptr;
}

uint32_t QZ_QZWarData::getMyTargetCityAndPos(int32_t* outPos) const {
    // m_camp describes the last camp entered, which may be a different city from the one the
    // player stands in; its marches are searched only when the two agree.
    if (m_battleField.my_local != m_camp.camp_id) return 0;
    // Members carry a u32 role id, so the own id is cut to 32 bits before comparing.
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (const auto& [target, march] : m_camp.marches) {
        for (size_t i = 0; i < march.members.size(); ++i) {
            if (march.members[i].role_id != own) continue;
            // The place counts from 0: third in the queue gives 2. outPos is left untouched when
            // the result is 0, so test the result before using it.
            if (outPos) *outPos = static_cast<int32_t>(i);
            return march.camp_to;
        }
    }
    return 0;
}

const p_alliance_fight_record* QZ_QZWarData::getRecordInfo(uint64_t replayId) const {
    int32_t index = 0;
    // A battle is returned only together with the index of the matching fight, so index is valid
    // whenever battle is not null.
    const p_alliance_fight_result* battle = getRecordFightResult(replayId, &index);
    return battle ? &battle->fights[static_cast<size_t>(index)] : nullptr;
}

// Walks the fights of each battle and returns the first battle holding the replay, with the
// fight's index within that battle. The pointer lasts as long as m_fightRecord is unchanged.
const p_alliance_fight_result* QZ_QZWarData::getRecordFightResult(uint64_t replayId, int32_t* outIndex) const {
    for (const p_alliance_fight_result& battle : m_fightRecord.battles) {
        for (size_t i = 0; i < battle.fights.size(); ++i) {
            if (battle.fights[i].replay_id != replayId) continue;
            if (outIndex) *outIndex = static_cast<int32_t>(i);
            return &battle;
        }
    }
    return nullptr;
}

// --- entry and requests

void QZ_QZWarData::gotoMainView() {
    // Set before the request, because the handlers test it to tell an entry from a plain refresh
    // of the same records.
    m_entering = true;
    wait(kEntryWait);
    cs_alliance_info();
}

// Each request sent by this class is answered by the number one higher, here 16302. Replies 16319,
// 16320, 16363 and 16366 have no request here.
void QZ_QZWarData::cs_alliance_info() { sendEmptyRequest(16301); }
void QZ_QZWarData::cs_alliance_enter_signUpField() { sendEmptyRequest(16303); }
void QZ_QZWarData::cs_alliance_signUp() { sendEmptyRequest(16305); }
void QZ_QZWarData::cs_alliance_enter_battleField() { sendEmptyRequest(16307); }
void QZ_QZWarData::cs_alliance_horse_info() { sendEmptyRequest(16311); }
void QZ_QZWarData::cs_alliance_enter_camp(uint32_t camp) { sendU32(16313, camp); }
// The city comes from the last 16312 reply, which works out m_MyLastTargetCity; ask for the horses
// first to have a current one.
void QZ_QZWarData::cs_alliance_fight_record() { sendU32(16321, static_cast<uint32_t>(m_MyLastTargetCity)); }
void QZ_QZWarData::cs_alliance_gold_reborn() { sendEmptyRequest(16328); }
void QZ_QZWarData::cs_alliance_battle_progress() { sendEmptyRequest(16330); }
void QZ_QZWarData::cs_alliance_balance() { sendEmptyRequest(16334); }
void QZ_QZWarData::cs_alliance_personal_rank() { sendEmptyRequest(16336); }
void QZ_QZWarData::cs_alliance_fight_camp() { sendEmptyRequest(16339); }
void QZ_QZWarData::cs_alliance_msg_new() { sendEmptyRequest(16341); }
void QZ_QZWarData::cs_alliance_member_local() { sendEmptyRequest(16346); }
void QZ_QZWarData::cs_alliance_tp_info() { sendEmptyRequest(16349); }

// 16317: u32 from city, u32 target city; a dead player sends nothing.
void QZ_QZWarData::cs_alliance_embattle(uint32_t from, uint32_t to) {
    // The flag comes from the battlefield reply and is cleared by a successful 16329, after which
    // line-ups are sent again.
    if (m_battleField.is_dead) {
        toastKey("70000191");
        return;
    }
    wait(kEntryWait);
    sendRequestWith(16317, [from, to](SerBuffer* b) {
        b->WriteUINT32(from);
        b->WriteUINT32(to);
    });
}

// 16326: u64 replay id; id 0 sends nothing.
void QZ_QZWarData::cs_alliance_view_replay(uint64_t id) {
    if (id == 0) return;
    wait(kEntryWait);
    m_CurReplayId = id;
    sendRequestWith(16326, [id](SerBuffer* b) { b->WriteUINT64(id); });
}

// 16344: u8 mass type (1 gather, 2 call to attack), u32 camp.
void QZ_QZWarData::cs_alliance_mass(uint8_t type, uint32_t camp) {
    // The toast announces the call at once, before the server's answer; a refusal shows a second
    // toast from sc_alliance_mass. Other types are sent without a toast.
    if (type == 1) toastKey("70000201");
    else if (type == 2) toastKey("70000202");
    wait(kShortWait);
    sendRequestWith(16344, [type, camp](SerBuffer* b) {
        b->WriteUINT8(type);
        b->WriteUINT32(camp);
    });
}

void QZ_QZWarData::cs_alliance_tp(uint32_t camp) {
    wait(kShortWait);
    sendU32(16352, camp);
}

// 16355: u8 channel, u16 group, u8 kingdom; the channels are dropped first.
void QZ_QZWarData::cs_alliance_talk_enter(uint8_t channel) {
    // Until the channels are filled again getChatData returns null, so cs_alliance_talk_get_more
    // would send 0 as its low id.
    m_channels.clear();
    // Copied into locals so that the lambda's [=] takes the values and not the object pointer.
    uint16_t group = m_battleField.group_id;
    uint8_t kingdom = m_battleField.my_alliance;
    sendRequestWith(16355, [=](SerBuffer* b) {
        b->WriteUINT8(channel);
        b->WriteUINT16(group);
        b->WriteUINT8(kingdom);
    });
}

// 16359: u16 group, u8 kingdom.
void QZ_QZWarData::cs_alliance_talk_exit() {
    uint16_t group = m_battleField.group_id;
    uint8_t kingdom = m_battleField.my_alliance;
    sendRequestWith(16359, [=](SerBuffer* b) {
        b->WriteUINT16(group);
        b->WriteUINT8(kingdom);
    });
}

// 16361: u8 channel, string text, u16 group, u8 kingdom.
void QZ_QZWarData::cs_alliance_talk_send(const std::string& text, uint8_t channel) {
    wait(kShortWait);
    uint16_t group = m_battleField.group_id;
    uint8_t kingdom = m_battleField.my_alliance;
    // The text is captured by reference, so the writer has to run while the caller's string still
    // exists.
    sendRequestWith(16361, [&text, channel, group, kingdom](SerBuffer* b) {
        b->WriteUINT8(channel);
        b->Write(text);
        b->WriteUINT16(group);
        b->WriteUINT8(kingdom);
    });
}

// 16364: u8 channel, u32 low id of channel 1 whatever the channel (0 without it), u16 group,
// u8 kingdom.
void QZ_QZWarData::cs_alliance_talk_get_more(uint8_t channel) {
    wait(kShortWait);
    const p_alliance_channel* first = getChatData(1);
    uint32_t low = first ? first->low_id : 0;
    uint16_t group = m_battleField.group_id;
    uint8_t kingdom = m_battleField.my_alliance;
    sendRequestWith(16364, [=](SerBuffer* b) {
        b->WriteUINT8(channel);
        b->WriteUINT32(low);
        b->WriteUINT16(group);
        b->WriteUINT8(kingdom);
    });
}

// --- replies

void QZ_QZWarData::onReply(uint16_t number, SerBuffer* buffer) {
    // One reader is shared by reference with the chosen handler, which moves it forward with each
    // read.
    ReplyReader r(buffer);
    switch (number) {
        case 16302: sc_alliance_info(r); break;
        case 16304: sc_alliance_enter_signUpField(r); break;
        case 16306: sc_alliance_signUp(r); break;
        case 16308: sc_alliance_enter_battleField(r); break;
        case 16312: sc_alliance_horse_info(r); break;
        case 16314: sc_alliance_enter_camp(r); break;
        case 16318: sc_alliance_embattle(r); break;
        case 16319: sc_alliance_push_state_change(r); break;
        case 16320: sc_alliance_push_stage_change(r); break;
        case 16322: sc_alliance_fight_record(r); break;
        case 16327: sc_alliance_view_replay(r); break;
        case 16329: sc_alliance_gold_reborn(r); break;
        case 16331: sc_alliance_battle_progress(r); break;
        case 16335: sc_alliance_balance(r); break;
        case 16337: sc_alliance_personal_rank(r); break;
        case 16340: sc_alliance_fight_camp(r); break;
        case 16342: sc_alliance_msg_new(r); break;
        case 16345: sc_alliance_mass(r); break;
        case 16347: sc_alliance_member_local(r); break;
        case 16350: sc_alliance_tp_info(r); break;
        case 16353: sc_alliance_tp(r); break;
        case 16356: sc_alliance_talk_enter(r); break;
        case 16360: break;  // talk exit: nothing to read
        case 16362: sc_alliance_talk_send(r); break;
        case 16363: sc_alliance_talk_push(r); break;
        case 16365: sc_alliance_talk_get_more(r); break;
        case 16366: sc_alliance_talk_clear(r); break;
        default: break;
    }
}

// Lets a refresh of the stage, sign-up or battlefield record leave alone a wait that belongs to
// another request. It must run before endEntering, which clears the flag it tests.
void QZ_QZWarData::endWaitWhenEntering() const {
    if (m_entering) endWait();
}

// 16302: u8 result; on 1 u8 stage, u32 stage end, u8 signed up. A failed or cut reply ends the
// entry.
void QZ_QZWarData::sc_alliance_info(ReplyReader& r) {
    // Comes before entryChain, which may start a new wait for the next step; ending the wait later
    // would drop that one.
    endWaitWhenEntering();
    uint8_t result = 0, stage = 0, signedUp = 0;
    uint32_t end = 0;
    // ok() separates the two failures: a result other than 1 gets a toast, while a reply too short
    // to hold a result ends the entry silently.
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取三国鼎立信息失败!");
        endEntering();
        return;
    }
    if (!r.u8(stage) || !r.u32(end) || !r.u8(signedUp)) {
        endEntering();
        return;
    }
    // Stored once the three values have been read, so a cut reply cannot mix old and new ones.
    m_curStage = stage;
    m_stageEndTime = end;
    m_isSignUp = signedUp;
    entryChain();
}

// What a good 16302 leads to, by stage and sign-up.
void QZ_QZWarData::entryChain() {
    // Stages 1 to 4 act only during an entry, and m_entering stays set while the next request is
    // out so that its handler knows to go on. Example: stage 3 when signed up sends 16307, and its
    // reply opens the map; when not signed up it sends 16303, and that reply opens the sign-up
    // screen.
    switch (m_curStage) {
        case 1:
        case 2:
            if (!m_entering) return;
            wait(kEntryWait);
            cs_alliance_enter_signUpField();
            return;
        case 3:
            if (!m_entering) return;
            wait(kEntryWait);
            if (m_isSignUp) cs_alliance_enter_battleField();
            else cs_alliance_enter_signUpField();
            return;
        case 4:
            if (!m_entering) return;
            if (m_isSignUp) {
                wait(kEntryWait);
                cs_alliance_balance();
            } else {
                // Without a sign-up there is no balance to ask for, so the chain stops here.
                toastKey("70000208");
                endEntering();
            }
            return;
        // From stage 5 on there is nothing to enter. These toasts show on a plain refresh as well,
        // since m_entering is not tested.
        case 5: toastKey("10000432"); break;
        case 6: toastKey("70000206"); break;
        default: toast("三国鼎立处于异常状态" + std::to_string(m_curStage)); break;
    }
    endEntering();
}

// 16304: u8 result; on 1 u32 most sign-ups, u32 sign-ups; entering opens the sign-up screen.
void QZ_QZWarData::sc_alliance_enter_signUpField(ReplyReader& r) {
    endWaitWhenEntering();
    uint8_t result = 0;
    uint32_t most = 0, now = 0;
    if (!r.u8(result) || result != 1 || !r.u32(most) || !r.u32(now)) {
        if (r.ok()) toast("获取报名信息失败");
        endEntering();
        return;
    }
    m_maxSignUp = most;
    m_curSignUp = now;
    if (!m_entering) return;
    // Cleared before the screen opens, so later 16304 replies just update the counts and do not
    // open it again.
    endEntering();
    openScreen(QZWarMsg::kScreenSignUp);
}

// 16306: u8 result, then u32 sign-ups whatever the result.
void QZ_QZWarData::sc_alliance_signUp(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1:
            // Marked locally, so getIsSignUp is right without asking for 16302 again.
            m_isSignUp = 1;
            toast("报名成功!");
            break;
        case 2: toast("报名已经结束!"); break;
        case 3: toast("报名人数已到上限!"); break;
        default: toast("报名失败!"); break;
    }
    r.u32(m_curSignUp);
}

// 16308: u8 result; on 1 u8 kingdom, u32 points, u32 own city, u16 n x p_map_info, u8 state,
// u32 state end, u32 march total, u32 march elapsed, u8 dead, u32 reborn time, u16 reborn price,
// u16 round, u16 group, u16 n x p_alliance_boss, u32 own target. Read into a copy: a cut reply
// changes nothing.
void QZ_QZWarData::sc_alliance_enter_battleField(ReplyReader& r) {
    endWaitWhenEntering();
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取战场信息失败");
        endEntering();
        return;
    }
    // The copy keeps fields the reply does not carry. Both maps are emptied because emplace would
    // otherwise keep the old entry of a camp already present.
    QZWarBattleFieldInfo f = m_battleField;
    f.map_info.clear();
    f.bosses.clear();
    // The reads from here on are not tested one by one; the single failed() test below covers
    // them, and f is dropped if it reports a cut.
    r.u8(f.my_alliance);
    r.u32(f.my_point);
    r.u32(f.my_local);
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMapInfoBytes)) {
        (void)i;
        p_map_info m;
        // An entry goes in when its three fields were read; a repeated camp keeps its first entry.
        if (r.u32(m.camp_id) && r.u8(m.owner) && r.u8(m.explored)) f.map_info.emplace(m.camp_id, m);
    }
    r.u8(f.cur_state);
    r.u32(f.state_end_time);
    r.u32(f.march_total_time);
    r.u32(f.march_time);
    r.u8(f.is_dead);
    r.u32(f.reborn_time);
    r.u16(f.reborn_need);
    r.u16(f.round);
    r.u16(f.group_id);
    count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kBossBytes)) {
        (void)i;
        p_alliance_boss b;
        if (r.u32(b.camp_id) && r.u32(b.boss_type) && r.u64(b.hp) && r.u64(b.max_hp) && r.u32(b.score) &&
            r.u8(b.level) && r.u32(b.time))
            f.bosses.emplace(b.camp_id, b);
    }
    r.u32(f.my_target);
    if (r.failed()) {
        engine::log("sc_alliance_enter_battleField: cut reply");
        endEntering();
        return;
    }
    // The one place where the new record becomes visible. A refresh stops after it, while an entry
    // goes on to open the map.
    m_battleField = std::move(f);
    if (!m_entering) return;
    endEntering();
    openScreen(QZWarMsg::kScreenMap);
}

// 16312: u8 result; u16 n x (u32 from, u32 to, u8 kingdom).
void QZ_QZWarData::sc_alliance_horse_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取出征队伍信息失败!");
        return;
    }
    std::vector<p_horse_info> horses;
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kHorseBytes)) {
        (void)i;
        p_horse_info h;
        if (r.u32(h.from) && r.u32(h.to) && r.u8(h.kingdom)) horses.push_back(h);
    }
    // A refused reply returned earlier, so the old list survives it.
    m_horses.swap(horses);
    // Depends on m_camp and m_battleField as they are now, so 0 is stored when the entered camp is
    // not the player's own city or holds no march with the player.
    m_MyLastTargetCity = static_cast<int32_t>(getMyTargetCityAndPos(nullptr));
}

// 16314: u8 result; u32 camp, u16 n x (u32 target, u16 n x p_member_info), u32 (not shown),
// u8 teleports used, u8 teleports allowed.
void QZ_QZWarData::sc_alliance_enter_camp(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取城市信息失败!");
        return;
    }
    // Starts from an empty record, so no march of the previously viewed camp is left over.
    QZWarCampInfo camp;
    r.u32(camp.camp_id);
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMarchBytes)) {
        (void)i;
        p_march_info march;
        uint16_t n = 0;
        // Without its head a march has no usable member count, and the position of the next one is
        // unknown, so the loop ends.
        if (!r.u32(march.camp_to) || !r.u16(n)) break;
        for (uint32_t k : r.entries(n, kMemberBytes)) {
            (void)k;
            p_member_info m;
            if (r.str(m.name) && r.u64(m.power) && r.u16(m.ger_type_id) && r.u32(m.role_id) && r.u8(m.ger_quality))
                march.members.push_back(std::move(m));
        }
        // A march cut among its members is left out, so a partial queue is not shown as a whole
        // one.
        if (r.ok()) camp.marches.emplace(march.camp_to, std::move(march));
    }
    r.u32(camp.unknown);
    r.u8(camp.tp_count);
    r.u8(camp.tp_max);
    m_camp = std::move(camp);
}

// 16318: u8 result; on 1 u32 new target.
void QZ_QZWarData::sc_alliance_embattle(ReplyReader& r) {
    // Runs before the toasts below, since it clears the message box they are shown in.
    endWait();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1:
            toast("布阵成功!");
            // Only an accepted line-up changes the stored target; refusals leave the earlier one.
            r.u32(m_battleField.my_target);
            break;
        case 2: toast("目标队伍已满!"); break;
        case 3: toast("准备阶段已经结束!"); break;
        case 4: toast("操作失败!"); break;
        default: toast("布阵失败!"); break;
    }
}

// 16319: u8 state, u32 state end.
void QZ_QZWarData::sc_alliance_push_state_change(ReplyReader& r) {
    uint8_t state = 0;
    uint32_t end = 0;
    // State and end time are changed together or not at all, so a countdown is not paired with the
    // wrong state.
    if (!r.u8(state) || !r.u32(end)) return;
    m_battleField.cur_state = state;
    m_battleField.state_end_time = end;
}

// 16320: u8 stage, u32 stage end.
void QZ_QZWarData::sc_alliance_push_stage_change(ReplyReader& r) {
    uint8_t stage = 0;
    uint32_t end = 0;
    if (!r.u8(stage) || !r.u32(end)) return;
    // Updates the record alone: the push neither runs entryChain nor touches the sign-up flag.
    m_curStage = stage;
    m_stageEndTime = end;
}

// 16329: u8 result.
void QZ_QZWarData::sc_alliance_gold_reborn(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // Clearing the flag lets cs_alliance_embattle send again. Success shows no toast here.
    if (result == 1) m_battleField.is_dead = 0;
    else toast("复活失败!");
}

// 16340: u8 result; u16 n x u32 city.
void QZ_QZWarData::sc_alliance_fight_camp(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取上回交战城市信息失败!");
        return;
    }
    // The map serves as a set: isCityInBattle tests whether the key exists, so cities not in this
    // reply must be removed first.
    m_citiesInBattle.clear();
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, 4)) {
        (void)i;
        uint32_t id = 0;
        if (r.u32(id)) m_citiesInBattle[id] = true;
    }
}

// 16345: u8 result, then u32 gather cool-down end whatever the result.
void QZ_QZWarData::sc_alliance_mass(ReplyReader& r) {
    endWait();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) toast("操作失败");
    // Read after a refusal too, so the cool-down stays current when the call is turned down.
    r.u32(m_MassCDEnd);
}

// 16350: u16 teleport price, u16 n x (u32 camp, u8 used, u8 allowed).
void QZ_QZWarData::sc_alliance_tp_info(ReplyReader& r) {
    if (!r.u16(m_tpCost)) return;
    uint16_t count = 0;
    if (!r.u16(count)) return;
    // The old list is dropped once the price and count are read. The price is one value for the
    // whole list, not one per city.
    m_tpList.clear();
    for (uint32_t i : r.entries(count, kTPBytes)) {
        (void)i;
        p_tp_info t;
        if (r.u32(t.camp_id) && r.u8(t.tp_count) && r.u8(t.tp_max)) m_tpList.push_back(t);
    }
}

// 16353: u8 result; on 1 u32 new own city, u32 teleport cool-down end.
void QZ_QZWarData::sc_alliance_tp(ReplyReader& r) {
    endWait();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1: {
            uint32_t local = 0, cd = 0;
            // City and cool-down are stored as a pair. After the move getMyTargetCityAndPos gives
            // 0 until the camp record is that of the new city.
            if (r.u32(local) && r.u32(cd)) {
                m_battleField.my_local = local;
                m_tpCDEnd = cd;
            }
            break;
        }
        // Refusals leave the player's city and the cool-down as they were.
        case 2: toastKey("70000204"); break;
        case 3: toastKey("10000112"); break;
        default: toast("传送失败！"); break;
    }
}
