#include <gtest/gtest.h>

#include "Game/Activity/QZ_TutorialManager.h"
#include "support/ActivityData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "UiLayouts.h"
#include "engine/AudioEngine.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "support/GameDataFixture.h"

namespace {

// Records the callbacks of the popups.
class CallbackProbe : public engine::Ref {
public:
    // Keeps the argument as a bare pointer for identity checks; it takes no reference.
    void onReward(engine::Ref* arg) {
        ++calls;
        last = arg;
    }
    int calls = 0;
    engine::Ref* last = nullptr;
};

class RewardPopupsTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Several paths share one layout, so the contents cannot reveal which variant a popup
        // chose. The tests compare getLayoutFile() for that.
        for (const char* f : {"ccbfiles/gui_reward_one.ccbi", "ccbfiles_2/gui_reward_one.ccbi", "ccbfiles/gui_reward_one_s.ccbi",
                              "ccbfiles/gui_reward_banshucard1.ccbi", "ccbfiles_2/gui_main_explorecountone.ccbi"})
            writeResource(f, uilayouts::rewardOne().toXml());
        for (const char* f : {"ccbfiles/gui_reward_huronmore.ccbi", "ccbfiles/gui_main_explorecount.ccbi", "ccbfiles/gui_reward_more.ccbi"})
            writeResource(f, uilayouts::rewardMore().toXml());
        for (const char* f : {"ccbfiles/gui_reward_ten.ccbi", "ccbfiles/gui_reward_banshucard2.ccbi"})
            writeResource(f, uilayouts::rewardTen().toXml());
        descriptionTables({}, {}, {{5, "sounds/ger.mp3"}, {6, "sounds/ten.mp3"}});
        texts({{"80000101", "Explore"}, {"80000133", "Boxes"}});
        itemTemplete(3001, "Sword");
        gerTemplete(501, "Guan");
        // Level 10 is the lowest at which the plain single reward uses ccbfiles/ instead of
        // ccbfiles_2/. The layout test lowers it to 9 itself.
        QZ_RoleData::getInstance()->setLevel(10);
        parent = QZ_LayerWindow::create();
        m_scene->addChild(parent);
        // Starts with the one reference from new, which TearDown gives back.
        probe = new CallbackProbe();
    }
    void TearDown() override {
        probe->release();
        GameDataFixture::TearDown();
    }
    // Pushes the popup on the parent window and lets it enter.
    template <class T>
    T* shown(T* popup) {
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_NE(popup, nullptr);
        parent->pushLayer(popup, false);
        step();
        return popup;
    }
    // The popup's emptied wait box.
    QZ_MessageBox3* blocker(engine::Node* popup) {
        // Found by its type among the direct children; the result is null when the popup has no
        // such box.
        for (engine::Ref* o : *popup->getChildren())
            if (auto* box = dynamic_cast<QZ_MessageBox3*>(o)) return box;
        return nullptr;
    }
    template <class T>
    static T* childOf(engine::Node* holder) {
        // Looks at the first child alone. A missing holder, an empty one and a child of another
        // type all give null, so callers check before using the result.
        return holder && holder->getChildrenCount() ? dynamic_cast<T*>(holder->getChildren()->objectAtIndex(0)) : nullptr;
    }
    // Each tuple is type, id, number. Type 1 is an item and type 2 a general, so {2, 501, 1} is
    // one general 501.
    engine::Array* values(std::vector<std::tuple<int, int, int>> list) {
        engine::Array* a = engine::Array::create();
        for (auto& v : list)
            a->addObject(QZ_RewardData::makeValue(std::get<0>(v), std::get<1>(v), std::get<2>(v)));
        return a;
    }

    QZ_LayerWindow* parent = nullptr;
    CallbackProbe* probe = nullptr;
};

TEST_F(RewardPopupsTest, SingleRewardLayoutFollowsTheRoleLevel) {
    QZ_RoleData::getInstance()->setLevel(9);
    EXPECT_EQ(QZ_LayerRewardOne::create(1, 3001, 1)->getLayoutFile(), "ccbfiles_2/gui_reward_one.ccbi");
    QZ_RoleData::getInstance()->setLevel(10);
    EXPECT_EQ(QZ_LayerRewardOne::create(1, 3001, 1)->getLayoutFile(), "ccbfiles/gui_reward_one.ccbi");
}

TEST_F(RewardPopupsTest, SingleItemShowsItsCardAndNameAboveABlocker) {
    QZ_LayerRewardOne* one = shown(QZ_LayerRewardOne::create(1, 3001, 5));
    auto* card = childOf<QZ_ItemCard>(one->getCardHolder());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getItemID(), 3001);
    // The card is built from the template id and belongs to no owned item, hence the uid of 0.
    EXPECT_EQ(card->getItemUID(), 0u);
    EXPECT_EQ(one->getNameLabel()->getString(), "Sword*5");
    ASSERT_NE(blocker(one), nullptr);
    EXPECT_EQ(blocker(one)->getTouchPriority(), -60);
    EXPECT_EQ(blocker(one)->getChildrenCount(), 0u);
    // The buttons are at -61 against the blocker's -60, which sets them ahead of the box that
    // holds back touches to the rest.
    EXPECT_EQ(one->getYesButton()->getTouchPriority(), -61);
    EXPECT_EQ(one->getNoButton()->getTouchPriority(), -61);
    // Forces a second redraw. The card holder must be refilled, not added to, or it would end up
    // with two cards.
    one->dirty();
    step(2);
    EXPECT_EQ(one->getCardHolder()->getChildrenCount(), 1u);  // a refresh does not stack cards
}

TEST_F(RewardPopupsTest, GeneralFormPlaysItsSoundAndShowsTheGeneralCard) {
    QZ_LayerRewardOne* one = shown(QZ_LayerRewardOne::createGer(2, 501, 1));
    EXPECT_EQ(one->getLayoutFile(), "ccbfiles/gui_reward_one_s.ccbi");
    EXPECT_NE(engine::AudioEngine::getInstance()->transcript().find("playEffect(sounds/ger.mp3"), std::string::npos);
    ASSERT_NE(childOf<QZ_NodeGerCard>(one->getCardHolder()), nullptr);
    EXPECT_EQ(one->getNameLabel()->getString(), "Guan*1");
    // An id without a template leaves the text from the layout in place, while an unknown type
    // empties the label and logs. Neither popup is pushed, so create() alone sets the name.
    QZ_LayerRewardOne* missing = QZ_LayerRewardOne::create(1, 9999, 2);
    EXPECT_EQ(missing->getNameLabel()->getString(), "layout name");
    QZ_LayerRewardOne* odd = QZ_LayerRewardOne::create(7, 1, 2);
    EXPECT_EQ(odd->getNameLabel()->getString(), "");
    EXPECT_TRUE(m_log.contains("unkown type: 7, typeId: 1"));
}

TEST_F(RewardPopupsTest, DrawnRewardShowsItsPriceAndCountsDownEverySecond) {
    serverTime(1000);
    // The last argument is an end time on the server clock: 1065 - 1000 leaves 65 seconds, shown
    // as 00:01:05.
    QZ_LayerRewardOne* one = shown(QZ_LayerRewardOne::createGetGer(2, 501, 1, 288, 1065));
    EXPECT_EQ(one->getLayoutFile(), "ccbfiles/gui_reward_banshucard1.ccbi");
    EXPECT_EQ(one->getMoneyLabel()->getString(), "288");
    // Slightly over one second, so that the first one-second tick is sure to have run.
    frames().runFor(1.05);
    EXPECT_EQ(one->getCountDownLabel()->getString(), "00:01:05");
    // Now 35 seconds past the end; the label stops at zero instead of going negative.
    serverTime(1100);
    frames().runFor(1.0);
    EXPECT_EQ(one->getCountDownLabel()->getString(), "00:00:00");
}

TEST_F(RewardPopupsTest, NoShareStylesPickTheLayoutAndTitle) {
    // Style 2 has its own layout. Style 1 uses the ccbfiles_2 one even at level 10, where a plain
    // create() would not.
    EXPECT_EQ(QZ_LayerRewardOne::createNoShare(1, 3001, 1, 2)->getLayoutFile(), "ccbfiles_2/gui_main_explorecountone.ccbi");
    QZ_LayerRewardOne* styled = QZ_LayerRewardOne::createNoShare(1, 3001, 1, 1);
    EXPECT_EQ(styled->getLayoutFile(), "ccbfiles_2/gui_reward_one.ccbi");
    EXPECT_EQ(styled->getTitleLabel()->getString(), "Explore");
    EXPECT_EQ(QZ_LayerRewardOne::createNoShare(1, 3001, 1, 3)->getTitleLabel()->getString(), "Boxes");
    // Style 0 sets no title, so the layout's own text remains.
    EXPECT_EQ(QZ_LayerRewardOne::createNoShare(1, 3001, 1, 0)->getTitleLabel()->getString(), "title");
}

TEST_F(RewardPopupsTest, CommitCompletesTheTutorialCallsBackHidesTheHeaderAndCloses) {
    QZ_TutorialManager* tutorial = testsupport::openTutorialStep({{1, 9}}, 1);
    engine::Scene* mainScene = QZ_SceneMain::scene();
    // The header to be hidden belongs to the main scene, so that scene must be running before the
    // popup commits.
    engine::Director::getInstance()->replaceScene(mainScene);
    step();
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    ASSERT_NE(main, nullptr);
    QZ_LayerWindow* window = QZ_LayerWindow::create();
    main->addChild(window);
    QZ_LayerRewardOne* one = QZ_LayerRewardOne::create(1, 3001, 5);
    window->pushLayer(one, false);
    one->setTarget(probe, callfuncO_selector(CallbackProbe::onReward));
    // Without this flag the header check below would have nothing to show: it asks for the header
    // to be hidden on commit.
    one->setIsHideHead(true);
    // Tells whether the popup still exists without keeping it alive.
    engine::WeakRef<QZ_LayerRewardOne> alive(one);
    step();
    one->onCommitClicked(nullptr, 0);
    EXPECT_EQ(tutorial->getStatusID(0), 1);  // the step completed
    EXPECT_FALSE(tutorial->getIsOpen());
    EXPECT_EQ(probe->calls, 1);
    // This popup hands the callback its own target; the list popup passes the pressed button
    // instead.
    EXPECT_EQ(probe->last, probe);
    EXPECT_TRUE(m_log.contains("onCommitClicked"));
    ASSERT_NE(main->getLayerRoleInfoHeader(), nullptr);
    EXPECT_FALSE(main->getLayerRoleInfoHeader()->isVisible());
    step();
    EXPECT_FALSE(alive.alive());
}

TEST_F(RewardPopupsTest, CloseDoesNotCallBackAndADeadTargetIsNotCalled) {
    QZ_LayerRewardOne* one = shown(QZ_LayerRewardOne::create(1, 3001, 5));
    one->setTarget(probe, callfuncO_selector(CallbackProbe::onReward));
    engine::WeakRef<QZ_LayerRewardOne> alive(one);
    one->onCloseClicked(nullptr, 0);
    step();
    EXPECT_EQ(probe->calls, 0);
    EXPECT_FALSE(alive.alive());

    CallbackProbe* gone = new CallbackProbe();
    QZ_LayerRewardOne* other = shown(QZ_LayerRewardOne::create(1, 3001, 5));
    other->setTarget(gone, callfuncO_selector(CallbackProbe::onReward));
    // Drops the probe's own reference before the click. Nothing can be asserted on a deleted
    // object, so the test passes by getting through the commit without a call on it.
    gone->release();
    other->onCommitClicked(nullptr, 0);
    step();
}

TEST_F(RewardPopupsTest, ShareCallsBackAndTheShareScreenTakesThePopupsPlace) {
    QZ_RoleData::getInstance()->setName("Cao");
    QZ_LayerRewardOne* one = shown(QZ_LayerRewardOne::create(1, 3001, 5));
    one->setShareType(10005);
    one->setTarget(probe, callfuncO_selector(CallbackProbe::onReward));
    // Sharing calls back like a commit, but the share screen becomes the parent's sub layer at
    // once. After the step it is the parent's single child, so the popup has gone.
    one->onShareClicked(nullptr, 0);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_TRUE(m_log.contains("onShareClicked"));
    auto* share = dynamic_cast<QZ_LayerWeiboShare*>(parent->getSubLayer());
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getType(), 10005);
    EXPECT_EQ(share->getParent(), parent);
    step();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(RewardPopupsTest, ListPopupLayoutByCountAndStyle) {
    auto three = values({{1, 3001, 1}, {1, 3001, 1}, {1, 3001, 1}});
    EXPECT_EQ(QZ_LayerRewardMore::create(three, 0)->getLayoutFile(), "ccbfiles/gui_reward_more.ccbi");
    auto four = values({{1, 3001, 1}, {1, 3001, 1}, {1, 3001, 1}, {1, 3001, 1}});
    EXPECT_EQ(QZ_LayerRewardMore::create(four, 2)->getLayoutFile(), "ccbfiles/gui_main_explorecount.ccbi");
    // Makes the list five long. With the same style 2, four rewards use the explorecount layout
    // and five the huronmore one.
    four->addObject(QZ_RewardData::makeValue(1, 3001, 1));
    EXPECT_EQ(QZ_LayerRewardMore::create(four, 2)->getLayoutFile(), "ccbfiles/gui_reward_huronmore.ccbi");
    EXPECT_EQ(QZ_LayerRewardMore::create(three, 1)->getTitleLabel()->getString(), "Explore");
    EXPECT_EQ(QZ_LayerRewardMore::create(three, 3)->getTitleLabel()->getString(), "Boxes");
}

TEST_F(RewardPopupsTest, ListPopupShowsTheFirstEightRewards) {
    // Nine values for eight slots; the last one is dropped. Index 2 has an unknown type and index
    // 3 an item without a template, to show that a bad entry does not stop the slots after it.
    auto nine = values({{1, 3001, 3}, {2, 501, 1}, {9, 7, 1}, {1, 9999, 4}, {1, 3001, 5}, {1, 3001, 6}, {1, 3001, 7},
                        {1, 3001, 8}, {1, 3001, 9}});
    QZ_LayerRewardMore* more = shown(QZ_LayerRewardMore::create(nine, 0));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(more->getSlotRoot(i)->isVisible()) << i;
    EXPECT_EQ(childOf<QZ_NodeItem>(more->getSlotIcon(0))->getItemType(), 3001);
    EXPECT_EQ(more->getSlotName(0)->getString(), "Sword*3");
    EXPECT_EQ(childOf<QZ_NodeGer>(more->getSlotIcon(1))->getGerTypeID(), 501);
    EXPECT_EQ(more->getSlotName(1)->getString(), "Guan*1");
    // The slot of the unknown type stays visible with an empty icon; the entry is logged, and
    // later rewards do not move up.
    EXPECT_EQ(more->getSlotIcon(2)->getChildrenCount(), 0u);
    EXPECT_TRUE(m_log.contains("unkown type:9, valueID:7"));
    EXPECT_EQ(more->getSlotName(3)->getString(), "slot");
    EXPECT_EQ(more->getSlotName(7)->getString(), "Sword*8");
    // 25 x 3600 + 61 seconds is 25:01:01: hours run on past 24 and do not turn into days.
    more->setExpAndTime(120, 25 * 3600 + 61);
    EXPECT_EQ(more->getExpLabel()->getString(), "120");
    EXPECT_EQ(more->getTimeLabel()->getString(), "25:01:01");
    more->setLabelFontSize(22);
    // Checked on the last slot, to show that the size reaches beyond the first ones.
    EXPECT_FLOAT_EQ(more->getSlotName(7)->getFontSize(), 22);

    QZ_LayerRewardMore* two = QZ_LayerRewardMore::create(values({{1, 3001, 1}}), 0);
    EXPECT_TRUE(two->getSlotRoot(0)->isVisible());
    EXPECT_FALSE(two->getSlotRoot(1)->isVisible());
}

TEST_F(RewardPopupsTest, ListPopupCommitPassesThePressedButton) {
    QZ_LayerRewardMore* more = shown(QZ_LayerRewardMore::create(values({{1, 3001, 1}, {1, 3001, 2}}), 0));
    more->setCallBack(probe, callfuncO_selector(CallbackProbe::onReward));
    engine::WeakRef<QZ_LayerRewardMore> alive(more);
    engine::Node* button = engine::Node::create();
    more->onCommitClicked(button, 32);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->last, button);
    step();
    EXPECT_FALSE(alive.alive());
}

TEST_F(RewardPopupsTest, TenDrawFillsItsCardsAndOnlyBuyCallsBack) {
    QZ_LayerRewardTen* ten = shown(QZ_LayerRewardTen::create(values({{1, 3001, 2}, {2, 501, 1}, {3, 1, 1}})));
    EXPECT_EQ(ten->getLayoutFile(), "ccbfiles/gui_reward_ten.ccbi");
    EXPECT_NE(engine::AudioEngine::getInstance()->transcript().find("playEffect(sounds/ten.mp3"), std::string::npos);
    ASSERT_NE(blocker(ten), nullptr);
    // Here the blocker is at priority 0, unlike the -60 of the single reward.
    EXPECT_EQ(blocker(ten)->getTouchPriority(), 0);
    EXPECT_EQ(childOf<QZ_ItemCard>(ten->getSlotCard(0))->getItemID(), 3001);
    EXPECT_EQ(ten->getSlotName(0)->getString(), "Sword*2");
    EXPECT_NE(childOf<QZ_NodeGerCard>(ten->getSlotCard(1)), nullptr);
    EXPECT_EQ(ten->getSlotName(1)->getString(), "Guan*1");
    // The third value has the unknown type 3, yet its slot is shown: visibility follows the number
    // of values, not whether a card could be made.
    EXPECT_TRUE(ten->getSlotRoot(2)->isVisible());
    EXPECT_FALSE(ten->getSlotRoot(3)->isVisible());
    ten->setTarget(probe, callfuncO_selector(CallbackProbe::onReward));
    // Put up first, so that its absence after the close proves that closing removes a waiting
    // message.
    QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
    ten->onCloseClicked(nullptr, 0);
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(m_scene->getChildByTag(QZ_Message::kTagBox), nullptr);

    // A fresh popup, since the first has been closed. The probe's count is still 0, so the 1 below
    // comes from buying.
    QZ_LayerRewardTen* again = shown(QZ_LayerRewardTen::create(values({{1, 3001, 2}})));
    again->setTarget(probe, callfuncO_selector(CallbackProbe::onReward));
    again->onBuyClicked(nullptr, 0);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(RewardPopupsTest, TenDrawCommitClearsTheNewGeneralsFlag) {
    QZ_LayerRewardTen* ten = shown(QZ_LayerRewardTen::create(values({{2, 501, 1}})));
    // Set to true beforehand, so that the false below can only come from the commit.
    QZ_GerManager::getInstance()->setGerNew(true);
    ten->onCommitClicked(nullptr, 0);
    EXPECT_FALSE(QZ_GerManager::getInstance()->getGerNew());
    EXPECT_EQ(m_scene->getChildByTag(QZ_Message::kTagBox), nullptr);
    serverTime(500);
    // The priced form takes its own layout and counts down to an end time: 530 - 500 leaves 30
    // seconds.
    QZ_LayerRewardTen* priced = shown(QZ_LayerRewardTen::createGetGer(values({{2, 501, 1}}), 99, 530));
    EXPECT_EQ(priced->getLayoutFile(), "ccbfiles/gui_reward_banshucard2.ccbi");
    EXPECT_EQ(priced->getMoneyLabel()->getString(), "99");
    frames().runFor(1.05);
    EXPECT_EQ(priced->getCountDownLabel()->getString(), "00:00:30");
}

}  // namespace
