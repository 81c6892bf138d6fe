#include "Game/Main/QZ_SceneMain.h"

#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

engine::Scene* QZ_SceneMain::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneMain* main = QZ_SceneMain::create()) scene->addChild(main, 0, kTag);
    return scene;
}

QZ_SceneMain* QZ_SceneMain::getRunning() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<QZ_SceneMain*>(running->getChildByTag(kTag)) : nullptr;
}

void QZ_SceneMain::showCommonView(engine::Node* window) {
    QZ_SceneMain* main = getRunning();
    if (!window || !main) return;
    engine::log("QZ_SceneMain::showCommonView");
    engine::Node* current = main->m_subLayer ? static_cast<engine::Node*>(main->m_subLayer) : main;
    current->addChild(window);
}

void QZ_SceneMain::enterLayer(int group, int screen, bool flag) {
    engine::log("QZ_SceneMain::enterLayer %d %d %d", group, screen, flag ? 1 : 0);
    m_group = group;
    m_screen = screen;
    if (group == 1 && !m_subLayer) {
        m_subLayer = QZ_LayerMain::create();
        if (m_subLayer) addChild(m_subLayer);
    }
}

QZ_LayerRoleInfoHeader* QZ_SceneMain::getLayerRoleInfoHeader() {
    if (!m_header) {
        m_header = QZ_LayerRoleInfoHeader::create();
        if (m_header) addChild(m_header);
    }
    return m_header;
}
