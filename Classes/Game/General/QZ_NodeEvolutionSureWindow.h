// The evolution confirmation: how many of the material and of the substitute item it uses.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_evolution_warning". Pushed over the evolution screen, which is its logic parent;
// confirm presses the screen's evolve button again with its confirmation flag set.
class QZ_NodeEvolutionSureWindow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeEvolutionSureWindow* create();
    ~QZ_NodeEvolutionSureWindow() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;

    // With h held of the material: n of it and none of the substitute when h >= n, else h and n - h.
    void setCostInfo(uint32_t material, uint16_t number);
    void onConfirmClick(engine::Ref* sender, unsigned int event);
    void onCancleClick(engine::Ref* sender, unsigned int event);

    engine::LabelTTF* getNameLabel() const { return m_pLabelNewItemName; }
    engine::LabelTTF* getMaterialLabel() const { return m_pLabelNewItemNum; }
    engine::LabelTTF* getSubstituteLabel() const { return m_pLabelOldItemNum; }

private:
    QZ_NodeEvolutionSureWindow() = default;

    engine::LabelTTF* m_pLabelNewItemName = nullptr;
    engine::LabelTTF* m_pLabelNewItemNum = nullptr;
    engine::LabelTTF* m_pLabelOldItemNum = nullptr;
};
