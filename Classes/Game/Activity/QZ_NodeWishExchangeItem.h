// One draw of the anniversary wish exchange: its reward, cost, exchanges left and its button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class p_draw_ex;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_event_unit_13.ccbi". The button is on while exchanges are left, the gold
// paid into wishes reaches the draw's condition and the points its cost. A press (17813) holds
// 17814 until the reply or the cell's end; on success the cell lowers its counts, shows the first
// reward and the page redraws its points.
class QZ_NodeWishExchangeItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_unit_13.ccbi";

    static QZ_NodeWishExchangeItem* create(p_draw_ex* draw);
    ~QZ_NodeWishExchangeItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onExchangeClick(engine::Ref* sender);

    p_draw_ex* getDraw() const { return m_draw; }
    engine::MenuItem* getButton() const { return m_pMenuItemExchage; }
    engine::LabelTTF* getItemName() const { return m_pItemName; }

private:
    QZ_NodeWishExchangeItem() = default;
    using QZ_LayerWindow::init;
    bool init(p_draw_ex* draw);
    // The exchanges left, the status and the button.
    void showState();
    void showReward();

    p_draw_ex* m_draw = nullptr;  // retained
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pNeedPoints = nullptr;
    engine::LabelTTF* m_pCanExchangetime = nullptr;
    engine::LabelTTF* m_pNeedPayGold = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::Node* m_pItemNode = nullptr;
    engine::MenuItem* m_pMenuItemExchage = nullptr;
};
