// The player board of the chat: mail, add as friend, compare and gag another player.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Menu;
}

// Layout "ccbfiles/gui_chat_functionlist.ccbi" over a blocker at touch priority 0; its buttons
// and close menu at -72. Pushed on the chat window by a row.
class QZ_LayerChatBoard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_chat_functionlist.ccbi";
    static constexpr int kBlockerPriority = 0;
    static constexpr int kButtonPriority = -72;
    static constexpr float kAddWaitSeconds = 15.0f;

    static QZ_LayerChatBoard* create(const std::string& name, uint32_t roleId);
    ~QZ_LayerChatBoard() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onMailClick(engine::Ref* sender, unsigned int event);
    void onAddFriendClick(engine::Ref* sender, unsigned int event);
    void onCompareClick(engine::Ref* sender, unsigned int event);
    void onGagClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

    const std::string& getName() const { return m_name; }
    uint32_t getRoleID() const { return m_roleId; }

private:
    QZ_LayerChatBoard() = default;
    using QZ_LayerWindow::init;
    bool init(const std::string& name, uint32_t roleId);

    std::string m_name;
    uint32_t m_roleId = 0;
    engine::LabelTTF* m_pRoleName = nullptr;
};
