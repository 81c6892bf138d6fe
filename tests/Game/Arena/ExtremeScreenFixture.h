// Shared set-up of the extreme challenge's main screen and win-box tests: the info reply, the
// main screen on the scene and label/visibility look-ups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace arenatest {

// Base for tests that need the extreme challenge's main screen with a chosen server state. SetUp()
// creates the data manager, loads a two-box table and drops whatever was sent or prompted so far,
// so counts in a test begin at zero. A test fills an Info, hands it to info(), which pushes it as
// the 16802 reply, and calls open(); another info() call refreshes a screen that is already open.
class ExtremeScreenTest : public ArenaTest {
protected:
    struct Box {
        uint16_t id;
        uint8_t pos;
        uint32_t time = 0;
        uint32_t duration = 7200;
    };
    // The defaults are a quiet state: three of five stars, no free box, and times that lie after
    // kNow, so no count-down has ended.
    struct Info {
        uint16_t score = 250;
        std::vector<Box> boxes;
        uint8_t freeCount = 0;
        uint32_t freeTime = kNow + 60;
        uint8_t isDraw = 1;
        uint8_t stars = 3;
        uint32_t starTime = kNow + 30;
        uint8_t need = 5;
        uint32_t endTime = kNow + 86400;
    };

    void SetUp() override {
        ArenaTest::SetUp();
        QZ_DataExtreme::getInstance();  // registered first, as the loading makes it
        writeTable("xml/winBoxInfo.xml",
                   "<root><box><type>24501</type><name>Low</name><badge>b</badge>"
                   "<rewardid1>1</rewardid1><rewardnum1>Coins</rewardnum1>"
                   "<rewardid2>3</rewardid2><rewardnum2>Gems</rewardnum2></box>"
                   "<box><type>24502</type><name>Mid</name><badge>b</badge>"
                   "<rewardid1>0</rewardid1><rewardnum1>None</rewardnum1>"
                   "<rewardid2>2</rewardid2><rewardnum2>Scroll</rewardnum2></box></root>");
        QZ_DataExtreme::getInstance()->reloadTables();
        wire().clearSent();
        clearPrompts();
    }
    void info(const Info& in) {
        testsupport::WireFrame f = wire().reply(16802);
        f.u8(0).u16(in.score).u8(1).u16(static_cast<uint16_t>(in.boxes.size()));
        // The count sent before comes from the same vector, so it agrees with the records; the
        // fields must keep this order, as nothing on the wire names them.
        for (const Box& b : in.boxes) f.u16(b.id).u8(0).u8(b.pos).u32(b.time).u32(b.duration);
        f.u8(in.freeCount).u32(in.freeTime).u8(in.isDraw).u8(in.stars).u32(in.starTime).u8(in.need).u32(in.endTime);
        f.push();
        step();
    }
    // The main screen on the scene, refreshed.
    QZ_LayerExtremeMain* open() {
        QZ_LayerExtremeMain* screen = QZ_LayerExtremeMain::create();
        EXPECT_NE(screen, nullptr);
        if (screen) scene()->addChild(screen);
        step();
        return screen;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        // A node that is missing or not a label gives a marker text, which stays distinct from an
        // empty label.
        return label ? label->getString() : "<none>";
    }
    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    // The bytes of the requests of that number, in order.
    std::vector<std::vector<uint8_t>> bodies(uint16_t number) const {
        std::vector<std::vector<uint8_t>> out;
        // wire() is not const, so the cast lets a const method read the requests.
        for (const auto& r : const_cast<ExtremeScreenTest*>(this)->wire().sent(number)) out.push_back(r.body);
        return out;
    }
};

}  // namespace arenatest
