// The guild list of a player without a guild: ten guilds a page, a search box and founding.
#pragma once

#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class EditBox;
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_01.ccbi"; each row a QZ_NodeGuildAskNumber of the guild
// manager's browse list. Pulling the list past its end by more than half a row asks for the ten
// guilds after the largest rank shown, past its top for the first ten (only while not dragged,
// before any search and outside a reload). A founding or an approved application answered while
// the list is open puts the guild hub in its place. Registered for 13208, 13214, 13218, 13220 and
// 13240 while it lives, for 13206 from a page request to its reply; leaving forgets the list's
// start rank.
class QZ_LayerGuild : public QZ_LayerWindow,
                      public engine::SelectorResolver,
                      public engine::EditBoxDelegate,
                      public TableViewDataSource,
                      public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_01.ccbi";

    static QZ_LayerGuild* create(kmGuildPage page);
    QZ_LayerGuild();
    ~QZ_LayerGuild() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    void onCloseClick(engine::Ref* sender);
    void OnCreateClicked(engine::Ref* sender);
    void OnSearchClicked(engine::Ref* sender);
    void OnSelectSystem(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    kmGuildPage getPage() const { return m_page; }
    TableView* getTable() const { return m_table; }
    bool hasSearched() const { return m_searched; }

private:
    using QZ_LayerWindow::init;
    bool init(kmGuildPage page);
    void reload();
    // The start rank that a scroll to y asks for, or -1.
    int pageStartFor(float y) const;
    void askPage(uint16_t start);

    kmGuildPage m_page = kmGuildPageList;
    engine::Size m_rowSize;
    unsigned m_rows = 0;
    bool m_searched = false;
    bool m_reloading = false;
    TableView* m_table = nullptr;  // a child of "TeamList"

    engine::Node* creat = nullptr;
    engine::Node* m_pNodeHasnotTeam = nullptr;
    engine::Node* m_pNodeHasTeam = nullptr;
    engine::Node* TeamList = nullptr;
    engine::LabelTTF* m_pGuildRank = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pGuildLevel = nullptr;
    engine::LabelTTF* m_pGuildOwnerName = nullptr;
    engine::LabelTTF* m_pGuildMember = nullptr;
    engine::EditBox* ChangeOfAccount = nullptr;
};
