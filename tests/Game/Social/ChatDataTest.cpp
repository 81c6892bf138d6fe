// The chat manager through the wire: storing pushes and recent lists, repeats, the gag list, the
// send results, the requests' fields and the tables.
#include <vector>

#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_Message.h"
#include "SocialFixture.h"
#include "engine/String.h"

namespace socialtest {
namespace {

using namespace ChatIds;

// Feeds the manager in two ways, by delivered pushes and by a recent list handed to it directly,
// and reads the stored messages back in list order. The first chat() call creates the manager, so
// tests that push first make that call on a line of its own.
class ChatDataTest : public SocialFixture {
protected:
    QZ_ChatDataManager* chat() { return QZ_ChatDataManager::getInstance(); }
    // A recent list (12609) stored as the chat window stores it.
    void recentList(const std::vector<Message>& list) {
        SerBuffer buffer;
        for (const Message& m : list) {
            buffer.WriteUINT8(m.channel);
            buffer.Write(m.name);
            buffer.Write(m.text);
            buffer.WriteUINT8(m.title);
            buffer.WriteUINT64(m.time);
            buffer.WriteUINT32(m.roleId);
            buffer.WriteUINT8(m.job);
        }
        // The buffer was just written to; reading has to begin again at the first message.
        buffer.SetReadPos(0);
        ReplyReader r(buffer);
        // One reader serves the whole list, so each call must consume exactly one message. A field
        // left unread would shift all the messages after it.
        for (size_t i = 0; i < list.size(); ++i) chat()->sc_talk_world_message(r, true);
    }
    // Gives the times in stored order, so a comparison checks the sorting as well as the content.
    // The cast holds for the talk and guild lists; the gag list contains strings instead.
    std::vector<uint64_t> times(engine::Array* list) {
        std::vector<uint64_t> out;
        for (engine::Ref* o : *list) out.push_back(static_cast<QZ_ChatData*>(o)->getTime());
        return out;
    }
    std::vector<std::string> names(engine::Array* list) {
        std::vector<std::string> out;
        for (engine::Ref* o : *list) out.push_back(static_cast<QZ_ChatData*>(o)->getName());
        return out;
    }
};

TEST_F(ChatDataTest, PushesKeepFiftyAndDropOwnWorldAndOtherChannels) {
    ownRole("me", 7);
    chat();
    // The fields are channel, name, text, title, time, role id and job. With 51 pushes against a
    // limit of 50, the message of time 1 is dropped and the list starts at 2.
    for (uint64_t t = 1; t <= 51; ++t) pushMessage({1, "a", "hi", 0, t, 2, 0});
    ASSERT_EQ(chat()->getTalkArray()->count(), 50u);
    EXPECT_EQ(times(chat()->getTalkArray()).front(), 2u);
    // Role id 7 is the player's own. On the world channel such a message is dropped, while the
    // same sender on guild channel 3 is kept. Channel 2 goes into neither list.
    pushMessage({1, "me", "own", 0, 100, 7, 0});
    pushMessage({2, "b", "x", 0, 101, 3, 0});
    pushMessage({3, "me", "own guild", 0, 102, 7, 4});
    EXPECT_EQ(times(chat()->getTalkArray()).back(), 51u);
    ASSERT_EQ(chat()->getGuildArray()->count(), 1u);
    auto* g = static_cast<QZ_ChatData*>(chat()->getGuildArray()->objectAtIndex(0));
    EXPECT_EQ(g->getText(), "own guild");
    EXPECT_EQ(g->getGuildJob(), 4);
    EXPECT_EQ(g->getRoleID(), 7u);
}

TEST_F(ChatDataTest, RecentListSortsIntoPushesAndDropsRepeats) {
    chat();
    pushMessage({1, "a", "p", 0, 250, 9, 0});
    // The list arrives out of order as 100, 300, 200 and must be merged around the pushed 250.
    recentList({{1, "b", "x", 0, 100, 1, 0}, {1, "c", "y", 0, 300, 1, 0}, {1, "d", "z", 0, 200, 1, 0}});
    EXPECT_EQ(times(chat()->getTalkArray()), (std::vector<uint64_t>{100, 200, 250, 300}));
    // A repeat of the push (same time and sender) keeps the earlier copy; a tie of another sender
    // goes after the held message.
    recentList({{1, "again", "p", 0, 250, 9, 0}, {1, "tie", "t", 0, 250, 5, 0}});
    // Time alone does not make a repeat: again matches a in both time 250 and sender 9 and is
    // dropped, while tie has time 250 but sender 5 and stays.
    EXPECT_EQ(names(chat()->getTalkArray()), (std::vector<std::string>{"b", "d", "a", "tie", "c"}));
}

TEST_F(ChatDataTest, NamelessMessageIsReadWholeSoTheNextStaysAligned) {
    chat();
    // The message without a name is dropped only after all its fields have been read. Stopping at
    // the empty name would make the next read begin at the text 2.
    recentList({{1, "a", "1", 0, 10, 1, 0}, {1, "", "2", 0, 20, 2, 0}, {1, "c", "3", 5, 30, 3, 6}});
    ASSERT_EQ(names(chat()->getTalkArray()), (std::vector<std::string>{"a", "c"}));
    auto* c = static_cast<QZ_ChatData*>(chat()->getTalkArray()->objectAtIndex(1));
    // The title, the role id and the name surround the other fields of the third message, so their
    // values show that reading was still in step.
    EXPECT_EQ(c->getTitle(), 5);
    EXPECT_EQ(c->getRoleID(), 3u);
}

TEST_F(ChatDataTest, CutPushStoresNothing) {
    chat();
    // The push stops in the middle of the time, with 4 of its 8 bytes sent and no role id or job.
    // The name and text did arrive, yet no partial message may be stored.
    wire().push(kTalkPush).u8(1).str("a").str("t").u8(0).u32(5).push();
    deliver();
    EXPECT_EQ(chat()->getTalkArray()->count(), 0u);
}

TEST_F(ChatDataTest, GagListIsLocalAtOnceAndAlwaysSent) {
    // No reply is delivered in this test, so the list changes on the request alone. The second
    // call adds no duplicate but is still sent.
    chat()->cs_gag_one("x");
    chat()->cs_gag_one("x");
    EXPECT_EQ(chat()->getGagArray()->count(), 1u);
    EXPECT_TRUE(chat()->isCheckIsInGAG("x"));
    // Names are compared with their case.
    EXPECT_FALSE(chat()->isCheckIsInGAG("X"));
    // Removing a name that is not listed changes nothing locally, yet the request goes out, which
    // makes two of each kind.
    chat()->cs_ungag_one("y");
    EXPECT_EQ(chat()->getGagArray()->count(), 1u);
    chat()->cs_ungag_one("x");
    EXPECT_EQ(chat()->getGagArray()->count(), 0u);
    EXPECT_EQ(wire().sentCount(kGag), 2u);
    EXPECT_EQ(wire().sentCount(kUngag), 2u);
    EXPECT_EQ(wire().lastSent(kUngag)->fields().str(), "x");
}

TEST_F(ChatDataTest, GagListReplyAppendsSkipsEmptyAndBoundsItsCount) {
    chat()->cs_gag_one("old");
    wire().reply(kGagListReply).u16(3).str("a").str("").str("b").push();
    deliver();
    // Announces 60000 names but carries one. Reading has to end with the data, keeping c and
    // adding no empty entries.
    wire().reply(kGagListReply).u16(60000).str("c").push();
    deliver();
    std::vector<std::string> got;
    for (engine::Ref* o : *chat()->getGagArray()) got.push_back(static_cast<engine::String*>(o)->getString());
    EXPECT_EQ(got, (std::vector<std::string>{"old", "a", "b", "c"}));
}

TEST_F(ChatDataTest, SendResultsToastByCode) {
    struct Case {
        uint8_t result;
        const char* toast;
    };
    // Code 1 is silent, 2, 3 and 6 each have a toast of their own, and the unlisted 9 shows none
    // but leaves a log line.
    const Case cases[] = {{1, nullptr}, {2, "T10000112"}, {3, "T10000391"}, {6, "T10000394"}, {9, nullptr}};
    chat();
    for (const Case& c : cases) {
        // Clears the earlier calls; otherwise the toast of code 6 would still be in the transcript
        // when 9 is checked for having none.
        QZ_Message::sharedQZ_Message()->clearCalls();
        wire().reply(kTalkReply).u8(c.result).u8(1).push();
        deliver();
        std::string t = QZ_Message::sharedQZ_Message()->transcript();
        if (c.toast) EXPECT_NE(t.find(std::string("toast(") + c.toast + ")"), std::string::npos) << t;
        else EXPECT_EQ(t.find("toast("), std::string::npos) << t;
    }
    EXPECT_TRUE(logs.contains("talk error code 9"));
}

TEST_F(ChatDataTest, RequestsCarryChannelAndText) {
    chat()->cs_talk_world("hello");
    chat()->cs_talk_guild("guild");
    chat()->cs_talk_recent_list(3);
    std::vector<testsupport::WireRequest> talks = wire().sent(kTalk);
    ASSERT_EQ(talks.size(), 2u);
    testsupport::WireFields w = talks[0].fields();
    // The channel byte comes before the text: 1 for the world and 3 for the guild.
    EXPECT_EQ(w.u8(), 1);
    EXPECT_EQ(w.str(), "hello");
    testsupport::WireFields g = talks[1].fields();
    EXPECT_EQ(g.u8(), 3);
    EXPECT_EQ(g.str(), "guild");
    EXPECT_EQ(wire().lastSent(kRecentList)->fields().u8(), 3);
    std::string t = QZ_Message::sharedQZ_Message()->transcript();
    EXPECT_NE(t.find("wait(15)"), std::string::npos) << t;
    EXPECT_NE(t.find("wait(3)"), std::string::npos) << t;
}

TEST_F(ChatDataTest, TablesFirstTemplateRowAndLastIntervalWin) {
    // Both files are written before the first chat() call, so the manager finds them when it loads
    // its tables.
    res.write(kTemplateFile,
              "<root><chat><cid>3</cid><des>first</des></chat><chat/><chat><cid>3</cid><des>second</des></chat></root>");
    res.write(kIntervalFile, "<root><talk><limit>10</limit></talk><talk/><talk><limit>5</limit></talk></root>");
    // The two tables treat repeats in opposite ways: for id 3 the first row stays, while the
    // interval goes from 10 to 5 because each later row overwrites it. The empty rows in between
    // are logged and change neither result.
    EXPECT_EQ(chat()->getTempleteByID(3), "first");
    EXPECT_EQ(chat()->getChatIntervalInstance()->getInterval(), 5);
    // An id without a row falls back to the built-in template and logs the id, so callers still
    // get a usable text.
    EXPECT_EQ(chat()->getTempleteByID(1), kBuiltInTemplate);
    EXPECT_TRUE(logs.contains("error not find chat 1"));
    EXPECT_TRUE(logs.contains("Error:empty libox in templete."));
    EXPECT_TRUE(logs.contains("Error:empty general in templete."));
}

TEST_F(ChatDataTest, NoTablesMeansBuiltInTemplateAndNoWait) {
    // Without the files the manager still answers: the built-in template for the text, and an
    // interval of 0.
    EXPECT_EQ(chat()->getTempleteByID(0), kBuiltInTemplate);
    EXPECT_EQ(chat()->getChatIntervalInstance()->getInterval(), 0);
}

}  // namespace
}  // namespace socialtest
