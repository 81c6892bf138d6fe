// The gem screen, its lists and its recast screen: hole states, the checks before each request,
// the material panel, the automatic choice, the busy flag and the replies.
#include <cstring>
#include <string>

#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerPreciousPiece.h"
#include "Game/Item/QZ_LayerPreciousRecast.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace itemtest {
namespace {

using namespace PreciousScreen;

// Gem templates: 34000 + level * 100 + type (types 1 to 14, levels 1, 2 and 6).
uint16_t gemId(int type, int level) { return static_cast<uint16_t>(34000 + level * 100 + type); }

// Drives the gem screen, its lists and its recast screen against small cost tables and gem
// templates written for the tests. A test puts equipment and gems into the bag, opens a screen in
// the running scene, calls the click handlers directly and then looks at the requests sent, the
// messages logged and the slots or holes shown. Bag, coins, gem data and compose limit are shared
// state outside the screen, so changes made behind its back count only when it refreshes or checks
// again. Server answers take effect when they are delivered.
class GemScreensTest : public ItemViewFixture {
protected:
    void SetUp() override {
        ItemViewFixture::SetUp();
        std::string pru = "<t>";
        // Three levels of 14 types give 42 templates, and each gets a matching entry in the gem
        // table. Only level 1 names a next stone, the same type at level 2, so 34104 leads to
        // 34204.
        for (int level : {1, 2, 6})
            for (int type = 1; type <= 14; ++type) {
                ItemTemplete* t = ItemTemplete::create();
                t->setItemID(gemId(type, level));
                t->setItemType(34);
                t->setItemStar(static_cast<uint8_t>(level));
                t->setItemName("gem" + std::to_string(gemId(type, level)));
                t->setNextStone(level == 1 ? gemId(type, 2) : 0);
                items()->addItemTemplete(t);
                pru += "<pru id=\"" + std::to_string(gemId(type, level)) + "\" type=\"" + std::to_string(type) +
                       "\" lv=\"" + std::to_string(level) + "\" doc=\"d\"/>";
            }
        writeResource("xml/precious/precious.xml", pru + "</t>");
        // One level 1 compose costs 100 silver. The prop and need amounts are 0, so silver is the
        // only thing that can stop it.
        writeResource("xml/precious/compose_cost.xml",
                      R"(<t><cost propid="21101" propnum="0" moneyid="21100" moneynum="100" needid="21100" neednum="0" composerate="80" lv="1"/></t>)");
        // The rows are chosen by the number of locked holes: none is free, one or two cost 10
        // silver.
        writeResource("xml/precious/recast_cost.xml",
                      R"(<t><cost propid="21101" propnum="0" moneyid="21100" moneynum="0" locknum="0"/>)"
                      R"(<cost propid="21101" propnum="0" moneyid="21100" moneynum="10" locknum="1"/>)"
                      R"(<cost propid="21101" propnum="0" moneyid="21100" moneynum="10" locknum="2"/></t>)");
        // Only hole 2 has a price here, 50 silver, so the punch test works on that position.
        writeResource("xml/precious/precious_cost.xml", R"(<t><cost id="21100" num="50" type="1" holepos="2"/></t>)");
        writeResource("xml/precious/precious_tear.xml", R"(<t><tears lv="1" id="21100" num="10"/></t>)");
        const char* texts = "60000116=five of one level\n60000053=short\n60000168=colour hole\n60000162=all filled\n"
                            "60000235=made %s*%d\n60000115=wait %d\n90000066=failed\n60000175=used\n";
        QZ_TextMgr::getInstance()->loadTextFromBytes(texts, std::strlen(texts));
        // Dropped after the tables are written; limit(5) below then creates a new instance. The
        // order matters, because an instance from before would not belong to these tables.
        QZ_PreciousData::destroyInstance();
        // Plenty of silver by default, so a test about something else is not refused for its cost.
        // Tests about costs set their own amount.
        QZ_RoleData::getInstance()->setCoin(100000);
        limit(5);
    }
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    // The gem data's compose level limit, through its 16202 (no gem inlaid, no holes reported).
    void limit(uint8_t lv) {
        // The gem data has to exist before its reply is delivered.
        QZ_PreciousData::getInstance();
        wire().reply(PreciousMsg::kInfoReply).u16(0).u16(0).u8(lv).push();
        deliver();
    }
    QZ_LayerPrecious* open() {
        QZ_LayerPrecious* gems = QZ_LayerPrecious::create();
        scene()->addChild(gems);
        return gems;
    }
    template <class T>
    T* top() {
        // The last match in child order wins, so with several layers of one type the one added
        // latest is returned. The result is null if there is none.
        T* found = nullptr;
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* t = dynamic_cast<T*>(r)) found = t;
        return found;
    }
    // Uids run upwards from firstUid in bag order; the tests tell from them which gems were picked
    // and from which end.
    void gems(uint64_t firstUid, int type, int level, int count) {
        for (int i = 0; i < count; ++i) give(firstUid + i, gemId(type, level));
    }
    size_t sent(uint16_t number) const {
        size_t n = 0;
        for (const testsupport::WireRequest& r : m_wire->sent()) n += r.number == number;
        return n;
    }
};

TEST_F(GemScreensTest, HoleStatesAndClicks) {
    ItemData* equip = give(10, 1001);
    // Two holes of type 10003 are open out of four. Hole 3 is therefore the next to punch, and
    // hole 4 stays locked until hole 3 is open.
    holes(equip, 2, 10003, 4, {0, 0});
    QZ_LayerPrecious* gems = open();
    gems->afterChooseEquip(10);
    EXPECT_EQ(gems->getHoleState(1), kHoleEmpty);
    EXPECT_EQ(gems->getHoleState(3), kHoleNext);
    EXPECT_EQ(gems->getHoleState(4), kHoleLocked);
    EXPECT_FALSE(shown(gems->member(ItemInlay)));

    gems->onClickInlayIcon(4);  // locked: nothing, not even the chosen position
    EXPECT_EQ(gems->getChosenPos(), 0);
    gems->onClickInlayIcon(1);
    auto* list = top<QZ_LayerPreciousList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMode(), 10003);

    // The first list is closed before the next click, so that top() cannot find it in place of the
    // new one.
    list->pop();
    step(2);
    // A hole of type 10003 opened the list in mode 10003, but type 10016 is mapped to mode 10001.
    // The equipment is changed directly, so the screen has to refresh before the click.
    holes(equip, 2, 10016, 4, {0, 0});
    gems->dirtyShowByEquipId();
    gems->onClickInlayIcon(2);
    EXPECT_EQ(top<QZ_LayerPreciousList>()->getMode(), 10001);

    holes(equip, 4, 10001, 4);  // every hole open: the recast controls, no next hole
    gems->dirtyShowByEquipId();
    EXPECT_TRUE(shown(gems->member(ItemInlay)));
    // Runs up to 5, one past the four holes, so the place behind the last hole must not be offered
    // for punching either.
    for (int pos = 1; pos <= 5; ++pos) EXPECT_NE(gems->getHoleState(pos), kHoleNext) << pos;
}

TEST_F(GemScreensTest, PunchAndRecastChecks) {
    ItemData* equip = give(20, 1001);
    // One of three holes is open, which makes hole 2 the next one, and its click only chooses the
    // position. Punching it costs 50: 10 silver sends nothing, 100 sends one request.
    holes(equip, 1, 10001, 3);
    QZ_LayerPrecious* gems = open();
    gems->afterChooseEquip(20);
    gems->onClickInlayIcon(2);
    EXPECT_EQ(gems->getChosenPos(), 2);
    QZ_RoleData::getInstance()->setCoin(10);
    gems->onClickPunch(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kPunch), 0u);
    QZ_RoleData::getInstance()->setCoin(100);
    gems->onClickPunch(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kPunch), 1u);

    holes(equip, 0, 0, 0);  // no holes at all: the recast refuses
    gems->dirtyShowByEquipId();
    clearMessages();
    gems->onClickInlay(nullptr);
    EXPECT_NE(messages().find("toast(all filled)"), std::string::npos) << messages();
    EXPECT_EQ(top<QZ_LayerPreciousRecast>(), nullptr);
}

TEST_F(GemScreensTest, ComposeOneSendsTheFirstFive_AllChargesTheGroups) {
    gems(100, 3, 1, 9);
    QZ_LayerPrecious* gems = open();
    gems->showComposeView();
    // Adding one gem brings in all nine of its kind, and the single compose then takes the first
    // five, uids 100 to 104.
    gems->addPreciousNew(100);
    ASSERT_EQ(gems->getMaterialList()->count(), 9u);
    gems->onClickComposeOne(nullptr);
    testsupport::WireFields f = wire().lastSent(PreciousMsg::kCompose)->fields();
    EXPECT_EQ(f.u16(), 5);
    for (uint64_t uid = 100; uid < 105; ++uid) EXPECT_EQ(f.u64(), uid);

    QZ_RoleData::getInstance()->setCoin(150);  // one group costs 100
    // Nine gems hold one full group of five, so five uids are sent and four gems stay behind. 150
    // silver covers the 100 for that group.
    gems->onClickComposeAll(nullptr);
    testsupport::WireFields all = wire().lastSent(PreciousMsg::kComposeOnekey)->fields();
    EXPECT_EQ(all.u16(), 5);
    QZ_RoleData::getInstance()->setCoin(50);
    clearMessages();
    gems->onClickComposeAll(nullptr);
    // The count is still the 1 from the paid click, so with 50 silver nothing was sent.
    EXPECT_EQ(sent(PreciousMsg::kComposeOnekey), 1u);
    EXPECT_NE(messages().find("toast("), std::string::npos);
}

// The first field of the reply is either a code or a product: 1, 2 and 3 are refusals, and a
// template id such as 34204 means success.
TEST_F(GemScreensTest, ComposeReplyValues) {
    gems(200, 4, 1, 5);
    QZ_LayerPrecious* gems = open();
    gems->showComposeView();
    gems->addPreciousNew(200);
    struct Case {
        uint16_t value;
        uint64_t extra;
        const char* toast;
    } cases[] = {{1, 0, "toast(failed)"}, {2, 0, "toast(used)"}, {3, 42, "toast(wait 42)"},
                 {gemId(4, 2), 0, "toast(made gem34204*"}};
    for (const Case& c : cases) {
        clearMessages();
        testsupport::WireFrame f = wire().reply(PreciousMsg::kComposeReply);
        f.u16(c.value);
        // Only code 3 is followed by another field, the 64-bit number shown in its text.
        if (c.value == 3) f.u64(c.extra);
        f.push();
        deliver();
        EXPECT_NE(messages().find(c.toast), std::string::npos) << c.value << ": " << messages();
        EXPECT_EQ(gems->getSearchType(), 1);
    }
}

TEST_F(GemScreensTest, BusyIgnoresAllButTheFragmentAndProductButtons) {
    gems(300, 5, 1, 5);
    QZ_LayerPrecious* gems = open();
    gems->showComposeView();
    gems->addPreciousNew(300);
    // A successful compose is what makes the screen busy, so the reply has to be delivered before
    // the blocked clicks are tried.
    wire().reply(PreciousMsg::kComposeReply).u16(gemId(5, 2)).push();
    deliver();
    ASSERT_TRUE(gems->getBusy());
    // Counts requests of every kind, so a blocked button that sent anything at all would be
    // noticed.
    const size_t before = m_wire->sent().size();
    gems->onClickComposeOne(nullptr);
    gems->onClickOneKey(nullptr);
    gems->onInlaySystemClick(nullptr);
    EXPECT_EQ(gems->getView(), kViewCompose);
    EXPECT_EQ(m_wire->sent().size(), before);
    gems->onPieceClick(nullptr);
    QZ_LayerPreciousPiece* pieces = top<QZ_LayerPreciousPiece>();
    ASSERT_NE(pieces, nullptr);
    gems->onClickNewPrecious(nullptr, 0);
    pieces->onCloseClick(nullptr);
    // The busy flag is checked only after enough steps have passed, not right after the product
    // click.
    step(60);
    EXPECT_FALSE(gems->getBusy());
}

// The limit has to lie above the gems' level. At limit 1 level 1 gems are not offered and the shop
// prompt appears; at limit 5 the five of type 2 fill the slots, and the next click moves on to
// type 6.
TEST_F(GemScreensTest, AutomaticChoiceByTheComposeLimit) {
    gems(400, 2, 1, 5);
    gems(410, 6, 1, 5);
    limit(1);
    QZ_LayerPrecious* gems = open();
    gems->showComposeView();
    clearMessages();
    gems->onClickOneKey(nullptr);
    EXPECT_NE(messages().find("confirm("), std::string::npos) << "limit 1: the shop prompt";
    EXPECT_EQ(gems->getSlot(1), 0u);

    limit(5);
    gems->onClickOneKey(nullptr);
    EXPECT_EQ(gems->getSlot(1), 404u);  // walked from the end of the bag
    EXPECT_EQ(gems->getSearchType(), 3);
    gems->onClickOneKey(nullptr);
    EXPECT_EQ(gems->getSlot(1), 414u);  // the next type with five

    // 0 and 7 lie on either side of the limits used above. Besides the result, this shows that the
    // search comes to an end for both.
    for (uint8_t odd : {0, 7}) {
        limit(odd);
        // Showing the compose view starts the search over, so at 7 the first choice is 404 again
        // and not the type after 414.
        gems->showComposeView();
        clearMessages();
        gems->onClickOneKey(nullptr);  // ends: five are found at 7, nothing is offered at 0
        if (odd == 7) EXPECT_EQ(gems->getSlot(1), 404u);
        else EXPECT_NE(messages().find("confirm("), std::string::npos);
    }
}

TEST_F(GemScreensTest, FiveSlotComposeRefusesConsumedGems) {
    gems(500, 7, 1, 5);
    QZ_LayerPrecious* gems = open();
    gems->showComposeView();
    gems->onClickOneKey(nullptr);
    // The slots are filled from the end of the bag, so 504 is in slot 1 and 500 in slot 5. This
    // also shows that all five are taken.
    ASSERT_EQ(gems->getSlot(5), 500u);
    // Gem 502 leaves the bag while its slot still names it. The screen is not told, so the compose
    // click itself has to look the gems up again and refuse.
    items()->itemDataArray->removeObject(items()->findItemData(502));
    items()->updateSubArray();
    clearMessages();
    gems->onClickCompose(nullptr);
    EXPECT_NE(messages().find("toast(five of one level)"), std::string::npos) << messages();
    EXPECT_EQ(sent(PreciousMsg::kCompose), 0u);
}

// The bag holds type 1 at levels 6 and 1, and type 9 at level 2. The material list leaves out
// level 6 but keeps level 2, which has no next stone here either, so a missing next stone is not
// what excludes a gem.
TEST_F(GemScreensTest, ListsFilterByMode) {
    give(600, gemId(1, 6));
    give(601, gemId(1, 1));
    give(602, gemId(9, 2));
    QZ_LayerPrecious* gems = open();
    QZ_LayerPreciousList* material = QZ_LayerPreciousList::create(kListMaterial, gems);
    for (engine::Ref* r : *material->getShownItems()) EXPECT_NE(static_cast<ItemData*>(r)->getItemUID(), 600u);
    EXPECT_EQ(material->getShownItems()->count(), 2u);
    EXPECT_EQ(QZ_LayerPreciousList::create(kListHoleAny, gems)->getShownItems()->count(), 3u);
    // A mode of 10000 plus a type shows that type only, so 10009 finds the one gem of type 9.
    // 20000 matches no gem and gives an empty list, not a full one.
    EXPECT_EQ(QZ_LayerPreciousList::create(10009, gems)->getShownItems()->count(), 1u);
    EXPECT_EQ(QZ_LayerPreciousList::create(20000, gems)->getShownItems()->count(), 0u);
}

TEST_F(GemScreensTest, RecastLocksAndConfirm) {
    ItemData* equip = give(700, 1001);
    holes(equip, 3, 10001, 3);
    QZ_LayerPreciousRecast* recast = QZ_LayerPreciousRecast::create();
    scene()->addChild(recast);
    recast->setEquipUid(700);
    // With three open holes at most two can be locked, because one has to remain for the recast to
    // change. The second lock therefore hides the control of hole 3, and releasing it brings the
    // control back.
    recast->onLockSpecialClick(1);
    recast->onLockSpecialClick(2);
    EXPECT_EQ(recast->getLockNum(), 2);
    EXPECT_FALSE(shown(recast->getLockNode(3)));
    recast->onLockSpecialClick(2);
    EXPECT_TRUE(shown(recast->getLockNode(3)));
    // Releases the last lock, so the next refresh is priced by the row for no locks.
    recast->onLockSpecialClick(1);

    // The multi-colour hole unlocked: the box first, and its cancel sends nothing.
    equip->getHoleInfoArray()[1].setHoleType(10015);
    clearMessages();
    recast->onRefreshClick(nullptr);
    EXPECT_NE(messages().find("confirm(|colour hole|"), std::string::npos) << messages();
    EXPECT_EQ(sent(PreciousMsg::kRefresh), 0u);
    recast->sureCallback(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kRefresh), 1u);

    // The multi-colour hole locked: sent at once, when the one-lock row (10 silver) is paid.
    recast->onLockSpecialClick(2);
    QZ_RoleData::getInstance()->setCoin(0);
    recast->onRefreshClick(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kRefresh), 1u);
    QZ_RoleData::getInstance()->setCoin(10);
    recast->onRefreshClick(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kRefresh), 2u);
    testsupport::WireFields f = wire().lastSent(PreciousMsg::kRefresh)->fields();
    EXPECT_EQ(f.u64(), 700u);

    // No lock and no colour hole: the 0/0 row sends whatever the player owns.
    recast->onLockSpecialClick(2);
    equip->getHoleInfoArray()[1].setHoleType(10001);
    QZ_RoleData::getInstance()->setCoin(0);
    // The count rises from 2 to 3 without silver, so a price of 0 is not treated as unaffordable
    // or as a missing row.
    recast->onRefreshClick(nullptr);
    EXPECT_EQ(sent(PreciousMsg::kRefresh), 3u);
}

// With one open hole a lock would leave nothing to recast, so its control is hidden from the
// start.
TEST_F(GemScreensTest, RecastSingleEmptyHoleShowsNoLock) {
    ItemData* equip = give(710, 1001);
    holes(equip, 1, 10002, 1);
    QZ_LayerPreciousRecast* recast = QZ_LayerPreciousRecast::create();
    scene()->addChild(recast);
    recast->setEquipUid(710);
    EXPECT_FALSE(shown(recast->getLockNode(1)));
}

}  // namespace
}  // namespace itemtest
