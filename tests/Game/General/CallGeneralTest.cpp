// The recruitment card game: the card list, draws with their token deduction, turning all,
// refreshes and the tips.
#include "GeneralFixture.h"

namespace generaltest {
namespace {

// The cost tables below contain this id and the next one as text, so they have to match.
constexpr uint16_t kToken = 24001;
constexpr uint16_t kStandIn = 24002;
// The attribute under which the description tables keep their texts. The byte escapes give the
// same UTF-8 whatever encoding the compiler assumes for the source.
const char* const kLang = "\xE6\xB1\x89\xE8\xAF\xAD";  // "汉语"

// Replies are pushed into the wire and handled during step(), after which the tests read the
// cards, the token count and the recorded messages. Token prices come from the table written in
// SetUp, picked by the current turn.
class CallGeneralTest : public GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        res.write("xml/description/config.xml",
                  "<c><file path=\"callgeneral_cost.xml\"/><file path=\"gameinfo.xml\"/>"
                  "<file path=\"callgeneral_take_result.xml\"/><file path=\"callgeneral_refresh_result.xml\"/></c>");
        // A ratio of 3 means that one missing token is paid with three of item 24002.
        std::string units = "<r>";
        const int nums[] = {40, 10, 20, 30, 40, 50, 150};  // units 0 ... 6: 300 tokens over the six turns
        for (int i = 0; i <= 6; ++i)
            units += "<u id=\"" + std::to_string(i) + "\" costItem=\"24001\" num=\"" + std::to_string(nums[i]) +
                     "\" costBackItem=\"24002\" costRatio=\"3\"/>";
        res.write("xml/description/callgeneral_cost.xml", units + "</r>");
        // The std::string at the start is needed, as two plain character pointers can't be added.
        // Entries 18 and 19 are the price patterns: one item, or tokens together with the
        // substitute.
        res.write("xml/description/gameinfo.xml",
                  std::string("<r><d id=\"0\" ") + kLang + "=\"Turning\"/><d id=\"15\" " + kLang + "=\"No\"/>" +
                      "<d id=\"18\" " + kLang + "=\"Pay %d %s\"/><d id=\"19\" " + kLang + "=\"Pay %d %s and %d %s\"/>" +
                      "<d id=\"23\" " + kLang + "=\"Tip\"/><d id=\"30\" " + kLang + "=\"Buy\"/></r>");
        // The ids are the result codes of a draw. The refresh table below has a row for 4 only, so
        // a refresh that fails with 2 finds no text there.
        res.write("xml/description/callgeneral_take_result.xml",
                  std::string("<r><d id=\"2\" ") + kLang + "=\"NoTokens\"/><d id=\"3\" " + kLang + "=\"Busy\"/></r>");
        res.write("xml/description/callgeneral_refresh_result.xml",
                  std::string("<r><d id=\"4\" ") + kLang + "=\"RefreshBusy\"/></r>");
        ItemManager* items = ItemManager::getInstance();
        for (uint16_t id : {kToken, kStandIn}) {
            ItemTemplete* t = new ItemTemplete();
            t->setItemID(id);
            t->name = id == kToken ? "Token" : "Jade";
            items->addItemTemplete(t);
            t->release();
        }
        // Creates the card data now, so it is already listening when a test pushes its first
        // reply.
        cards();
    }
    QZ_CallGeneralData* cards() { return QZ_CallGeneralData::getInstance(); }
    // The item list holds its own reference, so the creator's is released. Every call adds another
    // stack under the same UID 1, so a test that wants a different amount removes the old tokens
    // first.
    void holdTokens(uint16_t count) {
        ItemData* item = new ItemData();
        item->setItemUID(1);
        item->setItemID(kToken);
        item->setItemNumber(count);
        ItemManager::getInstance()->getItemDataArray()->addObject(item);
        item->release();
    }
    uint32_t tokens() { return ItemManager::getInstance()->getItemEntityCount(kToken); }
    // The six rewards dealt face up: a general 501, an item 601, 1000 gold, 2000 coin, 300
    // reputation and 5 tokens.
    void deal(uint16_t takenPos = 0xFF) {
        // 0xFF stands for no taken card. Any other value puts general 777 there as taken and
        // leaves out the token card, so the total stays at six; the counts have to match the
        // entries that follow them.
        testsupport::WireFrame f = wire->reply(11102);
        if (takenPos == 0xFF)
            f.u16(0);
        else
            f.u16(1).u8(static_cast<uint8_t>(takenPos)).u8(1).u32(777);
        f.u16(takenPos == 0xFF ? 6 : 5).u8(1).u32(501).u8(2).u32(601).u8(3).u32(1000).u8(4).u32(2000).u8(5).u32(300);
        if (takenPos == 0xFF) f.u8(2).u32(kToken);
        f.push();
        step();
    }
    // Writes a card as position:type/id x number, with a star when it is taken, so
    // "4:2/21100x2000*" is 2000 of item 21100 taken at position 4. The cards come in array order,
    // which stops being position order once a card has been drawn.
    std::string table() {
        std::string out;
        for (engine::Ref* r : *cards()->getCardArray()) {
            auto* c = static_cast<sCallGeneralCard*>(r);
            if (!out.empty()) out += ' ';
            out += std::to_string(c->getPos()) + ":" + std::to_string(c->getType()) + "/" + std::to_string(c->getID()) +
                   "x" + std::to_string(c->getNum()) + (c->getIsTaked() ? "*" : "");
        }
        return out;
    }
};

// Reward codes 3, 4 and 5 turn into items 21101, 21100 and 21102 with the amount as their number,
// while codes 1 and 2 keep their id and count as one. State 0 is a fresh deal, 1 is after the
// shuffle flag is set, and 2 is once a card is taken.
TEST_F(CallGeneralTest, ACardListWithoutTakenCardsIsANewDeal) {
    deal();
    EXPECT_EQ(table(), "0:1/501x1 1:2/601x1 2:2/21101x1000 3:2/21100x2000 4:2/21102x300 5:2/24001x1");
    EXPECT_EQ(cards()->queryCurrentCallGeneralTurn(), 1);
    EXPECT_EQ(cards()->queryCurrentCallGeneralState(), 0);
    cards()->setcanCallGeneral(true);
    EXPECT_EQ(cards()->queryCurrentCallGeneralState(), 1);
    // The taken card keeps position 3, and the other five fill 0, 1, 2, 4 and 5 in the order they
    // were sent. This deal also clears the shuffle flag set above.
    deal(3);
    EXPECT_EQ(table(), "0:1/501x1 1:2/601x1 2:2/21101x1000 3:1/777x1* 4:2/21100x2000 5:2/21102x300");
    EXPECT_EQ(cards()->queryCurrentCallGeneralState(), 2);
    EXPECT_FALSE(cards()->getcanCallGeneral());
}

// The drawn reward is looked up by content, not by the position that was clicked. The coin card
// moves from 3 to 4, the reputation card that lay at 4 goes to 3, and the taken card ends up last
// in the array.
TEST_F(CallGeneralTest, ADrawThatMatchesACardSwapsPlacesAndDeductsTheTurnsTokens) {
    holdTokens(100);
    deal();
    cards()->cs_card_draw(4);
    EXPECT_EQ(wire->lastSent(11105)->fields().u8(), 4);
    EXPECT_EQ(cards()->getTakePos(), 4);
    // Drawn at position 4: the coin reward that lay at position 3.
    wire->reply(11106).u8(1).u8(4).u16(1).u8(4).u32(2000).push();
    step();
    EXPECT_EQ(table(), "0:1/501x1 1:2/601x1 2:2/21101x1000 3:2/21102x300 5:2/24001x1 4:2/21100x2000*");
    EXPECT_EQ(tokens(), 90u);  // turn 1 costs unit 1's 10 tokens
    EXPECT_EQ(cards()->queryCurrentCallGeneralState(), 2);
    // The second draw is priced by turn 2 (20), not by the position byte (unit 5: 50).
    wire->reply(11106).u8(1).u8(5).u16(1).u8(2).u32(601).push();
    step();
    // 90 less the 20 of turn 2.
    EXPECT_EQ(tokens(), 70u);
    // The draw request clears the messages and starts a wait; the two replies then add one clear
    // each.
    EXPECT_EQ(messages(), "removeALLMessage\nwait(60)\nremoveALLMessage\nremoveALLMessage");
}

// General 999 was not among the dealt cards and the second reply brings no reward at all, so no
// card is marked. The turn stays at 1, and both replies cost 10: 100 - 10 - 10 = 80.
TEST_F(CallGeneralTest, ADrawMatchingNoCardKeepsTheTableAndStillDeducts) {
    holdTokens(100);
    deal();
    std::string before = table();
    wire->reply(11106).u8(1).u8(2).u16(1).u8(1).u32(999).push();
    wire->reply(11106).u8(1).u8(2).u16(0).push();
    step();
    EXPECT_EQ(table(), before);
    EXPECT_FALSE(cards()->queryCallGeneralCard(2)->getIsTaked());
    EXPECT_EQ(tokens(), 80u);
}

TEST_F(CallGeneralTest, ADrawWhoseTurnHasNoCostUnitDeductsNothing) {
    holdTokens(100);
    res.write("xml/description/callgeneral_cost.xml",
              "<r><u id=\"1\" costItem=\"24001\" num=\"10\" costBackItem=\"24002\" costRatio=\"3\"/></r>");
    // Without this the tables loaded earlier could still be used, with a price for turn 2.
    QZ_DescriptionCommonTable::destroyInstance();
    deal(0);  // one card taken: turn 2, whose unit is missing
    wire->reply(11106).u8(1).u8(1).u16(1).u8(2).u32(601).push();
    step();
    // The missing price affects only the deduction; the card is still marked as taken.
    EXPECT_TRUE(cards()->queryCallGeneralCard(1)->getIsTaked());
    EXPECT_EQ(tokens(), 100u);
}

// Turn 1 would cost 10, but a draw that yields the token itself leaves the count at 100.
TEST_F(CallGeneralTest, DrawingTheTokenItselfDeductsNothing) {
    holdTokens(100);
    deal();
    wire->reply(11106).u8(1).u8(5).u16(1).u8(2).u32(kToken).push();
    step();
    EXPECT_TRUE(cards()->queryCallGeneralCard(5)->getIsTaked());
    EXPECT_EQ(tokens(), 100u);
}

TEST_F(CallGeneralTest, TurningAllDeductsEveryRemainingTurnWithoutCuttingTo8Bits) {
    holdTokens(1000);
    deal();
    // The sum runs from the given turn to the sixth: 10 + 20 + 30 + 40 + 50 + 150 = 300. The 40 of
    // unit 0 is not part of it, and from turn 7 nothing is left to pay.
    EXPECT_EQ(cards()->queryAllCallGeneralNumber(1), 300u);
    EXPECT_EQ(cards()->queryAllCallGeneralNumber(7), 0u);
    cards()->cs_card_onekey();
    EXPECT_EQ(messages(), "removeALLMessage\nwait(15)");
    // Generals 500 to 504 at positions 0 to 4. Only 501 was dealt, yet five cards count as taken
    // afterwards and the turn is 6.
    testsupport::WireFrame f = wire->reply(11121).u8(1).u16(5);
    for (uint8_t pos = 0; pos < 5; ++pos) f.u8(pos).u8(1).u32(500u + pos);
    f.push();
    step();
    // Cut to 8 bits, the price would be 44 and 956 tokens would remain.
    EXPECT_EQ(tokens(), 700u);  // 300, not 300 mod 256
    EXPECT_EQ(cards()->queryCurrentCallGeneralTurn(), 6);
}

// One token among the drawn rewards cancels the deduction for the whole batch, not just for that
// card.
TEST_F(CallGeneralTest, TurningAllWithTheTokenAmongTheDrawsDeductsNothing) {
    holdTokens(1000);
    deal();
    wire->reply(11121).u8(1).u16(2).u8(0).u8(1).u32(1).u8(1).u8(2).u32(kToken).push();
    step();
    EXPECT_EQ(tokens(), 1000u);
}

TEST_F(CallGeneralTest, PayDialogAndResultTips) {
    // The main scene node has to be there under its tag, as confirming the box leads on to its
    // enterLayer.
    engine::Scene* scene = runNewScene();
    QZ_SceneMain* main = QZ_SceneMain::create(scene);
    scene->addChild(main, 0, QZ_SceneMain::kTag);
    deal();
    // Result 2 on a draw is the one with a way out: its box offers Buy, and confirming it opens a
    // layer.
    wire->reply(11106).u8(2).push();
    step();
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage\nconfirm(Tip|NoTokens|Buy|No)");
    auto* box = static_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox));
    ASSERT_NE(box, nullptr);
    box->onConfirmClicked(nullptr);
    EXPECT_TRUE(log.contains("QZ_SceneMain::enterLayer 5 62 0"));
    QZ_Message::sharedQZ_Message()->clearCalls();
    // Turning all takes its text from the same table as a single draw, so 3 gives Busy. A refresh
    // uses its own table for 4, and its result 2 leads to the coin warning instead.
    wire->reply(11121).u8(3).push();
    wire->reply(11108).u8(4).push();
    wire->reply(11108).u8(2).push();
    step();
    // The last box is the coin warning of sub-type 12 (its texts are not among this fixture's).
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage\nconfirm(Tip|Busy|Fine)\n"
                          "removeALLMessage\nconfirm(Tip|RefreshBusy|Fine)\nremoveALLMessage\nconfirm(||OK|)");
    EXPECT_TRUE(log.contains("WarningManager::GoNoticeWarning subtype=12 type=0"));
}

// With no refresh left the call shows a toast and sends nothing; after the count is set to 3, the
// same call sends 11107.
TEST_F(CallGeneralTest, RefreshNeedsARefreshLeftAndDealsAnew) {
    cards()->cs_card_refresh();
    EXPECT_EQ(wire->sentCount(11107), 0u);
    EXPECT_EQ(messages(), "toast(NoRefresh)");
    QZ_RoleData::getInstance()->setRefreshTimes(3);
    cards()->cs_card_refresh();
    EXPECT_EQ(wire->sentCount(11107), 1u);
    deal(0);
    // Only two of six cards are sent, and the second has the unknown code 9. That card and the
    // four missing ones become blank entries, so the table still has six positions, and the card
    // taken before is gone.
    wire->reply(11108).u8(1).u16(2).u8(1).u32(42).u8(9).u32(1).push();
    step();
    EXPECT_EQ(table(), "0:1/42x1 1:0/0x0 2:0/0x0 3:0/0x0 4:0/0x0 5:0/0x0");
}

// Turn 1 costs 10 tokens, and what is missing is charged at 3 to 1. None held gives 10 * 3 = 30
// Jade; 4 held gives 4 tokens and 6 * 3 = 18 Jade; with 10 held the tip names tokens only and no
// popup is needed.
TEST_F(CallGeneralTest, PriceTipsFollowTheTokensHeld) {
    deal();
    EXPECT_TRUE(cards()->queryCanPopupCostTip());
    EXPECT_EQ(cards()->queryCallGeneralTakeTip(), "Pay 30 Jade");
    holdTokens(4);
    EXPECT_EQ(cards()->queryCallGeneralTakeTip(), "Pay 4 Token and 18 Jade");
    // Takes the first 4 tokens away, so that exactly 10 are held after the next line.
    ItemManager::getInstance()->removeItemByTypeID(kToken, 4);
    holdTokens(10);
    EXPECT_FALSE(cards()->queryCanPopupCostTip());
    EXPECT_EQ(cards()->queryCallGeneralTakeTip(), "Pay 10 Token");
    EXPECT_EQ(cards()->queryCallGeneralCost(0).num, 40u);
    EXPECT_EQ(cards()->queryCallGeneralCost(9).num, 40u);  // a missing unit keeps the previous row
}

// A coin reward turns into item 21100 with the amount as its number. An unknown code leaves the id
// as it was, which is why the same card is used twice.
TEST_F(CallGeneralTest, ConvertingRewardCodes) {
    sCallGeneralCard* card = new sCallGeneralCard();
    QZ_CallGeneralData::convertDataToCard(card, kmCardType_Coin, 77);
    EXPECT_EQ(card->getType(), kmCardType_Item);
    EXPECT_EQ(card->getID(), 21100u);
    EXPECT_EQ(card->getNum(), 77u);
    QZ_CallGeneralData::convertDataToCard(card, static_cast<kmCardType>(9), 5);
    EXPECT_EQ(card->getID(), 21100u);
    card->release();
}

}  // namespace
}  // namespace generaltest
