// The level-up screen: one general fed with up to eight others.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class GerData;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class MenuItemImage;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_gerlevel.ccbi". The target (all ones: none chosen) and the food list
// (GerData, retained, in the order added, at most eight shown and forecast), which the feeding list
// and the auto level-up popup fill in place. The forecast sums the food's experience, truncating
// the running total after each general, and caps the level at the role's general level cap. The
// level-up checks every food general in turn for letters, star-up and three or more stars (a
// confirm box for the first that holds); 10423 (after the generals' manager) runs the bar step by
// step, 0.2 s a step, the shown level never above the real one.
class QZ_LayerGerUpdate : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_gerlevel.ccbi";
    static constexpr const char* kSequence = "par1";
    static constexpr uint64_t kNoTarget = UINT64_MAX;
    static constexpr int kSlots = 8;
    static constexpr int kParticles = 3;
    static constexpr float kBarStep = 0.2f;
    static constexpr float kWaitSeconds = 600.0f;

    static QZ_LayerGerUpdate* create(unsigned long long uid);
    ~QZ_LayerGerUpdate() override;
    using QZ_LayerWindow::init;
    virtual bool init(unsigned long long uid);
    QZ_DECLARE_LAYOUT_BINDING();

    // Another target: the screen is built again with an empty food list.
    void readLoadGer(unsigned long long uid);
    bool addData(GerData* ger);
    void removeData(GerData* ger);
    // The slots and the forecast from the food list.
    void reloadData();
    // After a feed: the bar runs to the new level, the food list empties.
    void reloadShow();
    // One level more on the label (never above the general's), the particles again.
    void changeLevel();
    void cs_ger_eat();
    // The shop's ingot page, through a main scene made again when the running scene has none.
    void messageboxTipGo(engine::Ref* sender);
    // Adds food from the end of the owned list until the experience to the cap is covered.
    void autoAdd();
    // 10423 after the generals' manager.
    void onServerMsgRecv(engine::Node* sender, void* data);

    void onUpdateClick(engine::Ref* sender);
    void onUpdateClick(engine::Ref* sender, unsigned int event);
    void onAutoUpdateClick(engine::Ref* sender);
    void onAutoUpdateClick(engine::Ref* sender, unsigned int event);
    void onOneUpdateClick(engine::Ref* sender);
    void onListClick(engine::Ref* sender);
    void onChangeGer(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    // The confirm box's first button.
    void onConfirmEat(engine::Ref* sender);

    // The experience food of that star and experience gives, added to a running total (truncated).
    static int64_t addFood(int64_t total, int star, uint64_t exp);

    uint64_t getGerID() const { return m_uid; }
    engine::Array* getChosenList() const { return m_food; }
    int getShownLevel() const { return m_shownLevel; }
    int64_t getFoodExp() const { return m_foodExp; }
    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::LabelTTF* getLabel(const char* member) const;
    engine::Node* getSlot(int i) const { return i >= 1 && i <= kSlots ? m_pGer[i - 1] : nullptr; }
    engine::Node* getEffect(int i) const { return i >= 1 && i <= kSlots ? m_par[i - 1] : nullptr; }
    engine::Node* getLowLevelNode() const { return m_pLowLevelNode; }
    engine::Node* getHighLevelNode() const { return m_pHeightLevelNode; }
    engine::ControlButton* getUpdateButton() const { return m_pUpdateBt; }
    int getChangeLevelCount() const { return m_levelSteps; }

private:
    QZ_LayerGerUpdate();
    void build(unsigned long long uid);
    void releaseMembers();
    void showTarget(GerData* ger);
    // The target, or none with "10000199"; at the cap "60000241" and none.
    GerData* targetBelowCap();
    void confirmEat(const char* key);

    uint64_t m_uid = kNoTarget;
    engine::Array* m_food;  // retained
    int m_shownLevel = 0;
    uint64_t m_shownExp = 0;
    uint64_t m_nextExp = 0;
    int64_t m_foodExp = 0;
    int m_levelSteps = 0;
    engine::ProgressTimer* m_bar = nullptr;  // retained
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextNextExp = nullptr;
    engine::LabelTTF* m_pTextAttack = nullptr;
    engine::LabelTTF* m_pTextLife = nullptr;
    engine::LabelTTF* m_pTextExp = nullptr;
    engine::Sprite* m_pExpBar = nullptr;
    engine::Node* m_pCard = nullptr;
    engine::ControlButton* m_pUpdateBt = nullptr;
    engine::ControlButton* m_pCollect = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::MenuItemImage* m_pItem = nullptr;
    engine::ParticleSystem* m_pParticleLevelUp[kParticles] = {};
    engine::Node* m_pGer[kSlots] = {};
    engine::Node* m_par[kSlots] = {};
    engine::Node* m_pLowLevelNode = nullptr;
    engine::Node* m_pHeightLevelNode = nullptr;
};
