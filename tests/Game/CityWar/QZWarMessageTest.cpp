// The kingdom war's message board on its shipped layout: the chat rows from the channel's stored
// ids, the notices' order, sending and the input limits.
#include <gtest/gtest.h>

#include <chrono>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/CityWar/QZ_LayerQZWarMessage.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/UI/RichBox.h"
#include "QZWarMapFixture.h"
#include "engine/Array.h"
#include "engine/ScrollView.h"
#include "engine/EditBox.h"
#include "engine/TextFieldTTF.h"
#include "support/Prompts.h"

namespace {

// The board is opened on stage 3 with the sample battlefield. The three loaded texts are the
// toasts for empty, refused and overlong input, so a test can tell the refusals apart by their
// prompt.
class QZWarMessageTest : public testsupport::QZWarMapFixture {
protected:
    void SetUp() override {
        QZWarMapFixture::SetUp();
        loadTexts("10000663=Empty\n50000131=Refused\n10000213=Too long\n");
        info(3);
        battleField(testsupport::sampleField());
    }
    QZ_LayerQZWarMessage* open() {
        auto* board = QZ_LayerQZWarMessage::create();
        scene()->addChild(board);
        step();
        return board;
    }
    void push(const std::vector<uint32_t>& ids) {
        testsupport::WireFrame f = wire().reply(16363);
        f.u8(1).u16(static_cast<uint16_t>(ids.size()));
        for (uint32_t id : ids) f.u32(1700000000).str("P" + std::to_string(id)).str("line " + std::to_string(id)).u32(id).u8(1);
        f.push();
        step(2);
    }
};

TEST_F(QZWarMessageTest, TheChatListsTheStoredIdsInOrderAndAFarHighIdIsCheap) {
    QZ_LayerQZWarMessage* board = open();
    // Opening the board sends one request of each kind, 16355 and 16341.
    EXPECT_EQ(wire().sentCount(16355), 1u);
    EXPECT_EQ(wire().sentCount(16341), 1u);
    // Pushed as 7, 5 but listed as 5, 7: the order comes from the ids, not from their arrival.
    push({7, 5});
    ASSERT_EQ(board->getItems()->count(), 2u);
    EXPECT_EQ(static_cast<QZ_ChatData*>(board->getItems()->objectAtIndex(0))->getName(), "P5");
    EXPECT_EQ(static_cast<QZ_ChatData*>(board->getItems()->objectAtIndex(1))->getName(), "P7");
    auto start = std::chrono::steady_clock::now();
    // Ids may lie far apart. Listing a third message with id 7000000 has to cost about as much as
    // listing id 6 would.
    push({7000000});
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(board->getItems()->count(), 3u);
    EXPECT_LT(seconds, 1.0);  // no walk over every id up to the high one
}

// A push makes rows only for new or changed messages; the rows of the others are kept and moved.
TEST_F(QZWarMessageTest, APushKeepsTheRowsOfUnchangedMessages) {
    QZ_LayerQZWarMessage* board = open();
    push({5, 7});
    engine::Node* content = board->getScrollView()->getContainer();
    ASSERT_EQ(content->getChildrenCount(), 2u);
    // A row's tag is its place in the list, not its message id. After message 6 is pushed, the row
    // of 7 moves from tag 1 to tag 2, and the pointers show that it is still the same node.
    engine::Node* five = content->getChildByTag(0);
    engine::Node* seven = content->getChildByTag(1);
    ASSERT_TRUE(five && seven);
    push({6});
    ASSERT_EQ(content->getChildrenCount(), 3u);
    EXPECT_EQ(content->getChildByTag(0), five);
    EXPECT_EQ(content->getChildByTag(2), seven);
    EXPECT_NE(content->getChildByTag(1), nullptr);
    // y grows upwards, so the earlier message must have the larger y.
    EXPECT_GT(five->getPosition().y, content->getChildByTag(1)->getPosition().y);
    EXPECT_GT(content->getChildByTag(1)->getPosition().y, seven->getPosition().y);
    // The edited message gets a new row: the old one is gone (its address may be reused).
    engine::WeakRef<engine::Node> oldFive(five);
    // Id 5 again with another text counts as an edit: the list stays at three rows, and only the
    // row at tag 0 is replaced.
    wire().reply(16363).u8(1).u16(1).u32(1700000000).str("P5").str("edited").u32(5).u8(1).push();
    step(2);
    ASSERT_EQ(content->getChildrenCount(), 3u);
    EXPECT_FALSE(oldFive.alive());
    EXPECT_NE(content->getChildByTag(0), nullptr);
    EXPECT_EQ(static_cast<QZ_ChatData*>(board->getItems()->objectAtIndex(0))->getText(), "edited");
    EXPECT_EQ(content->getChildByTag(2), seven);
}

TEST_F(QZWarMessageTest, SendingFiltersChecksAndEmptiesOnlyOnSuccess) {
    QZ_LayerQZWarMessage* board = open();
    clearPrompts();
    // Empty text and refused content each end in their own toast before anything is sent, so the
    // count of 16361 is still 0 after both.
    board->getEditBox()->setText("");
    board->onCommitClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(Empty)")) << prompts();
    board->getEditBox()->setText("\xCE\xB1");  // a Greek letter: refused by the content check
    board->onCommitClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(Refused)")) << prompts();
    EXPECT_EQ(wire().sentCount(16361), 0u);
    board->getEditBox()->setText("attack");
    board->onCommitClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16361), 1u);
    // Result 2 is a failure and must keep the typed text for another try. Only result 1 empties
    // the box.
    wire().reply(16362).u8(2).push();
    step();
    EXPECT_STREQ(board->getEditBox()->getText(), "attack");
    wire().reply(16362).u8(1).push();
    step();
    EXPECT_STREQ(board->getEditBox()->getText(), "");
}

TEST_F(QZWarMessageTest, InputLimitsAndTheNarrowSpace) {
    QZ_LayerQZWarMessage* board = open();
    // The bytes E2 80 86 are the narrow space U+2006, which is removed when editing ends, both
    // inside and at the end. The literal is split before the b because b is a hex digit and would
    // otherwise be read as part of \x86.
    board->getEditBox()->setText("a\xE2\x80\x86" "b\xE2\x80\x86");
    board->editBoxEditingDidEnd(board->getEditBox());
    EXPECT_STREQ(board->getEditBox()->getText(), "ab");
    engine::TextFieldTTF* field = engine::TextFieldTTF::create();
    field->setString(std::string(50, 'x'));
    // True means the insertion is refused. The length is checked together with the new text: 50 +
    // 1 = 51 bytes pass, 51 + 1 = 52 do not.
    EXPECT_FALSE(board->onTextFieldInsertText(field, "y", 1));  // 51 bytes kept
    clearPrompts();
    field->setString(std::string(51, 'x'));
    EXPECT_TRUE(board->onTextFieldInsertText(field, "y", 1));  // 52 refused
    EXPECT_TRUE(testsupport::promptedLine("toast(Too long)")) << prompts();
    // A line break is let through even though the field already holds 51 bytes.
    EXPECT_FALSE(board->onTextFieldInsertText(field, "\n", 1));
}

TEST_F(QZWarMessageTest, NoticesListTypeTwoFirst) {
    writeTable("xml/description/config.xml",
               "<config><file path=\"email_content.xml\"/><file path=\"background_music.xml\"/></config>");
    writeTable("xml/description/email_content.xml",
               "<root><content id=\"1\" des=\"first\"/><content id=\"2\" des=\"second\"/></root>");
    // Drops the description table so that the next use reads the two files written above; it has
    // to happen before the board opens.
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_LayerQZWarMessage* board = open();
    // 16342: a type-1 notice, then a type-2 one.
    wire().reply(16342).u16(2).u8(1).u16(1).u16(0).u8(2).u16(2).u16(0).push();
    step();
    board->onNotifyClicked(nullptr);
    step(2);
    ASSERT_EQ(war()->getMsgType2().size(), 1u);
    EXPECT_TRUE(board->getNoticeBox()->isVisible());
    // The reply names the type 1 notice first, yet "second", the text of the type 2 notice, has to
    // stand before "first" in the box.
    std::string text = board->getNoticeBox()->getRbContent().text;
    EXPECT_LT(text.find("second"), text.find("first")) << text;
}

}  // namespace
