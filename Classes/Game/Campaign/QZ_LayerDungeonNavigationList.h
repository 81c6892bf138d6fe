// A vertical list of navigation rows over the chapters (kind 17) or the current encounters (18).
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Sprite;
}

// Layout "obj_dungeon_navigation_bg" at z-order 1; five rows fill "m_pScoller". Touches at 0,
// swallowed, all declined by the layer so the table takes them. The chapter list colours its
// arrows by the scroll position; the encounter list hides them.
class QZ_LayerDungeonNavigationList : public engine::Layer,
                                      public engine::MemberAssigner,
                                      public engine::SelectorResolver,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
public:
    static constexpr int kChapters = 17;
    static constexpr int kEncounters = 18;
    static constexpr int kRowTag = 1;

    static QZ_LayerDungeonNavigationList* create(int kind);
    ~QZ_LayerDungeonNavigationList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    int getType() const { return m_type; }
    void setType(int kind) { m_type = kind; }
    void createTabeView();
    void setIsCanTouch(bool can);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    TableView* getTable() const { return m_table; }
    engine::Sprite* getSpriteUp() const { return m_pSpriteUp; }
    engine::Sprite* getSpriteDown() const { return m_pSpriteDown; }

protected:
    QZ_LayerDungeonNavigationList() = default;
    bool initWithKind(int kind);

private:
    int m_type = 0;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScoller = nullptr;
    engine::Sprite* m_pSpriteUp = nullptr;
    engine::Sprite* m_pSpriteDown = nullptr;
};
