// The page of one money event inside the all-events hub: the event's name and a list whose first
// row describes the event and whose other rows are its draw units.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class LabelFX;
class QZ_MoneyEevntData;
class TableView;
namespace engine {
class Sprite;
}

// Layout "ccbfiles/obj_event_1.ccbi": m_pNodeScroller (the list's place, grown on tall
// screens), m_pEventName, m_pNode. The page holds its event (an expired event leaves the
// manager's list, not the page); its rows look theirs up by id. The hub forwards vertical drags
// to the table, whose own touches are off. Also the base of the ranking pages.
class QZ_LayerEventDetail : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static QZ_LayerEventDetail* create(int32_t activityID);
    // The event pages' tall-screen rule: the list area grows by the height beyond 480 points, the
    // header picture and the name move up with the top. Any node may be missing.
    static void fitPageToScreen(engine::Node* list, engine::Node* header, engine::Node* name);
    // The event pages' list: a top-down table of the area's size added to it, filled once, taking
    // no touches of its own (the hub drags it). None without an area.
    static TableView* addPageTable(engine::Node* area, TableViewDataSource* source, TableViewDelegate* delegate);
    ~QZ_LayerEventDetail() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getEventID() const { return m_eventID; }
    virtual void setEventID(int32_t id) { m_eventID = id; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    TableView* getTable() const { return m_table; }
    QZ_MoneyEevntData* getEvent() const { return m_event; }

protected:
    QZ_LayerEventDetail() = default;
    using QZ_LayerWindow::init;
    virtual bool init(int32_t activityID);
    void fitToScreen();

    int32_t m_eventID = 0;
    QZ_MoneyEevntData* m_event = nullptr;  // retained
    unsigned m_cellCount = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of m_pNodeScroller
    engine::Node* m_pNodeScroller = nullptr;
    LabelFX* m_pEventName = nullptr;
    engine::Sprite* m_pNode = nullptr;
};
