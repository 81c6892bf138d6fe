// Set-up of the guild screen tests: the shipped layouts, texts that read as their keys, the wire,
// a running scene with a window to push screens on, and the player's guild of GuildSample.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "support/GameScreenFixture.h"
#include "support/GuildSample.h"

class QZ_LayerWindow;
namespace engine {
class Node;
class Scene;
}

namespace guildtest {

// A fight record that must not be played, and the log line that says why.
struct UnplayableRecord {
    const char* name;
    std::vector<uint8_t> body;
    const char* line;
};
// One cut short, one without fighters.
std::vector<UnplayableRecord> unplayableRecords();

class GuildScreenFixture : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
    // The window pushed on a plain window on the running scene, as callers push screens.
    template <class T>
    T* open(T* window) {
        pushOnHost(window);
        return window;
    }
    void pushOnHost(QZ_LayerWindow* window);
    QZ_LayerWindow* host() const { return m_host; }
    // Runs frames until every injected message has been handled.
    void deliver();
    // Request numbers since the last clearSent (the heartbeat left out).
    std::vector<uint16_t> sentNumbers() const;
    // The window of that class on the running scene, or none.
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(findBy([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }
    // The node of that layout member name below root (root included), or none.
    static engine::Node* named(engine::Node* root, const std::string& name);
    template <class T>
    static T* named(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(named(root, name));
    }
    // Presses the node's centre through the touch dispatcher (began, a frame, ended).
    void press(engine::Node* node);
    void serverTime(uint32_t seconds);
    void experienceTable(const std::vector<std::pair<int, int>>& levels);

private:
    engine::Node* findBy(bool (*match)(engine::Node*)) const;
    QZ_LayerWindow* m_host = nullptr;
};

}  // namespace guildtest
