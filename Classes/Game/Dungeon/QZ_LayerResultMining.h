// The mining fight result screen: the coins robbed, "win" or "lose", and the way back to the map.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}  // namespace engine

// Layout "ccbfiles/gui_result_mining.ccbi", shown inside the fight scene (fight type 12). Closing
// works once: the home music, the fight scene popped, unused caches dropped and "mine_msg_attack"
// posted, so an open attack popup refreshes.
class QZ_LayerResultMining : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_result_mining.ccbi";

    static QZ_LayerResultMining* create(int coins, bool won);
    ~QZ_LayerResultMining() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onExit() override;
    void animationOver();
    void onCloseClick(engine::Ref* sender);

    int getValue() const { return m_coins; }
    bool getWon() const { return m_won; }
    bool isClosing() const { return m_closing; }

private:
    QZ_LayerResultMining() = default;
    using QZ_LayerWindow::init;
    bool init(int coins, bool won);

    int m_coins = 0;
    bool m_won = false;
    bool m_closing = false;
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::LabelTTF* m_pTextCoin = nullptr;
};
