// The VIP privileges page opened from the recharge page.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ScrollView;
}

// Layout "ccbfiles/gui_main_vip.ccbi" with the privileges "ccbfiles/obj_vip_des.ccbi" in a vertical
// scroll view over "m_pVipContainer". The privileges file holds one hidden highlight per level,
// named by the level ("0" to "20"): the one of the role's level is shown as the file is read.
class QZ_LayerVipInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_vip.ccbi";
    static constexpr const char* kDescLayout = "ccbfiles/obj_vip_des.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerVipInfo)
    ~QZ_LayerVipInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onCloseClicked(engine::Ref* sender);

    const std::string& getVipText() const { return m_vipText; }
    engine::ScrollView* getScroll() const { return m_scroll; }

private:
    std::string m_vipText;
    engine::Node* m_pVipContainer = nullptr;
    engine::Node* m_pCellSize = nullptr;
    engine::ScrollView* m_scroll = nullptr;  // a child of the container
};
