// The sample guild tables of resources/ for the runner and the dev server load whole, and what
// they name is in the other sample tables.
#include "Game/Guild/GuildFixture.h"

#include "Game/General/QZ_GerManager.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/FileUtils.h"

namespace guildtest {
namespace {

// Points the resource root at the project's own resources folder and lets the guild, boss and
// science managers read the sample tables there. The root is set after the base SetUp, so it is
// the one in force when a test body runs. One test checks that the tables load and hold usable
// rows, the other that boss rewards refer to entries in the item and general tables.
class GuildSampleResourcesTest : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources/");
    }
};

TEST_F(GuildSampleResourcesTest, EveryTableLoads) {
    QZ_GuildDataManager* g = guild();
    QZ_UnionBossData* boss = QZ_UnionBossData::getInstance();
    QZ_UnionScienceData* science = QZ_UnionScienceData::getInstance();
    // The managers are fetched above this line because the log can only show load errors that have
    // already happened.
    EXPECT_FALSE(logs.contains("failed")) << "a sample table is missing";
    EXPECT_FALSE(logs.contains("Error"));
    EXPECT_GT(g->getGuildMembersByLevel(1), 0);
    EXPECT_GT(g->getGuildExperienceByLevel(2), 0);
    ASSERT_NE(g->getOfficalPositionNameByID(3), nullptr);
    EXPECT_FALSE(g->getOfficalPositionNameByID(3)->getDescription().empty());
    EXPECT_GE(g->getShipTempleteArray()->count(), 1u);
    EXPECT_FALSE(boss->getTempletes().empty());
    // Both end ids are included, and each id between them must have a maximum level other than
    // 65535.
    for (uint16_t id = kTekQunAttack; id <= kTekWuLife; ++id)
        EXPECT_NE(science->getUnionScienceTempleteMaxLevel(id), 65535) << id;
}

TEST_F(GuildSampleResourcesTest, BossDropsNameKnownItemsAndGenerals) {
    ItemManager* items = ItemManager::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // With no boss rows this loop would check nothing; EveryTableLoads is what requires the list
    // to be filled.
    for (const auto& row : QZ_UnionBossData::getInstance()->getTempletes())
        for (engine::Ref* o : *row->getRewards()) {
            auto* v = static_cast<RewardTempleteValue*>(o);
            // The type decides which table the id belongs to: 1 means an item, any other value is
            // looked up among the generals.
            if (v->getType() == 1) EXPECT_NE(items->getItemTempleteByID(v->getValueID()), nullptr) << v->getValueID();
            else EXPECT_NE(gers->getGerTempleteByID(v->getValueID()), nullptr) << v->getValueID();
        }
}

}  // namespace
}  // namespace guildtest
