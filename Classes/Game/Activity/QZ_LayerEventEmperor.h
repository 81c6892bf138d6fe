// The emperor sign-up page of the all-events hub: a daily sign-up, five stamps and a box.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_king1.ccbi"; the state is the money events' sign-emperor record.
// The stamp of the day first shown after a sign-up plays its timeline once.
class QZ_LayerEventEmperor : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kStamps = 5;

    static QZ_LayerEventEmperor* create();
    ~QZ_LayerEventEmperor() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void clickActive(engine::Ref* sender);
    void onBegClick(engine::Ref* sender, unsigned event);
    void onGetRewardClick(engine::Ref* sender, unsigned event);
    void onServerMsgRecv(engine::Node* node, void* data);

    // The rewards after the result: u16 n, per reward u8 kind, u32 (skipped), u32 value. Kinds 1-5
    // the currencies 21100-21104 (value the amount), 6 an item and 7 a general (type id in the high,
    // count in the low 16 bits); other kinds are logged and left out.
    static engine::Array* readRewards(ReplyReader& r);
    // "namexcount," per reward, less the last character when longer than 2.
    static std::string rewardText(engine::Array* rewards);
    int getSeenDays() const { return m_seenDays; }
    int getAnimatedStamp() const { return m_animated; }
    const std::string& getBoxSequence() const { return m_boxSequence; }

private:
    QZ_LayerEventEmperor();
    using QZ_LayerWindow::init;
    bool init() override;

    int m_seenDays = 0;
    int m_animated = -1;  // the stamp the last redraw animated
    std::string m_boxSequence;
    engine::Node* m_pNode[kStamps] = {};
    engine::Sprite* m_pNodeEffect[kStamps] = {};
    engine::Node* m_pNodeBox = nullptr;
    engine::ControlButton* m_pBt[2] = {};
    engine::Node* m_pNodeNormal = nullptr;
    engine::Node* m_pNodeEmperor = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
};
