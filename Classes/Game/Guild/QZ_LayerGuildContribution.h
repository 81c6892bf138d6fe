// The contribution screen: the guild's level and experience, seven ways to contribute, the log.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_GuildContributionLogTemplete;
class ScrollViewEX;
class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_conmand.ccbi"; the strip of the seven kinds,
// "ccbfiles/obj_coalitonconmadn_lvup.ccbi", is read into the same owner and scrolls sideways
// (a press that ends a drag of the strip contributes nothing). Kind k (0 to 6) is contribution
// type 1001 + k. Pushed in the hub's place. Registered for 13220, 13233, 13237, 13238, 13243 and
// 13255 while it lives.
class QZ_LayerGuildContribution : public QZ_LayerWindow,
                                  public engine::SelectorResolver,
                                  public TableViewDataSource,
                                  public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_conmand.ccbi";
    static constexpr const char* kStripLayout = "ccbfiles/obj_coalitonconmadn_lvup.ccbi";
    static constexpr int kKinds = GuildIds::kContributionKinds;
    // The five labels of a kind: cost, reputation, experience, wallet, military supply.
    static constexpr int kLabels = 5;
    static constexpr float kLogRowHeight = 30;

    static QZ_LayerGuildContribution* create();
    QZ_LayerGuildContribution();
    ~QZ_LayerGuildContribution() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    void tableCellTouched(TableView*, TableViewCell*) override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;

    void onLowContributionClicked(engine::Ref* sender, unsigned int controlEvent);
    void onMediumContributionClicked(engine::Ref* sender, unsigned int controlEvent);
    void onHighContributionClicked(engine::Ref* sender, unsigned int controlEvent);
    void onHighContribution1Clicked(engine::Ref* sender, unsigned int controlEvent);
    void onHighContribution2Clicked(engine::Ref* sender, unsigned int controlEvent);
    void onHighContribution3Clicked(engine::Ref* sender, unsigned int controlEvent);
    void onHighContribution4Clicked(engine::Ref* sender, unsigned int controlEvent);
    void onCloseClicked(engine::Ref* sender, unsigned int controlEvent);
    void onServerMsgRecv(engine::Node* node, void* response);

    // A contribution of that type, as a press of its kind's button does it.
    void onContributionClicked(uint16_t type);
    // The markup of a log row.
    static std::string logText(const QZ_GuildContributionLogTemplete* entry);
    ScrollViewEX* getStrip() const { return m_strip; }
    TableView* getLogTable() const { return m_logTable; }
    engine::LabelTTF* getLabel(int kind, int field) const { return m_kindLabels[kind][field]; }

private:
    void drawLevel();
    void drawKinds();
    void reloadLog();

    ScrollViewEX* m_strip = nullptr;   // a child of "m_pScrolledCommand"
    TableView* m_logTable = nullptr;   // a child of "m_pScrolledMessage"
    unsigned m_logRows = 0;
    engine::Size m_logCellSize;

    engine::LabelTTF* m_pGuildLevel = nullptr;
    engine::LabelTTF* m_pGuildContribution = nullptr;
    engine::Node* m_pScrolledCommand = nullptr;
    engine::Node* cellSize = nullptr;
    engine::Node* m_pScrolledMessage = nullptr;
    engine::LabelTTF* m_kindLabels[kKinds][kLabels] = {};
};
