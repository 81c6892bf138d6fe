// The item level-up screen: one owned item raised for coins, one level or as many as granted.
#pragma once

#include <cstdint>

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_ItemCard;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_itemlevel.ccbi", pushed by the equipment bag's rows. "onUpdateClick"
// sends 10620, "onAutoUpdateClick" 10622; below the role's level cap only, else the toast
// "60000242". The item manager, registered first, applies each reply and lists the level gained
// by each step; the screen then plays a particle burst and a level mark ("n1" to "n5") per step,
// the level label rising with them, and empties the list at the end. The buttons are off while
// the steps play and while the coins are short.
class QZ_LayerItemUpdate : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemlevel.ccbi";
    static constexpr const char* kSequence = "EnhanceAnimation";
    static constexpr int kMarks = 5;
    static constexpr int kBursts = 3;

    static QZ_LayerItemUpdate* create(uint64_t itemUID);
    ~QZ_LayerItemUpdate() override;
    using QZ_LayerWindow::init;
    virtual bool init(uint64_t itemUID);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint64_t getItemUID() const { return m_itemUID; }
    virtual void setItemUID(uint64_t v) { m_itemUID = v; }
    bool isPlaying() const { return m_isPlaying; }
    int getPlayedSteps() const { return m_playedSteps; }

    void onResetWnd() override;
    void onExit() override;

    void onUpdateClick(engine::Ref* sender, unsigned int event);
    void onAutoUpdateClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);
    void onSelectItem(engine::Ref* sender);
    // 10621 and 10623, whatever their result.
    void onServerMsgRecv(engine::Node* sender, void* data);

    // The step's particle burst, then its level mark; the animation's end comes back here.
    void playEnhancePreAnim();
    void playEnhanceAnimation();
    void watchPreAnim(float dt);

    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    engine::LabelTTF* getNameLabel() const { return m_pItemName; }
    engine::LabelTTF* getAttributeLabel(int i) const;  // 1 or 2
    engine::ControlButton* getUpdateButton() const { return m_pEnhance; }
    engine::ControlButton* getAutoButton() const { return m_pAutoEnhance; }
    engine::Node* getMark(int n) const;  // 1 to 5
    engine::ParticleSystem* getBurst(int i) const { return i >= 0 && i < kBursts ? m_pPreAnim[i] : nullptr; }

private:
    QZ_LayerItemUpdate() = default;
    // True when the item exists and may rise; the cap's toast otherwise.
    bool mayRise() const;
    void showAttributes(const class ItemData* item, const class ItemTemplete* t);

    uint64_t m_itemUID = 0;
    bool m_isPlaying = false;
    int m_playedSteps = 0;
    QZ_ItemCard* m_card = nullptr;                                 // a child of "PositionSign"
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::Node* m_pPositionSign = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::ControlButton* m_pAutoEnhance = nullptr;
    engine::ControlButton* m_pEnhance = nullptr;
    engine::ParticleSystem* m_pPreAnim[kBursts] = {};
    engine::Sprite* m_pEffetType[2] = {};
    engine::LabelTTF* m_pAtrrdes[2] = {};
    engine::Node* m_pMarks[kMarks] = {};
};
