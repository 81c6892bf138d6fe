// What the world war's four tab screens share: the tab type, the change of tab, the pressed tab
// button, the hosted list and the requests of the tab buttons.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Registered for its numbers from construction to destruction. A change of tab runs through a
// call action, after the message dispatch that asked for it.
class QZ_WorldWarTab : public QZ_LayerWindow,
                       public engine::SelectorResolver,
                       public TableViewDataSource,
                       public TableViewDelegate {
public:
    // Tab to change to: 1 kill rank, 2 own reports, 3 war records, 4 none.
    enum LayerType : int { kTabRank = 1, kTabReport = 2, kTabComboRank = 3, kTabNone = 4 };

    ~QZ_WorldWarTab() override;

    int getLayerType() const { return m_layerType; }
    void setLayerType(int type) { m_layerType = type; }
    // Removes every box and replaces the screen by the tab of the layer type (4: only the boxes).
    void changeLayer();
    virtual void onServerMsgRecv(engine::Node* node, void* data) = 0;

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}
    TableView* getTable() const { return m_table; }

    // The key's text with hours, minutes and seconds of max(0, end - server time).
    static std::string timeText(const char* key, uint32_t end);
    // max(0, end - server time), signed and wide.
    static int64_t secondsUntil(uint32_t end);

protected:
    explicit QZ_WorldWarTab(std::initializer_list<uint16_t> numbers);

    void listenFor(uint16_t number);
    void stopListening(uint16_t number);
    // The tab item's normal image shows its selected frame; both frames are kept.
    void pressTab(engine::MenuItemImage* tab);
    // A top-down table of the host's size (stretched to the screen) in the host.
    void buildList(engine::Node* host, const engine::Size& cellSize, unsigned rows);
    void reloadList(unsigned rows);
    // A cell holding the row (none: empty) at the cell's centre.
    TableViewCell* cellWith(TableView* table, engine::Node* row);
    // Sets the layer type and changes tab after the current dispatch.
    void changeLayerLater(int type);
    // 14624 changes to the own reports, 14626 to the war records (each unregistered first); false
    // for other numbers.
    bool changeOnRecords(uint16_t number);

    // The tab buttons' requests: the answer (14624, 14626) changes the tab.
    void askSelfRecords();
    void askWarRecords();
    void askKillRank();
    // The reset confirm box: the key's text with the gold, "30000273" resets, "30000274" closes.
    void confirmReset(const char* key);
    void onResetConfirmed(engine::Ref* sender);
    void openHelp();
    static void wait(float seconds);
    static void removeBoxes();

    static constexpr float kShortWait = 2.0f;
    static constexpr float kLongWait = 20.0f;

private:
    int m_layerType = kTabNone;
    unsigned m_rows = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of its host
    engine::SpriteFrame* m_tabFrames[2] = {};  // retained
};
