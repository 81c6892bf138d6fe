/*
 * Fills one row of the ranking from a record and lets the player look at that entry's team. The
 * layout is read first, because the labels and icons written afterwards are bound during that
 * read. Only the role id is kept from the record, so the row does not depend on the entry once
 * init has returned. That id is compared with the player's own both when the row is built and when
 * the button is pressed.
 */
#include "Game/Arena/QZ_LayerTVTRankNode.h"

#include <cinttypes>
#include <cstdio>

#include "Game/Arena/ArenaText.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

using ArenaText::setText;

QZ_LayerTVTRankNode* QZ_LayerTVTRankNode::create(const p_teampvp_rank* entry) {
    auto* row = new QZ_LayerTVTRankNode();
    return engine::autoreleasedIfInit(row, row->init(entry));
}

QZ_LayerTVTRankNode::~QZ_LayerTVTRankNode() {
    engine::LabelTTF** labels[] = {&m_pRoleName, &m_pRolePower, &m_pRoleScore, &m_pRoleRank};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pIconFrame);
    engine::safeRelease(m_pItemIcon);
    engine::safeRelease(m_pNodeCheck);
}

// A title without template leaves the face as laid out.
bool QZ_LayerTVTRankNode::init(const p_teampvp_rank* entry) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TVTIds::kRankRowLayout, this);
    // A null entry gives a valid row that stays as laid out.
    if (!entry) return true;
    // One buffer serves all four texts in turn. snprintf stops at 159 bytes plus the terminator,
    // so an overlong name is cut and loses its level suffix; a normal one reads like "Ann[35]".
    char text[160];
    std::snprintf(text, sizeof text, "%s[%d]", entry->name.c_str(), entry->level);
    setText(m_pRoleName, text);
    // PRIu64 supplies the right conversion for a 64-bit value on each platform, where a plain %d
    // would read the wrong size.
    std::snprintf(text, sizeof text, "战斗力：%" PRIu64, entry->fightPower);
    setText(m_pRolePower, text);
    std::snprintf(text, sizeof text, "积分：%d", static_cast<int>(entry->score));
    setText(m_pRoleScore, text);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(entry->rank));
    setText(m_pRoleRank, text);
    m_roleID = entry->roleID;

    ArenaText::showTitleFace(m_pItemIcon, entry->title, entry->sex);
    // The player's own row hides this node. The UID is narrowed to 32 bits so that both sides of
    // the comparison have the same width.
    if (m_pNodeCheck) m_pNodeCheck->setVisible(m_roleID != static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
    return true;
}

bool QZ_LayerTVTRankNode::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pIconFrame", engine::Sprite*, m_pIconFrame);
    QZ_BIND_MEMBER("m_pItemIcon", engine::Sprite*, m_pItemIcon);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pRolePower", engine::LabelTTF*, m_pRolePower);
    QZ_BIND_MEMBER("m_pRoleScore", engine::LabelTTF*, m_pRoleScore);
    QZ_BIND_MEMBER("m_pRoleRank", engine::LabelTTF*, m_pRoleRank);
    QZ_BIND_MEMBER("m_pNodeCheck", engine::Node*, m_pNodeCheck);
    // Touches on the row's buttons also reach the list.
    if (target == this && memberName == "m_pMenu") {
        // The menu is adjusted while the layout loads and its pointer is not stored, so the
        // destructor has nothing to release for it.
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerTVTRankNode::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCompareClick", QZ_LayerTVTRankNode::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTVTRankNode::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerTVTRankNode::onCompareClick(engine::Ref*) {
    // The test is repeated here, so the player's own row sends no request even if the layout has
    // no m_pNodeCheck to hide.
    if (m_roleID != static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))
        QZ_TeamData::getInstance()->cs_ger_view_other(m_roleID, 0);
}
