// The fragment compose row: counts, the universal fragments' texts, the compose button's guard
// and its choice between composing one and all.
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/LabelFX.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace itemtest {
namespace {

// Each row sits in a host window on the running scene, because the compose button takes its choice
// between one and all from the host.
class ItemUnionUnitTest : public ItemViewFixture {
protected:
    // Without a host the row gets a plain window, which has no setting to compose all. The
    // fragment's template id doubles as its uid, and the row joins its host before it gets its
    // data.
    QZ_LayerItemUnionUnit* row(uint16_t piece, uint16_t number, QZ_LayerWindow* host = nullptr) {
        if (!host) host = QZ_LayerWindow::create();
        m_scene->addChild(host);
        QZ_LayerItemUnionUnit* r = QZ_LayerItemUnionUnit::create();
        host->addChild(r);
        r->setData(give(piece, piece, number));  // one stack per fragment kind
        return r;
    }
    // A label that is missing and one that is invisible both read as "<hidden>", so a check for
    // that text does not tell them apart.
    static std::string need(QZ_LayerItemUnionUnit* r) {
        engine::LabelTTF* l = r->getNeedLabel();
        return l && l->isVisible() ? l->getString() : "<hidden>";
    }
    static bool enough(QZ_LayerItemUnionUnit* r) { return r->getEnoughMark() && r->getEnoughMark()->isVisible(); }
};

TEST_F(ItemUnionUnitTest, EnoughFragmentsShowTheirCountAndTarget) {
    QZ_LayerItemUnionUnit* r = row(4101, 25);
    EXPECT_EQ(r->getNumLabel()->getString(), "25/10");
    EXPECT_TRUE(enough(r));
    EXPECT_EQ(need(r), "<hidden>");
    EXPECT_EQ(r->getNameLabel()->getString(), "SwordPiece");
    EXPECT_EQ(dynamic_cast<LabelFX*>(r->getNameLabel())->getFillColor().r, 30);  // quality row of star 3
    auto* icon = dynamic_cast<QZ_NodeItem*>(r->getIconHolder()->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getItemType(), 1001);
    // The fragment has three stars but its target has four, so four visible stars show that the
    // row draws the target's.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r->getStar(k)->isVisible(), k <= 4) << k;  // the sword's stars
    EXPECT_EQ(r->getContentSize(), engine::Size(300, 90));
}

// Equipment fragments: the universal name and count both go by the fragment's star (3 -> 21145).
TEST_F(ItemUnionUnitTest, UniversalFragmentsMakeUpWhatIsMissing) {
    // Fragment 4101 needs 10 pieces, of which at most 3 may be universal. With 8 held, 2 universal
    // ones reach 10 and 1 falls short; with 5 held, even 3 would only make 8, so the nine in the
    // bag do not help.
    struct Case {
        uint16_t piece, have, universal;
        const char* need;
        bool enough;
    } cases[] = {
        {4101, 8, 2, "uses 2 E4", true},
        {4101, 8, 1, "3 of E4 at most", false},
        {4101, 5, 9, "3 of E4 at most", false},  // 5 < 10 - 3: not even tried
        {4102, 5, 0, "<hidden>", false},         // no universal fragments allowed
    };
    for (const Case& c : cases) {
        // The bag is emptied and its derived arrays are refreshed before each case, or universal
        // fragments from an earlier case would still count.
        items()->itemDataArray->removeAllObjects();
        items()->updateSubArray();
        if (c.universal) give(650, 21145, c.universal);
        QZ_LayerItemUnionUnit* r = row(c.piece, c.have);
        EXPECT_EQ(need(r), c.need) << c.piece << " " << c.have << " " << c.universal;
        EXPECT_EQ(enough(r), c.enough) << c.piece << " " << c.have << " " << c.universal;
    }
}

// General fragments: the name goes by the fragment's star (3 -> 21142), the count by the
// general's star (4 -> 21142, 5 -> 21143).
TEST_F(ItemUnionUnitTest, GeneralFragmentsCountByTheGeneralsStar) {
    gerTemplete(5001, "Zhang", 4);
    give(660, 21142, 2);
    QZ_LayerItemUnionUnit* r = row(4001, 8);
    EXPECT_EQ(need(r), "uses 2 U4");
    EXPECT_NE(dynamic_cast<QZ_NodeGer*>(r->getIconHolder()->getChildren()->objectAtIndex(0)), nullptr);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r->getStar(k)->isVisible(), k <= 4) << k;

    gerTemplete(5002, "Guan", 5);
    ItemTemplete* piece = ItemTemplete::create();
    piece->setItemID(4002);
    piece->setItemType(20);
    piece->setItemStar(3);
    piece->setComposeItemID(5002);
    piece->setComposeNum(10);
    piece->setComposeCommonMaxNum(3);
    items()->addItemTemplete(piece);
    // The two 21142 in the bag do not count here because this general has five stars. Only the
    // 21143 given next cover the missing two, while the name stays U4 as the fragment still has
    // three stars.
    EXPECT_EQ(need(row(4002, 8)), "3 of U4 at most");
    give(661, 21143, 2);
    EXPECT_EQ(need(row(4002, 8)), "uses 2 U4");
}

// A need of 0 is met by any count, and the row still prints it as 3/0.
TEST_F(ItemUnionUnitTest, ATemplateNeedingNothingCountsAsEnough) {
    QZ_LayerItemUnionUnit* r = row(4103, 3);
    EXPECT_EQ(r->getNumLabel()->getString(), "3/0");
    EXPECT_TRUE(enough(r));
}

TEST_F(ItemUnionUnitTest, ComposeOncePerTwoSecondsAndAllWhenTheListSaysSo) {
    QZ_LayerItemUnionUnit* r = row(4101, 25);
    r->onSoldClick(nullptr);
    // This click falls inside the two-second pause and sends nothing; after 2.1 seconds the same
    // row sends again.
    r->onSoldClick(nullptr);
    ASSERT_EQ(wire().sentCount(ItemMsg::kCompound), 1u);
    EXPECT_EQ(wire().lastSent(ItemMsg::kCompound)->fields().u16(), 4101);
    EXPECT_NE(messages().find("wait(15)"), std::string::npos);
    frames().runFor(2.1f);
    r->onSoldClick(nullptr);
    EXPECT_EQ(wire().sentCount(ItemMsg::kCompound), 2u);

    QZ_LayerListEquip* bag = QZ_LayerListEquip::create(3);
    bag->setAutoSelectAll(true);
    // A new row has its own pause, so it can send at once although another row was just clicked.
    row(4101, 25, bag)->onSoldClick(nullptr);
    EXPECT_EQ(wire().sentCount(ItemMsg::kCompoundAll), 1u);

    QZ_LayerGerUnion* screen = QZ_LayerGerUnion::create();
    screen->setAutoSelectAll(true);
    QZ_LayerItemUnionUnit* inUnion = row(4101, 25, screen);
    inUnion->onSoldClick(nullptr);
    EXPECT_EQ(wire().sentCount(ItemMsg::kCompoundAll), 2u);
    // The host's setting is read at each click, not when the row is built: the same row that
    // composed all now sends a single compose, the third in total.
    screen->setAutoSelectAll(false);
    frames().runFor(2.1f);
    inUnion->onSoldClick(nullptr);
    EXPECT_EQ(wire().sentCount(ItemMsg::kCompound), 3u);
}

// A row whose need text shows stays busy until it is rebuilt, as written.
TEST_F(ItemUnionUnitTest, ARowShowingItsNeedStaysBusy) {
    QZ_LayerItemUnionUnit* r = row(4101, 5);
    r->onSoldClick(nullptr);
    // Three seconds is longer than the pause that frees a row with enough fragments, so the row is
    // not just waiting for that pause to end. The one request counted below comes from the first
    // click.
    frames().runFor(3.0f);
    EXPECT_TRUE(r->isBusy());
    r->onSoldClick(nullptr);
    EXPECT_EQ(wire().sentCount(ItemMsg::kCompound), 1u);
}

// An item fragment opens the item's detail, a general fragment the general's.
TEST_F(ItemUnionUnitTest, DetailOfTheTargetOpensOnTheScene) {
    // The general's template has to exist before the row for fragment 4001 is built, since that
    // fragment composes into it.
    gerTemplete(5001, "Zhang", 4);
    const struct {
        uint16_t piece;
        const char* popup;
    } cases[] = {{4101, "QZ_LayerItemDetail"}, {4001, "QZ_LayerGerDetail"}};
    for (const auto& c : cases) {
        QZ_LayerItemUnionUnit* r = row(c.piece, 5);
        r->onCheckClick(nullptr);
        // Windows from the earlier case stay on the scene, so the search goes by class name. The
        // last match decides, and it must have z-order 4.
        bool found = false;
        for (engine::Ref* child : *m_scene->getChildren())
            if (static_cast<engine::Node*>(child)->getClassName() == c.popup)
                found = static_cast<engine::Node*>(child)->getZOrder() == 4;
        EXPECT_TRUE(found) << c.piece;
    }
}

}  // namespace
}  // namespace itemtest
