#include "Game/Login/QZ_SceneStory.h"

#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "engine/Director.h"
#include "engine/Log.h"

QZ_SceneStory* QZ_SceneStory::create(int part) {
    auto* story = new QZ_SceneStory();
    story->m_part = part;
    return engine::autoreleasedIfInit(story, story->init());
}

engine::Scene* QZ_SceneStory::scene(int part) {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneStory* story = create(part)) scene->addChild(story);
    return scene;
}

void QZ_SceneStory::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::log("QZ_SceneStory part %d", m_part);
    scheduleOnce(schedule_selector(QZ_SceneStory::storyEnd), 0.0f);
}

void QZ_SceneStory::storyEnd(float) {
    engine::Director::getInstance()->replaceScene(m_part == 1 ? QZ_SceneRoleCreate::scene() : QZ_SceneInitGer::scene());
}
