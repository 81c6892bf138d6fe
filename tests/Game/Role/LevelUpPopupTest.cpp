// The level-up popup: layout choice, what it shows, the close flow, guests and the share text.
#include "RoleScreenFixture.h"

#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/General/GerData.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {

// The using lines turn the popup's inherited members public, so the tests can read its labels and
// nodes directly instead of looking them up by name.
class LevelUpProbe : public QZ_LayerRoleLevelUp {
public:
    static LevelUpProbe* make(int level, int discovery, int energy) {
        LevelUpProbe* p = new LevelUpProbe();
        // The popup is handed to the autorelease pool if init succeeds, so a test that looks at it
        // after it has closed must hold it with a RetainScope.
        return engine::autoreleasedIfInit(p, p->init(level, discovery, energy));
    }
    std::string text(engine::LabelTTF* label) const { return label ? label->getString() : "<none>"; }
    bool shown(engine::Node* node) const { return node && node->isVisible(); }
    using QZ_LayerRoleLevelUp::m_onOk;
    using QZ_LayerRoleLevelUp::m_pGoShare;
    using QZ_LayerRoleLevelUp::m_pLimitGer;
    using QZ_LayerRoleLevelUp::m_pNextEngery;
    using QZ_LayerRoleLevelUp::m_pNodeLimit;
    using QZ_LayerRoleLevelUp::m_pNodeTitle;
    using QZ_LayerRoleLevelUp::m_pNowDistime;
    using QZ_LayerRoleLevelUp::m_pNowLevel;
    using QZ_LayerRoleLevelUp::m_pPreDistime;
    using QZ_LayerRoleLevelUp::m_pPreEngery;
    using QZ_LayerRoleLevelUp::m_pPreLevel;
    using QZ_LayerRoleLevelUp::m_pPreLimitGer;
    using QZ_LayerRoleLevelUp::m_pTitleDetail;
    using QZ_LayerRoleLevelUp::m_pTitleNeed;
};

class LevelUpTest : public rolescreen::RoleScreenTest {
protected:
    // A role at the level, with 30 energy and 4 discoveries, and the popup of the values before.
    LevelUpProbe* open(int level, int prevLevel = 1) {
        // The role carries the values after the level-up, while the popup gets the ones before it
        // as arguments. The role must be set first, since the popup compares the two when it is
        // built.
        QZ_RoleData* r = role();
        r->setLevel(level);
        r->setEnergy(30);
        r->setDiscoveryTimes(4);
        LevelUpProbe* popup = LevelUpProbe::make(prevLevel, 2, 20);
        EXPECT_NE(popup, nullptr);
        if (popup) scene()->addChild(popup, 4);
        step();
        return popup;
    }
    // The main screen's view that a close refreshes: scene -> 101 -> 102 -> 108.
    QZ_LayerWindow* mainView() {
        engine::Node* main = engine::Node::create();
        engine::Node* current = engine::Node::create();
        QZ_LayerWindow* view = QZ_LayerWindow::create();
        // The popup finds the view by walking the tags 101, 102 and 108, so both the tags and the
        // nesting must match for a close to reach it.
        scene()->addChild(main, 0, 101);
        main->addChild(current, 0, 102);
        current->addChild(view, 0, 108);
        step();
        return view;
    }
    template <class T>
    int countOnScene() {
        int n = 0;
        // Each direct child of type T adds 1, as the comparison converts to 0 or 1. Nested nodes
        // are not counted.
        for (engine::Ref* child : *scene()->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    template <class T>
    T* findOnScene() {
        for (engine::Ref* child : *scene()->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
};

// Level 9 is the last one with the light layout, which has no share button. A guest is not asked
// to register here, so one tap closes the popup with no prompt at all.
TEST_F(LevelUpTest, Level9_TakesTheLighterLayoutAndConfirmClosesAtOnce_EvenForAGuest) {
    QZ_ServerList::getInstance()->setIsGuest(true);
    LevelUpProbe* popup = open(9, 8);
    EXPECT_EQ(popup->getLayoutFile(), QZ_LayerRoleLevelUp::kLightLayout);
    EXPECT_EQ(popup->m_pGoShare, nullptr);
    ASSERT_NE(popup->m_onOk, nullptr);
    // The close takes the popup off the scene, which may drop its last reference. The scope keeps
    // it alive for the checks after the tap.
    engine::RetainScope keep(popup);
    tap(popup->m_onOk);
    EXPECT_EQ(prompts(), "");
    EXPECT_TRUE(popup->isChecked());
    EXPECT_EQ(popup->getParent(), nullptr);
}

// Level 10 is the first with the share layout. Every "before" label comes from the arguments of
// open() and every "now" label from the role, for example energy 20 and 30.
TEST_F(LevelUpTest, Level10_TakesTheShareLayoutAndShowsBeforeAndNow) {
    LevelUpProbe* popup = open(10, 4);
    EXPECT_EQ(popup->getLayoutFile(), QZ_LayerRoleLevelUp::kShareLayout);
    EXPECT_NE(popup->m_pGoShare, nullptr);
    EXPECT_EQ(popup->text(popup->m_pPreLevel), "4");
    EXPECT_EQ(popup->text(popup->m_pNowLevel), "10");
    EXPECT_EQ(popup->text(popup->m_pPreEngery), "20");
    EXPECT_EQ(popup->text(popup->m_pNextEngery), "30");
    EXPECT_EQ(popup->text(popup->m_pPreDistime), "2");
    EXPECT_EQ(popup->text(popup->m_pNowDistime), "4");
    // Level 4 fills 3 positions, level 10 four.
    EXPECT_TRUE(popup->shown(popup->m_pNodeLimit));
    EXPECT_EQ(popup->text(popup->m_pPreLimitGer), "3");
    EXPECT_EQ(popup->text(popup->m_pLimitGer), "4");
}

// Levels 5 and 14 allow the same number of positions, so there is no change to show and the node
// is hidden.
TEST_F(LevelUpTest, AnUnchangedLineupSize_HidesTheLimitNode) {
    LevelUpProbe* popup = open(14, 5);
    EXPECT_FALSE(popup->shown(popup->m_pNodeLimit));
}

// No row was written for title 7. The lookup logs this, and the node is hidden instead of showing
// empty texts.
TEST_F(LevelUpTest, WithoutATitleRow_TheTitleNodeStaysHidden) {
    role()->setTitle(7);
    LevelUpProbe* popup = open(10);
    EXPECT_FALSE(popup->shown(popup->m_pNodeTitle));
    EXPECT_TRUE(m_log.contains("ID:7 title not exist."));
}

// The title asks for level 12 and the role has just reached 12. Equality does not count as passed
// here, so the needs are still shown.
TEST_F(LevelUpTest, ATitleAskingForALevelNotYetPassed_ShowsItsNeeds) {
    writeTitle(2, 12, 5);
    role()->setTitle(2);
    LevelUpProbe* popup = open(12);
    EXPECT_TRUE(popup->shown(popup->m_pNodeTitle));
    EXPECT_EQ(popup->text(popup->m_pTitleDetail), "lv12");
    EXPECT_EQ(popup->text(popup->m_pTitleNeed), "rank5");
}

TEST_F(LevelUpTest, TheFirstCloseAtAnUnlockLevel_OpensTheTipWithoutTheRefresh) {
    QZ_LayerWindow* view = mainView();
    // The limit equals the role's new level, which makes this an unlock level. The close then adds
    // the tip to the scene and leaves the main view unmarked.
    role()->setRoleAdventureLimit(12);
    LevelUpProbe* popup = open(12);
    engine::RetainScope keep(popup);
    popup->goClose();
    EXPECT_EQ(countOnScene<QZ_LayerNewFuncTip>(), 1);
    EXPECT_FALSE(view->isDirty());
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LevelUpTest, TheFirstCloseAtAnotherLevel_RefreshesTheMainView) {
    QZ_LayerWindow* view = mainView();
    role()->setRoleAdventureLimit(12);
    // One level past the limit nothing is unlocked, so the same close marks the main view dirty
    // and adds no tip.
    LevelUpProbe* popup = open(13);
    popup->goClose();
    EXPECT_EQ(countOnScene<QZ_LayerNewFuncTip>(), 0);
    EXPECT_TRUE(view->isDirty());
}

TEST_F(LevelUpTest, AGuestAbove9_IsOfferedTheRegistration_WhichClosesThePopupWhenItGoes) {
    QZ_ServerList::getInstance()->setIsGuest(true);
    LevelUpProbe* popup = open(10);
    engine::RetainScope keep(popup);
    popup->onConfirmClicked(nullptr, 0);
    // Open messages are removed before the confirm is shown. The confirm takes over the decision,
    // and the popup stays until one of its buttons is pressed.
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(10000475|10000476|10000477|10000003)");
    // The first button starts the registration in bind mode, as a sub layer of the popup. The
    // popup therefore has to stay in the scene for as long as that screen is open.
    pressFirst();
    EXPECT_TRUE(popup->isRegistering());
    // The layout went; the registration screen stands on the popup.
    EXPECT_FALSE(popup->m_pGoShare->isRunning());
    auto* regist = dynamic_cast<QZ_SceneRegist*>(popup->getSubLayer());
    ASSERT_NE(regist, nullptr);
    EXPECT_TRUE(regist->isBindMode());
    EXPECT_NE(popup->getParent(), nullptr);
    // Leaving the registration screen closes the popup too, and marks it as checked just like a
    // plain confirm does.
    regist->popLayer(true);
    step(2);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(popup->isChecked());
}

TEST_F(LevelUpTest, AGuestWhoCancels_ClosesThePopup) {
    QZ_ServerList::getInstance()->setIsGuest(true);
    LevelUpProbe* popup = open(10);
    engine::RetainScope keep(popup);
    popup->onConfirmClicked(nullptr, 0);
    // The second button declines. The popup closes without ever entering the registering state.
    pressSecond();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(popup->isRegistering());
}

TEST_F(LevelUpTest, TheShareText_NamesTheLineupGeneralsInPositionOrder) {
    // The first entry is the invite text and the second the level-up text, each with one wording
    // per share target. The format takes the name first and the level second.
    writeTable("xml/role_weibo.xml",
               "<r><weibos id=\"0\"><weibo sina=\"invite\"/><weibo sina=\"%s reached %d\" tc=\"tc %s %d\"/>"
               "</weibos></r>");
    writeGenerals({1, 2, 3});
    role()->setName("cao");
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Positions 0, 2 and 5 are filled with gaps between them; the text skips the empty ones and
    // keeps the order. The last argument becomes the suffix, so 3 gives "ger2+3" while 0 adds
    // nothing.
    team->getTeamPos(0)->setGer(addGeneral(11, 1, 0));
    team->getTeamPos(2)->setGer(addGeneral(12, 2, 3));
    team->getTeamPos(5)->setGer(addGeneral(13, 3, 0));
    team->getTeamPos(6)->setGer(addGeneral(14, 1, 0));  // an assistant position: not named
    LevelUpProbe* popup = open(10);
    engine::RetainScope keep(popup);
    popup->onShareClick(nullptr, 0);
    auto* share = findOnScene<QZ_LayerWeiboShare>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The popup has left the scene by now but is still the share screen's logical parent, so it
    // must not be destroyed here; the scope above holds it.
    EXPECT_EQ(share->getLogicParent(), popup);
    EXPECT_EQ(share->getShownText(), "cao reached 10,ger1,ger2+3,ger3!");
    // The stored type picks the wording: with 2 the tc attribute is used, and before it was set
    // the sina one was. The list of generals is the same for both.
    engine::SettingsStore::getInstance()->setIntegerForKey("LastWeiboType", 2);
    EXPECT_EQ(QZ_LayerRoleLevelUp::shareText(), "tc cao 10,ger1,ger2+3,ger3!");
}

}  // namespace
