// The bag and equipment requests over the real socket client to a loopback game server, which
// answers the bag in two pieces (the second compressed) and then the worn pieces.
#include "Common/Net/NetFixture.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "engine/FileUtils.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"

namespace nettest {
namespace {

// Runs the item manager against a server on the local machine, so that framing, decompression and
// parsing are covered together with the bag lists.
class ItemLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // FileUtils is recreated so that it starts without paths from an earlier user; the item
        // table has to be in place before the manager is first used in the test.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(res.path());
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        res.write("xml/item/item.xml", R"(<r><Item Id="30001" Type="1" Name="刀" Star="5"/>
            <Item Id="21168" Type="19" Name="石" Star="4"/><Item Id="34001" Type="34" Name="宝石" Star="2"/></r>)");
        // The port is asked from the running server rather than fixed.
        setAddress("127.0.0.1", server.port());
    }
    void TearDown() override {
        // The manager goes before the network part that the base class takes down.
        ItemManager::destroyInstance();
        NetTest::TearDown();
        engine::FileUtils::destroyInstance();
    }
    // Builds piece number no of 2 with a single item entry. Compression is applied last, after all
    // fields are in the frame.
    static std::vector<uint8_t> bagPiece(uint8_t no, uint64_t uid, uint16_t id, uint16_t number, bool zip) {
        testsupport::WireFrame f(ItemMsg::kBagPiece);
        f.u8(2).u8(no).u16(1).u64(uid).u16(id).u8(0).u8(0).u16(number).u32(0).u16(0);
        if (zip) f.compressed();
        return f.bytes();
    }

    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LoopbackGameServer server;
};

TEST_F(ItemLoopbackTest, BagInTwoPiecesThenTheWornPieces) {
    server.script(ItemMsg::kBag, [](const testsupport::ServerRequest&) {
        std::vector<uint8_t> out = bagPiece(1, 1, 21168, 12, false);
        std::vector<uint8_t> second = bagPiece(2, 2, 34001, 1, true);
        // Both frames are returned as one block of bytes for one request, so the client has to
        // split them itself, one plain and one compressed.
        out.insert(out.end(), second.begin(), second.end());
        return out;
    });
    server.script(ItemMsg::kEquip, [](const testsupport::ServerRequest&) {
        return testsupport::WireFrame(ItemMsg::kEquipReply)
            .u16(1).u64(3).u16(30001).u8(10).u8(12).u64(100001).u8(1).u32(0).u16(0).bytes();
    });
    ItemManager* items = ItemManager::getInstance();
    items->cs_item_bag();
    items->cs_item_equip();
    // Two items come from the bag pieces and one from the worn pieces. The assertion stops the
    // test here if they do not arrive, as the lines below read them.
    ASSERT_TRUE(stepUntil([items] { return items->itemDataArray->count() == 3; }));
    std::vector<uint16_t> order;
    for (const testsupport::ServerRequest& r : server.requests())
        if (r.number != 10013) order.push_back(r.number);  // the heartbeat may come first
    EXPECT_EQ(order, (std::vector<uint16_t>{ItemMsg::kBag, ItemMsg::kEquip}));
    EXPECT_TRUE(server.requests(ItemMsg::kBag).at(0).body.empty());
    // Counts copies, not entries: the single stack of 21168 holds 12.
    EXPECT_EQ(items->getItemEntityCount(21168), 12u);
    // The gem came in the compressed piece, so its presence shows that this piece was unpacked and
    // read as well.
    EXPECT_EQ(items->preciousArray->count(), 1u);
    ASSERT_EQ(items->equipArray1->count(), 1u);
    ItemData* worn = items->equipArray1->itemAt(0);
    EXPECT_EQ(worn->getItemGerID(), 100001u);
    EXPECT_EQ(worn->getItemRank(), 12);
    EXPECT_EQ(items->itemDataArray->front(), worn);  // held items sort first
    EXPECT_TRUE(logs.contains("unzip success"));
}

}  // namespace
}  // namespace nettest
