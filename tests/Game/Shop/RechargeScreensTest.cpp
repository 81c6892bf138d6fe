// The recharge page (VIP line, product units, banner, purchase), the VIP privileges page and the
// first-recharge popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/QZ_SDKFactory.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Shop/QZ_LayerFirstRecharge.h"
#include "Game/Shop/QZ_LayerVipInfo.h"
#include "Game/Shop/QZ_ShopPay.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/GameScreenFixture.h"

namespace {

constexpr int kFirstPayChild = 5;  // index of "firstPay" among a unit's nodes

// The expected strings and numbers in these tests derive from the two tables and the text lines
// written here, so a change to any of them has to be carried through to the expectations.
class RechargeScreensTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        std::string vip = "<root>";
        // Level k costs k * 1000 in total, so level 4 stands at 4000 and level 20 at 20000. The
        // table ends at 20, which gives the VIP line a top level with nothing after it.
        for (int k = 0; k <= 20; ++k)
            vip += "<vip level=\"" + std::to_string(k) + "\" lvuppay=\"" + std::to_string(k * 1000) + "\"/>";
        writeTable("xml/role_vip_config.xml", vip + "</root>");
        // The leading row carries just a description and no id, and the unit counts below expect
        // no unit for it. The extreward values 60, 1 and 0 separate products with a first-purchase
        // reward from the one without.
        writeTable("xml/shop/pay.xml",
                   "<root><pay desc=\"d\"/><pay id=\"1\" gold=\"60\" extreward=\"60\" bonus=\"6\" price=\"6\"/>"
                   "<pay id=\"2\" gold=\"300\" extreward=\"1\" bonus=\"30\" price=\"600\"/>"
                   "<pay id=\"3\" gold=\"980\" extreward=\"0\" bonus=\"98\" price=\"98\"/></root>");
        // The role data is dropped after the tables are written and before role() is used, so the
        // VIP level set below lands on the new instance and not on one that is then destroyed.
        QZ_RoleData::destroyInstance();
        loadTexts("30000401=top\n30000402=need %d for %d\n30000403=R%d\n30000404=F%d\n30000405=P%d\n");
        role()->setVipLevel(3);
    }
    QZ_ShopPay* open() {
        QZ_ShopPay* page = QZ_ShopPay::create();
        scene()->addChild(page);
        return page;
    }
    static std::vector<engine::Node*> units(QZ_ShopPay* page) {
        std::vector<engine::Node*> out;
        // The order of the children is the order of the list, with the banner first when there is
        // one. A rebuild replaces these nodes, so tests call this again after each rebuild instead
        // of keeping the old vector.
        for (engine::Ref* r : *page->getScroll()->getContainer()->getChildren()) out.push_back(static_cast<engine::Node*>(r));
        return out;
    }
    static engine::Node* root(engine::Node* unit) { return static_cast<engine::Node*>(unit->getChildren()->objectAtIndex(0)); }
    // Walks depth first and ends each label with "|". A find() that returns 0 therefore checks the
    // leading labels and their order together, not just that a text occurs somewhere.
    static void texts(engine::Node* node, std::string& out) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) out += label->getString() + "|";
        for (engine::Ref* r : *node->getChildren()) texts(static_cast<engine::Node*>(r), out);
    }
    static std::string texts(engine::Node* node) {
        std::string out;
        texts(node, out);
        return out;
    }
    static bool firstPayShown(engine::Node* unit) {
        return static_cast<engine::Node*>(root(unit)->getChildren()->objectAtIndex(kFirstPayChild))->isVisible();
    }
};

// The number shown matches the missing money divided by ten and cut to a whole number: 4000 - 3905
// = 95 gives 9, and 20000 - 0 gives 2000. With 9 missing the quotient would be 0, and the line
// reads -1 in that case.
TEST_F(RechargeScreensTest, TheVipLineShowsTheMoneyToTheNextLevelOrTheTop) {
    struct Case {
        int vip;
        int goldPay;
        const char* expected;
    } cases[] = {{3, 4000 - 9, "need -1 for 4"}, {3, 4000 - 95, "need 9 for 4"}, {19, 0, "need 2000 for 20"},
                 {20, 0, "top"}};
    for (const Case& c : cases) {
        role()->setVipLevel(c.vip);
        role()->setGoldPay(c.goldPay);
        QZ_ShopPay* page = open();
        EXPECT_EQ(page->getVipInfoLabel()->getString(), c.expected) << c.vip << " " << c.goldPay;
        EXPECT_EQ(page->getZOrder(), 7);
        page->removeFromParent();
    }
}

TEST_F(RechargeScreensTest, BoughtBitsChooseTheBonusTextAndTheFirstPurchaseMark) {
    role()->setGoldPay(100);
    // Product n belongs to bit n - 1 counted from the lowest, so 0b101 marks products 1 and 3 as
    // bought and leaves 2 open. Bought products use the R text with their bonus, while product 2
    // uses the F text with its extra reward of 1.
    role()->setPayInfoId(0b101);
    QZ_ShopPay* page = open();
    std::vector<engine::Node*> u = units(page);
    ASSERT_EQ(u.size(), 3u) << "no banner once paid";
    EXPECT_EQ(texts(u[0]).find("60元宝|R6|6.00|"), 0u) << texts(u[0]);
    EXPECT_FALSE(firstPayShown(u[0]));
    EXPECT_EQ(texts(u[1]).find("300元宝|F1|600.00|"), 0u) << texts(u[1]);
    EXPECT_TRUE(firstPayShown(u[1]));
    EXPECT_EQ(texts(u[2]).find("980元宝|R98|98.00|"), 0u) << texts(u[2]);
    role()->setPayInfoId(0);
    // Changing the role's bits does not redraw an open page by itself here; this call builds the
    // units again from the role data.
    page->initContianer();
    u = units(page);
    EXPECT_EQ(texts(u[2]).find("980元宝|P98|"), 0u) << "no extra reward: the plain bonus";
    EXPECT_FALSE(firstPayShown(u[2]));
}

// Positions count from 1 at the highest bit to 32 at the lowest, the reverse of the usual bit
// index. That is why 0x80000000 answers at 1 and the value 1 answers at 32.
TEST_F(RechargeScreensTest, PositionsOutsideTheWordReadZero) {
    EXPECT_EQ(QZ_ShopPay::get_int32_pos_bit(0x80000000u, 1), 1);
    EXPECT_EQ(QZ_ShopPay::get_int32_pos_bit(1u, 32), 1);
    EXPECT_EQ(QZ_ShopPay::get_int32_pos_bit(0xFFFFFFFFu, 0), 0);
    EXPECT_EQ(QZ_ShopPay::get_int32_pos_bit(0xFFFFFFFFu, 33), 0);
    EXPECT_EQ(QZ_ShopPay::get_int32_pos_bit(0xFFFFFFFFu, -5), 0);
}

TEST_F(RechargeScreensTest, TheBannerStandsAboveTheProductsUntilTheFirstPayment) {
    role()->setGoldPay(0);
    QZ_ShopPay* page = open();
    // The page was laid out when it was opened, so the list is built again after the view gets its
    // fixed 300 x 250 size. Four cells of 75 make 300, the top cell is centred at 300 - 37.5 =
    // 262.5, and the offset 250 - 300 = -50 shows the top.
    page->getContainer()->setContentSize(engine::Size(300, 250));
    page->initContianer();
    std::vector<engine::Node*> u = units(page);
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[0], page->getBanner());
    std::vector<float> ys;
    for (engine::Node* n : u) ys.push_back(n->getPositionY());
    // Cells of the shipped unit: 300 x 75.
    EXPECT_EQ(ys, (std::vector<float>{262.5f, 187.5f, 112.5f, 37.5f}));
    EXPECT_FLOAT_EQ(u[1]->getPositionX(), 150);
    EXPECT_FLOAT_EQ(page->getScroll()->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(page->getScroll()->getContentOffset().y, -50);

    wire().reply(RoleMsg::kPaySdk).u8(1).u32(60).u8(1).push();
    step();
    // The list was rebuilt while the reply was handled, so the nodes are fetched again. Three
    // cells make 225, the first is centred at 225 - 37.5 = 187.5, and the offset becomes 250 - 225
    // = 25.
    u = units(page);
    ASSERT_EQ(u.size(), 3u) << "10196 rebuilt the list without the banner";
    EXPECT_EQ(page->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(u[0]->getPositionY(), 187.5f);
    EXPECT_FLOAT_EQ(page->getScroll()->getContentSize().height, 225);
    EXPECT_FLOAT_EQ(page->getScroll()->getContentOffset().y, 25) << "content shorter than the view: its top shown";

    // The payment reply removes the banner but does not touch the bought bits. Product 1 keeps its
    // unbought text until the separate reply below sets bit 0.
    EXPECT_FALSE(texts(u[0]).find("R6") != std::string::npos);
    wire().reply(RoleMsg::kPayInfoId).u32(1).push();
    step();
    EXPECT_NE(texts(units(page)[0]).find("R6"), std::string::npos) << "10131 marks the first product bought";
}

TEST_F(RechargeScreensTest, BuyingHandsTheProductToThePlatformOnlyWithAPriceRow) {
    role()->setGoldPay(100);
    QZ_ShopPay* page = open();
    auto* button = engine::Node::create();
    // The tag of the pressed button is the product id, and the purchase looks up its price row by
    // it.
    button->setTag(2);
    m_h.shell().clear();
    page->onBuyClicked(button);
    EXPECT_EQ(role()->getCurPayID(), 2u);
    EXPECT_TRUE(m_log.contains("onBuyClicked TAG:2"));
    ASSERT_EQ(m_h.shell().count("pay"), 1u);
    const std::string order = m_h.shell().calls().back().args[0];
    for (const char* key : {"amount", "payinfo", "servername", "uname"})
        EXPECT_NE(order.find(std::string("\"") + key + "\""), std::string::npos) << key << " in " << order;
    // 600 is the price of product 2 in the table, so finding it shows that the order was filled
    // from the row of the tag.
    EXPECT_NE(order.find("600"), std::string::npos);
    // No row has id 9. The count of platform calls must stay at 1, which is the call made for
    // product 2.
    button->setTag(9);
    page->onBuyClicked(button);
    EXPECT_EQ(m_h.shell().count("pay"), 1u) << "no price row: refused";
}

TEST_F(RechargeScreensTest, TheVipPageShowsTheHighlightOfTheRoleLevelOnly) {
    role()->setVipLevel(5);
    QZ_LayerVipInfo* page = QZ_LayerVipInfo::create();
    scene()->addChild(page);
    EXPECT_EQ(page->getVipText(), "5");
    ASSERT_NE(page->getScroll(), nullptr);
    engine::Node* desc = static_cast<engine::Node*>(page->getScroll()->getContainer()->getChildren()->objectAtIndex(0));
    int shown = 0;
    // Labels are skipped and the remaining visible nodes are counted, so a total of 1 also proves
    // that no highlight of another level was left on. Level k has its highlight at index 2k + 1.
    for (engine::Ref* r : *desc->getChildren()) {
        auto* n = static_cast<engine::Node*>(r);
        if (dynamic_cast<engine::LabelTTF*>(n)) continue;
        if (n->isVisible()) ++shown;
    }
    EXPECT_EQ(shown, 1);
    // The highlights follow their labels: level 5's is the 12th node, level 4's the 10th.
    EXPECT_TRUE(static_cast<engine::Node*>(desc->getChildren()->objectAtIndex(11))->isVisible());
    EXPECT_FALSE(static_cast<engine::Node*>(desc->getChildren()->objectAtIndex(9))->isVisible());
}

}  // namespace
