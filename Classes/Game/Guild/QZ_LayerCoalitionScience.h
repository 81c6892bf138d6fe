// The guild's eight sciences: level and bonus of each, and the way to raise one.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_tec.ccbi". Opened by the hub in its place on a science info
// with at least one science; registered for 14205 (it redraws after the science store applied
// an upgrade). Labels of sciences without a record keep the layout's text.
class QZ_LayerCoalitionScience : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_tec.ccbi";
    static constexpr int kSciences = 8;
    static constexpr uint16_t kFirstScience = 1001;

    static QZ_LayerCoalitionScience* create();
    QZ_LayerCoalitionScience();
    ~QZ_LayerCoalitionScience() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    // The upgrade popup over this screen below the science's maximum, else "70000017"; nothing
    // for a science without a record.
    void onShowScienceUp(uint16_t id);
    void onServerMsgRecv(engine::Node* node, void* response);

    void onCloseClick(engine::Ref* sender);
    void onQunAttackClick(engine::Ref*) { onShowScienceUp(1001); }
    void onShuAttackClick(engine::Ref*) { onShowScienceUp(1003); }
    void onWeiAttackClick(engine::Ref*) { onShowScienceUp(1005); }
    void onWuAttackClick(engine::Ref*) { onShowScienceUp(1007); }
    void onQunHpClick(engine::Ref*) { onShowScienceUp(1002); }
    void onShuHpClick(engine::Ref*) { onShowScienceUp(1004); }
    void onWeiHpClick(engine::Ref*) { onShowScienceUp(1006); }
    void onWuHpClick(engine::Ref*) { onShowScienceUp(1008); }

private:
    // By science id - 1001: level and percent labels.
    engine::LabelTTF* m_level[kSciences] = {};
    engine::LabelTTF* m_percent[kSciences] = {};
};
