// The popup list through which one slot is filled: equipment, treasure, reinforcement, rune or the
// evolution item.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerItemRowList.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_general_equipmentchange.ccbi": the table over "SubItemPositionSign" when the
// slot has an item at binding time, else over "SubItemPositionSign2"; the slot's item as a row in
// "equip"; the sort bar "m_pSelectNode" with its three buttons. Kinds (subType): 4 to 6 equipment,
// 7 treasures, 18 a reinforcement position (gerUID carries the position 7 to 9), 19 the
// evolution item, 20 a rune slot (runeType: the slot number, 0 any). The rows send the equip
// requests; the list closes on their replies (10612, 15309, 16905), whatever the result, after
// that dispatch. A reload goes back to the top of the table.
class QZ_LayerListEquipChange : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_general_equipmentchange.ccbi";
    enum SortKey : uint8_t { kSortStar = 0, kSortRank = 1, kSortLevel = 2 };

    static QZ_LayerListEquipChange* create(int32_t subType, uint8_t itemPos, uint64_t currentItemUID, uint64_t gerUID,
                                           uint8_t runeType);
    ~QZ_LayerListEquipChange() override;
    using QZ_LayerWindow::init;
    virtual bool init(int32_t subType, uint8_t itemPos, uint64_t currentItemUID, uint64_t gerUID, uint8_t runeType);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getSubType() const { return m_subType; }
    virtual void setSubType(int32_t v) { m_subType = v; }
    virtual uint64_t getGerUID() const { return m_gerUID; }
    virtual void setGerUID(uint64_t v) { m_gerUID = v; }
    virtual uint8_t getItemPos() const { return m_itemPos; }
    virtual void setItemPos(uint8_t v) { m_itemPos = v; }
    virtual uint8_t getRuneType() const { return m_runeType; }
    virtual void setRuneType(uint8_t v) { m_runeType = v; }
    uint64_t getCurrentItemUID() const { return m_currentItemUID; }
    uint64_t getNoticeItemUID() const { return m_noticeItemUID; }

    // Re-reads the slot, rebuilds and orders the candidates, the slot's row and the table.
    void onResetWnd() override;
    // Unworn first; then the key's order, each key larger first (0 star, 1 rank, else level).
    void sortItem(uint8_t key);

    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onItemStarClick(engine::Ref* sender, unsigned int event);
    void onItemRankClick(engine::Ref* sender, unsigned int event);
    void onItemLevelClick(engine::Ref* sender, unsigned int event);
    // 10612, 15309, 16905: the tutorial step completes, the prompts go and the list closes.
    void onServerMsgRecv(engine::Node* sender, void* data);

    engine::Node* getSortBar() const { return m_pSelectNode; }
    engine::Node* getEquipHolder() const { return m_pEquip; }
    engine::ControlButton* getSortButton(SortKey key) const;

private:
    // Registers the three replies.
    QZ_LayerListEquipChange();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;
    void readCurrentItem();
    void collectCandidates();
    // Kind 18: the slot's item out, other worn items to the end, the slot's row in "equip".
    void orderReinforcements();
    // The other kinds: the slot's item out, the recommended item first, other worn items last.
    void orderCandidates();
    void showCurrentRow(int32_t mode);
    void selectSortButton(SortKey key);
    void sortAndReload(SortKey key);

    int32_t m_subType = 0;
    uint64_t m_gerUID = 0;
    uint8_t m_itemPos = 0;
    uint8_t m_runeType = 0;
    uint64_t m_currentItemUID = 0;
    uint64_t m_noticeItemUID = 0;

    engine::Node* m_pEquip = nullptr;
    engine::ControlButton* m_pItemLevelMenuItem = nullptr;
    engine::ControlButton* m_pItemRankMenuItem = nullptr;
    engine::ControlButton* m_pItemStarMenuItem = nullptr;
    engine::Node* m_pSelectNode = nullptr;
    engine::LabelTTF* m_pItemLevelLabel = nullptr;
    engine::LabelTTF* m_pSelectTitleLabel = nullptr;
};
