// Shared set-up of the chat and friend tests: a temp resource tree, the wire harness, language
// texts "T<key>", and the social managers torn down after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WireHarness.h"

namespace socialtest {

// One chat message as the server writes it.
struct Message {
    uint8_t channel = 1;
    std::string name;
    std::string text;
    uint8_t title = 0;
    uint64_t time = 0;
    uint32_t roleId = 0;
    uint8_t job = 0;
};

class SocialFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::WireHarness& wire() { return *m_wire; }
    // Runs frames until every injected message has been handled.
    void deliver();
    static void writeMessage(testsupport::WireFrame& f, const Message& m);
    void pushMessage(const Message& m);
    void ownRole(const char* name, int uid);

    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LogCapture logs;

private:
    std::unique_ptr<testsupport::WireHarness> m_wire;
};

}  // namespace socialtest
