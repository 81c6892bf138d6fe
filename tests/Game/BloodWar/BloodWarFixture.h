// Shared set-up of the blood war's tests: the game-screen fixture with the mode's tables and
// texts, and builders of its wire structures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/WireFrame.h"

class QZ_ManagerBloodWar;
class QZ_LayerWindow;
namespace engine {
class Node;
}

namespace bwtest {

// The first node of that class in the tree, or null.
template <class T>
T* findIn(engine::Node* root);
// Every node of that class in the tree, depth first.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out);
// The running scene.
engine::Node* running();

// Field bytes in wire order (big-endian), for bodies that go inside a frame.
class Body {
public:
    Body& u8(uint8_t v);
    Body& u16(uint16_t v);
    Body& u32(uint32_t v);
    Body& u64(uint64_t v);
    Body& str(const std::string& s);
    Body& raw(const std::vector<uint8_t>& b);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

struct Ger {
    uint16_t type;
    uint64_t uid;
    std::string name = "G";
    uint16_t quality = 25;
};

struct Entry {
    uint64_t uid;
    uint16_t type = 1001;
    uint8_t group = 1;
    uint8_t pos = 1;
    uint16_t skill = 0;
};

// One fight of a series: names and generals, and its records (fight bodies; the last one won,
// those before it lost).
struct Fight {
    std::string winner = "me";
    std::string mine = "me";
    std::string other = "foe";
    std::vector<Ger> myGers;
    std::vector<Ger> otherGers;
    int records = 1;
    uint16_t myServer = 1, otherServer = 2;
    bool fighters = true;  // false: its records hold no fighters
};

struct Report {
    uint32_t id;
    std::string winner = "me";
    std::vector<Fight> fights;
};

Body gerBytes(const Ger& g);
Body gersBytes(const std::vector<Ger>& list);
Body lineUpBytes(const std::vector<Entry>& list);
// A fight record body (the first side wins when won); without fighters and actions when empty.
std::vector<uint8_t> recordBody(bool won = true, bool empty = false);
Body fightBytes(const Fight& f);
Body reportBytes(const Report& r);
// A reward block: five amounts, items (id, count), generals (type ids).
Body rewardBlock(const std::vector<uint32_t>& amounts, const std::vector<std::pair<uint16_t, uint16_t>>& items,
                 const std::vector<uint16_t>& gers);
// A series of three fights with 1, 3 and 6 generals a side; fight f (0-2) won when wins[f].
std::vector<Fight> series(const std::vector<bool>& wins);

class BloodWarTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QZ_ManagerBloodWar* war();
    // A window pushed on a plain window of the running scene, after a frame.
    template <class T>
    T* open(T* window) {
        holdWindow(window);
        return window;
    }
    // The first shown node bound to that selector under the node (its whole path shown), or null.
    static engine::Node* bySelector(engine::Node* root, const std::string& selector);
    // Taps the first shown button of that selector under the node, then steps a frame.
    bool press(engine::Node* root, const std::string& selector);
    void stepSeconds(float seconds);
    // A frame with the fields of the body, pushed, then a frame stepped.
    void push(uint16_t number, const Body& body);
    // 20204 result 1 with the compete state and lists.
    Body baseInfo(uint8_t state, const std::vector<Ger>& offered = {}, const std::vector<uint16_t>& offeredSkills = {},
                  const std::vector<Ger>& chosen = {}, const std::vector<uint16_t>& chosenSkills = {},
                  const std::vector<Entry>& lineUp = {});
    // 20260 with the states and the run's wins and losses.
    void roleState(uint8_t state, uint8_t wins = 0, uint8_t losses = 0);
    // The numbers of "NOTIFY_BW_OPEN_LAYER" posted since the last clear.
    std::vector<int> posted() const { return m_posted; }
    void clearPosted() { m_posted.clear(); }

private:
    void holdWindow(QZ_LayerWindow* window);
    std::vector<int> m_posted;
    class Observer;
    Observer* m_observer = nullptr;
};

template <class T>
T* findIn(engine::Node* root) {
    return testsupport::findNode<T>(root);
}

template <class T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (!root) return;
    if (auto* t = dynamic_cast<T*>(root)) out.push_back(t);
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren()) collect(static_cast<engine::Node*>(o), out);
}

}  // namespace bwtest
