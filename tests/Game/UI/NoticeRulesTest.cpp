// The red-dot rules one by one: training, the destiny test, break-through, the rank-up costs of
// equipment and generals, and star-up.
#include <memory>

#include "Common/SerBuffer.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "NodeNoticeFixture.h"
#include "support/WireHarness.h"

namespace {

class NoticeRulesTest : public noticetest::NodeNoticeTest {
protected:
    void TearDown() override {
        QZ_StarGerManager::destroyInstance();
        QZ_DestinyManager::purgeData();
        m_wire.reset();
        NodeNoticeTest::TearDown();
    }
    GerTemplete* gerTemplete(uint16_t type, uint8_t star, std::initializer_list<int32_t> destinies = {}) {
        auto* G = new GerTemplete();
        G->setGerTypeID(type);
        G->setGerStar(star);
        int i = 0;
        for (int32_t d : destinies) G->setDestinyByindex(i++, d);
        QZ_GerManager::getInstance()->addGerTemplete(G);
        G->release();
        return G;
    }
    // An owned general.
    GerData* ownGer(uint64_t uid, uint16_t type, uint16_t quality = 0, uint16_t level = 10) {
        auto* ger = new GerData();
        ger->setGerID(uid);
        ger->setGerTypeID(type);
        ger->setGerQuallity(quality);
        ger->setGerLevel(level);
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
        ger->release();
        return ger;
    }
    uint8_t flag(GerData* ger, int which, bool training = false) {
        return NodeNotice::GerHasNodeNotice(ger, training, true)->flag[which];
    }
    std::unique_ptr<testsupport::WireHarness> m_wire;
};

// Training needs a role above level 45 and either free refreshes or item 21122 in hand.
TEST_F(NoticeRulesTest, TrainingAboveLevel45WithFreeTimesOrTheTrainingItem) {
    templete(21122, 19, 1);
    gerTemplete(1, 2);
    GerData* ger = ownGer(11, 1);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    struct Case {
        int level;
        uint16_t freeTimes;
        uint16_t items;
        bool wanted;
        uint8_t expected;
    } cases[] = {{45, 3, 1, true, 0},  {46, 0, 0, true, 0}, {46, 3, 0, true, 1},
                 {46, 0, 1, true, 1},  {99, 0, 0, true, 0}, {46, 3, 1, false, 0}};
    ItemData* item = own(1, 21122, 1, 0, 0);
    for (const Case& c : cases) {
        role()->setLevel(static_cast<uint16_t>(c.level));
        team->setFreeTimes(c.freeTimes);
        item->setItemNumber(c.items);
        EXPECT_EQ(flag(ger, GerNoticeFlags::kTrain, c.wanted), c.expected)
            << "level " << c.level << " free " << c.freeTimes << " items " << c.items;
    }
    EXPECT_EQ(NodeNotice::GerHasNodeNotice(ger, true, false)->flag[GerNoticeFlags::kTrain], 0) << "not active";
}

// An item completes a destiny of another type than 1 that needs it; another general one of type 1.
TEST_F(NoticeRulesTest, DestinyTestGoesByItemDestiniesAndGeneralDestinies) {
    writeResource("xml/destiny.xml",
                  "<r><destiny destinyID=\"1\" destinyType=\"2\" destinyNeed1=\"0\" destinyNeedlist2=\"100\"/>"
                  "<destiny destinyID=\"2\" destinyType=\"1\" destinyNeed3=\"7\" destinyNeed4=\"101\"/></r>");
    templete(100, 1, 3);
    templete(101, 1, 3);
    gerTemplete(5, 4, {0, 1, 2});
    gerTemplete(7, 3);
    gerTemplete(8, 3);
    GerData* ger = ownGer(11, 5);
    ItemData* needed = own(1, 100);
    ItemData* onlyInAGeneralDestiny = own(2, 101);
    EXPECT_TRUE(isDestinyForGer(ger, needed, nullptr));
    EXPECT_FALSE(isDestinyForGer(ger, onlyInAGeneralDestiny, nullptr)) << "type-1 destinies are not for items";
    EXPECT_TRUE(isDestinyForGer(ger, nullptr, ownGer(12, 7)));
    EXPECT_FALSE(isDestinyForGer(ger, nullptr, ownGer(13, 8)));
    EXPECT_FALSE(isDestinyForGer(ger, nullptr, nullptr));
    EXPECT_FALSE(isDestinyForGer(ownGer(14, 99), needed, nullptr)) << "a general without a template";
    EXPECT_FALSE(isDestinyForGer(nullptr, needed, nullptr));
}

// At its top rank below star 6, an item breaks through when every material of its recipe is held.
TEST_F(NoticeRulesTest, BreakThroughAtTheTopRankNeedsEveryRecipeMaterial) {
    writeResource("xml/item_rank_god.xml",
                  "<r><ger id=\"900\"><item typeid=\"500\" num=\"2\"/><item typeid=\"501\" num=\"1\"/></ger></r>");
    templete(100, 1, 3, 5);
    templete(110, 1, 6, 5);
    templete(500, 19, 1);
    templete(501, 19, 1);
    items()->findItemTemplete(100)->setBreakThroughID(900);
    items()->findItemTemplete(110)->setBreakThroughID(900);
    ItemData* top = own(1, 100, 10, 5);  // at the level cap: no enhance
    ItemData* sixStar = own(2, 110, 10, 5);
    ItemData* first = own(3, 500, 1, 0, 1);
    own(4, 501, 1, 0, 1);
    EXPECT_EQ(code(top), 0) << "one of item 500 short";
    first->setItemNumber(2);
    EXPECT_EQ(code(top), 2);
    EXPECT_EQ(code(sixStar), 0) << "star 6 does not break through";
    top->setItemLevel(1);
    EXPECT_EQ(code(top), 3) << "with enhance";
}

// Equipment rank-up: the coins of the new rank less what the item and the material already cost.
TEST_F(NoticeRulesTest, EquipmentRankUpCostsTheDifferenceOfTheRankCosts) {
    writeResource("xml/item/item_rank.xml",
                  "<r><rank star=\"3\" quality=\"2\" coin=\"100\"/><rank star=\"3\" quality=\"0\" coin=\"50\"/>"
                  "<rank star=\"3\" quality=\"3\" coin=\"450\"/></r>");
    templete(100, 1, 3, 8);
    ItemData* item = own(1, 100, 10, 2);
    own(2, 100, 10, 0);  // the material: same id, unequipped, rank 0
    role()->setCoin(300);  // 450 - 100 - 50
    EXPECT_EQ(code(item), 2);
    role()->setCoin(299);
    EXPECT_EQ(code(item), 0);
}

// General rank-up: the last owned general of the type below quality 9 is the fodder; the coins of
// the target quality less both parts' costs.
TEST_F(NoticeRulesTest, GeneralRankUpCostsAndTheQualitiesThatNeverRank) {
    writeResource("xml/ger_rank.xml",
                  "<r><rank star=\"4\" quality=\"3\" coin=\"200\"/><rank star=\"4\" quality=\"1\" coin=\"100\"/>"
                  "<rank star=\"4\" quality=\"5\" coin=\"1000\"/><rank star=\"4\" quality=\"29\" coin=\"50\"/>"
                  "<rank star=\"4\" quality=\"25\" coin=\"40\"/></r>");
    gerTemplete(5, 4);
    GerData* ger = ownGer(11, 5, 3);
    GerData* fodder = ownGer(12, 5, 1);
    role()->setCoin(700);  // 1000 - 200 - 100
    EXPECT_EQ(flag(ger, GerNoticeFlags::kRank), 1);
    role()->setCoin(699);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kRank), 0);
    // A target of 30 or more is held at 29; no coins needed when the parts cost more.
    ger->setGerQuallity(25);
    fodder->setGerQuallity(5);
    role()->setCoin(0);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kRank), 1);
    // Quality 20 of a four-star general and quality 30 never rank.
    for (uint16_t q : {20, 30}) {
        ger->setGerQuallity(q);
        role()->setCoin(100000);
        EXPECT_EQ(flag(ger, GerNoticeFlags::kRank), 0) << q;
    }
    // A fodder of quality 9 or more does not count.
    ger->setGerQuallity(3);
    fodder->setGerQuallity(9);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kRank), 0);
}

// Star-up: above quality 9 and star 3, the star record's item number and reputation must be met.
TEST_F(NoticeRulesTest, StarUpNeedsTheRecordsItemNumberAndReputation) {
    m_wire = std::make_unique<testsupport::WireHarness>();
    templete(500, 19, 1);
    gerTemplete(5, 4);
    GerData* ger = ownGer(11, 5, 10);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kStar), 0) << "no star record";
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    stars->cs_gerstar_info(11);
    SerBuffer b;
    b.WriteUINT8(1);   // open number
    b.WriteUINT16(1);  // one record: id, coin, reputation, item, item number, active, position
    for (uint32_t v : {7u, 0u, 200u}) b.WriteUINT32(v);
    b.WriteUINT16(500);
    b.WriteUINT16(3);
    b.WriteUINT8(0);
    b.WriteUINT8(1);
    for (uint32_t i = 0; i < Util::kAddAttrBytes; ++i) b.WriteUINT8(0);
    stars->sc_gerstar_info(&b);
    ASSERT_NE(stars->getGerStarDelByUID(11), nullptr);
    ItemData* stones = own(1, 500, 1, 0, 3);
    role()->setReputation(200);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kStar), 1);
    role()->setReputation(199);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kStar), 0);
    role()->setReputation(200);
    stones->setItemNumber(2);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kStar), 0);
    stones->setItemNumber(3);
    ger->setGerQuallity(9);
    EXPECT_EQ(flag(ger, GerNoticeFlags::kStar), 0) << "quality 9";
}

}  // namespace
