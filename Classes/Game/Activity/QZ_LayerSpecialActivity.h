// The special-activity screen: the money events named "spec_", one row per draw unit, under
// three tabs (charge events, the other events, what can be collected now).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Activity/SpecialActivityIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_main_special.ccbi": m_pNodeScroll (the list area), m_pTime, m_pCharge,
// the tabs m_pMenuCharge, m_pMenuChange, m_pCanReward; selectors onCloseClick, onChargeActClick,
// onChangeActClick, onCanRewardClick. Charge events are types 2, 3 and 4. Rows hold ids only and
// look their event up when drawn. When the events end, a box closes the screen and the list is
// asked for once.
class QZ_LayerSpecialActivity : public QZ_LayerWindow,
                                public engine::SelectorResolver,
                                public TableViewDataSource,
                                public TableViewDelegate {
public:
    using Row = std::pair<uint16_t, uint16_t>;  // activity id, draw id
    static constexpr const char* kLayout = "ccbfiles/gui_main_special.ccbi";

    static QZ_LayerSpecialActivity* create();
    ~QZ_LayerSpecialActivity() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tick(float dt);
    void onCloseClick(engine::Ref* sender = nullptr);
    void onChargeActClick(engine::Ref* sender = nullptr);
    void onChangeActClick(engine::Ref* sender = nullptr);
    void onCanRewardClick(engine::Ref* sender = nullptr);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return static_cast<unsigned>(m_rows.size()); }
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The rows of a tab, from the manager's special list.
    static std::vector<Row> rowsOf(short mode);
    static bool isChargeType(int type) { return type >= 2 && type <= 4; }

    short getMode() const { return m_mode; }
    const std::vector<Row>& getRows() const { return m_rows; }
    TableView* getTable() const { return m_table; }
    int32_t getEndTime() const { return m_endTime; }

private:
    QZ_LayerSpecialActivity() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void selectTab(short mode);

    short m_mode = SpecialActivityIds::kNone;
    int32_t m_endTime = 0;
    uint32_t m_charge = 0;
    std::vector<Row> m_rows;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_pNodeScroll
    engine::Node* m_pNodeScroll = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pCharge = nullptr;
    engine::MenuItemImage* m_pTabs[SpecialActivityIds::kTabs] = {};  // by mode
    engine::SpriteFrame* m_frames[SpecialActivityIds::kTabs][2] = {};  // normal, selected; retained
};
