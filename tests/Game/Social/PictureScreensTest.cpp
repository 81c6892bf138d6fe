// The head-picture popup and the gallery on their shipped layouts: the grid's rows and places,
// the lock states by the total talent level, choosing, committing and closing; the gallery's page
// heights, collected marks, places, tab changes and the settings unit that opens it.
#include <string>
#include <vector>

#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/Social/QZ_LayerShowPic.h"
#include "Game/Social/QZ_NodePicUnit.h"
#include "Game/Social/QZ_NodeShowPic.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"

namespace {

// Ids count from 1 in the order of the levels, so the unit at index i shows picture i + 1. The
// tests below rely on this.
std::string picTable(const std::vector<uint32_t>& levels) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pics>\n";
    for (size_t i = 0; i < levels.size(); ++i)
        xml += "<pic id=\"" + std::to_string(i + 1) + "\" level=\"" + std::to_string(levels[i]) + "\" icon=\"head.png\"/>\n";
    return xml + "</pics>\n";
}

// Gives consecutive ids and nothing else. The names come from the rows a test writes itself, so a
// catalogue longer than those rows holds an unknown id.
std::string catalogue(uint16_t first, unsigned count) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pics>\n";
    for (unsigned i = 0; i < count; ++i) xml += "<pic id=\"" + std::to_string(first + i) + "\"/>\n";
    return xml + "</pics>\n";
}

std::vector<QZ_NodePicUnit*> units(QZ_LayerChangePic* popup) {
    std::vector<QZ_NodePicUnit*> out;
    engine::Array* a = popup->getUnits();
    for (unsigned i = 0; i < a->count(); ++i) out.push_back(static_cast<QZ_NodePicUnit*>(a->objectAtIndex(i)));
    return out;
}

// A unit without the mark gives false, just like one whose mark is hidden, so only a true result
// proves that the mark exists.
bool chosen(QZ_NodePicUnit* unit) {
    engine::Node* mark = testsupport::findMember(unit, "m_pActive");
    return mark && mark->isVisible();
}

std::string label(engine::Node* root, const char* member) {
    auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
    return l ? l->getString() : "<none>";
}

class PictureScreensTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        // Made by earlier tests of this program and left for the program's end: not counted.
        QZ_TalentData::destroyInstance();
        QZ_DataShowPic::destroyInstance();
        GameScreenFixture::SetUp();
        loadTexts("60000059=level %d\n60000060=locked\n");
        // Zero matches no picture, so a choice stored by an earlier test cannot mark a unit here.
        settings()->setIntegerForKey("talentPicId", 0);
    }
    void TearDown() override {
        // Both are dropped before the base class tears down, so that what they hold is already
        // gone when it runs.
        QZ_TalentData::destroyInstance();
        QZ_DataShowPic::destroyInstance();
        GameScreenFixture::TearDown();
    }
    static engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }
    // The picture table and one opened tree whose talents sum to the level.
    void talents(const std::vector<uint32_t>& levels, uint32_t total) {
        writeTable("xml/pic_level.xml", picTable(levels));
        // The old instance goes only after the table is written, so that the new one reads the
        // levels of this test. It must also exist before the reply below is pushed.
        QZ_TalentData::destroyInstance();
        QZ_TalentData::getInstance();
        wire().reply(17402).u8(0).u16(1).u32(1).u16(1).u32(101).u32(total).u32(0).u16(0).push();
        step(2);
        // ASSERT_EQ needs a function that returns void, and when it fails it leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(QZ_TalentData::getInstance()->getTotalLevelInAllTree(), total);
    }
    QZ_LayerChangePic* openPopup() {
        QZ_LayerChangePic* popup = QZ_LayerChangePic::create();
        scene()->addChild(popup, 5);
        step();
        return popup;
    }
    QZ_LayerShowPic* openGallery() {
        // The gallery is pushed on a window instead of being added straight to the scene, so it
        // opens as a layer of that window.
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base, 1);
        QZ_LayerShowPic* gallery = QZ_LayerShowPic::create();
        base->pushLayer(gallery, true);
        step();
        return gallery;
    }
};

TEST_F(PictureScreensTest, NinePicturesMakeThreeRowsOfFour) {
    talents(std::vector<uint32_t>(9, 0), 0);
    QZ_LayerChangePic* popup = openPopup();
    const engine::Size cell = popup->getCellSize();
    ASSERT_GT(cell.height, 0.0f);
    // Nine pictures at four to a row fill two rows and start a third.
    EXPECT_FLOAT_EQ(popup->getScrollView()->getContentSize().height, 3 * cell.height);
    std::vector<QZ_NodePicUnit*> all = units(popup);
    ASSERT_EQ(all.size(), 9u);
    // Index 8 is column 0 of the last row, and places are cell centres measured from the bottom
    // left: x is 0.5 and y is 0.5 cells. Index 3 is column 3 of the top row, so 3.5 across and 2.5
    // up.
    EXPECT_FLOAT_EQ(all[8]->getPositionX(), 0.5f * cell.width) << "the ninth opens the third row";
    EXPECT_FLOAT_EQ(all[8]->getPositionY(), 0.5f * cell.height);
    EXPECT_FLOAT_EQ(all[3]->getPositionX(), 3.5f * cell.width);
    EXPECT_FLOAT_EQ(all[3]->getPositionY(), 2.5f * cell.height);
}

TEST_F(PictureScreensTest, TotalTalentLevelUnlocksAndMarksTheFirstLocked) {
    talents({0, 5, 10, 20}, 5);
    std::vector<QZ_NodePicUnit*> all = units(openPopup());
    ASSERT_EQ(all.size(), 4u);
    const kPicStatus want[] = {kPicUnlocked, kPicUnlocked, kPicFirstLocked, kPicLocked};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(all[i]->getStatus(), want[i]) << i;
    EXPECT_EQ(label(all[2], "m_pOpenLevel"), "level 10");
    EXPECT_EQ(label(all[3], "m_pOpenLevel"), "??");
    EXPECT_FALSE(testsupport::findMember(all[0], "m_pOpenLevel")->isVisible());
    clearPrompts();
    all[3]->onChooseClick(nullptr);
    EXPECT_EQ(prompts(), "toast(locked)");
}

TEST_F(PictureScreensTest, ChoosingMarksOneAndOnlyTheCommitStoresIt) {
    talents({0, 0, 0}, 0);
    // Id 3 is the unit at index 2, which must be marked as soon as the popup opens.
    settings()->setIntegerForKey("talentPicId", 3);
    QZ_LayerChangePic* popup = openPopup();
    std::vector<QZ_NodePicUnit*> all = units(popup);
    EXPECT_TRUE(chosen(all[2]));
    // The tap goes to the node bound to the handler instead of calling the handler, so the binding
    // in the layout is checked too.
    tap(testsupport::findSelector(all[1], "onChooseClick"));
    step();
    EXPECT_EQ(popup->getCurrentPicId(), 2u);
    EXPECT_TRUE(chosen(all[1]));
    EXPECT_FALSE(chosen(all[2]));
    tap(testsupport::findSelector(popup, "onCloseClick"));
    step();
    // The popup had already moved on to picture 2, yet the setting still holds 3.
    EXPECT_EQ(settings()->getIntegerForKey("talentPicId"), 3) << "closing keeps the stored choice";
    EXPECT_EQ(testsupport::findNode<QZ_LayerChangePic>(scene()), nullptr);
    popup = openPopup();
    // The units are fetched again, as those in the earlier list belonged to the popup that was
    // closed.
    units(popup)[0]->onChooseClick(nullptr);
    tap(testsupport::findSelector(popup, "onCommitClick"));
    step();
    EXPECT_EQ(settings()->getIntegerForKey("talentPicId"), 1);
    EXPECT_EQ(testsupport::findNode<QZ_LayerChangePic>(scene()), nullptr);
}

TEST_F(PictureScreensTest, UnknownStoredIdMarksNothingAndAnEmptyCommitStays) {
    talents({0, 0}, 0);
    // The table has only ids 1 and 2, so a stored 77 finds no unit and no mark may appear.
    settings()->setIntegerForKey("talentPicId", 77);
    QZ_LayerChangePic* popup = openPopup();
    for (QZ_NodePicUnit* u : units(popup)) EXPECT_FALSE(chosen(u));
    popup->setCurrentPicId(0);
    popup->onCommitClick(nullptr);
    step();
    EXPECT_EQ(testsupport::findNode<QZ_LayerChangePic>(scene()), popup) << "nothing chosen: nothing happens";
    // The empty commit must not overwrite the stored id with zero either.
    EXPECT_EQ(settings()->getIntegerForKey("talentPicId"), 77);
}

TEST_F(PictureScreensTest, GalleryPageHeightsByKind) {
    // Generals stand five to a row and the page has count / 5 + 1 rows: 10 gives 2 + 1 = 3, and 0
    // still gives one.
    EXPECT_FLOAT_EQ(QZ_LayerShowPic::gerPageHeight(10, 70), 3 * 70.0f) << "a full last row adds an empty one";
    EXPECT_FLOAT_EQ(QZ_LayerShowPic::gerPageHeight(0, 70), 70.0f);
    // Equipment rounds the rows up and adds a tenth of a cell: 10 gives 2.1 and 11 gives 3.1,
    // while an empty page keeps only the 0.1.
    EXPECT_FLOAT_EQ(QZ_LayerShowPic::equipPageHeight(10, 70), 2.1f * 70);
    EXPECT_FLOAT_EQ(QZ_LayerShowPic::equipPageHeight(0, 70), 0.1f * 70);
    EXPECT_FLOAT_EQ(QZ_LayerShowPic::equipPageHeight(11, 70), 3.1f * 70);
}

TEST_F(PictureScreensTest, GalleryPlacesEntriesAndMarksTheCollected) {
    for (uint16_t i = 0; i < 6; ++i) generalRow(static_cast<uint16_t>(5000 + i), "G" + std::to_string(i), 2);
    writeTable("xml/pic/ger_wei.xml", catalogue(5000, 6));
    for (uint16_t i = 0; i < 2; ++i) itemRow(static_cast<uint16_t>(6000 + i), "E" + std::to_string(i), 3);
    writeTable("xml/pic/equip_weapon.xml", catalogue(6000, 3));  // the third has no template
    // Renewed after both catalogues are written, so that they are read, and before the reply,
    // which marks general 5001 alone as collected.
    QZ_DataShowPic::destroyInstance();
    QZ_DataShowPic::getInstance();
    wire().reply(11602).u8(1).u16(1).u16(5001).push();
    step(2);
    QZ_LayerShowPic* gallery = openGallery();
    engine::Node* content = gallery->getScrollView()->getContainer();
    ASSERT_EQ(content->getChildrenCount(), 6u);
    const engine::Size cell = gallery->getCellSize();
    // Six entries make 6 / 5 + 1 = 2 rows. The sixth is in the second row, so its centre lies 1.5
    // cells below the top.
    const float height = 2 * cell.height;
    auto* sixth = static_cast<engine::Node*>(content->getChildren()->objectAtIndex(5));
    EXPECT_FLOAT_EQ(sixth->getPositionX(), 0.5f * cell.width) << "the sixth opens the second row";
    EXPECT_FLOAT_EQ(sixth->getPositionY(), height - 1.5f * cell.height);
    auto* second = static_cast<engine::Node*>(content->getChildren()->objectAtIndex(1));
    // The "invalid" node covers an entry that is not collected, so it is hidden for 5001 and shown
    // for 5000.
    EXPECT_FALSE(testsupport::findMember(second, "invalid")->isVisible()) << "collected";
    auto* first = static_cast<engine::Node*>(content->getChildren()->objectAtIndex(0));
    EXPECT_TRUE(testsupport::findMember(first, "invalid")->isVisible());
    EXPECT_EQ(label(first, "name"), "G0");
    // The button carries the template id as its tag, which tells one entry's button from
    // another's.
    EXPECT_EQ(testsupport::findMember(first, "m_pDetailButton")->getTag(), 5000);
    // The same tab rebuilds nothing; the equipment tab opens the weapons.
    engine::ScrollView* before = gallery->getScrollView();
    gallery->onWeiClicked(nullptr);
    step(2);
    // The pointer is compared because a rebuilt page would hold the same entries in a new scroll
    // view.
    EXPECT_EQ(gallery->getScrollView(), before);
    gallery->onEquipClicked(nullptr);
    step(2);
    EXPECT_EQ(gallery->getShowType(), 4);
    // The catalogue names 6000 to 6002 but only two have rows. The unknown one is logged and left
    // out, and the page still opens.
    EXPECT_EQ(gallery->getScrollView()->getContainer()->getChildrenCount(), 2u);
    EXPECT_TRUE(m_log.contains("unkown gerTemplete: 6002"));
    // Two entries need one row, so the height is that row and the extra tenth.
    EXPECT_FLOAT_EQ(gallery->getScrollView()->getContentSize().height, 1.1f * cell.height);
    gallery->onGerClicked(nullptr);
    step(2);
    EXPECT_EQ(gallery->getShowType(), 0) << "back to the Wei page";
}

TEST_F(PictureScreensTest, SettingsUnitPushesTheGalleryOnTheSettingsScreen) {
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene()->addChild(base, 1);
    QZ_LayerSettingMain* settingsScreen = QZ_LayerSettingMain::create();
    base->pushLayer(settingsScreen, true);
    // The unit sits inside the settings screen, two levels below the scene, and has to find from
    // there the layer that is to push the gallery.
    QZ_NodeShowPic* unit = QZ_NodeShowPic::create();
    settingsScreen->addChild(unit, 50);
    step();
    unit->onShowPicClick(nullptr);
    step();
    QZ_LayerShowPic* gallery = testsupport::findNode<QZ_LayerShowPic>(scene());
    ASSERT_NE(gallery, nullptr);
    // The gallery belongs to the settings screen, not to the base window underneath it.
    EXPECT_EQ(gallery->getLogicParent(), settingsScreen);
}

}  // namespace
