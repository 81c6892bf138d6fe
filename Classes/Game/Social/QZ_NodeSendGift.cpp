/*
 * Shows a friend who can be sent a red packet, with level, guild, online status and fight power.
 * init() stores the role id, loads the layout and calls onResetWnd(), which looks the friend up in
 * the gift data and fills the labels. No friend record is kept in the row, so calling onResetWnd()
 * again picks up changed data. setState() limits the send controls, and the click passes the
 * stored role id on.
 */
#include "Game/Social/QZ_NodeSendGift.h"

#include <string>

#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Social/GiftRowText.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

QZ_NodeSendGift* QZ_NodeSendGift::create(uint32_t roleId) {
    auto* row = new QZ_NodeSendGift();
    return engine::autoreleasedIfInit(row, row->init(roleId));
}

QZ_NodeSendGift::~QZ_NodeSendGift() {
    engine::safeRelease(m_pSend);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pUnion);
    engine::safeRelease(m_pStatus);
    engine::safeRelease(m_pFightPower);
    engine::safeRelease(m_pIcon);
    engine::safeRelease(m_pName);
    engine::safeRelease(nodeAdd);
    engine::safeRelease(m_pSendState);
    engine::safeRelease(cellSize);
}

bool QZ_NodeSendGift::init(uint32_t roleId) {
    if (!QZ_LayerWindow::init()) return false;
    // Has to be set before onResetWnd() below, which finds the friend by this id.
    m_roleId = roleId;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (cellSize) m_cellSize = cellSize->getContentSize();
    onResetWnd();
    return true;
}

bool QZ_NodeSendGift::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSend", engine::MenuItem*, m_pSend);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pUnion", engine::LabelTTF*, m_pUnion);
    QZ_BIND_MEMBER("m_pStatus", engine::LabelTTF*, m_pStatus);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pIcon", engine::Sprite*, m_pIcon);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("nodeAdd", engine::Node*, nodeAdd);
    QZ_BIND_MEMBER("m_pSendState", engine::LabelTTF*, m_pSendState);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeSendGift::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onSendClick", QZ_NodeSendGift::onSendClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSendGift::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeSendGift::onResetWnd() {
    // Clears the five text labels first, so an unknown friend leaves them empty. The send-state
    // label and the icon are not in the list and keep what they showed.
    for (engine::LabelTTF* label : {m_pLevel, m_pUnion, m_pStatus, m_pName, m_pFightPower})
        if (label) label->setString("");
    p_gift_friend* f = QZ_EventGiftData::getInstance()->getFriendByRoldId(m_roleId);
    if (!f) return;
    // Written only for a friend already sent to; otherwise the label keeps its current text.
    if (f->isSent && m_pSendState) m_pSendState->setString(QZ_TextMgr::getText(kSentKey));
    if (m_pName) m_pName->setString(f->name);
    if (m_pLevel) m_pLevel->setString(std::to_string(f->level));
    if (m_pUnion) m_pUnion->setString(f->guildName);
    // Worked out against the server's time at this call, so the shown status does not move on
    // until the row is reset again.
    if (m_pStatus) m_pStatus->setString(GiftRowText::status(f->offlineTime, SocketClient::getInstance()->getServerTime()));
    if (m_pFightPower) m_pFightPower->setString(std::to_string(f->fightPower));
    GiftRowText::showFace(m_pIcon, f->titleId, f->isMale != 0);
}

// State 0 leaves the button visible but disabled, while 3 hides "nodeAdd" and does not touch the
// button's enabled flag. Other values change nothing, and no value reverses an earlier one.
void QZ_NodeSendGift::setState(uint8_t state) {
    if (state == 0 && m_pSend) m_pSend->setEnabled(false);
    if (state == 3 && nodeAdd) nodeAdd->setVisible(false);
}

// Sends the request without a wait message and without changing the row; the sent text appears at
// a later onResetWnd() that finds isSent set.
void QZ_NodeSendGift::onSendClick(engine::Ref*) { QZ_EventGiftData::getInstance()->cs_redPacket_send(m_roleId); }
