// The result screen of a world-boss fight (fight types 4 and 5) and of the guild boss (13).
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Shown inside the fight scene with the coins and reputation the fight reply carried, the fight's
// result byte and the damage the scene computed; the scene then sets the fight type. It plays
// "win" or "lose" and leaves once (music, scene popped, caches purged): by its button, or by
// itself at the end of a lost fight's timeline while the mode's auto-fight setting is on.
class QZ_LayerResultHuLao : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerResultHuLao* create(int coins, int reputation, char result, int64_t damage);
    ~QZ_LayerResultHuLao() override;
    using QZ_LayerWindow::init;
    virtual bool init(int coins, int reputation, char result, int64_t damage);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t getResultType() const { return m_resultType; }
    virtual void setResultType(uint8_t type) { m_resultType = type; }

    void onExit() override;
    void onCallGerClick(engine::Ref* sender);
    // The end of the "win" or "lose" timeline.
    void animationOver();
    // Leaves once.
    void leave();

    int getValue1() const { return m_coins; }
    int getValue2() const { return m_reputation; }
    char getResult() const { return m_result; }
    int64_t getDamage() const { return m_damage; }
    bool isWon() const { return m_won; }
    bool hasLeft() const { return m_left; }

protected:
    QZ_LayerResultHuLao() = default;

    uint8_t m_resultType = 0;
    bool m_won = false;
    bool m_left = false;
    int m_coins = 0;
    int m_reputation = 0;
    char m_result = 0;
    int64_t m_damage = 0;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::LabelTTF* m_pTextCoin = nullptr;
    engine::LabelTTF* m_pTextRep = nullptr;
    engine::LabelTTF* m_pAttack = nullptr;
};
