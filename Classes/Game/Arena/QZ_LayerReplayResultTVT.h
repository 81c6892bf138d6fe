// The three-versus-three replay series result screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_result_compareteam3v3": the replay's other side on the left, its own side on the
// right, beaten members first (in fight order, marked), then the rest alive; success unless all
// three own members were beaten while the other side was not. Replay plays the series again from
// the fight scene below; back restores the lobby music and pops the fight scene, once.
class QZ_LayerReplayResultTVT : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 3;

    static QZ_LayerReplayResultTVT* create();
    ~QZ_LayerReplayResultTVT() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onReplayClicked(engine::Ref* sender, unsigned int event);
    void onBackClicked(engine::Ref* sender, unsigned int event);

    engine::Node* getLeftSlot(int i) const { return i >= 0 && i < kSlots ? m_pLeftTeam[i] : nullptr; }
    engine::Node* getRightSlot(int i) const { return i >= 0 && i < kSlots ? m_pRightTeam[i] : nullptr; }
    bool isClosing() const { return m_closing; }

private:
    QZ_LayerReplayResultTVT() = default;
    bool init() override;
    void place(engine::Node* slot, engine::Node* unit);

    bool m_closing = false;
    engine::Node* m_pNodeSuccess = nullptr;
    engine::Node* m_pNodeFailed = nullptr;
    engine::Node* m_pLeftTeam[kSlots] = {};
    engine::Node* m_pRightTeam[kSlots] = {};
};
