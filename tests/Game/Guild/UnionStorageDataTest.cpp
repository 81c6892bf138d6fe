// The guild storage data: the storage list, its two orders and the update push.
#include "Game/Guild/GuildFixture.h"

#include "Game/Guild/QZ_UnionStorageData.h"

namespace guildtest {
namespace {

using namespace UnionStorageMsg;

// One storage entry to send. Kind 1 is an item; kind 2 is a general, whose typeId is not looked up
// among the items.
struct Entry {
    uint64_t uid;
    uint16_t typeId;
    uint8_t kind;
    std::vector<uint32_t> applicants;
};

class UnionStorageDataTest : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        // Items 11 (star 3), 12 (star 2), 13 (star 5).
        res.write("xml/item/item.xml",
                  "<r><Item Id=\"11\" Type=\"1\" Star=\"3\"/><Item Id=\"12\" Type=\"1\" Star=\"2\"/>"
                  "<Item Id=\"13\" Type=\"1\" Star=\"5\"/></r>");
    }
    QZ_UnionStorageData* storage() { return QZ_UnionStorageData::getInstance(); }
    void list(const std::vector<Entry>& entries) {
        storage();
        testsupport::WireFrame f = wire().reply(kInfoReply);
        // The size goes out twice, as 32 and as 16 bits, and the 50 before it comes back as
        // getStorageMaxLen(). Each entry then carries its own count of applicants.
        f.u8(1).u8(2).u16(50).u32(static_cast<uint32_t>(entries.size())).u16(static_cast<uint16_t>(entries.size()));
        for (const Entry& e : entries) {
            f.u64(e.uid).u16(e.typeId).u8(e.kind).u16(1).u16(static_cast<uint16_t>(e.applicants.size()));
            for (uint32_t a : e.applicants) f.u32(a);
        }
        f.push();
        deliver();
    }
    std::vector<uint64_t> order() {
        std::vector<uint64_t> out;
        for (engine::Ref* o : *storage()->getStorageArray()) out.push_back(static_cast<QZ_UnionStorageTemplete*>(o)->getItemUID());
        return out;
    }
    static std::vector<uint32_t> applicants(QZ_UnionStorageTemplete* e) {
        std::vector<uint32_t> out;
        for (engine::Ref* o : *e->getRequireArray()) out.push_back(static_cast<QZ_UnionStorageRequireTemplete*>(o)->getRoleID());
        return out;
    }
};

TEST_F(UnionStorageDataTest, ItemOrder_ApplicantsThenStar_AGeneralKeepsItsPlaceOnATie) {
    // Entry 3 leads with two applicants although its star is lowest. Entries 1 and 2 are equal and
    // come out in reverse of their sending order.
    list({{1, 11, 1, {9}}, {2, 11, 1, {9}}, {3, 12, 1, {9, 8}}});  // X(1, 3), Y(1, 3), Z(2, 1)
    EXPECT_EQ(order(), (std::vector<uint64_t>{3, 2, 1}));
    // Each has one applicant, so star decides between the items: 5 before 2. The general has no
    // star to compare and stays in the middle.
    list({{1, 12, 1, {9}}, {2, 13, 2, {9}}, {3, 13, 1, {9}}});  // P(1, 2), general G(1), Q(1, 5)
    EXPECT_EQ(order(), (std::vector<uint64_t>{3, 2, 1})) << "the general's id 13 is no item";
    EXPECT_EQ(storage()->getStorageMaxLen(), 50);
    EXPECT_EQ(storage()->getUnionStorageTemplete(0)->getItemUID(), 3u);
    EXPECT_EQ(storage()->getUnionStorageTemplete(3), nullptr);
    EXPECT_EQ(storage()->getUnionStorageTemplete(-1), nullptr);
}

TEST_F(UnionStorageDataTest, ApplicantOrder_ContributionThenPower_ANonMemberKeepsPairs) {
    OwnGuild g;
    g.members = {{1, "a"}, {2, "b"}, {4, "d"}};
    g.members[0].contribution = 100;
    g.members[0].power = 5;
    g.members[1].contribution = 300;
    g.members[1].power = 1;
    g.members[2].contribution = 300;
    g.members[2].power = 9;
    pushOwnGuild(g);
    // 1 has contribution 100, 2 and 4 have 300, and power 9 puts 4 before 2. Applicant 3 is no
    // member, so there is nothing to compare it by and it stays between them and 1.
    list({{1, 11, 1, {1, 2, 3, 4}}});
    EXPECT_EQ(applicants(storage()->getUnionStorageTemplete(0)), (std::vector<uint32_t>{4, 2, 3, 1}));
}

TEST_F(UnionStorageDataTest, UpdatePush_NewEntryTakesKindTypeAndCount_GoneAndApplicants) {
    list({{1, 11, 1, {}}, {2, 12, 1, {}}});
    // The byte after the uid picks the action: 1 adds an entry, 2 removes it, 3 brings applicants
    // and 4 takes them away. Here the kind is sent as 16 bits, where the list uses 8.
    wire().push(kUpdate).u64(7).u8(1).u16(2).u16(7).u16(3).push();
    deliver();
    QZ_UnionStorageTemplete* fresh = nullptr;
    for (engine::Ref* o : *storage()->getStorageArray())
        if (static_cast<QZ_UnionStorageTemplete*>(o)->getItemUID() == 7) fresh = static_cast<QZ_UnionStorageTemplete*>(o);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getType(), 2);
    EXPECT_EQ(fresh->getItemTypeID(), 7);
    EXPECT_EQ(fresh->getItemNum(), 3);
    wire().push(kUpdate).u64(2).u8(3).u16(2).u32(5).u32(6).push();  // applicants: entry 2 goes first
    deliver();
    EXPECT_EQ(order().front(), 2u);
    // Just 5 matches, which leaves 6.
    wire().push(kUpdate).u64(2).u8(4).u16(2).u32(9).u32(5).push();  // 9 is no applicant
    deliver();
    EXPECT_EQ(applicants(storage()->getUnionStorageTemplete(0)), (std::vector<uint32_t>{6}));
    wire().push(kUpdate).u64(99).u8(3).u16(1).u32(5).push();  // unknown: nothing more read
    // The update for 99 stops early without disturbing this one, since each push is its own frame.
    wire().push(kUpdate).u64(1).u8(2).push();
    deliver();
    EXPECT_EQ(order(), (std::vector<uint64_t>{2, 7})) << "entry 1 gone, 7 kept";
    // Equals the number of update pushes sent in this test, the unknown one included.
    EXPECT_EQ(removals(), 5);
}

TEST_F(UnionStorageDataTest, FailedListKeepsTheStorage_RepliesShowTheirTexts) {
    list({{1, 11, 1, {}}});
    // A failed list leaves entry 1 in place. The request and assign replies that follow bring
    // seven results but no more than four toasts, so some pass silently.
    wire().reply(kInfoReply).u8(2).push();
    for (uint8_t r : {1, 2, 7, 8}) wire().reply(kReqReply).u8(r).push();
    for (uint8_t r : {1, 5, 6}) wire().reply(kAssignReply).u8(r).push();
    deliver();
    EXPECT_EQ(order(), (std::vector<uint64_t>{1}));
    EXPECT_EQ(prompts(), "toast(T30000324)\ntoast(T30000329)\ntoast(T30000330)\ntoast(T30000334)");
    storage()->cs_family_storage_assign(5, 6);
    // The entry's uid fills 64 bits, the role 32.
    auto f = wire().lastSent(kAssign)->fields();
    EXPECT_EQ(f.u64(), 5u);
    EXPECT_EQ(f.u32(), 6u);
}

}  // namespace
}  // namespace guildtest
