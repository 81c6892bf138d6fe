// The share popup: posts a prepared text and asks the game server for the share reward.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_TouchRelay.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "ccbfiles/gui_warning_share.ccbi": labels "m_title" and "text_message", buttons "m_onOk"
// and "m_onCancel" (control selectors "onConfirmClicked", "onBackClicked"). Single touches at
// priority -128, every one swallowed and relayed to the two buttons. While it lives it is the
// chat-app manager's share window, so the chat app's result comes here: success asks for the
// reward (11812), failure closes the popup. Confirm posts the shown text to the timeline and is
// locked for 3 s against a second post. Registered for 11813 while it lives.
class QZ_LayerWeiboShare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kLayout = "ccbfiles/gui_warning_share.ccbi";
    // How long a confirm locks the button.
    static constexpr float kConfirmLockSeconds = 3.0f;
    // The z-order of the reward popup pushed over this one.
    static constexpr int kRewardZOrder = 20;

    static QZ_LayerWeiboShare* create();
    QZ_LayerWeiboShare();
    ~QZ_LayerWeiboShare() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Shows the text (when given) and clears the buttons' touch flags; the second text is unused.
    void setString(const char* text, const char* secondText);
    void setType(uint16_t kind) { m_type = kind; }
    uint16_t getType() const { return m_type; }
    bool isConfirmLocked() const { return m_confirmLocked; }
    // The confirm button ("m_onOk").
    engine::ControlButton* getConfirmButton() const { return m_onOk; }
    // The text the confirm posts.
    std::string getShownText() const;

    void onConfirmClicked(engine::Ref* sender, unsigned int controlEvent);
    void onBackClicked(engine::Ref* sender, unsigned int controlEvent);
    // The post succeeded: asks for the share reward (the share kind, or the role's level for 0).
    void onSuccess();
    // The post failed: a toast and the popup closes.
    void onFail();
    // A refresh (after the reward popup closes) leaves the popup as it is.
    void onResetWnd() override {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onServerMsgRecv(engine::Node* node, void* response);
    void sc_share_reward(SerBuffer* b);

protected:
    void onUnlock();
    void popSelf();

    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* text_message = nullptr;
    engine::ControlButton* m_onOk = nullptr;
    engine::ControlButton* m_onCancel = nullptr;
    QZ_TouchRelay m_relay;
    std::string m_text;
    uint16_t m_type = 0;
    bool m_confirmLocked = false;
};
