// The general list: the main list of the player's generals and the picker of every screen that
// chooses a general.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/Geometry.h"

class GerData;
class TableView;
namespace engine {
class LabelTTF;
class MenuItemSprite;
}

// The opener's layer type decides which generals are listed, the layout (the picker form
// "ccbfiles/gui_main_generallist.ccbi" for 2, 3, 4, 7, 11, and for 1, 8, 9 when the type is 0 or
// 2; the full form "ccbfiles/gui_main_generallist1.ccbi" otherwise) and what the rows' buttons do
// (QZ_NodeGerUnit). Layer type 0 has the sale row first. The type picks the stand-up request: 0
// the main line-up, 3 the unrivaled line-up, any other the lieutenants.
//
// The list hears the stand-up replies 10408, 10453 and 15709 from construction to destruction; a
// result 1 closes it (popped off the window stack, destroyed after the frame, so the dispatch in
// progress finishes). Each refresh keeps the place: the offset saved by the last scroll is set
// again after the reload, moved by the rows the list lost since its own last refresh (each list
// counts its own rows: a picker open over the main list does not shift it).
class QZ_NodeGerList : public QZ_LayerWindow,
                       public engine::SelectorResolver,
                       public TableViewDataSource,
                       public TableViewDelegate {
public:
    // The saved offset's value for "none".
    static constexpr float kNoOffset = -32768.0f;
    // Sort orders of sortGer.
    enum SortOrder : int { kSortStar = 0, kSortRank = 1, kSortLevel = 2 };

    static QZ_NodeGerList* create(int layerType);
    static QZ_NodeGerList* create(int layerType, uint16_t filterTypeID, uint64_t filterUid);
    static QZ_NodeGerList* create(int layerType, int pos, int type);
    ~QZ_NodeGerList() override;

    void onResetWnd() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // --- the list's own operations, in their slot order
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getLayerType() const { return m_layerType; }
    virtual void setLayerType(int layerType) { m_layerType = layerType; }
    virtual int getPos() const { return m_pos; }
    virtual void setPos(int pos) { m_pos = pos; }
    virtual bool getCanTouch() const { return m_canTouch; }
    virtual void setCanTouch(bool on) { m_canTouch = on; }
    using QZ_LayerWindow::init;  // the window base's, beside this one
    virtual bool init(int layerType, int pos, int type, uint16_t filterTypeID, uint64_t filterUid);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Shows the wait box and sends the stand-up request of the list's type for the general.
    void cs_ger_standup(unsigned long long uid);
    // Refills the filtered array from the owned generals by the layer type's test.
    void reloadArray();
    // Sorts the filtered array (more than one general) by the order: line-up first, then busy on
    // a wanted mission, then the order's keys, larger first; each key is computed once per sort.
    void sortGer(int order);
    // Stops the list's timers and pops it off the window stack.
    void closeList();
    void onServerMsgRecv(engine::Node* node, void* data);

    bool isPickerForm() const { return m_pickerForm; }
    engine::Array* getGerArray() const { return m_gers; }
    unsigned getRowCount() const { return m_rowCount; }
    TableView* getTable() const { return m_table; }
    const engine::Point& getSavedOffset() const { return m_savedOffset; }
    uint16_t getFilterTypeID() const { return m_filterTypeID; }
    uint64_t getFilterUid() const { return m_filterUid; }
    // The notice value of a general row: enhance 1, plus level-up 2; a letter notice makes it 4.
    int noticeValueOf(uint64_t uid) const;
    // A bound member by its layout name, or none.
    engine::Node* getMember(const std::string& name) const;

    void onLevelUpClicked(engine::Ref*) {}
    void onQualityUpClicked(engine::Ref*) {}
    void onSoldClick(engine::Ref* sender);
    void OnClickUnion(engine::Ref* sender);
    void onGerStarClick(engine::Ref* sender);
    void onGerRankClick(engine::Ref* sender);
    void onGerLevelClick(engine::Ref* sender);
    void onListCloseClick(engine::Ref* sender, unsigned int controlEvent);

    // The reply numbers the list hears.
    static const std::vector<uint16_t>& replyNumbers();

private:
    QZ_NodeGerList() = default;
    bool passes(GerData* ger) const;
    void restoreOffset(unsigned previousCount);
    void sortBy(int order, engine::MenuItemSprite* chosen);
    bool inTeamOf(GerData* ger) const;

    int m_layerType = 0;
    int m_pos = 0;
    int m_type = 0;
    uint16_t m_filterTypeID = 0;
    uint64_t m_filterUid = 0;
    bool m_canTouch = true;
    bool m_pickerForm = false;
    engine::Array* m_gers = nullptr;  // retained, the filtered generals
    unsigned m_rowCount = 0;
    unsigned m_lastRowCount = 0;  // this list's own count at its last refresh
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of the scroll area
    std::vector<NoticeVecType> m_notices;
    std::unordered_map<uint64_t, int> m_noticeValues;
    engine::Point m_savedOffset = engine::Point(kNoOffset, 0.0f);
    bool m_reloading = false;
    std::vector<std::pair<uint64_t, GerData*>> m_sortKeys;  // scratch, kept for its capacity

    engine::LabelTTF* m_nowShowNode = nullptr;
    engine::Node* m_scrollsize = nullptr;
    engine::MenuItemSprite* m_preson = nullptr;
    engine::Node* m_nodePiece = nullptr;
    engine::Node* m_pNodeGer = nullptr;
    engine::LabelTTF* m_pGerNumber = nullptr;
    engine::Node* m_pSelectAllNode = nullptr;
    engine::LabelTTF* m_pGerLevelLabel = nullptr;
    engine::Node* m_chapterText = nullptr;
    engine::Node* m_pSelectNode = nullptr;
    engine::MenuItemSprite* m_pGerStarMenuItem = nullptr;
    engine::MenuItemSprite* m_pGerRankMenuItem = nullptr;
    engine::MenuItemSprite* m_pGerLevelMenuItem = nullptr;
};
