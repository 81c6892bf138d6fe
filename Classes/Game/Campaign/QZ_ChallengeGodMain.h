// The challenge-god screen: the challenges left and the scrolling board of god dungeons.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ScrollView;
}

// A sub-screen of the campaign hub; null when its layout or the board cannot be built. Opening
// asks 12701; every 12702 (stored by the role first) redraws the counters. The ready popup is
// pushed on it and the ten-times run added to it.
class QZ_ChallengeGodMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_ChallengeGodMain* create();
    ~QZ_ChallengeGodMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onServerMsgRecv(engine::Node* node, void* data);
    // A toast when no challenge is left, else the dungeon's ready popup over the hidden board.
    void goChallengeReadyLayer(uint16_t dungeonID);
    void setVisableGerList(bool visible);
    void updateChallengeInfo();
    void cs_challengeGod_info();

    engine::ScrollView* getScrollView() const { return m_scroll; }
    engine::Node* getScrollNode() const { return m_pScrollNode; }

private:
    QZ_ChallengeGodMain();

    engine::ScrollView* m_scroll = nullptr;  // retained
    engine::Node* m_pScrollNode = nullptr;
    engine::Node* m_pTotalTimes = nullptr;
    engine::Node* m_pPayTimes = nullptr;
    engine::Node* m_ptimes_desc = nullptr;
};
