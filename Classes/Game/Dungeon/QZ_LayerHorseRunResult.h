// The horse-run result: the title by the score, up to eight rewards, replay or close.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

class QZ_LayerHorseRun;

// Layout "gui_main_killger_reward", pushed on the play screen. Registered for 17104 while it
// exists: result 1 resets the play screen (a new countdown) and pops this screen; another only
// clears the prompts.
class QZ_LayerHorseRunResult : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 8;

    static QZ_LayerHorseRunResult* create();
    ~QZ_LayerHorseRunResult() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onReplayClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::Node* getSlot(int i) const { return m_pNode[i]; }
    engine::Node* getIcon(int i) const { return m_pIcon[i]; }
    engine::LabelTTF* getName(int i) const { return m_pName[i]; }

private:
    QZ_LayerHorseRunResult();
    QZ_LayerHorseRun* playScreen() const;

    engine::LabelTTF* m_pTitle = nullptr;
    engine::ControlButton* m_pBtnReplay = nullptr;
    engine::ControlButton* m_pBtnClose = nullptr;
    engine::Node* m_pNode[kSlots] = {};
    engine::Node* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
};
