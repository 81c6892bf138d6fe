// The anniversary wish tree page: one wish (free while free wishes last, else gold) or ten.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_xys.ccbi". A paid wish needs gold plus bound gold of its cost, else
// "元宝不足" and nothing is sent. 17810 shows the first reward and redraws the free count; 17812
// shows the whole list. The manager reads both first (its notices, points, free count).
class QZ_NodeWishTree : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_xys.ccbi";

    static QZ_NodeWishTree* create();
    ~QZ_NodeWishTree() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void tickTime(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onWishOneClicked(engine::Ref* sender, unsigned controlEvent);
    void onWishTenClicked(engine::Ref* sender, unsigned controlEvent);

private:
    QZ_NodeWishTree();
    using QZ_LayerWindow::init;
    bool init() override;

    engine::LabelTTF* m_pWishOne = nullptr;
    engine::LabelTTF* m_pWishTen = nullptr;
    engine::LabelTTF* m_pFreeWish = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pPayGold = nullptr;
};
