/*
 * Runs whole game screens over an engine, a wire harness and the shipped layouts, and lets a test
 * act as the player. Rows and line-up generals seed the managers, tap() sends a touch through the
 * dispatcher, and the prompt and box helpers read or answer what the screen shows. Tear-down
 * empties the scene before the services behind it go.
 */
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"
#include "support/MainSceneCleanup.h"

#include "Common/QZ_TextMgr.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/ShippedResources.h"

namespace testsupport {

void GameScreenFixture::SetUp() {
    QZ_Message::purge();
    EngineFixture::SetUp();
    m_wire = std::make_unique<WireHarness>();
    QZ_GameLoaders::registerAll();
    std::string root = m_h.dir().path() + "res/";
    ASSERT_TRUE(copyShippedFolder("ccbfiles", root));
    ASSERT_TRUE(copyShippedFolder("ccbfiles_2", root));
    runNewScene();
    // Cleared last, so that calls recorded during set-up stay out of what the test sees.
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void GameScreenFixture::TearDown() {
    if (engine::Scene* s = scene()) s->removeAllChildren();
    step();
    destroyScreenServices();
    // The wire was made after the engine came up, so it goes before the engine does.
    m_wire.reset();
    destroyMainSceneSingletons();  // what a main scene made on first use
    EngineFixture::TearDown();
}

void GameScreenFixture::loadTexts(const std::string& lines) {
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

QZ_RoleData* GameScreenFixture::role() { return QZ_RoleData::getInstance(); }

engine::Scene* GameScreenFixture::scene() const { return engine::Director::getInstance()->getRunningScene(); }

std::string GameScreenFixture::prompts() const { return testsupport::promptTranscript(); }

void GameScreenFixture::clearPrompts() { testsupport::clearPromptCalls(); }

QZ_MessageBox2* GameScreenFixture::box() const { return testsupport::confirmBoxOn(scene()); }

void GameScreenFixture::pressFirst() { testsupport::pressBoxFirst(box()); }

void GameScreenFixture::pressSecond() { testsupport::pressBoxSecond(box()); }

void GameScreenFixture::generalRow(uint16_t id, const std::string& name, uint8_t star) {
    m_generalRows += "<general gertypeid=\"" + std::to_string(id) + "\" gername=\"" + name +
                     "\" gerface=\"\" gercard=\"\" gerdescription=\"\" gestar=\"" + std::to_string(star) + "\"/>";
    writeTable("xml/general.xml", "<root>" + m_generalRows + "</root>");
    // This also drops the generals that lineUpGeneral() put in the manager's array, so add the
    // rows first and line up afterwards.
    QZ_GerManager::destroyInstance();
}

void GameScreenFixture::itemRow(uint16_t id, const std::string& name, uint8_t star) {
    ItemTemplete* t = new ItemTemplete();
    t->setItemID(id);
    t->name = name;
    t->setItemType(1);
    t->setItemStar(star);
    ItemManager::getInstance()->addItemTemplete(t);
    t->release();
}

// Hands the same object to the line-up slot and to the manager's array, as screens may look in
// either. The index must name an existing slot.
GerData* GameScreenFixture::lineUpGeneral(int index, uint64_t id, uint16_t type, uint16_t level, uint64_t exp) {
    GerData* ger = GerData::create();
    ger->setGerID(id);
    ger->setGerTypeID(type);
    ger->setGerLevel(level);
    ger->setGerExp(exp);
    QZ_TeamData::getInstance()->getTeamPos(index)->setGer(ger);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
    return ger;
}

void GameScreenFixture::tap(engine::Node* node) {
    // A null node ends only this function; the calling test runs on with the failure recorded.
    ASSERT_NE(node, nullptr);
    engine::Size s = node->getContentSize();
    // The centre is taken in the node's own space and then converted: a 100 by 40 node is tapped
    // at its local (50, 20), wherever its parents place it.
    engine::Point at = node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
}

}  // namespace testsupport
