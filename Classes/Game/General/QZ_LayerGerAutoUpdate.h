// The auto level-up popup of the level-up screen: levels asked for, food picked by itself.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class GerData;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_gerlevel2.ccbi". Usable food: owned generals outside the line-up,
// not the target, of fewer than three template stars. The level room is what all of them can give
// up to the role's cap; the chosen levels (1 at first) pick food from the end of the owned list
// until the experience they need is covered, into the level-up screen's own food list (as many as
// needed: the screen's forecast shows eight, the request carries them all). Confirming lets the
// level-up screen send; its 10423 closes the popup.
class QZ_LayerGerAutoUpdate : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_gerlevel2.ccbi";
    static constexpr const char* kNoFoodText = "背包1-2星武将不足，无法升阶哦";

    static QZ_LayerGerAutoUpdate* create(unsigned long long uid, engine::Array* food);
    ~QZ_LayerGerAutoUpdate() override;
    using QZ_LayerWindow::init;
    virtual bool init(unsigned long long uid, engine::Array* food);
    QZ_DECLARE_LAYOUT_BINDING();

    void setMaxLevel();
    void setSoldList(long long need);
    void calculationActualUpgrade();
    void setInfo();
    void onResetWnd() override;

    void onAdd1Click(engine::Ref* sender);
    void onAdd10Click(engine::Ref* sender);
    void onDec1Click(engine::Ref* sender);
    void onDec10Click(engine::Ref* sender);
    void onAutoUpdateClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    // 10423 after the generals' manager and the level-up screen.
    void onServerMsgRecv(engine::Node* sender, void* data);

    int getLevelRoom() const { return m_room; }
    int getChosenLevels() const { return m_chosen; }
    int getUsableCount() const { return m_usable; }
    int getChosenCount() const { return m_chosenFood; }
    int getActualLevels() const { return m_actual; }
    engine::LabelTTF* getEatLabel() const { return m_pEatGer; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getNameLabel() const { return m_pGerName; }

private:
    QZ_LayerGerAutoUpdate() = default;
    bool usable(GerData* ger) const;
    // The highest level the food experience reaches from the target's, down from the cap.
    int reachOf(int64_t food, const GerData* target) const;

    uint64_t m_uid = 0;
    uint16_t m_room = 0;
    uint16_t m_chosen = 1;
    int m_usable = 0;
    int m_chosenFood = 0;
    int m_actual = 0;
    engine::Array* m_food = nullptr;  // retained

    engine::Node* m_pGerNode = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pAttrack = nullptr;
    engine::LabelTTF* m_pBlood = nullptr;
    engine::LabelTTF* m_pExperience = nullptr;
    engine::LabelTTF* m_pEatGer = nullptr;
    engine::LabelTTF* m_pLevelCount = nullptr;
    engine::ControlButton* m_pButton = nullptr;
};
