/*
 * Builds a popup of the items that can go into one slot and closes it when an equip reply arrives.
 * A refresh has a fixed order: look up the slot's present item, collect candidates for the kind of
 * list, order them, draw the slot's own row, then create or reload the table. The steps share
 * m_candidates, which collecting fills and the ordering and sorting steps rewrite in place. The
 * sort buttons reorder that array and reload without collecting again.
 */
#include "Game/Item/QZ_LayerListEquipChange.h"

#include <algorithm>
#include <vector>

#include "Common/PlatformHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
// The constructor registers the same handler for each number listed here, so a new equip request
// whose reply should close the list needs its reply number added.
const uint16_t kCloseReplies[] = {ItemMsg::kUpEquipReply, ItemMsg::kReinforcementsUpReply, RuneMsg::kEquipReply};
constexpr int32_t kKindReinforcement = ItemView::kRowReinforcement;
constexpr int32_t kKindEvolution = ItemView::kRowEvolution;
constexpr int32_t kKindRune = ItemView::kRowRuneChange;

bool worn(const ItemData* item) { return item->getItemGerID() != 0; }

// Puts the items into the array in that order (each held by a scratch array meanwhile).
void setOrder(engine::Array* items, const std::vector<ItemData*>& order) {
    // The array may hold the last reference to an item, so emptying it without this second holder
    // could destroy items that are about to be added back.
    engine::Array* held = engine::Array::create();
    for (ItemData* item : order) held->addObject(item);
    items->removeAllObjects();
    items->addObjectsFromArray(held);
}

std::vector<ItemData*> itemsOf(const engine::Array* items) {
    std::vector<ItemData*> out;
    out.reserve(items->count());
    for (engine::Ref* r : *items) out.push_back(static_cast<ItemData*>(r));
    return out;
}

// Moves the worn items of the array to its end (front), keeping both groups' order.
void partitionWorn(engine::Array* items, bool wornFirst) {
    std::vector<ItemData*> order = itemsOf(items);
    // The group for which the test is true goes first. With wornFirst false, worn A, unworn B,
    // worn C become B, A, C.
    std::stable_partition(order.begin(), order.end(), [&](ItemData* i) { return worn(i) == wornFirst; });
    setOrder(items, order);
}
}  // namespace

QZ_LayerListEquipChange* QZ_LayerListEquipChange::create(int32_t subType, uint8_t itemPos, uint64_t currentItemUID,
                                                         uint64_t gerUID, uint8_t runeType) {
    QZ_LayerListEquipChange* list = new QZ_LayerListEquipChange();
    return engine::autoreleasedIfInit(list, list->init(subType, itemPos, currentItemUID, gerUID, runeType));
}

// The area name given to the base is provisional: init picks the final one before the layout is
// read.
QZ_LayerListEquipChange::QZ_LayerListEquipChange() : QZ_LayerItemRowList("SubItemPositionSign") {
    for (uint16_t number : kCloseReplies)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerListEquipChange::onServerMsgRecv), this);
}

QZ_LayerListEquipChange::~QZ_LayerListEquipChange() {
    // The socket manager knows this object as a reply target, so it has to be removed before the
    // object is gone. The check skips this when the socket client no longer exists.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // There is one release for each node bound in onAssignCCBMemberVariable, so a newly bound
    // member needs its own line here.
    engine::safeRelease(m_pEquip);
    engine::safeRelease(m_pItemLevelMenuItem);
    engine::safeRelease(m_pItemRankMenuItem);
    engine::safeRelease(m_pItemStarMenuItem);
    engine::safeRelease(m_pSelectNode);
    engine::safeRelease(m_pItemLevelLabel);
    engine::safeRelease(m_pSelectTitleLabel);
}

bool QZ_LayerListEquipChange::init(int32_t subType, uint8_t itemPos, uint64_t currentItemUID, uint64_t gerUID,
                                   uint8_t runeType) {
    if (!QZ_LayerWindow::init()) return false;
    setSubType(subType);
    setItemPos(itemPos);
    setGerUID(gerUID);
    setRuneType(runeType);
    m_currentItemUID = currentItemUID;
    engine::log("QZ_LayerListEquipChange::init type=%d, itemPos=%d, itemUID=%llu, gerUID=%llu", subType, itemPos,
                static_cast<unsigned long long>(currentItemUID), static_cast<unsigned long long>(gerUID));
    // This has to be set before readLayouts, because the table area is bound by this name. The
    // choice rests on the UID passed in; a different item found later by onResetWnd does not move
    // the table.
    m_areaName = currentItemUID ? "SubItemPositionSign" : "SubItemPositionSign2";
    readLayouts(kLayout);
    if (m_pArea) PlatformHelper::convertScollerViewSuitable(m_pArea);
    if (m_pEquip) m_pEquip->setPositionY(m_pEquip->getPositionY() + PlatformHelper::extraHeightIn(m_pEquip->getParent()));
    for (engine::ControlButton* b : {m_pItemLevelMenuItem, m_pItemRankMenuItem, m_pItemStarMenuItem})
        if (b) b->setZoomOnTouchDown(false);
    // The first refresh also creates the table, so it has to follow the layout binding and the
    // adjustment of the area.
    onResetWnd();
    return true;
}

void QZ_LayerListEquipChange::onResetWnd() {
    // The defaults are a hidden sort bar and a visible title. They are set before collecting
    // because collectCandidates swaps them for the slots that can be sorted.
    if (m_pSelectNode) m_pSelectNode->setVisible(false);
    if (m_pSelectTitleLabel) m_pSelectTitleLabel->setVisible(true);
    // A reinforcement list carries a position number in m_gerUID, not a general's UID, so a
    // line-up lookup would search for the wrong thing. It keeps the UID given at creation.
    if (m_subType != kKindReinforcement) readCurrentItem();
    collectCandidates();
    if (m_subType != kKindReinforcement) {
        std::vector<ItemData*> order = itemsOf(m_candidates);
        // The reinforce item is offered by the reinforcement kind alone. The remaining items keep
        // their order.
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [](ItemData* i) { return i->getItemID() == ItemID::kReinforceItem; }),
                    order.end());
        setOrder(m_candidates, order);
    }
    if (m_subType == kKindReinforcement) {
        orderReinforcements();
    } else {
        orderCandidates();
        // The slot's own row borrows the bag's look for equipment and treasures, while other kinds
        // use their own row mode: subType 5 becomes kRowEquipBag, subType 19 stays 19.
        int32_t mode = m_subType >= 4 && m_subType <= 6 ? ItemView::kRowEquipBag
                       : m_subType == ItemView::kRowChangeTreasure ? ItemView::kRowTreasureBag
                                                                   : m_subType;
        showCurrentRow(mode);
    }
    // A visible bar means collectCandidates filled a sortable slot. Each refresh therefore starts
    // again from the star order, whatever button was pressed before.
    if (m_pSelectNode && m_pSelectNode->isVisible()) {
        selectSortButton(kSortStar);
        sortItem(kSortStar);
    }
    // The table is made or reloaded last, when m_candidates has its final order.
    if (!m_table) createTable(false);
    else reloadTable();
}

// The slot's item as the line-up has it now: a line-up general's slot 1 to 9 or 11, or a
// lieutenant's equipment 1 to 3; nothing found keeps the value given at creation.
void QZ_LayerListEquipChange::readCurrentItem() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    uint8_t pos = team->getGerPosByGerID(m_gerUID);
    ItemData* item = nullptr;
    // A position at or beyond kPositions means the general is not in the line-up, so it must not
    // index getTeamPos. The lieutenants are searched for the general's ID instead.
    if (pos >= QZ_TeamData::kPositions) {
        for (LieutenantData* li : team->m_pLieutenantArray) {
            if (!li || !li->getGer() || li->getGer()->getGerID() != m_gerUID) continue;
            item = li->getEquip(m_itemPos);
            break;
        }
    } else if ((m_itemPos >= 1 && m_itemPos <= 9) || m_itemPos == 11) {
        item = team->getTeamPos(pos)->getItem(m_itemPos);
    }
    if (item) m_currentItemUID = item->getItemUID();
}

void QZ_LayerListEquipChange::collectCandidates() {
    // Emptying first keeps a second refresh from listing items twice. The special kinds below
    // return early, so only equipment and treasure lists reach the choice by m_itemPos and the
    // sort bar.
    m_candidates->removeAllObjects();
    ItemManager* items = ItemManager::getInstance();
    if (m_subType == kKindReinforcement) {
        for (ItemData* item : *items->itemDataArray)
            if (item->getItemID() == ItemID::kReinforceItem) m_candidates->addObject(item);
        return;
    }
    if (m_subType == kKindRune) {
        QZ_RuneData* runes = QZ_RuneData::getInstance();
        for (ItemData* item : *items->itemDataArray) {
            const ItemTemplete* t = items->findItemTemplete(item->getItemID());
            if (!t || t->getItemType() != ITEM_TYPE_RUNE) continue;
            // Rune type 0 accepts every rune without a config lookup. With type 3, a rune stays
            // only if its config exists and also says 3.
            if (m_runeType != 0) {
                const RuneBaseConfig* config = runes->getBaseConfig(item->getItemID());
                if (!config || config->runeType != m_runeType) continue;
            }
            m_candidates->addObject(item);
        }
        return;
    }
    if (m_subType == kKindEvolution) {
        uint16_t wanted = EvolutionManager::getInstance()->getSelectedTypeID();
        ItemArray* lists[] = {items->equipArray1, items->equipArray2, items->equipArray3};
        unsigned longest = 0;
        // The three lists are walked side by side, up to the longest. With lengths 2, 1 and 3 the
        // visits are first items of lists 1, 2, 3, second items of lists 1 and 3, then the third
        // of list 3.
        for (ItemArray* list : lists) longest = std::max(longest, list->count());
        for (unsigned i = 0; i < longest; ++i)
            for (ItemArray* list : lists)
                if (i < list->count() && list->itemAt(i)->getItemID() == wanted) m_candidates->addObject(list->itemAt(i));
        // Worn copies lead here, unlike in the other kinds. orderCandidates leaves this order
        // alone, so the slot's item also stays listed if it has the wanted ID.
        partitionWorn(m_candidates, true);
        return;
    }
    ItemArray* source = nullptr;
    // Slots 1 to 3 have an equipment list each; 4 to 6 ask the manager what this general can wear.
    // Any other position leaves source null and the list empty.
    switch (m_itemPos) {
        case 1: source = items->equipArray1; break;
        case 2: source = items->equipArray2; break;
        case 3: source = items->equipArray3; break;
        case 4: case 5: case 6: source = items->getCanEquipTreaArray(m_gerUID, m_itemPos); break;
        default: break;
    }
    // The items are copied over, so that later sorting and removal change m_candidates and not the
    // manager's list.
    if (source)
        for (ItemData* item : *source) m_candidates->addObject(item);
    if (m_itemPos >= 1 && m_itemPos <= 6) {
        if (m_pSelectNode) m_pSelectNode->setVisible(true);
        if (m_pSelectTitleLabel) m_pSelectTitleLabel->setVisible(false);
    }
    // These slots are sorted by star or rank only, so the level button and its label go.
    if (m_itemPos >= 4 && m_itemPos <= 6) {
        if (m_pItemLevelMenuItem) m_pItemLevelMenuItem->setVisible(false);
        if (m_pItemLevelLabel) m_pItemLevelLabel->setVisible(false);
    }
}

void QZ_LayerListEquipChange::orderReinforcements() {
    ItemData* current = nullptr;
    for (engine::Ref* r : *m_candidates)
        if (static_cast<ItemData*>(r)->getItemUID() == m_currentItemUID) current = static_cast<ItemData*>(r);
    // The partition refills the array with the same objects, so the pointer found above still
    // matches when it is removed.
    partitionWorn(m_candidates, false);
    if (current) m_candidates->removeObject(current);
    if (!m_pEquip) return;
    if (m_currentItemUID == 0) {
        m_pEquip->setVisible(false);
        return;
    }
    m_noticeItemUID = 0;
    // Without this, each refresh would lay another row over the previous one.
    m_pEquip->removeAllChildren();
    QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(ItemView::kRowEquipBag, m_currentItemUID, ItemView::kNodeItemEquiped);
    if (row) {
        // For this kind the low byte of m_gerUID is the position itself: a value of 8 gives form
        // position 8.
        row->setFormPos(static_cast<uint8_t>(m_gerUID & 0xFF));
        m_pEquip->addChild(row);
    }
    m_pEquip->setVisible(true);
}

// The notice rules may recommend a better item for the general holding the slot's item; it goes
// first, ahead of the initial sort, which then places it by its keys like any other row.
void QZ_LayerListEquipChange::orderCandidates() {
    if (m_currentItemUID != 0) {
        m_noticeItemUID = 0;
        ItemData* current = ItemManager::getInstance()->findItemData(m_currentItemUID);
        GerData* holder = current ? QZ_GerManager::getInstance()->getGerDataByUID(current->getItemGerID()) : nullptr;
        // Zero stands for no recommendation, both in the loop below and in makeRow, so the UID is
        // cleared first and replaced only when the notice check reports something.
        uint64_t better = 0;
        if (current && holder && NodeNotice::ItemHasNodeNotice(current, holder, better) != 0) m_noticeItemUID = better;
    }
    // The evolution kind keeps its collected order, but the UID set above can still mark one of
    // its rows as recommended.
    if (m_subType == kKindEvolution) return;
    std::vector<ItemData*> kept, side;
    int recommended = -1;
    for (engine::Ref* r : *m_candidates) {
        ItemData* item = static_cast<ItemData*>(r);
        // UID 0 means an empty slot, in which case nothing is left out.
        if (item->getItemUID() == m_currentItemUID && m_currentItemUID != 0) continue;
        // This is tested before the worn state, so a recommended item worn by another general
        // stays in the front group instead of joining the worn ones.
        if (m_noticeItemUID != 0 && item->getItemUID() == m_noticeItemUID) {
            recommended = static_cast<int>(kept.size());
            kept.push_back(item);
        } else if (worn(item)) {
            side.push_back(item);
        } else {
            kept.push_back(item);
        }
    }
    kept.insert(kept.end(), side.begin(), side.end());
    // The worn items were appended behind, so the index still holds. With index 2, A, B, R, C
    // become R, A, B, C; index 0 is already in front and -1 means not found.
    if (recommended > 0) std::rotate(kept.begin(), kept.begin() + recommended, kept.begin() + recommended + 1);
    setOrder(m_candidates, kept);
}

void QZ_LayerListEquipChange::showCurrentRow(int32_t mode) {
    if (!m_pEquip) return;
    if (m_currentItemUID == 0) {
        m_pEquip->setVisible(false);
        return;
    }
    // The old row goes first. If no new row can be made, the holder is still shown, but empty.
    m_pEquip->removeAllChildren();
    if (QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(mode, m_currentItemUID, ItemView::kNodeItemEquiped))
        m_pEquip->addChild(row);
    m_pEquip->setVisible(true);
}

QZ_NodeItemUnit* QZ_LayerListEquipChange::makeRow(ItemData* item, unsigned) {
    // The recommended item gets the marked form of the row, created from its UID; other rows are
    // created from the item itself.
    QZ_NodeItemUnit* row = m_noticeItemUID != 0 && item->getItemUID() == m_noticeItemUID
                               ? QZ_NodeItemUnit::create(m_subType, m_noticeItemUID, ItemView::kNodeItemRecommend)
                               : QZ_NodeItemUnit::create(m_subType, item);
    if (row && m_subType == kKindReinforcement) row->setFormPos(static_cast<uint8_t>(m_gerUID & 0xFF));
    return row;
}

// The keys, all unsigned and larger first, after the worn state (unworn first). Items equal on
// every key keep no guaranteed order.
void QZ_LayerListEquipChange::sortItem(uint8_t key) {
    if (m_candidates->count() <= 1) return;
    ItemManager* items = ItemManager::getInstance();
    struct Keyed {
        ItemData* item;
        bool worn;
        uint32_t keys[4];
    };
    std::vector<Keyed> rows;
    rows.reserve(m_candidates->count());
    for (engine::Ref* r : *m_candidates) {
        ItemData* item = static_cast<ItemData*>(r);
        const ItemTemplete* t = items->findItemTemplete(item->getItemID());
        // An item without a template counts as 0 stars and so falls behind the others of its worn
        // group in the star order.
        uint32_t star = t ? t->getItemStar() : 0, rank = item->getItemRank(), level = item->getItemLevel();
        Keyed k{item, worn(item), {star, rank, level, item->getItemID()}};
        // For star 5, rank 2, level 30 the leading keys are 5, 2, 30 by star, 2, 5, 30 by rank and
        // 30, 5, 2 by level. The item ID stays last as the tie-breaker.
        if (key == kSortRank) std::swap(k.keys[0], k.keys[1]);
        else if (key != kSortStar) k.keys[0] = level, k.keys[1] = star, k.keys[2] = rank;
        rows.push_back(k);
    }
    std::sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
        // The worn state outweighs every key: an unworn level 1 item stands above a worn level 80
        // one.
        if (a.worn != b.worn) return !a.worn;
        for (int i = 0; i < 4; ++i)
            if (a.keys[i] != b.keys[i]) return a.keys[i] > b.keys[i];
        // Equal rows must compare as false both ways, as std::sort requires a strict ordering.
        return false;
    });
    std::vector<ItemData*> order;
    order.reserve(rows.size());
    for (const Keyed& k : rows) order.push_back(k.item);
    setOrder(m_candidates, order);
}

engine::ControlButton* QZ_LayerListEquipChange::getSortButton(SortKey key) const {
    // Any key other than star and rank yields the level button. The result is null if the layout
    // did not bind that button, so callers check it.
    return key == kSortStar ? m_pItemStarMenuItem : key == kSortRank ? m_pItemRankMenuItem : m_pItemLevelMenuItem;
}

void QZ_LayerListEquipChange::selectSortButton(SortKey key) {
    for (SortKey k : {kSortStar, kSortRank, kSortLevel})
        if (engine::ControlButton* b = getSortButton(k)) b->setSelected(k == key);
}

void QZ_LayerListEquipChange::sortAndReload(SortKey key) {
    selectSortButton(key);
    sortItem(key);
    // The rows are built from m_candidates, so the reload has to follow the sort.
    reloadTable();
}

// Pressing the same button again repeats the same descending order; the direction does not flip.
void QZ_LayerListEquipChange::onItemStarClick(engine::Ref*, unsigned int) { sortAndReload(kSortStar); }
void QZ_LayerListEquipChange::onItemRankClick(engine::Ref*, unsigned int) { sortAndReload(kSortRank); }
void QZ_LayerListEquipChange::onItemLevelClick(engine::Ref*, unsigned int) { sortAndReload(kSortLevel); }

void QZ_LayerListEquipChange::onCloseClicked(engine::Ref*, unsigned int) {
    engine::log("onCloseClicked");
    popLayer(true);
}

// The store, registered long before, has applied the reply; whatever its result the list closes.
// Closing unlinks the list at once and destroys it after the frame, so the dispatch finishes first.
void QZ_LayerListEquipChange::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Only the message number is read here, for the log; the rest of the reply is not looked at.
    static_cast<SocketResponse*>(data)->startReading(number);
    engine::log("QZ_LayerListEquipChange reply %d", number);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // A further reply can arrive after the list was unlinked but before it is destroyed. Without a
    // parent it must not pop a second time.
    if (getParent()) popLayer(true);
}

bool QZ_LayerListEquipChange::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    // The base class gets each name first. A node missing from the layout leaves its member null,
    // which is why the code tests these pointers before use.
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("equip", engine::Node*, m_pEquip);
    QZ_BIND_MEMBER("m_pItemLevelMenuItem", engine::ControlButton*, m_pItemLevelMenuItem);
    QZ_BIND_MEMBER("m_pItemRankMenuItem", engine::ControlButton*, m_pItemRankMenuItem);
    QZ_BIND_MEMBER("m_pItemStarMenuItem", engine::ControlButton*, m_pItemStarMenuItem);
    QZ_BIND_MEMBER("m_pSelectNode", engine::Node*, m_pSelectNode);
    QZ_BIND_MEMBER("m_pItemLevelLabel", engine::LabelTTF*, m_pItemLevelLabel);
    QZ_BIND_MEMBER("m_pSelectTitleLabel", engine::LabelTTF*, m_pSelectTitleLabel);
    return false;
}

engine::SEL_MenuHandler QZ_LayerListEquipChange::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    // The buttons of this layout are bound as controls in the resolver below, so no menu handler
    // is offered.
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListEquipChange::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerListEquipChange::onCloseClicked);
    QZ_BIND_CONTROL("onItemStarClick", QZ_LayerListEquipChange::onItemStarClick);
    QZ_BIND_CONTROL("onItemRankClick", QZ_LayerListEquipChange::onItemRankClick);
    QZ_BIND_CONTROL("onItemLevelClick", QZ_LayerListEquipChange::onItemLevelClick);
    return nullptr;
}
