// The challenge-god mode's data: the god dungeons and the board's layout table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

class QZ_GodData;

// Made by the loading scene (reading "xml/chapter/chapter_10000.xml" at once) and destroyed when
// the player leaves the game; its rows never change. The mode's replies are read by the role
// (12702) and by the screens.
class QZ_GodDataManager : public QZ_ManagerSingleton<QZ_GodDataManager> {
public:
    static constexpr const char* kDungeonTable = "xml/chapter/chapter_10000.xml";
    static constexpr const char* kBoardTable = "xml/subsystem/god_list.xml";
    static constexpr int kBoardSide = 4;

    // One "Godger" of the board table: row and column 1 to 4 (pos = row * 10 + column).
    struct BoardEntry {
        uint16_t pos = 0;
        uint16_t dungeonID = 0;
        int row() const { return pos / 10; }
        int column() const { return pos % 10; }
        // 1 to 16: (column - 1) * 4 + row.
        int slot() const { return (column() - 1) * kBoardSide + row(); }
    };

    static QZ_GodDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Appends one row per "Dungeon" element; false when the file cannot be read.
    bool readFromFile(const std::string& path);
    // The first row of that id, or none (logged).
    QZ_GodData* getGodDataByDungeonID(uint16_t id) const;
    engine::Array* getGodDataArray() const { return m_rows; }

    // The board's entries in file order; a "Godger" without "pos" or "DungeonID" takes the previous
    // entry's value (0 for the first). An entry whose row or column is outside 1 to 4 is left out
    // with "File[%s] Line[%d]:Invalide index". False when the file cannot be read.
    static bool readBoard(const std::string& path, std::vector<BoardEntry>& out);

private:
    friend class QZ_ManagerSingleton<QZ_GodDataManager>;
    QZ_GodDataManager();
    ~QZ_GodDataManager() override;

    engine::Array* m_rows;  // retained
};
