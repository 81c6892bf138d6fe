/*
 * Fills one ranking head from a record in a single pass. Creation loads the layout, which hands
 * its nodes to the member binding, and then writes the texts and the face into the nodes bound
 * there. The role id is kept for the compare button, whose handler the layout finds by name and
 * which asks the team data for that player's line-up.
 */
#include "Game/Arena/QZ_NodeTVTRankHead.h"

#include <cinttypes>

#include "Game/Arena/ArenaText.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using ArenaText::setText;

QZ_NodeTVTRankHead* QZ_NodeTVTRankHead::create(const p_teampvp_rank& entry) {
    auto* head = new QZ_NodeTVTRankHead();
    return engine::autoreleasedIfInit(head, head->initWithEntry(entry));
}

QZ_NodeTVTRankHead::~QZ_NodeTVTRankHead() {
    // The array holds the addresses of the members, so the loop works on the members themselves
    // and not on copies of the pointers.
    engine::LabelTTF** labels[] = {&m_pRoleName, &m_pFightPower, &m_pRank, &m_pScore};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pRoleIcon);
}

// The head shows the title's face as the row does (none without template: as laid out).
bool QZ_NodeTVTRankHead::initWithEntry(const p_teampvp_rank& entry) {
    if (!engine::Node::init()) return false;
    // This has to come before the texts: until the layout is read, the label and icon members are
    // still null.
    QZ_LayoutFile::readInto(this, TVTIds::kRankHeadLayout, this);
    m_roleID = entry.roleID;
    setText(m_pRoleName, entry.name);
    setText(m_pFightPower, engine::formatString("战斗力:%" PRIu64, entry.fightPower));
    setText(m_pRank, engine::formatString("%d", static_cast<int>(entry.rank)));
    setText(m_pScore, engine::formatString("%d", static_cast<int>(entry.score)));
    ArenaText::showTitleFace(m_pRoleIcon, entry.title, entry.sex);
    return true;
}

bool QZ_NodeTVTRankHead::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pRoleIcon", engine::Sprite*, m_pRoleIcon);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTVTRankHead::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCompareClick", QZ_NodeTVTRankHead::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTVTRankHead::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The player's uid is cast to 32 bits because the stored role id has that width; when both match,
// no request is sent.
void QZ_NodeTVTRankHead::onCompareClick(engine::Ref*) {
    if (m_roleID != static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))
        QZ_TeamData::getInstance()->cs_ger_view_other(m_roleID, 0);
}
