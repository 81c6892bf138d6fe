// The mail window: the system, personal and guild tabs of the mail store as a list of mail cells
// ending with a "more" cell, the unread counters and the one-key action of a tab.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Social/QZ_MailCellCache.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class Array;
class LabelTTF;
class MenuItemImage;
}  // namespace engine
class LabelFX;
class QZ_MailSelectMore;
struct sMailCell;

// Layout "gui_main_maillist". Cells are reused by mail id: a refresh only frees their ids, a cell
// request takes the cell showing the id, else the first free one, else a new one. The cache is
// released on a switch to the system or personal tab and after a batch.
class QZ_MailMainView : public QZ_LayerWindowEx, public TableViewDataSource, public TableViewDelegate {
public:
    static QZ_MailMainView* create();
    ~QZ_MailMainView() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onInitDidFinish() override;
    void onResetWnd() override;
    void onMessage(uint32_t msgId, engine::Ref* object) override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    uint8_t getCurrentTable() const { return m_table; }
    bool getSelectAll() const { return m_selectAll; }
    engine::Array* getRewards() const { return m_rewards; }
    const std::vector<QZ_MailSubItem*>& getCellCache() const { return m_cache.cells(); }
    TableView* getTable() const { return m_tableView; }
    void clearRewards();
    // The mail's items (type 1) and generals (type 2); merged adds to an entry of the same kind and id.
    void addRewards(const sMailCell& mail, bool merged);
    // The ids the one-key action takes on the current tab (the reward list filled on tab 1).
    std::vector<uint64_t> collectBatch();

    void OnClose(engine::Ref* sender);
    void OnSelectSystem(engine::Ref* sender);
    void OnSelectPreson(engine::Ref* sender);
    void OnSelectUnion(engine::Ref* sender);
    void OnWriteNewMail(engine::Ref* sender);
    void onSelectAllClick(engine::Ref* sender);
    void onAutoGetClick(engine::Ref* sender);

protected:
    QZ_MailMainView();

private:
    void OnRequestMails();
    void refreshCounters();
    void selectTab(uint8_t tab);
    void pushRewardPopup(bool multiBox);

    uint8_t m_table = 1;
    bool m_selectAll = false;
    engine::Array* m_rewards = nullptr;  // retained RewardTempleteValue entries
    QZ_MailCellCache<QZ_MailSubItem> m_cache;
    QZ_MailSelectMore* m_more = nullptr;   // retained
    engine::Size m_cellSize;
    TableView* m_tableView = nullptr;

    LabelFX* m_pMailNumPreson = nullptr;
    LabelFX* m_pMailNumSystem = nullptr;
    LabelFX* m_pMailNumUnion = nullptr;
    engine::MenuItemImage* m_pPreson = nullptr;
    engine::MenuItemImage* m_pSystem = nullptr;
    engine::MenuItemImage* m_pUnion = nullptr;
    engine::Node* m_pPositionSign = nullptr;
    engine::Node* m_pNodeMailUnion = nullptr;
    engine::Node* m_pNodeMailPerson = nullptr;
    engine::Node* m_pNodeMailSystem = nullptr;
    engine::MenuItemImage* m_pSelectAllMenuItem = nullptr;
    engine::Node* m_pSelectAllNode = nullptr;
    engine::LabelTTF* m_pAutoGetAllLabel = nullptr;
};
