// The recruitment screen: the panel by state and VIP, taps on cards, the shuffle, turning all,
// the reward popup's activity window and the refresh's turns.
#include <random>

#include "GerViewFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/General/QZ_CallGeneralCard.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

// The cost table below spells this id as text, so both have to change together.
constexpr uint16_t kToken = 24001;

// Deals arrive as wire replies and land in QZ_CallGeneralData, from which the screen is then
// built. Tests therefore deal first, set the shuffle flag second and open the screen last.
class CallGeneralScreenTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // Most texts are their own keys, so a recorded prompt such as toast(60000288) names the
        // text that was asked for.
        loadTexts("70000269=70000269\n60000288=60000288\n60000287=60000287\n60000286=%d/%d\n70000002=each %d\n");
        writeTable("xml/description/config.xml",
                   "<c><file path=\"quality.xml\"/><file path=\"callgeneral_cost.xml\"/>"
                   "<file path=\"callgeneral_openall_viplevel.xml\"/></c>");
        std::string units = "<r>";
        // Units 0 to 6 are all priced at 10 tokens, so the price plays no part in how the tests
        // differ.
        for (int i = 0; i <= 6; ++i)
            units += "<u id=\"" + std::to_string(i) + "\" costItem=\"24001\" num=\"10\" costBackItem=\"0\" costRatio=\"1\"/>";
        writeTable("xml/description/callgeneral_cost.xml", units + "</r>");
        writeTable("xml/description/callgeneral_openall_viplevel.xml", "<r><u id=\"1\" levellimit=\"5\"/></r>");
        // Drops the loaded description tables, so the next use reads the files just written.
        QZ_DescriptionCommonTable::destroyInstance();
        // The token and the reward item 601 both need a template: one is the price, the other is
        // what the cards and popups show.
        for (uint16_t id : {kToken, uint16_t(601)}) {
            auto* t = new ItemTemplete();
            t->setItemID(id);
            t->name = id == kToken ? "Token" : "Sword";
            t->setItemType(1);
            ItemManager::getInstance()->addItemTemplete(t);
            t->release();
        }
        QZ_CallGeneralData::getInstance();  // hears the deals of the tests
        // Ten draws cover the six cards, and 300 tokens cover six turns at 10 each; a test that
        // wants a shortage lowers the value itself.
        role()->setCardTimes(10);
        role()->setRefreshTimes(5);
        hold(300);
    }
    void TearDown() override {
        // The card data goes before the base fixture is taken down, so no cards or shuffle flag
        // reach the next test.
        QZ_CallGeneralData::destroyInstance();
        GerViewTest::TearDown();
    }
    void hold(uint16_t count) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(1);
        item->setItemID(kToken);
        item->setItemNumber(count);
        ItemManager::getInstance()->itemDataArray->addObject(item);
        ItemManager::getInstance()->updateSubArray();
    }
    // Six items 601 (x1 ... x6) at positions 0 ... 5; the first `taken` of them already taken.
    void deal(int taken) {
        // The frame has two lists, each led by a 16-bit count. Taken cards carry their position,
        // type and id; the others carry only type and id and fill the positions left over. For
        // taken = 2 that is two entries at 0 and 1, then four entries for 2 to 5.
        testsupport::WireFrame f = wire().reply(11102);
        f.u16(static_cast<uint16_t>(taken));
        for (int p = 0; p < taken; ++p) f.u8(static_cast<uint8_t>(p)).u8(2).u32(601);
        f.u16(static_cast<uint16_t>(6 - taken));
        for (int p = taken; p < 6; ++p) f.u8(2).u32(601);
        f.push();
        step();
    }
    // Without a host the screen sits in a plain window. Prompts made while opening are cleared, so
    // a test can compare the whole prompt text with what its own action caused.
    QZ_CallGeneralMainView* open(QZ_LayerWindow* host = nullptr) {
        if (!host) host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_CallGeneralMainView* s = QZ_CallGeneralMainView::create();
        if (s) host->addChild(s);
        step(2);
        clearPrompts();
        return s;
    }
    // The names come out in the fixed order of this list, so one comparison also catches a part
    // that is shown when it should not be. Expected strings must keep the same order.
    static std::string shownParts(QZ_CallGeneralMainView* s) {
        std::string out;
        for (const char* name : {"GiveUp", "Refresh", "RefreshFree", "Reset", "Start", "Resume", "ResumeFree", "Openall",
                                 "OpenAllNode", "m_pLabelGetCount", "m_pLabelRefreshCount"})
            if (shown(s->getPart(name))) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    // Searches depth first and starts with the root itself, so the first match in child order
    // wins; null means there is no such node at or below the root.
    template <class T>
    static T* findBelow(engine::Node* root) {
        if (auto* t = dynamic_cast<T*>(root)) return t;
        for (engine::Ref* r : *root->getChildren())
            if (T* t = findBelow<T>(static_cast<engine::Node*>(r))) return t;
        return nullptr;
    }
};

// Turning all needs both the shuffle and VIP level 5 from the table above: {0, true, 5} shows it,
// {2, false, 5} does not. Giving up appears once some cards are taken, and with all six taken only
// the free refresh and the reset are left.
TEST_F(CallGeneralScreenTest, ThePanelFollowsTheStateAndTheVipLevel) {
    struct Case { int taken; bool shuffled; int vip; const char* parts; } cases[] = {
        {0, false, 0, "Refresh Start m_pLabelRefreshCount"},
        {0, true, 0, "m_pLabelGetCount"},
        {0, true, 5, "Openall OpenAllNode m_pLabelGetCount"},
        {2, false, 5, "GiveUp RefreshFree Resume ResumeFree"},
        {2, true, 0, "GiveUp RefreshFree m_pLabelGetCount"},
        {2, true, 6, "GiveUp RefreshFree Openall OpenAllNode m_pLabelGetCount"},
        {6, false, 5, "RefreshFree Reset"},
    };
    for (const Case& c : cases) {
        deal(c.taken);
        // Set after the deal, because a deal can clear this flag.
        QZ_CallGeneralData::getInstance()->setcanCallGeneral(c.shuffled);
        role()->setVipLevel(static_cast<uint8_t>(c.vip));
        QZ_CallGeneralMainView* s = open();
        EXPECT_EQ(shownParts(s), c.parts) << c.taken << " " << c.shuffled << " " << c.vip;
        // Before the shuffle all six cards lie face up; after it only the taken ones do. With 2
        // taken and shuffled, cards 0 and 1 are up and 2 to 5 are down.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s->getCard(i)->getIsFront(), !c.shuffled || i < c.taken) << i;
        scene()->removeAllChildren();
    }
}

// Card 3 is turned down by hand while the shuffle flag is still false, so the click must neither
// draw nor open a detail. Card 0 is taken, so its click opens the item detail and still sends no
// draw.
TEST_F(CallGeneralScreenTest, FaceDownCardsDoNothingBeforeTheShuffleAndTakenOnesShowTheirDetail) {
    deal(1);
    QZ_CallGeneralMainView* s = open();
    QZ_CallGeneralCard* down = s->getCard(3);
    down->setIsFront(false);
    down->onClickCard(nullptr);
    EXPECT_EQ(wire().sentCount(11105), 0u);
    EXPECT_EQ(findBelow<QZ_LayerItemDetail>(scene()), nullptr);
    s->getCard(0)->onClickCard(nullptr);
    EXPECT_EQ(wire().sentCount(11105), 0u);
    EXPECT_NE(findBelow<QZ_LayerItemDetail>(scene()), nullptr);
}

// Turn 1: six cards left, so six draws are needed.
TEST_F(CallGeneralScreenTest, TurningAllNeedsSevenMinusTheTurnDraws) {
    deal(0);
    QZ_CallGeneralData::getInstance()->setcanCallGeneral(true);
    QZ_CallGeneralMainView* s = open();
    // One short of 7 - 1 = 6: the click gives the toast and sends no 11120. With 6 the same click
    // goes through.
    role()->setCardTimes(5);
    s->onClickOpenAll(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(60000288)");
    EXPECT_EQ(wire().sentCount(11120), 0u);
    role()->setCardTimes(6);
    clearPrompts();
    s->onClickOpenAll(nullptr, 0);
    EXPECT_EQ(wire().sentCount(11120), 1u);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
}

TEST_F(CallGeneralScreenTest, ASecondStartDuringTheHideIsIgnoredAndTheShuffleIsSeeded) {
    // The same seed goes to the screen and to the local generator, so the screen must take exactly
    // one number and map it the same way. The first minstd_rand value for seed 7 is 48271 * 7 =
    // 337897, which leaves 1 when divided by 4, so shuffle 2 is expected.
    QZ_CallGeneralMainView::seedShuffle(7);
    std::minstd_rand expected(7);
    const int shuffle = 1 + static_cast<int>(expected() % 4);
    deal(0);
    QZ_CallGeneralMainView* s = open();
    s->onClickStart(nullptr, 0);
    EXPECT_TRUE(s->isBusy());
    s->onClickStart(nullptr, 0);
    // A second start that got through would add another pair of entries here.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)");
    // By 0.6 seconds the shuffle has been chosen and the description is hidden; the cards still
    // count as busy until the next run has passed.
    frames().runFor(0.6f);
    EXPECT_EQ(s->getLastShuffle(), shuffle);
    EXPECT_FALSE(shown(s->getPart("Description")));
    frames().runFor(1.0f);
    EXPECT_FALSE(s->isBusy());
    EXPECT_TRUE(QZ_CallGeneralData::getInstance()->getcanCallGeneral());
    EXPECT_EQ(shownParts(s), "m_pLabelGetCount");
    // Now that the shuffle is over, a click on a face-down card sends the draw with the card's
    // position.
    s->getCard(2)->onClickCard(nullptr);
    ASSERT_EQ(wire().sentCount(11105), 1u);
    EXPECT_EQ(wire().lastSent(11105)->fields().u8(), 2);
}

// The popup goes on the activity window above; without one, a draw shows none.
TEST_F(CallGeneralScreenTest, TheRewardPopupNeedsAnActivityWindowAbove) {
    // Both rounds do the same draw; only the window around the screen differs, so the popup
    // depends on that window alone.
    for (bool inEvents : {false, true}) {
        deal(0);
        QZ_CallGeneralData::getInstance()->setcanCallGeneral(true);
        QZ_LayerWindow* host = inEvents ? static_cast<QZ_LayerWindow*>(QZ_LayerAllEvent::create()) : nullptr;
        QZ_CallGeneralMainView* s = open(host);
        QZ_CallGeneralData::getInstance()->cs_card_draw(4);
        // Result 1, position 4, then a list of one reward: type 2, id 601.
        wire().reply(11106).u8(1).u8(4).u16(1).u8(2).u32(601).push();
        step();
        EXPECT_TRUE(s->isPopupPending());
        frames().runFor(0.7f);
        // The pending state ends in both rounds, including the one where no popup is shown, so the
        // screen doesn't stay waiting.
        EXPECT_FALSE(s->isPopupPending());
        EXPECT_EQ(findBelow<QZ_LayerRewardOne>(scene()) != nullptr, inEvents);
        scene()->removeAllChildren();
        step();
    }
}

// The flag set before opening leaves the six untaken cards face down, so there is nothing to hide
// and the new cards can turn up at once.
TEST_F(CallGeneralScreenTest, ARefreshWithEveryCardFaceDownSkipsTheHide) {
    deal(0);
    QZ_CallGeneralData::getInstance()->setcanCallGeneral(true);
    QZ_CallGeneralMainView* s = open();
    for (int i = 0; i < 6; ++i) ASSERT_FALSE(s->getCard(i)->isShowCard()) << i;
    testsupport::WireFrame f = wire().reply(11108);
    // Result 1 and a full list of six cards; a refresh reply carries no taken list.
    f.u8(1).u16(6);
    for (int i = 0; i < 6; ++i) f.u8(2).u32(601);
    f.push();
    step();
    frames().runFor(0.6f);  // one turn, not a hide and a turn
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(s->getCard(i)->isShowCard()) << i;
}

}  // namespace
}  // namespace gerview
