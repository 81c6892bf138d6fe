// The rank-up screen of a general: a copy of its own kind and coins raise its rank.
#pragma once

#include <cstdint>
#include <string>

#include "Game/General/GerRankScreen.h"
#include "Game/UI/QZ_LayoutBinding.h"

class GerData;
class GerTemplete;
namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_gerrank.ccbi". The entry (1 from the list row, the line-up and the
// equipment pages, 0 from the guide and the breakthrough screen) is kept; the screen is the same.
// Without a chosen cost general the first of the lowest rank of the same kind, outside the line-up
// and not busy, is taken. At ranks 9, 19 and 29 the breakthrough buttons lead to the breakthrough
// screen. The commit checks, in order: the top rank ("10000304"), a cost general ("10000305"),
// letters ("70000188") or star-up ("70000187") of the cost general (a confirm box), the coins.
class QZ_LayerGerEnhance : public GerRankScreen, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_gerrank.ccbi";
    static constexpr int kTopRank = 30;

    static QZ_LayerGerEnhance* create(int entry, unsigned long long gerID);
    ~QZ_LayerGerEnhance() override;
    using QZ_LayerWindow::init;
    virtual bool init(int entry, unsigned long long gerID);
    QZ_DECLARE_LAYOUT_BINDING();

    int getEntry() const { return m_entry; }
    uint64_t getCostGerID() const { return m_costGerID; }
    // Another general: the cost general is chosen again.
    void resetGerID(unsigned long long uid);
    // The cost general the list picked (not the target itself).
    void resetCostGerID(unsigned long long uid);

    void onResetWnd() override;

    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onChangeCostClicked(engine::Ref* sender, unsigned int event);
    void onGodClicked(engine::Ref* sender, unsigned int event);
    void onSaintClicked(engine::Ref* sender, unsigned int event);
    void onEmperorClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onChangeGerClicked(engine::Ref* sender);
    // The confirm box's first button.
    void onCommit(engine::Ref* sender);
    void cs_ger_up_rank();
    // 10425 after the generals' manager.
    void onServerMsgRecv(engine::Node* sender, void* data);
    void onAnimation();

    // The route of a star count and rank; hasGodEntry: the god-route table holds the template's
    // god cost id.
    static Route routeFor(int star, int rank, bool hasGodEntry);
    // The coins from rank to the target rank at the star (costRank < 0: no cost general): the
    // differences of the cost rows, never below 0; without every row the target row's coin.
    static uint64_t rankUpCost(uint8_t star, int rank, int costRank, int target);

    // What the last redraw showed.
    Route getRoute() const { return m_route; }
    int getTargetRank() const { return m_targetRank; }
    uint64_t getCost() const { return m_cost; }
    engine::LabelTTF* getCostNameLabel() const { return m_pTextCostName; }
    engine::LabelTTF* getCostLabel() const { return m_pTextCostCoin; }
    engine::Node* getCover() const { return m_pNodeCover; }
    engine::Node* getCostIcon() const { return m_pCostIcon; }

private:
    QZ_LayerGerEnhance() = default;
    void clearScreen();
    GerData* chooseCost(const GerData* target);
    void askCommit(const char* key);

    int m_entry = 0;
    uint64_t m_costGerID = 0;
    Route m_route = kRouteRank;
    int m_targetRank = 0;
    uint64_t m_cost = 0;

    engine::Node* m_pCostIcon = nullptr;
    engine::LabelTTF* m_pTextCostName = nullptr;
    engine::LabelTTF* m_pTextCostCoin = nullptr;
    engine::ControlButton* m_pButtonCommit = nullptr;
    engine::ControlButton* m_pButtonChange = nullptr;
    engine::Node* m_pNodeCover = nullptr;
};
