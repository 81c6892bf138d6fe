/*
 * Draws what a sign-up costs and sends the sign-up request. Reading the layout fills the member
 * pointers, and onResetWnd then stores in m_hasTicket whether a ticket is held and draws either
 * the ticket or the price in gold. A click goes by that stored flag, not by a new count of the
 * tickets, but it compares the role's gold with the price afresh.
 */
#include "Game/BloodWar/QZ_LayerBloodWarEntrance.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

using namespace BloodWarView;

QZ_LayerBloodWarEntrance* QZ_LayerBloodWarEntrance::create() {
    auto* screen = new QZ_LayerBloodWarEntrance();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarEntrance::~QZ_LayerBloodWarEntrance() {
    engine::safeRelease(m_ticketSP);
    engine::safeRelease(m_yuanbaoSP);
    engine::safeRelease(m_costLabel);
    engine::safeRelease(m_menu);
}

bool QZ_LayerBloodWarEntrance::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, BloodWarIds::kEntranceLayout, this);
    // With swallowing off, a touch that lands on the menu can still reach the nodes behind it.
    if (m_menu) m_menu->setSwallowsTouches(false);
    // Must follow the layout read, since it draws into the pointers bound there.
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarEntrance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_ticketSP", engine::Sprite*, m_ticketSP);
    QZ_BIND_MEMBER("m_yuanbaoSP", engine::Sprite*, m_yuanbaoSP);
    QZ_BIND_MEMBER("m_costLabel", engine::LabelTTF*, m_costLabel);
    QZ_BIND_MEMBER("m_menu", engine::Menu*, m_menu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarEntrance::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarEntrance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnterClick", QZ_LayerBloodWarEntrance::onEnterClick);
    return nullptr;
}

int QZ_LayerBloodWarEntrance::price() {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    return war->getBuyState() ? war->getSalePrice() : war->getTicketPrice();
}

// Gold and bonus gold summed wide, so two large values cannot wrap.
bool QZ_LayerBloodWarEntrance::goldShort() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The comparison is strict, so an exact sum is enough: at a price of 50, gold 30 plus bonus 20
    // is not short, while 30 plus 19 is.
    return static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < price();
}

void QZ_LayerBloodWarEntrance::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_hasTicket = QZ_ManagerBloodWar::getInstance()->getBWTicketCount() >= 1;
    show(m_ticketSP, m_hasTicket);
    show(m_yuanbaoSP, !m_hasTicket);
    if (m_hasTicket) {
        setText(m_costLabel, "1");
        return;
    }
    setNumber(m_costLabel, price());
    if (m_costLabel) m_costLabel->setColor(goldShort() ? kRed : kGreen);
}

void QZ_LayerBloodWarEntrance::onEnterClick(engine::Ref*, unsigned int) {
    // A ticket skips the gold test altogether; the short circuit means the role's gold is not even
    // read then.
    if (!m_hasTicket && goldShort()) {
        toastKey("90000214");
        return;
    }
    QZ_ManagerBloodWar::getInstance()->cs_blood_sign();
}
