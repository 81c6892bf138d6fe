// The cross-server guild-fight ranking: the own guild on top, then the ranked guilds.
#pragma once

#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Array;
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_01.ccbi" (the guild list's, its own-guild panel shown); the
// row layout "ccbfiles/obj_coalition_unit_05.ccbi" is read only for its "nodeSize". Shows the
// rankers (QZ_FamilyFight_Ranker) it is given, in their order, and sends nothing.
class QZ_LayerGuidRankList : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_01.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_coalition_unit_05.ccbi";

    static QZ_LayerGuidRankList* create(engine::Array* rankers);
    ~QZ_LayerGuidRankList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    engine::Array* getRankers() const { return m_rankers; }

private:
    using QZ_LayerWindow::init;
    bool init(engine::Array* rankers);

    engine::Array* m_rankers = nullptr;  // retained
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of "TeamList"
    engine::Node* TeamList = nullptr;
    engine::Node* m_pNodeHasTeam = nullptr;
    engine::Node* m_pNodeHasnotTeam = nullptr;
    engine::LabelTTF* m_pGuildServerName = nullptr;
    engine::LabelTTF* m_pGuildRank = nullptr;
    engine::LabelTTF* m_pGuildLevel = nullptr;
    engine::LabelTTF* m_pGuildOwnerName = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::Node* nodeSize = nullptr;
};
