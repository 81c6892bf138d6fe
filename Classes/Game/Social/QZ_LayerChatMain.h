// The chat button floating over the main scene: dragged to any edge, blinking on new messages,
// a tap opens the world chat.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

namespace engine {
class LayoutAnimationManager;
class Menu;
class Sprite;
}

// Layout "ccbfiles/obj_chat_btn.ccbi" ("m_pSprite" the face and hit area, "scroller" a menu that
// lets touches through; timelines "active", "noactive"). Targeted touches at -128, swallowed; a
// touch is refused while the chat window (tag 111 on the running scene) is open, while a sibling
// lies above the button, or outside the sprite. A touch that moved more than 3 points on an axis,
// in one step or in all, is a drag: it does not open the chat. Every release snaps the button to
// the nearest window edge in 0.1 s. Registered for 12603: a push while no chat is open sets the
// new-message flag, and "active" repeats until a tap opens the chat.
class QZ_LayerChatMain : public QZ_LayerWindow {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_chat_btn.ccbi";
    static constexpr int kTouchPriority = -128;
    static constexpr float kMoveThreshold = 3.0f;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr int kChatTag = 111;
    static constexpr int kChatZOrder = 15;

    static QZ_LayerChatMain* create();
    ~QZ_LayerChatMain() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;
    void onResetWnd() override;

    void onChatClick();
    void onRecieveMessage();
    void onNoMessage();
    void onServerMsgRecv(engine::Node* node, void* response);

    // Where a release at p (the root's position) snaps to, for a face of the given size.
    static engine::Point snapTarget(const engine::Point& p, const engine::Size& face, const engine::Size& win);
    bool hasNewMessage() const { return m_newMessage; }
    engine::Node* getRoot() const { return m_root; }

private:
    QZ_LayerChatMain();

    engine::Size m_winSize;
    bool m_moved = false;
    bool m_newMessage = false;
    engine::Point m_touchStart;
    engine::Node* m_root = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;  // one counted reference
    engine::Sprite* m_pSprite = nullptr;
    engine::Menu* scroller = nullptr;
};
