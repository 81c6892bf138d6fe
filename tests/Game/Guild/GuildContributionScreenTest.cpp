// Contributing (the kinds shown, the checks, a press that ends a drag), the log's rows, the guild
// log's times and the cross-server ranking's header.
#include <string>

#include "Common/ScrollViewEX.h"
#include "Common/Util.h"
#include "Game/Guild/QZ_GuildContributionLogTemplete.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/Guild/QZ_LayerGuidRankList.h"
#include "Game/Guild/QZ_LayerGuildContribution.h"
#include "Game/Guild/QZ_NodeGuildAllZoneRankUnit.h"
#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Guild/QZ_NodeGuildLog.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "GuildScreenFixture.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDispatcher.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// One way to contribute, as the tests vary it; kinds() fills the rest of the record with fixed
// values.
struct Kind {
    uint16_t type;
    uint8_t needType;  // 1 coins, else gold
    uint32_t need;
};

class ContributionTest : public GuildScreenFixture {
protected:
    // The contribution info with these kinds; the player has not contributed today.
    void kinds(const std::vector<Kind>& list, uint32_t day = 0) {
        // The player is made a member of a guild before the info arrives.
        role()->setClan(1);
        testsupport::WireFrame f(GuildMsg::kGetContributeInfoReply);
        f.u8(0).u32(day).u16(static_cast<uint16_t>(list.size()));
        for (const Kind& k : list) {
            // Each record starts with type, currency and price. The 10, 20 and 5 that follow turn
            // up again in the log text, so changing them changes that test.
            f.u16(k.type).u8(k.needType).u32(k.need).u32(10).u32(20);
            f.u32(0).u32(0).u32(0).u32(0).u32(5).u16(0).u16(0);
        }
        // An empty list closes the message.
        f.u16(0);
        // Goes straight to the guild manager, so no frame has to pass before the data is there.
        testsupport::deliverToGuildManager(f);
    }
    QZ_LayerGuildContribution* screen() {
        QZ_LayerGuildContribution* s = open(QZ_LayerGuildContribution::create());
        // Requests and prompts from opening are dropped, so later counts include only what a press
        // caused.
        wire().clearSent();
        clearPrompts();
        return s;
    }
    size_t contributions() { return wire().sentCount(GuildMsg::kDoContribute); }
};

// Only the first seven types by id are walked, and only 1001 to 1007 have labels.
TEST_F(ContributionTest, TheFirstSevenKindsByIdAreShown) {
    std::vector<Kind> list;
    // The price equals the type, which lets a price label tell which kind its row shows.
    for (uint16_t t = 1000; t <= 1007; ++t) list.push_back({t, 1, static_cast<uint32_t>(t)});
    kinds(list);
    QZ_LayerGuildContribution* s = screen();
    // Type 1000 uses up one of the seven places but has no row, so 1001 to 1006 fill rows 0 to 5
    // and row 6 stays blank.
    EXPECT_EQ(s->getLabel(0, 0)->getString(), "1001");
    EXPECT_EQ(s->getLabel(0, 4)->getString(), "+0");
    EXPECT_EQ(s->getLabel(5, 0)->getString(), "1006");
    EXPECT_EQ(s->getLabel(6, 0)->getString(), "") << "1007 is the eighth by id";
}

TEST_F(ContributionTest, CoinsShortOpenTheNoticeAndGoldCountsBonusGold) {
    kinds({{1001, 1, 1000}, {1004, 2, 100}});
    QZ_LayerGuildContribution* s = screen();
    role()->setCoin(999);
    // Cleared so that the warning found below must come from this press.
    m_log.clear();
    s->onLowContributionClicked(nullptr, 0);
    EXPECT_EQ(contributions(), 0u);
    EXPECT_TRUE(m_log.contains("WarningManager::GoNoticeWarning subtype=6 type=0"));
    // 90 + 10 = 100 meets the price exactly; with 9 bonus gold the sum is 99, and a question
    // appears instead of a second request.
    role()->setGold(90);
    role()->setGoldBoune(10);
    s->onHighContribution1Clicked(nullptr, 0);
    EXPECT_EQ(wire().lastSent(GuildMsg::kDoContribute)->fields().u16(), 1004);
    role()->setGoldBoune(9);
    s->onHighContribution1Clicked(nullptr, 0);
    EXPECT_EQ(contributions(), 1u);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000153|30000154|30000155)"));
}

TEST_F(ContributionTest, OncePerDay) {
    kinds({{1001, 1, 10}});
    // The flag says no, but the last day sent is 0. Drawing the screen compares that day with
    // today and sets the flag again.
    guild()->setGuildCanContribution(false);
    QZ_LayerGuildContribution* s = open(QZ_LayerGuildContribution::create());
    s->onLowContributionClicked(nullptr, 0);
    EXPECT_EQ(contributions(), 1u) << "a last day that is not today reopens it on drawing";
    // Adding eight hours matters here: the shifted time falls on day 19676, the unshifted one on
    // day 19675.
    kinds({{1001, 1, 10}}, static_cast<uint32_t>((1700000000 + 8 * 3600) / 86400));  // today in Shanghai
    // The new info reaches the open screen through this redraw.
    s->onResetWnd();
    clearPrompts();
    s->onLowContributionClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(30000141)");
}

TEST_F(ContributionTest, APressThatEndsADragOfTheStripContributesNothing) {
    kinds({{1001, 1, 10}});
    QZ_LayerGuildContribution* s = screen();
    engine::Node* button = nullptr;
    // Searches the tree for the button by the handler name its layout gives it. A std::function is
    // used because the lambda calls itself.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (n->getLayoutSelector() == "onLowContributionClicked") button = n;
        for (engine::Ref* r : *n->getChildren()) walk(static_cast<engine::Node*>(r));
    };
    walk(s);
    ASSERT_NE(button, nullptr);
    engine::Size size = button->getContentSize();
    engine::Point at = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTouchBegan(4, at);
    touches->injectTouchMoved(4, engine::Point(at.x + 40, at.y));  // past 30 points: a drag
    // Moving back to the start does not undo the drag: once past the limit, the touch stays a drag
    // until it ends.
    touches->injectTouchMoved(4, at);
    // The finger ends on the button wherever the drag left it.
    engine::Point now = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    // The strip has moved, so the button's place was worked out anew above; otherwise the touch
    // could end beside it and prove nothing.
    ASSERT_TRUE(s->getStrip()->isDragged());
    touches->injectTouchEnded(4, now);
    EXPECT_EQ(contributions(), 0u);
    // The button must be at rest before it is pressed, or the press could miss it.
    frames().runFor(0.5);  // the strip bounces back
    press(button);
    EXPECT_EQ(contributions(), 1u) << "a plain press contributes";
}

TEST_F(ContributionTest, LogRowsNameTheContributorAsText) {
    kinds({{1001, 1, 10}});
    auto* entry = engine::autoreleased(new QZ_GuildContributionLogTemplete());
    // A name that looks like markup must be shown as plain text.
    entry->setRoleName("<b>");
    entry->setTypeID(1001);
    // Braces in the text table turn into angle brackets, so the table's own markup works while the
    // name is escaped.
    loadTexts("50000121={prop ffff00ff}%s{prop } %s %d %d %d %d\n30000143=%d coins\n30000142=%s gave\n");
    std::string text = QZ_LayerGuildContribution::logText(entry);
    EXPECT_EQ(text.find("<b>"), std::string::npos);
    // 10 coins is the price of kind 1001, and 5, 20 and 10 come from its record in kinds().
    EXPECT_EQ(text, "<prop ffff00ff>" + Util::escapeRbfText("<b>") + "<prop > 10 coins 5 20 10 0");
    // Type 0 matches no kind, so the row falls back to a short text without numbers. The name is
    // escaped there too.
    entry->setTypeID(0);
    EXPECT_EQ(QZ_LayerGuildContribution::logText(entry), Util::escapeRbfText("<b>") + " gave");
}

TEST_F(ContributionTest, TheTopLevelShowsAFullBar) {
    // Level 5 is the last row. The bar's length is the step from the row before, 1100 - 600 = 500,
    // and both sides show it whatever was contributed.
    experienceTable({{2, 100}, {4, 600}, {5, 1100}});
    kinds({});
    guild()->setGuildLevel(5);
    QZ_LayerGuildContribution* s = screen();
    EXPECT_EQ(named<engine::LabelTTF>(s, "m_pGuildContribution")->getString(), "500/500");
    // At the top level a fixed text replaces the number.
    EXPECT_EQ(named<engine::LabelTTF>(s, "m_pGuildLevel")->getString(), "30000135");
}

// --- the guild log and the ranking

class GuildLogAndRankTest : public GuildScreenFixture {};

TEST_F(GuildLogAndRankTest, LogTimesAreLocalWithoutPadding) {
    // The time is 01:05:07 in UTC and is shown eight hours later, with no leading zeros.
    EXPECT_EQ(QZ_NodeGuildLog::timeText(1422925507), "2015-2-3 9:5:7");
    auto* entry = engine::autoreleased(new QZ_GuildLogTemplete());
    entry->setGuildLogTime(1422925507);
    auto* row = open(QZ_NodeGuildLog::create(entry));
    EXPECT_EQ(named<engine::LabelTTF>(row, "m_pGuildLogTime")->getString(), "2015-2-3 9:5:7");
}

TEST_F(GuildLogAndRankTest, TheRankingNamesServersItKnowsAndRanksTheOwnGuild) {
    loadTexts("30000148=%s-%d\n");
    // The ranker with server id 2 finds "Shu" through the entry's third field, not through the
    // leading 3.
    QZ_ServerList::getInstance()->initList("", "3,Shu,2,127.0.0.1,8000", "");
    QZ_ServerList::setNowServerID(2);
    testsupport::seedPlayersGuild();
    // A world rank of 0 means unranked and is drawn as dashes.
    guild()->setGuildWorldRank(0);
    auto* known = engine::autoreleased(new QZ_FamilyFight_Ranker());
    known->setServerID(2);
    auto* unknown = engine::autoreleased(new QZ_FamilyFight_Ranker());
    unknown->setServerID(9);
    engine::Array* rankers = engine::Array::create();
    rankers->addObject(known);
    rankers->addObject(unknown);
    QZ_LayerGuidRankList* list = open(QZ_LayerGuidRankList::create(rankers));
    EXPECT_EQ(named<engine::LabelTTF>(list, "m_pGuildRank")->getString(), "--");
    EXPECT_EQ(named<engine::LabelTTF>(list, "m_pGuildServerName")->getString(), "Shu-2");
    auto* row = open(QZ_NodeGuildAllZoneRankUnit::create(unknown));
    // Server 9 is not in the list, so the label is left untouched instead of showing a bare
    // number.
    EXPECT_EQ(named<engine::LabelTTF>(row, "TeamServer")->getString(), "") << "the layout's text stays";
    auto* knownRow = open(QZ_NodeGuildAllZoneRankUnit::create(known));
    EXPECT_EQ(named<engine::LabelTTF>(knownRow, "TeamServer")->getString(), "Shu-2");
    // The current server id is static and would carry over into later tests.
    QZ_ServerList::setNowServerID(0);
}

}  // namespace
}  // namespace guildtest
