/*
 * Shows the fragment stacks that can be composed into generals as a scrolling list, with counts of
 * the common pieces and a remembered auto-merge switch. The list is a sorted, retained snapshot of
 * the item store; the table reads it by index through the data source methods, so the snapshot is
 * rebuilt before each reload. onResetWnd is the refresh path: it rebuilds, reloads while keeping
 * the scroll position, then redraws the counts. Compose replies arrive through the reply registry
 * and end in a reward popup, whose callback calls dirty().
 */
#include "Game/General/QZ_LayerGerUnion.h"

#include <algorithm>
#include <string>

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Login/LoginIds.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"

namespace {

// Index k here feeds m_pPieceNum[k], which getCountLabel addresses as star k + 3, so the order
// must stay in step with the label bindings.
constexpr uint16_t kCommonPieces[3] = {21141, 21142, 21143};
constexpr int kUnitTag = 1;
constexpr int kPopupZOrder = 4;

// A missing image and one that is not a sprite both give null, because dynamic_cast passes null
// through; callers test the result once.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

// A stack's place in the order, computed once per sort.
struct Key {
    // Borrowed: the reference is taken only when the sorted stacks are copied into m_list.
    ItemData* item;
    bool mergeable;
    uint16_t composed;  // the general type it composes into
    uint16_t number;
    int star;           // of that general
};

}  // namespace

QZ_LayerGerUnion* QZ_LayerGerUnion::create() {
    auto* screen = new QZ_LayerGerUnion();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGerUnion::~QZ_LayerGerUnion() {
    QZ_Replies::unregisterAll(this);
    // The scroll node also holds the table as its child, so the table can outlive the release
    // below. Clearing both pointers first keeps it from calling back into a destroyed screen.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    engine::safeRelease(m_table);
    clearList();
    engine::safeRelease(m_pPreson);
    engine::safeRelease(m_pUnion);
    engine::safeRelease(m_pListCmd);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pNowShow);
    QZ_RELEASE_MEMBER_ARRAY(m_pPieceNum);
    engine::safeRelease(m_pNodeGer);
    engine::safeRelease(m_pGerNumber);
    engine::safeRelease(m_pNodePiece);
    engine::safeRelease(m_pSelectAllMenuItem);
}

// The switch starts as the negation of the stored value, so that pressing it once puts both back
// to the stored value and draws it.
bool QZ_LayerGerUnion::init() {
    if (!QZ_LayerWindow::init()) return false;
    ItemManager::getInstance();  // registered first: the store composes before the screen shows it
    QZ_Replies::registerAll(this, {ItemMsg::kCompoundReply, ItemMsg::kCompoundAllReply},
                            callfuncND_selector(QZ_LayerGerUnion::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pListCmd) m_pListCmd->setVisible(false);
    // This button stands for the page already open: it cannot be pressed, and the normal and
    // disabled images are hidden so that the selected one shows.
    if (m_pUnion) {
        m_pUnion->setEnabled(false);
        if (m_pUnion->getNormalImage()) m_pUnion->getNormalImage()->setVisible(false);
        if (m_pUnion->getDisabledImage()) m_pUnion->getDisabledImage()->setVisible(false);
        if (m_pUnion->getSelectedImage()) m_pUnion->getSelectedImage()->setVisible(true);
    }
    // The list and the cell size are both set before the table exists, since the table is given
    // this screen as its data source on creation.
    getListAndSort();
    // Built only to measure a row and never added to a parent; each cell then reports this one
    // size.
    if (QZ_LayerItemUnionUnit* probe = QZ_LayerItemUnionUnit::create()) m_cellSize = probe->getContentSize();
    if (m_pScrollSize) {
        PlatformHelper::convertScollerViewSuitable(m_pScrollSize);
        m_table = TableView::create(this, m_pScrollSize->getContentSize());
        engine::safeRetain(m_table);
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScrollSize->addChild(m_table);
    }
    m_autoSelectAll = !engine::SettingsStore::getInstance()->getBoolForKey(LoginKeys::kAutoMergeGerFragment);
    onSelectAllClick(nullptr);
    onResetWnd();
    return true;
}

bool QZ_LayerGerUnion::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("Preson", engine::MenuItemImage*, m_pPreson);
    QZ_BIND_MEMBER("Union", engine::MenuItemImage*, m_pUnion);
    QZ_BIND_MEMBER("listcmd", engine::Node*, m_pListCmd);
    QZ_BIND_MEMBER("scrollsize2", engine::Node*, m_pScrollSize);
    QZ_BIND_MEMBER("now_show_node", engine::LabelTTF*, m_pNowShow);
    QZ_BIND_MEMBER("m_pComonGerPiece3Num", engine::LabelTTF*, m_pPieceNum[0]);
    QZ_BIND_MEMBER("m_pComonGerPiece4Num", engine::LabelTTF*, m_pPieceNum[1]);
    QZ_BIND_MEMBER("m_pComonGerPiece5Num", engine::LabelTTF*, m_pPieceNum[2]);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    QZ_BIND_MEMBER("m_pGerNumber", engine::Node*, m_pGerNumber);
    QZ_BIND_MEMBER("nodePiece", engine::Node*, m_pNodePiece);
    QZ_BIND_MEMBER("m_pSelectAllMenuItem", engine::MenuItemImage*, m_pSelectAllMenuItem);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerUnion::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("OnClickPreson", QZ_LayerGerUnion::OnClickPreson);
    QZ_BIND_MENU("onSelectAllClick", QZ_LayerGerUnion::onSelectAllClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerUnion::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Star 3 maps to slot 0 and star 5 to slot 2; any other star gives null.
engine::LabelTTF* QZ_LayerGerUnion::getCountLabel(int star) const {
    return star >= 3 && star <= 5 ? m_pPieceNum[star - 3] : nullptr;
}

// ---------------------------------------------------------------- the list

void QZ_LayerGerUnion::clearList() {
    for (ItemData* item : m_list) engine::safeRelease(item);
    m_list.clear();
}

// Stacks that make a general first, by the general they make; then by number (more first), the
// made general's star (higher first) and its type.
int QZ_LayerGerUnion::getListAndSort() {
    // Works on keys first and replaces m_list only after the sort. The result is the number of
    // stacks kept, not the number of fragments.
    ItemManager* items = ItemManager::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    std::vector<Key> keys;
    for (ItemData* item : *items->gerPieceArray) {
        // Empty entries and used-up stacks are dropped here, so m_list holds no null items.
        if (!item || item->getItemNumber() == 0) continue;
        const ItemTemplete* t = items->findItemTemplete(item->getItemID());
        // A stack without a template gets type 0, and one whose general is unknown gets star 0;
        // both stay in the list.
        const uint16_t composed = t ? t->getComposeItemID() : 0;
        const GerTemplete* g = gers->getGerTempleteByID(composed);
        keys.push_back({item, items->getCanComposGerNumByType(item) > 0, composed, item->getItemNumber(),
                        g ? g->getGerStar() : 0});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.mergeable != b.mergeable) return a.mergeable;
        // Number and star are ignored among mergeable stacks. Mergeable types 30 and 20, with
        // unmergeable stacks of 9 and 12 pieces, come out as 20, 30, 12 pieces, 9 pieces. Full
        // ties keep the store's order because the sort is stable.
        if (a.mergeable) return a.composed < b.composed;
        if (a.number != b.number) return a.number > b.number;
        if (a.star != b.star) return a.star > b.star;
        return a.composed < b.composed;
    });
    clearList();
    for (const Key& k : keys) {
        // One reference per entry, given back by clearList, keeps a stack valid for the table even
        // if the store drops it before the next rebuild.
        k.item->retain();
        m_list.push_back(k.item);
    }
    return static_cast<int>(m_list.size());
}

void QZ_LayerGerUnion::onResetWnd() {
    getListAndSort();
    if (m_table) {
        // Only x is tested: kNoOffset there means no scroll position has been recorded, so a plain
        // reload is enough.
        if (m_savedOffset.x == kNoOffset) {
            m_table->reloadData();
        } else {
            engine::Point offset = m_savedOffset;
            // Reloading and setting the offset can both report a scroll. The flag stops
            // scrollViewDidScroll from overwriting the saved position with those intermediate
            // values.
            m_restoring = true;
            m_table->reloadData();
            // The row count may have changed since the offset was saved, so it is clamped to the
            // range from start to top. With start -600 and top 400, a saved -700 becomes -600, 450
            // becomes 400 and -250 stays.
            const float start = m_table->getContentOffset().y;
            const float top = m_pScrollSize ? m_pScrollSize->getContentSize().height : 0;
            if (offset.y < start) offset.y = start;
            else if (offset.y > top) offset.y = top;
            m_table->setContentOffset(offset, false);
            m_restoring = false;
            // Read back from the table, so the next refresh begins from the position actually in
            // effect.
            m_savedOffset = m_table->getContentOffset();
        }
    }
    // Counts stacks, not the fragments inside them.
    if (m_pNowShow) m_pNowShow->setString(std::to_string(m_list.size()));
    ItemManager* items = ItemManager::getInstance();
    for (int k = 0; k < 3; ++k)
        if (m_pPieceNum[k]) m_pPieceNum[k]->setString(std::to_string(items->getItemEntityCount(kCommonPieces[k])));
    if (m_pNodeGer) m_pNodeGer->setVisible(items->getCanComposGerNum() != 0);
}

void QZ_LayerGerUnion::scrollViewDidScroll(engine::ScrollView*) {
    // The null test covers a scroll reported before init has stored the table.
    if (!m_restoring && m_table) m_savedOffset = m_table->getContentOffset();
}

engine::Size QZ_LayerGerUnion::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGerUnion::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_list.size()); }

TableViewCell* QZ_LayerGerUnion::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    // An index past the end gives a null item, which is still handed to the unit, so the table
    // gets a cell either way.
    ItemData* item = idx < m_list.size() ? m_list[idx] : nullptr;
    if (cell) {
        // A recycled cell keeps its unit and only changes data. A cell without a tagged unit is
        // emptied and given a new one below.
        if (auto* unit = dynamic_cast<QZ_LayerItemUnionUnit*>(cell->getChildByTag(kUnitTag))) {
            unit->setData(item);
            return cell;
        }
        cell->removeAllChildren();
    } else {
        cell = TableViewCell::create();
    }
    if (QZ_LayerItemUnionUnit* unit = QZ_LayerItemUnionUnit::create()) {
        unit->setTag(kUnitTag);
        unit->setPosition(engine::Point(m_cellSize.width * 0.5f, m_cellSize.height * 0.5f));
        unit->setData(item);
        cell->addChild(unit);
    }
    return cell;
}

// ---------------------------------------------------------------- buttons and replies

void QZ_LayerGerUnion::onSelectAllClick(engine::Ref*) {
    // Also run once by init: a stored true is loaded as false, flipped to true here, drawn and
    // written back unchanged.
    m_autoSelectAll = !m_autoSelectAll;
    // The on and off looks are borrowed from the item's selected and disabled images and set as
    // its normal frame. If no frame is found the picture stays, but the setting is still saved.
    if (m_pSelectAllMenuItem)
        if (engine::SpriteFrame* frame = frameOf(m_autoSelectAll ? m_pSelectAllMenuItem->getSelectedImage()
                                                                 : m_pSelectAllMenuItem->getDisabledImage()))
            m_pSelectAllMenuItem->setNormalSpriteFrame(frame);
    engine::SettingsStore::getInstance()->setBoolForKey(LoginKeys::kAutoMergeGerFragment, m_autoSelectAll);
}

void QZ_LayerGerUnion::OnClickPreson(engine::Ref*) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(0, 0, 1)) replaceLayer(list, false);
}

// Called by the reward popup. The reply handler leaves the list alone, so the refresh is requested
// from here.
void QZ_LayerGerUnion::onOverClick(engine::Ref*) { dirty(); }

void QZ_LayerGerUnion::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == ItemMsg::kCompoundReply) sc_item_compound(b, false);
    else if (number == ItemMsg::kCompoundAllReply) sc_item_compound(b, true);
}

// 10632: u8 result; when 1, u16 the fragment. 10642: the same, then u16 the generals made.
void QZ_LayerGerUnion::sc_item_compound(SerBuffer* b, bool all) {
    // Done before the result is read, so messages are cleared for a refused request too.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(b);
    uint8_t result = 0;
    // A single compose carries no count, so the popup shows 1 unless the compose-all reply
    // supplies its own number.
    uint16_t piece = 0, count = 1;
    // The reads must follow the wire order, and short-circuiting stops at the first failure: a
    // refusal or a truncated reply ends here without a popup.
    if (!r.u8(result) || result != 1 || !r.u16(piece)) return;
    if (all && !r.u16(count)) return;
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(piece);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!t || !scene) return;
    if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::createGer(2, t->getComposeItemID(), count)) {
        popup->setTarget(this, callfuncO_selector(QZ_LayerGerUnion::onOverClick));
        // Added to the running scene rather than to this page, which is why the scene was checked
        // above.
        scene->addChild(popup, kPopupZOrder);
    }
}
