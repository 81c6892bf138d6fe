// The last-fight report screen of a world boss: how long the round lasted, the final ranking with
// shares of the boss HP and the lucky players, or the view of a round in which the boss lived.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Layer;
class ScrollView;
}

// Kind 0 the first boss, 2 the second (the record of that index); its back button asks for the
// boss again and the answer puts a new panel in this screen's place. Another kind shows an empty
// report and its back button sends nothing.
class QZ_NodeHuLaoPreReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kRows = 11;

    static QZ_NodeHuLaoPreReport* create(int kind);
    ~QZ_NodeHuLaoPreReport() override;
    using QZ_LayerWindow::init;
    virtual bool init(int kind);
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onBackClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::LabelTTF* getName(int i) const { return i >= 0 && i < kRows ? m_pUserName[i] : nullptr; }
    engine::LabelTTF* getValue(int i) const { return i >= 0 && i < kRows ? m_pAttack[i] : nullptr; }
    engine::LabelTTF* getLevelTime() const { return m_pLevelTime; }
    engine::LabelTTF* getBossLevel() const { return m_pBossLevel; }
    engine::Node* getWinNode() const { return m_pNodeWin; }
    engine::Node* getLoseNode() const { return m_pNodeLose; }
    engine::Node* getLuckyNode() const { return m_pNodeLuckyPlayer; }
    engine::Layer* getRankingContainer() const { return m_container; }
    engine::Node* getRankingNode() const { return m_ranking; }

private:
    QZ_NodeHuLaoPreReport() = default;
    void showLucky(engine::Array* names);
    // Registers the two answers and sends the boss's open request.
    void askBoss(uint16_t block);

    int m_kind = 0;
    engine::Node* m_ranking = nullptr;     // retained: the "scorehave" layout's root
    engine::Layer* m_container = nullptr;  // retained
    engine::LabelTTF* m_pBossLevel = nullptr;
    engine::LabelTTF* m_pLevelTime = nullptr;
    engine::Node* m_pNodeWin = nullptr;
    engine::Node* m_pNodeLose = nullptr;
    engine::Node* m_pNodeLuckyPlayer = nullptr;
    engine::Node* m_pNodeWinSub = nullptr;
    engine::Node* m_pNodeFailScroll = nullptr;
    engine::LabelTTF* m_pAttack[kRows] = {};
    engine::LabelTTF* m_pUserName[kRows] = {};
};
