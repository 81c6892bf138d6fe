// Shared set-up of the guild tests: a temp resource tree (tables written per test), the wire
// harness, language texts, and every manager the guild code touches torn down after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "support/EngineFixture.h"
#include "support/GuildSample.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WireHarness.h"

namespace guildtest {

// The member and own-guild blocks as the server writes them.
using Member = testsupport::GuildMember;
using OwnGuild = testsupport::OwnGuild;

class GuildFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
    testsupport::WireHarness& wire() { return *m_wire; }
    // Runs frames until every injected message has been handled.
    void deliver();
    void serverTime(uint32_t seconds);
    // A running scene whose message boxes have their shipped layout, and a press on a box's button.
    engine::Scene* runSceneWithBoxes();
    void pressBoxButton(bool first);
    void playerId(uint32_t uid);
    // What the message service showed, one call a line (its removals left out); and forgetting it.
    std::string prompts() const;
    // How often the handlers removed the message boxes themselves.
    int removals() const;
    void clearPrompts();
    // The numbers of the requests sent since the last clearSent, in order.
    std::vector<uint16_t> sentNumbers() const;

    // Writers of the wire blocks.
    static void writeMember(testsupport::WireFrame& f, const Member& m);
    static void writeOwnGuild(testsupport::WireFrame& f, const OwnGuild& g);
    // The own guild through the push 13243.
    void pushOwnGuild(const OwnGuild& g);

    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LogCapture logs;

private:
    std::unique_ptr<testsupport::WireHarness> m_wire;
};

}  // namespace guildtest
