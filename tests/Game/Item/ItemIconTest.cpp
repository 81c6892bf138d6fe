// The gem hole nodes, the item icon in its four forms and the item card.
#include <functional>
#include <string>
#include <vector>

#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_NodeHoleStatus.h"
#include "Game/Item/QZ_NodeInfoHoleStatus.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodePreciousFrame.h"
#include "Game/Item/QZ_PreciousData.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace itemtest {
namespace {

using Names = std::vector<std::string>;

// A null label and an invisible one both read as "<hidden>", so a missing label does not crash a
// comparison.
std::string textOf(engine::LabelTTF* label) { return label && label->isVisible() ? label->getString() : "<hidden>"; }

// The file a sprite's frame shows ("" for none).
std::string pictureOf(engine::Sprite* sprite) {
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    if (!frame) return "";
    const std::string& name = frame->getTextureName();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept;
    // "dir/face.png" gives "face.png".
    return name.substr(name.find_last_of('/') + 1);
}

// The gem types of the markers in holders 1 to 5 ("-" for an empty holder).
std::string markers(QZ_NodeItem* icon) {
    std::string out;
    for (int i = 1; i <= 5; ++i) {
        engine::Node* holder = icon->getPreciousHolder(i);
        if (!out.empty()) out += " ";
        if (!holder || holder->getChildrenCount() == 0) {
            out += "-";
            continue;
        }
        // The cast is unchecked: it relies on a holder's first child being a marker, and further
        // children are not looked at.
        auto* marker = static_cast<QZ_NodeHoleStatus*>(holder->getChildren()->objectAtIndex(0));
        Names shown = marker->shownNames();
        // Only the first shown name is reported. A marker that is present but shows no sprite
        // reads "blank", which keeps it apart from the "-" of a holder without children.
        out += shown.empty() ? "blank" : shown[0];
    }
    return out;
}

class HoleNodesTest : public ItemViewFixture {};

TEST_F(HoleNodesTest, DetailCellShowsExactlyTheSpriteOfStateAndHoleType) {
    // State 0 lets the hole type choose the sprite, as 10015 and 10003 do; with state 5 the same
    // 10015 no longer counts. States 15 and -2 carry a nonzero hole type and still expect nothing,
    // so an unknown state must not fall back to it.
    struct Case {
        int state, holeType;
        Names shown;
    } cases[] = {
        {0, 10015, {"m_pSpriteNone"}},  {5, 10015, {"m_pSpritePDAdd"}},   {0, 0, {}},
        {0, 10003, {"m_pSpriteHp1"}},   {0, 10016, {}},                     {-1, 0, {"m_pSpriteLock"}},
        {14, 0, {"m_pSpriteDamageBack"}}, {15, 10001, {}},                  {-2, 10001, {}},
    };
    for (const Case& c : cases) {
        QZ_NodeInfoHoleStatus* cell = QZ_NodeInfoHoleStatus::create();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->shownNames().empty());
        cell->setPreciousType(c.state, c.holeType);
        EXPECT_EQ(cell->shownNames(), c.shown) << c.state << "/" << c.holeType;
    }
}

TEST_F(HoleNodesTest, MarkerAndFrameShowOnlyKnownTypesAndNeverHide) {
    QZ_NodeHoleStatus* marker = QZ_NodeHoleStatus::create();
    marker->setPreciousType(0);
    marker->setPreciousType(15);
    EXPECT_TRUE(marker->shownNames().empty());
    // Two calls leave both sprites visible: setPreciousType shows the new one and does not hide
    // the earlier one, so a marker that is to show one gem needs a single call.
    marker->setPreciousType(1);
    marker->setPreciousType(14);
    EXPECT_EQ(marker->shownNames(), (Names{"m_pSpriteAttack", "m_pSpriteDamageBack"}));

    QZ_NodePreciousFrame* frame = QZ_NodePreciousFrame::create();
    frame->setPreciousType(0);
    frame->setPreciousType(10000);
    EXPECT_TRUE(frame->shownNames().empty());
    frame->setPreciousType(10015);
    EXPECT_EQ(frame->shownNames(), (Names{"m_pSpriteColor"}));
    frame->setPreciousType(10007);
    EXPECT_EQ(frame->shownNames(), (Names{"m_pSpriteCritic", "m_pSpriteColor"}));
    EXPECT_TRUE(m_log.contains("暴击插槽"));
}

// Fixture for the icon tests. It registers the four quality frames under their cache names before
// a test makes an icon, and tells afterwards which of them the icon shows.
class ItemIconTest : public ItemViewFixture {
protected:
    void SetUp() override {
        ItemViewFixture::SetUp();
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        writePng("frames.png", 8, 8);
        engine::Texture2D* t = engine::TextureCache::getInstance()->addImage("frames.png");
        // One texture serves all four names, but each name gets its own SpriteFrame object.
        // frameName() depends on that, as it compares pointers and the texture name would be the
        // same for all.
        for (const char* name : {"pic_bkg_item_quality.png", "pic_bkg_item_quality_1.png", "pic_bkg_item_quality_2.png",
                                 "pic_bkg_item_quality_3.png"})
            cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(t), name);
    }
    // Returns the name whose cached frame is the very object on display; "?" means that none of
    // the four is shown.
    std::string frameName(QZ_NodeItem* icon) {
        engine::SpriteFrame* shown = icon->getFrame()->displayFrame();
        for (const char* name : {"pic_bkg_item_quality.png", "pic_bkg_item_quality_1.png", "pic_bkg_item_quality_2.png",
                                 "pic_bkg_item_quality_3.png"})
            if (engine::SpriteFrameCache::getInstance()->findSpriteFrame(name) == shown) return name;
        return "?";
    }
};

TEST_F(ItemIconTest, OwnedFormShowsLevelCountRankFrameAndColour) {
    // The rows for item 1001 trace the rank: at 0 the colour is 40, at 10 it is 50 with the frame
    // unchanged, and at 13 the frame moves to _2 and the label reads +3, which is 13 - 10. At rank
    // 10 nothing is left over and the label stays hidden.
    struct Case {
        const char* what;
        uint16_t id;
        uint16_t number;
        uint8_t level, rank;
        const char* levelText;
        const char* numText;
        const char* rankText;
        const char* frame;
        int qualityRed;  // 10 x the quality row
    } cases[] = {
        {"equipment level 1", 1001, 0, 1, 0, "1", "<hidden>", "<hidden>", "pic_bkg_item_quality_1.png", 40},
        {"treasure level 1", 2002, 0, 1, 0, "<hidden>", "<hidden>", "<hidden>", "pic_bkg_item_quality_3.png", 50},
        {"level 0 never", 1001, 0, 0, 0, "<hidden>", "<hidden>", "<hidden>", "pic_bkg_item_quality_1.png", 40},
        {"rank 10", 1001, 0, 5, 10, "5", "<hidden>", "<hidden>", "pic_bkg_item_quality_1.png", 50},
        {"rank 13", 1001, 0, 5, 13, "5", "<hidden>", "+3", "pic_bkg_item_quality_2.png", 50},
        {"material stack", 25070, 7, 0, 0, "<hidden>", "7", "<hidden>", "pic_bkg_item_quality.png", 20},
        {"empty stack", 25070, 0, 0, 0, "<hidden>", "<hidden>", "<hidden>", "pic_bkg_item_quality.png", 20},
        {"reinforcement gear counts", 1801, 3, 0, 0, "<hidden>", "3", "<hidden>", "pic_bkg_item_quality.png", 40},
    };
    uint64_t uid = 100;
    for (const Case& c : cases) {
        ItemData* item = give(++uid, c.id, c.number, c.level, c.rank);
        QZ_NodeItem* icon = QZ_NodeItem::create(item->getItemUID());
        ASSERT_NE(icon, nullptr) << c.what;
        EXPECT_EQ(icon->getItemId(), item->getItemUID());
        EXPECT_EQ(textOf(icon->getLevelLabel()), c.levelText) << c.what;
        EXPECT_EQ(textOf(icon->getNumLabel()), c.numText) << c.what;
        EXPECT_EQ(textOf(icon->getRankLabel()), c.rankText) << c.what;
        EXPECT_EQ(frameName(icon), c.frame) << c.what;
        EXPECT_EQ(icon->getNodeColor().r, c.qualityRed) << c.what;
    }
}

TEST_F(ItemIconTest, RuneCountShowsOnlyInTheRecordForm) {
    ItemData* rune = give(200, 3801, 2);
    // The braces pick the uid overload; a bare 200 is an int and would convert equally well to the
    // uint16_t template form.
    EXPECT_FALSE(shown(QZ_NodeItem::create(uint64_t{200})->getNumLabel()));
    QZ_NodeItem* byRecord = QZ_NodeItem::create(rune);
    EXPECT_EQ(textOf(byRecord->getNumLabel()), "2");
    // The record form leaves the item id at 0, so getItemId() does not lead back to the rune's uid
    // 200.
    EXPECT_EQ(byRecord->getItemId(), 0u);
}

TEST_F(ItemIconTest, UnknownUidAndUidZeroAreAnEmptyFrame) {
    for (uint64_t uid : {uint64_t{0}, uint64_t{999}}) {
        QZ_NodeItem* icon = QZ_NodeItem::create(uid);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(shown(icon->getFrame()));
        for (engine::Node* n : {static_cast<engine::Node*>(icon->getIcon()), static_cast<engine::Node*>(icon->getLevelLabel()),
                                static_cast<engine::Node*>(icon->getNumLabel()), static_cast<engine::Node*>(icon->getRankLabel()),
                                icon->getPiece()})
            EXPECT_FALSE(shown(n)) << uid;
    }
}

// Markers are packed from holder 1 in hole order; a gem missing from the bag ends the walk and a
// gem of type 0 still takes a holder (blank).
TEST_F(ItemIconTest, GemMarkersArePackedFromTheFirstHolder) {
    give(301, 3401);
    give(302, 3403);
    give(303, 3402);
    ItemData* equip = give(300, 1001);
    // Uid 0 marks a hole without a gem and is skipped. Gems 301 and 302 sit in holes 2 and 4 but
    // land in holders 1 and 2.
    holes(equip, 4, 10015, 4, {0, 301, 0, 302});
    EXPECT_EQ(markers(QZ_NodeItem::create(uint64_t{300})), "m_pSpritePDRed m_pSpriteCritic - - -");

    ItemData* plain = give(310, 1002);
    // Gem 303 is the type 0 one: its blank marker fills holder 1, the 0 is passed over and 301
    // goes to holder 2.
    holes(plain, 3, 10015, 3, {303, 0, 301});
    EXPECT_EQ(markers(QZ_NodeItem::create(uint64_t{310})), "blank m_pSpritePDRed - - -");

    ItemData* broken = give(320, 1003);
    // The walk stops at 999, so 302 gets no marker although it is in the bag; the marker already
    // placed for 301 stays.
    holes(broken, 3, 10015, 3, {301, 999, 302});
    EXPECT_EQ(markers(QZ_NodeItem::create(uint64_t{320})), "m_pSpritePDRed - - - -");
    EXPECT_EQ(markers(QZ_NodeItem::create(broken)), "- - - - -");  // the record form places none
}

TEST_F(ItemIconTest, TemplateAndPictureForms) {
    QZ_NodeItem* piece = QZ_NodeItem::create(uint16_t{4101});
    // In this form getItemType() returns the template id that was passed in.
    EXPECT_EQ(piece->getItemType(), 4101);
    EXPECT_TRUE(shown(piece->getPiece()));
    EXPECT_FALSE(shown(piece->getLevelLabel()));
    EXPECT_EQ(frameName(piece), "pic_bkg_item_quality.png");
    EXPECT_EQ(piece->getNodeColor().r, 30);

    QZ_NodeItem* unknown = QZ_NodeItem::create(uint16_t{9999});
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(shown(unknown->getPiece()));

    writePng("face.png", 4, 4);
    QZ_NodeItem* picture = QZ_NodeItem::create("face.png", 6);
    EXPECT_EQ(pictureOf(picture->getIcon()), "face.png");
    EXPECT_EQ(picture->getNodeColor().r, 60);
    EXPECT_FALSE(shown(picture->getPiece()));
}

TEST_F(ItemIconTest, PicturesOutsideTheResourcesAreRefused) {
    ItemTemplete* t = ItemTemplete::create();
    t->setItemID(7001);
    t->setItemType(19);
    // The ".." would lead out of the resource directory. The refusal is logged and the icon is
    // still created, just without a picture.
    t->icon = "../outside.png";
    items()->addItemTemplete(t);
    QZ_NodeItem* icon = QZ_NodeItem::create(uint16_t{7001});
    EXPECT_TRUE(m_log.contains("item picture refused: ../outside.png"));
    EXPECT_EQ(pictureOf(icon->getIcon()), "");
}

TEST_F(ItemIconTest, CountNameAndCostAndTheMenuThatLetsTouchesThrough) {
    QZ_NodeItem* icon = QZ_NodeItem::create(uint16_t{1001});
    icon->setNum(12, false);
    EXPECT_FALSE(shown(icon->getNumLabel()));
    icon->setNum(12, true);
    EXPECT_EQ(textOf(icon->getNumLabel()), "12");
    icon->showNameAndCost("Sword*3", false);
    EXPECT_EQ(icon->getNameAndCost(), "Sword*3");
    EXPECT_TRUE(icon->isNotEnoughShown());
    // The flag says whether there is enough. Passing true must clear the mark that the earlier
    // call left on the same icon.
    icon->showNameAndCost("Sword*1", true);
    EXPECT_FALSE(icon->isNotEnoughShown());
    // std::function gives the lambda a name it can call itself by. The search is depth first and
    // ends at the first Menu found.
    std::function<engine::Menu*(engine::Node*)> find = [&](engine::Node* n) -> engine::Menu* {
        if (auto* m = dynamic_cast<engine::Menu*>(n)) return m;
        for (engine::Ref* r : *n->getChildren())
            if (engine::Menu* m = find(static_cast<engine::Node*>(r))) return m;
        return nullptr;
    };
    engine::Menu* menu = find(icon);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isSwallowsTouches());
}

class ItemCardTest : public ItemViewFixture {};

// Made by uid and given setItemID(0), as the detail popup does, the card keeps the owned item.
TEST_F(ItemCardTest, KeepsWhatItShowsWhenTheTemplateIsMissing) {
    writePng("c1001.png", 8, 8);
    give(400, 1001, 1, 1, 12);
    QZ_ItemCard* card = QZ_ItemCard::create(400);
    EXPECT_EQ(pictureOf(card->getCardFace()), "c1001.png");
    EXPECT_EQ(card->getQualitySprite()->getColor().r, 50);
    EXPECT_TRUE(m_log.contains("item card item exist and got texture."));
    // Setting template 0 clears the uid but keeps the face and the colour. The 50 comes from the
    // owned item at rank 12, where template 1001 alone gives 40; a known template such as 1003
    // then replaces the colour.
    card->setItemID(0);
    EXPECT_EQ(card->getItemUID(), 0u);
    EXPECT_EQ(pictureOf(card->getCardFace()), "c1001.png");
    EXPECT_EQ(card->getQualitySprite()->getColor().r, 50);
    card->setItemID(1003);
    EXPECT_EQ(card->getQualitySprite()->getColor().r, 30);
}

TEST_F(ItemCardTest, CountNodeAndSize) {
    QZ_ItemCard* card = QZ_ItemCard::create(0);
    EXPECT_FALSE(shown(card->getNumNode()));
    card->setShowNum(true, "x5");
    EXPECT_TRUE(shown(card->getNumNode()));
    EXPECT_EQ(card->getNumLabel()->getString(), "x5");
    // Null text goes with hiding, so the text must not be read when the first argument is false.
    card->setShowNum(false, nullptr);
    EXPECT_FALSE(shown(card->getNumNode()));
    EXPECT_EQ(card->getSize(), engine::Size(120, 170));
}

}  // namespace
}  // namespace itemtest
