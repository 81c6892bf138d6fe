// The general slot node: its type table, the taps on their hosts, and opening a slot for
// reputation with its replies.
#include "GerViewFixture.h"

#include <string>

#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerUniqueSkill.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "support/ActivityData.h"

namespace gerview {
namespace {

// Puts a slot node under a real host screen and calls its tap handler directly. The results are
// read from the host's state or from the general list that the tap leaves on the scene.
class GerSlotTest : public GerViewTest {
protected:
    // The host on the scene with the node in a holder tagged 4.
    template <class Host>
    Host* host(Host* screen, QZ_NodeGerAid* node, uint8_t index = 2) {
        scene()->addChild(screen);
        engine::Node* holder = engine::Node::create();
        // The tag and the node's index differ on purpose. The tap tests expect the host to move to
        // 4, so that number can come only from the holder and not from the node.
        holder->setTag(4);
        screen->addChild(holder);
        // The index is the slot's position: it becomes the position of the pushed general list,
        // and the open request sends it plus 1.
        node->setIndex(index);
        holder->addChild(node);
        step();
        return screen;
    }
    // The general list the host made room for, or none.
    QZ_NodeGerList* listOnScene() {
        // Looks only at the scene's direct children and returns the first list there, so a list
        // below another layer is not found.
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* list = dynamic_cast<QZ_NodeGerList*>(r)) return list;
        return nullptr;
    }
    // Puts the layer type, the position and the list type into one string, so "8 3 0" means layer
    // type 8, position 3 and list type 0.
    static std::string listArgs(QZ_NodeGerList* list) {
        return list ? std::to_string(list->getLayerType()) + " " + std::to_string(list->getPos()) + " " +
                          std::to_string(list->getType())
                    : "none";
    }
};

struct KindCase {
    // One row per node type: the layout it loads, the text it shows and whether its menu keeps
    // touches from what lies below it.
    uint8_t type;
    const char* layout;
    const char* info;  // m_pInfo's text, "" without the member
    bool swallows;
};

TEST_F(GerSlotTest, EachTypeReadsItsLayoutAndText) {
    const KindCase cases[] = {
        {0, "ccbfiles/obj_gerportrait_skipper.ccbi", "", false},
        {1, "ccbfiles/obj_gerportrait_add.ccbi", "", false},
        {3, "ccbfiles/obj_gerportrait_locked.ccbi", "L40", true},
        {5, "ccbfiles/obj_gerassistant_untieprestige.ccbi", "R40", false},
        {7, "ccbfiles/obj_gerportrait_locked.ccbi", "L40", true},
        {9, "ccbfiles/obj_gerassistant_untieprestige.ccbi", "R40", false},
        {10, "ccbfiles/obj_gerportrait_activation.ccbi", "", true},
        {11, "ccbfiles/obj_gerassistant_locked.ccbi", "L40", true},
        {12, "ccbfiles/obj_gerassistant_add2.ccbi", "", true},
        {13, "ccbfiles/obj_gerassistant_untieprestige2.ccbi", "A40", true},
    };
    for (const KindCase& c : cases) {
        EXPECT_STREQ(QZ_NodeGerAid::layoutOf(c.type), c.layout);
        // What the first argument means depends on the type. Here it is the number shown in the
        // text, so 40 becomes "L40", "R40" or "A40"; for the nodes that show a general, in the
        // next test, it is the general's uid.
        QZ_NodeGerAid* node = QZ_NodeGerAid::create(40, c.type, false);
        ASSERT_NE(node, nullptr) << int(c.type);
        if (*c.info) {
            EXPECT_EQ(textOf(node->getInfo()), c.info) << int(c.type);
        }
        EXPECT_EQ(node->getMenu()->isSwallowsTouches(), c.swallows) << int(c.type);
    }
    // An unknown type gives no node at all, so a caller has to check the result before using it.
    EXPECT_EQ(QZ_NodeGerAid::create(1, 19, false), nullptr) << "no such type";
}

TEST_F(GerSlotTest, BadgesGeneralFaceColourAndEliteMark) {
    GerData* g = addGer(8, 1002, 15);  // star 3, rank 15: quality unit 4, elite frame 1
    const char* badges[] = {"m_pNodeMainGer", "m_pNodeLiGer", "m_pNodeAssisGer"};
    const struct {
        uint8_t type;
        int badge;
    } cases[] = {{0, 0}, {2, 1}, {6, 2}, {16, 0}, {10, 0}};
    for (auto c : cases) {
        QZ_NodeGerAid* node = QZ_NodeGerAid::create(8, c.type, false);
        ASSERT_NE(node, nullptr);
        // Exactly one of the three badges may show, so the other two are checked as hidden for
        // every type.
        for (int b = 0; b < 3; ++b) EXPECT_EQ(shown(node->getMember(badges[b])), b == c.badge) << int(c.type) << badges[b];
        EXPECT_EQ(node->getMember("sprite_quality")->getColor(), unitColor(4));
        EXPECT_EQ(frameOf(node->getMember("m_pElite")), "pic_icon_elite_1.png");
    }
    QZ_NodeGerAid* active = QZ_NodeGerAid::create(8, 10, false);
    EXPECT_FALSE(shown(active->getMember("m_pNodActive")));
    // Uid 0 stands for an empty slot: the badge still follows the type, while the quality sprite
    // stays white.
    QZ_NodeGerAid* empty = QZ_NodeGerAid::create(0, 0, false);
    EXPECT_TRUE(shown(empty->getMember("m_pNodeMainGer"))) << "badges without a general";
    EXPECT_EQ(empty->getMember("sprite_quality")->getColor(), engine::Color3B(255, 255, 255));
    // The rank is changed on the general itself, and the nodes made afterwards have to pick it up
    // from there.
    g->setGerQuallity(1);
    EXPECT_FALSE(shown(QZ_NodeGerAid::create(8, 0, false)->getMember("m_pElite"))) << "rank 1: no mark";
    EXPECT_EQ(QZ_NodeGerAid::create(8, 0, false)->getNodeSize().width, 60.0f);
}

TEST_F(GerSlotTest, ARecordIsDrawnAsItIsAndATypeNodeFromItsTemplate) {
    GerData* other = GerData::create();  // another player's: never among the player's generals
    // The record has an id but is never added to the manager, so a node that looked the id up
    // there would find no general to draw.
    other->setGerID(8);
    other->setGerTypeID(1004);
    other->setGerQuallity(10);
    QZ_NodeGerAid* node = QZ_NodeGerAid::createType(other, 14);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getType(), 14);
    // The quality unit is the star count plus one for each full ten of rank: seven stars for type
    // 1004 and rank 10 give 7 + 1 = 8. The type node for 1001 below has five stars and no rank,
    // hence 5.
    EXPECT_EQ(node->getMember("sprite_quality")->getColor(), unitColor(8));
    // The node does not take over the record's id 8 and reports 0 instead.
    EXPECT_EQ(node->getData(), 0u);
    QZ_NodeGerAid* kind = QZ_NodeGerAid::createType(1001);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getGerType(), 1001);
    EXPECT_EQ(kind->getMember("sprite_quality")->getColor(), unitColor(5));
    // A node made from a bare type starts with its menu off; setMenuTouch() further down turns it
    // on without making it swallow touches.
    EXPECT_FALSE(kind->getMenu()->isEnabled());
    EXPECT_FALSE(shown(kind->getMember("m_pElite")));
    kind->setType(17);
    // The test follows each setType() with this call, which brings the status marks in line with
    // the new type. The general is the same both times, yet type 17 shows the inactive mark and
    // type 18 hides it.
    kind->resetGerStatusData();
    EXPECT_TRUE(shown(kind->getMember("m_pUniqueSkillInActive"))) << "1001's unique skill is not active";
    kind->setType(18);
    kind->resetGerStatusData();
    EXPECT_FALSE(shown(kind->getMember("m_pUniqueSkillInActive")));
    kind->setMenuTouch(true);
    EXPECT_TRUE(kind->getMenu()->isEnabled());
    EXPECT_FALSE(kind->getMenu()->isSwallowsTouches());
}

// ---------------------------------------------------------------- taps

TEST_F(GerSlotTest, TapsMoveTheirHostsToTheHoldersTag) {
    addGer(8, 1002);
    QZ_TutorialManager* tutorial = testsupport::openTutorialStep({{1, 9}}, 1);  // step 1 running
    auto* equip = host(QZ_LayerGerEquipment::create(8), QZ_NodeGerAid::create(8, 0, false));
    // The node was created inside the call above, so it is fetched back through the tree: the
    // holder is the screen's last child and the node is the holder's first.
    static_cast<QZ_NodeGerAid*>(static_cast<engine::Node*>(equip->getChildren()->lastObject())->getChildren()->objectAtIndex(0))
        ->onIconClick(nullptr);
    EXPECT_EQ(equip->getIndex(), 4);
    // The same tap has to do two jobs: move the host to the slot and finish the running tutorial
    // step.
    EXPECT_EQ(tutorial->getStatusID(0), 1);  // the step completed

    QZ_NodeGerAid* arenaHead = QZ_NodeGerAid::create(8, 16, false);
    auto* arena = host(QZ_LayerArenaMain::create(), arenaHead);
    // The handler is called directly, so these taps do not depend on whether the node's menu is
    // enabled.
    arenaHead->onIconClick(nullptr);
    EXPECT_EQ(arena->getSelectedIndex(), 4);

    QZ_NodeGerAid* rune = QZ_NodeGerAid::createType(1001);
    rune->setType(18);
    auto* runes = host(QZ_LayerRuneMain::create(), rune);
    rune->onIconClick(nullptr);
    EXPECT_EQ(runes->getIndex(), 4);
    QZ_RuneData::destroyInstance();  // the rune screen asks the rune data for its state

    writeTable("xml/general_uniqueskill.xml", "<skills><ger type=\"1001\"/><ger type=\"1002\"/><ger type=\"1003\"/>"
                                              "<ger type=\"1004\"/><ger type=\"1005\"/></skills>");
    // The skill table has to be written and loaded before the unique skill screen is created for
    // type 1001 below.
    ASSERT_TRUE(QZ_GerManager::getInstance()->initGerUniqueSkillConfig());
    QZ_NodeGerAid* unique = QZ_NodeGerAid::createType(1001);
    unique->setType(17);
    auto* skills = host(QZ_LayerGerUniqueSkill::create(1001), unique);
    unique->onIconClick(nullptr);
    EXPECT_EQ(skills->getIndex(), 4);

    QZ_NodeGerAid* lonely = QZ_NodeGerAid::create(8, 2, false);
    // The node hangs directly on the scene, so the search for a host ends without one and the tap
    // must simply return.
    scene()->addChild(lonely);
    lonely->onIconClick(nullptr);  // no host: nothing
}

TEST_F(GerSlotTest, AddNodesPushTheGeneralListWithTheirModes) {
    QZ_NodeGerAid* add = QZ_NodeGerAid::create(0, 1, false);
    host(QZ_LayerGerEquipment::create(0), add, 3);
    add->onIconClick(nullptr);
    // Position 3 is the index given to the node, not the holder's tag 4.
    EXPECT_EQ(listArgs(listOnScene()), "8 3 0");
}

TEST_F(GerSlotTest, TheAssistantAddNodePushesTheLineupPickerOnTheLineupPage) {
    QZ_NodeGerAid* add = QZ_NodeGerAid::create(0, 12, false);
    host(QZ_LayerGerTeam::create(1), add, 1);
    add->onIconClick(nullptr);
    // Under the lineup page the list opens with layer type 1, while the add node under the
    // equipment page above gets 8.
    EXPECT_EQ(listArgs(listOnScene()), "1 1 2");
}

TEST_F(GerSlotTest, ALieutenantTapWhileTheLineupPageShowsASpareTeamDoesNothing) {
    QZ_LayerGerTeam* page = QZ_LayerGerTeam::create(1);
    QZ_NodeGerAid* add = QZ_NodeGerAid::create(0, 12, false);
    host(page, add, 1);
    // This call is the only difference from the setup of the test before, where the same tap
    // pushes the list. The page must also stay on the scene, so the tap may not replace it.
    page->setShownTeam(1);
    add->onIconClick(nullptr);
    EXPECT_EQ(listOnScene(), nullptr);
    EXPECT_EQ(page->getParent(), scene());
}

TEST_F(GerSlotTest, TheActivationNodeOpensTheEquipmentPageOfItsGeneral) {
    addGer(8, 1002);
    QZ_NodeGerAid* node = QZ_NodeGerAid::create(8, 10, false);
    auto* menu = host(QZ_LayerGerCommand::create(51), node);
    node->onIconClick(nullptr);
    // The tap has to choose general 8 as the current one as well as switch the menu from page 51
    // to 52; without the first, the page could open for another general.
    EXPECT_EQ(QZ_TeamData::getInstance()->getNowGer(), 8u);
    EXPECT_EQ(menu->getLayerGerType(), 52);
}

// ---------------------------------------------------------------- opening for reputation

class GerSlotOpenTest : public GerSlotTest {
protected:
    // The 100 given to create() is the price in reputation for these types. Each call adds a host
    // of its own, so several slots can wait side by side in one test.
    QZ_NodeGerAid* slot(uint8_t type, uint8_t index) {
        QZ_NodeGerAid* node = QZ_NodeGerAid::create(100, type, false);
        host(QZ_LayerGerEquipment::create(0), node, index);
        return node;
    }
    // Pushing only queues the reply; the step afterwards lets the waiting nodes handle it.
    void deliver(testsupport::WireFrame frame) {
        frame.push();
        step();
    }
};

TEST_F(GerSlotOpenTest, ShortOfReputationTellsAndSendsNothing) {
    // One point below the price of 100, so the limit itself is tested. The two slot types say it
    // with different toasts.
    role()->setReputation(99);
    slot(5, 1)->onIconClick(nullptr);
    slot(13, 1)->onIconClick(nullptr);
    EXPECT_NE(prompts().find("toast(10000153)"), std::string::npos) << prompts();
    EXPECT_NE(prompts().find("toast(30000416)"), std::string::npos) << prompts();
    EXPECT_EQ(wire().sentCount(10456), 0u);
}

TEST_F(GerSlotOpenTest, ASuccessTurnsTheNodeIntoItsAddFormWhoseTapPushesTheList) {
    role()->setReputation(500);
    QZ_NodeGerAid* node = slot(5, 2);
    node->onIconClick(nullptr);
    EXPECT_NE(prompts().find("confirm(10000155|cost 100|10000155|30000013)"), std::string::npos) << prompts();
    // The tap only opens the question. The request leaves once the first button is pressed, and
    // from then on the node waits for the reply.
    pressFirst();
    const testsupport::WireRequest* sent = wire().lastSent(10456);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields().u8(), 3) << "position index + 1";
    EXPECT_TRUE(node->isWaitingForOpen());
    deliver(wire().reply(10457).u8(1).u16(0));
    // A first byte of 1 means success here, and type 5 becomes type 4. The node is changed in
    // place, so the same object answers the next tap.
    EXPECT_EQ(node->getType(), 4);
    EXPECT_FALSE(node->isWaitingForOpen());
    EXPECT_FALSE(node->getMenu()->isSwallowsTouches());
    node->onIconClick(nullptr);
    // The opened slot asks for list type 2, while the add node of type 1 asks for 0 under the same
    // host.
    EXPECT_EQ(listArgs(listOnScene()), "8 2 2");
}

TEST_F(GerSlotOpenTest, TheAssistantSlotOpensOn15305WithResult0) {
    role()->setReputation(500);
    QZ_NodeGerAid* node = slot(9, 0);
    // goUnlock() is the step behind the confirm button, so calling it directly skips the question.
    node->goUnlock(nullptr);
    const testsupport::WireRequest* sent = wire().lastSent(15304);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields().u8(), 1);
    // In this reply the second byte is the result, and 0 means success. That is the reverse of
    // reply 10457, whose first byte has to be 1; the 2 here is a refusal and leaves type 9 as it
    // was.
    deliver(wire().reply(15305).u8(7).u8(2));
    EXPECT_EQ(node->getType(), 9) << "refused";
    // The request is made anew after the refusal, since the node has to be waiting again for the
    // next reply to open it.
    node->goUnlock(nullptr);
    deliver(wire().reply(15305).u8(7).u8(0).u16(0));
    EXPECT_EQ(node->getType(), 8);
    QZ_NodeGerAid* untie2 = slot(13, 0);
    untie2->goUnlock(nullptr);
    // Type 13 opens through 10457 like type 5 and becomes 12, while type 9 uses the pair 15304 and
    // 15305 and becomes 8.
    deliver(wire().reply(10457).u8(1).u16(0));
    EXPECT_EQ(untie2->getType(), 12);
}

TEST_F(GerSlotOpenTest, ARefusedOpenStaysClosedAfterAnotherNodesSuccess) {
    role()->setReputation(500);
    QZ_NodeGerAid* refused = slot(5, 1);
    QZ_NodeGerAid* other = slot(5, 2);
    refused->goUnlock(nullptr);
    // Both nodes are of type 5 and listen for the same reply number. If the refused one stayed
    // registered, the success sent for the other would open it too.
    deliver(wire().reply(10457).u8(2));
    EXPECT_EQ(refused->getType(), 5);
    EXPECT_FALSE(refused->isWaitingForOpen()) << "a refusal drops the registration";
    other->goUnlock(nullptr);
    deliver(wire().reply(10457).u8(1).u16(0));
    EXPECT_EQ(other->getType(), 4);
    EXPECT_EQ(refused->getType(), 5) << "another node's success does not open this one";
}

TEST_F(GerSlotOpenTest, ACutReplyKeepsTheNodeWaiting) {
    QZ_NodeGerAid* node = slot(5, 1);
    node->goUnlock(nullptr);
    // The reply has no body, so there is no result byte to read. The node must take this neither
    // as a success nor as a refusal, and it keeps both its type and its registration.
    deliver(wire().reply(10457));
    EXPECT_TRUE(node->isWaitingForOpen());
    EXPECT_EQ(node->getType(), 5);
}

}  // namespace
}  // namespace gerview
