// The base of the settings screen's units: a small panel read from its own layout.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_LayerSettingMain;
namespace engine {
class ControlButton;
}

// init reads the unit's layout with the unit as owner and adds it as a child; the layout member
// "size" (the unit's own size node) is bound here. Units answer no menu selectors.
class QZ_NodeSettingUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_NodeSettingUnit() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Node* getSizeNode() const { return m_pSize; }
    const std::string& getLayout() const { return m_layout; }
    // The settings screen above this unit: the first QZ_LayerSettingMain up its parents, or none.
    QZ_LayerSettingMain* getSettingMain() const;

protected:
    // The paired buttons of an option: the switch-on button shows while the option is off, the
    // switch-off button while it is on; never both hidden.
    static void showPair(engine::ControlButton* switchOn, engine::ControlButton* switchOff, bool on);

    explicit QZ_NodeSettingUnit(std::string layout) : m_layout(std::move(layout)) {}

private:
    std::string m_layout;
    engine::Node* m_pSize = nullptr;
};
