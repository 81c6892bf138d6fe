// One card of the treasure-house board: its prop picture, amount, quality frame and lights.
#pragma once

#include <string>

#include "Game/Activity/p_treaHouse_card.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_treasurehouse_effect.ccbi". The prop sprite sits in "box1" at its centre
// (z-order 1); positions 3, 7, 11 and 15 show "special_box", the others "normal_box".
class CPropBox : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_treasurehouse_effect.ccbi";
    static constexpr const char* kBigCard = "ico_skill/ico_kingstore_big.pvr.ccz";
    static constexpr const char* kSmallCard = "ico_skill/ico_kingstore_small.pvr.ccz";

    static CPropBox* create();
    ~CPropBox() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // False (nothing changed) without a prop sprite or when the card's template or picture is missing.
    bool setCard(const p_treaHouse_card& card);
    // Colours the quality frame by the card's template; the fragment mark for items of kinds 20 to 23.
    void setQuality(const p_treaHouse_card& card);
    bool setPropSprite(const std::string& path);
    bool setPvrSprite(const std::string& path);
    // A new sprite of the prop's frame (with the fragment overlay for fragments); false without one.
    bool copyPropSprite(engine::Sprite*& out) const;
    void visableBlink(bool on);
    const p_treaHouse_card& getCard() const { return m_card; }
    engine::Sprite* getPropSprite() const { return m_prop; }

    void onCheckClicked(engine::Ref* sender);

private:
    CPropBox() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    bool isFragment(const p_treaHouse_card& card) const;

    p_treaHouse_card m_card;
    engine::Sprite* m_prop = nullptr;  // retained
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Node* box1 = nullptr;
    engine::Node* special_box = nullptr;
    engine::Node* normal_box = nullptr;
    engine::LabelTTF* num = nullptr;
    engine::Node* sprite_quality = nullptr;
    engine::Node* changePropEffectNode = nullptr;
    engine::Node* BlinkEffectNode = nullptr;
    engine::Node* piece = nullptr;
    engine::Sprite* price_sprite = nullptr;
};
