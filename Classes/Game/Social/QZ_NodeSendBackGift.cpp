/*
 * Shows a player from the red-packet logs and sends a packet back on request. init() stores the
 * role id and log flag first, then loads the layout and calls onResetWnd(), which uses both to
 * find the record. setState() adjusts the button separately, and the click needs only the stored
 * role id.
 */
#include "Game/Social/QZ_NodeSendBackGift.h"

#include <string>

#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Social/GiftRowText.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

QZ_NodeSendBackGift* QZ_NodeSendBackGift::create(uint32_t roleId, uint8_t sendLog) {
    auto* row = new QZ_NodeSendBackGift();
    return engine::autoreleasedIfInit(row, row->init(roleId, sendLog));
}

QZ_NodeSendBackGift::~QZ_NodeSendBackGift() {
    engine::safeRelease(m_pSend);
    engine::safeRelease(text_level);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pBtnName);
    engine::safeRelease(m_pElite);
    engine::safeRelease(cellSize);
}

bool QZ_NodeSendBackGift::init(uint32_t roleId, uint8_t sendLog) {
    if (!QZ_LayerWindow::init()) return false;
    m_roleId = roleId;
    m_sendLog = sendLog;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Copied by value once the layout is read, so getCellSize() works without the node; without
    // "cellSize" the size stays at its default.
    if (cellSize) m_cellSize = cellSize->getContentSize();
    onResetWnd();
    return true;
}

bool QZ_NodeSendBackGift::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSend", engine::MenuItem*, m_pSend);
    QZ_BIND_MEMBER("text_level", engine::LabelTTF*, text_level);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pBtnName", engine::Node*, m_pBtnName);
    QZ_BIND_MEMBER("m_pElite", engine::Sprite*, m_pElite);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeSendBackGift::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onSendClick", QZ_NodeSendBackGift::onSendClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSendBackGift::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeSendBackGift::onResetWnd() {
    // Blanked before the lookup, so a player without a record shows empty labels instead of the
    // layout's text. The level label is not filled afterwards.
    if (m_pName) m_pName->setString("");
    if (text_level) text_level->setString("");
    QZ_EventGiftData* gifts = QZ_EventGiftData::getInstance();
    // Only the value 1 reads the send log; any other flag reads the receive log.
    p_gift_sendInfo* info = m_sendLog == 1 ? gifts->getSendInfoByRoldId(m_roleId) : gifts->getGettingRecordByRoldId(m_roleId);
    if (!info) return;
    if (m_pName) m_pName->setString(info->name);
    GiftRowText::showFace(m_pElite, info->titleId, info->isMale != 0);
}

// Works in one direction: no state enables or shows the button again, so a call with 1 or 2 leaves
// an earlier 0 or 3 in effect.
void QZ_NodeSendBackGift::setState(uint8_t state) {
    if (state == 0 && m_pSend) m_pSend->setEnabled(false);
    if (state == 3) {
        if (m_pSend) m_pSend->setVisible(false);
        if (m_pBtnName) m_pBtnName->setVisible(false);
    }
}

void QZ_NodeSendBackGift::onSendClick(engine::Ref*) {
    // Checked before the wait message goes up, so no wait is shown when nothing is sent.
    if (m_roleId == 0) return;
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_EventGiftData::getInstance()->cs_redPacket_send(m_roleId);
}
