// The popup that buys 1, 5 or 10 world war challenge times for gold.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Node;
}  // namespace engine

// Layout "gui_main_killsger08" over a modal backdrop; the ticked check item shows its selected
// frame in both states. Committing checks the cost against gold and bonus gold.
class QZ_LayerWorldWarBuy : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerWorldWarBuy* create();
    ~QZ_LayerWorldWarBuy() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    uint8_t getBuyCount() const { return m_nBuyCount; }

    void onOneBuyClick(engine::Ref* sender);
    void onFiveBuyClick(engine::Ref* sender);
    void onTenBuyClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onCommitClick(engine::Ref* sender);

protected:
    QZ_LayerWorldWarBuy();

private:
    void choose(int index, uint8_t count);
    void resetBtnState();

    uint8_t m_nBuyCount = 0;
    engine::MenuItemImage* m_pCheck[3] = {};
    engine::Node* m_frames[3][2] = {};  // normal and selected image of each check item, retained
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pBuyOne = nullptr;
    engine::Node* m_pBuyTwo = nullptr;
    engine::Node* m_pBuyThree = nullptr;
};
