// The guild boss hub: the four boss positions and the one action that fits the selected boss.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct QZ_UnionBossInfoUnit;
namespace engine {
class LabelTTF;
class MenuItem;
class Sprite;
}

// Layout "ccbfiles/gui_coalitionlist_04.ccbi". Opened by the hub and by the storage on a boss
// info reply; registered for 14302, 14307, 14309, 14312, 14313, 14317, 14319 and 14320 while it
// lives and for 14318 (boss killed) between entering and leaving the scene. A boss's timer
// counts to its end time (hatched) or start time (otherwise) and stops itself at zero.
class QZ_LayerUnionBoss : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_04.ccbi";
    static constexpr int kPositions = 4;
    static constexpr float kNoticeDelay = 0.3f;

    static QZ_LayerUnionBoss* create();
    QZ_LayerUnionBoss();
    ~QZ_LayerUnionBoss() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onBtnDrop(engine::Ref* sender, unsigned int event);
    void onBtnGoBattle(engine::Ref* sender, unsigned int event);
    void onBtnActive(engine::Ref* sender, unsigned int event);
    void onBtnLvUp(engine::Ref* sender, unsigned int event);
    void onBtnSetTime(engine::Ref* sender, unsigned int event);
    void onBtnCheck(engine::Ref* sender, unsigned int event);
    void onIconClick(engine::Ref* sender);
    // A scheduled call (dt above 0) that finds the time past marks one redraw.
    void timerTick(float dt);
    void showNotice(float dt);
    void onServerMsgRecv(engine::Node* node, void* response);

    int getSelected() const { return m_selected; }

private:
    QZ_UnionBossInfoUnit* selectedBoss() const;
    void startTimer();

    int m_selected = 0;
    bool m_noticePending = false;
    std::vector<std::pair<uint8_t, uint8_t>> m_kills;  // (position, kind)
    engine::Node* m_pFace[kPositions] = {};
    engine::Node* m_pNodActive[kPositions] = {};
    engine::Node* m_pNodeKill[kPositions] = {};
    engine::Node* m_pNodeLock[kPositions] = {};
    engine::MenuItem* m_pBtnIcon[kPositions] = {};
    engine::Node* m_pNodeBoss[kPositions] = {};
    engine::Sprite* m_pSpriteBoss[kPositions] = {};
    engine::Node* m_pHL[kPositions] = {};
    engine::LabelTTF* m_pLabelBossLv = nullptr;
    engine::Node* m_pNodeTimeCnt = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelTimeDes = nullptr;
    engine::Node* m_pNodeUnTimeCnt = nullptr;
    engine::LabelTTF* m_pLabelUnTime = nullptr;
    engine::Node* m_pNodeBtnBattle = nullptr;
    engine::Node* m_pNodeBtnActive = nullptr;
    engine::Node* m_pNodeBtnLvUp = nullptr;
    engine::Node* m_pNodeBtnSetTime = nullptr;
    engine::Node* m_pNodeBtnCheck = nullptr;
};
