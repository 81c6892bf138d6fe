/*
 * Drives the evolution screen's tabs, type strip and server replies. init binds the layout, builds
 * the table and opens the generals tab; touching a cell then picks a type, while the chooser lists
 * hand back the owned object whose uid lands in m_selectedUID. Code that changes what the strip
 * lists sets m_index to 0 first, because onResetWnd reloads the table at that value alone. A
 * request sent by the evolve button ends in onServerMsgRecv, which puts a worn item back on its
 * general, opens a popup and schedules a redraw.
 */
#include "Game/General/QZ_LayerEvolution.h"

#include <string>

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/EvolutionIds.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeEvolutionUnit.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace evolution_ids;

namespace {

// Gives null for a null node and for an image that is not a sprite, so the callers' tests simply
// skip a tab whose picture cannot be swapped.
engine::Sprite* spriteOf(engine::Node* n) { return dynamic_cast<engine::Sprite*>(n); }

}  // namespace

QZ_LayerEvolution* QZ_LayerEvolution::create() {
    auto* screen = new QZ_LayerEvolution();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerEvolution::~QZ_LayerEvolution() {
    // Replies are cut off before anything is released, so none can arrive at a screen whose labels
    // and table are already gone.
    QZ_Replies::unregisterAll(this);
    // The table is also a child of m_pScroll and may live on after the release below, so its two
    // pointers back to this object are cleared first.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    engine::safeRelease(m_table);
    for (auto& pair : m_frames) {
        engine::safeRelease(pair[0]);
        engine::safeRelease(pair[1]);
    }
    engine::safeRelease(m_pEvolutBtn);
    engine::safeRelease(m_pLife);
    engine::safeRelease(m_pAttp);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pCost);
    engine::safeRelease(m_pAttr1);
    engine::safeRelease(m_pAttr2);
    engine::safeRelease(m_pCard);
    engine::safeRelease(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pTab);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pIconSize);
    engine::safeRelease(m_pSpriteCard);
    engine::safeRelease(m_pLabelStoneNum);
}

// The order matters: the layout has to be read before the tab pictures, the scroll node's size and
// the labels are used, and the table has to exist before the first onResetWnd, which fills it.
bool QZ_LayerEvolution::init() {
    if (!QZ_LayerWindow::init()) return false;
    EvolutionManager* evolution = EvolutionManager::getInstance();  // hears the replies first
    QZ_Replies::registerAll(this,
                            {general_ids::kItemEvolutionReply, general_ids::kGerEvolutionReply,
                             PreciousMsg::kDownOnekeyReply},
                            callfuncND_selector(QZ_LayerEvolution::onServerMsgRecv));
    // Calls back into onAssignCCBMemberVariable and the two selector resolvers below. A member the
    // layout does not name stays null, which is why later uses test for it.
    QZ_LayoutFile::readInto(this, kScreenLayout, this);
    for (int k = 0; k < kTabs; ++k) {
        if (!m_pTab[k]) continue;
        // selectTab and onResetWnd overwrite the picture of the normal image, so both original
        // frames are kept here. Without them a tab could not return to its unselected look.
        if (engine::Sprite* s = spriteOf(m_pTab[k]->getNormalImage())) engine::assignRetained(m_frames[k][0], s->displayFrame());
        if (engine::Sprite* s = spriteOf(m_pTab[k]->getSelectedImage())) engine::assignRetained(m_frames[k][1], s->displayFrame());
    }
    m_cellSize = engine::Size(kCellSide, kCellSide);
    const std::vector<uint16_t>& gers = evolution->getEvolutionGerList();
    // One cell size serves both tabs. It is measured on a sample unit for the first general type;
    // with no types, no unit or an empty size, the square default set above stays.
    if (!gers.empty()) {
        if (QZ_NodeEvolutionUnit* probe = QZ_NodeEvolutionUnit::create(gers.front(), false)) {
            const engine::Size size = probe->getSize();
            if (size.width > 0 && size.height > 0) m_cellSize = size;
        }
    }
    const engine::Size view = m_pScroll ? m_pScroll->getContentSize() : engine::Size();
    m_table = TableView::create(this, view);
    // This reference is held in addition to the one from m_pScroll, so m_table stays valid even
    // when the layout gave no scroll node to add it to.
    engine::safeRetain(m_table);
    m_table->setDirection(engine::ScrollViewDirection::Horizontal);
    m_table->setDelegate(this);
    m_table->setTouchEnabled(true);
    if (m_pScroll) m_pScroll->addChild(m_table);
    for (engine::LabelTTF* l : {m_pLife, m_pName, m_pAttp, m_pCost, m_pAttr1, m_pAttr2})
        if (l) l->setString("");
    // onGerClicked acts only while the item tab is current, so the flag is set to items first.
    // Starting from false, the call would do nothing and the generals tab would never get its
    // selected picture.
    m_isItem = true;
    onGerClicked(nullptr);
    // Called directly so that the strip, the first cell and the detail are filled before init
    // returns.
    onResetWnd();
    return true;
}

// The layout names the three tab buttons singly, but they land in one array indexed by Tab. A
// member added here also needs its release in the destructor.
bool QZ_LayerEvolution::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pEvolutBtn", engine::ControlButton*, m_pEvolutBtn);
    QZ_BIND_MEMBER("m_pLife", engine::LabelTTF*, m_pLife);
    QZ_BIND_MEMBER("m_pAttp", engine::LabelTTF*, m_pAttp);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pCost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("m_pAttr1", engine::LabelTTF*, m_pAttr1);
    QZ_BIND_MEMBER("m_pAttr2", engine::LabelTTF*, m_pAttr2);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    QZ_BIND_MEMBER("m_pGer", engine::MenuItemImage*, m_pTab[kTabGer]);
    QZ_BIND_MEMBER("m_pItem", engine::MenuItemImage*, m_pTab[kTabItem]);
    QZ_BIND_MEMBER("m_pLock", engine::MenuItemImage*, m_pTab[kTabLock]);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("IconSize", engine::Node*, m_pIconSize);
    QZ_BIND_MEMBER("m_pSpriteCard", engine::Sprite*, m_pSpriteCard);
    QZ_BIND_MEMBER("m_pLabelStoneNum", engine::LabelTTF*, m_pLabelStoneNum);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEvolution::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerEvolution::onCloseClicked);
    QZ_BIND_MENU("onGerClicked", QZ_LayerEvolution::onGerClicked);
    QZ_BIND_MENU("onItemClicked", QZ_LayerEvolution::onItemClicked);
    QZ_BIND_MENU("left", QZ_LayerEvolution::onLeft);
    QZ_BIND_MENU("right", QZ_LayerEvolution::onRight);
    QZ_BIND_MENU("onChooseClick", QZ_LayerEvolution::onChooseClick);
    QZ_BIND_MENU("onLockClick", QZ_LayerEvolution::onLockClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEvolution::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onEvolutClick", QZ_LayerEvolution::onEvolutClick);
    return nullptr;
}

// Looks a label up by its layout name; a name outside this list gives null.
engine::LabelTTF* QZ_LayerEvolution::getLabel(const char* member) const {
    const std::string name = member;
    if (name == "m_pLife") return m_pLife;
    if (name == "m_pAttp") return m_pAttp;
    if (name == "m_pName") return m_pName;
    if (name == "m_pCost") return m_pCost;
    if (name == "m_pAttr1") return m_pAttr1;
    if (name == "m_pAttr2") return m_pAttr2;
    if (name == "m_pLabelStoneNum") return m_pLabelStoneNum;
    return nullptr;
}

// ---------------------------------------------------------------- tabs, lock, strip

void QZ_LayerEvolution::selectTab(bool items) {
    m_isItem = items;
    // The old uid belongs to the other kind of object and must not survive the switch, since
    // setEvolutDetail looks it up among items or generals by m_isItem. Index 0 makes onResetWnd
    // reload the table, and a last index of -1 makes touchCell(0) count as a new choice.
    m_selectedUID = 0;
    m_index = 0;
    m_lastIndex = -1;
    const Tab chosen = items ? kTabItem : kTabGer, other = items ? kTabGer : kTabItem;
    // The chosen tab wears its selected frame as its normal picture and the other gets its normal
    // frame back. Changing one without the other would leave two tabs looking chosen.
    if (m_pTab[chosen] && m_frames[chosen][1])
        if (engine::Sprite* s = spriteOf(m_pTab[chosen]->getNormalImage())) s->setDisplayFrame(m_frames[chosen][1]);
    if (m_pTab[other] && m_frames[other][0])
        if (engine::Sprite* s = spriteOf(m_pTab[other]->getNormalImage())) s->setDisplayFrame(m_frames[other][0]);
    dirty();
}

void QZ_LayerEvolution::onGerClicked(engine::Ref*) {
    if (m_isItem) selectTab(false);
}

void QZ_LayerEvolution::onItemClicked(engine::Ref*) {
    if (!m_isItem) selectTab(true);
}

// Locking changes which types the strip holds, so the old index and object no longer fit and are
// dropped as in selectTab. The manager's type is set to 0 because a narrowed strip can be empty;
// touchCell is not called then, and no type stays chosen.
void QZ_LayerEvolution::onLockClick(engine::Ref*) {
    m_isLock = !m_isLock;
    m_index = 0;
    m_selectedUID = 0;
    m_lastIndex = -1;
    EvolutionManager::getInstance()->setSelectedTypeID(0);
    if (m_pName) m_pName->setString("");
    dirty();
}

// The current tab decides which chooser opens. Its pick comes back through resetGerID or
// resetItemID, not as a result here.
void QZ_LayerEvolution::onChooseClick(engine::Ref*) {
    if (!m_isItem) {
        if (QZ_NodeGerList* list = QZ_NodeGerList::create(kChooserMode, 0, 0)) pushLayer(list, true);
    } else if (QZ_LayerListEquipChange* list = QZ_LayerListEquipChange::create(kEquipChooser, 0, 0, 0, 0)) {
        pushLayer(list, true);
    }
}

void QZ_LayerEvolution::onCloseClicked(engine::Ref*) { popLayer(true); }

// A type stays when one of the player's objects of it has an affordable evolution. A locked strip
// is always narrowed: no comparison of a material's number with its item id decides to skip it.
void QZ_LayerEvolution::narrowStrip() {
    // Types are copied into a new list in their old order and swapped in at the end, so m_strip is
    // not changed while the loop walks it.
    std::vector<uint16_t> kept;
    for (uint16_t type : m_strip) {
        bool any = false;
        uint16_t material = 0, number = 0;
        if (!m_isItem) {
            engine::Array* gers = QZ_GerManager::getInstance()->getGerDataArray();
            for (unsigned i = 0; gers && i < gers->count() && !any; ++i) {
                auto* ger = dynamic_cast<GerData*>(gers->objectAtIndex(i));
                // The cost depends on the object's own rank as well as its type, so two generals
                // of one type can differ. The search ends at the first affordable one.
                any = ger && ger->getGerTypeID() == type && gerCost(ger, material, number) && affordable(material, number);
            }
        } else {
            ItemManager* items = ItemManager::getInstance();
            // Worn or not, equipment is looked up in these three lists. Once a match is found, the
            // inner condition also stops the lists that follow from being scanned.
            for (ItemArray* list : {items->equipArray1, items->equipArray2, items->equipArray3}) {
                for (unsigned i = 0; list && i < list->count() && !any; ++i) {
                    ItemData* item = list->itemAt(i);
                    any = item && item->getItemID() == type && itemCost(item, material, number) &&
                          affordable(material, number);
                }
            }
        }
        if (any) kept.push_back(type);
    }
    m_strip.swap(kept);
}

// Rebuilds the strip from the manager's full list each time, then narrows it, so unlocking brings
// the dropped types back.
void QZ_LayerEvolution::onResetWnd() {
    EvolutionManager* evolution = EvolutionManager::getInstance();
    m_strip = m_isItem ? evolution->getEvolutionItemList() : evolution->getEvolutionGerList();
    if (m_pTab[kTabLock] && m_frames[kTabLock][m_isLock ? 1 : 0])
        if (engine::Sprite* s = spriteOf(m_pTab[kTabLock]->getNormalImage()))
            s->setDisplayFrame(m_frames[kTabLock][m_isLock ? 1 : 0]);
    if (m_isLock) narrowStrip();
    // With another index the table is not reloaded, which keeps its scroll position. The slide
    // started by an earlier touchCell is stopped before the reload so that it does not go on
    // moving the new strip.
    if (m_index == 0 && m_table) {
        m_table->stopAllActions();
        m_table->unscheduleAllSelectors();
        m_table->reloadData();
        if (!m_strip.empty()) touchCell(0);
    }
    // Needed even after touchCell(0), which redraws the detail only when the index differs from
    // m_lastIndex.
    setEvolutDetail();
    if (m_pLabelStoneNum)
        m_pLabelStoneNum->setString(std::to_string(ItemManager::getInstance()->getItemEntityCount(kSubstitute)));
}

engine::Size QZ_LayerEvolution::cellSizeForTable(TableView*) { return m_cellSize; }

// The table sizes itself from m_strip, so the strip has to be rebuilt before reloadData runs.
unsigned QZ_LayerEvolution::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_strip.size()); }

TableViewCell* QZ_LayerEvolution::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the unit of its former index; left in place, it would be drawn
    // under the new one.
    cell->removeAllChildren();
    if (idx >= m_strip.size()) return cell;
    if (QZ_NodeEvolutionUnit* unit = QZ_NodeEvolutionUnit::create(m_strip[idx], m_isItem)) {
        // touchCell finds the unit again by this tag, which must equal the cell's index.
        unit->setTag(static_cast<int>(idx));
        unit->setPosition(engine::Point(m_cellSize.width * 0.5f, m_cellSize.height * 0.5f));
        unit->setActive(static_cast<int>(idx) == m_index);
        cell->addChild(unit);
    }
    return cell;
}

void QZ_LayerEvolution::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell) touchCell(static_cast<int>(cell->getIdx()));
}

void QZ_LayerEvolution::touchCell(int index) {
    // Covers an empty strip and an index that a narrowed strip no longer reaches; nothing is
    // changed then.
    if (!m_table || index < 0 || static_cast<size_t>(index) >= m_strip.size()) return;
    // Sets every unit the table currently gives a cell for, so the old highlight goes out as the
    // new one lights. Other cells get theirs from tableCellAtIndex, which compares with m_index.
    for (unsigned i = 0; i < m_strip.size(); ++i)
        if (TableViewCell* c = m_table->cellAtIndex(i))
            if (auto* unit = dynamic_cast<QZ_NodeEvolutionUnit*>(c->getChildByTag(static_cast<int>(i))))
                unit->setActive(static_cast<int>(i) == index);
    m_index = index;
    EvolutionManager::getInstance()->setSelectedTypeID(m_strip[static_cast<size_t>(index)]);
    const float w = m_table->getViewSize().width;
    const float cw = m_cellSize.width;
    const float length = static_cast<float>(m_strip.size()) * cw;
    // Centres the cell, then clamps so that no gap opens at either end. With a view of 400 and ten
    // cells of 100, index 5 gives 200 - 550 = -350. Index 0 gives 150, cut to 0. Index 9 gives
    // -750, whose right end lies at 250, so 150 is added back and the offset is -600. A strip that
    // fits the view is not moved.
    if (length > w) {
        const float x = m_table->getContentOffset().x;
        float to = x + (w * 0.5f - ((static_cast<float>(index) + 0.5f) * cw + x));
        if (to > 0) to = 0;
        if (to + length < w) to += w - (to + length);
        m_table->setContentOffsetInDuration(engine::Point(to, 0), kSlideSeconds);
    }
    // Touching the current cell again keeps the chosen object. A different cell drops it, because
    // that object belongs to the previous type.
    if (index != m_lastIndex) {
        m_lastIndex = index;
        m_selectedUID = 0;
        setEvolutDetail();
        showTypeName();
    }
}

// Sets only the label's text, with the plain type name; a type without a template gives an empty
// text.
void QZ_LayerEvolution::showTypeName() {
    if (!m_pName || m_index < 0 || static_cast<size_t>(m_index) >= m_strip.size()) return;
    const uint16_t type = m_strip[static_cast<size_t>(m_index)];
    std::string name;
    if (m_isItem) {
        if (ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(type)) name = t->getItemName();
    } else if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(type)) {
        name = t->getGerName();
    }
    m_pName->setString(name);
}

// The reward popup is given this as its callback.
void QZ_LayerEvolution::whenMoveOver(engine::Ref*) { showTypeName(); }

// The uid must be a general's and the generals tab current, since the detail is looked up by
// m_isItem. The strip and its index stay as they are.
void QZ_LayerEvolution::resetGerID(unsigned long long uid) {
    m_selectedUID = uid;
    setEvolutDetail();
}

void QZ_LayerEvolution::resetItemID(uint64_t uid) {
    m_selectedUID = uid;
    setEvolutDetail();
}

// ---------------------------------------------------------------- replies

void QZ_LayerEvolution::afterEvolution() {
    // Index 0 makes the delayed refresh reload the table, since an evolution can change which
    // types are affordable. Callers clear m_selectedUID beforehand, so the redraw does not show
    // the old object.
    m_index = 0;
    scheduleOnce(schedule_selector(QZ_LayerEvolution::onDelayDirty), kRefreshDelay);
    scheduleOnce(schedule_selector(QZ_LayerEvolution::onDelayDetail), kRefreshDelay);
}

void QZ_LayerEvolution::onDelayDirty(float) { dirty(); }
void QZ_LayerEvolution::onDelayDetail(float) { setEvolutDetail(); }

void QZ_LayerEvolution::putBackTakenOff() {
    if (!m_takenOffUID) return;
    QZ_TeamData::getInstance()->equipUpByItemUID(m_takenOffPos, m_takenOffUID);
    // Cleared so that a second refusal cannot put the same item on again.
    m_takenOffUID = 0;
}

// 10479: u64 the evolved general (0 nothing evolved). 10638: u64 the evolved item (0 nothing
// evolved), u64 the general it belongs to. 16217: u16 result (1 the gems are out).
void QZ_LayerEvolution::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Handled ahead of the rest because this reply starts with a u16, not a uid, and because it
    // continues the evolution: the press runs through the checks in onEvolutClick again.
    if (number == PreciousMsg::kDownOnekeyReply) {
        uint16_t result = 0;
        if (r.u16(result) && result == 1) onEvolutClick(nullptr, 0);
        return;
    }
    // Takes down the waiting message that onEvolutClick put up, before the uid is judged, so a
    // refusal clears it as well.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint64_t uid = 0;
    r.u64(uid);
    if (number == general_ids::kGerEvolutionReply) {
        if (uid == 0) return;
        m_selectedUID = 0;
        GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(uid);
        if (ger && scene) {
            if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::createGer(2, ger->getGerTypeID(), 1)) {
                popup->setTarget(this, callfuncO_selector(QZ_LayerEvolution::whenMoveOver));
                scene->addChild(popup, kPopupZOrder);
            }
        }
        afterEvolution();
        return;
    }
    if (number != general_ids::kItemEvolutionReply) return;
    if (uid == 0) {
        putBackTakenOff();
        return;
    }
    // The server accepted, so the remembered item must not be put back by a later refusal.
    m_takenOffUID = 0;
    m_selectedUID = 0;
    uint64_t gerUID = 0;
    r.u64(gerUID);
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    if (item) {
        // Restores the slot evolveItem saved and the owner the server named. An owner of 0 means
        // the item is worn by nobody, and the team is left alone.
        item->setItemPos(m_itemPos);
        item->setItemGerID(gerUID);
        if (gerUID != 0) {
            QZ_TeamData* team = QZ_TeamData::getInstance();
            const uint8_t pos = team->getGerPosByGerID(gerUID);
            const int li = team->getLiPosByGerID(gerUID);
            // A position below kPositions is a place in the line-up. Otherwise the general may be
            // a lieutenant, where -1 means it is not one either and the item is put on no team
            // position.
            if (pos < QZ_TeamData::kPositions)
                team->equipUpByItemUID(pos, uid);
            else if (li != -1)
                team->equipUpLiByItemUID(static_cast<unsigned char>(li), uid);
        }
        if (scene) {
            if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::createGer(1, item->getItemID(), 1)) {
                popup->setTarget(this, callfuncO_selector(QZ_LayerEvolution::whenMoveOver));
                scene->addChild(popup, kPopupZOrder);
            }
        }
    }
    afterEvolution();
}
