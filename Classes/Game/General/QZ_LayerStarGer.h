// The star-up screen of one general: the current step's bonuses, cost and the attribute it grants.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_GerStarDel;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_main_superstar.ccbi". The current step is the first record of the star
// manager's array. One press takes one step; from the VIP level of the automatic limit the step
// dialog chooses a number of steps, taken one after each 13809 success while the counter lasts.
// The granted attribute comes from the general's first star template, else (none or value -1)
// from its second. The middle icon shows the attribute's type; the outer two the other frames in
// an order drawn from a seeded random source.
class QZ_LayerStarGer : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_superstar.ccbi";
    static constexpr const char* kIdle = "noactive";
    static constexpr const char* kActive = "active";
    static constexpr uint32_t kLastStep = 1200;
    static constexpr int kBonuses = 8;
    static constexpr float kWaitSeconds = 15.0f;

    static QZ_LayerStarGer* create(unsigned long long uid);
    ~QZ_LayerStarGer() override;
    using QZ_LayerWindow::init;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual unsigned long long getGerId() const { return m_uid; }
    virtual void setGerId(unsigned long long uid) { m_uid = uid; }

    void onResetWnd() override;
    void onExit() override;
    // One step when the player can pay for it (also the one-shot timer of a run).
    void autoGerStarUpdate(float dt);
    void messageboxTipGo(engine::Ref* sender);
    // 13809 after the star manager.
    void onServerMsgRecv(engine::Node* sender, void* data);
    void onAnimationDone();

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onDetailClicked(engine::Ref* sender, unsigned int event);
    void onBtClicked(engine::Ref* sender, unsigned int event);

    uint16_t getAutoCount() const { return m_autoCount; }
    void setAutoCount(uint16_t count) { m_autoCount = count; }
    static void seedRandom(uint32_t seed) { randomSource().seed(seed); }

    engine::LabelTTF* getLabel(const std::string& member) const;
    engine::Sprite* getIcon(int i) const { return i >= 1 && i <= 3 ? m_pIcon[i - 1] : nullptr; }
    engine::Node* getBack() const { return m_pSpriteBack; }

private:
    QZ_LayerStarGer() = default;
    QZ_GerStarDel* firstStep() const;
    bool canPay(const QZ_GerStarDel* step) const;
    void showShortfall(const QZ_GerStarDel* step);
    static std::minstd_rand& randomSource();

    uint64_t m_uid = 0;
    QZ_GerStarDel* m_step = nullptr;  // the first record of the star array, not held
    uint16_t m_autoCount = 0;
    bool m_shortfallReady = false;
    std::string m_itemShort, m_repuShort;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained
    engine::SpriteFrame* m_frame[3] = {};  // A, B, C; retained

    engine::LabelTTF* m_pStarNum = nullptr;
    engine::LabelTTF* m_pCostDetail = nullptr;
    engine::LabelTTF* m_pCostReDetail = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Node* m_pGetStar = nullptr;
    engine::Node* m_pLabelName = nullptr;
    engine::Node* m_pNodeIcon = nullptr;
    engine::LabelTTF* m_pAttack = nullptr;
    engine::LabelTTF* m_pHp = nullptr;
    engine::LabelTTF* m_pBonus[kBonuses] = {};  // Critic, CriticRed, Doom, Miss, PDAdd, PDRed, MDAdd, MDRed
    engine::LabelTTF* m_pGetStarName = nullptr;
    engine::LabelTTF* m_pGetStarAttri = nullptr;
    engine::LabelTTF* m_pFloor = nullptr;
    engine::Sprite* m_pIcon[3] = {};
    engine::Node* m_pSpriteBack = nullptr;
};
