// The line-up's replies cut at every byte of their first record: what was read is stored, what was
// not keeps its value (a fresh summary keeps its zeros), and no field takes a cut field's bytes.
#include <memory>

#include "Common/SerBuffer.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_TeamCompareDetail.h"
#include "TeamFixture.h"
#include "support/ReplyCuts.h"

namespace teamtest {
namespace {

using testsupport::CutField;
using testsupport::put;
using testsupport::show;

// Cuts one record of each reply at its bytes and compares what was stored. Each test lists the
// record's fields with the values expected after a cut and after a full read, adds a callback that
// feeds a body to the reader, and passes both to checkReplyCuts, whose empty answer means success.
// The two line-up tests deliver a reply into records that already exist, while the summary and
// detail tests call the reader directly and get a new record for each body.
class TeamReplyCutsTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        team();
    }
    // A body delivered as the reply of that number, after a fixed head of fields.
    std::function<void(const std::vector<uint8_t>&)> as(uint16_t number, std::vector<uint8_t> head) {
        // The head is copied into the closure and sent whole before the body, so a shortened body
        // never costs the reply its result or entry count.
        return [this, number, head](const std::vector<uint8_t>& body) {
            deliver(wire->reply(number).raw(head).raw(body));
        };
    }
};

// A field of assistant record 0 (line-up position 7).
template <class Wire, class Value>
CutField assis(const char* name, Wire now, Wire old, Value (GerAssisPosData::*get)() const,
               void (GerAssisPosData::*set)(Value)) {
    // The lambda looks the record up when it is called, so no pointer to it is held here. The
    // caller names Wire, while Value is deduced from the getter and setter, which must agree on
    // it.
    return testsupport::accessor(name, now, old, [] { return QZ_TeamData::getInstance()->getAssisPosData(0); }, get,
                                 set);
}

TEST_F(TeamReplyCutsTest, AssistantPositionsStoreEachFieldThatCame) {
    using A = GerAssisPosData;
    // Old and new values differ in each checked field, so a kept value cannot pass for a stored
    // one. A body cut after 4 bytes holds the position, the lock and half of the skill: the lock
    // must read 1 and the skill must still read 9.
    testsupport::ReplyCutCase c{
        "15302",
        {testsupport::passive("position", [](testsupport::WireFrame& f) { f.u8(7); }),
         assis<uint8_t>("lock", 1, 2, &A::getLock, &A::setLock),
         assis<uint32_t>("skill", 0x00010203u, 9, &A::getSkillID, &A::setSkillID),
         assis<uint8_t>("skill lock", 1, 0, &A::getSkillLock, &A::setSkillLock),
         assis<uint64_t>("general", 0x1122334455667788ull, 3, &A::getGerID, &A::setGerID),
         assis<uint64_t>("item", 0x0102030405060708ull, 4, &A::getItemUID, &A::setItemUID)},
        as(15302, {0x00, 0x00, 0x01})};  // result 0, one entry
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

// An attribute entry is stored whole or not at all.
TEST_F(TeamReplyCutsTest, AttributeEntryIsStoredWholeOrNotAtAll) {
    // Joins all six values into one string, so an entry stored in part shows as a mix such as
    // 101,0,2,1,3,0.
    auto boxes = [] {
        LieutenantData* l = QZ_TeamData::getInstance()->getLieutenantData(0);
        return show(l->getSpecialID()) + "," + show(l->getLock1()) + "," + show(l->getAtkID()) + "," +
               show(l->getLock2()) + "," + show(l->getHP()) + "," + show(l->getLock3());
    };
    // A single CutField spans the 10-byte entry (1+2+1+2+1+2+1), so a cut inside it must still
    // give the old string.
    testsupport::ReplyCutCase c{
        "10460",
        {CutField{"entry",
                  [](testsupport::WireFrame& f) { f.u8(1).u16(101).u8(1).u16(202).u8(0).u16(303).u8(1); },
                  [] {
                      // Each old lock is the opposite of the one sent, so a lock stored on its own
                      // is noticed.
                      LieutenantData* l = QZ_TeamData::getInstance()->getLieutenantData(0);
                      l->setSpecialID(1);
                      l->setLock1(0);
                      l->setAtkID(2);
                      l->setLock2(1);
                      l->setHP(3);
                      l->setLock3(0);
                  },
                  boxes, "1,0,2,1,3,0", "101,1,202,0,303,1"}},
        as(10460, {0x00, 0x01})};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

// The summary 10420 is read into a fresh record: a cut leaves what it did not carry at 0 or empty.
TEST_F(TeamReplyCutsTest, SummaryKeepsZerosForWhatItDidNotCarry) {
    // The test owns the reference that readViewOther returns and has to release it. The lambdas
    // capture this variable by reference, so they read the record of the latest body.
    QZ_DataTeamCompare* last = nullptr;
    auto field = [&last](const char* name, std::function<void(testsupport::WireFrame&)> write,
                         std::function<std::string(QZ_DataTeamCompare*)> get, std::string now, std::string zero) {
        // CutField takes the value kept on a cut before the stored one, the reverse of this
        // helper's parameters. The reset slot is nullptr because there is no earlier record to
        // restore.
        return CutField{name, std::move(write), nullptr, [&last, get] { return get(last); }, std::move(zero), std::move(now)};
    };
    // The role id has its top bit set, so passing it through a signed 32-bit value would show a
    // negative number. The generals field is a count of 1 and one entry of three u16, and a cut
    // inside that entry must leave the array empty.
    testsupport::ReplyCutCase c{
        "10420",
        {field("role id", [](testsupport::WireFrame& f) { f.u32(0x80000005u); },
               [](QZ_DataTeamCompare* t) { return show(t->getRoleID()); }, show(0x80000005u), "0"),
         field("name", [](testsupport::WireFrame& f) { f.str("Cao"); },
               [](QZ_DataTeamCompare* t) { return show(t->getName()); }, show("Cao"), show("")),
         field("level", [](testsupport::WireFrame& f) { f.u16(55); },
               [](QZ_DataTeamCompare* t) { return show(t->getRoleLevel()); }, "55", "0"),
         field("power", [](testsupport::WireFrame& f) { f.u64(98765); },
               [](QZ_DataTeamCompare* t) { return show(t->getRoleFightPower()); }, "98765", "0"),
         field("generals", [](testsupport::WireFrame& f) { f.u16(1).u16(3).u16(40).u16(12); },
               [](QZ_DataTeamCompare* t) { return show(t->getGerArray()->count()); }, "1", "0"),
         field("peri", [](testsupport::WireFrame& f) { f.u32(7); },
               [](QZ_DataTeamCompare* t) { return show(t->getPeriId()); }, "7", "0"),
         field("peri level", [](testsupport::WireFrame& f) { f.u32(3); },
               [](QZ_DataTeamCompare* t) { return show(t->getPeriLv()); }, "3", "0")},
        [&last](const std::vector<uint8_t>& body) {
            // Null on the first body; afterwards this frees the record of the previous one.
            if (last) last->release();
            SerBuffer b = testsupport::bufferOf(body);
            last = QZ_TeamData::readViewOther(&b);
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
    if (last) last->release();
}

// The detail 10443 is read into a fresh record too: the values after a cut stay 0 or empty.
TEST_F(TeamReplyCutsTest, DetailKeepsZerosForWhatItDidNotCarry) {
    std::unique_ptr<QZ_TeamCompareDetail> last;
    auto field = [&last](const char* name, std::function<void(testsupport::WireFrame&)> write,
                         std::function<std::string(const QZ_TeamCompareDetail&)> get, std::string now, std::string zero) {
        // The getter dereferences last, which is null until the callback below has run once.
        return CutField{name, std::move(write), nullptr, [&last, get] { return get(*last); }, std::move(zero), std::move(now)};
    };
    // A list with a count of 0 takes two bytes and has no entries, so the fields after it are
    // reached without building any.
    auto empty = [](const char* name) { return testsupport::passive(name, [](testsupport::WireFrame& f) { f.u16(0); }); };
    testsupport::ReplyCutCase c{
        "10443",
        {field("role id", [](testsupport::WireFrame& f) { f.u32(0x80000005u); },
               [](const QZ_TeamCompareDetail& d) { return show(d.roleID); }, show(0x80000005u), "0"),
         field("name", [](testsupport::WireFrame& f) { f.str("Cao"); },
               [](const QZ_TeamCompareDetail& d) { return show(d.name); }, show("Cao"), show("")),
         testsupport::passive("unused 16", [](testsupport::WireFrame& f) { f.u16(1); }),
         testsupport::passive("unused 64", [](testsupport::WireFrame& f) { f.u64(2); }),
         empty("generals"), empty("items"), empty("placements"),
         field("value A", [](testsupport::WireFrame& f) { f.u16(0x0102); },
               [](const QZ_TeamCompareDetail& d) { return show(d.valueA); }, show(0x0102), "0"),
         field("value B", [](testsupport::WireFrame& f) { f.u16(0x0304); },
               [](const QZ_TeamCompareDetail& d) { return show(d.valueB); }, show(0x0304), "0"),
         empty("lieutenants")},
        [&last](const std::vector<uint8_t>& body) {
            SerBuffer b = testsupport::bufferOf(body);
            // The assignment deletes the previous detail, so nothing from a longer body can show
            // up after a shorter one.
            last = std::make_unique<QZ_TeamCompareDetail>();
            last->read(&b);
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace teamtest
