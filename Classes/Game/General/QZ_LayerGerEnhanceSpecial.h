// The breakthrough screen of a general at rank 9, 19 or 29: items and currencies raise its rank.
#pragma once

#include <cstdint>
#include <string>

#include "Game/General/GerRankScreen.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_gerrank2.ccbi". The template's cost id of the rank (god at 9, saint
// at 19, king at 29) names a row of the breakthrough table; its first four items fill the slots,
// a cover on each one lacking (21100 coins, 21101 gold with its bonus gold, as every price in
// gold counts it, 21102 reputation, else the bag). A
// breakthrough is asked only with no cover shown ("10000085", or "60000008" for the emperor's).
// After a success, when divining is still new and some general's rank equals the role's divine
// limit, the divining tip opens and the divining info is asked.
class QZ_LayerGerEnhanceSpecial : public GerRankScreen, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_gerrank2.ccbi";
    static constexpr int kSlots = 4;
    static constexpr uint16_t kCoinItem = 21100, kGoldItem = 21101, kReputationItem = 21102;

    static QZ_LayerGerEnhanceSpecial* create(unsigned long long gerID);
    ~QZ_LayerGerEnhanceSpecial() override;
    using QZ_LayerWindow::init;
    virtual bool init(unsigned long long gerID);
    QZ_DECLARE_LAYOUT_BINDING();

    void resetGerID(unsigned long long uid);
    // The screen keeps no cost general: only a redraw.
    void resetCostGerID(unsigned long long uid);

    void onResetWnd() override;

    void onRankClicked(engine::Ref* sender, unsigned int event);
    void onGodClicked(engine::Ref* sender, unsigned int event);
    void onSaintClicked(engine::Ref* sender, unsigned int event);
    void onEmperorClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);
    void on0DetailClick(engine::Ref* sender);
    void on1DetailClick(engine::Ref* sender);
    void on2DetailClick(engine::Ref* sender);
    void on3DetailClick(engine::Ref* sender);
    // 10425 after the generals' manager.
    void sc_ger_up_rank(engine::Node* sender, void* data);
    void whenover();

    // What the role or the bag holds of an item or currency id.
    static int64_t heldOf(uint16_t itemID);

    engine::Node* getCostIcon(int n) const { return n >= 1 && n <= kSlots ? m_pCostIcon[n - 1] : nullptr; }
    engine::LabelTTF* getCostName(int n) const { return n >= 1 && n <= kSlots ? m_pTextCostName[n - 1] : nullptr; }
    engine::Node* getCover(int n) const { return n >= 1 && n <= kSlots ? m_pCover[n - 1] : nullptr; }

private:
    QZ_LayerGerEnhanceSpecial() = default;
    void clearScreen();
    void showCosts(uint16_t costID);
    void breakThrough(const char* lackingKey);
    void showDetail(int slot);

    engine::Node* m_pCostIcon[kSlots] = {};
    engine::LabelTTF* m_pTextCostName[kSlots] = {};
    engine::Node* m_pCover[kSlots] = {};
};
