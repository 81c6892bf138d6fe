// Shared set-up of the item tests: a temp resource tree with item tables, the wire harness, and
// every singleton the item code touches torn down after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WireHarness.h"

namespace itemtest {

// The item table every test starts with (a test may write its own before the first items()).
//   1001..1003 equipment of types 1..3 (stars 4, 5, 3); 2001..2003 treasures; 1801 reinforcement
//   gear; 3001 other; 2401 / 3701 other shown first; 3301 other; 21141..21146 universal pieces;
//   25070 other shown first; 4001 general fragment (-> general 5001) and 4101 equipment fragment
//   (-> 1001), both star 3, ten a group, three universal pieces allowed; 4102 a star-1 fragment; 3401 gem; 3501 gem
//   fragment; 3601 bag only; 3801 / 3802 runes (stars 4, 5); 9901 an unknown type.
extern const char* const kItemTable;
extern const char* const kTexts;

class ItemFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeTable(const std::string& path, const std::string& xml) { res.write(path, xml); }
    ItemManager* items() { return ItemManager::getInstance(); }
    QZ_TeamData* team() { return QZ_TeamData::getInstance(); }
    testsupport::WireHarness& wire() { return *m_wire; }
    // Runs frames until every injected message has been handled.
    void deliver();

    // An owned item appended to the bag through a new-items push (bag form).
    void giveItem(uint64_t uid, uint16_t id, uint16_t number = 1, uint8_t level = 0, uint8_t rank = 0,
                  uint16_t exp = 0);
    // A worn piece appended through the equipment list (equipment form, number 0).
    void giveWorn(uint64_t uid, uint16_t id, uint64_t gerUID, uint8_t pos, uint8_t level = 0, uint8_t rank = 0);
    // A general standing on line-up position pos (0 to 8), or in lieutenant entry entry.
    GerData* standUp(uint8_t pos, uint64_t gerUID, uint16_t typeID = 5001);
    GerData* lieutenant(uint8_t entry, uint64_t gerUID);
    ItemData* item(uint64_t uid) { return items()->findItemData(uid); }
    std::string messages() const { return QZ_Message::sharedQZ_Message()->transcript(); }

    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LogCapture logs;

private:
    std::unique_ptr<testsupport::WireHarness> m_wire;
};

}  // namespace itemtest
