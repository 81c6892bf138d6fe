// Fixture for game screens and helpers: a running scene over a temp resource root holding the
// shipped layouts, the game's loaders, plus the game data they read (language texts, description
// tables, item and general templates, server time).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/WidgetSceneFixture.h"

namespace testsupport {

// SetUp and TearDown drop the managers and tables the game data goes into (so the leak check
// counts only what the test made), around the widget scene fixture's own.
class GameDataFixture : public WidgetSceneFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    static void dropGameData();

    // Adds language texts (key, value).
    void texts(const std::vector<std::pair<std::string, std::string>>& entries);
    // Writes the description tables read through QZ_GameInfo / QZ_DescriptionCommonTable:
    // "quality.xml" rows (star -> r, g, b), "gameinfo.xml" texts (id -> text) and
    // "background_music.xml" sounds (id -> filepath).
    struct Quality {
        int star;
        int r, g, b;
    };
    void descriptionTables(const std::vector<Quality>& quality,
                           const std::vector<std::pair<int, std::string>>& gameinfo = {},
                           const std::vector<std::pair<int, std::string>>& sounds = {});
    void itemTemplete(uint16_t id, const std::string& name, uint8_t type = 1, uint8_t star = 1,
                      const std::string& icon = "");
    void gerTemplete(uint16_t id, const std::string& name, uint8_t star = 1, const std::string& face = "");
    // The server clock of the socket client's heartbeat.
    void serverTime(uint32_t seconds);

private:
    std::string m_generalRows;
};

}  // namespace testsupport
