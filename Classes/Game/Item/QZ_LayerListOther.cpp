#include "Game/Item/QZ_LayerListOther.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kBoxReply = 12002;
constexpr uint16_t kBoxesReply = 12012;
constexpr uint16_t kPillReply = 17002;
}  // namespace

QZ_LayerListOther* QZ_LayerListOther::create() {
    QZ_LayerListOther* bag = new QZ_LayerListOther();
    return engine::autoreleasedIfInit(bag, bag->init());
}

QZ_LayerListOther::QZ_LayerListOther() : QZ_LayerItemRowList("scrollsize") {
    for (uint16_t number : {kBoxReply, kBoxesReply, kPillReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerListOther::onServerMsgRecv), this);
}

QZ_LayerListOther::~QZ_LayerListOther() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pItemCount);
}

bool QZ_LayerListOther::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_previousCount = ItemManager::getInstance()->otherItemArray->count();
    readLayouts(kLayout);
    createTable(true);
    onResetWnd();
    return true;
}

// The place is kept across the reload; when the number of stacks changed the view moves down by
// one cell (the rows below a used-up stack move up into its place), kept within the list.
void QZ_LayerListOther::onResetWnd() {
    unsigned count = ItemManager::getInstance()->otherItemArray->count();
    if (m_pItemCount) m_pItemCount->setString(QZ_Format::fill("%d", count));
    if (!m_table) return;
    engine::Point kept = m_table->getContentOffset();
    m_table->reloadData();
    if (count != 0) {
        if (count != m_previousCount)
            m_table->setContentOffset(m_table->clampedOffset(engine::Point(kept.x, kept.y + m_cellSize.height)));
        else if (kept.y < 0) m_table->setContentOffset(m_table->clampedOffset(kept));
    }
    m_previousCount = count;
}

unsigned QZ_LayerListOther::numberOfCellsInTableView(TableView* table) {
    if (!table || !table->getParent()) return 0;
    return ItemManager::getInstance()->otherItemArray->count();
}

TableViewCell* QZ_LayerListOther::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = emptiedCell(table);
    ItemArray* others = ItemManager::getInstance()->otherItemArray;
    if (idx < others->count()) placeAtMiddle(cell, makeRow(others->itemAt(idx), idx));
    return cell;
}

QZ_NodeItemUnit* QZ_LayerListOther::makeRow(ItemData* item, unsigned) {
    engine::log("item id is %d,item count is %d", item->getItemID(), item->getItemNumber());
    return QZ_NodeItemUnit::create(ItemView::kRowOtherBag, item);
}

void QZ_LayerListOther::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    switch (number) {
        case kBoxReply:
            dirty();
            showBoxReward();
            break;
        case kBoxesReply:
            readBoxesOpened(b);
            break;
        case kPillReply:
            dirty();
            break;
        default:
            break;
    }
}

// The first reward of this reply (the shop manager's queue holds the last reply's rewards only).
void QZ_LayerListOther::showBoxReward() {
    RewardTempleteValue* reward = QZ_ShopManager::getInstance()->showRewardFromArray();
    if (!reward) {
        engine::log("rewardValue is null");
        return;
    }
    QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(reward->getType(), reward->getValueID(), reward->getNumber());
    if (!popup) return;
    popup->setShareType(kShareType);
    pushLayer(popup, true);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

// 12012: u8 result (1 success, 2 "10000677", another "10000678"; a failure reads nothing more);
// u16 n; n rewards (u8 kind, u32 data, as 12002's); u16 the box template id; u16 how many boxes
// were opened. The boxes leave the bag, all of them, only when every reward the count names and
// both trailing fields were read (in a list cut short the trailing fields would be reward bytes).
// An unknown kind ends the reading: its length is unknown, so what follows cannot be read; the
// rewards before it are shown and no box is removed.
void QZ_LayerListOther::readBoxesOpened(SerBuffer* b) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    ReplyReader r(b);
    uint8_t result = 0;
    r.u8(result);
    if (result != 1) {
        message->removeALLMessage();
        message->showMessage(QZ_TextMgr::getText(result == 2 ? "10000677" : "10000678").c_str());
        return;
    }
    uint16_t n = 0;
    r.u16(n);
    uint32_t fits = r.bounded(n, 5);
    std::vector<RewardTempleteValue*> read;
    size_t got = ItemManager::read_p_reward_view_list(&r.buffer(), fits, read);
    engine::log("reveive the data length is %d", static_cast<int>(got));
    engine::Array* rewards = engine::Array::create();
    rewards->retain();  // the popup takes this reference over
    for (RewardTempleteValue* v : read) rewards->addObject(v);
    uint16_t boxTypeID = 0, opened = 0;
    if (fits == n && got == fits && r.u16(boxTypeID) && r.u16(opened))
        ItemManager::getInstance()->removeItemByTypeID(boxTypeID, opened);
    dirty();
    if (QZ_LayerMultiBoxShow* popup = QZ_LayerMultiBoxShow::create(rewards, false)) pushLayer(popup, true);
    message->removeALLMessage();
}

bool QZ_LayerListOther::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("ItemCount", engine::LabelTTF*, m_pItemCount);
    return false;
}

engine::SEL_MenuHandler QZ_LayerListOther::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListOther::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
