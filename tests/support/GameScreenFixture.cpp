#include "support/GameScreenFixture.h"
#include "support/MainSceneCleanup.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_WeChatManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/GameWndManager.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "SinaWeibo/WeiboManager.h"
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
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void GameScreenFixture::TearDown() {
    if (engine::Scene* s = scene()) s->removeAllChildren();
    step();
    QZ_LayerAutoMatic::clearRecords();
    WeiboManager::destroy();
    QZ_WeChatManager::destroyInstance();
    QZ_MajestyData::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_ServerList::destroyInstance();
    GameWndManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_TitleManager::purgeData();
    m_wire.reset();
    destroyMainSceneSingletons();  // what a main scene made on first use
    EngineFixture::TearDown();
}

void GameScreenFixture::loadTexts(const std::string& lines) {
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

QZ_RoleData* GameScreenFixture::role() { return QZ_RoleData::getInstance(); }

engine::Scene* GameScreenFixture::scene() const { return engine::Director::getInstance()->getRunningScene(); }

std::string GameScreenFixture::prompts() const { return QZ_Message::sharedQZ_Message()->transcript(); }

void GameScreenFixture::clearPrompts() { QZ_Message::sharedQZ_Message()->clearCalls(); }

QZ_MessageBox2* GameScreenFixture::box() const {
    engine::Scene* s = scene();
    return s ? dynamic_cast<QZ_MessageBox2*>(s->getChildByTag(QZ_Message::kTagBox)) : nullptr;
}

void GameScreenFixture::pressFirst() {
    QZ_MessageBox2* b = box();
    ASSERT_NE(b, nullptr) << "no confirm box";
    if (b->hasTwoButtons()) b->onConfirmClicked(nullptr);
    else b->onConfirmClicked2(nullptr);
}

void GameScreenFixture::pressSecond() {
    QZ_MessageBox2* b = box();
    ASSERT_NE(b, nullptr) << "no confirm box";
    b->onBackClicked(nullptr);
}

void GameScreenFixture::tap(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::Size s = node->getContentSize();
    engine::Point at = node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
}

}  // namespace testsupport
