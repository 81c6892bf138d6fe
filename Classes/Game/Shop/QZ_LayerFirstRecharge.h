// The first-recharge offer: the rewards of the first purchase as laid out, and the way to the
// recharge page.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_pay_bonus.ccbi". Its members are bound and kept, never changed: the file
// shows the rewards itself.
class QZ_LayerFirstRecharge : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_pay_bonus.ccbi";
    static constexpr int kRewards = 4;

    ENGINE_CREATE_FUNC(QZ_LayerFirstRecharge)
    ~QZ_LayerFirstRecharge() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}

    // The shop main view on its recharge page.
    void OnClickRecharge(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getItemName(int i) const { return i >= 0 && i < kRewards ? m_pItemName[i] : nullptr; }

private:
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pItemIcon[kRewards] = {};
    engine::Node* m_pIconFrame[kRewards] = {};
    engine::LabelTTF* m_pItemName[kRewards] = {};
};
