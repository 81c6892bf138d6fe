// The evolution screen: a general or a piece of equipment evolves into another type by consuming
// materials; item 21168 stands in for any missing material.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class GerData;
class ItemData;
class TableView;

namespace engine {
class ControlButton;
class LabelTTF;
class MenuItemImage;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Layout "gui_main_evolution". Tabs choose generals or items; the strip (a table view in
// "m_pScroll") lists the evolvable types, only the affordable ones while locked. The chooser lists
// hand back the object (resetGerID, resetItemID); the first evolve press opens the confirmation,
// whose confirm presses again with the confirmation flag set. Hears 10479 and 10638 (after the
// evolution data) and 16217 (gems removed: the evolve button again). A worn item taken off its
// team position for the request goes back on when the server refuses it.
class QZ_LayerEvolution : public QZ_LayerWindow,
                          public engine::SelectorResolver,
                          public TableViewDataSource,
                          public TableViewDelegate {
public:
    static QZ_LayerEvolution* create();
    ~QZ_LayerEvolution() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    // TableViewDataSource / TableViewDelegate
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual bool getIsTrueEvolut() const { return m_isTrueEvolut; }
    virtual void setIsTrueEvolut(bool v) { m_isTrueEvolut = v; }

    void resetGerID(unsigned long long uid);
    void resetItemID(uint64_t uid);
    // The strip's cell at that index was touched: activate it, centre it, show its type.
    void touchCell(int index);
    void setEvolutDetail();

    void onCloseClicked(engine::Ref* sender);
    void onGerClicked(engine::Ref* sender);
    void onItemClicked(engine::Ref* sender);
    void onLeft(engine::Ref*) {}
    void onRight(engine::Ref*) {}
    void onChooseClick(engine::Ref* sender);
    void onLockClick(engine::Ref* sender);
    void onEvolutClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);
    void whenMoveOver(engine::Ref* sender);

    // The cost of evolving an owned general or item: its first material and number; false
    // without a template with materials.
    static bool gerCost(const GerData* ger, uint16_t& material, uint16_t& number);
    static bool itemCost(const ItemData* item, uint16_t& material, uint16_t& number);
    // Held material plus held 21168 (each as the 16-bit count the check takes) reach the number.
    static bool affordable(uint16_t material, uint16_t number);

    bool isItemMode() const { return m_isItem; }
    bool isLocked() const { return m_isLock; }
    uint64_t getSelectedUID() const { return m_selectedUID; }
    int getCurrentIndex() const { return m_index; }
    bool getCannotAfford() const { return m_cannotAfford; }
    const std::vector<uint16_t>& getStrip() const { return m_strip; }
    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getLabel(const char* member) const;
    engine::Node* getCardHolder() const { return m_pIcon; }
    engine::Sprite* getSpriteCard() const { return m_pSpriteCard; }
    engine::ControlButton* getEvolutButton() const { return m_pEvolutBtn; }

private:
    QZ_LayerEvolution() = default;
    void selectTab(bool items);
    void narrowStrip();
    void showTypeName();
    bool currentCost(uint16_t& material, uint16_t& number) const;
    void showCost(uint16_t material, uint16_t number);
    void detailOfGeneral();
    void detailOfItem();
    void evolveItem();
    void onRemoveGems(engine::Ref* sender);
    void putBackTakenOff();
    void afterEvolution();
    void onDelayDirty(float dt);
    void onDelayDetail(float dt);

    bool m_isItem = false;
    uint64_t m_selectedUID = 0;
    int m_index = 0;
    int m_lastIndex = -1;
    uint8_t m_itemPos = 0;
    bool m_cannotAfford = true;
    bool m_isLock = false;
    bool m_isTrueEvolut = false;
    std::vector<uint16_t> m_strip;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // retained
    // A worn item taken off its team position for the pending request (uid 0: none).
    uint64_t m_takenOffUID = 0;
    uint8_t m_takenOffPos = 0;

    enum Tab { kTabGer, kTabItem, kTabLock, kTabs };
    engine::SpriteFrame* m_frames[kTabs][2] = {};  // retained: normal, selected

    engine::ControlButton* m_pEvolutBtn = nullptr;
    engine::LabelTTF* m_pLife = nullptr;
    engine::LabelTTF* m_pAttp = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::LabelTTF* m_pAttr1 = nullptr;
    engine::LabelTTF* m_pAttr2 = nullptr;
    engine::Node* m_pCard = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::MenuItemImage* m_pTab[kTabs] = {};  // m_pGer, m_pItem, m_pLock
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pIconSize = nullptr;
    engine::Sprite* m_pSpriteCard = nullptr;
    engine::LabelTTF* m_pLabelStoneNum = nullptr;
};
