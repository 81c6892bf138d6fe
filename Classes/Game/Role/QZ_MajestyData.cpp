/*
 * Keeps the talent tables read from XML together with the role's own talent state, and carries the
 * talent messages to and from the server. The constructor loads pages, costs and pictures, gives
 * the state's positions their talent ids from the pages, and only then registers for the replies,
 * since replies find their talent by id. Requests go out through send, which raises a wait mask;
 * onServerMsgRecv takes the mask down and passes the body to the matching handler. Handlers write
 * levels through applyLevel and keep the chosen talent's id and level in two fields. The look-ups
 * read the same tables and state.
 */
#include "Game/Role/QZ_MajestyData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {

// Stays null until the first getInstance call; destroyInstance releases the object.
QZ_MajestyData* g_majesty = nullptr;

// Each request is followed by its reply at the next number, for example 15405 answered by 15406.
// Only the replies are registered with the socket manager.
constexpr uint16_t kTalentInfo = 15401;
constexpr uint16_t kTalentInfoReply = 15402;
constexpr uint16_t kTalentActivated = 15403;
constexpr uint16_t kTalentActivatedReply = 15404;
constexpr uint16_t kTalentUpgrade = 15405;
constexpr uint16_t kTalentUpgradeReply = 15406;
constexpr uint16_t kTalentChange = 15407;
constexpr uint16_t kTalentChangeReply = 15408;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// The next sibling element of that name after `from` (exclusive), or null.
xmlNode* nextNamed(xmlNode* from, const char* name) {
    // Starts behind the given element and passes over text nodes and other names, so the result
    // may lie several siblings further on. Earlier siblings are never looked at.
    for (xmlNode* n = from ? from->next : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0) return n;
    return nullptr;
}

// The bonus setters of the six positions: value then type, first and second bonus.
using IntSetter = void (OneLevelAllInfo::*)(int);
using TextSetter = void (OneLevelAllInfo::*)(std::string);
// One row of member-function pointers per position, which lets readLevel fill six differently
// named groups of fields in a single loop. Single positions take their values as int and their
// types as text.
struct PositionSetters {
    IntSetter num1;
    TextSetter type1;
    IntSetter num2;
    TextSetter type2;
};
const PositionSetters kPositionSetters[6] = {
    {&OneLevelAllInfo::setFirstNum1, &OneLevelAllInfo::setFirstType1, &OneLevelAllInfo::setFirstNum2,
     &OneLevelAllInfo::setFirstType2},
    {&OneLevelAllInfo::setSecondNum1, &OneLevelAllInfo::setSecondType1, &OneLevelAllInfo::setSecondNum2,
     &OneLevelAllInfo::setSecondType2},
    {&OneLevelAllInfo::setThirdNum1, &OneLevelAllInfo::setThirdType1, &OneLevelAllInfo::setThirdNum2,
     &OneLevelAllInfo::setThirdType2},
    {&OneLevelAllInfo::setFourthNum1, &OneLevelAllInfo::setFourthType1, &OneLevelAllInfo::setFourthNum2,
     &OneLevelAllInfo::setFourthType2},
    {&OneLevelAllInfo::setFifthNum1, &OneLevelAllInfo::setFifthType1, &OneLevelAllInfo::setFifthNum2,
     &OneLevelAllInfo::setFifthType2},
    {&OneLevelAllInfo::setSixthNum1, &OneLevelAllInfo::setSixthType1, &OneLevelAllInfo::setSixthNum2,
     &OneLevelAllInfo::setSixthType2},
};
// Entry i belongs to the attributes "type1" to "type4" and, in the table below, "value1" to
// "value4". Here the values are kept as text too, unlike those of the single positions, so the two
// kinds need different readAttr types.
const TextSetter kAllTypeSetters[4] = {&OneLevelAllInfo::setPositionAllType1, &OneLevelAllInfo::setPositionAllType2,
                                       &OneLevelAllInfo::setPositionAllType3, &OneLevelAllInfo::setPositionAllType4};
const TextSetter kAllNumSetters[4] = {&OneLevelAllInfo::setPositionAllNum1, &OneLevelAllInfo::setPositionAllNum2,
                                      &OneLevelAllInfo::setPositionAllNum3, &OneLevelAllInfo::setPositionAllNum4};

// The setter runs only when the attribute is found, so a missing one leaves the row's initial
// value in place. T has to be named at each call because it cannot be deduced from the arguments,
// and it selects how the attribute is parsed.
template <class T, class Setter>
void readAttr(const xmlNode* element, const char* name, OneLevelAllInfo* row, Setter setter) {
    T value{};
    if (QZ_XmlAttrCursor::find(element, name, value)) (row->*setter)(value);
}

// One "level" element; none when it has no "upgrade" child. After "upgrade" come, each sought
// from the element after the last one found, "positionall" and "position1" to "position6"; one
// that is missing leaves its fields empty and the search goes on from the same place.
OneLevelAllInfo* readLevel(xmlNode* levelNode) {
    // Only the first "upgrade" child is used; the loop stops at once and further ones are ignored.
    xmlNode* upgrade = nullptr;
    for (xmlNode* n : QZ_XmlElements(levelNode, "upgrade")) {
        upgrade = n;
        break;
    }
    if (!upgrade) return nullptr;
    OneLevelAllInfo* row = OneLevelAllInfo::create();
    readAttr<int>(levelNode, "level", row, &OneLevelAllInfo::setLevel);
    readAttr<int>(upgrade, "upgradeneed1", row, &OneLevelAllInfo::setCostId1);
    readAttr<int>(upgrade, "upgradenumber1", row, &OneLevelAllInfo::setCostNum1);
    readAttr<int>(upgrade, "upgradeneed2", row, &OneLevelAllInfo::setCostId2);
    readAttr<int>(upgrade, "upgradenumber2", row, &OneLevelAllInfo::setCostNum2);
    readAttr<int>(upgrade, "upgradeneed3", row, &OneLevelAllInfo::setCostId3);
    readAttr<int>(upgrade, "upgradenumber3", row, &OneLevelAllInfo::setCostNum3);
    // The marker moves only when an element is found. With "position1" and "position3" present,
    // the search for "position2" runs to the end and finds nothing, the marker stays on
    // "position1", and "position3" is still found. Sibling order matters: a "position1" standing
    // before "positionall" would be passed over.
    xmlNode* at = upgrade;
    if (xmlNode* all = nextNamed(at, "positionall")) {
        static const char* const kTypes[4] = {"type1", "type2", "type3", "type4"};
        static const char* const kValues[4] = {"value1", "value2", "value3", "value4"};
        for (int i = 0; i < 4; ++i) {
            readAttr<std::string>(all, kTypes[i], row, kAllTypeSetters[i]);
            readAttr<std::string>(all, kValues[i], row, kAllNumSetters[i]);
        }
        readAttr<std::string>(all, "description", row, &OneLevelAllInfo::setNextLevel);
        at = all;
    }
    for (int p = 0; p < 6; ++p) {
        // The index counts from 0 while the element names count from 1, so p = 0 reads "position1"
        // into the first row of setters.
        std::string name = "position" + std::to_string(p + 1);
        xmlNode* position = nextNamed(at, name.c_str());
        if (!position) continue;
        readAttr<int>(position, "value1", row, kPositionSetters[p].num1);
        readAttr<std::string>(position, "type1", row, kPositionSetters[p].type1);
        readAttr<int>(position, "value2", row, kPositionSetters[p].num2);
        readAttr<std::string>(position, "type2", row, kPositionSetters[p].type2);
        at = position;
    }
    return row;
}

}  // namespace

// g_majesty is assigned only after the constructor has returned. Code run by the constructor must
// therefore not call getInstance, which would still see null and start building a second object.
QZ_MajestyData* QZ_MajestyData::getInstance() {
    if (!g_majesty) g_majesty = new QZ_MajestyData();
    return g_majesty;
}

void QZ_MajestyData::destroyInstance() { engine::safeRelease(g_majesty); }

// Constructor and destructor both walk this one list, which keeps registration and unregistration
// matched. A new reply needs its number here as well as a case in onServerMsgRecv.
const std::vector<uint16_t>& QZ_MajestyData::replyNumbers() {
    static const std::vector<uint16_t> numbers = {kTalentActivatedReply, kTalentChangeReply, kTalentUpgradeReply,
                                                  kTalentInfoReply};
    return numbers;
}

QZ_MajestyData::QZ_MajestyData()
    : m_costs(engine::Array::create()),
      m_pages(engine::Array::create()),
      m_pictures(engine::Array::create()),
      m_state(new RoleCurrentTalentInfo()) {
    // The arrays need a reference of their own to outlive their creation, and the destructor gives
    // it back. m_state comes from new and already holds one, so it is released there without a
    // retain here.
    m_costs->retain();
    m_pages->retain();
    m_pictures->retain();
    // A table that fails to load is only logged. Construction goes on with an empty array, and the
    // look-ups in it then report that nothing was found.
    if (!initTalentTemplete()) engine::log("initTalentTemplate failed.");
    if (!initCostTemplete()) engine::log("initCostTemplate failed.");
    if (!initPicTemplete()) engine::log("initPicTemplete failed.");
    // Must follow initTalentTemplete, whose pages supply the ids. Without them the positions would
    // keep id 0 and applyLevel would find no talent to update.
    initTalentInfoId();
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_MajestyData::onServerMsgRecv),
                                                             this);
}

QZ_MajestyData::~QZ_MajestyData() {
    m_costs->release();
    m_pages->release();
    m_pictures->release();
    m_state->release();
    // Unregistering is skipped once the socket client is no longer alive, so a late teardown does
    // not go to the socket manager.
    if (SocketClient::isAlive())
        for (uint16_t number : replyNumbers()) SocketManager::getInstance()->unregisterResponseObject(number, this);
}

// ---------------------------------------------------------------- tables

// "xml/general_backup.xml": "node" pages ("pageid", "pagename") of "level" rows.
bool QZ_MajestyData::initTalentTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/general_backup.xml");
    if (!doc) return false;
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), "node")) {
        // A node without attributes is dropped here, whereas the cost and picture tables keep such
        // rows. Pages are addressed by their index among those kept, so the pages after a dropped
        // node move up by one.
        if (!QZ_XmlAttrCursor::hasAttributes(node)) {
            engine::log("Error:empty reward in level templete.");
            continue;
        }
        OnePageTemplete* page = OnePageTemplete::create();
        int id = 0;
        std::string name;
        if (QZ_XmlAttrCursor::find(node, "pageid", id)) page->setTalentId(id);
        if (QZ_XmlAttrCursor::find(node, "pagename", name)) page->setTalentName(name);
        // A "level" element without an "upgrade" child yields null and adds no row, so a page can
        // have fewer rows than the file has level elements.
        for (xmlNode* levelNode : QZ_XmlElements(node, "level"))
            if (OneLevelAllInfo* row = readLevel(levelNode)) page->getLevelArray()->addObject(row);
        m_pages->addObject(page);
    }
    return true;
}

// "xml/activate_cost.xml": "position" rows of "costid" and "costnumber"; a row without
// attributes is logged and kept with zeros.
bool QZ_MajestyData::initCostTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/activate_cost.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "position")) {
        // Only logs: the row is still added, which keeps each later row at the index its place in
        // the file gives it.
        if (!QZ_XmlAttrCursor::hasAttributes(row)) engine::log("Error:empty libox in templete.");
        newTalentOpenTemplete* cost = newTalentOpenTemplete::create();
        int v = 0;
        if (QZ_XmlAttrCursor::find(row, "costid", v)) cost->setcostId(v);
        v = 0;
        if (QZ_XmlAttrCursor::find(row, "costnumber", v)) cost->setCostNum(v);
        m_costs->addObject(cost);
    }
    return true;
}

// "xml/pic_level.xml": "pic" rows of "id", "level" and "icon"; a row without attributes is
// logged and kept.
bool QZ_MajestyData::initPicTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/pic_level.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "pic")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) engine::log("Error:empty libox in templete.");
        PicTemplete* pic = PicTemplete::create();
        int v = 0;
        std::string icon;
        if (QZ_XmlAttrCursor::find(row, "id", v)) pic->setPicId(v);
        v = 0;
        if (QZ_XmlAttrCursor::find(row, "level", v)) pic->setLevel(v);
        if (QZ_XmlAttrCursor::find(row, "icon", icon)) pic->setIconName(icon);
        m_pictures->addObject(pic);
    }
    return true;
}

// Positions 0-4 take the ids of pages 0-4; positions past the last page keep id 0.
void QZ_MajestyData::initTalentInfoId() {
    // The bounds test allows for a short page table: with three pages, positions 0 to 2 get ids
    // and positions 3 and 4 are left alone.
    for (int pos = 0; pos < RoleCurrentTalentInfo::kPositions; ++pos)
        if (static_cast<unsigned>(pos) < m_pages->count())
            m_state->getTalentInfoByPosition(pos)->setTalentId(
                static_cast<OnePageTemplete*>(m_pages->objectAtIndex(static_cast<unsigned>(pos)))->getTalentId());
}

// ---------------------------------------------------------------- look-ups

OnePageTemplete* QZ_MajestyData::getPageTempleteById(int id) const {
    // The first page with the id wins. Callers have to expect null, which is also the result when
    // the page table did not load.
    for (engine::Ref* r : *m_pages) {
        auto* page = static_cast<OnePageTemplete*>(r);
        if (page->getTalentId() == id) return page;
    }
    engine::log("can't find pageTemplete");
    return nullptr;
}

// If a page has the id but not the level, the search goes on to later pages with the same id
// before it gives up with null.
OneLevelAllInfo* QZ_MajestyData::getLevelInfoByIdAndLevel(int id, int level) const {
    for (engine::Ref* r : *m_pages) {
        auto* page = static_cast<OnePageTemplete*>(r);
        if (page->getTalentId() != id) continue;
        for (engine::Ref* l : *page->getLevelArray()) {
            auto* row = static_cast<OneLevelAllInfo*>(l);
            if (row->getLevel() == level) return row;
        }
    }
    engine::log("can't find levelInfo");
    return nullptr;
}

// Reads the role's state, not the page table. -1 means no position holds the id, which is distinct
// from a talent held at level 0.
int QZ_MajestyData::getTalentCurrentLvById(int id) const {
    for (engine::Ref* r : *m_state->getTalentInfoArray()) {
        auto* info = static_cast<TalentInfo*>(r);
        if (info->getTalentId() == id) return info->getLevel();
    }
    engine::log("can't find");
    return -1;
}

// The reverse of getTalentIdByPos as long as page ids are unique. The two report failure
// differently: -1 here, 0 there.
int QZ_MajestyData::getTalentPosById(int id) const {
    for (unsigned i = 0; i < m_pages->count(); ++i)
        if (static_cast<OnePageTemplete*>(m_pages->objectAtIndex(i))->getTalentId() == id) return static_cast<int>(i);
    engine::log("can not find position");
    return -1;
}

// The talent id of page `pos`; 0 for an index past the pages.
int QZ_MajestyData::getTalentIdByPos(int pos) const {
    if (pos < 0 || static_cast<unsigned>(pos) >= m_pages->count()) {
        engine::log("getTalentIdByPos %d: no such page", pos);
        return 0;
    }
    return static_cast<OnePageTemplete*>(m_pages->objectAtIndex(static_cast<unsigned>(pos)))->getTalentId();
}

// Starts from 0, so the result is 0 when no talent has been raised.
int QZ_MajestyData::getNowTalentMaxLv() const {
    int best = 0;
    for (engine::Ref* r : *m_state->getTalentInfoArray()) best = std::max(best, static_cast<TalentInfo*>(r)->getLevel());
    return best;
}

// An unknown id gives an empty string, so callers should test for that before using it as an image
// name.
std::string QZ_MajestyData::getPicById(int id) const {
    for (engine::Ref* r : *m_pictures) {
        auto* pic = static_cast<PicTemplete*>(r);
        if (pic->getPicId() == id) return pic->getIconName();
    }
    engine::log("can not find this pic");
    return std::string();
}

// ---------------------------------------------------------------- messages

// The wait mask for 5 s, then the request with the code (when given) as u32.
void QZ_MajestyData::send(uint16_t number, const unsigned* code) {
    QZ_Message::sharedQZ_Message()->showMessage("", 5);
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    // The code is passed by pointer so that "no code" differs from a code of 0: null writes
    // nothing, while a pointer to 0 still writes four bytes.
    if (code) r->getBuffer()->WriteUINT32(*code);
    client->sendRequest(r);
}

void QZ_MajestyData::cs_talent_info() { send(kTalentInfo, nullptr); }
// These three pass the address of their own parameter, which is enough because send reads it
// before returning. The code is written as given, with no check against the tables or the current
// state.
void QZ_MajestyData::cs_talent_activated(unsigned code) { send(kTalentActivated, &code); }
void QZ_MajestyData::cs_talent_upgrade(unsigned code) { send(kTalentUpgrade, &code); }
void QZ_MajestyData::cs_talent_change(unsigned code) { send(kTalentChange, &code); }

// Every reply closes the open prompts (and so the wait mask) before its handler.
void QZ_MajestyData::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    // startReading fills in the message number and returns the buffer from which the handlers read
    // the body.
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
    // The prompts are removed before the handler runs because a handler may show a toast through
    // the same QZ_Message object. In the opposite order the new text would be removed along with
    // the mask.
    case kTalentInfoReply: QZ_Message::sharedQZ_Message()->removeALLMessage(); sc_talent_info(b); break;
    case kTalentActivatedReply: QZ_Message::sharedQZ_Message()->removeALLMessage(); sc_talent_activated(b); break;
    case kTalentUpgradeReply: QZ_Message::sharedQZ_Message()->removeALLMessage(); sc_talent_upgrade(b); break;
    case kTalentChangeReply: QZ_Message::sharedQZ_Message()->removeALLMessage(); sc_talent_change(b); break;
    default: break;
    }
}

void QZ_MajestyData::applyLevel(unsigned code) {
    int id = codeId(code);
    // Positions without a page keep id 0, so a code whose id part is 0 would otherwise match them
    // and set their level.
    if (id == 0) return;
    for (engine::Ref* r : *m_state->getTalentInfoArray()) {
        auto* info = static_cast<TalentInfo*>(r);
        if (info->getTalentId() == id) info->setLevel(codeLevel(code));
    }
}

// Does nothing when no main scene is running or it has no header, so replies can be handled on
// other screens.
void QZ_MajestyData::refreshHeader() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning())
        if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) header->refreshTalentPc();
}

// 15402: u32 chosen talent code (0: keep the choice), u16 n, n u32 talent codes.
void QZ_MajestyData::sc_talent_info(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t chosen = 0;
    r.read(chosen);
    // A failed read leaves the initial 0, which has the same effect as a sent 0: the present
    // choice is kept.
    if (chosen != 0) {
        m_currentChooseId = codeId(chosen);
        m_currentChooseLv = codeLevel(chosen);
    }
    uint16_t count = 0;
    r.read(count);
    // Each entry is a single four-byte code. Talents that the reply does not name keep the level
    // they had, since nothing is cleared beforehand.
    for (auto each = r.entries(count, 4); each.next();) {
        uint32_t code = 0;
        if (r.read(code)) applyLevel(code);
    }
    refreshHeader();
    // Set at the end of every info reply, even one that carried no talents.
    m_isInfoRequest = true;
}

// 15404: u32, 2 and 3 failures with texts, anything else the opened talent's code.
void QZ_MajestyData::sc_talent_activated(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t value = 0;
    // A body too short for the value changes nothing and shows no text; the upgrade and change
    // handlers begin the same way.
    if (!r.read(value)) return;
    if (value == 2)
        toast("60000045");
    else if (value == 3)
        toast("60000046");
    else
        applyLevel(value);
}

// 15406: u32, 1-3 failures with texts, anything else the raised talent's code, whose level also
// becomes the chosen level.
void QZ_MajestyData::sc_talent_upgrade(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t value = 0;
    if (!r.read(value)) return;
    static const char* const kTexts[] = {"60000045", "60000047", "60000048"};
    if (value >= 1 && value <= 3) {
        // Value 1 picks the first text, so a value of 2 shows kTexts[1], "60000047". The range
        // test before it keeps the index within the three entries.
        toast(kTexts[value - 1]);
        return;
    }
    applyLevel(value);
    m_currentChooseLv = codeLevel(value);
}

// 15408: u32, 1 a failure with text, anything else the chosen talent's code; the header's
// marker is refreshed either way.
void QZ_MajestyData::sc_talent_change(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t value = 0;
    if (!r.read(value)) return;
    if (value == 1) {
        toast("60000049");
    } else {
        // Id and level are both taken from the one code and replaced together. The levels held in
        // m_state are not touched by a change of choice.
        m_currentChooseId = codeId(value);
        m_currentChooseLv = codeLevel(value);
    }
    refreshHeader();
}
