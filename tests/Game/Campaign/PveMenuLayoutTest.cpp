// The PvE menu's shipped layouts: the frame binds the list area and "scrollsize" and has both
// timelines; the row's "scroller" menu carries every entry's selector, one button per entry, and
// every tip and highlight member the menu binds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Menu.h"
#include "support/LayoutProbes.h"
#include "support/ShippedResources.h"
#include "support/Transcript.h"

namespace campaigntest {
namespace {

// Works on the layout files themselves and not on the menu's code. Names are looked up as strings,
// so one that is renamed in a layout still compiles and is caught only by a test like these.
class PveMenuLayoutTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The base set-up comes first because the files are copied into the fixture's own
        // directory. A failed copy is fatal here, and gtest then skips the test body.
        ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", m_h.dir().path() + "res/"));
    }
    testsupport::Transcript m_t;
};

TEST_F(PveMenuLayoutTest, FrameHasTheListAreaTheTouchAreaAndBothTimelines) {
    // The probe stands in for the menu as owner and keeps the members the layout binds, so they
    // can be asked for only after the file has been read.
    auto* owner = testsupport::OwnerProbe::create(&m_t, "menu");
    engine::LayoutReader* reader = engine::LayoutReader::create();
    ASSERT_NE(reader->readNodeGraphFromFile("ccbfiles/gui_main_command_2.ccbi", owner), nullptr);
    engine::Node* list = owner->member("m_pCommandList");
    engine::Node* area = owner->member("scrollsize");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(area, nullptr);
    // The row is wider than the view, so the row scrolls.
    EXPECT_GT(area->getContentSize().width, list->getContentSize().width);
    ASSERT_NE(reader->getAnimationManager(), nullptr);
    // A timeline that is present but empty would fail as well, as the duration must be above zero.
    EXPECT_GT(reader->getAnimationManager()->getSequenceDuration("open"), 0.0f);
    EXPECT_GT(reader->getAnimationManager()->getSequenceDuration("close"), 0.0f);
}

TEST_F(PveMenuLayoutTest, RowCarriesEveryEntryAndMember) {
    auto* owner = testsupport::OwnerProbe::create(&m_t, "row");
    engine::LayoutReader* reader = engine::LayoutReader::create();
    ASSERT_NE(reader->readNodeGraphFromFile("ccbfiles/obj_command_list_2.ccbi", owner), nullptr);
    // Taken after the read, when the transcript holds the selectors the layout asked its owner
    // for, each under the probe's name "row".
    const std::string heard = m_t.take();
    const std::vector<std::string> selectors = {
        "onChaptersClick", "onAdventureClick", "onHulaoClick", "onHuaRongClick",
        "onNanManClick", "onChangbanClick", "onChallengeGodClick", "onDivineClick",
        "onUnrivalClick", "onTerraceClick", "onQZWarClick", "onPalaceTreasureClick"};
    // The closing bracket is part of the search, so a longer selector that merely begins with s
    // does not match.
    for (const std::string& s : selectors) EXPECT_NE(heard.find("row.menu(" + s + ")"), std::string::npos) << s;
    engine::Node* scroller = owner->member("scroller");
    // The cast also fails on a null node, so the child count below is never read through a null
    // pointer.
    ASSERT_NE(dynamic_cast<engine::Menu*>(scroller), nullptr);
    // The loop above finds missing entries; the equal count, 12 here, rules out a button beyond
    // them.
    EXPECT_EQ(scroller->getChildrenCount(), selectors.size());
    // The spelling has to match the layout letter for letter, including "m_pAdventrueTip" and
    // "m_pDiscovyNumber". Tidying a name on one side only would break the binding.
    const std::vector<std::string> members = {
        "m_pNodeEnerger", "m_pEnergyNumber", "m_pNodeAdventure", "m_pDiscovyNumber", "m_pAdventrueTip",
        "m_pHuLaoTip", "m_pNodeEffectHulao", "m_pNanManTip", "m_pNodeEffectNanMan", "m_pHuaRongTip",
        "m_pHuaRongNumber", "m_pNodeHuaRong", "m_pNodeChangban", "m_pChangbanTip", "m_pChangBanNumber",
        "m_pNodeChallengeGod", "m_pChallengeGodTip", "m_pChallengeGodNumber", "m_pNodeChallengeGodVip",
        "m_pChallengeGodNumberVip", "m_pNodeDivine", "m_pDivineTip", "m_pDivineNum", "m_pUnrivalTip",
        "m_pNodeUnrivalNum", "m_pTerraceTip", "m_pNodeQZWarEnable", "m_pQZWarTip", "m_pNodeQZWar",
        "m_pQZWarNumber", "m_pPalaceTipNode", "m_pPalaceTipLab"};
    for (const std::string& m : members) EXPECT_NE(owner->member(m), nullptr) << m;
}

}  // namespace
}  // namespace campaigntest
