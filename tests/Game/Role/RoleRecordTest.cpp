// The role record 10102: every field, early stops, the new-user reset and the role's life.
#include <gtest/gtest.h>

#include "Common/SocketManager.h"
#include "RoleFixture.h"
#include "engine/SettingsStore.h"

namespace roletest {
namespace {

// Writes the first `count` fields of a role record with distinct values.
testsupport::WireFrame& recordFields(testsupport::WireFrame& f, int count, const std::string& name = "曹操") {
    // Each case writes the field at that position of the record, counted from 1, so the case order
    // is the wire order. Stopping at any count gives a record cut cleanly between two fields,
    // which the tests for short records rely on.
    for (int i = 1; i <= count; ++i) {
        switch (i) {
            case 1: f.u32(1001); break;
            case 2: f.str(name); break;
            case 3: f.u8(1); break;
            case 4: f.str("desc"); break;
            case 5: f.u32(7); break;
            case 6: f.u16(30); break;
            case 7: f.u64(123456789012ull); break;
            case 8: f.u32(5000); break;
            case 9: f.u32(600); break;
            case 10: f.u32(700); break;
            case 11: f.u32(80); break;
            case 12: f.u32(90); break;
            case 13: f.u8(3); break;
            case 14: f.u32(1000); break;
            case 15: f.u16(150); break;
            case 16: f.u16(2); break;
            case 17: f.u32(1700000100); break;
            case 18: f.u8(9); break;
            case 19: f.u32(1700000200); break;
            case 20: f.u8(11); break;
            case 21: f.u8(12); break;
            case 22: f.u8(13); break;
            case 23: f.u8(14); break;
            case 24: f.u8(5); break;
            case 25: f.u8(2); break;
            case 26: f.u8(1); break;
            case 27: f.u8(2); break;  // only 1 means on
            case 28: f.u16(3); break;
            case 29: f.u16(4); break;
            case 30: f.u16(5); break;
            case 31: f.u16(6); break;
            case 32: f.u8(7); break;
            case 33: f.u32(1700000300); break;
            case 34: f.u32(1700000400); break;
            case 35: f.u16(20); break;
            case 36: f.u16(8); break;
            case 37: f.u32(1700000500); break;
            case 38: f.u32(0x15); break;
            case 39: f.u32(99); break;
            case 40: f.u32(98); break;
            case 41: f.str("13800000000"); break;
            case 42: f.u8(2); break;
            case 43: f.u16(90); break;
        }
    }
    // The caller's own frame is handed back, so that push() can be chained to the call.
    return f;
}

class RoleRecordTest : public RoleTest {
protected:
    void pushRecord(int fields, const std::string& name = "曹操") {
        // recordFields takes a non-const reference, so the frame needs a named variable to bind
        // to. The name argument matters from two fields on, since a record of one field ends
        // before it.
        testsupport::WireFrame f = wire().reply(10102);
        recordFields(f, fields, name).push();
        dispatch();
    }
};

TEST_F(RoleRecordTest, WholeRecord_SetsEveryFieldAndReportsToTheSdk) {
    QZ_RoleData* r = role();
    pushRecord(43);
    EXPECT_EQ(r->getUID(), 1001);
    EXPECT_STREQ(r->getName(), "曹操");
    EXPECT_EQ(r->getSex(), 1);
    EXPECT_STREQ(r->getDescription(), "desc");
    EXPECT_EQ(r->getClan(), 7);
    EXPECT_EQ(r->getLevel(), 30);
    // The experience needs more than 32 bits, so a narrower read would fail here.
    EXPECT_EQ(r->getEXP(), 123456789012ull);
    EXPECT_EQ(r->getCoin(), 5000);
    EXPECT_EQ(r->getReputation(), 600);
    EXPECT_EQ(r->getGold(), 700);
    EXPECT_EQ(r->getGoldBoune(), 80);
    EXPECT_EQ(r->getGoldUsed(), 90);
    EXPECT_EQ(r->getVipLevel(), 3);
    EXPECT_EQ(r->getGoldPay(), 1000);
    EXPECT_EQ(r->getEnergy(), 150);
    EXPECT_EQ(r->getEnergyBuyTimes(), 2);
    EXPECT_EQ(r->getNextEnergyTime(), 1700000100u);
    EXPECT_EQ(r->getDiscoveryTimes(), 9);
    EXPECT_EQ(r->getNextDscvTime(), 1700000200u);
    EXPECT_EQ(r->getPVPTimes(), 11);
    EXPECT_EQ(r->getPlunderTimes(), 12);
    EXPECT_EQ(r->getRandomPVPTime(), 13);
    EXPECT_EQ(r->getSinglePVPTime(), 14);
    EXPECT_EQ(r->getTitle(), 5);
    EXPECT_EQ(r->getEnCounterFreeNum(), 2);
    EXPECT_TRUE(r->getisPvpPushopen());
    EXPECT_FALSE(r->getisPushNightMute());
    EXPECT_EQ(r->getDiscoveryBuyTimes(), 3);
    EXPECT_EQ(r->getPvpBuyTimes(), 4);
    EXPECT_EQ(r->getPlunderBuyTimes(), 5);
    EXPECT_EQ(r->getCoinBuyTimes(), 6);
    EXPECT_EQ(r->getWeiboCount(), 7);
    EXPECT_EQ(r->getNextPvpcvTime(), 1700000300u);
    EXPECT_EQ(r->getNextPlundercvTime(), 1700000400u);
    // The record gives the total directly, 20 next to 8 paid. Push 12702 differs in that the role
    // adds the total up from its two counts.
    EXPECT_EQ(r->getChallengeGodTimes(), 20);
    EXPECT_EQ(r->getChallengePayTimes(), 8);
    EXPECT_EQ(r->getLastWeiXinShareSec(), 1700000500u);
    EXPECT_EQ(r->getPayInfoId(), 0x15u);
    EXPECT_STREQ(r->getPhoneNumber(), "13800000000");
    EXPECT_EQ(r->getRebornNum(), 2);
    EXPECT_EQ(r->getGerAndItemMaxLv(), 90);
    EXPECT_TRUE(m_log.contains("role uid:1001"));
    EXPECT_TRUE(m_log.contains("m_bCreateRoleLogin:0"));
    EXPECT_TRUE(m_log.contains("m_bCreateRoleLogin 3 :0"));
}

TEST_F(RoleRecordTest, CutAfterField37_KeepsTheRestLogsAndMakesNoSdkCall) {
    QZ_RoleData* r = role();
    // The values set here belong to fields 38 and 41, behind the cut, so they show that missing
    // fields are kept and not cleared.
    r->setPayInfoId(77);
    r->setPhoneNumber("old");
    pushRecord(37);
    EXPECT_EQ(r->getChallengePayTimes(), 8);
    EXPECT_EQ(r->getLastWeiXinShareSec(), 1700000500u);
    EXPECT_EQ(r->getPayInfoId(), 77u);
    EXPECT_STREQ(r->getPhoneNumber(), "old");
    // The record is stored field by field as it is read. What came before the cut stays in the
    // role; the missing field is logged as an error and ends the handling before the SDK report.
    EXPECT_TRUE(m_log.contains("接收主公信息错误"));
    EXPECT_FALSE(m_log.contains("m_bCreateRoleLogin"));
}

TEST_F(RoleRecordTest, WithoutRebirthAndMaxLevel_KeepsThemAndStillReports) {
    QZ_RoleData* r = role();
    r->setRebornNum(1);
    r->setGerAndItemMaxLv(50);
    // Fields 42 and 43 may be absent. A record that ends after the phone number keeps both old
    // values and still counts as complete, so the report to the SDK is made.
    pushRecord(41);
    EXPECT_EQ(r->getRebornNum(), 1);
    EXPECT_EQ(r->getGerAndItemMaxLv(), 50);
    EXPECT_STREQ(r->getPhoneNumber(), "13800000000");
    EXPECT_TRUE(m_log.contains("m_bCreateRoleLogin 3 :0"));
}

TEST_F(RoleRecordTest, FieldCutInItsMiddle_IsNotStored) {
    QZ_RoleData* r = role();
    r->setUID(5);
    // Two of the four bytes of the uid are there. The role must keep 5 and must not build a uid
    // from the half that came.
    wire().reply(10102).u16(0x0102).push();  // half a uid
    dispatch();
    EXPECT_EQ(r->getUID(), 5);
    EXPECT_TRUE(m_log.contains("接收主公信息错误"));
}

TEST_F(RoleRecordTest, NewName_ResetsTheDeviceSettingsOnce) {
    engine::SettingsStore* s = engine::SettingsStore::getInstance();
    // Both settings are given values that the reset changes, musicOff from true to false and
    // talentPicId from 12 to 0.
    s->setBoolForKey("musicOff", true);
    s->setIntegerForKey("talentPicId", 12);
    role();
    pushRecord(43, "曹操");
    // The name is saved with the settings, and a later record is compared with it to tell whether
    // the user is new.
    EXPECT_EQ(s->getStringForKey("UserName"), "曹操");
    EXPECT_FALSE(s->getBoolForKey("musicOff"));
    EXPECT_TRUE(s->getBoolForKey("adventure"));
    EXPECT_TRUE(s->getBoolForKey("LockScreen"));
    EXPECT_EQ(s->getIntegerForKey("talentPicId"), 0);
    EXPECT_FLOAT_EQ(s->getFloatForKey("posofbattle2"), 10.0f);
    EXPECT_TRUE(m_h.dir().exists("writable/settings.txt"));  // flushed

    // The setting is changed again and the same name arrives, so 12 has to stay. Another name then
    // brings the reset back.
    s->setIntegerForKey("talentPicId", 12);
    pushRecord(43, "曹操");
    EXPECT_EQ(s->getIntegerForKey("talentPicId"), 12);
    pushRecord(43, "刘备");
    EXPECT_EQ(s->getIntegerForKey("talentPicId"), 0);
    EXPECT_EQ(s->getStringForKey("UserName"), "刘备");
}

TEST_F(RoleRecordTest, EveryLogin_SetsTheScreenLockAndClearsLocalNotices) {
    role();
    // The stored name matches the record, which keeps the reset from running. A reset would turn
    // LockScreen to true, and the expected call lockSceen(0) depends on the false set below.
    engine::SettingsStore::getInstance()->setStringForKey("UserName", "曹操");
    engine::SettingsStore::getInstance()->setBoolForKey("LockScreen", false);
    // Calls made before the login are dropped, so the transcript shows what the record itself
    // caused.
    m_h.shell().clear();
    pushRecord(43);
    std::string calls = m_h.shell().transcript();
    EXPECT_NE(calls.find("lockSceen(0)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("removeAllMessage()"), std::string::npos) << calls;
}

TEST_F(RoleRecordTest, RecordWithoutName_DoesNotResetSettings) {
    engine::SettingsStore::getInstance()->setStringForKey("UserName", "曹操");
    engine::SettingsStore::getInstance()->setIntegerForKey("talentPicId", 12);
    role();
    // The record ends after the uid. With no name to compare, the user must not be taken for a new
    // one and the settings stay.
    pushRecord(1);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("talentPicId"), 12);
}

TEST_F(RoleRecordTest, Construction_RegistersTheRoleNumbersInOrder) {
    // The count is taken before the role exists, because constructing the role is what adds the 36
    // registrations.
    size_t before = SocketManager::getInstance()->registrationCount();
    role();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before + 36);
    const std::vector<uint16_t>& n = QZ_RoleData::registeredNumbers();
    ASSERT_EQ(n.size(), 36u);
    EXPECT_EQ(n.front(), 10107);
    EXPECT_EQ(n[13], 10102);
    EXPECT_EQ(n.back(), 10196);
    QZ_RoleData::destroyInstance();
    // The count is read after both destroyInstance() and flush(). It has to be back at its
    // starting value, so a registration left behind by the role would show here.
    SocketManager::getInstance()->flush();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before);
}

TEST_F(RoleRecordTest, AfterDestroy_ANewRoleHasTheConstructionValues) {
    pushRecord(43);
    QZ_RoleData::destroyInstance();
    QZ_RoleData* r = role();
    // Construction does not zero everything: energy starts at 200 and several limits at 10 or 15.
    // A new role must show these values and nothing of the record pushed before.
    EXPECT_EQ(r->getEnergy(), 200);
    EXPECT_EQ(r->getPVPTimesMax(), 15);
    EXPECT_EQ(r->getPlunderTimesMax(), 15);
    EXPECT_EQ(r->getSuperGerLimit(), 10);
    EXPECT_EQ(r->getRoleDivineLimit(), 10);
    EXPECT_EQ(r->getRoleTaskLimit(), 10);
    EXPECT_EQ(r->getCoin(), 0);
    EXPECT_EQ(r->getUID(), 0);
    EXPECT_STREQ(r->getName(), "");
    EXPECT_EQ(r->getSettinglength(), 0);
    EXPECT_EQ(r->getIsCreateRoleLogin(), 0);
    // The three templates cannot be loaded in this test. Each failure is logged, and the role is
    // built and usable all the same.
    EXPECT_TRUE(m_log.contains("initPayTemplete failed."));
    EXPECT_TRUE(m_log.contains("initRebornTemplete failed."));
    EXPECT_TRUE(m_log.contains("initRebornUpTemplete failed."));
}

TEST_F(RoleRecordTest, RecordRequest_IsTheGoldenFrame) {
    role()->cs_role_info();
    const testsupport::WireRequest* r = wire().lastSent(10101);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 10102);
    // The request has no body, so these 7 bytes are the frame's fixed part alone.
    EXPECT_EQ(r->length, 7);
    EXPECT_TRUE(r->body.empty());
    EXPECT_TRUE(m_log.contains("Send proto:10101"));
}

}  // namespace
}  // namespace roletest
