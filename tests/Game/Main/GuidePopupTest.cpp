// The improvement guide popup: the kind shown, its texts, the static lists and where "go" leads.
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "Common/ShellCallHelper.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/UIFixture.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/MainSceneCleanup.h"

namespace {

class GuideProbe : public QZ_LayerAutoMatic {
public:
    // The base class's create could only build a plain QZ_LayerAutoMatic, so the probe runs init
    // on itself. The result has to be checked, because values that are all zero give no popup.
    static GuideProbe* make(unsigned long long* values) {
        GuideProbe* p = new GuideProbe();
        return engine::autoreleasedIfInit(p, p->init(values));
    }
    std::string title() const { return m_pTitle ? m_pTitle->getString() : "<none>"; }
    std::string text() const { return m_pDiscrible ? m_pDiscrible->getString() : "<none>"; }
    size_t contentCount() const { return m_pNode ? m_pNode->getChildrenCount() : 0; }
};

// Runs each case on a real main scene showing its main layer, because the popup's "go" button acts
// on that layer or on the router around it.
class GuideTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        std::string lines;
        // Each key from 50000100 to 50000140 has its own number as text, so a label's string tells
        // which key was looked up.
        for (int k = 50000100; k <= 50000140; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
        QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
        m_main = QZ_SceneMain::create(scene());
        scene()->addChild(m_main, 0, QZ_SceneMain::kTag);
        // Group 1 is the main layer. It has to stand before open() or mainLayer() is used.
        m_main->enterLayer(1, 0, false);
        step();
    }
    void TearDown() override {
        // The records are static and outlive the popup. Left in place, the ids of one test would
        // show up in the exact list comparisons of the next.
        QZ_LayerAutoMatic::clearRecords();
        // The nodes are removed and a frame is run before the singletons behind them are
        // destroyed.
        if (engine::Scene* s = scene()) s->removeAllChildren();
        step();
        testsupport::destroyMainSceneSingletons();  // what the main scene made on first use
        ShellCallHelper::destroyInstance();          // the main scene's float window made it
        UIFixture::TearDown();
    }
    // Gives null while a router screen or a replacing screen stands in the main layer's place, so
    // tests enter group 1 again before they open a second popup there.
    QZ_LayerMain* mainLayer() const { return dynamic_cast<QZ_LayerMain*>(m_main->getSubLayer()); }
    // The guide of the values, pushed on the main layer as the main layer opens it.
    GuideProbe* open(std::initializer_list<unsigned long long> list) {
        // The position in the list is the kind and the number is its value: {0, 77} puts 77 at
        // kind 1. Positions not listed stay zero, and the list may hold at most kKinds values.
        unsigned long long values[QZ_LayerAutoMatic::kKinds] = {};
        int i = 0;
        for (unsigned long long v : list) values[i++] = v;
        GuideProbe* guide = GuideProbe::make(values);
        if (guide) mainLayer()->pushLayer(guide, false);
        step();
        return guide;
    }
    // Puts a general in the manager's list, where the popup looks it up by uid to read its
    // quality.
    GerData* general(uint64_t uid, uint16_t quality) {
        GerData* ger = GerData::create();
        ger->setGerID(uid);
        ger->setGerQuallity(quality);
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
        return ger;
    }
    // Adds an owned item. The release gives up the reference from new, which leaves the item to
    // the array.
    void item(uint64_t uid, uint8_t rank) {
        ItemData* data = new ItemData();
        data->setItemUID(uid);
        data->setItemRank(rank);
        ItemManager::getInstance()->itemDataArray->addObject(data);
        data->release();
    }
    template <class T>
    T* pushedOnMain() {
        // In place: the screen stands where the main layer stood; as a child: under the main layer.
        for (engine::Ref* child : *m_main->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        // This search has to be second: when the screen took the main layer's place, mainLayer()
        // is null, but the loop above has already returned the screen.
        for (engine::Ref* child : *mainLayer()->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }

    QZ_SceneMain* m_main = nullptr;
};

// Kinds 0 and 1 are zero, so the 5 at kind 2 wins and the 7 after it is ignored.
TEST_F(GuideTest, TheFirstNonZeroValue_ChoosesTheKind) {
    GuideProbe* guide = open({0, 0, 5, 7});
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getKind(), 2);
    EXPECT_EQ(guide->title(), "50000109");
    EXPECT_EQ(guide->text(), "50000116");
    EXPECT_EQ(guide->getValue(2), 5u);
    EXPECT_EQ(guide->getValue(3), 0u);  // not copied past the kind shown
    EXPECT_EQ(guide->contentCount(), 1u);
}

TEST_F(GuideTest, EveryValueZero_GivesNoPopup) {
    unsigned long long values[QZ_LayerAutoMatic::kKinds] = {};
    EXPECT_EQ(QZ_LayerAutoMatic::create(values), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_LayerAutoMatic: nothing to improve"));
}

// One quality with the text key it should give, and whether "go" should lead to the special
// enhancement screen or the plain one.
struct GeneralCase {
    uint16_t quality;
    const char* text;
    bool special;
};

class GuideGeneralTest : public GuideTest, public ::testing::WithParamInterface<GeneralCase> {};

// The value at kind 1 is a general's uid, here 77. The popup finds that general and picks both
// text and screen from its quality.
TEST_P(GuideGeneralTest, AGeneralsQuality_ChoosesTheTextAndTheEnhancement) {
    const GeneralCase& c = GetParam();
    general(77, c.quality);
    GuideProbe* guide = open({0, 77});
    EXPECT_EQ(guide->title(), "50000108");
    EXPECT_EQ(guide->text(), c.text);
    // The click takes the popup off its parent, which could free it. The scope keeps it alive so
    // that getParent can still be read.
    engine::RetainScope keep(guide);
    guide->onGoIndexClick(nullptr);
    EXPECT_EQ(guide->getParent(), nullptr);
    if (c.special) {
        auto* screen = pushedOnMain<QZ_LayerGerEnhanceSpecial>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getGerID(), 77u);
    } else {
        auto* screen = pushedOnMain<QZ_LayerGerEnhance>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getEntry(), 0);
        EXPECT_EQ(screen->getGerID(), 77u);
    }
    // Going records the uid twice: in the list kept for generals and in the last-value slot of
    // kind 1.
    EXPECT_EQ(QZ_LayerAutoMatic::m_nGerList, std::vector<unsigned long long>{77});
    EXPECT_EQ(QZ_LayerAutoMatic::m_nLastNewFunc[1], 77u);
}

// One quality for each of the three texts. Both 19 and 9 lead to the special screen, and 5 to the
// plain one; the exact limits between them are not pinned here.
INSTANTIATE_TEST_SUITE_P(Qualities, GuideGeneralTest,
                         ::testing::Values(GeneralCase{19, "50000126", true}, GeneralCase{9, "50000125", true},
                                           GeneralCase{5, "50000115", false}));

// The value at kind 3 is an item's uid, and the item's rank decides between the two screens.
TEST_F(GuideTest, AnItemOfRank9_LeadsToForging_Rank8ToEnhancement) {
    item(31, 9);
    item(32, 8);
    GuideProbe* guide = open({0, 0, 0, 31});
    EXPECT_EQ(guide->text(), "50000130");
    guide->onGoIndexClick(nullptr);
    ASSERT_NE(pushedOnMain<QZ_LayerItemForge>(), nullptr);
    EXPECT_EQ(pushedOnMain<QZ_LayerItemForge>()->getItemUID(), 31u);
    // The forging screen has to go before the second popup, which is pushed on the main layer
    // again.
    pushedOnMain<QZ_LayerItemForge>()->popLayer(false);
    step();
    GuideProbe* second = open({0, 0, 0, 32});
    EXPECT_EQ(second->text(), "50000117");
    second->onGoIndexClick(nullptr);
    ASSERT_NE(pushedOnMain<QZ_LayerItemEnhance>(), nullptr);
    // Both uids stay in the list, in the order in which the popups were left.
    EXPECT_EQ(QZ_LayerAutoMatic::m_nItemList, (std::vector<unsigned long long>{31, 32}));
}

// Closing without going also records the value, and only in the list of its own kind: the
// generals' list stays empty.
TEST_F(GuideTest, ClosingKind5_RecordsTheTreasure) {
    GuideProbe* guide = open({0, 0, 0, 0, 0, 55});
    engine::RetainScope keep(guide);
    guide->onCloseClick(nullptr);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(QZ_LayerAutoMatic::m_nTreasueList, std::vector<unsigned long long>{55});
    EXPECT_EQ(QZ_LayerAutoMatic::m_nLastNewFunc[5], 55u);
    EXPECT_TRUE(QZ_LayerAutoMatic::m_nGerList.empty());
}

TEST_F(GuideTest, GoingFromKind5_PutsTheTreasureEnhancementOnTheMainLayer) {
    ItemData* treasure = engine::autoreleased(new ItemData());  // the screen opens on an owned item
    treasure->setItemUID(55);
    ItemManager::getInstance()->itemDataArray->addObject(treasure);
    GuideProbe* guide = open({0, 0, 0, 0, 0, 55});
    guide->onGoIndexClick(nullptr);
    auto* screen = pushedOnMain<QZ_LayerTreasureEnhance>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getParent(), mainLayer());
    EXPECT_EQ(screen->getItemUID(), 55u);
}

// Kind 4 leads to group 3 with sub-screen 32, kind 6 to group 4 with sub-screen 52. Unlike the
// other kinds tested here, these leave the popup on its parent.
TEST_F(GuideTest, Kinds4And6_OpenARouterScreenAndKeepThePopup) {
    // The router puts the group's screen in the main layer's place; the popup stays on the old one.
    GuideProbe* guide = open({0, 0, 0, 0, 4});
    QZ_LayerMain* before = mainLayer();
    // The router drops this layer, and the popup lives as its child. Holding the layer keeps both
    // alive for the parent check.
    engine::RetainScope keep(before);
    guide->onGoIndexClick(nullptr);
    EXPECT_EQ(m_main->getMainLayerStatus(), 3);
    EXPECT_EQ(m_main->getSubLayerStatus(), 32);
    EXPECT_EQ(guide->getParent(), before);
    // Brings a main layer back, since open() pushes the next popup on it.
    m_main->enterLayer(1, 0, false);
    step();
    GuideProbe* formation = open({0, 0, 0, 0, 0, 0, 6});
    QZ_LayerMain* second = mainLayer();
    engine::RetainScope keepSecond(second);
    formation->onGoIndexClick(nullptr);
    EXPECT_EQ(m_main->getMainLayerStatus(), 4);
    EXPECT_EQ(m_main->getSubLayerStatus(), 52);
    EXPECT_EQ(formation->getParent(), second);
}

// Kind 0 goes through the main layer's channel 9, while kind 7 puts the other-items list on
// screen. The values 3 and 8 only need to be non-zero to choose the kind.
TEST_F(GuideTest, Kinds0And7_OpenTheMainLayersScreens) {
    GuideProbe* guide = open({3});
    EXPECT_EQ(guide->title(), "50000107");
    QZ_LayerMain* layer = mainLayer();
    engine::RetainScope keep(layer);
    guide->onGoIndexClick(nullptr);
    EXPECT_EQ(layer->getCurrentChannel(), 9);  // the line-up screen then stands in its place
    EXPECT_EQ(guide->getParent(), nullptr);
    m_main->enterLayer(1, 0, false);
    step();
    GuideProbe* other = open({0, 0, 0, 0, 0, 0, 0, 8});
    EXPECT_EQ(other->title(), "50000128");
    EXPECT_EQ(other->text(), "50000129");
    other->onGoIndexClick(nullptr);
    EXPECT_NE(pushedOnMain<QZ_LayerListOther>(), nullptr);
}

// Covers two ways for "go" to have no target. An unknown general falls back to the text that
// quality 5 also gets, and no enhancement screen opens.
TEST_F(GuideTest, WithoutAMainLayerOrAGeneral_GoOnlyCloses) {
    GuideProbe* guide = open({0, 99});  // no general 99
    EXPECT_EQ(guide->text(), "50000115");
    engine::RetainScope keep(guide);
    guide->onGoIndexClick(nullptr);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(pushedOnMain<QZ_LayerGerEnhance>(), nullptr);
    unsigned long long values[QZ_LayerAutoMatic::kKinds] = {0, 0, 2};
    // This popup hangs on the scene instead of the main layer, so kind 2 has no layer to act on.
    // The channel staying at 0 shows that the real main layer was not touched.
    GuideProbe* loose = GuideProbe::make(values);
    scene()->addChild(loose);
    step();
    engine::RetainScope keepLoose(loose);
    loose->onGoIndexClick(nullptr);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(mainLayer()->getCurrentChannel(), 0);
}

}  // namespace
