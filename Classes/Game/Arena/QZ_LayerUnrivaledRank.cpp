/*
 * Fills a scrolling table with the manager's guild ranks and reloads it when new ones arrive. The
 * layer keeps no rows: count and contents are read from the manager each time the table asks, so a
 * reload is enough to show fresh data. build() must measure a row before it creates the table,
 * which asks for that size during its first load.
 */
#include "Game/Arena/QZ_LayerUnrivaledRank.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_NodeUnrivaledRankUnit.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivalRankDetail.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "engine/LayerColor.h"

namespace {
QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
}  // namespace

QZ_LayerUnrivaledRank* QZ_LayerUnrivaledRank::create(const engine::Size& size, engine::Node* reference) {
    auto* list = new QZ_LayerUnrivaledRank();
    return engine::autoreleasedIfInit(list, list->build(size, reference));
}

QZ_LayerUnrivaledRank::~QZ_LayerUnrivaledRank() {
    QZ_Replies::unregisterAll(this);
    // The table keeps a plain pointer to this layer and could outlive it if something else retains
    // it.
    if (m_table) m_table->setDelegate(nullptr);
}

bool QZ_LayerUnrivaledRank::build(const engine::Size& size, engine::Node* reference) {
    if (!engine::Layer::init()) return false;
    mode();
    QZ_Replies::registerAll(this, {UnrivaledMsg::kRankInfoReply}, callfuncND_selector(QZ_LayerUnrivaledRank::onServerMsgRecv));
    setContentSize(size);
    if (reference) setAnchorPoint(reference->getAnchorPoint());
    // A layer ignores its anchor point by default; without this call the position copied by the
    // map screen would place its lower left corner instead.
    ignoreAnchorPointForPosition(false);
    addChild(engine::LayerColor::create(engine::Color4B(128, 0, 0, 64), size.width, size.height));
    // This unit is built from blank data just to be measured and is not added to any parent.
    if (QZ_NodeUnrivaledRankUnit* probe = QZ_NodeUnrivaledRankUnit::create(UnrivalRankDetail()))
        m_rowSize = probe->getNodeSize();
    m_table = TableView::create(this, size);
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    addChild(m_table);
    m_table->reloadData();
    return true;
}

engine::Size QZ_LayerUnrivaledRank::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerUnrivaledRank::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(mode()->getRankLength());
}

TableViewCell* QZ_LayerUnrivaledRank::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index without a rank row yields a cell with nothing added.
    if (const UnrivalRankDetail* detail = mode()->getRankDetailByIndex(static_cast<int>(idx)))
        if (QZ_NodeUnrivaledRankUnit* row = QZ_NodeUnrivaledRankUnit::create(*detail)) {
            row->setPosition(engine::Point(getContentSize().width / 2, m_rowSize.height / 2));
            cell->addChild(row);
        }
    return cell;
}

void QZ_LayerUnrivaledRank::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The number is not compared, since a single reply is registered.
    if (QZ_Replies::open(data, number) && m_table) m_table->reloadData();
}
