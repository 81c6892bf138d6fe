// The general list: the filters of its layer types, the sale row, the sort orders, the place kept
// across refreshes, the stand-up requests and replies, and the picker's choice.
#include "GerViewFixture.h"

#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Scene.h"
#include "support/ActivityData.h"

namespace gerview {
namespace {

// Fixture for the general list, which serves as main list and as picker depending on its layer
// type. open() pushes a list over an opener as the screens do, uids() gives the filtered generals
// in their sorted order, and rowOf() finds the visible row for clicks and notices. In addGer the
// third argument is the rank and the fourth the level, both of which the filters and sorts use.
// Refreshes and closings take effect in a later step, so the tests step before they look.
class GerListTest : public GerViewTest {
protected:
    // The list pushed over an opener on the scene, as the screens open it.
    QZ_NodeGerList* open(QZ_LayerWindow* opener, QZ_NodeGerList* list) {
        scene()->addChild(opener);
        // The list takes the opener's place on the scene; the opener returns there once the list
        // closes.
        opener->pushLayer(list, true);
        step();
        return list;
    }
    // For tests in which it does not matter who opened the list.
    QZ_NodeGerList* open(int layerType, int pos = 0, int type = 0) {
        return open(QZ_LayerWindow::create(), QZ_NodeGerList::create(layerType, pos, type));
    }
    // The uids of the filtered array, joined by spaces.
    static std::string uids(QZ_NodeGerList* list) {
        // One string checks the filter and the order at once: "6 9" fails if a general is missing,
        // if one is extra or if the two are swapped.
        std::string out;
        for (engine::Ref* r : *list->getGerArray()) out += (out.empty() ? "" : " ") + std::to_string(static_cast<GerData*>(r)->getGerID());
        return out;
    }
    // The row shown for a general, or none.
    static QZ_NodeGerUnit* rowOf(QZ_NodeGerList* list, uint64_t uid) {
        // Cells the table does not hand out are skipped, and so is the sale row, whose cast fails.
        // Null therefore means no row was found, not that the general is missing from the list;
        // uids() answers that.
        TableView* table = list->getTable();
        for (unsigned i = 0; i < table->getCellCount(); ++i)
            if (TableViewCell* cell = table->cellAtIndex(i))
                if (auto* row = dynamic_cast<QZ_NodeGerUnit*>(cell->getChildByTag(1)))
                    if (row->getData() == uid) return row;
        return nullptr;
    }
    // The uid is also the level, so no two of them tie on it.
    void generals(int n, uint16_t type = 1002) {
        for (int i = 1; i <= n; ++i) addGer(static_cast<uint64_t>(i), type, 0, static_cast<uint16_t>(i));
    }
};

TEST_F(GerListTest, TheMainListHasTheSaleRowFirstAndARowPerGeneral) {
    generals(3);
    QZ_NodeGerList* list = open(0, 0, 1);
    EXPECT_FALSE(list->isPickerForm());
    // Three generals and the sale row. The number shown on the screen, checked below, leaves the
    // sale row out.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 4u);
    TableViewCell* first = list->getTable()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    auto* sale = dynamic_cast<QZ_NodeDivideUnit*>(first->getChildren()->objectAtIndex(0));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getOwner(), list);
    for (uint64_t uid : {1, 2, 3}) EXPECT_NE(rowOf(list, uid), nullptr) << uid;
    EXPECT_EQ(textOf(list->getMember("now_show_node")), "3");
    EXPECT_TRUE(m_log.contains("table index 0"));
    sale->onDivideClick(nullptr);
    EXPECT_NE(dynamic_cast<QZ_LayerGerSell*>(scene()->getChildren()->lastObject()), nullptr)
        << "the sale screen took its place";
}

TEST_F(GerListTest, TheCostPickerListsOtherGeneralsOfTheTypeOutsideTheLineup) {
    addGer(5, 12);
    addGer(6, 12, 0, 2);
    putInTeam(0, addGer(7, 12));
    addGer(8, 1002);
    addGer(9, 12, 0, 1);
    // The casts choose the create that takes a type and a uid. General 5 is the one being ranked
    // up, so it is not offered as its own cost; 7 stands in the line-up and 8 is of another type.
    QZ_NodeGerList* list = open(QZ_LayerWindow::create(), QZ_NodeGerList::create(4, uint16_t(12), uint64_t(5)));
    EXPECT_TRUE(list->isPickerForm());
    EXPECT_EQ(uids(list), "6 9") << "sorted by star, rank, then level";
    EXPECT_EQ(list->getRowCount(), 2u);
}

TEST_F(GerListTest, LetterAndEvolutionPickersFilterByTheTemplateAndTheSelectedType) {
    addGer(1, 1005);  // star 3, no letters
    addGer(2, 1001);  // star 5, letters
    addGer(3, 1002);  // star 3
    addGer(4, 1004);  // star 7, letters
    // Star 7 comes before star 5; the two generals without letters are dropped.
    EXPECT_EQ(uids(open(7)), "4 2");
    // Set before the list opens, because the filter reads it while the array is built.
    EvolutionManager::getInstance()->setSelectedTypeID(1002);
    EXPECT_EQ(uids(open(9, 0, 0)), "3");
}

TEST_F(GerListTest, LineupPickersLeaveOutKindsThatStandElsewhere) {
    putInTeam(0, addGer(1, 1001));
    putInTeam(2, addGer(2, 1003));
    putLieutenant(1, addGer(3, 1004));
    addGer(4, 1101);  // 1001's evolution: conflicts with position 0
    addGer(5, 1002);
    addGer(6, 1003);  // the same kind as position 2
    addGer(7, 1004);  // the same kind as lieutenant 1
    // Position 2 is being filled: its own general's kind does not count.
    EXPECT_EQ(uids(open(1, 2, 0)), "2 6 5") << "the line-up general first";
    // Position 7 (an assistant position): no lieutenant is looked at.
    EXPECT_EQ(uids(open(8, 7, 0)), "3 7 5");
}

// Rank 19 is too low and 20 is enough. The generals from 3 on meet the rank, so each of them is
// dropped or kept for the reason beside it.
TEST_F(GerListTest, TheUnrivaledPickerKeepsRanksAbove19OutsideItsLists) {
    addGer(1, 1002, 19);
    addGer(2, 1002, 20);
    addGer(3, 1101, 25);  // conflicts with the blocked kind of 4
    addGer(4, 1001, 25);  // blocked kind
    addGer(5, 1003, 30);  // blocked general
    addGer(6, 1004, 22);  // in the mode's line-up
    addGer(7, 1004, 21);  // the same kind as a fighting line-up general
    addGer(8, 12, 29);    // a line-up general of the same kind that is out of the fight
    addGer(9, 12, 28);
    QZ_UnrivaledManager* mode = QZ_UnrivaledManager::getInstance();
    // The list holds uids, not types: 4 stands for its type 1001, which also rules out 3 of type
    // 1101.
    mode->setBlockedKindList({4});
    mode->setBlockedGerList({5});
    GerState fighting;
    fighting.uid = 6;
    // A fighting value above 0 blocks the whole kind, so 7 is out along with 6. With 0 only the
    // general itself is left out, so 8 is gone but 9 of the same type stays.
    fighting.fighting = 50;
    GerState out;
    out.uid = 8;
    out.fighting = 0;
    mode->setGerStates({fighting, out});
    QZ_NodeGerList* list = open(11, 0, 3);
    EXPECT_EQ(uids(list), "2 9");
    EXPECT_FALSE(shown(list->getMember("m_pSelectNode")));
    EXPECT_TRUE(shown(list->getMember("chapterText")));
    ASSERT_NE(rowOf(list, 2), nullptr);
    EXPECT_FALSE(rowOf(list, 2)->getInTeam()) << "type 11 rows are never in battle";
}

TEST_F(GerListTest, SortsPutTheLineupFirstThenTheBusyThenTheOrdersKeys) {
    addGer(1, 1002, 5, 9);                // star 3
    addGer(2, 1001, 0, 1);                // star 5
    putInTeam(0, addGer(3, 1002, 0, 1));  // star 3, in the line-up
    addGer(4, 1002, 0, 2);                // star 3, busy
    // The mission's list names general 4, which makes it busy.
    testsupport::giveWantedMissions({{1, 100, 60, {4}}});
    QZ_NodeGerList* list = open(2);
    // After the line-up and the busy one, star 5 goes before star 3.
    EXPECT_EQ(uids(list), "3 4 2 1") << "a picker sorts by star at each refresh";
    list->onGerRankClick(nullptr);
    // Rank 5 now outweighs the higher star, so 1 and 2 change places. By level the order is the
    // same, 9 against 1.
    EXPECT_EQ(uids(list), "3 4 1 2");
    list->onGerLevelClick(nullptr);
    EXPECT_EQ(uids(list), "3 4 1 2");
    addGer(5, 1003, 0, 50);  // star 8, level 50
    // The new general enters the array here, sorted by star as at any refresh, so the level sort
    // has to be asked for again. Level 50 puts 5 ahead of 1 and 2 but not ahead of 3 and 4.
    list->reloadArray();
    list->onGerLevelClick(nullptr);
    EXPECT_EQ(uids(list), "3 4 5 1 2");
}

// ---------------------------------------------------------------- the place kept

TEST_F(GerListTest, GeneralsSoldFromAScrolledListMoveItsPlaceByTheirRows) {
    generals(20);
    QZ_NodeGerList* list = open(0, 0, 1);
    TableView* table = list->getTable();
    float h = list->cellSizeForTable(table).height;
    float top = table->getContentOffset().y;
    // Five rows down from the top; a larger y is further down the list.
    table->setContentOffset(engine::Point(0, top + 5 * h), false);
    float saved = list->getSavedOffset().y;
    EXPECT_EQ(saved, top + 5 * h);
    QZ_GerManager::getInstance()->removeGerByUID(3);
    QZ_GerManager::getInstance()->removeGerByUID(4);
    // dirty() marks the list and the refresh comes with the next step. Two rows fewer move the top
    // itself by 2h, so the place goes from top + 5h to top + 7h, still five rows below the new
    // top.
    list->dirty();
    step();
    EXPECT_EQ(table->getContentOffset().y, saved + 2 * h) << "the rows in view stay where they were";
    EXPECT_EQ(list->getSavedOffset().y, saved + 2 * h) << "the restored place is the saved one";
}

TEST_F(GerListTest, ThePlaceStaysBetweenTheTopAndTheEnd) {
    generals(20);
    QZ_NodeGerList* list = open(0, 0, 1);
    TableView* table = list->getTable();
    float h = list->cellSizeForTable(table).height;
    // Four sold generals would move the place by four rows, three further than the list reaches,
    // so it has to stop at the end.
    table->setContentOffset(engine::Point(0, table->maxContainerOffset().y - h), false);  // one row above the end
    for (uint64_t uid = 1; uid <= 4; ++uid) QZ_GerManager::getInstance()->removeGerByUID(uid);
    list->dirty();
    step();
    EXPECT_EQ(table->getContentOffset().y, table->maxContainerOffset().y) << "no blank rows below the last one";
}

TEST_F(GerListTest, APickerOpenOverTheMainListDoesNotShiftIt) {
    generals(20);
    for (uint64_t uid = 21; uid <= 24; ++uid) addGer(uid, 12);
    QZ_NodeGerList* main = open(0, 0, 1);
    TableView* table = main->getTable();
    float h = main->cellSizeForTable(table).height;
    table->setContentOffset(engine::Point(0, table->getContentOffset().y + 6 * h), false);
    float saved = main->getSavedOffset().y;
    // The rank-up screen over the main list, and its cost picker of three over it.
    QZ_LayerGerEnhance* enhance = QZ_LayerGerEnhance::create(1, 21);
    main->pushLayer(enhance, true);
    // Lists 22, 23 and 24, leaving out 21 that is being ranked up. Its count of three must not
    // replace the main list's count, from which the shift is worked out.
    QZ_NodeGerList* picker = QZ_NodeGerList::create(4, uint16_t(12), uint64_t(21));
    enhance->pushLayer(picker, true);
    step();
    EXPECT_EQ(picker->getRowCount(), 3u);
    // Innermost first, since each layer returns to the one that opened it.
    picker->popLayer(true);
    enhance->popLayer(true);
    QZ_GerManager::getInstance()->removeGerByUID(9);
    step();
    main->dirty();
    step();
    EXPECT_EQ(table->getContentOffset().y, saved + h) << "one row gone: moved by one row, whatever the picker counted";
}

// ---------------------------------------------------------------- stand-up

class ReplyProbe : public engine::Ref {
public:
    // Listens to the same reply as the list and notes, at the moment it is told, whether the list
    // still exists.
    explicit ReplyProbe(QZ_NodeGerList* list) : m_list(list) {}
    void onReply(engine::Node*, void*) { aliveWhenHeard.push_back(m_list.alive()); }
    std::vector<bool> aliveWhenHeard;

private:
    // Weak, because a counted reference would itself keep the list alive and make the answer
    // always true.
    engine::WeakRef<QZ_NodeGerList> m_list;
};

// type is the last argument of create and decides which request the change button sends.
struct StandupCase {
    const char* name;
    int type;
    uint16_t request;
    std::string fields;  // as the wire harness decodes them
};

class StandupTable : public GerListTest, public testing::WithParamInterface<StandupCase> {};

TEST_P(StandupTable, TheChangeButtonSendsTheRequestOfTheListsType) {
    addGer(5, 1002);
    QZ_NodeGerList* list = open(QZ_LayerGerTeam::create(1), QZ_NodeGerList::create(1, 2, GetParam().type));
    QZ_NodeGerUnit* row = rowOf(list, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->getMember("m_pNodeChange")));
    row->onChangeClick(nullptr);
    const testsupport::WireRequest* sent = wire().lastSent(GetParam().request);
    ASSERT_NE(sent, nullptr);
    testsupport::WireFields f = sent->fields();
    std::string fields;
    // The unrivaled request puts the uid first and the position second; the other two have them
    // the other way round. The first field is read in a statement of its own because reads advance
    // through the message and the operands of + have no fixed order.
    if (GetParam().request == 15708) {
        uint64_t uid = f.u64();
        fields = std::to_string(uid) + " " + std::to_string(f.u8());
    } else {
        unsigned pos = f.u8();
        fields = std::to_string(pos) + " " + std::to_string(f.u64());
    }
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_NE(prompts().find("wait(15)"), std::string::npos) << prompts();
}

// The list is opened for position 2. The line-up and lieutenant requests count from 1 and send 3,
// while the unrivaled one sends 2 unchanged. The names become part of the test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, StandupTable,
                         testing::Values(StandupCase{"MainLineup", 0, 10407, "3 5"},
                                         StandupCase{"Lieutenant", 2, 10452, "3 5"},
                                         StandupCase{"Unrivaled", 3, 15708, "5 2"}),
                         [](const testing::TestParamInfo<StandupCase>& i) { return std::string(i.param.name); });

TEST_F(GerListTest, AStandupSuccessClosesTheListAfterTheDispatchAndARefusalKeepsIt) {
    addGer(5, 1002);
    QZ_LayerGerTeam* page = QZ_LayerGerTeam::create(1);
    QZ_NodeGerList* list = open(page, QZ_NodeGerList::create(1, 0, 0));
    engine::WeakRef<QZ_NodeGerList> weak(list);
    ReplyProbe* probe = new ReplyProbe(list);
    // Registered after the list has opened and for the same reply number, so one dispatch has to
    // serve both.
    SocketManager::getInstance()->registerResponseObject(10408, callfuncND_selector(ReplyProbe::onReply), probe);
    wire().reply(10408).u8(2).push();
    step();
    EXPECT_TRUE(weak.alive());
    EXPECT_EQ(list->getParent(), scene()) << "a refusal leaves the list open";
    // From here on the list may be destroyed, so it is asked about through the weak reference and
    // not the pointer.
    wire().reply(10408).u8(1).u8(1).u64(5).push();
    step();
    EXPECT_FALSE(weak.alive()) << "closed and destroyed after the frame";
    EXPECT_EQ(page->getParent(), scene()) << "the page it stood for is back";
    ASSERT_EQ(probe->aliveWhenHeard.size(), 2u);
    EXPECT_TRUE(probe->aliveWhenHeard[1]) << "the list lives until the dispatch has finished";
    // Unregistered before the release, so no later reply can reach a destroyed probe.
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(probe);
    probe->release();
}

TEST_F(GerListTest, ACutStandupReplyLeavesTheListOpen) {
    QZ_NodeGerList* list = open(1, 0, 2);
    engine::WeakRef<QZ_NodeGerList> weak(list);
    // The reply has no result byte at all, and that must not count as success.
    wire().reply(10453).push();
    step();
    EXPECT_TRUE(weak.alive());
    // The list was opened with type 2, yet a success under the unrivaled number closes it as well.
    wire().reply(15709).u8(1).push();
    step();
    EXPECT_FALSE(weak.alive()) << "the unrivaled reply closes it too";
}

// ---------------------------------------------------------------- rows in the list

TEST_F(GerListTest, APickersChoiceGoesToItsOpenerAndTheListClosesAtTheNextStep) {
    addGer(5, 1002);
    QZ_LayerGerEnhance* enhance = QZ_LayerGerEnhance::create(1, 9);
    QZ_NodeGerList* list = open(enhance, QZ_NodeGerList::create(3, 0, 0));
    engine::WeakRef<QZ_NodeGerList> weak(list);
    QZ_NodeGerUnit* row = rowOf(list, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getIsHeadCanClick());
    // The choice reaches the opener during the click, but the list has to outlive it: the row
    // whose handler is running belongs to that list.
    row->onChooseNoneClick(nullptr);
    EXPECT_EQ(enhance->getGerID(), 5u);
    EXPECT_TRUE(weak.alive());
    step(2);
    EXPECT_FALSE(weak.alive());
    EXPECT_EQ(enhance->getParent(), scene());
}

TEST_F(GerListTest, RowsShowTheNoticesOfTheMainListAndRunTheirTimeline) {
    putInTeam(0, addGer(5, 1002, 0, 1));
    QZ_NodeGerList* list = open(0, 0, 1);
    QZ_NodeGerUnit* row = rowOf(list, 5);
    ASSERT_NE(row, nullptr);
    // Taken from the list instead of fixed here, so the row is compared with whatever the list
    // works out for this general.
    int value = list->noticeValueOf(5);
    EXPECT_EQ(shown(row->getMember("m_pNoticeEnhance")), value == 1 || value == 3);
    // 3 shows both notices, 4 the upgrade alone and 7 neither of them.
    row->setGerNotice(3);
    EXPECT_TRUE(shown(row->getMember("m_pNoticeEnhance")));
    EXPECT_TRUE(shown(row->getMember("m_pNoticeUpgrade")));
    row->setGerNotice(4);
    EXPECT_FALSE(shown(row->getMember("m_pNoticeEnhance")));
    EXPECT_TRUE(shown(row->getMember("m_pNoticeUpgrade")));
    row->setGerNotice(7);
    EXPECT_FALSE(shown(row->getMember("m_pNoticeUpgrade")));
}

TEST_F(GerListTest, TheTutorialsStep211AsksToOpen) {
    // The PvP guide's second part at step 211, whose poll waits for the list.
    QZ_TutorialManager::destroyInstance();
    // Written while no manager exists, so the one created below starts from this table. Step 211
    // names 209, the step the channel is put on next, and that makes it ready to trigger.
    testsupport::writeTutorialTable({{211, 3004, 209}});
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    tutorial->change_tutorial_cannel(1, 209);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(211));
    // Cleared first, so a true afterwards can only come from opening the list.
    tutorial->setIsNeedOpen(false);
    open(1, 0, 0);
    EXPECT_TRUE(tutorial->getIsNeedOpen());
}

}  // namespace
}  // namespace gerview
