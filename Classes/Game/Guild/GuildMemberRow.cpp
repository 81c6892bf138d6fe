/*
 * Fills one row of a guild list from a member record. A derived row calls initRow with its layout,
 * which keeps the member and binds the labels, and then drawMember, which draws the head and
 * writes the texts. Layouts may leave out parts of the row, so each bound node is tested before
 * use. Title, rebirth and office details are looked up by number in shared tables, and a number
 * without an entry leaves that part as the layout has it or hides it.
 */
#include "Game/Guild/GuildMemberRow.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

GuildMemberRow::~GuildMemberRow() {
    // Balances the retain in initRow; the remaining releases are for nodes bound from the layouts.
    engine::safeRelease(m_member);
    for (engine::LabelTTF** l : {&m_pGuildName, &m_pGuildOwnerLevel, &m_pGuildOfficalPosition, &m_pGuildJoinTime,
                                 &m_pGuildMemberPower, &m_pGuildContributionWeek, &m_pGuildContributionAll, &TeamName,
                                 &roleName})
        engine::safeRelease(*l);
    for (engine::Node** n : {&m_pGuildOfficalHead, &m_pNotGiveActivity, &m_pHasGiveActivity, &nodeSize})
        engine::safeRelease(*n);
    engine::safeRelease(m_pGiveActivity);
    engine::safeRelease(roleIcon);
    engine::safeRelease(m_pSpriteRebornTag);
}

// The row holds its own reference on the member, so the record stays valid if the guild list is
// rebuilt while the row is still shown.
bool GuildMemberRow::initRow(QZ_GuildMemberTemplete* member, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    m_member = member;
    engine::safeRetain(m_member);
    QZ_LayoutFile::readInto(this, layout, this);
    // Has to follow the first read, which is what binds m_pGuildOfficalHead. The row is the binder
    // again, so names inside the head layout fill this row's members too.
    if (m_pGuildOfficalHead) QZ_LayoutFile::readInto(m_pGuildOfficalHead, kHeadLayout, this);
    return true;
}

bool GuildMemberRow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pGuildOwnerLevel", engine::LabelTTF*, m_pGuildOwnerLevel);
    QZ_BIND_MEMBER("m_pGuildOfficalPosition", engine::LabelTTF*, m_pGuildOfficalPosition);
    QZ_BIND_MEMBER("m_pGuildJoinTime", engine::LabelTTF*, m_pGuildJoinTime);
    QZ_BIND_MEMBER("m_pGuildMemberPower", engine::LabelTTF*, m_pGuildMemberPower);
    QZ_BIND_MEMBER("m_pGuildContributionWeek", engine::LabelTTF*, m_pGuildContributionWeek);
    QZ_BIND_MEMBER("m_pGuildContributionAll", engine::LabelTTF*, m_pGuildContributionAll);
    QZ_BIND_MEMBER("m_pGuildOfficalHead", engine::Node*, m_pGuildOfficalHead);
    QZ_BIND_MEMBER("m_pNotGiveActivity", engine::Node*, m_pNotGiveActivity);
    QZ_BIND_MEMBER("m_pHasGiveActivity", engine::Node*, m_pHasGiveActivity);
    QZ_BIND_MEMBER("m_pGiveActivity", engine::MenuItemImage*, m_pGiveActivity);
    QZ_BIND_MEMBER("TeamName", engine::LabelTTF*, TeamName);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, roleName);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, roleIcon);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    return false;
}

// A layout without "nodeSize" yields a default Size, so callers need no null test.
engine::Size GuildMemberRow::get_node_size() const {
    return nodeSize ? nodeSize->getContentSize() : engine::Size();
}

// The player's UID is cut to 32 bits to match the width of the member's role ID. A row without a
// member counts as not the player.
bool GuildMemberRow::isPlayer() const {
    return m_member && m_member->getMemberRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
}

// A title without a row keeps the face the layout has; a rebirth count past the rebirth table
// shows no tag.
void GuildMemberRow::drawHead() {
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(m_member->getMemberTitle());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet must be loaded before the lookup by name below. If the frame is still not found,
    // the icon keeps its present picture.
    frames->addSpriteFramesWithFile(kFaceSheet);
    if (title && roleIcon) {
        // Gender 1 takes the M face; every other value takes the F face.
        const char* face = m_member->getMemberGender() == 1 ? title->getMFaceFrame() : title->getFFaceFrame();
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(face)) roleIcon->setDisplayFrame(frame);
    }
    int reborn = m_member->getMemberRebornNum();
    // With 0 rebirths the tag is not touched at all, so its visibility stays as the layout set it.
    if (reborn == 0 || !m_pSpriteRebornTag) return;
    // The count is checked before the lookup. With a table of 5 entries, a count of 5 gets its
    // picture, while 6 gives null and hides the tag.
    RebornTemplete* entry = reborn <= QZ_RolePicture::rebornCount() ? QZ_RolePicture::getRebornTemByNum(reborn) : nullptr;
    m_pSpriteRebornTag->setVisible(entry != nullptr);
    if (entry) QZ_RolePicture::apply(m_pSpriteRebornTag, entry->getFramePic());
}

// Needs the member given to initRow to be non-null, as it is used here without a test. The text
// behind contributionKey takes one value; the one behind joinKey takes year, month and day in that
// order.
void GuildMemberRow::drawMember(const char* contributionKey, const char* joinKey) {
    drawHead();
    // An office number without an entry leaves the label's text unchanged.
    if (QZ_GuildOfficalPositionTemplete* office =
            QZ_GuildDataManager::getInstance()->getOfficalPositionNameByID(m_member->getMemberOfficalPosition()))
        if (m_pGuildOfficalPosition) m_pGuildOfficalPosition->setString(office->getDescription());
    if (m_pGuildName) m_pGuildName->setString(m_member->getMemberName());
    if (m_pGuildOwnerLevel) m_pGuildOwnerLevel->setString(QZ_Format::fill("%d", m_member->getMemberLevel()));
    if (m_pGuildMemberPower) m_pGuildMemberPower->setString(QZ_Format::fill("%llu", m_member->getMemberPower()));
    if (m_pGuildContributionAll)
        m_pGuildContributionAll->setString(QZ_Format::fillKey(contributionKey, m_member->getMemberContribution()));
    if (m_pGuildContributionWeek)
        m_pGuildContributionWeek->setString(QZ_Format::fill("%d", m_member->getGuildContributionWeekly()));
    if (m_pGuildJoinTime) {
        // The join time is read as seconds since 1970 and turned into the device's local date, so
        // two devices in different time zones can show dates a day apart.
        time_t at = static_cast<time_t>(m_member->getGuildJoinTime());
        struct tm local {};
        localtime_r(&at, &local);
        // tm_year counts from 1900 and tm_mon from 0, so stored values of 124, 0 and 15 are shown
        // as 2024, 1 and 15.
        m_pGuildJoinTime->setString(
            QZ_Format::fillKey(joinKey, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    }
}
