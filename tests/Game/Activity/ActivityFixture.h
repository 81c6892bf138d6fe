// Shared set-up of the activity tests: the game's screen fixture (wire, scene, shipped layouts)
// with the language texts these managers show, and the server clock.
#pragma once

#include <cstdint>
#include <string>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"
#include "support/ActivityData.h"
#include "support/GameScreenFixture.h"
#include "support/WireHarness.h"
#include "support/Prompts.h"

namespace activitytest {

// The numbers of the requests sent so far but the heartbeat, in order, each followed by a space.
inline std::string sentGameRequests(const testsupport::WireHarness& wire) {
    std::string out;
    for (const testsupport::WireRequest& r : wire.sent())
        if (r.number != 10013) out += std::to_string(r.number) + " ";
    return out;
}

class ActivityFixture : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Every text is "T" and its key; the formats show their values between bars.
        std::string lines;
        for (const char* key : {"30000762", "10000555", "10000556", "10000557", "10000558", "10000030", "30000340",
                                "60000261", "70000031", "10000445", "10000446"})
            lines += std::string(key) + "=T" + key + "\n";
        loadTexts(lines + "10000412=%d|%d|%d|%d\n10000424=A%d\n10000425=B%d\n10000426=C%d\n");
    }
    // A reply or push through the wire harness, handled by the next frame (its manager registered).
    void push(const testsupport::WireFrame& frame) {
        wire().inject(frame.bytes());
        step();
    }
    void serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }
    bool prompted(const std::string& line) const { return testsupport::promptedLine(line); }
    // The window pushed on a plain window on the scene, as callers push popups, and a frame run.
    template <class T>
    T* open(T* window) {
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base);
        base->pushLayer(window, false);
        step();
        return window;
    }
};

}  // namespace activitytest
