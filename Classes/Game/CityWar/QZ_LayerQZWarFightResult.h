// The kingdom war fight result, over the fight scene at the end of a replay (fight type 20).
#pragma once

#include <cstdint>

#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_SceneGame;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_tripartite_reslut.ccbi" (sequences "win", "lose"). Both sides of the
// replayed fight; the player's generals with their end health when the player fought in it. Back
// plays the player's next replay or, after the last, the map's result view; a state push closes it.
class QZ_LayerQZWarFightResult : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_reslut.ccbi";
    static constexpr int kSlots = 6;
    static QZ_LayerQZWarFightResult* create(sc_fight* fight, QZ_SceneGame* scene);
    ~QZ_LayerQZWarFightResult() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender = nullptr);
    void onBackClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    sc_fight* getFight() const { return m_fight; }
    QZ_SceneGame* getScene() const { return m_scene; }
    bool isClosing() const { return m_closing; }
    // The health bars' per cent, 0 with no maximum.
    static float percentOf(int64_t hp, int64_t maxHp);
    float getBarPercent(int slot) const;

private:
    QZ_LayerQZWarFightResult();
    bool init(sc_fight* fight, QZ_SceneGame* scene);
    void fill();
    void leave();
    void closeLater(float dt);

    sc_fight* m_fight{};
    QZ_SceneGame* m_scene{};
    bool m_closing = false;
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Node* m_pNodeSuccess = nullptr;
    engine::Node* m_pNodeFailed = nullptr;
    engine::LabelTTF* m_pKingdom = nullptr;
    engine::LabelTTF* m_pKingdomOther = nullptr;
    engine::Node* m_pNodeGer = nullptr;
    engine::Node* m_pHead = nullptr;
    engine::Node* m_pMaskDead = nullptr;
    engine::Node* m_pTextDead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFightNum = nullptr;
    engine::Node* m_pNodeGerOther = nullptr;
    engine::Node* m_pHeadOther = nullptr;
    engine::Node* m_pMaskDeadOther = nullptr;
    engine::Node* m_pTextDeadOther = nullptr;
    engine::LabelTTF* m_pNameOther = nullptr;
    engine::LabelTTF* m_pFightNumOther = nullptr;
    engine::Node* m_pNodeUserInfo = nullptr;
    engine::Node* m_pGer[kSlots] = {};
    engine::Node* m_pGerHead[kSlots] = {};
    engine::Node* m_pGerMaskDead[kSlots] = {};
    engine::Node* m_pGerTextDead[kSlots] = {};
    engine::Sprite* m_pBloodBar[kSlots] = {};
    engine::ProgressTimer* m_bars[kSlots] = {};  // retained
};
