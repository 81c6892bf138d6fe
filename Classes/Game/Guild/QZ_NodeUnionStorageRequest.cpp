/*
 * Shows one applicant for a stored entry and lets the entry be given to that member. init looks
 * the member up by role id, has the row built by initRow and then draws it. Giving takes two
 * steps: onGiveClicked asks for confirmation, and giveItem, called back by the message box, sends
 * the request. Both steps work from the entry and the role id kept in init.
 */
#include "Game/Guild/QZ_NodeUnionStorageRequest.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionStorageTemplete.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"

using GuildScreenKit::setText;

QZ_NodeUnionStorageRequest* QZ_NodeUnionStorageRequest::create(QZ_UnionStorageTemplete* entry, uint32_t roleId) {
    auto* row = new QZ_NodeUnionStorageRequest();
    return engine::autoreleasedIfInit(row, row->init(entry, roleId));
}

// Balances the retain of the entry in init.
QZ_NodeUnionStorageRequest::~QZ_NodeUnionStorageRequest() { engine::safeRelease(m_entry); }

bool QZ_NodeUnionStorageRequest::init(QZ_UnionStorageTemplete* entry, uint32_t roleId) {
    // Role id 0 means a row without an applicant: the lookup is skipped and initRow gets no
    // member.
    QZ_GuildMemberTemplete* member = roleId ? QZ_GuildDataManager::getInstance()->getMemberInfoByRoleID(roleId) : nullptr;
    if (!initRow(member, kLayout)) return false;
    m_entry = entry;
    engine::safeRetain(m_entry);
    m_roleId = roleId;
    // Runs after initRow, since it draws the member and fills the labels. A row without a member
    // returns there at once and keeps the layout as loaded.
    onResetWnd();
    return true;
}

engine::SEL_MenuHandler QZ_NodeUnionStorageRequest::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onGiveClicked", QZ_NodeUnionStorageRequest::onGiveClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionStorageRequest::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeUnionStorageRequest::onResetWnd() {
    if (!m_member) return;
    drawHead();
    // The name is written to m_pGuildName below, so the roleName label is hidden after drawHead.
    if (roleName) roleName->setVisible(false);
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    // A position without a template leaves the label as it was.
    if (QZ_GuildOfficalPositionTemplete* office = guild->getOfficalPositionNameByID(m_member->getMemberOfficalPosition()))
        setText(m_pGuildOfficalPosition, office->getDescription());
    setText(m_pGuildName, m_member->getMemberName());
    setText(m_pGuildOwnerLevel, QZ_Format::fill("%d", m_member->getMemberLevel()));
    setText(m_pGuildMemberPower, QZ_Format::fill("%llu", m_member->getMemberPower()));
    setText(m_pGuildContributionAll, QZ_Format::fill("%d", m_member->getMemberContribution()));
    // The button can be pressed only while the guild data allows giving from the storage. This is
    // read at each redraw, so a changed right shows after the next onResetWnd.
    if (m_pGiveActivity) m_pGiveActivity->setEnabled(guild->getGuildCanGiveStorage());
}

// Type 1 is looked up among the items and every other type among the generals. A missing entry or
// template gives an empty name, so the question in onGiveClicked can still be built.
std::string QZ_NodeUnionStorageRequest::entryName() const {
    if (!m_entry) return "";
    if (m_entry->getType() == 1) {
        const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(m_entry->getItemTypeID());
        return t ? t->getItemName() : "";
    }
    const GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(m_entry->getItemTypeID());
    return t ? t->getGerName() : "";
}

void QZ_NodeUnionStorageRequest::onGiveClicked(engine::Ref*) {
    // Looks the member up again instead of using the one from init, so an applicant who is no
    // longer found in the guild data ends the click here without a question.
    QZ_GuildMemberTemplete* member = QZ_GuildDataManager::getInstance()->getMemberInfoByRoleID(m_roleId);
    if (!member || !m_entry) return;
    std::string text = QZ_Format::fillKey("30000336", entryName().c_str(), member->getMemberName().c_str());
    // Only the confirm button gets a callback, so declining sends nothing.
    QZ_Message::sharedQZ_Message()->showMessage("", text.c_str(), GuildPrompts::text("30000273").c_str(),
                                                GuildPrompts::text("30000274").c_str(), this,
                                                menu_selector(QZ_NodeUnionStorageRequest::giveItem), nullptr);
}

void QZ_NodeUnionStorageRequest::giveItem(engine::Ref*) {
    // The entry is checked once more because this runs later, as a callback of the message box.
    if (!m_entry) return;
    GuildPrompts::wait(30);
    // The request names the stored entry by its own id and the receiver by role id; the row itself
    // is not changed here.
    QZ_UnionStorageData::getInstance()->cs_family_storage_assign(m_entry->getItemUID(), m_roleId);
}
