/*
 * Draws the shared ladder data as a scrolling table and brings the first entry the player may
 * fight into view. The screen keeps no copy of the entries: the table callbacks ask
 * QZ_DataPVPManager each time, while the player's own position is cached by findOwnEntry. That
 * cache must be renewed before the rows are built, since it decides the tutorial row and the
 * scroll position. A fight reply only marks the screen dirty; the redraw itself is in onResetWnd.
 */
#include "Game/Arena/QZ_LayerPVPRanking.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_NodePVPInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"

using namespace ArenaIds;

namespace {
QZ_DataPVPManager* ladder() { return QZ_DataPVPManager::getInstance(); }
}  // namespace

QZ_LayerPVPRanking* QZ_LayerPVPRanking::create() {
    auto* screen = new QZ_LayerPVPRanking();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPVPRanking::QZ_LayerPVPRanking() {
    SocketManager::getInstance()->registerResponseObject(
        kLadderFightReply, callfuncND_selector(QZ_LayerPVPRanking::onServerMsgRecv), this);
}

QZ_LayerPVPRanking::~QZ_LayerPVPRanking() {
    // During shutdown the socket singletons may already be gone, so both are checked before the
    // manager is fetched.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(kLadderFightReply, this);
    engine::safeRelease(m_pDescription);
    engine::safeRelease(m_pSubItemPositionSign);
    engine::safeRelease(m_pCellSize);
}

// On tall screens the list's place grows by half the extra height at the top and at the bottom.
bool QZ_LayerPVPRanking::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The row layout is read first, for its size node alone: cellSizeForTable needs m_rowSize by
    // the time the table is built.
    QZ_LayoutFile::readMembersOnly(kLadderRowLayout, this);
    if (m_pCellSize) m_rowSize = m_pCellSize->getContentSize();
    QZ_LayoutFile::readInto(this, kLadderLayout, this);
    engine::Node* area = m_pSubItemPositionSign;
    // The scale is a divisor below, so a node with a zero vertical scale keeps its size.
    if (area && area->getScaleY() != 0.0f) {
        // With a window height of 640, half is (640 - 480) / 2 = 80. Under an unscaled parent at
        // the origin and with scale 1, the height grows by 160. At anchor 0 the node moves down
        // 80, at 0.5 it stays and at 1 it moves up 80, so both edges gain the same.
        float half = (engine::Director::getInstance()->getWinSize().height - 480.0f) / 2.0f;
        engine::Node* parent = area->getParent();
        float dy = parent ? parent->convertToNodeSpace(engine::Point(0.0f, half)).y : half;
        float scale = area->getScaleY();
        engine::Size size = area->getContentSize();
        size.height += 2.0f * dy / scale;
        area->setContentSize(size);
        area->setPositionY(area->getPositionY() + (2.0f * area->getAnchorPoint().y - 1.0f) * dy / scale);
    }
    // Rows compare their index with getTutorialRow and the scroll uses m_ownFirst, so this runs
    // before the table loads.
    findOwnEntry();
    if (area) {
        m_table = TableView::create(this, area->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_table->setTouchEnabled(true);
        area->addChild(m_table);
        m_table->reloadData();
        scrollToFirstFightable();
    }
    return true;
}

bool QZ_LayerPVPRanking::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("description", engine::LabelTTF*, m_pDescription);
    QZ_BIND_MEMBER("SubItemPositionSign", engine::Node*, m_pSubItemPositionSign);
    // This member comes from the row layout and the two above from the ladder layout; both reads
    // are answered by this method.
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPVPRanking::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPVPRanking::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerPVPRanking::findOwnEntry() {
    // The old result is cleared first, because the player may have dropped out of the list since
    // the last search.
    m_ownIndex = -1;
    m_ownFirst = false;
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (unsigned i = 0; i < ladder()->getListCount(); ++i) {
        QZ_DataPVPRank* entry = ladder()->getEntry(i);
        if (entry->getRoleID() != own) continue;
        m_ownIndex = static_cast<int>(i);
        m_ownFirst = entry->getRoleRank() == 1;
        break;
    }
}

void QZ_LayerPVPRanking::scrollToFirstFightable() {
    if (!m_table) return;
    engine::Point offset = m_table->getContentOffset();
    for (unsigned i = 0; i < ladder()->getListCount(); ++i) {
        if (!ladder()->getEntry(i)->getCanFight()) continue;
        // From a table standing at its top, index 3 with rows 100 high raises the offset by 300,
        // which brings that row to the top. If no entry can be fought, nothing is added.
        offset.y += static_cast<float>(i) * m_rowSize.height;
        break;
    }
    // For a player in first place whose first opponent is at index 1, the two steps cancel out and
    // the player's own row stays in view.
    if (m_ownFirst) offset.y -= m_rowSize.height;
    m_table->setContentOffset(offset, false);
}

void QZ_LayerPVPRanking::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // A fight can change ranks, so the own entry is searched again before the rows are rebuilt and
    // scrolled.
    findOwnEntry();
    if (m_table) {
        m_table->reloadData();
        scrollToFirstFightable();
    }
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The tutorial is requested just on the ladder step, and not while it is already open.
    if (tutorial->getCurTypeID(tutorial->getTutorialTpye()) == kLadderTutorialStep && !tutorial->getIsOpen())
        tutorial->setIsNeedOpen(true);
}

// 10805: the list is drawn again on the next frame the screen's scene runs.
void QZ_LayerPVPRanking::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The number is filled in by open, so open has to come first in this test.
    if (QZ_Replies::open(data, number) && number == kLadderFightReply) dirty();
}

engine::Size QZ_LayerPVPRanking::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerPVPRanking::numberOfCellsInTableView(TableView*) { return ladder()->getListCount(); }

TableViewCell* QZ_LayerPVPRanking::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An own index of 7 marks row 5. An own index of 0 or 1 gives a negative row, which no idx
    // equals, so no row is marked.
    if (QZ_NodePVPInfo* row = QZ_NodePVPInfo::create(ladder()->getEntry(idx), static_cast<int>(idx) == getTutorialRow())) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

void QZ_LayerPVPRanking::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_LayerPVPRanking::scrollViewDidScroll(engine::ScrollView*) {}

void QZ_LayerPVPRanking::scrollViewDidZoom(engine::ScrollView*) {}
