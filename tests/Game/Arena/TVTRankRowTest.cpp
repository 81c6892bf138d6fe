// The three-versus-three ranking row: texts in full, compare only for another player.

#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_LayerTVTRankNode.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace {

using arenatest::ArenaTest;

// Builds a ranking row from a p_teampvp_rank entry and reads back its labels, once for another
// player and once for the player's own entry, whose compare node must exist but be hidden.
class TVTRankRowTest : public ArenaTest {};

// Gives a fixed marker text both when the name isn't found and when the node found is no label, so
// a text check fails without a crash.
std::string labelText(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, name));
    return label ? label->getString() : "<none>";
}

TEST_F(TVTRankRowTest, WritesPowerInFullAndHidesCompareOnOwnRow) {
    const uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    struct Case {
        uint32_t roleID;
        bool compare;
    } cases[] = {{own + 1, true}, {own, false}};
    for (const Case& c : cases) {
        p_teampvp_rank entry;
        entry.roleID = c.roleID;
        entry.name = "甲";
        entry.level = 42;
        // 3 * 4294967296 + 7 = 12884901895 needs more than 32 bits; cut to 32 it would show as 7.
        entry.fightPower = 4294967296ull * 3 + 7;
        entry.score = 1500;
        entry.rank = 4;
        QZ_LayerTVTRankNode* row = QZ_LayerTVTRankNode::create(&entry);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(labelText(row, "m_pRoleName"), "甲[42]");
        EXPECT_EQ(labelText(row, "m_pRolePower"), "战斗力：12884901895");
        EXPECT_EQ(labelText(row, "m_pRoleScore"), "积分：1500");
        EXPECT_EQ(labelText(row, "m_pRoleRank"), "4");
        engine::Node* check = testsupport::findMember(row, "m_pNodeCheck");
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isVisible(), c.compare) << c.roleID;
        EXPECT_EQ(row->getRoleID(), c.roleID);
    }
}

}  // namespace
