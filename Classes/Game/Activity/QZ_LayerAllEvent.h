// The all-events hub: a row of activity buttons over a horizontal pager of activity pages, either
// the client-screen pages of one activity group or the pages of the server's money events.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_main_event_0.ccbi" (m_pNodeNaveigation, m_pNodeShow, m_pNodeScroller, the
// three currency labels). The pager's container holds the pages tagged with their page index; in
// static mode page tags map to activity keys (addStaticWindow), in money-event mode each page is a
// QZ_LayerEventDetail built when first reached with its units. The hub takes every touch inside
// m_pNodeShow (priority 0, not swallowing) and routes it: the first move decides whether the drag
// is the pager's (horizontal) or the page's own scroll part's. Pages find the hub above them
// (EventHub) to push their popups on it.
class QZ_LayerAllEvent : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static QZ_LayerAllEvent* create(int type = 0, bool moneyEvents = false);
    QZ_LayerAllEvent();
    ~QZ_LayerAllEvent() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Adds an activity's page under its key (static mode).
    void addStaticWindow(QZ_LayerWindow* window, const std::string& key);
    // Static mode: an activity position; money-event mode: a page index.
    void changeSubLayer(int index);
    void moveTable(int index);
    void cs_activity_get_list();
    void cs_activity_info(int activityID);
    // Marks the navigation button of the index dirty (its badge refreshes).
    void refreshSelectByIndex(int index);
    void onResetWnd() override;
    void resetAllShowPage(bool onlyCurrent);
    void updateCell();

    int getActivityPosByName(const std::string& key) const;  // page tag, -1
    int getStaticIndexByPos(int tag) const;                  // activity position, -1
    int getPosByStaticIndex(int position) const;              // page tag, -1
    int getCoinIndex() const;
    int getIndex() const { return m_nIndex; }
    int getPageCount() const { return m_pageCount; }
    int getStaticCount() const { return m_staticCount; }
    bool isMoneyMode() const { return m_money; }
    bool isMoving() const { return m_moving; }
    bool isHorizontalDrag() const { return m_horizontal; }
    engine::ScrollView* getPager() const { return m_pager; }
    engine::Node* getContainer() const { return m_container; }
    TableView* getNavigation() const { return m_table; }
    engine::ScrollView* getInnerScroll() const { return m_innerScroll; }
    // The keys of the static pages in page order.
    std::vector<std::string> getStaticKeys() const;

    // The page a release turns to: container x, page width, current index, whether the pager has
    // come to rest, page count (the result clamped to it).
    static int snapTarget(float x, float pageWidth, int index, bool atRest, int count);
    // The navigation row's x offset that shows the selected button second.
    static float navigationOffset(float viewWidth, float cellWidth, int count, int index);

    void onTeamClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    using QZ_LayerWindow::init;
    bool init(int type, bool moneyEvents);
    void newList();
    void showCurrencies();
    void changeSelectByIndex();
    int eventCount() const;
    // The navigation cell's button at the index, or none.
    engine::Node* buttonAt(int index) const;

    bool m_money = false;
    int m_nNowType = 0;
    int m_staticCount = 0;
    int m_pageCount = 0;
    int m_cellCount = 0;
    int m_nIndex = 0;
    int m_prevIndex = 0;
    int m_iCoinIndex = 0;
    int m_pendingActivity = -1;
    std::map<int, std::string> m_tagToKey;
    std::map<std::string, int> m_keyToTag;
    engine::Size m_pageSize;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;          // child of m_pNodeNaveigation
    engine::ScrollView* m_pager = nullptr;  // child of m_pNodeScroller
    engine::Node* m_container = nullptr;   // retained
    engine::ScrollView* m_innerScroll = nullptr;  // the current page's own scroll part
    bool m_horizontal = false;
    bool m_moved = false;
    bool m_moving = false;

    engine::Node* m_pNodeNaveigation = nullptr;
    engine::Node* m_pNodeShow = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pGold = nullptr;
    engine::LabelTTF* m_pReputation = nullptr;
};
