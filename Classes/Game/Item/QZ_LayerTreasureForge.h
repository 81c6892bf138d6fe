// The treasure forge screen: one treasure into the next one of its line, for a 5-star sacrifice,
// silver and reputation.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_itemforge2.ccbi" (timeline "forge"). Cost slot 1 is the sacrifice,
// slots 2 to 4 the entries of the treasure forge cost list (the first against silver, the others
// against reputation). Sends the item manager's 10635 and reads 10636 itself.
class QZ_LayerTreasureForge : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemforge2.ccbi";
    static constexpr int kCostSlots = 4;
    static constexpr int kStars = 7;

    static QZ_LayerTreasureForge* create(uint64_t itemUID);
    ~QZ_LayerTreasureForge() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onExit() override;

    uint64_t getItemUID() const { return m_itemUID; }
    void setItemUID(uint64_t uid) { m_itemUID = uid; }
    uint64_t getItemGerUID() const { return m_itemGerUID; }
    void setItemGerUID(uint64_t uid) { m_itemGerUID = uid; }
    uint64_t getsoldId() const { return m_soldId; }
    void setsoldId(uint64_t uid) { m_soldId = uid; }
    bool getCanForge() const { return m_canForge; }
    bool getBreakThrough() const { return m_breakThrough; }
    // The shortage rows ("" or "name*count \n") as the last cost refresh left them.
    const std::string& getSacrificeRow() const { return m_rowSacrifice; }
    const std::string& getSilverRow() const { return m_rowSilver; }
    const std::string& getReputationRow() const { return m_rowReputation; }

    // Name and stars, attributes, costs, card.
    void onResetWnd() override;
    // The last unworn 5-star rank-0 treasure with ranks other than this one, else the guide text.
    void chooseDefault();
    void onRefreshCost();

    void onCloseClicked(engine::Ref* sender);
    void onDetail1Click(engine::Ref* sender);
    void onDetailOtherClick(engine::Ref* sender);
    void onForgeClicked(engine::Ref* sender, unsigned int event);
    void sc_item_treaUpRank(engine::Node* sender, void* data);
    // The end of the "forge" timeline: the screen for the new treasure takes this one's place.
    void onForgeOver();

private:
    QZ_LayerTreasureForge();
    bool initForge(uint64_t itemUID);
    void showNameAndStars(const ItemTemplete* t);
    void showAttributes(const ItemTemplete* t);
    void showCard();
    void showCostIcon(int slot, uint16_t templateId);
    void replaceBy(uint64_t itemUID);

    uint64_t m_itemUID = 0;
    uint64_t m_itemGerUID = 0;
    uint64_t m_soldId = 0;
    bool m_canForge = false;
    bool m_breakThrough = false;
    std::string m_rowSacrifice, m_rowSilver, m_rowReputation;
    int m_silverShort = 0;
    float m_rowCount = 1.0f;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained

    engine::LabelTTF* m_pTextName = nullptr;
    engine::Node* m_pCardPosition = nullptr;
    engine::Node* m_pNodeForge = nullptr;
    engine::Node* m_pNodeForgeNo = nullptr;
    engine::Node* m_pEffect1 = nullptr;
    engine::Node* m_pEffect2 = nullptr;
    engine::LabelTTF* m_pTextAttrGuide = nullptr;
    engine::Sprite* m_pCostIcon[kCostSlots] = {};
    engine::LabelTTF* m_pTextCostName[kCostSlots] = {};
    engine::Node* m_pNodeCover[kCostSlots] = {};
    engine::LabelTTF* m_pTextAttr[2] = {};
    engine::Sprite* m_pStar[kStars] = {};
};
