// The blood war's entrance (compete state 0): what a run costs, and the sign-up.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Layout "gui_bloodwar_entrance". With a ticket the cost reads "1"; without one the gold price
// (the sale price in the buy state), red when gold plus bonus gold is short of it. The sign-up
// with too little gold shows "90000214" and sends nothing.
class QZ_LayerBloodWarEntrance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerBloodWarEntrance* create();
    ~QZ_LayerBloodWarEntrance() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onEnterClick(engine::Ref* sender, unsigned int event);

    engine::LabelTTF* getCostLabel() const { return m_costLabel; }

private:
    QZ_LayerBloodWarEntrance() = default;
    bool init() override;
    static int price();
    static bool goldShort();

    bool m_hasTicket = false;
    engine::Sprite* m_ticketSP = nullptr;
    engine::Sprite* m_yuanbaoSP = nullptr;
    engine::LabelTTF* m_costLabel = nullptr;
    engine::Menu* m_menu = nullptr;
};
