/*
 * Lists the players of a group with the support on each, and follows the player's own support
 * while the popup is open. init starts with an empty list and builds the table; onResetData then
 * supplies the entries and the id of the backed player. The table callbacks read m_list, m_rows
 * and m_supported, so a change to these shows after a reloadData. A successful reply edits the
 * matching entry of m_list in place, copies the support to QZ_OnesData and reloads, without asking
 * for a new list.
 */
#include "Game/Arena/QZ_LayerOnesSupport.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_NodeOnesSupport.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesSupport.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace OnesIds;

QZ_LayerOnesSupport* QZ_LayerOnesSupport::create() {
    auto* popup = new QZ_LayerOnesSupport();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerOnesSupport::~QZ_LayerOnesSupport() {
    QZ_Replies::unregisterAll(this);
    // The delegate goes first: releasing the container below may drop the last hold on the table,
    // and a table that lives longer must not call back into this object.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_list);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pSupportMoney);
}

bool QZ_LayerOnesSupport::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kSupportReply}, callfuncND_selector(QZ_LayerOnesSupport::onServerMsgRecv));
    // An empty list from the start keeps m_list non-null. The reply loop and tableCellAtIndex use
    // it without a check, even before onResetData has run.
    m_list = engine::Array::create();
    m_list->retain();
    QZ_LayoutFile::readInto(this, kSupportLayout, this);
    // This row is made just to be measured. Its size serves all rows, and without it m_rowSize
    // keeps its default.
    if (QZ_NodeOnesSupport* probe = QZ_NodeOnesSupport::create()) m_rowSize = probe->getNodeSize();
    if (m_pContainer) {
        m_table = TableView::create(this, m_pContainer->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pContainer->addChild(m_table);
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerOnesSupport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pSupportMoney", engine::LabelTTF*, m_pSupportMoney);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesSupport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerOnesSupport::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnesSupport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerOnesSupport::onResetData(uint32_t supportedRoleID, engine::Array* list) {
    // A null list becomes an empty one, which keeps the rule that m_list is never null.
    engine::assignRetained(m_list, list ? list : engine::Array::create());
    // The table asks for m_rows, so the count has to be taken before the reload.
    m_rows = m_list->count();
    m_supported = supportedRoleID;
    if (m_pSupportMoney)
        m_pSupportMoney->setString(
            QZ_Format::fill("%llu", static_cast<unsigned long long>(QZ_OnesData::getInstance()->currentCost())));
    if (m_table) m_table->reloadData();
}

void QZ_LayerOnesSupport::onCloseClick(engine::Ref*) { popLayer(true); }

// 12931: u8 code; 0: u32 role id of the backed player. 1 to 9 toast "10000460" to "10000467"
// ("10000089" for 4); any other is only logged.
void QZ_LayerOnesSupport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != kSupportReply) return;
    KingPrompts::clearAll();
    ReplyReader r(buffer);
    // 255 lies outside 0 to 9, so a read that falls back to it ends in the log branch.
    uint8_t code = r.get<uint8_t>(255);
    static const char* const kRefusals[] = {"10000460", "10000461", "10000462", "10000089", "10000463",
                                            "10000464", "10000465", "10000466", "10000467"};
    // The range check guards the nine-entry table: code 1 reads index 0 and code 9 reads index 8.
    if (code >= 1 && code <= 9) {
        KingPrompts::toastKey(kRefusals[code - 1]);
        return;
    }
    uint32_t roleID = 0;
    // The id is read for code 0 alone, because || stops at any other code. A success without a
    // readable id is logged too, and leaves the state as it was.
    if (code != 0 || !r.u32(roleID)) {
        engine::log("error support %d", code);
        return;
    }
    m_supported = roleID;
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    uint64_t cost = ones->currentCost();
    // If the id is not in the list, no total and no manager value changes, but m_supported is
    // already set and the rows still redraw as supported.
    for (engine::Ref* o : *m_list) {
        auto* s = static_cast<QZ_OnesSupport*>(o);
        if (s->getRoleID() != roleID) continue;
        // The new total is worked out here: a price of 500 with a cost of 100 becomes 600.
        s->setPrice(s->getPrice() + cost);
        ones->setSupportPrice(static_cast<uint32_t>(cost));
        ones->setSupportName(s->getName());
        ones->setSupportServerID(s->getServerId());
        break;
    }
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerOnesSupport::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerOnesSupport::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerOnesSupport::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (idx >= m_list->count()) return cell;
    if (QZ_NodeOnesSupport* row = QZ_NodeOnesSupport::create()) {
        // The flag is the same for each row: it says that somebody is backed, not that this row's
        // player is.
        row->setData(static_cast<QZ_OnesSupport*>(m_list->objectAtIndex(idx)), m_supported != 0);
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row, 0, static_cast<int>(idx));
    }
    return cell;
}
