// The generals' replies cut at every byte of their first record: an owned general keeps every
// value the cut did not reach, and no field takes the bytes of one cut in its middle.
#include "GeneralFixture.h"
#include "support/ReplyCuts.h"

namespace generaltest {
namespace {

using testsupport::CutField;
using testsupport::put;
using testsupport::show;

class GerReplyCutsTest : public GeneralTest {
protected:
    std::function<void(const std::vector<uint8_t>&)> as(uint16_t number) {
        return [this, number](const std::vector<uint8_t>& body) {
            wire->reply(number).raw(body).push();
            step();
        };
    }
};

// A field of owned general 7.
template <class Wire, class Value, class Arg>
CutField ofGer(const char* name, Wire now, Wire old, Value (GerData::*get)() const, void (GerData::*set)(Arg)) {
    return testsupport::accessor(name, now, old, [] { return QZ_GerManager::getInstance()->getGerDataByUID(7); }, get,
                                 set);
}

TEST_F(GerReplyCutsTest, UpdateOfAnOwnedGeneralKeepsWhatItDidNotCarry) {
    addGer(7, 11, 1, 2);
    GerData* g = gers()->getGerDataByUID(7);
    g->setGerHpMax(5);  // above 0: nothing is derived from the template
    testsupport::ReplyCutCase c{
        "10405",
        {testsupport::passive("uid", [](testsupport::WireFrame& f) { f.u64(7); }),
         ofGer<uint16_t>("rank", 3, 1, &GerData::getGerQuallity, &GerData::setGerQuallity),
         ofGer<uint16_t>("level", 40, 2, &GerData::getGerLevel, &GerData::setGerLevel),
         ofGer<uint32_t>("attack", 0x01020304u, 9, &GerData::getGerAttack, &GerData::setGerAttack),
         ofGer<uint64_t>("hp", 6000, 5, &GerData::getGerHpMax, &GerData::setGerHpMax),
         ofGer<uint64_t>("power", 0x1122334455667788ull, 8, &GerData::getGerFightPower, &GerData::setGerFightPower),
         ofGer<uint64_t>("exp", 80, 4, &GerData::getGerExp, &GerData::setGerExp)},
        as(10405)};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(GerReplyCutsTest, StarCostKeepsWhatItDidNotCarry) {
    auto star = [] { return QZ_StarGerManager::getInstance(); };
    star();
    testsupport::ReplyCutCase c{
        "13805",
        {CutField{"rank", [](testsupport::WireFrame& f) { f.u8(9); }, [star] { star()->setGerRank(2); },
                  [star] { return show(star()->getGerRank()); }, "2", "9"},
         CutField{"reputation", [](testsupport::WireFrame& f) { f.u32(0x00030201u); },
                  [star] { star()->setCostRepu(55); }, [star] { return show(star()->getCostRepu()); }, "55",
                  show(0x00030201u)}},
        as(13805)};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace generaltest
