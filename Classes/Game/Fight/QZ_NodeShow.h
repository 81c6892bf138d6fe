// One fighter's card on the battle field: picture, quality frame, camp, elite frame, name, hit-point
// and rage bars, a details overlay, and the fighter's live state.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Fight/FightRecord.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
class ProgressTimer;
class Sprite;
class SpriteFrame;
}  // namespace engine
class GerTemplete;
class QZ_ActionManager;
class QZ_SceneGame;

// Keeps its own copy of the fighter (next cleared); owns the action player that animates its
// actions. Layout "ccbfiles/anm_general.ccbi".
class QZ_NodeShow : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/anm_general.ccbi";

    // Autoreleased; none when init fails. side: 1 for second-side cards.
    static QZ_NodeShow* createQZ_NodeShow(p_fighter* fighter, int side, QZ_SceneGame* scene);
    ~QZ_NodeShow() override;

    virtual int getCardPos() const { return m_cardPos; }
    virtual void setCardPos(int pos) { m_cardPos = pos; }
    using engine::Node::init;
    virtual bool init(p_fighter* fighter, int side, QZ_SceneGame* scene);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return nullptr; }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    virtual QZ_ActionManager* getActionManager() const { return m_pActionManager; }
    // Retained.
    virtual void setActionManager(QZ_ActionManager* manager);

    // Hands the action to the card's action player.
    virtual void startAction(p_action* action);
    // The end of the fight: the action's hit points and rage were applied already; the player only
    // shows its death, stand-up or buff removal.
    virtual void settleAction(p_action* action);
    // The rage-full effect of a card that enters with 100 or more rage points.
    virtual void showRageEffect();

    // Hit points by delta, kept within 0..gerHpMax; the bar follows.
    void changeBoold(int64_t delta);
    void changeBooldPercentage(int percent);
    // Rage by delta: above 100 it is 100; otherwise 0 while the card has 99 hit points or fewer.
    void changeSp(int delta);
    virtual void whenDead();
    virtual void setDetailShow(bool show);
    bool isDetailShow() const { return m_detailShow; }
    virtual void setBoss(bool boss);
    bool getBoss() const { return m_boss; }
    p_fighter* getFighter() { return &m_fighter; }
    const p_fighter* getFighter() const { return &m_fighter; }
    engine::Node* getDamageNode() const { return m_pDamage; }
    void callAnimationByName(const std::string& name);
    // Retained.
    void setAnimationManager(engine::LayoutAnimationManager* manager);
    engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    // The card picture (when given) and the two bars made from the "blood" and "sp" sprites.
    void setSpriteFrame(engine::SpriteFrame* frame);
    // Copies every field of the fighter (next cleared).
    void onResetFiter(const p_fighter* fighter);
    void removeAndClean();

    // 1 for second-side cards.
    int getSide() const { return m_side; }
    bool isSecondSide() const { return m_side == 1; }
    QZ_SceneGame* getScene() const { return m_pScene; }
    engine::ProgressTimer* getBloodBar() const { return m_pBloodBar; }
    engine::ProgressTimer* getSpBar() const { return m_pSpBar; }
    engine::Node* getNameLabel() const { return m_pGerName; }
    engine::Node* getEliteFrame() const { return m_pElite; }
    engine::Node* getDetailNode() const { return m_pMoreInfo; }
    // The name text of a fighter of that template (the prefix and suffix by rank).
    static std::string nameFor(const p_fighter& fighter, const GerTemplete* templete);
    // The elite frame number for a rank: 0 none, 3 for 2 to 4, 2 for 5 to 9, 1 from 10.
    static int eliteFrameFor(int rank);

protected:
    QZ_NodeShow() = default;
    // Steps of init a variant changes.
    virtual const char* layoutFile() const { return kLayout; }
    virtual void createActionPlayer();
    // The card picture of a template (the whole card texture).
    virtual void setUpFace(const GerTemplete* templete);
    void setUpDetails(const GerTemplete* templete);
    void refreshBloodBar();
    void refreshSpBar();
    static float percentOf(int64_t value, int64_t max);

    p_fighter m_fighter;
    int m_cardPos = 0;
    int m_side = 0;
    bool m_boss = false;
    bool m_detailShow = false;
    bool m_reportedDead = false;
    QZ_SceneGame* m_pScene = nullptr;  // the scene owns the card
    QZ_ActionManager* m_pActionManager = nullptr;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    engine::ProgressTimer* m_pBloodBar = nullptr;
    engine::ProgressTimer* m_pSpBar = nullptr;
    // Bound members (retained).
    engine::Node* m_pSpriteFace = nullptr;
    engine::Node* m_pBlood = nullptr;
    engine::Node* m_pCamp = nullptr;
    engine::Node* m_pCard = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Node* m_pDamage = nullptr;
    engine::Node* m_pGerName = nullptr;
    engine::Node* m_pSp = nullptr;
    engine::Node* m_pMoreInfo = nullptr;

    struct MemberTable;
    friend struct MemberTable;
};
