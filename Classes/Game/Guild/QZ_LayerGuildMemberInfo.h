// The guild's page of the garrison: the own station's guild and resources, the player's robbery
// and defence counters, the guild's members, and the station picture chooser.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;
namespace engine {
class LabelTTF;
class MenuItemImage;
}

// Layout "ccbfiles/gui_station_family.ccbi". Redrawn by bits on the store's delegates 2 and 6
// (picture outcome), 3 (members and own counters) and 5 (station); a member list that comes
// while the chooser is open loads when it is left.
class QZ_LayerGuildMemberInfo : public QZ_LayerWindow,
                                public engine::SelectorResolver,
                                public TableViewDataSource,
                                public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_family.ccbi";
    static constexpr int kPictures = 5;
    enum Redraw : unsigned { kStation = 1, kTable = 2, kCounters = 4, kOutcome = 8 };

    static QZ_LayerGuildMemberInfo* create();
    QZ_LayerGuildMemberInfo();
    ~QZ_LayerGuildMemberInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onClick(int n);
    void onClick1(engine::Ref*) { onClick(1); }
    void onClick2(engine::Ref*) { onClick(2); }
    void onClick3(engine::Ref*) { onClick(3); }
    void onClick4(engine::Ref*) { onClick(4); }
    void onClick5(engine::Ref*) { onClick(5); }
    void onClickComfirm(engine::Ref* sender);
    void onChangeHeaderClick(engine::Ref* sender, unsigned int event);

    bool inChooser() const { return m_chooser; }
    int getSelected() const { return m_selected; }
    TableView* getTable() const { return m_table; }
    // The 1-based place of the picture among the level-4 force row's pictures (ascending id); 1
    // when it is not among them.
    static int pictureIndexOf(uint32_t headId);

private:
    void showChooser(bool on);
    void markSelected();

    bool m_chooser = false;
    int m_selected = 1;
    uint32_t m_chosen = 0;
    uint32_t m_current = 0;
    unsigned m_redraw = kStation | kTable | kCounters;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScrollBack = nullptr;
    engine::Node* m_pGuildInfo = nullptr;
    engine::Node* m_pChangeHead = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pResources = nullptr;
    engine::LabelTTF* m_pAtcTimes = nullptr;
    engine::LabelTTF* m_pGotRes = nullptr;
    engine::LabelTTF* m_pDefTimes = nullptr;
    engine::LabelTTF* m_pSucDef = nullptr;
    engine::MenuItemImage* m_pBtn[kPictures] = {};
    engine::LabelTTF* m_pLevel[kPictures] = {};
    engine::Node* m_pActive[kPictures] = {};
};
