// Fixture and probes of the window toolkit's tests: a running scene with the game's loaders and the
// shipped layouts, and windows that write their life into a transcript.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/GameWndManager.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ShippedResources.h"
#include "support/WidgetSceneFixture.h"

namespace uitest {

// Counts destructions per window name across a test.
struct Life {
    std::map<std::string, int> destroyed;
    int of(const std::string& name) const {
        auto it = destroyed.find(name);
        return it == destroyed.end() ? 0 : it->second;
    }
};

// A window base that records its refreshes and its end.
class ProbeWindow : public QZ_LayerWindow {
public:
    static ProbeWindow* create(testsupport::Transcript* t, Life* life, const std::string& name) {
        ProbeWindow* w = new ProbeWindow(t, life, name);
        return engine::autoreleasedIfInit(w, w->init());
    }
    ~ProbeWindow() override {
        if (m_life) ++m_life->destroyed[m_name];
        if (m_t) m_t->add(m_name + ".destroyed");
    }
    void onResetWnd() override {
        ++resets;
        if (m_t) m_t->add(m_name + ".reset");
    }
    void TouchSwitchOff(bool off) override {
        if (m_t) m_t->add(m_name + (off ? ".touchOff" : ".touchOn"));
    }
    const std::string& name() const { return m_name; }
    int resets = 0;

protected:
    ProbeWindow(testsupport::Transcript* t, Life* life, std::string name) : m_t(t), m_life(life), m_name(std::move(name)) {}

private:
    testsupport::Transcript* m_t;
    Life* m_life;
    std::string m_name;
};

// A layout window that records its refreshes, messages, timeline ends and end.
class ProbeWindowEx : public QZ_LayerWindowEx {
public:
    static ProbeWindowEx* create(testsupport::Transcript* t, Life* life, const std::string& name,
                                 const std::string& layout = "") {
        ProbeWindowEx* w = new ProbeWindowEx(t, life, name);
        w->setWndccb(layout);
        return engine::autoreleasedIfInit(w, w->init());
    }
    ~ProbeWindowEx() override {
        if (m_life) ++m_life->destroyed[m_name];
    }
    void onResetWnd() override {
        ++resets;
        if (m_t) m_t->add(m_name + ".reset");
    }
    void onMessage(uint32_t id, engine::Ref*) override {
        if (m_t) m_t->add(m_name + ".msg(" + std::to_string(id) + ")");
        if (onMessageHook) onMessageHook(this, id);
    }
    void onAnimationComplette() override {
        if (m_t) m_t->add(m_name + ".animationDone");
    }
    int resets = 0;
    std::function<void(ProbeWindowEx*, uint32_t)> onMessageHook;

private:
    ProbeWindowEx(testsupport::Transcript* t, Life* life, std::string name) : m_t(t), m_life(life), m_name(std::move(name)) {}
    testsupport::Transcript* m_t;
    Life* m_life;
    std::string m_name;
};

// A running scene with the loaders and the toolkit's shipped layouts; the role at level 11 (no
// tutorial) unless a test lowers it. Every singleton the toolkit touches goes before the leak count.
class UIFixture : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        QZ_GameLoaders::registerAll();
        ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", resourceRoot()));
        QZ_RoleData::getInstance()->setLevel(11);
    }
    void TearDown() override {
        if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) s->removeAllChildren();
        step();
        QZ_Message::purge();
        GameWndManager::destroyInstance();
        QZ_TutorialManager::destroyInstance();
        QZ_AchievementManager::destroyInstance();
        ItemManager::destroyInstance();
        QZ_GerManager::destroyInstance();
        QZ_DescriptionCommonTable::destroyInstance();
        QZ_RoleData::destroyInstance();
        WidgetSceneFixture::TearDown();
    }
    engine::Scene* scene() const { return m_scene; }
    engine::Size win() const { return engine::Director::getInstance()->getWinSize(); }
    // The running scene's children in their list order, as names of probes ("?" for others).
    std::string order(engine::Node* parent) const {
        std::string out;
        for (engine::Ref* r : *parent->getChildren()) {
            if (!out.empty()) out += ' ';
            if (auto* p = dynamic_cast<ProbeWindow*>(r))
                out += p->name();
            else
                out += "?";
        }
        return out;
    }
    ProbeWindow* window(const std::string& name) { return ProbeWindow::create(&m_t, &m_life, name); }

    Life m_life;
};

}  // namespace uitest
