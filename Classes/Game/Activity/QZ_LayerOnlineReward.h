// The online-reward popup: the offer's rewards, its count-down and, once due, the claim.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "ccbfiles/gui_main_online.ccbi" over a touch-blocking backdrop; the first four rewards
// of the offer. "onBackClick" claims (14103) when due, else closes; either way its button goes
// off, so a second press sends nothing. 14104: success completes the tutorial step and shows the
// confirm popup, a failure "80000055"; then the next offer is asked for and the popup closes.
class QZ_LayerOnlineReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 4;
    static constexpr const char* kLayout = "ccbfiles/gui_main_online.ccbi";

    static QZ_LayerOnlineReward* create();
    ~QZ_LayerOnlineReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onBackClick(engine::Ref* sender);
    void tick(float elapsed);

private:
    QZ_LayerOnlineReward() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Node* m_pLabelGet = nullptr;
    engine::Node* m_pLabelBack = nullptr;
    engine::MenuItemImage* m_pButtonBack = nullptr;
    engine::LabelTTF* m_pLabelTitleNext = nullptr;
    engine::LabelTTF* m_pLabelTitleTake = nullptr;
    engine::Node* m_pNodeItem[kSlots] = {};
    engine::Node* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pMoney[kSlots] = {};
};
