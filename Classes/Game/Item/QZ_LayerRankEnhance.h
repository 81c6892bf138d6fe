// The base of the rune and treasure rank-up screens: a target that eats up to four materials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The rank-up layout (each form names it; timeline "par1"), the rank-up effect
// "ccbfiles/efc_itemrankup_2.ccbi" in "m_pCard". The material array (capacity 4) is shared with the
// auto popup and the material list. Gains and experience + gain are summed wide; the rank look-ups
// take at most 65,535. 10634 is read by the screen after the item manager has applied it; the bar
// then steps 0.2 s per rank gained.
class QZ_LayerRankEnhance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kEffectLayout = "ccbfiles/efc_itemrankup_2.ccbi";
    static constexpr int kSlots = 4;
    static constexpr uint8_t kTopRank = 9;
    static constexpr float kBarStepSeconds = 0.2f;

    ~QZ_LayerRankEnhance() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void resetItemUID(uint64_t uid);
    uint64_t getItemUID() const { return m_itemUID; }
    engine::Array* getMaterials() const { return m_materials; }
    bool getCanOperate() const { return m_canOperate; }
    uint8_t getShownRank() const { return m_shownRank; }
    uint8_t getReach() const { return m_reach; }
    engine::LabelTTF* label(const char* name) const;
    engine::Node* getForgeNode() const { return m_pNodeForge; }

    // The send step (also the confirm box's and the auto popup's).
    void cs_item_eat_rank(engine::Ref* sender = nullptr);
    void sc_item_eat_rank(engine::Node* sender, void* data);
    void changeRank();

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);
    void onUpdateClick(engine::Ref* sender);
    void onUpdateControl(engine::Ref* sender, unsigned int event);
    void onAutoUpdateClick(engine::Ref* sender);
    void onAutoUpdateControl(engine::Ref* sender, unsigned int event);
    void onForgeControl(engine::Ref* sender, unsigned int event);
    void onChangeClicked(engine::Ref* sender);
    void onListClick(engine::Ref* sender);
    void onOneUpdateClick(engine::Ref* sender);
    void onAutoComplete();

protected:
    struct Texts {
        const char* noMaterial;
        const char* eatRanked;
        const char* noTarget;
        const char* fullTitle;
        const char* fullText;
    };
    QZ_LayerRankEnhance();
    bool initEnhance(uint64_t itemUID, const char* layout);

    // --- what differs between runes and treasures
    virtual const Texts& texts() const = 0;
    // The experience a material gives.
    virtual int64_t gainOf(const ItemData* material) const = 0;
    // Totals of the ranks around the target's (low for the rank, high for the next).
    virtual void expRange(uint8_t rank, uint8_t star, int64_t& low, int64_t& high) const = 0;
    virtual uint8_t reachOf(int64_t experience, uint8_t star) const = 0;
    // The total for the top rank (the one-key fill's goal) and after a reply at the new rank.
    virtual int64_t topTotal(uint8_t star) const = 0;
    virtual int64_t nextTotal(uint8_t rank, uint8_t star) const = 0;
    // Attribute lines at the rank, and towards the reach when it is given.
    virtual void showAttributes(const ItemTemplete* t, uint8_t rank, const uint8_t* reach) = 0;
    // The rank-9 layout of the buttons.
    virtual void showTopRank(const ItemTemplete* t) = 0;
    // Rank up, one-key fill or one-key popup at the top rank; true when it acted.
    virtual bool atTopRank(const ItemTemplete* t, bool toastIt) = 0;
    virtual bool eligibleForFill(const ItemData* item, const ItemTemplete* t) const = 0;
    virtual bool checkGate(uint8_t reach) const = 0;
    virtual void sendEat() = 0;
    virtual bool replyNow() const = 0;
    virtual void onNothingToFill() = 0;
    virtual QZ_LayerWindow* makeList(bool materials) = 0;
    virtual QZ_LayerWindow* makeAutoPopup() = 0;
    virtual void onForge() {}
    virtual void decorate() {}
    // The store's list of the kind.
    virtual std::vector<ItemData*> candidates() const = 0;

    const ItemData* target() const;
    const ItemTemplete* targetTemplete() const;
    void setLine(int index, const std::string& text, bool shown);
    void setButtonsTouchable(bool on);
    void restartParticles();

    uint64_t m_itemUID = 0;
    engine::Array* m_materials;  // retained
    uint8_t m_shownRank = 0;
    uint8_t m_reach = 0;
    uint16_t m_exp = 0;
    uint16_t m_nextExp = 0;
    bool m_canOperate = true;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::ProgressTimer* m_bar = nullptr;                         // a child of the bar's parent

    engine::Node* m_pCard = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pTextExp = nullptr;
    engine::LabelTTF* m_pTextNextExp = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::ControlButton* m_pCollect = nullptr;
    engine::ControlButton* m_pUpdateBt = nullptr;
    engine::Sprite* m_pExpBar = nullptr;
    engine::ParticleSystem* m_pParticles[4] = {};  // parLevelUp0..2, m_pRankParticle
    engine::Node* m_pPar[kSlots] = {};
    engine::LabelTTF* m_pItemName[kSlots] = {};
    engine::Node* m_pGer[kSlots] = {};
    engine::LabelTTF* m_pDiscrible[kSlots] = {};
    engine::Node* m_pMenu = nullptr;
    engine::Node* m_pNodeForge = nullptr;
    engine::Node* m_pNodeRankMaxTip = nullptr;
    engine::Node* m_pLowLevelNode = nullptr;
    engine::Node* m_pHeightLevelNode = nullptr;
};
