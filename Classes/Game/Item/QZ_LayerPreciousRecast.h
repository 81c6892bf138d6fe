// The gem recast screen: the hole types of one piece of equipment re-rolled, locked holes kept.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class RecastCostTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_precious_cast" (timeline "Default Timeline"). A hole holding a gem counts as
// locked; with all but one hole locked the last one's lock is hidden. The price row is the one of
// the lock count; without such a row nothing is priced or sent. Registers 16209; while the recast
// plays every button does nothing.
class QZ_LayerPreciousRecast : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_precious_cast";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr int kHoles = 5;
    static constexpr float kRefreshDelay = 0.5f;

    static QZ_LayerPreciousRecast* create();
    ~QZ_LayerPreciousRecast() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}

    void setEquipUid(uint64_t uid);
    uint64_t getEquipUid() const { return m_equipUid; }
    void refreshWindow();
    void refreshHole();
    void createHolePic();
    void refreshLockNode();
    void refreshCost();
    void hideAllUnit();
    void hideAllEffect();
    // The first position up to the maximum with the multi-colour hole, kept in m_colorHolePos.
    bool checkColorHoleUnlock();

    void onLockSpecialClick(int pos);
    void onLockSpecialClick1(engine::Ref* sender);
    void onLockSpecialClick2(engine::Ref* sender);
    void onLockSpecialClick3(engine::Ref* sender);
    void onLockSpecialClick4(engine::Ref* sender);
    void onLockSpecialClick5(engine::Ref* sender);
    void onRefreshClick(engine::Ref* sender);
    void onBackClick(engine::Ref* sender, unsigned int event);
    void sureCallback(engine::Ref* sender);
    void playRecast();
    void playRecastCallback();
    void sc_gemstone_refresh();
    void onServerMsgRecv(engine::Node* sender, void* data);

    bool isLocked(int pos) const { return pos >= 1 && pos <= kHoles && m_lockFlags[pos - 1]; }
    int getLockNum() const { return m_lockNum; }
    bool isPlaying() const { return m_isPlaying; }
    engine::Node* getLockNode(int pos) const { return pos >= 1 && pos <= kHoles ? m_pNodeLock[pos - 1] : nullptr; }
    engine::LabelTTF* getHoleIntro(int pos) const { return pos >= 1 && pos <= kHoles ? m_pLabelHoleIntro[pos - 1] : nullptr; }
    engine::LabelTTF* getCostLabel() const { return m_pLabelCost; }

private:
    QZ_LayerPreciousRecast();
    bool initScreen();
    int maxHoles() const;
    const RecastCostTemplete* costRow() const;
    void send();

    uint64_t m_equipUid = 0;
    bool m_lockFlags[kHoles] = {};
    int m_lockNum = 0;
    int m_colorHolePos = 0;
    bool m_isPlaying = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained

    engine::Node* m_pNodeRecastEffect[kHoles] = {};
    engine::Node* m_pNodeUnit[kHoles] = {};
    engine::MenuItem* m_pLock[kHoles] = {};
    engine::MenuItem* m_pSpLock[kHoles] = {};
    engine::LabelTTF* m_pLabelHoleName[kHoles] = {};
    engine::LabelTTF* m_pLabelHoleIntro[kHoles] = {};
    engine::Node* m_pNodeHole[kHoles] = {};
    engine::Node* m_pNodeLock[kHoles] = {};
    engine::LabelTTF* m_pLabelMoneyIntro = nullptr;
    engine::LabelTTF* m_pLabelMoneyNum = nullptr;
    engine::LabelTTF* m_pLabelPropIntro = nullptr;
    engine::LabelTTF* m_pLabelPropNum = nullptr;
    engine::LabelTTF* m_pLabelEquipName = nullptr;
    engine::LabelTTF* m_pLabelCost = nullptr;
};
