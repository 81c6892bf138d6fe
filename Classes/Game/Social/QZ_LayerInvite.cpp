/*
 * Lists invited players in a popup whose content is fixed when it is created. The array passed in
 * is kept for the popup's lifetime and answers the table's questions about row count and row data,
 * so one reload in init is enough and there is no refresh step.
 */
#include "Game/Social/QZ_LayerInvite.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Social/QZ_LayerInviteUnite.h"
#include "Game/Social/inviteData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

QZ_LayerInvite* QZ_LayerInvite::create(engine::Array* invitees) {
    auto* popup = new QZ_LayerInvite();
    return engine::autoreleasedIfInit(popup, popup->init(invitees));
}

QZ_LayerInvite::~QZ_LayerInvite() {
    engine::safeRelease(m_invitees);
    engine::safeRelease(m_pNode);
}

bool QZ_LayerInvite::init(engine::Array* invitees) {
    if (!QZ_LayerWindow::init()) return false;
    // A null array becomes an empty one, so the table callbacks can use m_invitees without a
    // check.
    m_invitees = invitees ? invitees : engine::Array::create();
    // The caller may pass an autoreleased array, as the invitation screen does; without this
    // retain it would be gone when the table asks for rows later.
    m_invitees->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The probe row has no entry behind it and serves only to measure the cell, which must happen
    // before reloadData asks for the size.
    if (QZ_LayerInviteUnite* probe = QZ_LayerInviteUnite::create(nullptr)) m_cellSize = probe->getNodeSize();
    if (m_pNode) {
        PlatformHelper::convertScollerViewSuitable(m_pNode);
        m_table = TableView::create(this, m_pNode->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        // The table belongs to m_pNode from here on; m_table is a plain pointer that the
        // destructor does not release.
        m_pNode->addChild(m_table);
        m_table->reloadData();
    }
    return true;
}

bool QZ_LayerInvite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerInvite::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerInvite::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerInvite::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerInvite::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerInvite::numberOfCellsInTableView(TableView*) { return m_invitees->count(); }

TableViewCell* QZ_LayerInvite::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (idx < m_invitees->count()) {
        // The cast is unchecked, so the array must hold nothing but inviteData objects.
        auto* entry = static_cast<inviteData*>(m_invitees->objectAtIndex(idx));
        if (QZ_LayerInviteUnite* row = QZ_LayerInviteUnite::create(entry)) {
            // Half the cell size in each direction centres the row.
            row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
            cell->addChild(row);
        }
    }
    return cell;
}

void QZ_LayerInvite::onCloseClicked(engine::Ref*) { popLayer(false); }
