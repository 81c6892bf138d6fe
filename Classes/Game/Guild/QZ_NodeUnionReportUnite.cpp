/*
 * Shows one fight of the report list and asks for its replay. setData draws the record and copies
 * out what the replay needs; onCheckClick later hands these copies to the shared war manager and
 * sends the request. The row therefore works without the record once it has been filled, but
 * setData has to run before a click can name a fight.
 */
#include "Game/Guild/QZ_NodeUnionReportUnite.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

QZ_NodeUnionReportUnite* QZ_NodeUnionReportUnite::create() {
    auto* row = new QZ_NodeUnionReportUnite();
    return engine::autoreleasedIfInit(row, row->init());
}

// Releases the bound nodes; the id and the names are plain values and need nothing here.
QZ_NodeUnionReportUnite::~QZ_NodeUnionReportUnite() {
    engine::safeRelease(cellsize);
    engine::safeRelease(m_pBattleDetail);
    engine::safeRelease(m_pBattleResult);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_NodeUnionReportUnite::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeUnionReportUnite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellsize", engine::Node*, cellsize);
    QZ_BIND_MEMBER("m_pBattleDetail", engine::LabelTTF*, m_pBattleDetail);
    QZ_BIND_MEMBER("m_pBattleResult", engine::LabelTTF*, m_pBattleResult);
    // The layout's stars start at 1, so "m_pStar1" lands in m_pStar[0].
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnionReportUnite::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCheckClick", QZ_NodeUnionReportUnite::onCheckClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionReportUnite::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnionReportUnite::getNodeSize() const {
    return cellsize ? cellsize->getContentSize() : engine::Size();
}

void QZ_NodeUnionReportUnite::setData(QZ_UnionFighteRecord* record) {
    // Without a record the row keeps what it showed before, including the id and the names used by
    // the replay button.
    if (!record) return;
    int stars = record->getWinStar();
    if (stars <= 3)
        for (int k = 0; k < 3; ++k) GuildScreenKit::show(m_pStar[k], k < stars);
    GuildScreenKit::setText(m_pBattleDetail, QZ_Format::fillKey("50000009", record->attackerName.c_str(),
                                                                record->defenderName.c_str()));
    // The result only picks the text; both texts get the same two arguments in the same order, the
    // result name and then the star count. The count is passed as it is, even when it is above 3.
    GuildScreenKit::setText(m_pBattleResult, QZ_Format::fillKey(record->getResult() == 2 ? "50000010" : "50000011",
                                                                record->resultName.c_str(), stars));
    // Copies are kept because the record is not retained and may be gone by the time the button is
    // clicked.
    m_recordUID = record->getRecordUID();
    m_attackerName = record->attackerName;
    m_defenderName = record->defenderName;
}

// The replay (the manager shows the wait mask and plays it on 13520).
void QZ_NodeUnionReportUnite::onCheckClick(engine::Ref*) {
    QZ_UnionWarDataManager* war = QZ_UnionWarDataManager::getInstance();
    // The names go into the manager before the request, as the request itself carries only the
    // record's id. The manager holds one pair, so a click on another row replaces it.
    war->replayAttackerName = m_attackerName;
    war->replayDefenderName = m_defenderName;
    war->cs_family_fight_replay(m_recordUID);
}
