/*
 * Covers the screen while an extreme challenge match is being sought and lets the player cancel.
 * The button only sends the request; the overlay goes away when the server's reply confirms it.
 * Registration in init and removal in the destructor bracket the time in which replies can reach
 * this object.
 */
#include "Game/Arena/QZ_NodeExtremeMatching.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"

QZ_NodeExtremeMatching* QZ_NodeExtremeMatching::create() {
    auto* overlay = new QZ_NodeExtremeMatching();
    return engine::autoreleasedIfInit(overlay, overlay->init());
}

// Without this the reply manager could still call a handler on a destroyed overlay.
QZ_NodeExtremeMatching::~QZ_NodeExtremeMatching() { QZ_Replies::unregisterAll(this); }

bool QZ_NodeExtremeMatching::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_DataExtreme::getInstance();  // its handler runs first
    QZ_Replies::registerAll(this, {ExtremeIds::kCancelReply},
                            callfuncND_selector(QZ_NodeExtremeMatching::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, ExtremeIds::kMatchingLayout, this);
    return true;
}

bool QZ_NodeExtremeMatching::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_NodeExtremeMatching::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExtremeMatching::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicke", QZ_NodeExtremeMatching::onCloseClicke);
    return nullptr;
}

void QZ_NodeExtremeMatching::onCloseClicke(engine::Ref*, unsigned int) {
    // Nothing closes here, so the overlay stays up while the answer is on its way.
    QZ_DataExtreme::getInstance()->cs_extreme_matchCancel();
}

// 16809: u8 result.
void QZ_NodeExtremeMatching::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // The number is checked before reading, as the byte below has this meaning only in the cancel
    // reply.
    if (!buffer || number != ExtremeIds::kCancelReply) return;
    ReplyReader r(buffer);
    // Result 0 closes the overlay. Any other result leaves it in place, and the button can be
    // pressed again.
    if (r.get<uint8_t>() == 0) popLayer(false);
}
