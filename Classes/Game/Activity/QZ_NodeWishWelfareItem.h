// One draw of the anniversary wish welfare: its condition, collections, rewards and its button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class p_draw_we;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_event_unit_12.ccbi": the first three reward values in "m_pIcon0".."2" (an
// item's name and number in "m_pMoney0".."2"). The button is on while collections are left and
// the wishes made reach the condition. A press (17815) holds 17816 until the reply or the cell's
// end; on success the cell lowers its collections and shows the rewards.
class QZ_NodeWishWelfareItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_unit_12.ccbi";
    static constexpr int kSlots = 3;

    static QZ_NodeWishWelfareItem* create(p_draw_we* draw);
    ~QZ_NodeWishWelfareItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onClickCollect(engine::Ref* sender);

    p_draw_we* getDraw() const { return m_draw; }
    engine::MenuItem* getButton() const { return m_pCollectBt; }

private:
    QZ_NodeWishWelfareItem() = default;
    using QZ_LayerWindow::init;
    bool init(p_draw_we* draw);

    p_draw_we* m_draw = nullptr;  // retained
    engine::LabelTTF* m_pCanDrawTime = nullptr;
    engine::LabelTTF* m_pCondition = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::MenuItem* m_pCollectBt = nullptr;
    engine::Node* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pMoney[kSlots] = {};
};
