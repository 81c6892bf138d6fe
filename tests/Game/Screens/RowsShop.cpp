// Rows of the shop screens (Classes/Game/Shop): the main view on its pages, the goods lists, a goods
// cell in each list and the batch popup.
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/MammonIds.h"
#include "Game/Shop/QZ_LayerFirstRecharge.h"
#include "Game/Shop/QZ_LayerMammon.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Shop/QZ_NodeMammon.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/QZ_LayerVipInfo.h"
#include "Game/Shop/QZ_ShopBase.h"
#include "Game/Shop/QZ_ShopBatchBuy.h"
#include "Game/Shop/QZ_ShopIngots.h"
#include "Game/Shop/QZ_ShopMainView.h"
#include "Game/Shop/QZ_ShopPay.h"
#include "Game/Shop/QZ_ShopPoints.h"
#include "Game/Shop/QZ_ShopSubItem.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"
#include "support/WireHarness.h"

namespace screentest {
namespace {

// The list pushed, and its first goods cell (the list when it shows none).
engine::Node* firstCell(Ctx& c, QZ_ShopBase* list) {
    // The push comes before the table is asked for a cell, so the cell belongs to a list that is
    // already on screen. A null list is pushed as well and then comes back as the result, with the
    // two checks below stepping over the table.
    c.push(list);
    TableView* table = list ? list->getTable() : nullptr;
    TableViewCell* cell = table ? table->cellAtIndex(0) : nullptr;
    // The goods row is the first child of the cell. The array yields untyped objects, so the
    // static_cast gets to a node and the dynamic_cast then checks the class; a child of another
    // class falls through to the list.
    if (cell && cell->getChildrenCount() > 0)
        if (auto* row = dynamic_cast<QZ_ShopSubItem*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0))))
            return row;
    // With the list returned, the presses would find its own selectors, such as onBackClicked,
    // instead of onDetailClicked and clickbuy, so a list without goods shows up as a mismatch in
    // the two cell rows.
    return list;
}

// The four boxes of the sample set, as 12008 lists them (no discount, 300 a draw).
void giveBoxes() {
    testsupport::WireFrame f(ShopMsg::kBoxShopInfoReply);
    // The count has to match the loop below: 24001 to 24004 inclusive makes four records. Each is
    // a 16-bit id and four 32-bit fields, 18 bytes, so the body comes to 2 + 4 * 18 = 74 bytes.
    f.u16(4);
    for (uint16_t id = 24001; id <= 24004; ++id) f.u16(id).u32(250).u32(2500).u32(0).u32(300);
    // The reply goes to the manager's shared instance, so the boxes are still there for whatever
    // is built after this returns.
    testsupport::deliver(QZ_ShopManager::getInstance(), f);
}

// A card of the box list, its buttons on as the carousel leaves the front card's. The list comes
// again while the card is shown (as after a returning-player push), so the presses find the box
// the card was made from replaced.
engine::Node* boxCard(Ctx& c, unsigned index) {
    // Fills the array that the next line indexes. With four boxes listed, index may run from 0 to
    // 3, which is what the four card rows pass.
    giveBoxes();
    auto* box = static_cast<QZ_ShopBoxTemplete*>(QZ_ShopManager::getInstance()->getBoxArray()->objectAtIndex(index));
    QZ_NodeShopBoxUnit* card = QZ_NodeShopBoxUnit::create(box, true);
    c.push(card);
    card->setTouchEnable(true);
    // The local box must not be used from here on, because this second list replaces the object it
    // points to. The card is shown and its buttons are on by now, so the presses come after the
    // replacement.
    giveBoxes();
    return card;
}

// The mammon offer as 15902 gives it: open, fortune id (0 when all are used), price 50, at most
// 200, three left, stopping far ahead.
engine::Node* mammon(Ctx& c, uint32_t fortune) {
    testsupport::WireFrame f(MammonIds::kInfoReply);
    // The fields are written in the order the reply carries them, the last one a single byte.
    // 4000000000 fits an unsigned 32-bit field (limit 4294967295) but not a signed one, where it
    // would turn negative and no longer lie ahead.
    f.u32(1).u32(0).u32(4000000000u).u32(fortune).u32(50).u32(200).u8(3);
    testsupport::deliver(QZ_MammonData::getInstance(), f);
    // Created after the delivery, so the screen starts from this offer: fortune 1 is expected to
    // let onCommitClicked send 15903, fortune 0 to leave the button disabled.
    return c.push(QZ_LayerMammon::create());
}

}  // namespace

// The number given to QZ_ShopMainView::create picks the opening page: 60 leads to QZ_ShopIngots
// and 63 to QZ_LayerShopBox, as the layer removed by the other tabs shows. Pressing the tab of the
// page already open is expected to change no layer, hence "ran".
QZ_SCREEN_ROWS(shop) = {
    {"QZ_ShopMainView", "ingots", [](Ctx& c) { return c.push(QZ_ShopMainView::create(60)); },
        "clickcallgeneral: +QZ_CallGeneralMainView, -QZ_ShopIngots\n"
        "clickingots: ran\n"
        "clickpoints: +QZ_ShopPoints, -QZ_ShopIngots\n"
        "clickpay: +QZ_ShopPay, -QZ_ShopIngots\n"
        "clickbox: +QZ_LayerShopBox, -QZ_ShopIngots\n"
        "onMonthClick: ran\n"},
    {"QZ_ShopMainView", "box", [](Ctx& c) { return c.push(QZ_ShopMainView::create(63)); },
        "clickcallgeneral: +QZ_CallGeneralMainView, -QZ_LayerShopBox\n"
        "clickingots: +QZ_ShopIngots, -QZ_LayerShopBox\n"
        "clickpoints: +QZ_ShopPoints, -QZ_LayerShopBox\n"
        "clickpay: +QZ_ShopPay, -QZ_LayerShopBox\n"
        "clickbox: ran\n"
        "onMonthClick: ran\n"},
    {"QZ_ShopIngots", "", [](Ctx& c) { return c.push(QZ_ShopIngots::create()); }, "onBackClicked: -QZ_ShopIngots\n"},
    {"QZ_ShopPoints", "", [](Ctx& c) { return c.push(QZ_ShopPoints::create()); }, "onBackClicked: -QZ_ShopPoints\n"},
    {"QZ_ShopBase", "", [](Ctx& c) { return c.push(QZ_ShopBase::create(1002)); }, "onBackClicked: -QZ_ShopBase\n"},
    {"QZ_ShopSubItem", "ingots", [](Ctx& c) { return firstCell(c, QZ_ShopIngots::create()); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "clickbuy: +QZ_ShopBatchBuy\n"},
    {"QZ_ShopSubItem", "coins", [](Ctx& c) { return firstCell(c, QZ_ShopBase::create(1002)); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "clickbuy: send 10704, removeALLMessage, wait(25)\n"},
    {"QZ_ShopBatchBuy", "", [](Ctx& c) -> engine::Node* {
         // The popup needs a list beneath it, since it is opened through the list's pushLayer;
         // returning the popup aims the presses at it. Confirming is expected to send 10704, the
         // request that a cell of the coins list sends directly without a popup.
         QZ_ShopIngots* list = QZ_ShopIngots::create();
         c.push(list);
         QZ_ShopBatchBuy* popup = QZ_ShopBatchBuy::create(10000, 1, 1, 50);
         list->pushLayer(popup, false);
         return popup; },
        "onDec10: ran\n"
        "onDec1: ran\n"
        "onInc1: ran\n"
        "onInc10: ran\n"
        "onCancleOpen: -QZ_ShopBatchBuy\n"
        "onConfirmOpen: -QZ_ShopBatchBuy, send 10704, removeALLMessage, wait(25)\n"},
    {"QZ_ShopPay", "never paid", [](Ctx& c) {
         // The role data is shared, so the row sets the amount itself instead of relying on what
         // an earlier screen left there.
         QZ_RoleData::getInstance()->setGoldPay(0);
         return c.push(QZ_ShopPay::create()); },
        "onVipClicked: +QZ_LayerVipInfo\n"
        "onBuyClicked: shell MISDKManager.pay\n"
        "onBuyClicked#2: shell MISDKManager.pay\n"
        "onBuyClicked#3: shell MISDKManager.pay\n"},
    {"QZ_ShopPay", "paid", [](Ctx& c) {
         // The paid state takes two values, an amount above zero and a pay info id. The expected
         // presses are the same as in the never paid row, so the two rows together pin that having
         // paid does not change what the buttons do.
         QZ_RoleData::getInstance()->setGoldPay(60);
         QZ_RoleData::getInstance()->setPayInfoId(1);
         return c.push(QZ_ShopPay::create()); },
        "onVipClicked: +QZ_LayerVipInfo\n"
        "onBuyClicked: shell MISDKManager.pay\n"
        "onBuyClicked#2: shell MISDKManager.pay\n"
        "onBuyClicked#3: shell MISDKManager.pay\n"},
    {"QZ_LayerShopBox", "", [](Ctx& c) {
         // The boxes go in first, so that the layer finds them when it is created.
         giveBoxes();
         return c.push(QZ_LayerShopBox::create()); },
        "(no selectors)\n"},
    {"QZ_NodeShopBoxUnit", "01", [](Ctx& c) { return boxCard(c, 0); },
        "onCommit1Clicked: send 12003, removeALLMessage, wait(999)\n"
        "onCommit10Clicked: send 12003, removeALLMessage, wait(999)\n"},
    {"QZ_NodeShopBoxUnit", "02", [](Ctx& c) { return boxCard(c, 1); },
        "onCommit1Clicked: send 12003, removeALLMessage, wait(999)\n"
        "onCommit10Clicked: send 12003, removeALLMessage, wait(999)\n"},
    {"QZ_NodeShopBoxUnit", "03", [](Ctx& c) { return boxCard(c, 2); },
        "onCommit1Clicked: send 12003, removeALLMessage, wait(999)\n"
        "onCommit10Clicked: send 12003, removeALLMessage, wait(999)\n"},
    {"QZ_NodeShopBoxUnit", "04", [](Ctx& c) { return boxCard(c, 3); },
        "onCommit1Clicked: send 12003, removeALLMessage, wait(999)\n"
        "onCommit10Clicked: send 12003, removeALLMessage, wait(999)\n"},
    {"QZ_LayerVipInfo", "", [](Ctx& c) { return c.push(QZ_LayerVipInfo::create()); },
        "onCloseClicked: -QZ_LayerVipInfo\n"},
    {"QZ_LayerFirstRecharge", "", [](Ctx& c) { return c.push(QZ_LayerFirstRecharge::create()); },
        "OnClickRecharge: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerFirstRecharge, scene QZ_SceneMain, send 11901, "
        "send 15901, send 15604, shell MISDKManager.showFlow\n"
        "onCloseClick: -QZ_LayerFirstRecharge\n"},
    {"QZ_LayerMammon", "open", [](Ctx& c) { return mammon(c, 1); },
        "onCommitClicked: send 15903, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_LayerMammon\n"},
    {"QZ_LayerMammon", "all used", [](Ctx& c) { return mammon(c, 0); },
        "onCommitClicked: disabled\n"
        "onCloseClick: -QZ_LayerMammon\n"},
    {"QZ_NodeMammon", "", [](Ctx& c) { return c.push(QZ_NodeMammon::create()); }, "(no selectors)\n"},
};

}  // namespace screentest
