// The star-up screen's dialog choosing how many steps to take in a row.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_GerStarDel;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_xingjiang_lvup.ccbi". The maximum counts the steps from the current one to
// 1200 the reputation and the star stones pay for, row by row of the cost table (missing rows and
// cost id 1006 skipped). Confirming hands the count to the star screen below and starts its run.
class QZ_LayerStarGerAuto : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_xingjiang_lvup.ccbi";
    static constexpr int16_t kSkippedCost = 1006;

    static QZ_LayerStarGerAuto* create();
    ~QZ_LayerStarGerAuto() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setMaxLevel();
    void setInfo();

    void onDec10Click(engine::Ref* sender);
    void onDec1Click(engine::Ref* sender);
    void onAdd10Click(engine::Ref* sender);
    void onAdd1Click(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onConfirmClick(engine::Ref* sender, unsigned int event);

    uint16_t getCount() const { return m_count; }
    uint16_t getMaximum() const { return m_max; }
    engine::LabelTTF* getStepLabel() const { return m_pStarGerLevel; }
    engine::LabelTTF* getNeedFragment() const { return m_pNeedFragment; }
    engine::LabelTTF* getNeedReputation() const { return m_pNeedReputation; }

private:
    QZ_LayerStarGerAuto() = default;

    uint16_t m_count = 1;
    uint16_t m_max = 0;
    QZ_GerStarDel* m_step = nullptr;  // retained

    engine::LabelTTF* m_pStarGerLevel = nullptr;
    engine::LabelTTF* m_pLevelCount = nullptr;
    engine::LabelTTF* m_pLevelLabel = nullptr;
    engine::LabelTTF* m_pNeedFragment = nullptr;
    engine::LabelTTF* m_pHaveFragment = nullptr;
    engine::LabelTTF* m_pNeedReputation = nullptr;
    engine::LabelTTF* m_pHaveReputation = nullptr;
};
