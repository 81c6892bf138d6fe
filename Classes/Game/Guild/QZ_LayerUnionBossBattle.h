// The selected guild boss: its hit points, level, attacks left and fight timer; the attack, and
// the damage of other members' attacks as they are pushed.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class ProgressTimer;
class Sprite;
}

// Layout "ccbfiles/gui_coalitionlist_04a.ccbi"; the boss's animation ("obj_lm_qinglong",
// "_baihu", "_zhuque", "_xuanwu" by position) in "m_pNodeBoss". Opened by the boss screen in attack
// or look-only mode; registered for 14302, 14305, 14317 and 14318, and for 14315 from the rank
// button to its reply. Once the fight time is up the attack button stays disabled. Also the base
// of the garrison boss screen.
class QZ_LayerUnionBossBattle : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_04a.ccbi";
    static constexpr const char* kBossLayouts[4] = {"ccbfiles/obj_lm_qinglong.ccbi", "ccbfiles/obj_lm_baihu.ccbi",
                                                    "ccbfiles/obj_lm_zhuque.ccbi", "ccbfiles/obj_lm_xuanwu.ccbi"};
    static constexpr uint8_t kGuildBossFight = 13;

    static QZ_LayerUnionBossBattle* create(bool lookOnly);
    QZ_LayerUnionBossBattle();
    ~QZ_LayerUnionBossBattle() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onBtnLeaderBoard(engine::Ref* sender, unsigned int event);
    void onBtnBattle(engine::Ref* sender, unsigned int event);
    void timerTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* response);

    engine::ProgressTimer* getBloodBar() const { return m_bar; }
    engine::Node* getDamageZone() const { return damagezone; }

protected:
    using QZ_LayerWindow::init;
    bool init(bool lookOnly);
    // For screens built on this one: no message registered.
    explicit QZ_LayerUnionBossBattle(bool registerMessages);
    // The blood bar sprite wrapped in a bar progress timer in its place.
    void wrapBloodBar();

private:
    void readAttack(SerBuffer* buffer);
    void readMemberAttack(SerBuffer* buffer);
    void readKill(SerBuffer* buffer);
    void playBeAttack();

protected:
    bool m_lookOnly = false;
    bool m_timeUp = false;
    engine::ProgressTimer* m_bar = nullptr;
    engine::LayoutAnimationManager* m_bossAnimation = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::LabelTTF* m_pLabelBossBlood = nullptr;
    engine::LabelTTF* m_pLabelBossLevel = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelTimeDes = nullptr;
    ButtonWithFX* m_pBtnBattle = nullptr;
    engine::LabelTTF* m_pLabelBattleNum = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
    engine::Node* m_pNodeBoss = nullptr;
    engine::Node* damagezone = nullptr;
};
