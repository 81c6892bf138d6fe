/*
 * Fills one ranking row from a QZ_KingRankUnit and reports the size its layout gives a row.
 * QZ_LayerKingRank uses it in two ways: a probe row that is measured through getUnitSize, and a
 * new row for each cell, filled once through setData.
 */
#include "Game/Arena/QZ_LayerKingRankUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerKingRankUnit* QZ_LayerKingRankUnit::create() {
    auto* row = new QZ_LayerKingRankUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_LayerKingRankUnit::~QZ_LayerKingRankUnit() {
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pName);
    for (engine::LabelTTF*& l : m_pItem) engine::safeRelease(l);
    engine::safeRelease(m_pBoard);
}

bool QZ_LayerKingRankUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, KingIds::kRankUnitLayout, this);
    return true;
}

bool QZ_LayerKingRankUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::LabelTTF*, m_pItem, 0);
    QZ_BIND_MEMBER("m_pBoard", engine::Node*, m_pBoard);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingRankUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingRankUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Without a cellSize node the size is the default one, and the table's cells and paging limits are
// computed from that.
engine::Size QZ_LayerKingRankUnit::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

// Expects a newly created row: the green colour and the partial scores are set but never cleared,
// so a second call could leave marks of the first entry.
void QZ_LayerKingRankUnit::setData(QZ_KingRankUnit* row, int index) {
    if (!row) return;
    if (m_pName) m_pName->setString(row->getName());
    if (m_pBoard && row->getName() == QZ_RoleData::getInstance()->getName())
        m_pBoard->setColor(engine::Color3B(0, 255, 0));
    // The index is zero-based and the rank one-based, so index 0 shows 1.
    if (m_pLevel) m_pLevel->setString(QZ_Format::fill("%d", index + 1));
    // Slot 3 holds the total and is written even when it is 0; slots 0 to 2 keep the layout's text
    // for a score of 0 or less.
    if (m_pItem[3]) m_pItem[3]->setString(QZ_Format::fill("%d", row->getToatlScore()));
    const int16_t scores[3] = {row->getScore1(), row->getScore2(), row->getScore3()};
    for (int i = 0; i < 3; ++i)
        if (m_pItem[i] && scores[i] > 0) m_pItem[i]->setString(QZ_Format::fill("%d", scores[i]));
}
