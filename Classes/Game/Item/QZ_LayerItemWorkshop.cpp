/*
 * Runs a workshop with three forging slots above a scrollable grid of recipes. The player picks a
 * slot, then a recipe, then forges; requests go out through QZ_DataSmeltManager, which also holds
 * the slots, stocks and recipes drawn here. Replies lead to a redraw from that data, and a
 * one-second timer shared by the slots moves the bars and asks for the product once a slot's time
 * is up. Slots count from 1 in requests, click handlers and m_selPos, but from 0 in the arrays, so
 * most calls between the two shift by one.
 */
#include "Game/Item/QZ_LayerItemWorkshop.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerSmeltProduceHelp.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodeSmeltItem.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace SmeltMsg;

namespace {
// Endings of the layout's member names per slot: the first slot has none, the second has "1" and
// the third "2".
const char* const kSuffixes[QZ_LayerItemWorkshop::kSlots] = {"", "1", "2"};
void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerItemWorkshop* QZ_LayerItemWorkshop::create() {
    QZ_LayerItemWorkshop* screen = new QZ_LayerItemWorkshop();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

// Shows the popup for a forged item. The body is read in order: a result byte, two bytes passed
// over, then the item type. A result other than 1 or a body that ends early shows nothing.
void QZ_LayerItemWorkshop::addDrawReward(QZ_LayerWindow* window, SerBuffer* body) {
    ReplyReader r(body);
    uint8_t result = 0;
    uint16_t type = 0;
    if (!r.u8(result) || result != 1 || !r.skip(2) || !r.u16(type)) return;
    if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(1, type, 1)) window->pushLayer(popup, false);
}

QZ_LayerItemWorkshop::QZ_LayerItemWorkshop() : m_recipes(engine::Array::create()) {
    // The array has to outlive the current frame, so the screen takes its own reference and gives
    // it back in the destructor.
    m_recipes->retain();
    // Called for its effect alone: the data manager exists before this screen registers for the
    // replies.
    QZ_DataSmeltManager::getInstance();
    for (uint16_t number : {kStoreMakeReply, kStoreMakeCancelReply, kStoreDrawReply, kStoreInfoReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerItemWorkshop::onServerMsgRecv), this);
}

QZ_LayerItemWorkshop::~QZ_LayerItemWorkshop() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    m_recipes->release();
    // The panels' fields were filled by bindPanel, except the bar, which updataProgressTimer
    // creates and retains; a slot that has not produced while the screen was open still has a null
    // bar here.
    for (Panel& p : m_panels) {
        for (engine::Node** n : {&p.itemNode, &p.back}) engine::safeRelease(*n);
        for (engine::LabelTTF** l : {&p.name, &p.level, &p.time, &p.mineral, &p.wood, &p.adhesive, &p.surplus})
            engine::safeRelease(*l);
        engine::safeRelease(p.progress);
        engine::safeRelease(p.bar);
    }
    for (engine::LabelTTF** l : {&m_pMineralNum, &m_pWoodNum, &m_pAdhesiveNum}) engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_pActive);
    engine::safeRelease(m_pScrollNode);
    engine::safeRelease(m_cellSize);
}

bool QZ_LayerItemWorkshop::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    // The recipe cell's layout is passed through this screen's member binding too. This has to
    // happen before onResetWnd, which sizes the grid by m_cellSize.
    QZ_LayoutFile::readMembersOnly(QZ_NodeSmeltItem::kLayout, this);
    m_scroll = SmeltScreenKit::makeScroll(m_pScrollNode);
    onResetWnd();
    return true;
}

// Finds a cell by the tag onResetWnd gave it, which is its index in m_recipes. Null when there is
// no scroll view or when no cell could be created for that index.
QZ_NodeSmeltItem* QZ_LayerItemWorkshop::cellAt(uint16_t index) const {
    return m_scroll ? dynamic_cast<QZ_NodeSmeltItem*>(m_scroll->getContainer()->getChildByTag(index)) : nullptr;
}

// Keeps one flag per slot for the single shared timer. Turning a slot on schedules the timer;
// turning one off stops it only when no other flag is left. With slots 0 and 2 running, clearing 0
// keeps the timer going and clearing 2 then ends it.
void QZ_LayerItemWorkshop::setRunning(int index, bool on) {
    m_running[index] = on ? 1 : 0;
    if (on) {
        schedule(schedule_selector(QZ_LayerItemWorkshop::tickProduce), 1.0f);
        return;
    }
    for (uint8_t flag : m_running)
        if (flag) return;
    unschedule(schedule_selector(QZ_LayerItemWorkshop::tickProduce));
}

// Rebuilds the whole screen from the data manager. The recipes offered depend on the workshop's
// level, so the list is fetched anew each time and may change in length and order.
void QZ_LayerItemWorkshop::onResetWnd() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    SmeltScreenKit::showStocks(m_pMineralNum, m_pWoodNum, m_pAdhesiveNum);
    updataProgressTimer();
    m_recipes->removeAllObjects();
    smelt->getFactoryItemByLevel(smelt->getStore().m_level, m_recipes);
    // Each panel goes back to the recipe its slot holds, so a recipe that was picked but not
    // forged disappears from the panel here.
    for (int i = 0; i < kSlots; ++i) m_shownType[i] = smelt->getWorkshopSlot(i).m_item_type_id;
    resetItemInfo();
    const int n = static_cast<int>(m_recipes->count());
    if (n == 0 || !m_scroll) return;
    engine::log("the count is %d", n);
    const SmeltScreenKit::CellGrid grid(m_scroll->getViewSize(),
                                        m_cellSize ? m_cellSize->getContentSize() : engine::Size(), n, kGridDivisor);
    SmeltScreenKit::resetContainer(m_scroll, grid);
    for (int i = 0; i < n; ++i) {
        const uint16_t type = static_cast<FactoryItem*>(m_recipes->objectAtIndex(i))->getItemTypeID();
        QZ_NodeSmeltItem* cell = QZ_NodeSmeltItem::create(type, 0, static_cast<uint16_t>(i), QZ_NodeSmeltItem::kRecipe);
        if (!cell) continue;
        cell->setPosition(grid.cellCentre(i));
        m_scroll->getContainer()->addChild(cell, 0, i);
        // The choice is found again by type, not by index, because a new list may have moved it. A
        // type of 0 means nothing is chosen.
        if (m_chosenType != 0 && type == m_chosenType) {
            cell->setIsSelect(true);
            m_chosenIndex = static_cast<uint16_t>(i);
        }
    }
    // Scrolls back to the chosen cell. After forge has cleared the type, the old index still
    // stands, so the grid stays where the player was.
    m_scroll->setContentOffset(grid.offsetFor(m_chosenIndex));
}

// Fills one panel, index counted from 0. Costs, time and required level come from the recipe, the
// name from the item template. Without a recipe, as for a slot with nothing in it, the texts are
// emptied and the numbers set to 0; without a template only the name stays empty.
void QZ_LayerItemWorkshop::showRecipe(int index, uint16_t itemTypeID) {
    Panel& p = m_panels[index];
    FactoryItem* row = QZ_DataSmeltManager::getInstance()->getFactoryItemByItemTypeID(itemTypeID);
    if (!row) {
        for (engine::LabelTTF* l : {p.name, p.time})
            if (l) l->setString("");
        for (engine::LabelTTF* l : {p.mineral, p.wood, p.adhesive, p.level})
            if (l) l->setString("0");
        return;
    }
    ItemTemplete* templ = ItemManager::getInstance()->getItemTempleteByID(itemTypeID);
    if (p.name) p.name->setString(templ ? templ->name : std::string());
    if (p.time) p.time->setString(SmeltScreenKit::clock(row->getNeedTime()));
    const struct {
        engine::LabelTTF* label;
        uint32_t value;
    } numbers[] = {{p.mineral, row->getMineral()}, {p.wood, row->getWood()}, {p.adhesive, row->getAdhesive()},
                   {p.level, row->getNeedFactoryLevel()}};
    for (const auto& v : numbers)
        if (v.label) v.label->setString(QZ_Format::fill("%d", v.value));
}

void QZ_LayerItemWorkshop::resetItemInfo() {
    for (int i = 0; i < kSlots; ++i) {
        showRecipe(i, m_shownType[i]);
        show(m_pActive[i], false);
    }
}

// Sets each slot's panel to one of three states: idle, finished or producing. Runs on every
// rebuild, while tickProduce handles the seconds in between and leaves the icon alone.
void QZ_LayerItemWorkshop::updataProgressTimer() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const int64_t now = SocketClient::getInstance()->getServerTime();
    for (int i = 0; i < kSlots; ++i) {
        Panel& p = m_panels[i];
        const StoreSlot& slot = smelt->getWorkshopSlot(i);
        if (!slot.producing()) {
            for (engine::Node* n : {static_cast<engine::Node*>(p.progress), static_cast<engine::Node*>(p.surplus), p.back,
                                    static_cast<engine::Node*>(p.bar)})
                show(n, false);
            if (p.itemNode) p.itemNode->removeAllChildren();
            setRunning(i, false);
            continue;
        }
        FactoryItem* row = smelt->getFactoryItemByItemTypeID(slot.m_item_type_id);
        // A type without a recipe has no known duration, so the panel and its running flag stay as
        // they were.
        if (!row) continue;
        const int64_t left = SmeltScreenKit::productionLeft(row->getNeedTime(), slot.m_start_time);
        // The time ran out, perhaps while the screen was closed: the product is requested at once,
        // with the slot number counted from 1, and the draw reply rebuilds the screen.
        if (left <= 0) {
            smelt->cs_factory_storeDraw(static_cast<uint16_t>(i + 1), slot.m_item_type_id);
            setRunning(i, false);
            for (engine::Node* n : {static_cast<engine::Node*>(p.progress), static_cast<engine::Node*>(p.surplus), p.back})
                show(n, false);
            continue;
        }
        // The bar takes the place of the layout's progress node the first time the slot produces
        // and is kept for later runs. It is retained because the destructor releases it.
        if (!p.bar && p.progress) {
            p.bar = SmeltScreenKit::replaceWithBar(p.progress);
            engine::safeRetain(p.bar);
        }
        show(p.bar, true);
        show(p.back, true);
        const uint32_t need = row->getNeedTime();
        // Share of the time already passed: with 600 s needed and 150 s gone, 150 * 100 / 600 =
        // 25. The 100.0f makes this a float division, and a duration of 0 gives 0 instead of
        // dividing by it.
        if (p.bar) p.bar->setPercentage(need ? (now - static_cast<int64_t>(slot.m_start_time)) * 100.0f / need : 0.0f);
        if (p.itemNode) {
            // The old icon is removed first; otherwise each rebuild would lay another one on top.
            p.itemNode->removeAllChildren();
            if (QZ_NodeItem* icon = QZ_NodeItem::create(slot.m_item_type_id)) p.itemNode->addChild(icon);
        }
        engine::log("%d", slot.m_item_type_id);
        if (p.surplus) {
            p.surplus->setString(SmeltScreenKit::clock(left));
            p.surplus->setVisible(true);
        }
        setRunning(i, true);
    }
}

// The timer's step, going through all three slots whichever of them started it. A slot that has
// stopped producing, or whose recipe is unknown, gives up its flag; when the last flag goes,
// setRunning ends the timer.
void QZ_LayerItemWorkshop::tickProduce(float) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const int64_t now = SocketClient::getInstance()->getServerTime();
    for (int i = 0; i < kSlots; ++i) {
        Panel& p = m_panels[i];
        const StoreSlot& slot = smelt->getWorkshopSlot(i);
        FactoryItem* row = slot.producing() ? smelt->getFactoryItemByItemTypeID(slot.m_item_type_id) : nullptr;
        if (!row) {
            show(p.surplus, false);
            show(p.back, false);
            setRunning(i, false);
            continue;
        }
        const int64_t left = SmeltScreenKit::productionLeft(row->getNeedTime(), slot.m_start_time);
        // The seconds are whole numbers, so this is the same limit as the left <= 0 in
        // updataProgressTimer.
        if (left < 1) {
            show(p.surplus, false);
            show(p.back, false);
            setRunning(i, false);
            smelt->cs_factory_storeDraw(static_cast<uint16_t>(i + 1), slot.m_item_type_id);
            if (p.bar) p.bar->setPercentage(0);
            continue;
        }
        const uint32_t need = row->getNeedTime();
        if (p.bar) p.bar->setPercentage(need ? (now - static_cast<int64_t>(slot.m_start_time)) * 100.0f / need : 0.0f);
        if (p.surplus) p.surplus->setString(SmeltScreenKit::clock(left));
        setRunning(i, true);
    }
}

// Takes a slot from 1 to 3, as its three handlers pass it; the value is used as an index without a
// check. All markers are hidden before one is shown, so a single slot is marked at a time.
void QZ_LayerItemWorkshop::selectPos(uint16_t pos) {
    m_selPos = pos;
    for (engine::Node* active : m_pActive) show(active, false);
    show(m_pActive[pos - 1], true);
}

// Makes the recipe at this index the chosen one and draws it in the selected slot's panel. A slot
// must have been selected before, since m_selPos - 1 picks the panel.
void QZ_LayerItemWorkshop::setIndex(uint16_t index) {
    if (m_selPos == 0) return toast("请先选择熔炉");
    if (index >= m_recipes->count()) return;
    // The old cell is cleared before the new one is marked: when the same cell is chosen twice,
    // the other order would leave it unmarked.
    if (QZ_NodeSmeltItem* old = cellAt(m_chosenIndex)) old->setIsSelect(false);
    if (QZ_NodeSmeltItem* cell = cellAt(index)) cell->setIsSelect(true);
    m_chosenIndex = index;
    m_chosenType = static_cast<FactoryItem*>(m_recipes->objectAtIndex(index))->getItemTypeID();
    showRecipe(m_selPos - 1, m_chosenType);
}

// Starts production in slot pos, from 1 to 3. The checks run from the workshop to the slot, the
// recipe, the stocks and the bag, and the first that fails shows its toast and sends nothing. The
// slot is the one whose button was pressed, which need not be the one selected.
void QZ_LayerItemWorkshop::forge(uint16_t pos) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    if (smelt->getStore().m_uplvl_start_time != 0) return toast("正在升级工坊，无法锻造");
    if (smelt->getWorkshopSlot(pos - 1).m_start_time != 0) return toast("当前正在锻造中");
    FactoryItem* row = smelt->getFactoryItemByItemTypeID(m_chosenType);
    if (!row || m_chosenType == 0) return toast("请先选择物品");
    const FactoryMoney& money = smelt->getMoney();
    if (money.m_mineral < row->getMineral() || money.m_wood < row->getWood() || money.m_adhesive < row->getAdhesive())
        return toast("锻造所需货币不足");
    ItemManager* items = ItemManager::getInstance();
    // The template tells which bag the product goes into. Without a template, or for a type that
    // is neither equipment nor treasure, no bag is checked.
    if (ItemTemplete* templ = items->getItemTempleteByID(row->getItemTypeID())) {
        if (isEquipType(templ->getItemType()) && items->equipArray->count() > kBagLimit) return toast("装备背包已满");
        if (isTreasureType(templ->getItemType()) && items->treasureArray->count() > kBagLimit)
            return toast("宝物背包已满");
    }
    smelt->cs_factory_storeMake(pos, m_chosenType);
    // Clearing the choice makes a second press before the reply end at the "请先选择物品" toast instead
    // of sending another request. The player picks a recipe again for the next forging.
    m_chosenType = 0;
}

void QZ_LayerItemWorkshop::cancelForge(uint16_t pos) {
    const StoreSlot& slot = QZ_DataSmeltManager::getInstance()->getWorkshopSlot(pos - 1);
    if (slot.m_start_time == 0 || slot.m_item_type_id == 0) return;
    // The confirmation handler receives only its sender, so the slot is passed to it through
    // m_selPos. This also makes it the slot that setIndex fills from now on.
    m_selPos = pos;
    QZ_Message::sharedQZ_Message()->showMessage("提示", "主公是否取消锻造?", "确认", "返回", this,
                                                menu_selector(QZ_LayerItemWorkshop::onSureCancelForge), nullptr);
}

// Runs when the player confirms. The slot's item type is read now, not when the dialog was opened,
// so the request names what the slot holds at this moment.
void QZ_LayerItemWorkshop::onSureCancelForge(engine::Ref*) {
    if (m_selPos < 1 || m_selPos > kSlots) return;
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    smelt->cs_factory_storeMakeCancle(m_selPos, smelt->getWorkshopSlot(m_selPos - 1).m_item_type_id);
}

// Handlers are bound by name and get no slot number, so each slot has its own, passing its number
// counted from 1.
void QZ_LayerItemWorkshop::onForgeClick(engine::Ref*) { forge(1); }
void QZ_LayerItemWorkshop::onForgeClick2(engine::Ref*) { forge(2); }
void QZ_LayerItemWorkshop::onForgeClick3(engine::Ref*) { forge(3); }
void QZ_LayerItemWorkshop::onCancelForgeClick(engine::Ref*) { cancelForge(1); }
void QZ_LayerItemWorkshop::onCancelForgeClick2(engine::Ref*) { cancelForge(2); }
void QZ_LayerItemWorkshop::onCancelForgeClick3(engine::Ref*) { cancelForge(3); }
void QZ_LayerItemWorkshop::onSelectPosClick1(engine::Ref*) { selectPos(1); }
void QZ_LayerItemWorkshop::onSelectPosClick2(engine::Ref*) { selectPos(2); }
void QZ_LayerItemWorkshop::onSelectPosClick3(engine::Ref*) { selectPos(3); }

void QZ_LayerItemWorkshop::onHelpClick(engine::Ref*) {
    if (QZ_LayerSmeltProduceHelp* help = QZ_LayerSmeltProduceHelp::create()) pushLayer(help, true);
}

void QZ_LayerItemWorkshop::onCloseClick(engine::Ref*) { popLayer(true); }

// Handles the four replies registered in the constructor. Information and draw replies redraw
// whatever their result; the replies to making and cancelling redraw only on result 1, so a
// refusal leaves the screen as it is.
void QZ_LayerItemWorkshop::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == kStoreInfoReply) return dirty();
    if (number == kStoreDrawReply) {
        // The reward popup depends on isRunning(), the redraw after it does not.
        if (isRunning()) addDrawReward(this, b);
        return dirty();
    }
    ReplyReader r(b);
    uint8_t result = 0;
    if (r.u8(result) && result == 1) dirty();
}

// Looks up a panel's node by its layout name without the slot's ending, with pos counted from 1.
// For another position or an unknown name it returns null, as it does for a member the layout did
// not fill.
engine::Node* QZ_LayerItemWorkshop::panelMember(int pos, const char* name) const {
    if (pos < 1 || pos > kSlots) return nullptr;
    const Panel& p = m_panels[pos - 1];
    const struct {
        const char* name;
        engine::Node* node;
    } members[] = {{"m_pItemNode", p.itemNode}, {"m_pProduceItemName", p.name}, {"m_pCurLevel", p.level},
                   {"m_pNeedTime", p.time},      {"m_pNeedMineral", p.mineral},  {"m_pNeedWood", p.wood},
                   {"m_pNeedAdhesive", p.adhesive}, {"m_pForgeProgress", p.progress},
                   {"m_pForgeProgressBack", p.back}, {"m_pSurplusTime", p.surplus}};
    for (const auto& m : members)
        if (std::string(name) == m.name) return m.node;
    return nullptr;
}

// Sorts a layout member into its slot's panel by base name plus ending: "m_pNeedTime" belongs to
// the first slot, "m_pNeedTime1" to the second and "m_pNeedTime2" to the third. Names are compared
// whole, so "m_pForgeProgress" does not also catch "m_pForgeProgressBack". The comma in the
// returns stores the node and then reports true.
bool QZ_LayerItemWorkshop::bindPanel(const std::string& name, engine::Node* node) {
    for (int i = 0; i < kSlots; ++i) {
        Panel& p = m_panels[i];
        const std::string s = kSuffixes[i];
        const struct {
            const char* base;
            engine::LabelTTF** field;
        } labels[] = {{"m_pProduceItemName", &p.name}, {"m_pCurLevel", &p.level},   {"m_pNeedTime", &p.time},
                      {"m_pNeedMineral", &p.mineral},  {"m_pNeedWood", &p.wood},    {"m_pNeedAdhesive", &p.adhesive},
                      {"m_pSurplusTime", &p.surplus}};
        for (const auto& l : labels)
            if (name == l.base + s) return engine::assignMember(*l.field, node), true;
        if (name == "m_pItemNode" + s) return engine::assignMember(p.itemNode, node), true;
        if (name == "m_pForgeProgressBack" + s) return engine::assignMember(p.back, node), true;
        if (name == "m_pForgeProgress" + s) return engine::assignMember(p.progress, node), true;
    }
    return false;
}

bool QZ_LayerItemWorkshop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMineralNum", engine::LabelTTF*, m_pMineralNum);
    QZ_BIND_MEMBER("m_pWoodNum", engine::LabelTTF*, m_pWoodNum);
    QZ_BIND_MEMBER("m_pAdhesiveNum", engine::LabelTTF*, m_pAdhesiveNum);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    // Unlike the panel members, these count from 1, so "m_pActive1" marks the first slot.
    QZ_BIND_MEMBER_ARRAY("m_pActive%d", engine::Node*, m_pActive, 1);
    // Tried after the screen's own members, and only for nodes whose target is this screen.
    if (target == this && bindPanel(memberName, node)) return true;
    return false;
}

engine::SEL_MenuHandler QZ_LayerItemWorkshop::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerItemWorkshop::onCloseClick);
    QZ_BIND_MENU("onHelpClick", QZ_LayerItemWorkshop::onHelpClick);
    // The first slot's forge and cancel handlers carry no number, while the selection handlers
    // below start at 1.
    QZ_BIND_MENU("onForgeClick", QZ_LayerItemWorkshop::onForgeClick);
    QZ_BIND_MENU("onForgeClick2", QZ_LayerItemWorkshop::onForgeClick2);
    QZ_BIND_MENU("onForgeClick3", QZ_LayerItemWorkshop::onForgeClick3);
    QZ_BIND_MENU("onCancelForgeClick", QZ_LayerItemWorkshop::onCancelForgeClick);
    QZ_BIND_MENU("onCancelForgeClick2", QZ_LayerItemWorkshop::onCancelForgeClick2);
    QZ_BIND_MENU("onCancelForgeClick3", QZ_LayerItemWorkshop::onCancelForgeClick3);
    QZ_BIND_MENU("onSelectPosClick1", QZ_LayerItemWorkshop::onSelectPosClick1);
    QZ_BIND_MENU("onSelectPosClick2", QZ_LayerItemWorkshop::onSelectPosClick2);
    QZ_BIND_MENU("onSelectPosClick3", QZ_LayerItemWorkshop::onSelectPosClick3);
    return nullptr;
}

// The buttons handled here are all menu items, so no control handler is offered.
engine::SEL_ControlHandler QZ_LayerItemWorkshop::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
