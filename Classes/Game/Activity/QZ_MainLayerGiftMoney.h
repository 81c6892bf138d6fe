// The rebate (gift money) page of the all-events hub.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_GiftMoneyActivityLayer;
namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_1.ccbi" (the money-event pages' too): the event's name and, in the
// list area, the rebate rows in a scroll view driven by the hub's touches. 11952 redraws the rows.
// Without a rebate the page stays empty (no scroll view).
class QZ_MainLayerGiftMoney : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_MainLayerGiftMoney* create();
    ~QZ_MainLayerGiftMoney() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onServerMsgRecv(engine::Node* node, void* data);

    // The scroll view the hub hands its touches to, or none.
    engine::ScrollView* getScrollow() const;
    QZ_GiftMoneyActivityLayer* getActivityLayer() const;

private:
    QZ_MainLayerGiftMoney() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::Node* m_pEventName = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Node* m_pNode = nullptr;
};
