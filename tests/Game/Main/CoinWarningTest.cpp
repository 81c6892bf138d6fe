// The coin warning: its text for every sub-type, the warning types that show nothing, and both
// ways of its first button (the coin purchase screen, or the recharge prompt when none is left).
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/WarningManager.h"
#include "MainFixture.h"

namespace maintest {
namespace {

class CoinWarningTest : public MainTest {
protected:
    void TearDown() override {
        WarningManager::destroyInstance();
        MainTest::TearDown();
    }
    // A role whose VIP row 0 allows two coin purchases a day.
    QZ_RoleData* roleWithTwoCoinPurchases() {
        writeResource("xml/role_vip_config.xml", "<root><vip level=\"0\" coinbuymax=\"2\"/></root>");
        QZ_RoleData::destroyInstance();
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setLevel(11);
        return role;
    }
};

// "80000107" ("%s|%s" here) filled with the sub-type's text and "80000108", in the two-button box
// with no title, "10000014" and "10000003".
TEST_F(CoinWarningTest, EachSubTypeShowsItsTextAndOtherTypesShowNothing) {
    const char* keys[] = {"80000109", "80000110", "80000111", "80000112", "80000113", "80000114", "80000115",
                          "80000116", "80000117", "80000119", "80000119", "80000120", "80000118", "80000109"};
    for (int sub = 0; sub <= 13; ++sub) {
        clearPrompts();
        WarningManager::getInstance()->GoNoticeWarning(nullptr, sub, 0);
        EXPECT_EQ(prompts(), std::string("removeALLMessage\nconfirm(|") + keys[sub] + "|80000108|10000014|10000003)")
            << sub;
    }
    clearPrompts();
    WarningManager::getInstance()->GoNoticeWarning(nullptr, 1, 1);
    WarningManager::getInstance()->GoNoticeWarning(nullptr, 1, -1);
    EXPECT_EQ(prompts(), "");
}

TEST_F(CoinWarningTest, FirstButtonOpensTheCoinPurchaseWhilePurchasesAreLeft) {
    QZ_RoleData* role = roleWithTwoCoinPurchases();
    ASSERT_EQ(role->getNowBuyLimit(kBuyTimesCoin), 2);
    role->setCoinBuyTimes(1);
    runMain();
    clearPrompts();
    WarningManager::getInstance()->GoNoticeWarning(nullptr, 3, 0);
    pressFirst();
    step();
    EXPECT_EQ(current(), "QZ_LayerAllEvent(changecoin)") << "the activity screen opens the hub on the coin page";
    EXPECT_EQ(prompts().find("30000532"), std::string::npos);
}

TEST_F(CoinWarningTest, FirstButtonOffersTheRechargeWhenNoPurchaseIsLeft) {
    QZ_RoleData* role = roleWithTwoCoinPurchases();
    role->setCoinBuyTimes(2);
    runMain();
    WarningManager::getInstance()->GoNoticeWarning(nullptr, 3, 0);
    clearPrompts();
    pressFirst();
    step();
    EXPECT_NE(prompts().find("confirm(30000532|30000533|30000410|30000411)"), std::string::npos) << prompts();
    EXPECT_EQ(current(), "QZ_LayerMain");
}

}  // namespace
}  // namespace maintest
