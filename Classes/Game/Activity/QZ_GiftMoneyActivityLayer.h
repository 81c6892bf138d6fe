// The rebate page's scrolling area: the rebate list in a vertical scroll view tagged 10.
#pragma once

#include "engine/Layer.h"

class QZ_ActivityLayerList;
namespace engine {
class ScrollView;
}

// The scroll view takes no touches itself: the hub hands it the page's touches. Without rebates
// the layer stays empty.
class QZ_GiftMoneyActivityLayer : public engine::Layer {
public:
    static QZ_GiftMoneyActivityLayer* create(const engine::Size& size);
    ~QZ_GiftMoneyActivityLayer() override;
    engine::ScrollView* getScrollor() const;
    void reset();
    QZ_ActivityLayerList* getList() const { return m_list; }

private:
    QZ_GiftMoneyActivityLayer() = default;
    bool initWithSize(const engine::Size& size);

    QZ_ActivityLayerList* m_list = nullptr;  // retained
};
