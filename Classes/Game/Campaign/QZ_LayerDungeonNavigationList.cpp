/*
 * Lists either the chapters or the encounters in a vertical table and passes a tap on a cell to
 * the row inside it. The layout supplies the host node for the table and two sprites that reflect
 * the scroll position of the chapter list. m_type selects the records, the row type and whether
 * those sprites are used, so it has to be set before createTabeView runs. The row count is a
 * snapshot taken there; records added later appear only after another call.
 */
#include "Game/Campaign/QZ_LayerDungeonNavigationList.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_NodeDungeonNavigation.h"
#include "engine/Director.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

QZ_LayerDungeonNavigationList* QZ_LayerDungeonNavigationList::create(int kind) {
    auto* list = new QZ_LayerDungeonNavigationList();
    return engine::autoreleasedIfInit(list, list->initWithKind(kind));
}

QZ_LayerDungeonNavigationList::~QZ_LayerDungeonNavigationList() {
    engine::safeRelease(m_pScoller);
    engine::safeRelease(m_pSpriteUp);
    engine::safeRelease(m_pSpriteDown);
}

bool QZ_LayerDungeonNavigationList::initWithKind(int kind) {
    if (!engine::Layer::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    // Holds the reader for the length of this function, independent of the autorelease pool.
    engine::RetainScope keep(reader);
    if (engine::Node* root = reader->readNodeGraphFromFile(CampaignIds::kNavigationListLayout, this)) addChild(root, 1);
    m_type = kind;
    if (m_pScoller) {
        engine::Size size = m_pScoller->getContentSize();
        // Five rows fill the host exactly: a height of 500 gives rows of 100.
        m_rowSize = engine::Size(size.width, size.height / 5);
    }
    createTabeView();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerDungeonNavigationList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                              engine::Node* node) {
    QZ_BIND_MEMBER("m_pScoller", engine::Node*, m_pScoller);
    QZ_BIND_MEMBER("m_pSpriteUp", engine::Sprite*, m_pSpriteUp);
    QZ_BIND_MEMBER("m_pSpriteDown", engine::Sprite*, m_pSpriteDown);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDungeonNavigationList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDungeonNavigationList::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const std::string&) {
    return nullptr;
}

void QZ_LayerDungeonNavigationList::createTabeView() {
    // Allows a rebuild. The pointer is cleared at once because the early return below, taken
    // without a host node, would otherwise leave it pointing at the removed table.
    if (m_table) {
        m_table->removeFromParentAndCleanup(true);
        m_table = nullptr;
    }
    // Any other kind has no records and ends up as an empty table.
    engine::Array* records = m_type == kChapters     ? QZ_ChapterManager::getInstance()->getChaperArray()
                             : m_type == kEncounters ? QZ_ExplorerManager::getInstance()->getExplorerArray()
                                                     : nullptr;
    m_rows = records ? records->count() : 0;
    if (!m_pScoller) return;
    m_table = TableView::create(this, m_pScoller->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    m_pScoller->addChild(m_table);
    m_table->reloadData();
    // The encounter list does without the two sprites, and scrollViewDidScroll leaves early for it
    // too.
    if (m_type == kEncounters) {
        if (m_pSpriteUp) m_pSpriteUp->setVisible(false);
        if (m_pSpriteDown) m_pSpriteDown->setVisible(false);
    }
}

// The table takes touches on its own, so switching only this layer would leave the list
// scrollable.
void QZ_LayerDungeonNavigationList::setIsCanTouch(bool can) {
    if (m_table) m_table->setTouchEnabled(can);
    setTouchEnabled(can);
}

void QZ_LayerDungeonNavigationList::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

// No touch is claimed, so the swallowing asked for at registration never takes effect and touches
// go on to the other delegates.
bool QZ_LayerDungeonNavigationList::ccTouchBegan(engine::Touch*, engine::Event*) { return false; }

engine::Size QZ_LayerDungeonNavigationList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerDungeonNavigationList::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerDungeonNavigationList::tableCellAtIndex(TableView*, unsigned idx) {
    // A new cell is made on each request; none is taken back from the table for reuse.
    TableViewCell* cell = TableViewCell::create();
    if (QZ_NodeDungeonNavigation* row = QZ_NodeDungeonNavigation::create()) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        // tableCellTouched finds the row again by this tag.
        row->setTag(kRowTag);
        row->setTypeAndIndex(m_type == kEncounters ? 1 : 0, static_cast<int>(idx));
        cell->addChild(row);
    }
    return cell;
}

void QZ_LayerDungeonNavigationList::tableCellTouched(TableView*, TableViewCell* cell) {
    // A tap anywhere on the cell acts like the row's own go handler, called without a sender. A
    // cell that holds no such row is ignored.
    if (auto* row = cell ? dynamic_cast<QZ_NodeDungeonNavigation*>(cell->getChildByTag(kRowTag)) : nullptr)
        row->onClickGo(nullptr);
}

// With 12 rows of 100 in a view of 500, y runs from -700, where the first row is at the top, to 0,
// where the last row is at the bottom. Between the two ends both sprites are lit.
void QZ_LayerDungeonNavigationList::scrollViewDidScroll(engine::ScrollView*) {
    if (m_type != kChapters || !m_table) return;
    float y = m_table->getContainer() ? m_table->getContainer()->getPositionY() : 0;
    float viewHeight = m_table->getViewSize().height;
    float content = static_cast<float>(m_rows) * m_rowSize.height;
    engine::log("view %f  %f", m_table->getContentOffset().y, content + viewHeight);
    // The colour multiplies the texture: white leaves it unchanged, 30 of 255 darkens it to about
    // 12 percent.
    const engine::Color3B lit(255, 255, 255), dim(30, 30, 30);
    auto colour = [](engine::Sprite* s, const engine::Color3B& c) {
        if (s) s->setColor(c);
    };
    // For a list shorter than the view both end tests can hold, and this one wins: 3 rows of 100
    // in a view of 500 put the second bound at 200, and a y of 200 satisfies both.
    if (y >= 0) {
        colour(m_pSpriteDown, lit);
        colour(m_pSpriteUp, dim);
    } else if (y <= -content + viewHeight) {
        colour(m_pSpriteUp, lit);
        colour(m_pSpriteDown, dim);
    } else {
        colour(m_pSpriteUp, lit);
        colour(m_pSpriteDown, lit);
    }
}
