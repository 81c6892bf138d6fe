// A list screen that reveals a sweep's fights one after the other, then its end.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

struct p_reward;
namespace engine {
class LabelTTF;
class Menu;
class ScrollView;
}

// Owns the fights (an array made with new[]). Row i shows 2 i seconds after the start; the list
// follows the newest row unless the player's touch moves it; after the last row the end, the
// menu and, by the role's energy, the low-energy hint. Either button calls the close callback,
// then removes the screen.
class QZ_LayerSweep : public QZ_LayerWindow, public engine::SelectorResolver, public engine::ScrollViewDelegate {
public:
    static constexpr float kRowDelay = 2.0f;
    // More fights than this never show the hint while energy is left.
    static constexpr int kHintFights = 9;

    static QZ_LayerSweep* create(p_reward* fights, uint16_t count);
    ~QZ_LayerSweep() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setCallBack(engine::Ref* target, engine::SEL_CallFunc operation);
    void showOver(engine::Node* row);
    void onCloseClick(engine::Ref* sender);
    void onOverClick(engine::Ref* sender, unsigned int event);

    engine::ScrollView* getScrollView() const { return m_pScoller; }
    engine::Node* getEnergyLow() const { return m_pEnergyLow; }
    engine::Node* getOver() const { return m_pOver; }
    engine::Node* getEnd() const { return m_pNodeEnd; }
    engine::Menu* getMenu() const { return m_pNodeMenu; }

protected:
    QZ_LayerSweep() = default;
    using QZ_LayerWindow::init;
    bool init(p_reward* fights, uint16_t count);
    void close();

    p_reward* m_fights = nullptr;  // owned
    uint16_t m_count = 0;
    engine::Size m_rowSize;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_operation = nullptr;

    engine::ScrollView* m_pScoller = nullptr;
    engine::LabelTTF* m_pEnergyLow = nullptr;
    engine::LabelTTF* m_pOver = nullptr;
    engine::Menu* m_pNodeMenu = nullptr;
    engine::Node* m_pNodeEnd = nullptr;
};
