/*
 * Draws the row of a member whose energy gift is waiting and sends the request to collect it. The
 * shared row base takes the member and the layout and draws the common lines; this class then sets
 * the gift nodes and routes the menu selectors.
 */
#include "Game/Guild/QZ_NodeGuildGetActivity.h"

#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

QZ_NodeGuildGetActivity* QZ_NodeGuildGetActivity::create(QZ_GuildMemberTemplete* member, bool) {
    auto* row = new QZ_NodeGuildGetActivity();
    return engine::autoreleasedIfInit(row, row->init(member));
}

bool QZ_NodeGuildGetActivity::init(QZ_GuildMemberTemplete* member) {
    // Has to succeed before the first draw, since onResetWnd works on the member and the nodes set
    // up here.
    if (!initRow(member, kLayout)) return false;
    onResetWnd();
    return true;
}

engine::SEL_MenuHandler QZ_NodeGuildGetActivity::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onMemberFunctionClicked", QZ_NodeGuildGetActivity::onMemberFunctionClicked);
    QZ_BIND_MENU("onGiveActivityClicked", QZ_NodeGuildGetActivity::onGiveActivityClicked);
    QZ_BIND_MENU("onDetailClicked", QZ_NodeGuildGetActivity::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGuildGetActivity::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The gift nodes get fixed values, not values read from the member, because a row stands for a
// gift not yet collected. Each redraw therefore enables the button again.
void QZ_NodeGuildGetActivity::onResetWnd() {
    if (!m_member) return;
    drawMember("30000145", "30000146");
    if (TeamName) TeamName->setVisible(false);
    if (m_pHasGiveActivity) m_pHasGiveActivity->setVisible(false);
    if (m_pNotGiveActivity) m_pNotGiveActivity->setVisible(true);
    if (m_pGiveActivity) m_pGiveActivity->setEnabled(true);
    engine::log("------------ttitle is %d ---------------", m_member->getMemberTitle());
    // The cast makes the argument match %llu whatever integer type the getter returns.
    engine::log("id:%d  type:%d  power:%llu  online:%d", m_member->getMemberRoleID(), m_member->getMemberOfficalPosition(),
                static_cast<unsigned long long>(m_member->getMemberPower()), m_member->getMemberIsOnline());
}

void QZ_NodeGuildGetActivity::onGiveActivityClicked(engine::Ref*) {
    // The giver is identified by name, not by role id. The row itself doesn't change on the press.
    if (m_member) QZ_GuildDataManager::getInstance()->cs_family_get_role_energy(m_member->getMemberName());
}

void QZ_NodeGuildGetActivity::onMemberFunctionClicked(engine::Ref*) {}

void QZ_NodeGuildGetActivity::onDetailClicked(engine::Ref*) {}
