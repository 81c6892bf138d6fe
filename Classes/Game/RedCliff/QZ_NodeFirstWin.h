// The red cliff first-win reward popup: up to four rewards and the time left to win it.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

// Slot i shows the data manager's first-win reward i as "name*number" with its item node; a value
// without an item template shows an empty name; values past the fourth are not shown.
class QZ_NodeFirstWin : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_reward.ccbi";
    static constexpr int kSlots = 4;

    static QZ_NodeFirstWin* create();
    ~QZ_NodeFirstWin() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tickFirstWinTime(float dt);
    void onCloseClick(engine::Ref*, unsigned int);

private:
    QZ_NodeFirstWin() = default;

    engine::LabelTTF* m_pText[kSlots] = {};
    engine::Node* m_pNode[kSlots] = {};
    engine::LabelTTF* m_pLabelTime = nullptr;
};
