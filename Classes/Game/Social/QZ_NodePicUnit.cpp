/*
 * Shows one selectable head picture, either open or locked behind a level. create() only loads the
 * layout; initUnit() must follow to give the unit its state, id and look. A click on an open
 * picture stores its id in the enclosing popup and moves the highlight here, while a locked one
 * just shows a message.
 */
#include "Game/Social/QZ_NodePicUnit.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

QZ_NodePicUnit* QZ_NodePicUnit::create() {
    auto* unit = new QZ_NodePicUnit();
    return engine::autoreleasedIfInit(unit, unit->init());
}

QZ_NodePicUnit::~QZ_NodePicUnit() {
    engine::safeRelease(m_pOpenLevel);
    engine::safeRelease(m_pRoleCard);
    engine::safeRelease(m_pActive);
}

bool QZ_NodePicUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodePicUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOpenLevel", engine::LabelTTF*, m_pOpenLevel);
    QZ_BIND_MEMBER("m_pRoleCard", engine::Sprite*, m_pRoleCard);
    QZ_BIND_MEMBER("m_pActive", engine::Node*, m_pActive);
    // Handled by hand because the menu is only adjusted and not kept in a member, so the
    // destructor has nothing to release for it.
    if (target == this && memberName == "m_pmenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodePicUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onChooseClick", QZ_NodePicUnit::onChooseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePicUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Each case touches only its own widgets and undoes nothing from an earlier call: a level label
// hidden for an open picture stays hidden if a locked state is set later.
void QZ_NodePicUnit::initUnit(kPicStatus state, uint32_t picId, uint32_t level, const std::string& picture) {
    m_status = state;
    m_picId = picId;
    m_level = level;
    m_picture = picture;
    switch (state) {
        case kPicUnlocked:
            QZ_RolePicture::apply(m_pRoleCard, picture);
            if (m_pOpenLevel) m_pOpenLevel->setVisible(false);
            break;
        case kPicFirstLocked:
            if (m_pOpenLevel) m_pOpenLevel->setString(QZ_Format::fillKey("60000059", static_cast<int64_t>(level)));
            break;
        case kPicLocked:
            if (m_pOpenLevel) m_pOpenLevel->setString("??");
            break;
    }
}

// Changes the highlight alone; the chosen id lives in the popup.
void QZ_NodePicUnit::choosed() {
    if (m_pActive) m_pActive->setVisible(true);
}

void QZ_NodePicUnit::unChoose() {
    if (m_pActive) m_pActive->setVisible(false);
}

void QZ_NodePicUnit::onChooseClick(engine::Ref*) {
    if (m_status != kPicUnlocked) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000060").c_str());
        return;
    }
    if (auto* popup = engine::findAncestor<QZ_LayerChangePic>(this)) {
        popup->setCurrentPicId(m_picId);
        // The reset comes before choosed(), so this unit ends highlighted whatever the reset did
        // to the marks.
        popup->resetNodeChoose();
        choosed();
    }
}
