// Shared set-up of the PvP entrance's and the arena's tests: the game-screen fixture with test
// texts, the server clock, the report text table, a running main scene when asked, and the
// replies of the ladder and the arena.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "support/GameScreenFixture.h"
#include "support/WireFrame.h"

class QZ_SceneMain;

namespace arenatest {

constexpr uint32_t kNow = 1700000000;
constexpr uint32_t kOwnID = 10001;

// One ladder entry of 10802.
struct Entry {
    uint32_t roleID;
    uint16_t rank;
    std::string name = "P";
    uint8_t rebornTitle = 0;
    std::string guild = "";
    uint8_t male = 1;
    uint8_t level = 40;
    uint64_t power = 12345;
};

// Texts: every key reads as itself but the formats, which read as a short mark and their
// conversions ("10000218" "L%d", "10000531" "KD%d", "10000071" "%d|%d|%d|%d", ...; see the .cpp).
std::string arenaTexts();

class ArenaTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;

    void serverTime(uint32_t seconds);
    // A new scene with a main scene, in place of the running one, after a frame.
    QZ_SceneMain* runMain();
    static engine::Node* runningScene();

    // 10802 with the rank and the entries.
    testsupport::WireFrame ladderList(uint16_t myRank, const std::vector<Entry>& entries);
    void pushLadderList(uint16_t myRank, const std::vector<Entry>& entries);
    // A won or lost 10805 (result 1, one fight, the record, the new rank).
    void pushLadderFight(bool won, uint16_t newRank);
    // A fight record body that the first side wins or loses.
    static std::vector<uint8_t> fightBody(bool won);
    static std::vector<uint8_t> arenaFightBody(bool won);
    static std::vector<uint8_t> emptyReward();

    // The first node of that class under the node (depth first), or none.
    template <class T>
    static T* find(engine::Node* root);
    // The first node of that class on the running scene, or none.
    template <class T>
    static T* onRunningScene();
    // The first node bound as that member (its layout name) under the node, or none.
    static engine::Node* member(engine::Node* root, const std::string& name);
    // The string of the label bound as that member under the node ("<none>" without one), and
    // whether the member is shown.
    static std::string text(engine::Node* root, const char* name);
    static bool shown(engine::Node* root, const char* name);
    // Taps the first menu item or button whose handler is that selector.
    bool press(engine::Node* root, const std::string& selector);
};

template <class T>
T* ArenaTest::find(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (T* t = find<T>(static_cast<engine::Node*>(o))) return t;
    return nullptr;
}

template <class T>
T* ArenaTest::onRunningScene() {
    return find<T>(runningScene());
}

}  // namespace arenatest
