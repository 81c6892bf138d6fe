/*
 * Shows the gem fragments and refreshes itself when the server reports a finished composition.
 * Unlike the other gem lists it has no candidates of its own: getShownItems, getListUnion and
 * tableCellAtIndex all work on the item manager's fragment array. The object listens for the reply
 * from its constructor to its destructor, and a good reply shows the composed gem as a reward.
 */
#include "Game/Item/QZ_LayerPreciousPiece.h"

#include <vector>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

QZ_LayerPreciousPiece* QZ_LayerPreciousPiece::create(QZ_LayerPrecious* gemScreen) {
    auto* list = new QZ_LayerPreciousPiece(gemScreen);
    return engine::autoreleasedIfInit(list, list->initList());
}

QZ_LayerPreciousPiece::QZ_LayerPreciousPiece(QZ_LayerPrecious* gemScreen) : QZ_LayerPreciousRowList(gemScreen) {
    // The manager is given this object as the target, so the destructor has to take the
    // registration back, or a later reply would reach a deleted object.
    SocketManager::getInstance()->registerResponseObject(
        ItemMsg::kCompoundReply, callfuncND_selector(QZ_LayerPreciousPiece::onServerMsgRecv), this);
}

QZ_LayerPreciousPiece::~QZ_LayerPreciousPiece() {
    // The socket manager is used only while the socket client still exists, which matters when the
    // window is destroyed during shutdown.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pSize);
}

bool QZ_LayerPreciousPiece::initList() {
    if (!QZ_LayerWindow::init()) return false;
    // The row's layout is read here only for its "size" node, which onAssignCCBMemberVariable
    // stores in m_pSize. This comes before build, so that the cell size is known when the table is
    // set up.
    QZ_LayoutFile::readMembersOnly(QZ_LayerItemUnionUnit::kLayout, this);
    build(kLayout, false);
    if (engine::LabelTTF* title = getTitle(false)) title->setString(QZ_TextMgr::getText("60000197"));
    return true;
}

bool QZ_LayerPreciousPiece::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerPreciousRowList);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    return false;
}

engine::Array* QZ_LayerPreciousPiece::getShownItems() const { return ItemManager::getInstance()->preciousPieceArray; }

// Sorts the fragments in place, so whoever else reads the item manager's array sees the new order
// too. Those that can be composed come first, by ascending target id. The rest follow by number
// owned and target star, larger first, then by ascending target id. A fragment with 10 owned of 10
// needed therefore precedes one with 30 of 50.
void QZ_LayerPreciousPiece::getListUnion() {
    ItemManager* items = ItemManager::getInstance();
    ItemArray* pieces = items->preciousPieceArray;
    struct Keyed {
        ItemData* piece;
        bool composable;
        uint32_t owned;
        int32_t targetId;
        int32_t targetStar;
    };
    std::vector<Keyed> rows;
    rows.reserve(pieces->count());
    for (ItemData* piece : *pieces) {
        const ItemTemplete* t = items->findItemTemplete(piece->getItemID());
        const ItemTemplete* target = t ? items->findItemTemplete(t->getComposeItemID()) : nullptr;
        const uint32_t owned = piece->getItemNumber();
        // Without a template the fragment counts as not composable and has target id and star 0.
        rows.push_back({piece, t && owned >= t->getComposeNum(), owned, t ? t->getComposeItemID() : 0,
                        target ? target->getItemStar() : 0});
    }
    auto before = [](const Keyed& c, const Keyed& b) {
        // If b can be composed, c goes first only when it can be composed too and has the smaller
        // target id; the number owned plays no part between the two.
        if (b.composable) return c.composable && c.targetId < b.targetId;
        if (c.composable) return true;
        if (c.owned != b.owned) return c.owned > b.owned;
        if (c.targetStar != b.targetStar) return c.targetStar > b.targetStar;
        return c.targetId < b.targetId;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (before(rows[j], rows[best])) best = j;
        std::swap(rows[i], rows[best]);
    }
    // Filled before the shared array is emptied, so the fragments are in at least one array
    // throughout.
    engine::Array* held = engine::Array::create();
    for (const Keyed& k : rows) held->addObject(k.piece);
    pieces->removeAllObjects();
    pieces->addObjectsFromArray(held);
}

void QZ_LayerPreciousPiece::onResetWnd() {
    // Sorting has to come before the reload, because the cells take their fragments by index from
    // the sorted array.
    getListUnion();
    reloadTable();
}

void QZ_LayerPreciousPiece::onCloseClick(engine::Ref* sender) {
    // The gem screen gets its check of the fragments before the base class closes the window.
    if (QZ_LayerPrecious* gems = getGemScreen()) gems->checkPieceCompose();
    QZ_LayerPreciousRowList::onCloseClick(sender);
}

engine::Size QZ_LayerPreciousPiece::cellSizeForTable(TableView* table) {
    // Without a "size" node in the row layout, the base class decides the size.
    return m_pSize ? m_pSize->getContentSize() : QZ_LayerPreciousRowList::cellSizeForTable(table);
}

TableViewCell* QZ_LayerPreciousPiece::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = TableViewCell::create();
    ItemArray* pieces = ItemManager::getInstance()->preciousPieceArray;
    // An index past the end gives an empty cell instead of a read outside the array.
    if (idx >= pieces->count()) return cell;
    if (QZ_LayerItemUnionUnit* row = QZ_LayerItemUnionUnit::create()) {
        row->setData(pieces->itemAt(idx));
        const engine::Size size = cellSizeForTable(table);
        // Puts the row at the middle of the cell: a size of 600 by 120 gives the point 300, 60.
        row->setPosition(engine::Point(size.width / 2, size.height / 2));
        cell->addChild(row);
    }
    return cell;
}

// 10632: uint8 result; on 1 uint16 the fragment's template id: the gem it composes into is shown.
void QZ_LayerPreciousPiece::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    uint8_t result = 0;
    uint16_t tid = 0;
    // The fields are read in order and stop at the first failure, so the template id is read only
    // after a result of 1. Any other reply leaves the list as it is.
    if (!r.u8(result) || result != 1 || !r.u16(tid)) return;
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(tid);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (t && scene)
        if (QZ_LayerRewardOne* reward = QZ_LayerRewardOne::createGer(1, t->getComposeItemID(), 1)) {
            reward->setTarget(this, callfuncO_selector(QZ_LayerPreciousPiece::onRewardClosed));
            scene->addChild(reward, 4);
        }
    // Runs after each successful reply, even if the template or the scene is missing and no reward
    // is shown. Closing the reward calls dirty once more.
    dirty();
}

void QZ_LayerPreciousPiece::onRewardClosed(engine::Ref*) { dirty(); }
