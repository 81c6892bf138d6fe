// What the member screen and the join-request screen share: their layout, tabs, red dots and lists.
#pragma once

#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class MenuItemImage;
class SpriteFrame;
}

// Layout "ccbfiles/gui_coalitionlist_member.ccbi": three tabs (members, requests, energy gifts),
// a list container per page, the buttons of the request and energy pages and the two red dots.
// The tabs' normal and selected pictures are taken when the layout is read: the active tab shows
// its selected picture as its normal one. The list containers are fitted to the window's height.
class GuildMemberPages : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_member.ccbi";
    static constexpr int kPages = 3;

    ~GuildMemberPages() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual bool getHasShowDetail() const { return m_hasShowDetail; }
    virtual void setHasShowDetail(bool v) { m_hasShowDetail = v; }

    void tableCellTouched(TableView*, TableViewCell*) override {}
    unsigned numberOfCellsInTableView(TableView* table) override;
    engine::Size cellSizeForTable(TableView* table) override;

    // The layout's selectors; each screen does its own with them (the base does nothing).
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual void onMemberCloseClick(engine::Ref*) {}
    virtual void onGuildMemberClicked(engine::Ref*) {}
    virtual void onGuildVerifyClicked(engine::Ref*) {}
    virtual void onActivityGetClicked(engine::Ref*) {}
    virtual void onActivityGetAllClicked(engine::Ref*) {}
    virtual void onCloseClick(engine::Ref*, unsigned int) {}
    virtual void onGuildOrderClicked(engine::Ref*, unsigned int) {}
    virtual void onGuildRefuseClicked(engine::Ref*, unsigned int) {}

    kmGuildPage getPage() const { return m_page; }
    // The list of a page, none before its first showing (and after the page was left).
    TableView* getTable(kmGuildPage page) const;
    engine::MenuItemImage* getTab(kmGuildPage page) const;

protected:
    static int slot(kmGuildPage page);
    bool readLayout();
    // Step one of a redraw: both button groups, the containers and the red dots hidden, the member
    // and request tabs enabled; then the red dots (gifts waiting; requests for an officer).
    void hideAllAndShowDots(bool logDots);
    // Every tab shows its selected picture, then all but the page's take their normal one back.
    void activateTab(kmGuildPage page);
    // The page's list over its container, made when missing, shown, with its row count and size.
    TableView* showTable(kmGuildPage page, unsigned rows, const engine::Size& cellSize);
    void removeTable(kmGuildPage page);
    // The request tab goes off for a player without an office.
    void disableRequestTabWithoutOffice();
    // The page whose list the table is, or the member page.
    kmGuildPage pageOf(TableView* table) const;

    kmGuildPage m_page = kmGuildPageMember;
    bool m_hasShowDetail = false;
    unsigned m_rows[kPages] = {};
    engine::Size m_cellSizes[kPages];
    TableView* m_tables[kPages] = {};  // children of the containers

    engine::Node* m_pContainer[kPages] = {};  // "NumbersTabNode", "checkTabNode", "ActivityTabNode"
    engine::MenuItemImage* m_pTab[kPages] = {};  // "TeamNumber", "TeamCheckNumber", "m_pGuildActivityNumber"
    engine::Node* m_pCheckNode = nullptr;
    engine::Node* m_pActivityNode = nullptr;
    engine::Node* m_pWarningActivity = nullptr;
    engine::Node* m_pWarningVerify = nullptr;
    engine::SpriteFrame* m_normalFrames[kPages] = {};    // retained
    engine::SpriteFrame* m_selectedFrames[kPages] = {};  // retained
};
