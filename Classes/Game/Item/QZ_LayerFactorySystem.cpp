/*
 * Shows the factory's productions as a scrolling table of tiles under three tabs, and collects or
 * opens the one under way. initList() registers for the replies, reads the layout, builds the
 * table and remembers the tab pictures. After that, tab changes and most replies only change state
 * and call dirty(), while onResetWnd() redraws the tabs and reloads the table from
 * QZ_FactorySystemData. The table calls back for its row count, its cells and its touches, and a
 * touch is passed to the tile under it.
 */
#include "Game/Item/QZ_LayerFactorySystem.h"

#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerFactoryTip.h"
#include "Game/Item/QZ_NodeFactorySystem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace FactoryMsg;

namespace {
constexpr int kRewardFontSize = 20;
// The order is that of the lists in QZ_FactorySystemData: index i here is tab i + 1 and list i.
const char* const kTabNames[3] = {"btGer", "btEquip", "btDaoju"};

// Null when the button has no such image or the image is not a sprite; callers test for it.
engine::Sprite* imageOf(engine::Node* image) { return dynamic_cast<engine::Sprite*>(image); }
}  // namespace

QZ_LayerFactorySystem* QZ_LayerFactorySystem::create(int tab, bool openRunning) {
    QZ_LayerFactorySystem* list = new QZ_LayerFactorySystem();
    return engine::autoreleasedIfInit(list, list->initList(tab, openRunning));
}

QZ_LayerFactorySystem::~QZ_LayerFactorySystem() {
    // The layer may be destroyed after the socket client during shutdown, so the client is checked
    // before its manager is used.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (m_table) {
        // Cuts the table's links to this layer, so that a table which outlives this destructor
        // cannot call back into a destroyed object.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    QZ_RELEASE_MEMBER_ARRAY(m_tabs);
    QZ_RELEASE_MEMBER_ARRAY(m_normal);
    QZ_RELEASE_MEMBER_ARRAY(m_selected);
    engine::safeRelease(m_pContainer);
}

bool QZ_LayerFactorySystem::initList(int tab, bool openRunning) {
    if (!QZ_LayerWindow::init()) return false;
    m_tab = tab;
    m_openRunning = openRunning;
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    for (uint16_t number : {kInfoReply, kBeginReply, kRewardReply, kExpediteReply, kInterruptReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerFactorySystem::onServerMsgRecv), this);
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    // A tile without a production is made only to learn the cell size, which the table asks for
    // through cellSizeForTable().
    if (QZ_NodeFactorySystem* probe = QZ_NodeFactorySystem::create(nullptr, false, nullptr))
        m_cellSize = probe->getCellSize();
    // A provisional value: onResetWnd() below replaces it with the length of the chosen tab's
    // list.
    m_length = static_cast<int>(data->getGerCount());
    if (m_pContainer) {
        // The layout is drawn for a height of 480. On a height of 568 the container grows by 88
        // and moves down by 44; shorter screens leave it unchanged. This has to happen before the
        // table is created, since the table takes the container's size.
        const float extra = engine::Director::getInstance()->getWinSize().height - 480.0f;
        if (extra > 0) {
            const engine::Size s = m_pContainer->getContentSize();
            m_pContainer->setContentSize(engine::Size(s.width, s.height + extra));
            m_pContainer->setPositionY(m_pContainer->getPositionY() - extra / 2);
        }
        m_table = TableView::create(this, m_pContainer->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        // The table needs its parent before onResetWnd() reloads it, because
        // numberOfCellsInTableView() reports 0 rows for a table without one.
        m_pContainer->addChild(m_table);
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_tabs[i]) continue;
        // The frames must be taken before the first onResetWnd(), which puts the selected frame on
        // the current tab's normal image. They are retained because that swap may drop the
        // sprite's own hold on them.
        if (engine::Sprite* normal = imageOf(m_tabs[i]->getNormalImage())) m_normal[i] = normal->displayFrame();
        if (engine::Sprite* selected = imageOf(m_tabs[i]->getSelectedImage())) m_selected[i] = selected->displayFrame();
        engine::safeRetain(m_normal[i]);
        engine::safeRetain(m_selected[i]);
    }
    onResetWnd();
    return true;
}

engine::Array* QZ_LayerFactorySystem::currentList() const {
    // Tabs count from 1 and lists from 0, so tab 1 reads list 0, the generals.
    return QZ_FactorySystemData::getInstance()->getArmamentList(m_tab - 1);
}

QZ_ArmamentConfig* QZ_LayerFactorySystem::entryAt(int index) const {
    engine::Array* list = currentList();
    // A negative index is an ordinary case: tableCellAtIndex() counts down past 0 when the last
    // row is not full.
    if (!list || index < 0 || index >= static_cast<int>(list->count())) return nullptr;
    return static_cast<QZ_ArmamentConfig*>(list->objectAtIndex(index));
}

// Goes through items, generals, then props without stopping, so the last production marked as
// begun wins; null when none is.
QZ_ArmamentConfig* QZ_LayerFactorySystem::runningProduction() {
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    QZ_ArmamentConfig* found = nullptr;
    for (engine::Array* list : {data->itemArmamentArray, data->gerArmamentArray, data->daojuArmamentArray})
        for (engine::Ref* r : *list)
            if (static_cast<QZ_ArmamentConfig*>(r)->getIsBegin()) found = static_cast<QZ_ArmamentConfig*>(r);
    return found;
}

// Below one day the text takes hours, minutes and seconds: 3725 gives 1, 2, 5. From 86400 on, it
// takes days as well: 93784 gives 1, 2, 3, 4. Negative times count as 0.
std::string QZ_LayerFactorySystem::durationText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int h = static_cast<int>(seconds % 86400 / 3600), m = static_cast<int>(seconds % 3600 / 60),
              s = static_cast<int>(seconds % 60);
    if (seconds < 86400) return QZ_Format::fillKey("30000647", static_cast<int>(seconds / 3600), m, s);
    return QZ_Format::fillKey("30000648", static_cast<int>(seconds / 86400), h, m, s);
}

// Only sends the request; the reward itself is shown when kRewardReply reaches onServerMsgRecv().
void QZ_LayerFactorySystem::collect(QZ_ArmamentConfig* production) {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_FactorySystemData::getInstance()->cs_armament_reward(production->getArmamentID());
}

void QZ_LayerFactorySystem::openTip(QZ_ArmamentConfig* production) {
    QZ_LayerFactoryTip* tip = QZ_LayerFactoryTip::create(production);
    if (!tip) return;
    tip->setTag(kTipTag);
    // Tiles stop taking touches until setScrollTouchEnabled(true) is called. This comes after the
    // null check, so a tip that could not be made does not leave the list locked.
    setScrollTouchEnabled(false);
    pushLayer(tip, false);
}

void QZ_LayerFactorySystem::showTab(int tab) {
    if (m_tab == tab) return;
    m_tab = tab;
    dirty();
}

void QZ_LayerFactorySystem::onResetWnd() {
    for (int i = 0; i < 3; ++i) {
        if (!m_tabs[i]) continue;
        const bool current = i == m_tab - 1;
        engine::Sprite* normal = imageOf(m_tabs[i]->getNormalImage());
        engine::Sprite* selected = imageOf(m_tabs[i]->getSelectedImage());
        // The current tab wears its selected picture even when it is not pressed. A frame that was
        // not captured leaves the image as it is.
        if (normal && (current ? m_selected[i] : m_normal[i])) normal->setDisplayFrame(current ? m_selected[i] : m_normal[i]);
        if (selected && m_selected[i]) selected->setDisplayFrame(m_selected[i]);
    }
    engine::Array* list = currentList();
    m_length = list ? static_cast<int>(list->count()) : 0;
    if (m_table) {
        const engine::Point offset = m_table->getContentOffset();
        m_table->reloadData();
        // Reloading can move the table, so the old offset is put back, but only for the same tab
        // and length; for another list it could point beyond the content.
        if (m_tab == m_lastTab && m_length == m_lastLength) m_table->setContentOffset(offset);
    }
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    if (data->getFactoryIsBegin() && m_openRunning) {
        // The automatic opening happens once. The flag is cleared first because openTip() marks
        // the layer dirty, and the next refresh would otherwise open it again. While no production
        // has begun the flag stays set, so a later reply can still trigger it.
        m_openRunning = false;
        QZ_ArmamentConfig* running = runningProduction();
        // Without a record getFinishTime() gives 0, which would pass for finished long ago and
        // send a reward request too early.
        if (running && data->getCurArmament()) {
            // Whole seconds: with an end at 1000, server time 999 leaves 1 and opens the tip,
            // while 1000 leaves 0 and collects.
            if (data->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime()) < 1)
                collect(running);
            else if (m_canTableCellTouched)
                openTip(running);
            else
                engine::log("error! already has QZ_LayerFactoryTip!");
        }
    }
    m_lastTab = m_tab;
    m_lastLength = m_length;
    engine::log("m_nLength is %d", m_length);
}

void QZ_LayerFactorySystem::setScrollTouchEnabled(bool on) {
    m_canTableCellTouched = on;
    // Tiles receive the flag only when tableCellAtIndex() builds them, so the table must be
    // reloaded for a change to reach them.
    dirty();
}

engine::Size QZ_LayerFactorySystem::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerFactorySystem::numberOfCellsInTableView(TableView* table) {
    if (!table || !table->getParent()) return 0;
    // Rounds up so that a partly filled row counts: at four tiles a row, 9 productions need (9 +
    // 3) / 4 = 3 rows.
    return static_cast<unsigned>((m_length + kTilesPerRow - 1) / kTilesPerRow);
}

TableViewCell* QZ_LayerFactorySystem::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    const float width = m_pContainer ? m_pContainer->getContentSize().width : 0;
    for (int k = 0; k < kTilesPerRow; ++k) {
        // Fills the table from the end of the list. With 6 productions and four tiles a row, row 0
        // takes entries 5, 4, 3, 2 and row 1 takes 1 and 0; the next indexes, -1 and -2, give no
        // tile.
        QZ_ArmamentConfig* production = entryAt(m_length - (kTilesPerRow * static_cast<int>(idx) + k) - 1);
        if (!production) continue;
        QZ_NodeFactorySystem* tile = QZ_NodeFactorySystem::create(production, m_openRunning, table);
        if (!tile) continue;
        if (!m_canTableCellTouched) tile->setCanTableCellTouched(false);
        tile->setTag(kFirstTileTag + k);
        // Centres the tiles in equal quarters of the width: for 400 they stand at 50, 150, 250 and
        // 350. tableCellTouched() relies on this spacing.
        tile->setPosition(engine::Point(width * (2 * k + 1) / 8, m_cellSize.height / 2));
        cell->addChild(tile);
    }
    return cell;
}

// Tile k's span is half the tile spacing either side of its x; the first starts at 0 and the last
// ends at the container's width.
void QZ_LayerFactorySystem::tableCellTouched(TableView* table, TableViewCell* cell) {
    const float x = cell->convertToNodeSpace(table->getTouchEndPoint()).x;
    const float width = m_pContainer ? m_pContainer->getContentSize().width : 0;
    engine::log("pp position is %f , width is %d", x, static_cast<int>(width));
    engine::Node* first = cell->getChildByTag(kFirstTileTag);
    engine::Node* second = cell->getChildByTag(kFirstTileTag + 1);
    const float x0 = first ? first->getPositionX() : 0;
    // Without a second tile its place is where it would stand (a lone tile is hit all over).
    const float x1 = second ? second->getPositionX() : width * 3 / 8;
    // With a width of 400 this is (150 - 50) / 2 = 50, so the second tile covers 100 up to 200.
    const float half = (x1 - x0) / 2;
    for (int k = 0; k < kTilesPerRow; ++k) {
        auto* tile = dynamic_cast<QZ_NodeFactorySystem*>(cell->getChildByTag(kFirstTileTag + k));
        // An x of 0 means the tile was placed with no container width, so it has no usable span.
        if (!tile || tile->getPositionX() == 0) continue;
        const float xk = tile->getPositionX();
        // A shared edge belongs to the tile on its right: x = 100 misses the first tile and hits
        // the second. The place of an absent tile in a short row does nothing.
        const bool hit = k == 0 ? x >= 0 && x < xk + half
                         : k == kTilesPerRow - 1 ? x >= xk - half && x <= width
                                                 : x >= xk - half && x < xk + half;
        if (hit) return tile->onItemClicked(nullptr);
    }
}

void QZ_LayerFactorySystem::onGerClicked(engine::Ref*) { showTab(1); }
void QZ_LayerFactorySystem::onEquipClicked(engine::Ref*) { showTab(2); }
void QZ_LayerFactorySystem::onDaojuClicked(engine::Ref*) { showTab(3); }
void QZ_LayerFactorySystem::onCloseClicked(engine::Ref*) { popLayer(true); }

// The factory data has applied the reply already.
void QZ_LayerFactorySystem::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    switch (number) {
        case kInfoReply:
        case kExpediteReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            dirty();
            return;
        case kBeginReply: dirty(); return;
        case kRewardReply: {
            ReplyReader r(b);
            uint32_t id = 0;
            uint8_t result = 0;
            // The fields must be read in this order from one reader, since QZ_RewardData::create()
            // continues from where it stands. A short reply or a nonzero result shows no reward,
            // but the list is still refreshed below.
            if (r.u32(id) && r.u8(result) && result == 0) {
                QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000676").c_str());
                if (QZ_RewardData* reward = QZ_RewardData::create(r)) reward->showReward(this, kRewardFontSize);
            }
            dirty();
            return;
        }
        case kInterruptReply: QZ_Message::sharedQZ_Message()->removeALLMessage(); return;
        default: return;
    }
}

bool QZ_LayerFactorySystem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER(kTabNames[0], engine::MenuItemImage*, m_tabs[0]);
    QZ_BIND_MEMBER(kTabNames[1], engine::MenuItemImage*, m_tabs[1]);
    QZ_BIND_MEMBER(kTabNames[2], engine::MenuItemImage*, m_tabs[2]);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerFactorySystem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerFactorySystem::onCloseClicked);
    QZ_BIND_MENU("onGerClicked", QZ_LayerFactorySystem::onGerClicked);
    QZ_BIND_MENU("onEquipClicked", QZ_LayerFactorySystem::onEquipClicked);
    // The selector string has a "v" where the method has a "u". It is matched against the name
    // sent by the layout, so renaming the method must not change the string.
    QZ_BIND_MENU("onDaojvClicked", QZ_LayerFactorySystem::onDaojuClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFactorySystem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
