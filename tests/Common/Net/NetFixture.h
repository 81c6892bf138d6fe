// Shared set-up of the socket tests: a manual clock, short socket waits, a clean connection.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace nettest {

// Owners of registrations in the tests: each call appends "name:number" to a shared transcript.
class Recorder : public engine::Ref {
public:
    Recorder(std::string name, std::string* transcript) : m_name(std::move(name)), m_transcript(transcript) {}
    void onMsg(engine::Node*, void* data) {
        auto* response = static_cast<SocketResponse*>(data);
        uint16_t number = 0;
        response->startReading(number);
        if (!m_transcript->empty()) *m_transcript += ' ';
        *m_transcript += m_name + ":" + std::to_string(number);
        ++calls;
        if (onCall) onCall(response);
    }
    int calls = 0;
    std::function<void(SocketResponse*)> onCall;

private:
    std::string m_name;
    std::string* m_transcript;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetEngine();
        m_frames = std::make_unique<testsupport::FrameDriver>();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        m_frames->step();
        SocketSettings fast;
        fast.connectPauseMs = 0;
        fast.addressRetryMs = 50;
        fast.receiveTimeoutMs = 100;
        conn().setSettings(fast);
        setAddress("", 0);
        conn().setServerIP6("");
        conn().setServerPort6(0);
        QZ_Message::sharedQZ_Message()->clearCalls();
    }
    void TearDown() override {
        SocketClient::destroyInstance();
        EXPECT_TRUE(conn().waitForThreadsEnded(5000));
        testsupport::resetEngine();
        m_frames.reset();
        conn().setSettings(SocketSettings());
        conn().setConnected(false);
        QZ_Message::purge();
    }

    static SocketConnection& conn() { return SocketConnection::get(); }
    // The client first: a new one starts without a server.
    static void setAddress(const std::string& ip, int port) {
        SocketClient::getInstance();
        conn().setServerIP(ip);
        conn().setServerPort(port);
    }

    // Director frames on the manual clock (the queue, then the scheduler: both dispatch tiers
    // while resumed and the heartbeat).
    void step(int frames = 1, float dt = 1.0f / 60.0f) { m_frames->step(frames, dt); }
    engine::ManualClock& clock() { return m_frames->clock(); }

    // Steps frames until cond holds, waiting on the socket threads' activity between frames.
    bool stepUntil(const std::function<bool()>& cond, int timeoutMs = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            unsigned seen = conn().activity();
            step();
            if (cond()) return true;
            conn().waitForActivity(seen, 20);
        }
        return cond();
    }

    // A request with its head, as data managers build one (check value advanced).
    static void sendRequest(uint16_t number, const std::function<void(SerBuffer&)>& fields = nullptr) {
        SocketClient* client = SocketClient::getInstance();
        SocketRequest* r = client->newRequest(number);
        if (fields) fields(*r->getBuffer());
        client->sendRequest(r);
    }

    testsupport::LogCapture logs;
    engine::Scene* scene = nullptr;

private:
    std::unique_ptr<testsupport::FrameDriver> m_frames;
};

}  // namespace nettest
