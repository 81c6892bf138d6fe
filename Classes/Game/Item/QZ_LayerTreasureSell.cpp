/*
 * Lists the treasures that can be reset for reputation and carries a reset from the click to the
 * updated list. A row's click stores the uid and asks for confirmation, yesClicked sends the
 * request, and the reply handler clears rank and experience in the local data before calling
 * dirty. m_resetUID links the question to the answer, so it must hold its value while the box is
 * open.
 */
#include "Game/Item/QZ_LayerTreasureSell.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewIds.h"
#include "Game/Item/ItemWire.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Log.h"

QZ_LayerTreasureSell* QZ_LayerTreasureSell::create() {
    QZ_LayerTreasureSell* screen = new QZ_LayerTreasureSell();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

// The reply handler is registered from construction on, so the destructor has to remove it even if
// initScreen fails.
QZ_LayerTreasureSell::QZ_LayerTreasureSell() : QZ_LayerItemRowList("scrollsize") {
    SocketManager::getInstance()->registerResponseObject(
        TreasureMsg::kResetReply, callfuncND_selector(QZ_LayerTreasureSell::sc_item_reset), this);
}

QZ_LayerTreasureSell::~QZ_LayerTreasureSell() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// The order matters: the table is created after the layouts are read, and onResetWnd reloads that
// table.
bool QZ_LayerTreasureSell::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    readLayouts(kLayout);
    createTable();
    onResetWnd();
    return true;
}

void QZ_LayerTreasureSell::onResetWnd() {
    // Forgets any treasure still waiting for confirmation, as the rows are about to be rebuilt.
    m_resetUID = 0;
    refreshArray();
    reloadTable();
}

void QZ_LayerTreasureSell::refreshArray() {
    m_candidates->removeAllObjects();
    ItemManager* items = ItemManager::getInstance();
    const int reputation = QZ_RoleData::getInstance()->getReputation();
    ItemArray* treasures = items->treasureArray;
    // Walks the bag from the end, so the rows appear in the reverse of its order; an empty bag
    // gives an empty list.
    for (unsigned i = treasures->count(); i-- > 0;) {
        ItemData* item = treasures->itemAt(i);
        const ItemTemplete* t = items->findItemTemplete(item->getItemID());
        if (!t || item->getItemGerID() != 0 || t->getItemStar() != 5) continue;
        // Nothing to undo at rank 0 without experience; either one alone keeps the treasure in the
        // list.
        if (item->getExp() == 0 && item->getItemRank() == 0) continue;
        // Treasures the player cannot pay for are left out. A cost equal to the reputation held
        // still qualifies.
        if (items->getRecastCostByRank(item->getItemRank()) > reputation) continue;
        m_candidates->addObject(item);
    }
}

QZ_NodeItemUnit* QZ_LayerTreasureSell::makeRow(ItemData* item, unsigned) {
    return QZ_NodeItemUnit::create(ItemView::kRowTreasureReset, item);
}

void QZ_LayerTreasureSell::clickReset(uint64_t itemUID) {
    // The confirmation callback receives only its sender, so the uid is kept here for yesClicked.
    m_resetUID = itemUID;
    ItemManager* items = ItemManager::getInstance();
    const ItemData* item = items->findItemData(itemUID);
    // A treasure that is not found is priced as rank 0.
    int price = items->getRecastCostByRank(item ? item->getItemRank() : 0);
    std::string text = QZ_Format::fillKey("60000081", price);
    QZ_Message::sharedQZ_Message()->showMessage("", text.c_str(), QZ_TextMgr::getText("60000010").c_str(),
                                                QZ_TextMgr::getText("60000011").c_str(), this,
                                                menu_selector(QZ_LayerTreasureSell::yesClicked), nullptr);
}

void QZ_LayerTreasureSell::yesClicked(engine::Ref*) { cs_item_reset(m_resetUID); }

void QZ_LayerTreasureSell::onCloseClicked(engine::Ref*) { popLayer(true); }

void QZ_LayerTreasureSell::cs_item_reset(uint64_t itemUID) {
    // Put up before sending; sc_item_reset takes it down when the reply arrives.
    QZ_Message::sharedQZ_Message()->showMessage("", 5);
    engine::log("Send proto:%d", TreasureMsg::kReset);
    SocketRequest* r = ItemWire::newRequest(TreasureMsg::kReset);
    // The uid is the only field written to the request body.
    r->getBuffer()->WriteUINT64(itemUID);
    ItemWire::send(r);
}

// 10640: uint8 result (0 done, 1 to 4 refusals); with result 0, uint64 the reset treasure's uid.
// A cut uid resets nothing.
void QZ_LayerTreasureSell::sc_item_reset(engine::Node*, void* data) {
    // Comes before any reading, so even a reply that is cut short ends the waiting message.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    uint8_t result = 0xFF;
    if (!r.u8(result)) return;
    static const char* const kRefusals[] = {"60000077", "60000078", "60000079", "60000080"};
    // Refusals start at 1, so result 1 takes entry 0 and result 4 takes entry 3. Codes above 4
    // fall through to the next test and end without a message.
    if (result >= 1 && result <= 4) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kRefusals[result - 1]).c_str());
        return;
    }
    if (result != 0) return;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000044").c_str());
    uint64_t uid = 0;
    if (!r.u64(uid)) return;
    ItemManager* items = ItemManager::getInstance();
    for (ItemData* item : *items->treasureArray) {
        if (item->getItemUID() != uid) continue;
        // The reply carries no item data beyond the uid, so the reset state is written into the
        // local treasure here.
        item->setItemRank(0);
        item->setExp(0);
        items->sortTreasureArray();
        // The loop must stop here: the sort has just reordered the array being walked.
        break;
    }
    // Runs whether or not the uid was found in the bag.
    dirty();
}

bool QZ_LayerTreasureSell::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    // Binds nothing of its own; the members all belong to the base class.
    return QZ_LayerItemRowList::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler QZ_LayerTreasureSell::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerTreasureSell::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTreasureSell::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
