/*
 * Shows one page of the king contest's fights and switches between all fights and the player's
 * own. Tab clicks and pulls past an end both go through askList; the page comes back through
 * reSetData, which stores it in m_full, marks the tab and filters the player's fights into m_own.
 * shownList picks one of the two arrays by m_ownMode, and showMode is where that mode changes and
 * the table is reloaded. m_kind, m_start and m_selectedTab describe the page on show and feed the
 * next request, so reSetData has to come before paging.
 */
#include "Game/Arena/QZ_LayerKingReport.h"

#include "Common/QZ_Format.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerRpUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace KingIds;

namespace {
// Marks the row inside a cell, so that tableCellAtIndex can find it again when the cell is reused.
constexpr int kRowTag = 1;

QZ_KingDataManager* king() { return QZ_KingDataManager::getInstance(); }
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    // The caller owns this reference and releases it in the destructor. It is needed because
    // setFrame later replaces the frame on the same sprite, which might otherwise drop the last
    // reference to it. The result is null when the image isn't a sprite.
    engine::safeRetain(frame);
    return frame;
}
void setFrame(engine::MenuItemImage* item, engine::SpriteFrame* frame) {
    if (!item || !frame) return;
    // Changes the normal image, so a tab keeps its selected look while nobody presses it.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage())) sprite->setDisplayFrame(frame);
}
}  // namespace

QZ_LayerKingReport* QZ_LayerKingReport::create(QZ_LayerKing* opener) {
    auto* screen = new QZ_LayerKingReport();
    return engine::autoreleasedIfInit(screen, screen->init(opener));
}

QZ_LayerKingReport::~QZ_LayerKingReport() {
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_full);
    engine::safeRelease(m_own);
    engine::safeRelease(m_normalFrame);
    engine::safeRelease(m_selectedFrame);
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pChapterTitle);
    for (engine::MenuItemImage*& item : m_pStarItem) engine::safeRelease(item);
    engine::safeRelease(m_pSelf);
    engine::safeRelease(m_pAll);
}

bool QZ_LayerKingReport::init(QZ_LayerKing* opener) {
    if (!QZ_LayerWindow::init()) return false;
    m_opener = engine::WeakRef<QZ_LayerKing>(opener);
    // Both arrays must exist from here on: showMode and reSetData use them without a null check.
    // They are retained because create hands out an autoreleased object.
    m_full = engine::Array::create();
    m_full->retain();
    m_own = engine::Array::create();
    m_own->retain();
    QZ_LayoutFile::readInto(this, kReportLayout, this);
    // The two frames of the first tab serve all three tabs. They have to be taken before reSetData
    // first swaps a frame, or the normal look would be lost.
    if (m_pStarItem[0]) {
        m_normalFrame = frameOf(m_pStarItem[0]->getNormalImage());
        m_selectedFrame = frameOf(m_pStarItem[0]->getSelectedImage());
    }
    // A row without an entry, made just to measure the row size.
    if (QZ_LayerRpUnit* probe = QZ_LayerRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
    if (m_pNodeSize) {
        m_table = TableView::create(this, m_pNodeSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::BottomUp);
        m_table->setDelegate(this);
        m_pNodeSize->addChild(m_table);
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerKingReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pChapterTitle", engine::LabelTTF*, m_pChapterTitle);
    QZ_BIND_MEMBER_ARRAY("m_pStarItem%d", engine::MenuItemImage*, m_pStarItem, 0);
    QZ_BIND_MEMBER("m_pSelf", engine::ControlButton*, m_pSelf);
    QZ_BIND_MEMBER("m_pAll", engine::ControlButton*, m_pAll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingReport::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerKingReport::onCloseClick);
    QZ_BIND_MENU("onStarOneListClick", QZ_LayerKingReport::onStarOneListClick);
    QZ_BIND_MENU("onStarTowListClick", QZ_LayerKingReport::onStarTowListClick);
    QZ_BIND_MENU("onStarThreeListClick", QZ_LayerKingReport::onStarThreeListClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingReport::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onRankAllClick", QZ_LayerKingReport::onRankAllClick);
    QZ_BIND_CONTROL("onRankSelfClick", QZ_LayerKingReport::onRankSelfClick);
    return nullptr;
}

void QZ_LayerKingReport::reSetData(engine::Array* list, uint8_t kind, uint8_t listNumber, uint16_t start) {
    m_kind = kind;
    // A null list keeps the fights already held.
    if (list) engine::assignRetained(m_full, list);
    m_start = start;
    // Each new page switches back to the full list. This can run before m_own is rebuilt because
    // mode false reads m_full.
    showMode(false);
    QZ_KingDataManager* k = king();
    bool current = kind == 2;
    int64_t contest = static_cast<int64_t>(k->getLastPeriodId()) + (current ? 1 : 0);
    if (m_pChapterTitle) m_pChapterTitle->setString(QZ_Format::fillKey("70000063", contest, current ? 1 : 0));
    // The old tab is reset before the new one is marked, so asking for the same tab again still
    // ends with it marked.
    if (m_selectedTab >= 0 && m_selectedTab < 3) setFrame(m_pStarItem[m_selectedTab], m_normalFrame);
    // List numbers start at 1 and tabs at 0: list 2 marks tab 1. A number outside 1 to 3 leaves
    // m_selectedTab as it was.
    int tab = listNumber - 1;
    if (tab >= 0 && tab < 3) {
        setFrame(m_pStarItem[tab], m_selectedFrame);
        m_selectedTab = tab;
    }
    // Built from the page in m_full alone, so the own view covers the player's fights on this page
    // and not those on other pages.
    m_own->removeAllObjects();
    std::string me = QZ_RoleData::getInstance()->getName();
    for (engine::Ref* o : *m_full) {
        auto* fight = dynamic_cast<QZ_KingFightUnit*>(o);
        // A fight belongs to the player when either name matches; an entry of another type is kept
        // as well.
        if (!fight || fight->getFirstName() == me || fight->getSecondName() == me) m_own->addObject(o);
    }
}

void QZ_LayerKingReport::showMode(bool own) {
    // Has to be set first, since shownList below chooses the array by it.
    m_ownMode = own;
    // One button shows at a time, the one that leads to the other mode.
    if (m_pSelf) m_pSelf->setVisible(!own);
    if (m_pAll) m_pAll->setVisible(own);
    // The count is taken before reloadData, which asks for it through numberOfCellsInTableView.
    m_shownRows = shownList()->count();
    if (!m_table) return;
    m_paging = true;
    m_table->reloadData();
    // Offset 0 is the bottom of the list, where entry 0 lies. m_paging keeps this move from being
    // taken for a pull.
    m_table->setContentOffset(engine::Point(0, 0));
    m_paging = false;
}

void QZ_LayerKingReport::askList(uint8_t list, uint16_t start) {
    KingPrompts::wait(" ", kWaitSeconds);
    king()->cs_king_history(m_kind, list, start, kPageRows);
}

void QZ_LayerKingReport::onStarOneListClick(engine::Ref*) { askList(1, 0); }

void QZ_LayerKingReport::onStarTowListClick(engine::Ref*) {
    // In kind 2 the second list opens from round 3 and the third from round 4: in round 3 this one
    // is requested while the third still gives the toast. Other kinds have no such limit.
    if (m_kind == 2 && king()->getRound() <= 2) return KingPrompts::toastKey("70000064");
    askList(2, 0);
}

void QZ_LayerKingReport::onStarThreeListClick(engine::Ref*) {
    if (m_kind == 2 && king()->getRound() <= 3) return KingPrompts::toastKey("70000064");
    askList(3, 0);
}

void QZ_LayerKingReport::onRankSelfClick(engine::Ref*, unsigned int) { showMode(true); }

void QZ_LayerKingReport::onRankAllClick(engine::Ref*, unsigned int) { showMode(false); }

void QZ_LayerKingReport::onCloseClick(engine::Ref*) {
    // The opener is held weakly, so it is told to drop the report only if it still exists.
    if (QZ_LayerKing* opener = m_opener.get()) opener->removeReport();
    popLayer(false);
}

// Paging: the full list only, and only while it moves on its own (not under a finger).
void QZ_LayerKingReport::scrollViewDidScroll(engine::ScrollView* view) {
    // The own list is left out because its length says nothing about where the page ends.
    if (m_paging || !m_table || view != m_table || m_ownMode || m_table->isDragging()) return;
    engine::Node* container = m_table->getContainer();
    if (!container) return;
    float y = container->getPositionY();
    float h = m_rowSize.height;
    float viewHeight = m_table->getViewSize().height;
    // Before a tab has been marked, paging falls back to the first list.
    int tab = m_selectedTab < 0 ? 0 : m_selectedTab;
    engine::Point to;
    // The list fills from the bottom, so the ends are the reverse of the ranking's: raising it
    // more than half a row above 0 passes entry 0 and asks for the page before. A start of 64
    // gives 0, and a smaller one is also held at 0 so that the unsigned value can't wrap.
    if (y > 0.5f * h && m_start != 0) {
        askList(static_cast<uint8_t>(tab + 1), m_start >= kPageRows ? static_cast<uint16_t>(m_start - kPageRows) : 0);
        to = engine::Point(0, 0);
    } else if (y < viewHeight - (m_shownRows + 0.5f) * h && m_start <= kHistoryLastForward && m_arrayCount >= kPageRows) {
        // Reached past the top end: with 64 rows of 50 in a view of 400, below -2825. Whether a
        // further page may exist is judged by m_arrayCount, which is set from outside through
        // setArrayCount, and not by the rows on show.
        askList(static_cast<uint8_t>(tab + 1), static_cast<uint16_t>(m_start + kPageRows));
        to = engine::Point(0, viewHeight - m_full->count() * h);
    } else {
        return;
    }
    // Stops the glide and rests the list at the end it passed, so that one pull doesn't send
    // several requests while the reply is awaited.
    m_paging = true;
    m_table->stopScrolling();
    m_table->stopAllActions();
    container->setPosition(to);
    m_paging = false;
}

engine::Size QZ_LayerKingReport::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerKingReport::numberOfCellsInTableView(TableView*) { return m_shownRows; }

// A cell that holds a row has it rebuilt for its entry; an empty one gets a new row.
TableViewCell* QZ_LayerKingReport::tableCellAtIndex(TableView* table, unsigned idx) {
    // Unlike in the ranking, a reused cell keeps its row, which is reset for the new entry. That
    // is why the row must carry kRowTag.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    engine::Array* list = shownList();
    // An index past the end of the list gives a null entry, which is passed on to the row.
    engine::Ref* entry = idx < list->count() ? list->objectAtIndex(idx) : nullptr;
    if (auto* row = dynamic_cast<QZ_LayerRpUnit*>(cell->getChildByTag(kRowTag))) {
        row->reset(entry);
    } else if (QZ_LayerRpUnit* made = QZ_LayerRpUnit::create(entry)) {
        made->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(made, 0, kRowTag);
    }
    return cell;
}
