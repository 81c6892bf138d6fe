// The friend manager through the wire: the friend block's packed byte, the new-friend push's
// other packing, deleting by kind, adding oneself, and the add that waits for the push.
#include <string>

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/UI/QZ_Message.h"
#include "SocialFixture.h"

namespace socialtest {
namespace {

using namespace FriendIds;

// Feeds friend frames to the manager and reads back its friend, enemy and recommendation lists and
// the toasts. The manager is created in SetUp, before any frame is delivered, and destroyed with
// the achievement manager in TearDown, so that no list carries over to the next test.
class FriendDataTest : public SocialFixture {
protected:
    void TearDown() override {
        QZ_FriendManager::destroyInstance();
        QZ_AchievementManager::destroyInstance();
        SocialFixture::TearDown();
    }
    QZ_FriendManager* friends() { return QZ_FriendManager::getInstance(); }
    // Writes one entry of a list block. The packed byte holds the reborn count in its tens and the
    // title in its ones: 27 is reborn 2 and title 7.
    static void entry(testsupport::WireFrame& f, uint32_t id, uint8_t sex, uint8_t packed, const char* name) {
        f.u32(id).u8(sex).u8(40).u8(packed).str(name).u64(1234).u32(0).str("guild");
    }
    void SetUp() override {
        SocialFixture::SetUp();
        // Called only to create the manager, which has to exist before the first reply comes in.
        friends();
    }
    void list(uint8_t kind, std::initializer_list<uint32_t> ids) {
        testsupport::WireFrame f = wire().reply(kListReply);
        f.u8(kind).u16(static_cast<uint16_t>(ids.size()));
        for (uint32_t id : ids) entry(f, id, 1, 27, "p");
        f.push();
        deliver();
    }
    QZ_DataFriend* at(engine::Array* a, unsigned i) { return static_cast<QZ_DataFriend*>(a->objectAtIndex(i)); }
    std::string toasts() const { return QZ_Message::sharedQZ_Message()->transcript(); }
};

TEST_F(FriendDataTest, ListBlockUnpacksRebornAndTitleAndReplacesByKind) {
    list(1, {5, 6});
    list(2, {7});
    ASSERT_EQ(friends()->getFriendList()->count(), 2u);
    QZ_DataFriend* f = at(friends()->getFriendList(), 0);
    EXPECT_EQ(f->getRebornNum(), 2);
    EXPECT_EQ(f->getTitle(), 7);
    EXPECT_TRUE(f->getIsMale());
    EXPECT_EQ(f->name, "p");
    EXPECT_EQ(f->guildName, "guild");
    EXPECT_EQ(f->getFightPower(), 1234u);
    // Kind 3 must leave the friends alone, so their count stays at 2.
    list(3, {9});
    EXPECT_EQ(friends()->getFriendList()->count(), 2u);
    EXPECT_EQ(friends()->getEnemyList()->count(), 1u);
    // An empty block is still a replacement: it clears the list of its kind.
    list(1, {});
    EXPECT_EQ(friends()->getFriendList()->count(), 0u);
}

TEST_F(FriendDataTest, NewFriendPushPacksRebornWithSex) {
    struct Case {
        uint8_t packed;
        uint8_t reborn;
        bool male;
    };
    // Here the tens are the reborn count and the ones the sex, with the title in a byte of its
    // own: 11 is reborn 1 and male, 10 is reborn 1 and female.
    for (Case c : {Case{10, 1, false}, Case{11, 1, true}, Case{0, 0, false}}) {
        wire().push(kNew).u8(1).u32(100 + c.packed).u8(c.packed).u8(50).u8(3).str("n").u64(9).u32(0).str("").push();
        deliver();
        // A new friend is appended, so the last object is the one just pushed.
        QZ_DataFriend* f = static_cast<QZ_DataFriend*>(friends()->getFriendList()->lastObject());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRebornNum(), c.reborn) << int(c.packed);
        EXPECT_EQ(f->getIsMale(), c.male) << int(c.packed);
        EXPECT_EQ(f->getTitle(), 3);
    }
    // Kind 2 files the entry under the enemies. The sex is still taken from the 11, but the reborn
    // count stays 0.
    wire().push(kNew).u8(2).u32(300).u8(11).u8(50).u8(3).str("e").u64(9).u32(0).str("").push();
    deliver();
    ASSERT_EQ(friends()->getEnemyList()->count(), 1u);
    EXPECT_TRUE(at(friends()->getEnemyList(), 0)->getIsMale());
    EXPECT_EQ(at(friends()->getEnemyList(), 0)->getRebornNum(), 0);
}

TEST_F(FriendDataTest, DeleteKindOneLeavesFriendsAnyOtherKindEnemies) {
    list(1, {5});
    list(2, {5, 6});
    struct Case {
        uint8_t kind;
        uint32_t id;
        unsigned friendsLeft, enemiesLeft;
    };
    // The cases build on each other, starting from friends {5} and enemies {5, 6}. Kind 2 removes
    // 5 from the enemies only, kind 5 removes enemy 6, the unknown id 42 changes nothing, and kind
    // 1 finally removes friend 5.
    for (Case c : {Case{2, 5, 1, 1}, Case{5, 6, 1, 0}, Case{1, 42, 1, 0}, Case{1, 5, 0, 0}}) {
        wire().reply(kDeleteReply).u8(1).u8(c.kind).u32(c.id).push();
        deliver();
        EXPECT_EQ(friends()->getFriendList()->count(), c.friendsLeft) << int(c.kind) << " " << c.id;
        EXPECT_EQ(friends()->getEnemyList()->count(), c.enemiesLeft) << int(c.kind) << " " << c.id;
    }
    EXPECT_NE(toasts().find("toast(T10000341)"), std::string::npos);
    // A failed delete carries no kind or id, only the result.
    wire().reply(kDeleteReply).u8(2).push();
    deliver();
    EXPECT_NE(toasts().find("toast(T10000342)"), std::string::npos);
}

TEST_F(FriendDataTest, AddingOneselfSendsNothingAndAddWaitsForThePush) {
    ownRole("me", 77);
    EXPECT_FALSE(friends()->cs_friend_add(77));
    EXPECT_EQ(wire().sentCount(kAdd), 0u);
    EXPECT_NE(toasts().find("toast(T70000005)"), std::string::npos);
    // The id is above 2147483647, so it would turn negative if it passed through a signed int.
    EXPECT_TRUE(friends()->cs_friend_add(3000000000u));
    ASSERT_EQ(wire().sentCount(kAdd), 1u);
    EXPECT_EQ(wire().lastSent(kAdd)->fields().u32(), 3000000000u);
    wire().reply(kAddReply).u8(1).push();
    deliver();
    EXPECT_NE(toasts().find("toast(T10000337)"), std::string::npos);
    // A successful reply only shows its text; the entry itself comes with the new-friend push.
    EXPECT_EQ(friends()->getFriendList()->count(), 0u);
}

TEST_F(FriendDataTest, CutBlockKeepsWhatFitsAndTheCountIsBounded) {
    testsupport::WireFrame f = wire().reply(kAddListReply);
    // The count promises 60000 entries while the bytes hold one and a piece, so reading has to end
    // with the data and not with the count.
    f.u16(60000);
    entry(f, 8, 0, 3, "only");
    f.u32(9).u8(1);  // a second entry cut in its middle
    f.push();
    deliver();
    ASSERT_EQ(friends()->getAddList()->count(), 1u);
    EXPECT_EQ(at(friends()->getAddList(), 0)->name, "only");
}

}  // namespace
}  // namespace socialtest
