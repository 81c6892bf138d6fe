// The item replies cut at every byte of their first record: an owned item keeps every value the
// cut did not reach, and no field takes the bytes of one cut in its middle.
#include "Game/Item/ItemMessages.h"
#include "ItemFixture.h"
#include "support/ReplyCuts.h"

namespace itemtest {
namespace {

using testsupport::CutField;
using testsupport::put;
using testsupport::show;

class ItemReplyCutsTest : public ItemFixture {
protected:
    std::function<void(const std::vector<uint8_t>&)> as(uint16_t number, std::vector<uint8_t> head = {}) {
        return [this, number, head](const std::vector<uint8_t>& body) {
            wire().reply(number).raw(head).raw(body).push();
            deliver();
        };
    }
};

// A field of owned item 70.
template <class Wire, class Value>
CutField ofItem(const char* name, Wire now, Wire old, Value (ItemData::*get)() const, void (ItemData::*set)(Value)) {
    return testsupport::accessor(name, now, old, [] { return ItemManager::getInstance()->findItemData(70); }, get, set);
}

TEST_F(ItemReplyCutsTest, OwnedItemKeepsWhatEachReplyDidNotCarry) {
    giveItem(70, 1001, 1, 5, 2, 9);
    std::vector<testsupport::ReplyCutCase> cases = {
        {"10624",
         {testsupport::passive("uid", [](testsupport::WireFrame& f) { f.u64(70); }),
          ofItem<uint8_t>("rank", 12, 2, &ItemData::getItemRank, &ItemData::setItemRank),
          ofItem<uint32_t>("rank end", 0x01020304u, 7, &ItemData::getItemRankOverTim, &ItemData::setItemRankOverTim)},
         as(10624)},
        {"10634",
         {testsupport::passive("uid", [](testsupport::WireFrame& f) { f.u64(70); }),
          ofItem<uint8_t>("rank", 13, 2, &ItemData::getItemRank, &ItemData::setItemRank),
          ofItem<uint16_t>("exp", 0x0102, 9, &ItemData::getExp, &ItemData::setExp)},
         as(10634, {0x01})},  // result 1
    };
    for (const testsupport::ReplyCutCase& c : cases) EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

// The gem state's last byte is the compose limit: a reply cut before it keeps the limit.
TEST_F(ItemReplyCutsTest, GemStateKeepsTheComposeLimitItDidNotCarry) {
    auto gems = [] { return QZ_PreciousData::getInstance(); };
    gems();
    testsupport::ReplyCutCase c{
        "16202",
        {testsupport::passive("inlaid", [](testsupport::WireFrame& f) { f.u16(0); }),
         testsupport::passive("equipment", [](testsupport::WireFrame& f) { f.u16(0); }),
         CutField{"limit", [](testsupport::WireFrame& f) { f.u8(6); }, [gems] { gems()->setComposeMaxLv(3); },
                  [gems] { return show(gems()->getComposeMaxLv()); }, "3", "6"}},
        as(16202)};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace itemtest
