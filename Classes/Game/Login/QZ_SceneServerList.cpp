/*
 * Fills a two-column table from the QZ_ServerList store and passes the picked id to the screen
 * behind. init takes the entry size from one layout, shows a second one, fixes the row counts and
 * only then creates the table, which asks back for cell size, row count and cells. The counts are
 * computed once in init, but the rows read the store each time they are built, so the two agree
 * only while the store is not refilled under an open window.
 */
#include "Game/Login/QZ_SceneServerList.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_NodeServerInfo.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

QZ_SceneServerList::~QZ_SceneServerList() {
    engine::safeRelease(m_pServerList);
    engine::safeRelease(m_pCellSize);
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_SceneServerList::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The row layout is read for its entry size only; its root is not shown.
    QZ_LayoutFile::readMembersOnly(LoginIds::kServerRowLayout, this);
    // The size is copied out before the release, since the node may not outlive it. Without a
    // "CellSize" member the entry size keeps its default.
    if (m_pCellSize) m_entrySize = m_pCellSize->getContentSize();
    engine::safeRelease(m_pCellSize);
    m_entryWidth = m_entrySize.width;
    QZ_LayoutFile::readInto(this, LoginIds::kServerListLayout, this, m_pAnimationManager);

    QZ_ServerList* store = QZ_ServerList::getInstance();
    int latest = store->getLatestCount();
    // Two entries share a row, so odd counts round up: 3 latest ids and 5 servers give 2 + 3 rows
    // plus 2 headers, 7 in total; with no latest ids it is 3 + 1 = 4.
    m_latestRows = (latest + 1) / 2;
    m_serverRows = (store->getServerCount() + 1) / 2;
    m_totalRows = latest > 0 ? m_latestRows + m_serverRows + 2 : m_serverRows + 1;
    if (!m_pServerList) {
        engine::log("QZ_SceneServerList: no ServerList in the layout");
        // The window still opens without the container; m_table then stays null.
        return true;
    }
    m_table = TableView::create(this, m_pServerList->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    m_table->setSwaller(false);
    m_pServerList->addChild(m_table);
    // The row counts, entry size and delegate must be set by now, because filling the table calls
    // back into this object.
    m_table->reloadData();
    m_table->setTouchEnabled(true);
    return true;
}

bool QZ_SceneServerList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("CellSize", engine::Node*, m_pCellSize);
    QZ_BIND_MEMBER("ServerList", engine::Node*, m_pServerList);
    return false;
}

engine::SEL_MenuHandler QZ_SceneServerList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneServerList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Header rows and server rows share this size: the container's full width and the height of one
// entry.
engine::Size QZ_SceneServerList::cellSizeForTable(TableView*) {
    float width = m_pServerList ? m_pServerList->getContentSize().width : 0.0f;
    return engine::Size(width, m_entrySize.height);
}

unsigned QZ_SceneServerList::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_totalRows); }

TableViewCell* QZ_SceneServerList::tableCellAtIndex(TableView* table, unsigned idx) {
    // The code below only adds children, so it relies on a cell that no longer holds those of an
    // earlier row.
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Size size = cellSizeForTable(table);
    const char* header = nullptr;
    bool withLatest = QZ_ServerList::getInstance()->getLatestCount() > 0;
    // With 3 latest ids (2 rows), row 0 is the first header, rows 1 and 2 the latest servers, row
    // 3 the second header and rows 4 onward all servers.
    if (idx == 0)
        header = withLatest ? "10000012" : "10000011";
    else if (withLatest && idx == static_cast<unsigned>(m_latestRows) + 1)
        header = "10000011";
    if (header) {
        engine::LabelTTF* label = engine::LabelTTF::create(QZ_TextMgr::getText(header), "Arial", 14, size,
                                                           engine::TextAlignment::Center,
                                                           engine::VerticalTextAlignment::Center);
        label->setColor(engine::Color3B(255, 255, 0));
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        cell->addChild(label);
    } else {
        fillServerRow(cell, idx);
    }
    return cell;
}

// Rows 1 .. latest rows show the latest ids 2k and 2k + 1 (looked up by id; an id the store
// lacks shows nothing), the rows after the second header all servers by index.
void QZ_SceneServerList::fillServerRow(TableViewCell* cell, unsigned row) {
    QZ_ServerList* store = QZ_ServerList::getInstance();
    bool withLatest = store->getLatestCount() > 0;
    float cellWidth = cellSizeForTable(m_table).width;
    // Centres of the two entries, flush with the cell's edges: entries 200 wide in a cell of 500
    // sit at x 100 and 400.
    float xs[2] = {m_entryWidth / 2, cellWidth - m_entryWidth / 2};
    bool latestBlock = withLatest && row <= static_cast<unsigned>(m_latestRows);
    // k is the zero-based row within its block. With 2 latest rows, row 4 gives 4 - (2 + 2) = 0,
    // the first row of all servers; without latest ids row 1 gives 0.
    int k = latestBlock ? static_cast<int>(row) - 1
                        : static_cast<int>(row) - (withLatest ? m_latestRows + 2 : 1);
    for (int side = 0; side < 2; ++side) {
        int i = 2 * k + side;
        const QZ_ServerEntry* entry = nullptr;
        if (latestBlock) {
            if (i < store->getLatestCount()) entry = store->getServerListByID(store->getLatestServerIDByIndex(i));
        } else {
            // The lookup returns null past the last server, so the right half of the final row
            // stays empty when the count is odd.
            entry = store->getServerListByIndex(i);
        }
        if (entry) addEntry(cell, entry, xs[side]);
    }
}

void QZ_SceneServerList::addEntry(TableViewCell* cell, const QZ_ServerEntry* entry, float x) {
    QZ_NodeServerInfo* info =
        QZ_NodeServerInfo::create(QZ_Format::fillKey("10000007", entry->id), entry->name, entry->status, entry->id);
    if (!info) return;
    info->setPosition(engine::Point(x, m_entrySize.height / 2));
    cell->addChild(info);
}

// Only a first-login screen behind the window takes the choice; the window closes on the next
// frame, which brings that screen back.
void QZ_SceneServerList::onServerChosen(int serverId) {
    // The flag is not reset, so a second choice before the window has gone neither changes the
    // server nor pops another layer.
    if (m_closing) return;
    m_closing = true;
    if (auto* firstLogin = dynamic_cast<QZ_LayerFirstLogin*>(getLogicParent())) firstLogin->setServerID(serverId);
    // Running the pop as an action lets this call return to its caller before the window is taken
    // down.
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_SceneServerList::popLayer1)));
}
