// The wanted tasks: the startable and the running tasks in two tabs, the score and its bonus.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "gui_wanted_main"; rows QZ_NodeWantedBeginState (tab 1) or QZ_NodeWantedDoing (tab 2).
// Listens to 17602, 17604, 17606, 17611, 17615 and 17617, each after the wanted data manager.
class QZ_LayerWantedMain : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    static QZ_LayerWantedMain* create();
    ~QZ_LayerWantedMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void onWantedListClick(engine::Ref* sender);
    void onWantedDoingClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

    bool getIsHover() const { return m_keepOffset; }
    void setIsHover(bool keep) { m_keepOffset = keep; }
    uint8_t getTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }
    unsigned getRowCount() const { return static_cast<unsigned>(m_rows->count()); }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    QZ_LayerWantedMain();
    void onServerMsgRecv(engine::Node* node, void* data);
    void showTabFrames();

    uint8_t m_tab = 1;
    engine::Array* m_rows;  // WantedServerInfo of the tab, retained
    engine::Size m_rowSize;
    bool m_keepOffset = false;
    TableView* m_table = nullptr;
    engine::SpriteFrame* m_frames[4] = {};  // list normal, list selected, doing normal, doing selected; retained
    engine::LabelTTF* m_pLabelWantedScore = nullptr;
    engine::LabelTTF* m_pLabelPercentPlus = nullptr;
    engine::LabelTTF* m_pLabelList = nullptr;
    engine::LabelTTF* m_pLabelDoing = nullptr;
    engine::MenuItemImage* m_pItemList = nullptr;
    engine::MenuItemImage* m_pItemDoing = nullptr;
    engine::Node* m_pNodeNoWanted = nullptr;
    engine::Node* m_pNodeNoWantedDoing = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScrollBack = nullptr;
};
