/*
 * Checks the scrolling warning header from the server push to the labels on screen. A push is
 * decoded by QZ_HeadMessageReader into a QZ_HeadMessage and queued; the header builds a chain of
 * labels for it, scrolls them across and moves on to the next message. Most tests push through the
 * wire harness, let a frame pass and compare the text and colours given by shown(), while a few
 * call the reader or buildMessage() directly. Templates and notice files have to be in place
 * before the push that uses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/SerBuffer.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_HeadMessageReader.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "Game/UI/QZ_MessageSpItem.h"
#include "UiLayouts.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/String.h"
#include "support/GameDataFixture.h"
#include "support/WireHarness.h"

namespace {

// Same colour as "headerInfo" in uilayouts::warningHeader(), from which the header takes its
// default text colour.
const engine::Color3B kHeader(200, 200, 200);
const engine::Color3B kOrange(255, 99, 0);
const engine::Color3B kGreen(0, 255, 0);

class WarningHeaderTest : public testsupport::GameDataFixture {
protected:
    // The harness, the layout file, the texts and the colour rows come first, because create()
    // loads the layout and the header then listens for pushes.
    void SetUp() override {
        GameDataFixture::SetUp();
        wire.reset(new testsupport::WireHarness());
        writeResource("ccbfiles/gui_warning_header.ccbi", uilayouts::warningHeader().toXml());
        texts({{"10000479", "0123456789"}, {"10000480", "xxxxx"}, {"10000481", "R"}, {"10000482", "C"},
               {"10000483", "D"}, {"10000484", "W"}, {"10000082", "<P20>"}, {"10000083", "<P10>"},
               {"80000125", "EG"}, {"80000126", "EI"}, {"10000372", "yes"}, {"10000373", "no"},
               {"10000336", "%s"}, {"10000335", "%s"}, {"60000007", "%s"}});
        // Each row is a star grade followed by its colour: star 4 gives (4,5,6). There is no row
        // for star 6, and one test depends on that.
        descriptionTables({{3, 1, 2, 3}, {4, 4, 5, 6}, {5, 7, 8, 9}});
        header = QZ_LayerWarningHeader::create();
        m_scene->addChild(header);
    }
    void TearDown() override {
        // The scene holds the header, so this pointer is dropped before the children go. The
        // header is removed while the harness still exists, and the data singletons follow after
        // both.
        header = nullptr;
        m_scene->removeAllChildren();
        wire.reset();
        QZ_ChapterManager::destroyInstance();
        QZ_GuildPillageData::destroyInstance();
        GameDataFixture::TearDown();
    }
    // The labels of the message on screen: "text(r,g,b)" of the root and its children in order.
    std::string shown() {
        // The container holds the root label, and the later segments are children of that root,
        // not its siblings. An empty container means that no message is on screen.
        engine::Array* labels = header->getScrollView()->getContainer()->getChildren();
        if (labels->count() == 0) return "";
        auto* root = static_cast<engine::LabelTTF*>(labels->objectAtIndex(0));
        auto one = [](engine::LabelTTF* l) {
            const engine::Color3B& c = l->getColor();
            return l->getString() + "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
        };
        std::string out = one(root);
        for (engine::Ref* o : *root->getChildren()) out += " " + one(static_cast<engine::LabelTTF*>(o));
        return out;
    }
    void notices(const std::string& rows) { writeResource("xml/head_notice_message.xml", "<root>" + rows + "</root>"); }

    std::unique_ptr<testsupport::WireHarness> wire;
    // Not owned: the scene keeps the header alive, so a test that removes it must not use this
    // pointer afterwards.
    QZ_LayerWarningHeader* header = nullptr;
};

// The view size is that of the layout's "m_pNode". The resolver knows its own selector name and
// answers null for any other, leaving that name unbound.
TEST_F(WarningHeaderTest, InitialisationBindsTheLayoutAndFillsTheScrollArea) {
    EXPECT_EQ(QZ_LayerWarningHeader::getSharedLayerWarningHeader(), header);
    EXPECT_EQ(header->getHeaderColor(), kHeader);
    ASSERT_NE(header->getScrollView(), nullptr);
    EXPECT_EQ(header->getScrollView()->getViewSize(), engine::Size(480, 30));
    EXPECT_EQ(header->getScrollView()->getDirection(), engine::ScrollViewDirection::Horizontal);
    EXPECT_TRUE(m_log.contains("onNodeLoaded succeed!"));
    EXPECT_EQ(header->onResolveCCBCCMenuItemSelector(header, "onCommitClicked"),
              menu_selector(QZ_LayerWarningHeader::onCommitClicked));
    EXPECT_EQ(header->onResolveCCBCCMenuItemSelector(header, "other"), nullptr);
}

// The speed is the view width over ten seconds, 480 / 10 = 48 units per second. The two waits
// bracket the end of the scroll: just before it the first text still stands, just after it the
// second has taken over.
TEST_F(WarningHeaderTest, PlainTextScrollsAcrossAtATenthOfTheViewPerSecondAndTheQueueMovesOn) {
    wire->push(10301).str("hello").push();  // 5 x 10 = 50 wide at size 20
    wire->push(10301).str("second").push();
    step();
    EXPECT_TRUE(m_log.contains("QZ_LayerWarningHeader::onServerMsgRecv msgId=10301"));
    EXPECT_EQ(shown(), "hello(200,200,200)");
    // The message on screen stays in the queue until it has scrolled out, so both pushes are
    // counted.
    EXPECT_EQ(header->getQueue()->count(), 2u);
    auto* label = static_cast<engine::LabelTTF*>(header->getScrollView()->getContainer()->getChildren()->objectAtIndex(0));
    // The label is placed by its centre: 480 + 50 / 2 = 505 puts its left edge exactly at the
    // right border, and 15 is half the view height.
    EXPECT_EQ(label->getPosition(), engine::Point(505, 15));
    frames().runFor(555.0 / 48.0 - 0.1);  // (505 + 50) / 48 seconds
    EXPECT_EQ(shown(), "hello(200,200,200)");
    frames().runFor(0.2);
    EXPECT_EQ(shown(), "second(200,200,200)");
    EXPECT_EQ(header->getQueue()->count(), 1u);
}

TEST_F(WarningHeaderTest, ComposedMessageChainsItsSegmentsToTheRightOfTheRoot) {
    gerTemplete(501, "yyy", 3);
    wire->push(30002).str("abcdefghij").u16(12).u16(80).u16(501).push();
    step();
    // Quality 12: the name with "+2", in the colour of star 3 + 12 / 10 = 4.
    EXPECT_EQ(shown(), "0123456789(200,200,200) abcdefghij(255,99,0) xxxxx(200,200,200) yyy+2(4,5,6)");
    // Four segments of 100, 100, 50 and 50 units.
    EXPECT_FLOAT_EQ(header->getMessageWidth(), 300.0f);
    auto* root = static_cast<engine::Node*>(header->getScrollView()->getContainer()->getChildren()->objectAtIndex(0));
    // Only the root's own width counts for the start: 480 + 100 / 2 = 530.
    EXPECT_EQ(root->getPosition(), engine::Point(530, 15));
    auto* second = static_cast<engine::Node*>(root->getChildren()->objectAtIndex(0));
    // Positions are relative to the root, so x = 100 is its right edge. The fourth segment starts
    // at 100 + 100 + 50 = 250.
    EXPECT_EQ(second->getPosition(), engine::Point(100, 12.5f));
    EXPECT_EQ(static_cast<engine::Node*>(root->getChildren()->objectAtIndex(2))->getPosition(), engine::Point(250, 12.5f));
    // The scroll ends when the root reaches minus the full message width, so the distance is 530 +
    // 300 = 830. Stopping 0.05 seconds early leaves about 2.4 units to go, which the tolerance of
    // 3 covers.
    frames().runFor(830.0 / 48.0 - 0.05);
    EXPECT_NEAR(root->getPositionX(), -300.0f, 3.0f);
    frames().runFor(0.1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(header->getMessageOnScreen(), nullptr);
}

// The queue takes 51 messages: the one on screen and 50 waiting. "m51", the last of the 52 pushes,
// is logged as received but not queued. Once "m0" has scrolled out a place is free, and "late"
// gets in.
TEST_F(WarningHeaderTest, TheFiftySecondPushIsDroppedUntilTheMessageOnScreenEnds) {
    for (int i = 0; i < 52; ++i) wire->push(10301).str("m" + std::to_string(i)).push();
    frames().runUntil([&] { return m_log.count("onServerMsgRecv msgId=10301") == 52; }, 60);
    EXPECT_EQ(header->getQueue()->count(), 51u);
    EXPECT_EQ(shown(), "m0(200,200,200)");
    frames().runUntil([&] { return header->getQueue()->count() == 50; }, 60 * 60);
    wire->push(10301).str("late").push();
    step();
    EXPECT_EQ(header->getQueue()->count(), 51u);
    EXPECT_EQ(static_cast<QZ_HeadMessage*>(header->getQueue()->lastObject())->headText, "late");
}

// Rank 15 gives the prefix of the tens and the suffix of the remainder, "+5", and raises the
// colour from star 3 to 3 + 15 / 10 = 4. The cases below cover the edges: 20 has no remainder and
// so no suffix, 3 has no prefix, and 0 has neither.
TEST_F(WarningHeaderTest, ItemRankUpShowsTheRankPrefixAndSuffix) {
    itemTemplete(3001, "Sword", 1, 3);
    wire->push(30003).str("p").u16(3001).u8(9).u8(15).push();
    step();
    EXPECT_EQ(shown(), "0123456789(200,200,200) p(255,99,0) R(200,200,200) <P10>Sword +5(4,5,6)");
    header->getQueue()->removeAllObjects();
    header->buildMessage(nullptr);
    struct Case {
        uint8_t rank;
        std::string text;
    } cases[] = {{20, "<P20>Sword"}, {3, "Sword +3"}, {0, "Sword"}};
    // These go straight through the reader and buildMessage(), without queue or scrolling. Child 2
    // is the item name, after the player name and the linking text.
    for (const Case& c : cases) {
        SerBuffer b;
        b.Write(std::string("p"));
        b.WriteUINT16(3001), b.WriteUINT8(1), b.WriteUINT8(c.rank);
        QZ_HeadMessage* m = QZ_HeadMessageReader::read(30003, b);
        engine::LabelTTF* root = header->buildMessage(m);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(static_cast<engine::LabelTTF*>(root->getChildren()->objectAtIndex(2))->getString(), c.text);
    }
}

// The same item and rank as in a 30003 push, but here the rank prefix is left out. The leading
// byte 7 does not appear in the result, and the level 40 is kept on the item without being shown.
TEST_F(WarningHeaderTest, LevelledItemRankUpStartsAtOnceWithoutThePrefix) {
    itemTemplete(3001, "Sword", 1, 3);
    wire->push(30004).u8(7).str("p").u16(3001).u16(40).u8(15).push();
    step();
    EXPECT_EQ(shown(), "0123456789(200,200,200) p(255,99,0) R(200,200,200) Sword +5(4,5,6)");
    auto* item = static_cast<QZ_MessageSpItem*>(header->getMessageOnScreen()->getItems()->objectAtIndex(0));
    EXPECT_EQ(item->getRewardLevel(), 40u);
}

// The push carries only a message ID; the text comes from the notice file. ID 10035 also makes the
// header send request 16119, once. An ID without an entry gives an empty text.
TEST_F(WarningHeaderTest, GarrisonNoticeShowsItsTextAndAsksForTheBoss) {
    notices("<message><mesid>7</mesid><messtr>other</messtr></message>"
            "<message><mesid>10035</mesid><messtr>garrison</messtr></message>");
    wire->push(10307).u16(10035).push();
    step();
    EXPECT_EQ(shown(), "garrison(200,200,200)");
    EXPECT_EQ(wire->sentCount(16119), 1u);
    EXPECT_EQ(QZ_LayerWarningHeader::getMessageByID(7), "other");
    EXPECT_EQ(QZ_LayerWarningHeader::getMessageByID(8), "");
}

TEST_F(WarningHeaderTest, NoticePlaceholdersTakeTheParametersInOrder) {
    // Three placeholders meet two parameters: the general fills [r], the text fills [s], and [x]
    // finds nothing left and adds no segment.
    notices("<message><mesid>5</mesid><messtr>one[r]two[s]three[x]</messtr></message>");
    gerTemplete(501, "Guan", 3);
    // A general record (code 10418 = 40 x 256 + 178) and a text parameter.
    wire->push(10308).u16(5).u16(2).u8(40).u8(178).u16(5).u16(30).u16(501).u8(246).str("txt").push();
    step();
    EXPECT_EQ(shown(), "one(200,200,200) Guan+5(255,99,0) two(200,200,200) txt(200,200,200) three(200,200,200)");
}

// Codes from 241 to 246 fit in one byte, while lower first bytes combine with a second one: 41 x
// 256 + 120 = 10616 is an item record. The item's bytes come as value, level, rank, number, but
// the check prints type, value, number, rank, level, hence {2 3001 7 12 4}.
TEST_F(WarningHeaderTest, NoticeParametersOfEveryKind) {
    SerBuffer b;
    b.WriteUINT16(9);
    b.WriteUINT16(9);
    b.WriteUINT8(241), b.WriteUINT8(200);
    b.WriteUINT8(242), b.WriteUINT16(60000);
    // The four-byte parameter is signed, so all bits set reads as -1, while the one-byte and
    // two-byte kinds above are unsigned.
    b.WriteUINT8(243), b.WriteUINT32(0xFFFFFFFF);
    b.WriteUINT8(244), b.WriteUINT64(5);
    b.WriteUINT8(245), b.WriteUINT8(1);
    b.WriteUINT8(245), b.WriteUINT8(2);
    // A text of length 0 still counts as a parameter and shows up as an empty pair of brackets.
    b.WriteUINT8(246), b.WriteUINT16(0);
    b.WriteUINT8(41), b.WriteUINT8(120), b.WriteUINT16(3001), b.WriteUINT8(4), b.WriteUINT8(12), b.WriteUINT16(7);
    b.WriteUINT8(1), b.WriteUINT8(1), b.WriteUINT8(246), b.WriteUINT16(1), b.WriteUINT8('z');
    QZ_HeadMessage* m = QZ_HeadMessageReader::read(10308, b);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getMessageID(), 9);
    std::string got;
    for (engine::Ref* o : *m->getItems()) {
        if (auto* s = dynamic_cast<engine::String*>(o)) got += "[" + s->getString() + "]";
        if (auto* i = dynamic_cast<QZ_MessageSpItem*>(o))
            got += engine::formatString("{%d %d %u %d %u}", i->getRewardType(), i->getRewardValue(), i->getRewardNum(),
                                        i->getRewardRank(), i->getRewardLevel());
    }
    // The record of code 257 has no known length: reading stops there.
    EXPECT_EQ(got, "[200][60000][-1][5][yes][no][]{2 3001 7 12 4}");
    EXPECT_TRUE(m_log.contains("unknown parameter record 257"));

    // Three parameters are announced, but the first needs four bytes and has one. The reader still
    // returns a message, without the half-read value.
    SerBuffer cut;
    cut.WriteUINT16(9), cut.WriteUINT16(3), cut.WriteUINT8(243), cut.WriteUINT8(1);
    EXPECT_EQ(QZ_HeadMessageReader::read(10308, cut)->getItems()->count(), 0u);
    SerBuffer any;
    // A message number that the reader does not handle gives null.
    EXPECT_EQ(QZ_HeadMessageReader::read(10302, any), nullptr);
}

// The item is sent as 0x10000 + 3001, yet template 3001 is the one shown, so the upper part is
// stripped. The dungeon comes before its chapter on the wire (7, then 2), while the text names the
// chapter first: "Ch-Dg".
TEST_F(WarningHeaderTest, DungeonDropNamesThePlaceInGreenAndTheItemInItsColour) {
    itemTemplete(3001, "Sword", 1, 5);
    writeResource("xml/chapter/chapterlist.xml", "<root><chapter id=\"2\" number=\"2\" name=\"Ch\"/></root>");
    writeResource("xml/chapter/chapter_2.xml", "<root><Dungeon ID=\"7\" Number=\"1\" Name=\"Dg\"/></root>");
    // Created only after both chapter files are written, so that it finds them.
    QZ_ChapterManager::getInstance();
    wire->push(10212).str("p").u32(0x10000 + 3001).u8(3).u16(7).u16(2).push();
    step();
    EXPECT_EQ(shown(), "0123456789(200,200,200) p(255,99,0) D(200,200,200) Ch-Dg(0,255,0) W(200,200,200) "
                       "Sword * 3(7,8,9)");
}

// Card type 4 is shown through item template 21100, with the amount as a segment of its own. The
// next two pushes yield nothing to show, so the header passes over them to the last one. There
// rank 13 lifts star 5 to 6, which has no colour row, and the name falls back to the header's
// colour.
TEST_F(WarningHeaderTest, CardDrawsEvolutionsAndMessagesWithoutTemplates) {
    itemTemplete(21100, "Coin", 1, 3);
    gerTemplete(501, "Guan", 5);
    wire->push(30001).str("a").u8(4).u32(900).push();   // card type 4: coins
    wire->push(30005).u8(3).str("skip").u16(501).u16(1).push();  // unknown evolution type
    wire->push(30002).str("none").u16(1).u16(1).u16(999).push();  // no template
    wire->push(30005).u8(2).str("b").u16(501).u16(13).push();
    step();
    EXPECT_EQ(shown(), "0123456789(200,200,200) a(255,99,0) C(200,200,200) Coin(1,2,3)  * 900 (200,200,200)");
    // The message on screen can be null between two messages, so it is tested before its type is
    // read.
    frames().runUntil([&] { return header->getMessageOnScreen() && header->getMessageOnScreen()->getType() == 30005; },
                      60 * 60);
    // The general's full name already ends with its rank ("+3"): it is not followed by a second
    // rank suffix; an item's name is (its name has none). No colour row for star 6.
    EXPECT_EQ(shown(), "0123456789(200,200,200) b(255,99,0) EG(200,200,200) Guan+3(200,200,200)");
    EXPECT_EQ(header->getQueue()->count(), 1u);  // the two without anything to show were dropped
}

// Evolution type 1 looks up an item and type 2 a general. The item's name gets its suffix from the
// rank's remainder, 13 % 10 = 3, set off by a space.
TEST_F(WarningHeaderTest, ItemEvolutionNamesTheItemWithItsRankSuffix) {
    itemTemplete(3001, "Sword", 1, 3);
    wire->push(30005).u8(1).str("c").u16(3001).u16(13).push();
    step();
    EXPECT_EQ(shown(), "0123456789(200,200,200) c(255,99,0) EI(200,200,200) Sword +3(4,5,6)");  // colour of star 3 + 13 / 10
}

// The tap hides the layer itself and leaves the layout's root node visible. Since building a
// message does not touch the layer's visibility, the header stays hidden while its queue goes on
// working.
TEST_F(WarningHeaderTest, TapHidesTheHeaderLayerAndTheNextMessageDoesNotShowItAgain) {
    header->onCommitClicked(nullptr);
    EXPECT_TRUE(m_log.contains("warning clicked!"));
    EXPECT_FALSE(header->isVisible());
    wire->push(10301).str("x").push();
    step();
    EXPECT_NE(header->getMessageOnScreen(), nullptr);  // it still scrolls, unseen
    EXPECT_TRUE(header->getRootNode()->isVisible());
    EXPECT_FALSE(header->isVisible());
}

// Removing the header from the scene destroys it, which must clear the shared pointer and end its
// listening. The later push would otherwise reach a dead object; the log shows that nobody
// received it.
TEST_F(WarningHeaderTest, DestructionUnregistersAndClearsTheSharedHeader) {
    header->removeFromParent();
    header = nullptr;
    step();
    EXPECT_EQ(QZ_LayerWarningHeader::getSharedLayerWarningHeader(), nullptr);
    wire->push(10301).str("x").push();
    step();
    EXPECT_FALSE(m_log.contains("onServerMsgRecv"));
}

}  // namespace
