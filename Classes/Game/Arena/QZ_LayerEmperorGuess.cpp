/*
 * Shows a list of bet records in a vertical table, one QZ_NodeEmperorGuess row per record.
 * readRecords turns a server reply into the array that create takes, and init retains that array
 * for as long as the screen lives. The table then asks this class for the row count, the row size
 * and the cells, all answered from m_records and m_rowSize.
 */
#include "Game/Arena/QZ_LayerEmperorGuess.h"

#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/QZ_EmperorBetInfoData.h"
#include "Game/Arena/QZ_NodeEmperorGuess.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

QZ_LayerEmperorGuess* QZ_LayerEmperorGuess::create(engine::Array* records) {
    auto* screen = new QZ_LayerEmperorGuess();
    return engine::autoreleasedIfInit(screen, screen->init(records));
}

QZ_LayerEmperorGuess::~QZ_LayerEmperorGuess() {
    // The table is told to forget its delegate before this object goes, so it cannot call back
    // into a destroyed screen.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_records);
    engine::safeRelease(m_pNode);
}

bool QZ_LayerEmperorGuess::init(engine::Array* records) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one, so the table callbacks can use m_records without a null
    // check.
    engine::assignRetained(m_records, records ? records : engine::Array::create());
    QZ_LayoutFile::readInto(this, KingIds::kGuessLayout, this);
    // A row built without a record is used only to measure the size. This must happen before
    // reloadData, since cellSizeForTable returns m_rowSize.
    if (QZ_NodeEmperorGuess* probe = QZ_NodeEmperorGuess::create(nullptr)) m_rowSize = probe->getNodeSize();
    // Without the container node there is no table, yet init still succeeds and the window opens
    // empty.
    if (m_pNode) {
        m_table = TableView::create(this, m_pNode->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNode->addChild(m_table);
        m_table->reloadData();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerEmperorGuess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEmperorGuess::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerEmperorGuess::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEmperorGuess::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerEmperorGuess::onCloseClick(engine::Ref*) { popLayer(false); }

engine::Size QZ_LayerEmperorGuess::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerEmperorGuess::numberOfCellsInTableView(TableView*) { return m_records->count(); }

TableViewCell* QZ_LayerEmperorGuess::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index past the end yields a cell with no row added.
    if (idx < m_records->count())
        if (QZ_NodeEmperorGuess* row =
                QZ_NodeEmperorGuess::create(static_cast<QZ_EmperorBetInfoData*>(m_records->objectAtIndex(idx)))) {
            // The row is placed at the middle of the cell: a 600 by 80 row goes to (300, 40).
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}

// Null means there was no buffer or the result byte was not 1; a successful reply with no bets
// gives an empty array instead.
engine::Array* QZ_LayerEmperorGuess::readRecords(SerBuffer* buffer) {
    // The smallest possible record: three 2-byte string lengths, 4 bytes of money and 1 byte for
    // the result, 6 + 4 + 1 = 11.
    constexpr uint32_t kBetRecordBytes = 11;  // three empty strings, u32, u8
    if (!buffer) return nullptr;
    ReplyReader r(buffer);
    if (r.get<uint8_t>() != 1) return nullptr;
    engine::Array* records = engine::Array::create();
    uint16_t count = r.get<uint16_t>();
    for (auto entries = r.entries(count, kBetRecordBytes); entries.next();) {
        QZ_EmperorBetInfoData* bet = QZ_EmperorBetInfoData::create();
        r.str(bet->firstName);
        r.str(bet->secondName);
        r.str(bet->betName);
        bet->setBetMoney(r.get<uint32_t>());
        bet->setIsRight(r.get<uint8_t>());
        // The check comes after the last field and before addObject, so a record cut short is
        // dropped while the complete ones before it are kept.
        if (r.failed()) break;
        records->addObject(bet);
    }
    return records;
}
