// Shared set-up of the event dungeons' tests: the game-screen fixture with texts whose keys read as
// themselves (the formats as short marks), the server clock, tables written per test, line-up
// generals, and finding and pressing layout members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"

class GerData;
class QZ_EventData;
class QZ_EventManager;

namespace dungeontest {

// The keys the screens show read as themselves, and these formats: "70000146" and "70000151" "%s|%.2f%%", "30000614"
// "R%d", "10000782" "N%d", "70000149" and "70000150" "K%s|%d|%d", "10000816" "B%d", "10000817"
// "A%d", "10000818" "%d:%d", "30000175" "G%d", "30000177" "P%d", "80000198" "V%d|L%d", and the
// short forms "70000148" "%d万", "70000147" "%d亿", "10000581" "%.2f亿".
std::string dungeonTexts();

class DungeonTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QZ_EventManager* events();
    QZ_EventData* boss(int index);
    void serverTime(uint32_t seconds);
    void runFor(float seconds);
    // Pushes the reply and steps a frame, so every handler has run.
    void deliver(testsupport::WireFrame frame);
    // The running boss round of the record: 11202 (running, max HP, level 7, buff 10 %) and 11203.
    void runningRound(int record, uint64_t maxHp, uint64_t curHp, uint32_t rebornTime = 0);

    // A general row of "xml/general.xml" (the generals' manager made again); an item template.
    void gerTemplete(uint16_t id, const std::string& name, uint8_t star = 1);
    void itemTemplete(uint16_t id, const std::string& name, uint8_t star = 1);
    // An owned general in line-up slot index (0-5).
    GerData* lineUp(int index, uint64_t id, uint16_t type);
    // "xml/changbanpo_dungeon.xml" with one row per (id, allowed); the manager is made again.
    void changbanTable(const std::vector<std::pair<uint16_t, int>>& rows);

    // The first node of that class under the node (depth first), or none.
    template <class T>
    static T* find(engine::Node* root) {
        return testsupport::findNode<T>(root);
    }
    static engine::Node* member(engine::Node* root, const std::string& name);
    static std::string textOf(engine::Node* label);
    // Taps the first menu item or button whose handler is that selector; false when none.
    bool press(engine::Node* root, const std::string& selector);
};


}  // namespace dungeontest
