// The three-versus-three series result screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_RewardData;
namespace engine {
class LabelTTF;
}

// Layout "gui_result_3v3" ("win" or "lose" by the last fight) over a touch-blocking backdrop:
// the coin, experience and score gains and the rewards ("无" without blocks). Back restores the
// lobby music and pops the fight scene, once.
class QZ_LayerResultTVT : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerResultTVT* create(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score,
                                     const std::vector<QZ_RewardData*>* rewards);
    ~QZ_LayerResultTVT() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onBackClick(engine::Ref* sender, unsigned int event);

    sc_fight* getFight() const { return m_fight; }
    uint16_t getCoin() const { return m_coin; }
    uint16_t getExp() const { return m_exp; }
    uint16_t getScore() const { return m_score; }
    bool isClosing() const { return m_closing; }
    // Every block's items as "name*count", one space apart; "无" without blocks.
    static std::string rewardText(const std::vector<QZ_RewardData*>* rewards);

private:
    QZ_LayerResultTVT() = default;
    using QZ_LayerWindow::init;
    bool init(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score, const std::vector<QZ_RewardData*>* rewards);

    sc_fight* m_fight = nullptr;
    uint16_t m_coin = 0;
    uint16_t m_exp = 0;
    uint16_t m_score = 0;
    bool m_closing = false;
    engine::LabelTTF* m_pCoinAdd = nullptr;
    engine::LabelTTF* m_pExpAdd = nullptr;
    engine::LabelTTF* m_pScoreAdd = nullptr;
    engine::LabelTTF* m_pRewardNode = nullptr;
};
