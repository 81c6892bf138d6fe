// The shop main view with its pages and badge, the ingot and points lists, the goods cell's buy
// and the batch popup's counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_ShopBatchBuy.h"
#include "Game/Shop/QZ_ShopIngots.h"
#include "Game/Shop/QZ_ShopMainView.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/QZ_ShopPay.h"
#include "Game/Shop/QZ_ShopPoints.h"
#include "Game/Shop/QZ_ShopSubItem.h"
#include "Game/Shop/ShopIds.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"

namespace {

// Shop 10000 (ingots): 1 VIP 2-5, 2 VIP 4+, 3 VIP 0-2, 4 coins. Shop 10001 (points): A 11 (3
// units), B 12 (unlimited), C 13 (2 units), D 14 (1 unit, VIP 4), E 15 (VIP 5).
constexpr const char* kGoods =
    "<root>"
    "<GoodsItem GoodsID=\"1\" GoodsName=\"one\" BuyNum=\"5\" MoneyType=\"1\" Price=\"30\" needVipLevel=\"2\" VipLevellimit=\"5\">"
    "<reward RewardType=\"1\" RewardValue=\"30001\"/></GoodsItem>"
    "<GoodsItem GoodsID=\"2\" BuyNum=\"5\" MoneyType=\"1\" Price=\"30\" needVipLevel=\"4\" VipLevellimit=\"9\"/>"
    "<GoodsItem GoodsID=\"3\" BuyNum=\"5\" MoneyType=\"1\" Price=\"30\" needVipLevel=\"0\" VipLevellimit=\"2\"/>"
    "<GoodsItem GoodsID=\"4\" BuyNum=\"-1\" MoneyType=\"2\" Price=\"500\">"
    "<reward RewardType=\"1\" RewardValue=\"30001\"/></GoodsItem>"
    "<GoodsItem GoodsID=\"11\" BuyNum=\"3\" MoneyType=\"1\" Price=\"10\"><reward RewardType=\"1\" RewardValue=\"30001\"/></GoodsItem>"
    "<GoodsItem GoodsID=\"12\" BuyNum=\"-1\" MoneyType=\"1\" Price=\"10\"/>"
    "<GoodsItem GoodsID=\"13\" BuyNum=\"2\" MoneyType=\"1\" Price=\"10\"/>"
    "<GoodsItem GoodsID=\"14\" BuyNum=\"1\" MoneyType=\"1\" Price=\"10\" needVipLevel=\"4\">"
    "<reward RewardType=\"1\" RewardValue=\"30001\"/></GoodsItem>"
    "<GoodsItem GoodsID=\"15\" BuyNum=\"1\" MoneyType=\"1\" Price=\"10\" needVipLevel=\"5\"/>"
    "</root>";
// Goods 1 is listed by the ingot shop and by shop 20. This lets the same goods be bought with and
// without the count popup, so a difference comes from the shop id alone.
constexpr const char* kShops =
    "<root>"
    "<ShopItem ShopId=\"10000\"><GoodsID>1</GoodsID><GoodsID>2</GoodsID><GoodsID>3</GoodsID><GoodsID>4</GoodsID></ShopItem>"
    "<ShopItem ShopId=\"10001\"><GoodsID>11</GoodsID><GoodsID>12</GoodsID><GoodsID>13</GoodsID><GoodsID>14</GoodsID>"
    "<GoodsID>15</GoodsID></ShopItem>"
    "<ShopItem ShopId=\"20\"><GoodsID>1</GoodsID></ShopItem>"
    "</root>";

class ShopScreensTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        writeTable(ShopIds::kGoodsTable, kGoods);
        writeTable(ShopIds::kShopTable, kShops);
        // The config names the description files to read. The table is dropped further down, after
        // all of them are written, so that its next use reads these and not an earlier set.
        writeTable("xml/description/config.xml",
                   "<config><file path=\"shop_setting.xml\"/><file path=\"currency.xml\"/><file path=\"gameinfo.xml\"/></config>");
        // The lists find their shop through these rows: the ingot list uses shop 10000 and the
        // points list shop 10001.
        writeTable("xml/description/shop_setting.xml", "<s><d id=\"1\" shopid=\"10000\"/><d id=\"2\" shopid=\"10001\"/></s>");
        // The ids match MoneyType in the goods table, and the names appear in price labels and
        // shortage toasts.
        writeTable("xml/description/currency.xml", "<c><d id=\"1\" Name=\"gold\" Icon=\"\"/><d id=\"2\" Name=\"coin\" Icon=\"\"/></c>");
        // Entry 31 supplies the text that a cell shows instead of a number when the goods are
        // unlimited.
        writeTable("xml/description/gameinfo.xml", "<i><d id=\"31\" 汉语=\"any\"/></i>");
        QZ_DescriptionCommonTable::destroyInstance();
        loadTexts("60000082=short of %s\n30000414=bought\n30000413=limit\n");
        role()->setVipLevel(3);
        // These calls also create the manager, so they have to come after the goods and shop
        // tables. Goods 11 starts with 1 of 3 bought and goods 13 with 2 of 2, which is sold out.
        shop()->updateShopGoodsRealNum(10001, 11, 1);
        shop()->updateShopGoodsRealNum(10001, 13, 2);
    }
    void TearDown() override {
        QZ_ShopManager::destroyInstance();
        // One test opens the guide, and that state changes how a purchase works. The singleton is
        // dropped so the next test starts without it.
        QZ_TutorialManager::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_ShopManager* shop() { return QZ_ShopManager::getInstance(); }
    QZ_ShopMainView* open(int screen) {
        QZ_ShopMainView* view = QZ_ShopMainView::create(screen);
        scene()->addChild(view);
        return view;
    }
    static std::string ids(QZ_ShopBase* list) {
        // Joins the ids in list order with spaces, so one comparison checks membership, order and
        // the absence of extra goods.
        std::string out;
        for (engine::Ref* r : *list->getListedGoods())
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<QZ_ShopGoodsItem*>(r)->getGoodsID());
        return out;
    }
    static QZ_ShopSubItem* cellOf(QZ_ShopBase* list, unsigned index) {
        TableViewCell* cell = list->getTable()->cellAtIndex(index);
        // A missing or empty cell gives null, and so does a cell that holds another type of node.
        // Callers assert on the result before they use it.
        if (!cell || cell->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<QZ_ShopSubItem*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)));
    }
    // A label that was not made reads "(none)", so a comparison fails with a clear text instead of
    // a null access.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
};

// Screens 59 to 63 map to page screen - 59, so 62 gives page 3. Numbers outside that range, such
// as 70 and 0, fall back to page 4.
TEST_F(ShopScreensTest, TheScreenNumberChoosesThePageAndItsButton) {
    struct Case {
        int screen;
        int page;
    } cases[] = {{59, 0}, {60, 1}, {61, 2}, {62, 3}, {63, 4}, {70, 4}, {0, 4}};
    for (const Case& c : cases) {
        QZ_ShopMainView* view = open(c.screen);
        EXPECT_EQ(view->getShownPage(), c.page) << c.screen;
        EXPECT_EQ(view->getZOrder(), 7);
        if (c.page == 3) {
            EXPECT_NE(dynamic_cast<QZ_ShopPay*>(view->getPageWindow()), nullptr);
        }
        if (c.page == 4) {
            EXPECT_NE(dynamic_cast<QZ_LayerShopBox*>(view->getPageWindow()), nullptr);
        }
        view->removeFromParent();
    }
}

TEST_F(ShopScreensTest, APageButtonReplacesThePageAndTheShownOneKeepsIt) {
    QZ_ShopMainView* view = open(62);
    QZ_LayerWindow* pay = view->getPageWindow();
    view->clickpay(nullptr);
    EXPECT_EQ(view->getPageWindow(), pay) << "the shown page is not made again";
    // Choosing another page puts a new window in place and detaches the old one. The old pointer
    // is kept here to check that it no longer has a parent.
    view->clickingots(nullptr);
    EXPECT_NE(dynamic_cast<QZ_ShopIngots*>(view->getPageWindow()), nullptr);
    EXPECT_EQ(pay->getParent(), nullptr) << "the old page left the view";
    EXPECT_EQ(view->getShownPage(), 1);
}

TEST_F(ShopScreensTest, TheBadgeCountsPointsGoodsToBuyAndFollowsTheVipLevel) {
    // A (3, 1) counts, B unlimited never, C (2, 2) sold out, D (1, 0, VIP 4) not yet at VIP 3.
    QZ_ShopMainView* view = open(62);
    // The badge counts goods and not units: A still has 3 - 1 = 2 units to buy but adds one.
    EXPECT_EQ(text(view->getBadgeLabel()), "1");
    EXPECT_TRUE(view->getBadge()->isVisible());
    // Level 4 meets the lower bound of D, so the badge goes from 1 to 2. E needs level 5 and stays
    // out. The reply alone must refresh the open view, both the badge and the VIP label.
    wire().reply(RoleMsg::kUpdateVipLevel).u8(4).push();
    step();
    EXPECT_EQ(text(view->getBadgeLabel()), "2");
    EXPECT_EQ(text(view->getVipLabel()), "会员-4");
}

TEST_F(ShopScreensTest, TheIngotListKeepsGoodsWithinTheVipRange) {
    QZ_ShopIngots* list = QZ_ShopIngots::create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ids(list), "1 4") << "VIP 3: 2-5 and unbounded listed, 4+ and up to 2 not";
}

TEST_F(ShopScreensTest, ThePointsListShowsALevelShortDisabledAndDropsSoldOutGoodsOnSuccess) {
    QZ_ShopPoints* list = QZ_ShopPoints::create();
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    // At VIP 3 the list keeps 11 with units left and 14, which is one level out of reach. The
    // unlimited 12, the sold-out 13 and 15, which is two levels away, are left out.
    EXPECT_EQ(ids(list), "11 14");
    QZ_ShopSubItem* d = cellOf(list, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->getBuyButton()->isEnabled()) << "VIP 4 goods shown at VIP 3 cannot be bought";
    // With 2 of 3 bought, one more purchase reaches the limit. The success reply makes it 3, and
    // the open list has to drop goods 11 without being created again.
    shop()->updateShopGoodsRealNum(10001, 11, 2);
    ASSERT_TRUE(shop()->cs_shop_buy(10001, 11, 1));
    wire().reply(ShopMsg::kBuyReply).u8(1).push();
    step();
    EXPECT_EQ(ids(list), "14");
}

TEST_F(ShopScreensTest, MissingSettingsMakeNoList) {
    writeTable("xml/description/shop_setting.xml", "<s/>");
    // The settings were already loaded during set-up. Without dropping the table, the lists would
    // still find their shop ids and the new file would have no effect.
    QZ_DescriptionCommonTable::destroyInstance();
    EXPECT_EQ(QZ_ShopIngots::create(), nullptr);
    EXPECT_EQ(QZ_ShopPoints::create(), nullptr);
}

TEST_F(ShopScreensTest, ACellShowsStockPriceAndTheUnlimitedText) {
    QZ_ShopSubItem* one = QZ_ShopSubItem::create(10000, shop()->getShopGoodsItemByID(1), false);
    // The price is shown as the name of the currency, a colon and the amount. The stock is what is
    // left to buy, here 5 with none bought.
    EXPECT_EQ(text(one->getMoneyLabel()), "gold:30");
    EXPECT_EQ(text(one->getCanBuyLabel()), "5");
    // Goods 4 has BuyNum -1, so the cell shows the text of entry 31 instead of a count.
    QZ_ShopSubItem* coins = QZ_ShopSubItem::create(10000, shop()->getShopGoodsItemByID(4), false);
    EXPECT_EQ(text(coins->getCanBuyLabel()), "any");
}

TEST_F(ShopScreensTest, BuyingInTheIngotShopChecksTheBalanceThenAsksForACount) {
    QZ_ShopIngots* list = QZ_ShopIngots::create();
    scene()->addChild(list);
    QZ_ShopSubItem* one = cellOf(list, 0);
    ASSERT_NE(one, nullptr);
    // The price is 30 and both kinds of gold count together: 20 + 9 = 29 is one short and gives
    // the toast.
    role()->setGold(20);
    role()->setGoldBoune(9);
    clearPrompts();
    one->clickbuy(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(short of gold)"));
    EXPECT_EQ(wire().sentCount(ShopMsg::kBuy), 0u);
    // Now 20 + 10 equals the price exactly, which is enough. The click opens the count popup on
    // the list, and no request goes out until a count is confirmed.
    role()->setGoldBoune(10);
    one->clickbuy(nullptr);
    EXPECT_NE(dynamic_cast<QZ_ShopBatchBuy*>(list->getSubLayer()), nullptr);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBuy), 0u);
}

TEST_F(ShopScreensTest, OtherShopsAndTheGuideBuyOneUnit) {
    // Shop 20 is not the ingot shop, so the click sends a purchase of one unit straight away
    // instead of opening the popup.
    QZ_ShopSubItem* other = QZ_ShopSubItem::create(20, shop()->getShopGoodsItemByID(1), false);
    other->clickbuy(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBuy), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBuy)->body), "00 14 00 01 01");
    // The first purchase is answered before the next one starts, so none is pending. The sent
    // requests are then cleared so the count of 1 below refers to the second click.
    wire().reply(ShopMsg::kBuyReply).u8(1).push();
    step();
    wire().clearSent();
    role()->setGold(100);
    // With the guide open, even the ingot shop skips the popup and buys one unit. The 100 gold set
    // above covers the price of 30.
    QZ_TutorialManager::getInstance()->setIsOpen(true);
    QZ_ShopSubItem* ingot = QZ_ShopSubItem::create(10000, shop()->getShopGoodsItemByID(1), false);
    ingot->clickbuy(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBuy), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBuy)->body), "27 10 00 01 01");
}

// (kind, price, balance, count, button) -> count or the shortage toast.
struct BatchCase {
    // 1 pays with gold and 2 with coin. The kind also sets the largest count, which is 99 for gold
    // and 20 for coin in the cases below.
    uint8_t kind;
    int price;
    int balance;
    int clicksToCount;  // onInc1 presses from 1 before the button
    const char* button;
    int expected;  // -1: the toast, count unchanged
};

TEST_F(ShopScreensTest, BatchButtonsFollowTheBalanceAndTheLargestCount) {
    // A step up is cut to what the balance and the largest count allow. 100 / 30 pays for 3, so
    // Inc10 from 1 gives 3, and from 3 a further step shows the toast. From 95, Inc10 stops at 98
    // when 980 pays for 98, and at 99 when money is plentiful. Coin stops at 20 without a toast.
    // Steps down stop at 1.
    const BatchCase cases[] = {
        {1, 30, 100, 0, "Inc10", 3},  {1, 30, 100, 2, "Inc1", -1},  {1, 30, 100, 2, "Inc10", -1},
        {1, 30, 100, 2, "Dec10", 1},  {1, 10, 980, 94, "Inc10", 98}, {1, 1, 1000, 94, "Inc10", 99},
        {2, 1, 1000, 0, "Inc10", 11}, {2, 1, 1000, 10, "Inc10", 20}, {2, 1, 1000, 19, "Inc1", 20},
        {1, 30, 100, 0, "Dec1", 1},
    };
    for (const BatchCase& c : cases) {
        // The currency that the case does not use is set to 0, so a popup that read the wrong
        // balance would fail. Bonus gold is 0 as well, which leaves the balance of the case as the
        // whole sum.
        role()->setGold(c.kind == 1 ? c.balance : 0);
        role()->setGoldBoune(0);
        role()->setCoin(c.kind == 2 ? c.balance : 0);
        QZ_ShopBatchBuy* popup = QZ_ShopBatchBuy::create(10000, 1, c.kind, c.price);
        for (int i = 0; i < c.clicksToCount; ++i) popup->onInc1(nullptr);
        // Read after the preparing clicks, so a refused press is compared with the count it
        // started from and not with 1.
        int before = popup->getCount();
        // Clearing here means that a toast found later came from the button under test and not
        // from the presses before it.
        clearPrompts();
        std::string b = c.button;
        if (b == "Inc1") popup->onInc1(nullptr);
        else if (b == "Inc10") popup->onInc10(nullptr);
        else if (b == "Dec1") popup->onDec1(nullptr);
        else popup->onDec10(nullptr);
        std::string where = std::to_string(c.price) + "/" + std::to_string(c.balance) + " " + b;
        if (c.expected < 0) {
            EXPECT_EQ(popup->getCount(), before) << where;
            EXPECT_TRUE(testsupport::promptedLine(c.kind == 1 ? "toast(short of gold)" : "toast(short of coin)")) << where;
        } else {
            EXPECT_EQ(popup->getCount(), c.expected) << where;
        }
    }
}

TEST_F(ShopScreensTest, ConfirmSendsTheCountAsOneByte) {
    role()->setGold(10000);
    QZ_ShopIngots* list = QZ_ShopIngots::create();
    scene()->addChild(list);
    QZ_ShopBatchBuy* popup = QZ_ShopBatchBuy::create(10000, 1, 1, 30);
    // The popup is attached to the list first. Without a parent to begin with, the null parent
    // checked at the end would not prove that confirming closed it.
    list->pushLayer(popup, false);
    popup->onInc10(nullptr);
    popup->onConfirmOpen(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBuy), 1u);
    // The count starts at 1 and Inc10 makes it 11, which is 0B in the last byte. The 10000 gold
    // covers 11 * 30 = 330, so the balance does not cut the step.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBuy)->body), "27 10 00 01 0B");
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
