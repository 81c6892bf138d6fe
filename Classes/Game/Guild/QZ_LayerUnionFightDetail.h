// A guild war fighter's history, and the attack on an enemy fighter.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionFighter;
class SerBuffer;
class TableView;
namespace engine {
class Array;
class LabelTTF;
}

// Layout "ccbfiles/gui_role_warfare.ccbi"; a vertical table over "m_pScroller" of at least three
// rows (QZ_NodeUnionFightDetailUnite, empty past the records). Owns its records and remembers the
// inspected fighter's role id, looked up in its side's list at each use (none once a new fighter
// list dropped it). Registered for 13511 and 13523; the attack is sent at most once until the
// next redraw. Closing ends the inspection.
class QZ_LayerUnionFightDetail : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public TableViewDataSource,
                                 public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_role_warfare.ccbi";
    static constexpr unsigned kLeastRows = 3;

    static QZ_LayerUnionFightDetail* create(engine::Array* records, const std::string& name);
    QZ_LayerUnionFightDetail();
    ~QZ_LayerUnionFightDetail() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    engine::Array* getRecords() const { return m_records; }
    TableView* getTable() const { return m_table; }
    bool getAttackInFlight() const { return m_attackInFlight; }

private:
    using QZ_LayerWindow::init;
    bool init(engine::Array* records, const std::string& name);
    // The inspected fighter in its side's current list, or none.
    QZ_UnionFighter* inspected() const;
    void sendAttack();
    void confirmAttack(engine::Ref* sender);
    void readAttack(SerBuffer* buffer);
    void readStars(SerBuffer* buffer);

    engine::Array* m_records = nullptr;
    uint32_t m_roleId = 0;
    bool m_attackInFlight = false;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScroller = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
};
