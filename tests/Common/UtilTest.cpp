/*
 * Checks the Util helpers that turn numbers, times, markup and rewards into display text, and
 * those that lay out a rich text box or build a blood bar. What the helpers look up, such as unit
 * formats, the server clock, day descriptions and item names, is supplied by the game-data fixture
 * before the call. The expected strings therefore depend on the formats each test has loaded. The
 * layout tests attach real nodes to the scene, because size and position are taken from the parent
 * or the replaced sprite.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "Common/SerBuffer.h"
#include "Common/Util.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/RbfParser.h"
#include "Game/UI/RichBox.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "support/GameDataFixture.h"

namespace {

class UtilTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Formats for the two units, 万 (10,000) and 亿 (100,000,000). A test can call texts() again
        // to replace one of them.
        texts({{"70000148", "%d万"}, {"10000581", "%.2f亿"}, {"70000147", "%d亿"}});
    }
};

TEST_F(UtilTest, ShortDescriptionsChangeUnitsAtTheirBoundaries) {
    EXPECT_EQ(Util::getShortDesc(999999), "999999");
    EXPECT_EQ(Util::getShortDesc(1000000), "100万");
    EXPECT_EQ(Util::getShortDesc(99999999), "9999万");
    EXPECT_EQ(Util::getShortDesc(123456789), "1.23亿");
    EXPECT_EQ(Util::getShortDesc(UINT64_MAX), "184467440271.36亿");  // single precision, no overflow
    EXPECT_EQ(Util::getShortDesc2(999999), "999999");
    // This variant keeps 万 for longer: 9,999,999,999 / 10,000 is cut to 999999, and only the next
    // number moves to whole 亿.
    EXPECT_EQ(Util::getShortDesc2(9999999999ULL), "999999万");
    EXPECT_EQ(Util::getShortDesc2(10000000000ULL), "100亿");
}

TEST_F(UtilTest, ShortDescriptionWithAFormatOfTheWrongKindShowsTheRawText) {
    // The number cannot be passed to a %s conversion, so the format is returned unfilled and the
    // mismatch is logged.
    texts({{"70000148", "%s万"}});
    EXPECT_EQ(Util::getShortDesc(1000000), "%s万");
    EXPECT_TRUE(m_log.contains("format does not match"));
}

TEST_F(UtilTest, TimeStringsCountDownToTheServerClock) {
    // All the times below are offsets from this clock: 100059 leaves 59 s, 103600 leaves 3600 s.
    // With true the leading empty groups are dropped; with false all three are kept.
    serverTime(100000);
    EXPECT_EQ(Util::getTimeString(100059, true), "59");
    EXPECT_EQ(Util::getTimeString(100061, true), "01:01");
    EXPECT_EQ(Util::getTimeString(103600, true), "01:00:00");
    EXPECT_EQ(Util::getTimeString(100059, false), "00:00:59");
    // A moment already past gives zero; the unsigned difference must not wrap.
    EXPECT_EQ(Util::getTimeString(99000, false), "00:00:00");
    // 90061 = 25 * 3600 + 60 + 1; the hours run past 24 instead of turning into days.
    EXPECT_EQ(Util::getTimeString(100000 + 90061, false), "25:01:01");
    EXPECT_EQ(Util::getTimeString2(100059, true), "59秒");
    EXPECT_EQ(Util::getTimeString2(100061, true), "01分01秒");
    EXPECT_EQ(Util::getTimeString2(103600, true), "01小时00分00秒");
}

// Local (Asia/Shanghai) 2024-03-10 10:00:00.
constexpr uint32_t kTenOClock = 1710036000;

TEST_F(UtilTest, TimeDescriptionCountsDaysSinceTheLastMidnight) {
    descriptionTables({}, {{26, "今天"}, {27, "%d天前"}});
    serverTime(kTenOClock);
    EXPECT_EQ(Util::getTimeDesc(kTenOClock - 3 * 3600), "今天");
    EXPECT_EQ(Util::getTimeDesc(kTenOClock - 11 * 3600), "1天前");  // yesterday 23:00
    // 50 hours before 10:00 on the 10th is 08:00 on the 8th, two midnights back. The 11-hour case
    // above counts as a day although it is less than 24 hours. A future time counts as today.
    EXPECT_EQ(Util::getTimeDesc(kTenOClock - 50 * 3600), "2天前");
    EXPECT_EQ(Util::getTimeDesc(kTenOClock + 500), "今天");
    EXPECT_EQ(Util::getTimeDesc2(kTenOClock + 61), "2024年3月10日10时1分1秒");
}

TEST_F(UtilTest, SubUtf8CountsHalfWidthForShortCharactersAndMarksACut) {
    EXPECT_EQ(Util::subUTF8("ab中", 0, 2), "ab...");  // 0.5, 1.0, then 2.0 is not below 2
    EXPECT_EQ(Util::subUTF8("ab中", 0, 3), "ab中");
    EXPECT_EQ(Util::subUTF8("ab中", 3, 2), "");
    // 中 has width 1.0, which is not below the start of 1, so it is kept.
    EXPECT_EQ(Util::subUTF8("中a", 1, 5), "中a");
    EXPECT_EQ(Util::subUTF8("a中", 1, 5), "");        // a is below from: the walk stops at once
    // Invalid bytes count half each: three reach 1.5 and the fourth would reach 2.0, so it is cut.
    EXPECT_EQ(Util::subUTF8("\xFF\xFF\xFF\xFF", 0, 2), "\xFF\xFF\xFF...");
    EXPECT_EQ(Util::subUTF8("a\xE4\xB8", 0, 9), "a\xE4\xB8");  // a cut character ends the text
    std::string out;
    Util::get_msg_short_show("abcdef", out, 2);
    EXPECT_EQ(out, "abc...");
}

TEST_F(UtilTest, NumbersAndMarkupConversions) {
    EXPECT_EQ(Util::StringToU64("  123x"), 123u);
    EXPECT_EQ(Util::StringToU64(""), 0u);
    // A minus sign gives 0 and, below, a value one above the maximum stays at the maximum; neither
    // wraps around.
    EXPECT_EQ(Util::StringToU64("-5"), 0u);
    EXPECT_EQ(Util::StringToU64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Util::StringToU64("18446744073709551616"), UINT64_MAX);
    EXPECT_EQ(Util::U64ToString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(Util::convertToRbfString("{prop ff}x{}"), "<prop ff>x<>");
}

TEST_F(UtilTest, EscapedNamesOpenNoTagAndNoLineBreak) {
    // Holds both tag spellings, because convertToRbfString() turns braces into angle brackets and
    // would make a tag out of "{prop ff}". Only a slash followed by n is replaced; "/x" stays as
    // it is.
    std::string name = "<prop ffff0000-40>{prop ff}a/nb/x";
    std::string escaped = Util::escapeRbfText(name);
    EXPECT_EQ(escaped, "＜prop ffff0000-40＞｛prop ff｝a／nb/x");
    RbfParser p;
    // Wide enough that the text never wraps, so a second row could come only from a line break in
    // the name.
    p.getRbfContent().lockWidth = 1000;
    p.getRbfContent().text = Util::convertToRbfString("<prop ff00ff00-12>" + escaped);
    p.reParse();
    ASSERT_EQ(p.getRowElement().size(), 1u);
    ASSERT_EQ(p.getRowElement()[0].texts.size(), 2u);  // the empty untagged run, then the name's
    EXPECT_EQ(p.getRowElement()[0].texts[1].color, 0xff00ff00u);
}

TEST_F(UtilTest, AttributeBonusRecordReadsFourteenShortsThenTwoLongs) {
    SerBuffer b;
    for (int i = 0; i < 14; ++i) b.WriteUINT16(static_cast<uint16_t>(i + 1));
    b.WriteUINT32(70000);
    b.WriteUINT32(80000);
    // One byte more than the record's 14 * 2 + 2 * 4 = 36; that it remains at the end shows that
    // the read stops exactly there.
    b.WriteUINT8(9);
    uint16_t attrs[14] = {};
    uint32_t extra[2] = {};
    EXPECT_TRUE(Util::read_p_add_attr(&b, attrs, extra));
    EXPECT_EQ(attrs[0], 1);
    EXPECT_EQ(attrs[13], 14);
    EXPECT_EQ(extra[0], 70000u);
    EXPECT_EQ(extra[1], 80000u);
    EXPECT_EQ(b.Remaining(), 1u);
}

TEST_F(UtilTest, RichTextIsFittedToTheBoxParent) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(100, 50));
    m_scene->addChild(parent);
    RichBox* box = RichBox::create();
    box->setPositionX(7);
    parent->addChild(box);
    std::string text;
    Util::setRbfText(box, text, false);
    // The caller's own string is changed: empty text becomes one blank.
    EXPECT_EQ(text, " ");
    EXPECT_FLOAT_EQ(box->getRbContent().lockWidth, 100.0f);
    EXPECT_FLOAT_EQ(box->getRbContent().lockHeight, 50.0f);
    EXPECT_EQ(box->getContentSize(), engine::Size(100, 17));
    // With the height not locked the box is 17 high and sits at the parent's top, 50 - 17 = 33,
    // keeping its x of 7. With the height locked, below, it fills the parent from (0, 0).
    EXPECT_EQ(box->getPosition(), engine::Point(7, 33));
    EXPECT_TRUE(m_log.contains("Util::setRbfText IsLockHeight=0, lockHeight=50"));
    std::string longer = "x";
    Util::setRbfText(box, longer, true);
    EXPECT_EQ(box->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(box->getPosition(), engine::Point(0, 0));
}

TEST_F(UtilTest, RewardStringsNameEveryItemWithItsShortCount) {
    itemTemplete(21100, "铜钱");
    itemTemplete(3001, "剑");
    SerBuffer b;
    b.WriteUINT32(1500000);
    for (int i = 0; i < 4; ++i) b.WriteUINT32(0);
    // Announces the two item records that follow, each an id, two single bytes and a count. The
    // 1500000 written first comes out as the 铜钱 entry.
    b.WriteUINT16(2);
    b.WriteUINT16(3001), b.WriteUINT8(1), b.WriteUINT8(0), b.WriteUINT16(2);
    b.WriteUINT16(3002), b.WriteUINT8(1), b.WriteUINT8(0), b.WriteUINT16(5);  // no template
    b.WriteUINT16(0);
    QZ_RewardData* reward = QZ_RewardData::create(&b);
    EXPECT_EQ(Util::getRewardStrings(reward), "铜钱*150万 剑*2");
    // Reading from an empty buffer yields no amounts and no items, so the text is empty.
    SerBuffer empty;
    EXPECT_EQ(Util::getRewardStrings(QZ_RewardData::create(&empty)), "");
}

TEST_F(UtilTest, BloodBarTakesTheSpritePlaceAndFillsFromTheLeft) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create("bar.png", engine::Rect(0, 0, 40, 8)));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
    sprite->setPosition(engine::Point(12, 30));
    sprite->setScaleX(2.0f);
    sprite->setScaleY(0.5f);
    m_scene->addChild(sprite, 3);
    engine::ProgressTimer* bar = Util::createBloodBar(sprite);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(bar->getParent(), m_scene);
    EXPECT_EQ(bar->getZOrder(), 3);
    EXPECT_EQ(bar->getType(), engine::kProgressTimerTypeBar);
    // Midpoint x = 0 together with a change rate of (1, 0) makes the bar grow along x only,
    // starting at the left edge.
    EXPECT_EQ(bar->getMidpoint(), engine::Point(0, 1));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Point(1, 0));
    EXPECT_EQ(bar->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(bar->getPosition(), engine::Point(12, 30));
    EXPECT_FLOAT_EQ(bar->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 0.5f);
    EXPECT_EQ(bar->getContentSize(), engine::Size(40, 8));
}

}  // namespace
