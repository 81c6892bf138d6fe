// The mining buff offer popup: what the buff does, how long, its price and the buy button.
#pragma once

#include "Game/Dungeon/QZ_MineBuffInfo.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_main_mining03.ccbi" over a backdrop, on a copy of the offer. The buy limit
// is checked before the gold (gold plus bonus gold against the price); 13728 redraws it.
class QZ_LayerMineBuff : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_mining03.ccbi";

    static QZ_LayerMineBuff* create(const QZ_MineBuffInfo& info);
    ~QZ_LayerMineBuff() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onUseBuffBtnClick(engine::Ref* sender, unsigned event);
    void onCloseClick(engine::Ref* sender);
    const QZ_MineBuffInfo& getInfo() const { return m_info; }

private:
    QZ_LayerMineBuff() = default;
    using QZ_LayerWindow::init;
    bool init(const QZ_MineBuffInfo& info);

    QZ_MineBuffInfo m_info;
    engine::LabelTTF* m_pLabelTitleDes = nullptr;
    engine::LabelTTF* m_pLabelBuffDes = nullptr;
    engine::LabelTTF* m_pLabelReward = nullptr;
    engine::LabelTTF* m_pLabelBuffLife = nullptr;
    engine::LabelTTF* m_pLabelCost = nullptr;
    engine::LabelTTF* m_pLabelBuffEff = nullptr;
    engine::ControlButton* m_pBtnUseBuff = nullptr;
};
