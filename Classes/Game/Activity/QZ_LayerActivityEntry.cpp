/*
 * Lists the activity groups that currently have content and opens the hub layer on a chosen
 * activity. init builds the table and queues the server requests and, for a nonzero type,
 * goActivity. Each reset rebuilds m_groups through refreshActivityMap and then reloads the table,
 * whose rows are indexes into m_groups. goActivity translates the type into a position and a
 * group, and changeSubLayer prepares a hub for them and pushes it.
 */
#include "Game/Activity/QZ_LayerActivityEntry.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeActivityEntry.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace {
QZ_ActivityData* activities() { return QZ_ActivityData::getInstance(); }

}  // namespace

// The strings are lookup keys for getActivityPos and must match the names it knows. Null tells
// goActivity that the code has no key, which differs from a key whose activity is not found.
const char* QZ_LayerActivityEntry::keyOfType(int type) {
    switch (type) {
        case 64: return "sevenconsume";
        case 65: return "emperor";
        case 66: return "recoveryenergy";
        case 67: return "monthcard";
        case 68: return "changecoin";
        case 69: return "olduserreturn";
        case 70: return "callgeneral";
        default: return nullptr;
    }
}

QZ_LayerActivityEntry* QZ_LayerActivityEntry::create(int type) {
    auto* entry = new QZ_LayerActivityEntry();
    return engine::autoreleasedIfInit(entry, entry->init(type));
}

QZ_LayerActivityEntry::QZ_LayerActivityEntry() { engine::log("===QZ_LayerActivityEntry::QZ_LayerActivityEntry==="); }

QZ_LayerActivityEntry::~QZ_LayerActivityEntry() {
    // The table can outlast this destructor body as a child node, so it is detached from the
    // screen to keep it from calling back into a destroyed object.
    if (m_table) {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }
    engine::safeRelease(scrollsize);
    engine::log("===QZ_LayerActivityEntry::~QZ_LayerActivityEntry()===");
}

bool QZ_LayerActivityEntry::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, scrollsize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerActivityEntry::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerActivityEntry::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerActivityEntry::init(int type) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerActivityEntry::getNewList)));
    QZ_LayoutFile::readInto(this, ActivityHubIds::kEntryLayout, this);
    activities()->refreshAllActivity();
    // The entry for -1, a number refreshActivityMap never lists, serves only to measure the cell.
    if (QZ_NodeActivityEntry* sample = QZ_NodeActivityEntry::create(-1)) m_cellSize = sample->getCellSize();
    // Without this node there is no table; m_table stays null, which is why the reset and the
    // destructor test it.
    if (scrollsize) {
        scrollsize->setVisible(true);
        PlatformHelper::convertScollerViewSuitable(scrollsize);
        m_table = TableView::create(this, scrollsize->getContentSize());
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        scrollsize->addChild(m_table);
    }
    // A type opens its activity next frame; the list is built in any case, so that the screen
    // under the hub is not left empty when the activity is not open.
    if (m_type != 0) runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerActivityEntry::goActivity)));
    dirty();
    return true;
}

// Nothing here waits for the answers; the list shows what the managers hold when a reset runs.
void QZ_LayerActivityEntry::getNewList() {
    QZ_DragonTreasureData::getInstance()->cs_dragontreasure_open();
    QZ_SevenConsumeManager::getInstance()->cs_sevenConsume_open();
    QZ_RoleData::getInstance()->cs_monthVIP_info();
}

// The registry is refreshed before the groups are read, and empty groups are left out. If only
// groups 2 and 4 have content, m_groups is {2, 4} and row 0 shows group 2, so a row index is not a
// group number.
void QZ_LayerActivityEntry::refreshActivityMap() {
    m_groups.clear();
    QZ_ActivityData* a = activities();
    a->refreshAllActivity();
    if (!a->getGroupOne().empty()) m_groups.push_back(1);
    if (!a->getGroupTwo().empty()) m_groups.push_back(2);
    if (!a->getGroupThird().empty()) m_groups.push_back(3);
    if (QZ_MoneyEevntManager::getInstance()->getEventList()->count() > 0) m_groups.push_back(4);
}

void QZ_LayerActivityEntry::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // The groups must be current before reloadData, which reads the cell count from them.
    refreshActivityMap();
    if (m_table) m_table->reloadData();
}

void QZ_LayerActivityEntry::goActivity() {
    const char* key = keyOfType(m_type);
    // A code without a key takes the first position.
    const int position = key ? activities()->getActivityPos(key) : 0;
    // A negative position means the activity is not available, and the list simply stays on
    // screen.
    if (position < 0) return;
    changeSubLayer(position, activities()->getActivityTypeByIndex(position));
}

void QZ_LayerActivityEntry::changeSubLayer(int index, int group) {
    if (group == 0) return;
    QZ_LayerAllEvent* hub = nullptr;
    // Here index counts within the money event list, whereas for a positive group it is a position
    // in the activity registry.
    if (group < 0) {
        hub = QZ_LayerAllEvent::create(0, true);
        if (!hub) return;
        engine::Array* list = QZ_MoneyEevntManager::getInstance()->getEventList();
        if (index >= 0 && index < int(list->count())) {
            auto* event = static_cast<QZ_MoneyEevntData*>(list->objectAtIndex(static_cast<unsigned>(index)));
            // An event that already has its units can be shown at once; one without them has its
            // details requested by activity id.
            if (event->getUnitList()->count() > 0) {
                QZ_Message::sharedQZ_Message()->removeALLMessage();
                hub->moveTable(index);
            } else {
                hub->cs_activity_info(event->getActivityID());
            }
        }
        hub->changeSubLayer(index);
    } else {
        hub = QZ_LayerAllEvent::create(0, false);
        if (!hub) return;
        // The hub receives the group's pages first, is then reset with them in place, and has its
        // activity selected last. It is pushed only after that, so it appears already prepared.
        activities()->refreshLayerWindowByType(group, hub);
        hub->onResetWnd();
        hub->changeSubLayer(index);
    }
    pushLayer(hub, true);
}

engine::Size QZ_LayerActivityEntry::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerActivityEntry::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_groups.size()); }

TableViewCell* QZ_LayerActivityEntry::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index past the groups, like a node that cannot be created below, still returns a cell,
    // just an empty one.
    if (idx >= m_groups.size()) return cell;
    QZ_NodeActivityEntry* node = QZ_NodeActivityEntry::create(m_groups[idx]);
    if (!node) return cell;
    const engine::Size own = node->getCellSize();
    // Centres an entry whose size differs from the sample: in a cell 600 wide, an entry of 560
    // starts at x = 20.
    node->setPosition(engine::Point((m_cellSize.width - own.width) / 2, (m_cellSize.height - own.height) / 2));
    cell->addChild(node);
    return cell;
}

// A touch on the cell itself does nothing; activities are opened by the buttons inside the entry.
void QZ_LayerActivityEntry::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_LayerActivityEntry::scrollViewDidScroll(engine::ScrollView*) {}

void QZ_LayerActivityEntry::scrollViewDidZoom(engine::ScrollView*) {}
