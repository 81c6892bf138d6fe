// The guild shipyard: six ship panels on a horizontal strip and the guild's build log.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class ScrollViewEX;
class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_battleship_shipyard.ccbi" and the panels "ccbfiles/obj_battleship_build.ccbi"
// (bound to this screen) in a ScrollViewEX over "m_pScrolledCommand". Slot k (1 to 6) shows row k
// of the ship table while k is below its size (row 0 is never shown); a build button past the
// table does nothing. Registered for 13220, 16405 and 16409; closes when the player leaves the
// guild.
class QZ_LayerShipyard : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_shipyard.ccbi";
    static constexpr const char* kPanelLayout = "ccbfiles/obj_battleship_build.ccbi";
    static constexpr int kSlots = 6;

    static QZ_LayerShipyard* create();
    QZ_LayerShipyard();
    ~QZ_LayerShipyard() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onBuildClick(int k);
    void onBuildClick1(engine::Ref*, unsigned int) { onBuildClick(1); }
    void onBuildClick2(engine::Ref*, unsigned int) { onBuildClick(2); }
    void onBuildClick3(engine::Ref*, unsigned int) { onBuildClick(3); }
    void onBuildClick4(engine::Ref*, unsigned int) { onBuildClick(4); }
    void onBuildClick5(engine::Ref*, unsigned int) { onBuildClick(5); }
    void onBuildClick6(engine::Ref*, unsigned int) { onBuildClick(6); }
    void onServerMsgRecv(engine::Node* node, void* response);

    ScrollViewEX* getStrip() const { return m_strip; }
    TableView* getLogTable() const { return m_logTable; }

private:
    unsigned m_logCount = 0;
    engine::Size m_logCellSize;
    ScrollViewEX* m_strip = nullptr;
    TableView* m_logTable = nullptr;
    engine::Node* m_pScrolledCommand = nullptr;
    engine::Node* m_pScrolledMessage = nullptr;
    engine::Node* cellSize = nullptr;
    engine::LabelTTF* m_pShipBuild[kSlots] = {};
    engine::LabelTTF* m_pShipExp[kSlots] = {};
    engine::LabelTTF* m_pShipSpeed[kSlots] = {};
    engine::LabelTTF* m_pShipHealth[kSlots] = {};
    engine::LabelTTF* m_pShipAttack[kSlots] = {};
    ButtonWithFX* m_pButton[kSlots] = {};
};
