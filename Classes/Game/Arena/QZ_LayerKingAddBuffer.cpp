/*
 * Shows the king contest's current buff level in a popup and requests a purchase when one of its
 * two buttons is pressed. A click puts up a wait prompt and sends the request through
 * QZ_KingDataManager; the answer comes back to onServerMsgRecv, which redraws the text. The level
 * itself lives in the manager and is read afresh for each redraw, so the manager has to take in a
 * reply before this window handles it. The text for a level is looked up in an XML table by
 * getDiscrible and findDiscrible.
 */
#include "Game/Arena/QZ_LayerKingAddBuffer.h"

#include <cstdlib>
#include <cstring>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/Util.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace KingIds;

namespace {
constexpr size_t kDescriptionBuffer = 200;  // 199 bytes and the terminator
}

QZ_LayerKingAddBuffer* QZ_LayerKingAddBuffer::create() {
    auto* screen = new QZ_LayerKingAddBuffer();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerKingAddBuffer::QZ_LayerKingAddBuffer() {
    // Registered here and unregistered in the destructor, so that no reply is delivered to a
    // window that is gone.
    QZ_Replies::registerAll(this, {kBuffReply}, callfuncND_selector(QZ_LayerKingAddBuffer::onServerMsgRecv));
}

QZ_LayerKingAddBuffer::~QZ_LayerKingAddBuffer() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pDetail);
}

bool QZ_LayerKingAddBuffer::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kAddBuffLayout, this);
    // Must follow readInto, which binds m_pDetail; before that onRestWnd would find no label and
    // leave the text unset.
    onRestWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerKingAddBuffer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pDetail", engine::LabelTTF*, m_pDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingAddBuffer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onDetailCloseClick", QZ_LayerKingAddBuffer::onDetailCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingAddBuffer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onBufferOneClick", QZ_LayerKingAddBuffer::onBufferOneClick);
    QZ_BIND_CONTROL("onBufferTowClick", QZ_LayerKingAddBuffer::onBufferTowClick);
    return nullptr;
}

void QZ_LayerKingAddBuffer::onBufferOneClick(engine::Ref*, unsigned int) {
    KingPrompts::wait(" ", kWaitSeconds);
    // Nothing on the window changes yet: the level is redrawn when the reply reaches
    // onServerMsgRecv.
    QZ_KingDataManager::getInstance()->cs_king_buff(1);
}

void QZ_LayerKingAddBuffer::onBufferTowClick(engine::Ref*, unsigned int) {
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_KingDataManager::getInstance()->cs_king_buff(2);
}

void QZ_LayerKingAddBuffer::onDetailCloseClick(engine::Ref*) { popLayer(true); }

// A "buff" child whose first "value" attribute is the level and is followed directly by
// "buffdiscrble" gives the description, cut to 199 bytes on a character boundary.
bool QZ_LayerKingAddBuffer::findDiscrible(const xmlNode* root, int level, std::string& out) {
    if (!root) return false;
    for (const xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !child->name || strcmp(reinterpret_cast<const char*>(child->name), "buff") != 0)
            continue;
        const xmlAttr* value = child->properties;
        while (value && (!value->name || strcmp(reinterpret_cast<const char*>(value->name), "value") != 0)) value = value->next;
        if (!value) continue;
        // xmlNodeGetContent returns an allocated string, so it is freed with xmlFree on every
        // path. Missing text counts as 0, and so does text that atoi can't read as a number.
        xmlChar* text = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(value));
        int number = text ? atoi(reinterpret_cast<const char*>(text)) : 0;
        if (text) xmlFree(text);
        // The order of attributes matters: value="3" buffdiscrble="..." matches level 3, while
        // another attribute between the two makes the element be skipped. The search then goes on,
        // so a later element for the same level can still match.
        const xmlAttr* next = value->next;
        if (number != level || !next || !next->name || strcmp(reinterpret_cast<const char*>(next->name), "buffdiscrble") != 0)
            continue;
        xmlChar* des = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(next));
        // An empty description still counts as found, so the result is true with an empty string.
        out = Util::fitBuffer(des ? reinterpret_cast<const char*>(des) : "", kDescriptionBuffer);
        if (des) xmlFree(des);
        return true;
    }
    return false;
}

bool QZ_LayerKingAddBuffer::getDiscrible(std::string& out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(kBuffTable);
    if (!doc) return false;
    // The level comes from the manager at the time of the call. A table without a root gives
    // false, as findDiscrible checks for null.
    return findDiscrible(QZ_XmlReader::root(doc), QZ_KingDataManager::getInstance()->getBufferLevel(), out);
}

void QZ_LayerKingAddBuffer::onRestWnd() {
    QZ_LayerWindow::onResetWnd();
    if (!m_pDetail) return;
    std::string des;
    // Level 3 is shown as 30 along with its description; without a table row the label is blanked,
    // so no text of an earlier level stays behind.
    if (getDiscrible(des))
        m_pDetail->setString(QZ_Format::fillKey("10000525", QZ_KingDataManager::getInstance()->getBufferLevel() * 10, des));
    else
        m_pDetail->setString(" ");
}

// 12121 after the manager: u8 result; 1 shows the new level's description and refreshes.
void QZ_LayerKingAddBuffer::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    if (number != kBuffReply) return;
    ReplyReader r(buffer);
    // Any other result leaves the label as it was.
    if (r.get<uint8_t>() != 1) return;
    std::string des;
    // Both the toast and the redraw look up the level the manager now holds; a missing description
    // skips the toast but not the redraw.
    if (getDiscrible(des)) KingPrompts::toast(des);
    onRestWnd();
}
