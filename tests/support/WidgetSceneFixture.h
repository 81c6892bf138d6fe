// Widget fixture with a running scene, a transcript and a handler probe, for touch tests.
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/WidgetFixture.h"
#include "support/WidgetProbes.h"

namespace testsupport {

class WidgetSceneFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        m_scene = runNewScene();
        m_handler = HandlerProbe::create(&m_t, "screen");
        m_handler->retain();
    }
    void TearDown() override {
        m_handler->release();
        WidgetFixture::TearDown();
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    Transcript m_t;
    engine::Scene* m_scene = nullptr;
    HandlerProbe* m_handler = nullptr;
};

}  // namespace testsupport
