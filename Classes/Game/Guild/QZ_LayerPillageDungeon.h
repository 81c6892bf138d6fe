// The guild's garrison chapter: its dungeons in order, then the chapter reward; the current
// dungeon is fought from its row and the reward collected from the last.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Guild/PillageRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_DungeonData;
class QZ_ExplorerData;
class SerBuffer;
class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_station_chapter1.ccbi" (type 15). Cells are the campaign's dungeon row
// (tag 103) and chapter reward row (tag 1). Registers delegates 12, 13 and 14. Automatic
// scrolls are kept inside the list's scroll range and are started after the reload (which goes to
// the start).
class QZ_LayerPillageDungeon : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public TableViewDataSource,
                               public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_chapter1.ccbi";
    static constexpr uint8_t kType = 15;
    static constexpr int kDungeonTag = 103;
    static constexpr int kRewardTag = 1;
    static constexpr int kLiftedTag = 1021;
    static constexpr float kScroll = 0.5f;

    static QZ_LayerPillageDungeon* create(QZ_ExplorerData* chapter, uint8_t type);
    QZ_LayerPillageDungeon();
    ~QZ_LayerPillageDungeon() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(QZ_ExplorerData* chapter, uint8_t type);
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    virtual void onGoBattle(QZ_DungeonData* dungeon);
    void onRewardClick(engine::Ref* sender);
    void downinfoClose(engine::Ref* sender);
    void onNextPageClick(engine::Ref*) {}
    void onSweepClick(engine::Ref*) {}
    bool onGetNowPlayClick() const { return m_ready; }

    QZ_ExplorerData* getChapterData() const { return m_chapter; }
    void setChapterData(QZ_ExplorerData* chapter);
    uint8_t getType() const { return m_type; }
    void setType(uint8_t type) { m_type = type; }
    uint32_t getCurrentDungeon() const { return m_currentDungeon; }
    TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_cells; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    // The start offset for a current dungeon at index i: (0, (i - cells + 2) x h) for i >= 2.
    static engine::Point startOffset(int index, unsigned cells, float cellHeight);

private:
    // Copies the first chapter's dungeons; the current dungeon and its index (-1 for none).
    int readChapter();
    void markReady(float dt);
    void liftAfterScroll(float dt);
    void liftTagged();
    engine::Point withinRange(const engine::Point& offset) const;

    QZ_ExplorerData* m_chapter = nullptr;  // retained
    uint8_t m_type = kType;
    std::vector<pillageDungeon> m_dungeons;
    unsigned m_cells = 0;
    uint32_t m_currentDungeon = 0;
    engine::Size m_cellSize;
    int m_level = 0;
    uint64_t m_exp = 0;
    int m_discovery = 0;
    int m_energy = 0;
    float m_scrolled = 0;
    bool m_ready = false;
    TableView* m_table = nullptr;
    engine::LabelTTF* text_title = nullptr;
    engine::LabelTTF* chapterText = nullptr;
    engine::Node* scrollsize = nullptr;
};
