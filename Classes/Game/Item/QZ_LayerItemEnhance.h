// The item rank-up screen: a piece of equipment fed a copy of its own template.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_itemrank.ccbi". The piece's rank grows by the material's rank plus
// one (at most 9), its level becomes the higher of the two (at most the role's), the coins come
// from the quality cost table and the material is consumed (10625). Without a chosen material the
// last unworn copy of the bag below rank 9 is taken; the material choice list sets another. At the
// top rank the forge is offered when the template names a next item. The commit checks, in order:
// the top rank ("10000447"), a material ("10000448"), the coins (the coin warning), gems in the
// material (the gem box "60000129"), then a box for a worn ("10000453"), levelled ("10000451") or
// ranked ("10000452") material, else it commits at once.
class QZ_LayerItemEnhance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemrank.ccbi";
    static constexpr const char* kSequence = "rankup";
    static constexpr int kStars = 6;
    static constexpr int kTopRank = 9;  // of equipment: the units digit's nine steps
    static constexpr float kWaitSeconds = 5.0f;

    static QZ_LayerItemEnhance* create(unsigned long long uid);
    ~QZ_LayerItemEnhance() override;
    using QZ_LayerWindow::init;
    virtual bool init(uint64_t itemUID);
    QZ_DECLARE_LAYOUT_BINDING();

    uint64_t getItemUID() const { return m_itemUID; }
    uint64_t getCostItemUID() const { return m_costItemUID; }
    // Another piece: the material is chosen again.
    void resetItemUID(uint64_t uid);
    // The material the choice list picked (not the piece itself).
    void resetCostItemUID(uint64_t uid);

    void onResetWnd() override;
    void onExit() override;

    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onChangeCostClicked(engine::Ref* sender, unsigned int event);
    void onForgeClick(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    // The confirm box's buttons and the gem box's first button.
    void onCommit(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void goPrecious(engine::Ref* sender);
    // 10626 after the item manager's.
    void onServerMsgRecv(engine::Node* sender, void* data);
    void onRankUpAnimationEnd();

    // What the last refresh showed.
    uint8_t getTargetRank() const { return m_targetRank; }
    int getShownLevel() const { return m_shownLevel; }
    uint64_t getCost() const { return m_cost; }
    engine::LabelTTF* getLevelLabel() const { return m_pTextLevel; }
    engine::LabelTTF* getCostLabel() const { return m_pTextCostCoin; }
    engine::LabelTTF* getCostNameLabel() const { return m_pTextCostName; }
    engine::LabelTTF* getDetailLabel(int i) const;  // 1 or 2
    engine::Sprite* getExpBar() const { return m_pExpBar; }
    engine::Node* getForgeNode() const { return m_pNodeForge; }
    engine::Node* getEnhanceNode() const { return m_pNodeEnhance; }
    engine::Node* getRankMaxTip() const { return m_pNodeRankMaxTip; }
    engine::Node* getCover() const { return m_pNodeCover; }
    engine::Sprite* getStar(int i) const;  // 1 to 6

    // The coins a rank-up from rank to target costs at the star (material rank < 0: none): the
    // differences of the quality cost rows, never below 0; without every row the target row's coin.
    static uint64_t rankUpCost(uint8_t star, int rank, int materialRank, int target);

private:
    QZ_LayerItemEnhance() = default;
    void clearScreen();
    ItemData* chooseMaterial(const ItemData* piece);
    void showStars(const ItemData* piece, const ItemTemplete* t);
    void showDetails(const ItemData* piece, const ItemTemplete* t);
    void showTopRank(const ItemData* piece, const ItemTemplete* t);
    // The confirm box of a material worth something: commit or cancel.
    void askCommit(const std::string& body);

    uint64_t m_itemUID = 0;
    uint64_t m_costItemUID = 0;
    int m_barUnit = 0;
    uint8_t m_targetRank = 0;
    int m_shownLevel = 0;
    uint64_t m_cost = 0;
    bool m_coinShort = false;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::LabelTTF* m_pItemName = nullptr;
    engine::Sprite* m_pStar[kStars] = {};
    engine::Node* m_pCard = nullptr;
    engine::Sprite* m_pExpBar = nullptr;
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextDetail[2] = {};
    engine::Node* m_pCostIcon = nullptr;
    engine::LabelTTF* m_pTextCostName = nullptr;
    engine::LabelTTF* m_pTextCostCoin = nullptr;
    engine::ControlButton* m_pButtonCommit = nullptr;
    engine::ControlButton* m_pButtonChangeCost = nullptr;
    engine::Node* m_pNodeCover = nullptr;
    engine::Node* m_pNodeEnhance = nullptr;
    engine::Node* m_pNodeForge = nullptr;
    engine::Node* m_pNodeRankMaxTip = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::Node* m_pEffect2 = nullptr;
};
