/*
 * Offers two logins and a close button, and takes itself off its parent after any of them. The
 * layout read in init binds the labels and controls to the members and resolves the selector names
 * to the click handlers. Touches come to the layer first and pass through one shared relay, which
 * gets the same three controls in each phase.
 */
#include "SinaWeibo/QZ_LayerWeiboBand.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

// The bound members are released here, so each must hold a reference of its own; a member the
// layout never filled is still null.
QZ_LayerWeiboBand::~QZ_LayerWeiboBand() {
    engine::safeRelease(m_title);
    engine::safeRelease(text_message);
    engine::safeRelease(m_pMenu);
    engine::safeRelease(m_onOk);
    engine::safeRelease(m_onCancel);
}

bool QZ_LayerWeiboBand::init() {
    if (!Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    // The layer is passed both as the target to fill and as the owner, so the binding callbacks
    // below run on it during this call.
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

// A name that matches no line falls through to false. The strings must equal the names in the
// layout file, so renaming a member here does not rename its key.
bool QZ_LayerWeiboBand::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_MEMBER("m_title", engine::LabelTTF*, m_title);
    QZ_BIND_MEMBER("text_message", engine::LabelTTF*, text_message);
    QZ_BIND_MEMBER("m_pMenu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("m_onOk", engine::ControlButton*, m_onOk);
    QZ_BIND_MEMBER("m_onCancel", engine::ControlButton*, m_onCancel);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWeiboBand::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerWeiboBand::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWeiboBand::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onSinaClick", QZ_LayerWeiboBand::onSinaClick);
    QZ_BIND_CONTROL("onTcClick", QZ_LayerWeiboBand::onTcClick);
    return nullptr;
}

void QZ_LayerWeiboBand::setString(const char* title, const char* text) {
    // A null string empties its label instead of leaving the old text, and a label that was not
    // bound is skipped.
    if (m_title) m_title->setString(title ? title : "");
    if (text_message) text_message->setString(text ? text : "");
    m_relay.clear();
}

// Removed with cleanup; kept alive until the end of the frame, so a press can finish.
void QZ_LayerWeiboBand::close() {
    // The retain is paired with the autorelease, so the count is unchanged in the end, but the
    // object outlives the removal even if the parent held the last reference.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void QZ_LayerWeiboBand::onCloseClick(engine::Ref*) { close(); }

void QZ_LayerWeiboBand::onSinaClick(engine::Ref*, unsigned int) {
    // The login starts before the layer is removed; close comes last, as in the other handler.
    WeiboManager::getInstance()->sinaLogin();
    close();
}

void QZ_LayerWeiboBand::onTcClick(engine::Ref*, unsigned int) {
    WeiboManager::getInstance()->tcLogin();
    close();
}

bool QZ_LayerWeiboBand::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_relay.began({m_onOk, m_onCancel, m_pMenu}, touch, event);
    // Claims each touch wherever it lands, so the later phases arrive here and can be relayed.
    return true;
}

void QZ_LayerWeiboBand::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    m_relay.moved({m_onOk, m_onCancel, m_pMenu}, touch, event, this);
}

void QZ_LayerWeiboBand::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_relay.ended({m_onOk, m_onCancel, m_pMenu}, touch, event, this);
}

void QZ_LayerWeiboBand::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_relay.cancelled({m_onOk, m_onCancel, m_pMenu}, touch, event, this);
}
