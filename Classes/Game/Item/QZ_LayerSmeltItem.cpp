/*
 * Lets the player choose items for the smelter, set the amount of each and send them in one batch,
 * next to the controls for the smelter's own upgrade. onResetWnd rebuilds list and grid and
 * empties the selection; a cell tap goes through clickOneItem, which toggles the entry in
 * m_select, a map from item UID to amount, and redraws the details. m_index names the entry that
 * the amount buttons act on, and m_count mirrors its amount. updateNeedEnergy must follow each
 * change of the selection, because onSmeltClick compares its result with the energy limit.
 */
#include "Game/Item/QZ_LayerSmeltItem.h"

#include <algorithm>
#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerSmeltItemHelp.h"
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodeSmeltItem.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace SmeltMsg;

namespace {
void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }
// Same order as the yields array in setSmeltItemInfo, so one index serves name, marker and yield.
const char* const kMarkerNames[3] = {"m_pMineralSprite", "m_pWoodSprite", "m_pAdhesiveSprite"};
}  // namespace

QZ_LayerSmeltItem* QZ_LayerSmeltItem::create() {
    QZ_LayerSmeltItem* screen = new QZ_LayerSmeltItem();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

QZ_LayerSmeltItem::QZ_LayerSmeltItem() : m_list(engine::Array::create()) {
    // The array comes from create() and would go with the autorelease pool; this reference keeps
    // it until the destructor.
    m_list->retain();
    // Called only so that the data manager exists before the first reply reaches this screen.
    QZ_DataSmeltManager::getInstance();
    for (uint16_t number : {kSmelterUpLvlReply, kSmelterUpAccelerateReply, kSmelterUpCancelReply, kSmeltReply,
                            kEnergyPush, kSmelterInfoReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerSmeltItem::onServerMsgRecv), this);
}

QZ_LayerSmeltItem::~QZ_LayerSmeltItem() {
    // The socket manager and the scheduler both refer back to this object, so both ties are cut
    // before its members are released.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    m_list->release();
    for (engine::Node** n : {&m_cellSize, &m_pScrollNode, &m_pEquipIcon}) engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pCurItemName, &m_pItemNum, &m_pNeedEnergy, &m_pSmeltLevel}) engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_markers);
    engine::safeRelease(m_pUpgradeMenu);
}

bool QZ_LayerSmeltItem::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    QZ_LayoutFile::readMembersOnly(QZ_NodeSmeltItem::kLayout, this);
    m_scroll = SmeltScreenKit::makeScroll(m_pScrollNode);
    // Keeps the markers' layout positions before setSmeltItemInfo starts moving them; they are the
    // places it fills from the left of the array.
    for (int i = 0; i < 3; ++i)
        if (m_markers[i]) m_slots[i] = m_markers[i]->getPosition();
    onResetWnd();
    return true;
}

// Null past the end lets m_index keep an old value after the list has shrunk or emptied; callers
// test the entry instead of the index.
ItemData* QZ_LayerSmeltItem::entryAt(uint16_t index) const {
    return index < m_list->count() ? static_cast<ItemData*>(m_list->objectAtIndex(index)) : nullptr;
}

ItemData* QZ_LayerSmeltItem::listedByUID(uint64_t uid) const {
    for (engine::Ref* r : *m_list)
        if (static_cast<ItemData*>(r)->getItemUID() == uid) return static_cast<ItemData*>(r);
    return nullptr;
}

// Cells carry their list index as tag, set in onResetWnd. Null means no scroll view or no cell for
// that entry.
QZ_NodeSmeltItem* QZ_LayerSmeltItem::cellAt(uint16_t index) const {
    return m_scroll ? dynamic_cast<QZ_NodeSmeltItem*>(m_scroll->getContainer()->getChildByTag(index)) : nullptr;
}

void QZ_LayerSmeltItem::onResetWnd() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const uint8_t level = smelt->getSmelter().m_level;
    if (m_pSmeltLevel) m_pSmeltLevel->setString(QZ_Format::fill("%d", level));
    // draw() tells whether the energy needs a tick each second; tickEnergy takes itself off the
    // schedule once tick() says no.
    if (m_panel.draw()) schedule(schedule_selector(QZ_LayerSmeltItem::tickEnergy), 1.0f);
    // List, stack sizes and selection describe the same entries, so they are emptied together.
    // Each refresh therefore drops what the player had chosen.
    m_list->removeAllObjects();
    m_stack.clear();
    m_select.clear();
    if (!smelt->getItemDataByLevel(level, m_list) || m_list->count() == 0 || !m_scroll) return;
    const int n = static_cast<int>(m_list->count());
    engine::log("the count is %d", n);
    const SmeltScreenKit::CellGrid grid(m_scroll->getViewSize(),
                                        m_cellSize ? m_cellSize->getContentSize() : engine::Size(), n, kGridDivisor);
    SmeltScreenKit::resetContainer(m_scroll, grid);
    for (int i = 0; i < n; ++i) {
        ItemData* entry = entryAt(static_cast<uint16_t>(i));
        QZ_NodeSmeltItem* cell = QZ_NodeSmeltItem::create(entry->getItemID(), entry->getItemNumber(),
                                                          static_cast<uint16_t>(i), QZ_NodeSmeltItem::kSmelting);
        if (!cell) continue;
        cell->setPosition(grid.cellCentre(i));
        m_scroll->getContainer()->addChild(cell, 0, i);
    }
    for (engine::Ref* r : *m_list) {
        ItemData* entry = static_cast<ItemData*>(r);
        // Remembers the full stack of each entry, which setIndex uses when it raises earlier
        // picks.
        m_stack[entry->getItemUID()] = entry->getItemNumber();
    }
    setSmeltItemInfo();
}

// Redraws the details of the entry at m_index. The markers are hidden first, so an index without
// an entry, or an item without a smelting row, shows none.
void QZ_LayerSmeltItem::setSmeltItemInfo() {
    for (engine::Sprite* marker : m_markers)
        if (marker) marker->setVisible(false);
    ItemData* entry = entryAt(m_index);
    if (!entry) return;
    ItemTemplete* templ = ItemManager::getInstance()->getItemTempleteByID(entry->getItemID());
    SmeltItem* row = QZ_DataSmeltManager::getInstance()->getSmeltItemByItemTypeID(entry->getItemID());
    const auto selected = m_select.find(entry->getItemUID());
    // An entry that is not selected counts as 0, so m_count follows the selection and not the
    // stack.
    m_count = entry->getItemNumber() != 0 && selected != m_select.end() ? static_cast<uint16_t>(selected->second) : 0;
    if (templ) {
        if (m_pCurItemName) m_pCurItemName->setString(templ->name);
        showCount();
    }
    updateNeedEnergy();
    if (m_pEquipIcon) {
        m_pEquipIcon->removeAllChildren();
        if (QZ_NodeItem* icon = QZ_NodeItem::create(entry)) m_pEquipIcon->addChild(icon);
    }
    if (!row) return;
    const uint32_t yields[3] = {row->getMineral(), row->getWood(), row->getAdhesive()};
    int slot = 0;
    for (int i = 0; i < 3; ++i) {
        // Only yields above zero take a place, so the visible markers close up: yields of 5, 0 and
        // 2 put the first marker in place 0 and the third in place 1.
        if (yields[i] == 0 || !m_markers[i]) continue;
        m_markers[i]->setPosition(m_slots[slot++]);
        m_markers[i]->setVisible(true);
    }
}

void QZ_LayerSmeltItem::showCount() {
    if (m_pItemNum) m_pItemNum->setString(QZ_Format::fill("%d", m_count));
}

// One hit answers for the whole selection, because setIndex refuses to mix energy items with
// others. Items that are no longer owned are skipped.
bool QZ_LayerSmeltItem::selectionHoldsEnergyItem() const {
    ItemManager* items = ItemManager::getInstance();
    for (const auto& s : m_select) {
        ItemData* item = items->getItemDataByUID(s.first);
        if (item && SmeltScreenKit::isEnergyItem(item->getItemID())) return true;
    }
    return false;
}

// Toggles the entry. A first pick starts at 1, for fine adjustment with the amount buttons. Adding
// another turns to whole stacks: with one of five pieces of A chosen, tapping B with a stack of
// three gives A 5 and B 3. This also overwrites amounts set by hand.
void QZ_LayerSmeltItem::setIndex(uint16_t index) {
    ItemData* entry = entryAt(index);
    if (!entry) return;
    const uint64_t uid = entry->getItemUID();
    QZ_NodeSmeltItem* cell = cellAt(index);
    if (m_select.count(uid)) {
        m_select.erase(uid);
        if (cell) cell->setIsSelect(false);
    } else if (m_select.empty()) {
        m_select[uid] = 1;
        if (cell) cell->setIsSelect(true);
    } else {
        // Returns before m_index changes, so after a refused tap the details stay on the former
        // entry.
        if (SmeltScreenKit::isEnergyItem(entry->getItemID()) != selectionHoldsEnergyItem()) return;
        for (auto& s : m_select) s.second = m_stack[s.first];
        m_select[uid] = entry->getItemNumber();
        if (cell) cell->setIsSelect(true);
    }
    // Moves even when the entry was just deselected; the details then show it with an amount of 0.
    m_index = index;
}

// The selection has to change first, since the details read m_index and the chosen amount from it.
void QZ_LayerSmeltItem::clickOneItem(uint16_t index) {
    setIndex(index);
    setSmeltItemInfo();
}

void QZ_LayerSmeltItem::updateNeedEnergy() {
    ItemManager* items = ItemManager::getInstance();
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    int64_t sum = 0;
    for (const auto& s : m_select) {
        ItemData* entry = listedByUID(s.first);
        if (!entry || !items->getItemTempleteByID(entry->getItemID())) continue;
        SmeltItem* row = smelt->getSmeltItemByItemTypeID(entry->getItemID());
        if (!row) continue;
        // Energy per piece times amount times rank + 1: 10 energy, 3 pieces and rank 1 make 10 * 3
        // * 2 = 60. The product is formed in 64 bits, so large stacks don't overflow, and a
        // negative row value lowers the sum.
        sum += static_cast<int64_t>(row->getNeedSmeltEnergy()) * static_cast<uint32_t>(s.second) *
               (entry->getItemRank() + 1);
    }
    // The sign is told by the choice of text, and the number itself is shown and stored without
    // it: sums of 60 and -60 both leave 60 in m_needEnergy. The cap keeps the later casts to 32
    // bits exact.
    const int64_t magnitude = std::min<int64_t>(sum < 0 ? -sum : sum, INT32_MAX);
    if (m_pNeedEnergy) m_pNeedEnergy->setString(QZ_Format::fillKey(sum >= 0 ? "90000024" : "90000025",
                                                                   static_cast<int>(magnitude)));
    m_needEnergy = static_cast<int32_t>(magnitude);
}

void QZ_LayerSmeltItem::onAddOneClick(engine::Ref*) {
    ItemData* entry = entryAt(m_index);
    // Works only on a selected entry and stops at the stack size, so the amount can't exceed what
    // is listed.
    if (!entry || !m_select.count(entry->getItemUID()) || m_count >= entry->getItemNumber()) return;
    m_select[entry->getItemUID()] = ++m_count;
    showCount();
    updateNeedEnergy();
}

void QZ_LayerSmeltItem::onSubOneClick(engine::Ref*) {
    ItemData* entry = entryAt(m_index);
    if (!entry || !m_select.count(entry->getItemUID()) || m_count == 0) return;
    m_select[entry->getItemUID()] = --m_count;
    showCount();
    // The entry is still in m_select at this point, so setIndex takes its erase branch and
    // deselects the cell. The energy is summed afterwards, without the entry.
    if (m_count == 0) setIndex(m_index);
    updateNeedEnergy();
}

void QZ_LayerSmeltItem::onMaxClick(engine::Ref*) {
    ItemData* entry = entryAt(m_index);
    if (!entry || !m_select.count(entry->getItemUID())) return;
    m_count = entry->getItemNumber();
    m_select[entry->getItemUID()] = m_count;
    showCount();
    updateNeedEnergy();
}

void QZ_LayerSmeltItem::onSmeltClick(engine::Ref*) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    // A start time other than 0 means an upgrade is running, and nothing is smelted meanwhile.
    if (smelt->getSmelter().m_uplvl_start_time != 0) return toastKey("90000023");
    if (m_select.empty()) return toastKey("90000020");
    ItemManager* items = ItemManager::getInstance();
    std::vector<uint64_t> pairs;
    uint64_t total = 0;
    bool missing = false;
    for (const auto& s : m_select) {
        // The selection was made from the list as last drawn, so an item may have left the bag
        // since; one such item stops the whole batch.
        if (!items->getItemDataByUID(s.first)) {
            toastKey("90000021");
            missing = true;
            break;
        }
        // The request takes one flat row of UID and amount in turn: two of item 71 and five of
        // item 72 become 71, 2, 72, 5.
        pairs.push_back(s.first);
        pairs.push_back(s.second);
        total += s.second;
    }
    if (total == 0) toastKey("90000022");
    if (missing) return;
    for (const auto& s : m_select) {
        ItemData* item = items->getItemDataByUID(s.first);
        if (!item || !SmeltScreenKit::isEnergyItem(item->getItemID())) continue;
        // For energy items m_needEnergy is added to the stored energy. With 900 stored and a limit
        // of 1000, 150 is refused and 100 passes, since reaching the limit exactly is allowed. The
        // sum is formed in 64 bits to avoid overflow.
        if (static_cast<int64_t>(smelt->getSmelter().m_energy) + m_needEnergy > smelt->getCurLevelMaxEnery())
            return toastKey("90000026");
        // One check is enough, because m_needEnergy already covers the whole selection.
        break;
    }
    smelt->cs_factory_smelt_batch(pairs);
}

// A fifth of the seconds left, cut to a whole number, but at least 1: 61 seconds cost 12, and 3
// seconds, which would come to 0, cost 1.
int32_t QZ_LayerSmeltItem::accelerateCost(int64_t secondsLeft) {
    const int32_t cost = static_cast<int32_t>(static_cast<float>(secondsLeft) * 0.2f);
    return cost < 1 ? 1 : cost;
}

// Asks first and leaves the request to onSureQuicken. The price is worked out when the dialog
// opens and isn't sent along. With less than a second left there is nothing to speed up.
void QZ_LayerSmeltItem::onQuickenUpgradeClick(engine::Ref*) {
    if (QZ_DataSmeltManager::getInstance()->getSmelter().m_uplvl_start_time == 0) return;
    const int64_t left = SmeltScreenKit::smelterUpgradeLeft();
    if (left < 1) return;
    const std::string text = QZ_Format::fill("主公是否花费%d元宝完成升级加速", accelerateCost(left));
    QZ_Message::sharedQZ_Message()->showMessage("提示", text.c_str(), "加速", "取消", this,
                                                menu_selector(QZ_LayerSmeltItem::onSureQuicken), nullptr);
}

void QZ_LayerSmeltItem::onSureQuicken(engine::Ref*) { QZ_DataSmeltManager::getInstance()->cs_factory_smelterUpAccelerate(); }

void QZ_LayerSmeltItem::onCancelUpgradeClick(engine::Ref*) {
    if (QZ_DataSmeltManager::getInstance()->getSmelter().m_uplvl_start_time == 0) return;
    QZ_Message::sharedQZ_Message()->showMessage("提示", "主公是否取消熔炉升级？取消只返还部分消耗材料。", "确认", "返回",
                                                this, menu_selector(QZ_LayerSmeltItem::onSureCancelUpgrade), nullptr);
}

void QZ_LayerSmeltItem::onSureCancelUpgrade(engine::Ref*) { QZ_DataSmeltManager::getInstance()->cs_factory_smelterUpCancle(); }

void QZ_LayerSmeltItem::onUpgradeClick(engine::Ref*) {
    // The level is tested first, so at the top the player gets a toast and no popup is built.
    if (!QZ_LayerSmeltUpgradeLevel::canLevelUp(QZ_LayerSmeltUpgradeLevel::kSmelter))
        return toast("当前已升至最高等级");
    if (QZ_LayerSmeltUpgradeLevel* popup = QZ_LayerSmeltUpgradeLevel::create(QZ_LayerSmeltUpgradeLevel::kSmelter))
        pushLayer(popup, false);
}

void QZ_LayerSmeltItem::onHelpClick(engine::Ref*) {
    if (QZ_LayerSmeltItemHelp* help = QZ_LayerSmeltItemHelp::create()) pushLayer(help, true);
}

// The home below is not refreshed by the close.
void QZ_LayerSmeltItem::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerSmeltItem::tickEnergy(float) {
    if (!m_panel.tick()) unschedule(schedule_selector(QZ_LayerSmeltItem::tickEnergy));
}

void QZ_LayerSmeltItem::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    switch (number) {
        // Redraws only the energy panel, so a selection in progress survives the push.
        case kEnergyPush: m_panel.showEnergy(); return;
        case kSmeltReply: {
            ReplyReader r(b);
            uint8_t result = 0;
            // Only a result byte of 1 marks the screen dirty; after another result, or a reply too
            // short to read, the selection stays as it was.
            if (r.u8(result) && result == 1) dirty();
            return;
        }
        case kSmelterInfoReply:
        case kSmelterUpCancelReply:
        case kSmelterUpAccelerateReply: dirty(); return;
        default: return;
    }
}

bool QZ_LayerSmeltItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The energy panel gets the first look at names from this screen's own layout and keeps its
    // nodes itself; what it declines falls through to the bindings below.
    if (target == this && m_panel.bind(memberName, node)) return true;
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pCurItemName", engine::LabelTTF*, m_pCurItemName);
    QZ_BIND_MEMBER("m_pItemNum", engine::LabelTTF*, m_pItemNum);
    QZ_BIND_MEMBER("m_pNeedEnergy", engine::LabelTTF*, m_pNeedEnergy);
    QZ_BIND_MEMBER("m_pSmeltLevel", engine::LabelTTF*, m_pSmeltLevel);
    QZ_BIND_MEMBER(kMarkerNames[0], engine::Sprite*, m_markers[0]);
    QZ_BIND_MEMBER(kMarkerNames[1], engine::Sprite*, m_markers[1]);
    QZ_BIND_MEMBER(kMarkerNames[2], engine::Sprite*, m_markers[2]);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("m_pUpgradeMenu", engine::Menu*, m_pUpgradeMenu);
    QZ_BIND_MEMBER("m_pEquipIcon", engine::Node*, m_pEquipIcon);
    if (memberName == "scrollmenu") {
        // The menu lies with the scrolling cells, so it must let touches through or a drag begun
        // on it wouldn't reach the scroll view. Nothing is stored, and the name counts as handled
        // even if the node is no menu.
        if (engine::Menu* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerSmeltItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSmeltItem::onCloseClick);
    QZ_BIND_MENU("onHelpClick", QZ_LayerSmeltItem::onHelpClick);
    QZ_BIND_MENU("onCancelUpgradeClick", QZ_LayerSmeltItem::onCancelUpgradeClick);
    QZ_BIND_MENU("onQuickenUpgradeClick", QZ_LayerSmeltItem::onQuickenUpgradeClick);
    QZ_BIND_MENU("onMaxClick", QZ_LayerSmeltItem::onMaxClick);
    QZ_BIND_MENU("onSmeltClick", QZ_LayerSmeltItem::onSmeltClick);
    QZ_BIND_MENU("onAddOneClick", QZ_LayerSmeltItem::onAddOneClick);
    QZ_BIND_MENU("onSubOneClick", QZ_LayerSmeltItem::onSubOneClick);
    QZ_BIND_MENU("onUpgradeClick", QZ_LayerSmeltItem::onUpgradeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSmeltItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
