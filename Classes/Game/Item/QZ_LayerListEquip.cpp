/*
 * Shows the equipment bag as a table with two tabs, one for equipment and one for fragments. Tab
 * switches and the closing of a reward popup mark the window dirty, and onResetWnd then sorts,
 * counts, reloads the table and refreshes the labels. The table callbacks build rows from the
 * manager's arrays, using the tab and the row count kept here. The scroll place is recorded as the
 * player moves the list and put back after a reload, with m_restoring keeping the window's own
 * reloads from being taken for the player's scrolling. Compose replies only open the popup; the
 * redraw follows when it reports back.
 */
#include "Game/Item/QZ_LayerListEquip.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Login/LoginIds.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

// Shared by all instances: the row count of the latest redraw, from which the next one works out
// how many rows vanished.
int QZ_LayerListEquip::s_previousCellCount = 0;

namespace {
const uint16_t kComposeReplies[] = {ItemMsg::kCompoundReply, ItemMsg::kCompoundAllReply};
// Relies on the three universal pieces having consecutive ids. Their order matches the labels for
// 3, 4 and 5 stars in showCounts.
constexpr uint16_t kUniversalPieces[] = {ItemID::kEquipPieceGrade3, ItemID::kEquipPieceGrade3 + 1,
                                         ItemID::kEquipPieceGrade3 + 2};

engine::SpriteFrame* frameOf(engine::Node* image) {
    // The cast gives null both for a missing image and for one that is no sprite, so callers can
    // pass on whatever a menu item returns.
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

// A fragment's place in the order, computed once per sort.
struct FragmentKey {
    bool composable = false;
    // Stays 0 when the fragment has no template; productStar also stays 0 when the product itself
    // has none.
    uint16_t product = 0;
    uint32_t pieces = 0;
    uint8_t productStar = 0;
};

FragmentKey keyOf(const ItemManager* items, const ItemData* piece) {
    FragmentKey k;
    k.composable = items->getCanComposItemNumByType(piece) > 0;
    k.pieces = piece->getItemNumber();
    if (const ItemTemplete* t = items->findItemTemplete(piece->getItemID())) {
        k.product = t->getComposeItemID();
        if (const ItemTemplete* product = items->findItemTemplete(k.product)) k.productStar = product->getItemStar();
    }
    return k;
}

// Fragments that can be composed come first, ordered by product id alone, so product 200 precedes
// 300 whatever the piece counts. Among the rest more pieces win, then the higher product star,
// then the lower product id: 8 pieces beat 5, and at 8 each a 5-star product beats a 4-star one.
// Equal keys give false, so neither beats the other.
bool beats(const FragmentKey& a, const FragmentKey& b) {
    if (a.composable != b.composable) return a.composable;
    if (a.composable) return a.product < b.product;
    if (a.pieces != b.pieces) return a.pieces > b.pieces;
    if (a.productStar != b.productStar) return a.productStar > b.productStar;
    return a.product < b.product;
}
}  // namespace

QZ_LayerListEquip* QZ_LayerListEquip::create(int32_t tab) {
    QZ_LayerListEquip* bag = new QZ_LayerListEquip();
    return engine::autoreleasedIfInit(bag, bag->init(tab));
}

QZ_LayerListEquip::QZ_LayerListEquip() : QZ_LayerItemRowList("scrollsize2") {
    for (uint16_t number : kComposeReplies)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerListEquip::onServerMsgRecv), this);
}

QZ_LayerListEquip::~QZ_LayerListEquip() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // These frames were retained by init; the members below are references held since the layout
    // was bound.
    QZ_RELEASE_MEMBER_ARRAY(m_frames);
    engine::safeRelease(m_pBtEquip);
    engine::safeRelease(m_pBtPiece);
    engine::safeRelease(m_pBtSale);
    engine::safeRelease(m_pItemCount);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pNodePiece3);
    engine::safeRelease(m_pNodePiece4);
    engine::safeRelease(m_pNodePiece5);
    engine::safeRelease(m_pNodeItem);
    engine::safeRelease(m_pItemNumber);
    engine::safeRelease(m_pNodePiece);
    engine::safeRelease(m_pSelectAllMenuItem);
    engine::safeRelease(m_pSelectAllNode);
}

// The switch starts as the negation of the stored value, so that the closing onSelectAllClick
// flips it back and draws it.
bool QZ_LayerListEquip::init(int32_t tab) {
    if (!QZ_LayerWindow::init()) return false;
    setSubType(tab);
    readLayouts(kLayout);
    engine::MenuItemImage* tabs[] = {m_pBtEquip, m_pBtPiece};
    for (int i = 0; i < 2; ++i) {
        if (!tabs[i]) continue;
        tabs[i]->setZoomOnTouchDown(false);
        // Slots 0 and 1 hold the equipment tab's normal and selected frame, 2 and 3 those of the
        // fragment tab. They have to be read before the first showTabFrames, which overwrites the
        // normal images.
        m_frames[2 * i] = frameOf(tabs[i]->getNormalImage());
        m_frames[2 * i + 1] = frameOf(tabs[i]->getSelectedImage());
    }
    // The buttons may let go of a frame once another replaces it, so the window keeps its own
    // references for later switches.
    for (engine::SpriteFrame* f : m_frames) engine::safeRetain(f);
    if (m_pScrollSize) PlatformHelper::convertScollerViewSuitable(m_pScrollSize);
    if (m_pArea) PlatformHelper::convertScollerViewSuitable(m_pArea);
    // With true stored, the member starts as false, the closing click turns it to true, and the
    // same true is written back. Opening the window therefore leaves the setting unchanged.
    m_autoSelectAll = !engine::SettingsStore::getInstance()->getBoolForKey(LoginKeys::kAutoMergeEquipFragment);
    m_restoring = true;  // the table's first scroll report is no place the player chose
    createTable(false);
    m_restoring = false;
    onResetWnd();
    onSelectAllClick(nullptr);
    return true;
}

void QZ_LayerListEquip::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    m_notices = NodeNotice::MainNodeNotice(kNoticeTypeEquip);
    bool pieces = m_subType == kTabPiece;
    engine::Node* area = pieces ? m_pArea : m_pScrollSize;
    // The two tabs use areas of different size, so the view size is set before restoreOffset
    // reloads the table and clamps the offset to it.
    if (m_table && area) m_table->setViewSize(area->getContentSize());
    if (pieces) {
        // Sorts the manager's own array in place, not a copy, so that row idx of the table is
        // entry idx of the array.
        sortFragments(items->equipPieceArray);
        m_cellCount = static_cast<int>(items->equipPieceArray->count());
    } else {
        // The extra row is the divide row at the top, which is there even when the bag is empty.
        m_cellCount = static_cast<int>(items->equipArray->count()) + 1;
    }
    if (m_pNodePiece) m_pNodePiece->setVisible(pieces);
    if (m_pSelectAllNode) m_pSelectAllNode->setVisible(pieces);
    // The old count is saved before it is overwritten, because restoreOffset needs both.
    int before = s_previousCellCount;
    s_previousCellCount = m_cellCount;
    restoreOffset(m_cellCount, before);
    showCounts();
    showTabFrames();
}

// A reload opens at the top; a saved place is put back, moved down the list by the rows that
// vanished so that the rows in view stay where they were, and kept between the top and the end
// of the list.
void QZ_LayerListEquip::restoreOffset(int shown, int before) {
    if (!m_table) return;
    // kNoOffset in x marks that there is no place to restore, as after a tab switch.
    if (m_savedOffset.x == kNoOffset) {
        m_table->reloadData();
        return;
    }
    engine::Point offset = m_savedOffset;
    // Reloading and setting the offset can both report a scroll. Without the flag
    // scrollViewDidScroll would replace the saved place halfway through.
    m_restoring = true;
    m_table->reloadData();
    // With 40 rows before, 38 now and a row height of 100, an offset of -2000 becomes -1800. Only
    // a list that shrank is shifted.
    if (shown < before) offset.y += static_cast<float>(before - shown) * m_cellSize.height;
    offset = m_table->clampedOffset(offset);
    m_table->setContentOffset(offset, false);
    m_restoring = false;
    // The clamped value is saved, so the next redraw starts from a place the list can really show.
    m_savedOffset = offset;
}

void QZ_LayerListEquip::showCounts() {
    ItemManager* items = ItemManager::getInstance();
    if (m_pItemCount) {
        // The divide row is taken off again: 31 table rows on the equipment tab read as 30 items.
        m_pItemCount->setString(m_subType == kTabPiece ? QZ_Format::fill("%d", m_cellCount)
                                                       : QZ_Format::fill("%d/%d", m_cellCount - 1, kBagLimit));
        // Compares table rows, not items. On the equipment tab the divide row makes the count
        // exceed the limit as soon as the bag holds exactly kBagLimit items, so a full bag is
        // already red. On the fragment tab it takes one entry more than the limit.
        m_pItemCount->setColor(m_cellCount > kBagLimit ? engine::Color3B::RED : engine::Color3B::WHITE);
    }
    engine::LabelTTF* universal[] = {m_pNodePiece3, m_pNodePiece4, m_pNodePiece5};
    for (int i = 0; i < 3; ++i)
        if (universal[i])
            universal[i]->setString(QZ_Format::fill("%d", items->getItemEntityCount(kUniversalPieces[i])));
    bool composable = items->getCanComposItemNum() != 0;
    if (m_pNodeItem) m_pNodeItem->setVisible(composable);
    // The marker is shown without a number, so any text from the layout is cleared.
    if (composable && m_pItemNumber) m_pItemNumber->setString("");
}

void QZ_LayerListEquip::showTabFrames() {
    bool pieces = m_subType == kTabPiece;
    // The active tab wears its selected frame as its normal image: on the fragment tab equipment
    // gets frame 0 and fragments frame 3, otherwise 1 and 2.
    if (m_pBtEquip) m_pBtEquip->setNormalSpriteFrame(pieces ? m_frames[0] : m_frames[1]);
    if (m_pBtPiece) m_pBtPiece->setNormalSpriteFrame(pieces ? m_frames[3] : m_frames[2]);
}

engine::LabelTTF* QZ_LayerListEquip::getUniversalLabel(int star) const {
    switch (star) {
        case 3:
            return m_pNodePiece3;
        case 4:
            return m_pNodePiece4;
        case 5:
            return m_pNodePiece5;
        default:
            // There are universal pieces for 3 to 5 stars only, so callers must expect null for
            // other values.
            return nullptr;
    }
}

void QZ_LayerListEquip::sortFragments(ItemArray* pieces) {
    if (!pieces) return;
    const ItemManager* items = ItemManager::getInstance();
    std::vector<FragmentKey> keys;
    keys.reserve(pieces->count());
    // keys[i] describes entry i of the array. Working the keys out up front spares the manager
    // lookups in every comparison below.
    for (ItemData* piece : *pieces) keys.push_back(keyOf(items, piece));
    // Selection sort, which moves entries only by exchanging two of them. Uncomposable fragments
    // with 4, 9 and 7 pieces become 9, 4, 7 after the first pass and 9, 7, 4 after the second.
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (beats(keys[j], keys[best])) best = j;
        if (best == i) continue;
        // Keys and entries must be exchanged together, or the later passes would compare keys that
        // belong to other fragments.
        std::swap(keys[i], keys[best]);
        pieces->exchangeObjectAtIndex(static_cast<unsigned>(i), static_cast<unsigned>(best));
    }
}

// ---------------------------------------------------------------- tabs and buttons

void QZ_LayerListEquip::switchTab(int32_t tab) {
    // Tapping the open tab changes nothing, so its scroll place is kept.
    if (m_subType == tab) return;
    m_subType = tab;
    // A place in one list means nothing in the other, so the new tab opens at the top.
    m_savedOffset = engine::Point(kNoOffset, 0);
    if (m_pBtSale) m_pBtSale->setVisible(tab == kTabEquip);
    dirty();
}

void QZ_LayerListEquip::onEquipClicked(engine::Ref*) { switchTab(kTabEquip); }
void QZ_LayerListEquip::onPieceClicked(engine::Ref*) { switchTab(kTabPiece); }

void QZ_LayerListEquip::onSaleClicked(engine::Ref*) {
    engine::log("onSaleClicked");
    if (QZ_LayerListItemSale* sale = QZ_LayerListItemSale::create(ItemView::kRowSale)) pushLayer(sale, true);
}

void QZ_LayerListEquip::onSelectAllClick(engine::Ref*) {
    m_autoSelectAll = !m_autoSelectAll;
    // The switch borrows its selected image for on and its disabled image for off. Only the normal
    // image is replaced, so both sources remain intact for the next toggle.
    if (m_pSelectAllMenuItem)
        m_pSelectAllMenuItem->setNormalSpriteFrame(frameOf(m_autoSelectAll ? m_pSelectAllMenuItem->getSelectedImage()
                                                                           : m_pSelectAllMenuItem->getDisabledImage()));
    engine::SettingsStore::getInstance()->setBoolForKey(LoginKeys::kAutoMergeEquipFragment, m_autoSelectAll);
}

// Called by the reward popup; the new counts and rows appear only then, not when the reply
// arrives.
void QZ_LayerListEquip::onOverClick(engine::Ref*) { dirty(); }

// ---------------------------------------------------------------- compose replies

// 10632: u8 result, u16 fragment template id. 10642: u8 result, u16 fragment template id, u16
// composes. On 1 the product of the fragment, as many as were composed, in the reward popup; the
// store has already taken the fragments. Other results: the store's text only.
void QZ_LayerListEquip::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    uint8_t result = 0;
    // The single compose reply carries no number, so count keeps its default of 1.
    uint16_t pieceID = 0, count = 1;
    // The reads follow the byte order of the reply and stop at the first failure, so a body that
    // is too short opens no popup.
    if (!r.u8(result) || result != 1 || !r.u16(pieceID)) return;
    if (number == ItemMsg::kCompoundAllReply && !r.u16(count)) return;
    showComposeReward(pieceID, count);
}

void QZ_LayerListEquip::showComposeReward(uint16_t pieceID, uint32_t count) {
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(pieceID);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // An unknown fragment or a missing scene drops only the popup.
    if (!t || !scene) return;
    QZ_LayerRewardOne* popup = QZ_LayerRewardOne::createGer(1, t->getComposeItemID(), count);
    if (!popup) return;
    popup->setTarget(this, callfuncO_selector(QZ_LayerListEquip::onOverClick));
    // Added to the running scene and not to this window, so its z order is weighed against the
    // scene's other children.
    scene->addChild(popup, ItemView::kPopupZOrder);
}

// ---------------------------------------------------------------- table

unsigned QZ_LayerListEquip::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_cellCount); }

TableViewCell* QZ_LayerListEquip::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = emptiedCell(table);
    ItemManager* items = ItemManager::getInstance();
    if (m_subType == kTabPiece) {
        // switchTab changes m_subType at once, but m_cellCount follows only in onResetWnd, and the
        // arrays can change in between. An index past the end therefore gives an empty cell.
        if (idx >= items->equipPieceArray->count()) return cell;
        QZ_LayerItemUnionUnit* row = QZ_LayerItemUnionUnit::create();
        if (row) row->setData(items->equipPieceArray->itemAt(idx));
        placeAtMiddle(cell, row);
    } else if (idx == 0) {
        placeAtMiddle(cell, QZ_NodeDivideUnit::create(this));
    } else if (idx - 1 < items->equipArray->count()) {
        placeAtMiddle(cell, makeRow(items->equipArray->itemAt(idx - 1), idx));
    }
    return cell;
}

QZ_NodeItemUnit* QZ_LayerListEquip::makeRow(ItemData* item, unsigned) {
    QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(m_subType, item->getItemUID(), ItemView::kNodeItemPlain);
    // Uses the notices fetched by the last onResetWnd, so a new notice shows up only after a
    // redraw.
    if (row) row->setNodeNotice(noticeKind(m_notices, item));
    return row;
}

int QZ_LayerListEquip::noticeKind(const std::vector<NoticeVecType>& notices, const ItemData* item) {
    if (item->getItemGerID() == 0) return 0;
    // The first notice with the item's uid decides. Codes 1 to 3 are passed on and others count as
    // none: code 2 gives 2, code 5 gives 0.
    for (const NoticeVecType& notice : notices)
        if (notice.uid == item->getItemUID()) return notice.code >= 1 && notice.code <= 3 ? notice.code : 0;
    return 0;
}

void QZ_LayerListEquip::scrollViewDidScroll(engine::ScrollView*) {
    // Records the place after each scroll report outside a restore, for restoreOffset to use on
    // the next redraw.
    if (!m_restoring && m_table) m_savedOffset = m_table->getContentOffset();
}

// ---------------------------------------------------------------- binding

bool QZ_LayerListEquip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    // The base class gets the first chance to claim the name; false at the end means that neither
    // knows the member.
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("btEquip", engine::MenuItemImage*, m_pBtEquip);
    QZ_BIND_MEMBER("btPiece", engine::MenuItemImage*, m_pBtPiece);
    QZ_BIND_MEMBER("btSale", engine::Node*, m_pBtSale);
    QZ_BIND_MEMBER("ItemCount", engine::LabelTTF*, m_pItemCount);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_pScrollSize);
    QZ_BIND_MEMBER("nodePiece3", engine::LabelTTF*, m_pNodePiece3);
    QZ_BIND_MEMBER("nodePiece4", engine::LabelTTF*, m_pNodePiece4);
    QZ_BIND_MEMBER("nodePiece5", engine::LabelTTF*, m_pNodePiece5);
    QZ_BIND_MEMBER("m_pNodeItem", engine::Node*, m_pNodeItem);
    QZ_BIND_MEMBER("m_pItemNumber", engine::LabelTTF*, m_pItemNumber);
    QZ_BIND_MEMBER("m_pNodePiece", engine::Node*, m_pNodePiece);
    QZ_BIND_MEMBER("m_pSelectAllMenuItem", engine::MenuItemImage*, m_pSelectAllMenuItem);
    QZ_BIND_MEMBER("m_pSelectAllNode", engine::Node*, m_pSelectAllNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerListEquip::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // onOverClick is not listed, because the popup receives it as a callback and no menu item of
    // the layout refers to it here.
    QZ_BIND_MENU("onEquipClicked", QZ_LayerListEquip::onEquipClicked);
    QZ_BIND_MENU("onPieceClicked", QZ_LayerListEquip::onPieceClicked);
    QZ_BIND_MENU("onSaleClicked", QZ_LayerListEquip::onSaleClicked);
    QZ_BIND_MENU("onSelectAllClick", QZ_LayerListEquip::onSelectAllClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListEquip::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
