/*
 * Shows the damage ranking of the current boss from the rank list already held in
 * QZ_UnionBossData; it sends no request itself. init reads the layout, sets the boss name and then
 * lets onResetWnd fill the rows. The battle screen opens it when the rank reply arrives.
 */
#include "Game/Guild/QZ_LayerUnionBossLeaderBoard.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/UnionBossKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerUnionBossLeaderBoard* QZ_LayerUnionBossLeaderBoard::create() {
    auto* popup = new QZ_LayerUnionBossLeaderBoard();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerUnionBossLeaderBoard::~QZ_LayerUnionBossLeaderBoard() {
    engine::safeRelease(m_pLabelBossLv);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeUser);
    QZ_RELEASE_MEMBER_ARRAY(m_pUserName);
    QZ_RELEASE_MEMBER_ARRAY(m_pAttack);
}

bool QZ_LayerUnionBossLeaderBoard::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    // Set here and not in onResetWnd, so the title keeps the boss that was current at opening.
    GuildScreenKit::setText(m_pLabelBossLv,
                            UnionBossKit::bossName(QZ_UnionBossData::getInstance()->getCurBossPos(), "BOSS"));
    onResetWnd();
    return true;
}

bool QZ_LayerUnionBossLeaderBoard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelBossLv", engine::LabelTTF*, m_pLabelBossLv);
    QZ_BIND_MEMBER_ARRAY("m_pNodeUser%d", engine::Node*, m_pNodeUser, 0);
    QZ_BIND_MEMBER_ARRAY("m_pUserName%d", engine::LabelTTF*, m_pUserName, 0);
    QZ_BIND_MEMBER_ARRAY("m_pAttack%d", engine::LabelTTF*, m_pAttack, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBossLeaderBoard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBossLeaderBoard::onResolveCCBCCControlSelector(
    engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossLeaderBoard::onCloseClick);
    return nullptr;
}

void QZ_LayerUnionBossLeaderBoard::onResetWnd() {
    // All rows are hidden first, so a rank missing from the list leaves its row hidden instead of
    // showing layout text or an older entry.
    for (engine::Node* n : m_pNodeUser) GuildScreenKit::show(n, false);
    for (const QZ_UnionBossUserRankUnit& line : QZ_UnionBossData::getInstance()->getRankList()) {
        // Guards the array index below: rank 1 goes to index 0 and rank 10 to index 9, while 0 and
        // 11 are skipped. The row depends on the rank alone, so the list needs no order; if two
        // lines share a rank, the later one stays.
        if (line.rank < 1 || line.rank > kRows) continue;
        int i = line.rank - 1;
        GuildScreenKit::show(m_pNodeUser[i], true);
        GuildScreenKit::setText(m_pUserName[i], line.name);
        GuildScreenKit::setText(m_pAttack[i], QZ_Format::fillKey("80000064", static_cast<uint32_t>(line.damage)));
    }
}

void QZ_LayerUnionBossLeaderBoard::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }
