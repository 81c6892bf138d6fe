// One of the floor-pass popup's three cards: face down until turned, then its general or item.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class Node;
class Sprite;
}

// "ccbfiles/obj_general_card2.ccbi" with its timeline "showcard". Types: 1 general, 2 item, 3, 4, 5
// the currencies 21101, 21100, 21102. The popup (an ancestor) is told when a click claims a card
// and when the clicked card's turn has ended.
class QZ_NodeHuarongCard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kTimeline = "showcard";

    static QZ_NodeHuarongCard* create();
    ~QZ_NodeHuarongCard() override;
    bool init() override;
    void onExit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    QZ_PROPERTY(int, Index)
    QZ_PROPERTY(bool, IsFront)
    QZ_PROPERTY(bool, IsGet)
    QZ_PROPERTY(uint16_t, TypeID)
    QZ_PROPERTY(uint16_t, Num)

public:
    uint16_t gettype() const { return m_type; }
    void settype(uint16_t type) { m_type = type; }
    bool getIsShown() const { return m_shown; }

    void resetBack();
    void resetToReward();
    void onResetItemFront();
    void onResetGeneralFront();
    void onTurnFronAmination();
    void onAnimationOver();
    void onClickCard(engine::Ref* sender);

private:
    QZ_NodeHuarongCard() = default;

    uint16_t m_type = 0;
    bool m_shown = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::Sprite* CardIcon = nullptr;
    engine::LabelTTF* Consume = nullptr;
    engine::Node* QualityFrame = nullptr;
    engine::LabelTTF* Reward = nullptr;
    engine::Node* Taked = nullptr;
    engine::Sprite* TypeOrCountry = nullptr;
    engine::Node* front = nullptr;
    engine::Node* back = nullptr;
    engine::Menu* scroller = nullptr;
};
