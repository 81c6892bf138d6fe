/*
 * Draws one applicant and turns a press of the accept button into a join approval sent through the
 * guild data manager. init keeps the request, binds the labels and draws at once; the press reads
 * the same request again for the applicant's id. The row does not change or remove itself after
 * sending.
 */
#include "Game/Guild/QZ_NodeGuildAgreeNumber.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_NodeGuildAgreeNumber* QZ_NodeGuildAgreeNumber::create(QZ_GuildRequestTemplete* request) {
    auto* row = new QZ_NodeGuildAgreeNumber();
    return engine::autoreleasedIfInit(row, row->init(request));
}

QZ_NodeGuildAgreeNumber::~QZ_NodeGuildAgreeNumber() {
    engine::safeRelease(m_request);
    engine::safeRelease(RoleName);
    engine::safeRelease(RoleLv);
    engine::safeRelease(Power);
    engine::safeRelease(AskJoinTime);
    engine::safeRelease(nodeSize);
}

bool QZ_NodeGuildAgreeNumber::init(QZ_GuildRequestTemplete* request) {
    if (!QZ_LayerWindow::init()) return false;
    m_request = request;
    // The press handler reads the request long after init, so the row holds its own reference
    // until the destructor releases it.
    engine::safeRetain(m_request);
    QZ_LayoutFile::readInto(this, kLayout, this);
    engine::log("%s", kLayout);
    // Must follow the layout read: before it the labels are null and nothing would be drawn.
    onResetWnd();
    return true;
}

bool QZ_NodeGuildAgreeNumber::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("RoleName", engine::LabelTTF*, RoleName);
    QZ_BIND_MEMBER("RoleLv", engine::LabelTTF*, RoleLv);
    QZ_BIND_MEMBER("Power", engine::LabelTTF*, Power);
    QZ_BIND_MEMBER("AskJoinTime", engine::LabelTTF*, AskJoinTime);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGuildAgreeNumber::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The accept button is a control, not a menu item, so its handler is resolved here and the menu
// resolver has nothing to offer.
engine::SEL_ControlHandler QZ_NodeGuildAgreeNumber::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onAgreeClick", QZ_NodeGuildAgreeNumber::onAgreeClick);
    return nullptr;
}

engine::Size QZ_NodeGuildAgreeNumber::get_node_size() const {
    // Gives an empty size when the layout has no "nodeSize" node.
    return nodeSize ? nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeGuildAgreeNumber::onResetWnd() {
    if (!m_request) return;
    if (RoleName) RoleName->setString(m_request->getGuildRoleName());
    if (RoleLv) RoleLv->setString(QZ_Format::fill("[%d]", m_request->getGuildRoleLevel()));
    if (Power) Power->setString(QZ_Format::fillKey("30000050", m_request->getGuildRolePower()));
    if (AskJoinTime) {
        time_t at = static_cast<time_t>(m_request->getGuildRequestTime());
        // Zeroed first, so that the fields are defined even if the conversion fails. localtime_r
        // fills this local struct rather than a shared static one and uses the device's time zone.
        struct tm local {};
        localtime_r(&at, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are shown as year 2024, month
        // 1.
        AskJoinTime->setString(QZ_Format::fillKey("30000051", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                  local.tm_hour, local.tm_min));
    }
}

void QZ_NodeGuildAgreeNumber::onAgreeClick(engine::Ref*, unsigned int) {
    if (!m_request) return;
    // The player may have lost the guild while the list was open. The message box then calls
    // out_guild on the data manager, not on this row, so its button does not depend on the row
    // still existing.
    if (!GuildScreenKit::inGuild()) {
        QZ_Message::sharedQZ_Message()->showMessage(
            "", GuildPrompts::text("30000052").c_str(), GuildPrompts::text("30000053").c_str(),
            GuildPrompts::text("30000054").c_str(), QZ_GuildDataManager::getInstance(),
            menu_selector(QZ_GuildDataManager::out_guild), nullptr);
        return;
    }
    // An id of 0 means there is no applicant to accept, and nothing is sent.
    if (m_request->getGuildRoleID() != 0) QZ_GuildDataManager::getInstance()->cs_family_agree_join(m_request->getGuildRoleID());
}
