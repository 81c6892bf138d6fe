// The chat window: the world or guild channel's messages, the input and the send countdown.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class EditBox;
class LabelTTF;
class Menu;
class MenuItemImage;
class ScrollView;
}

// Layout "ccbfiles/gui_main_chat.ccbi" over a blocker at -70; its menus, buttons and edit box at
// -71 at each refresh. Opened at tag 111, z-order 15 of the running scene. Registered for 12602,
// 12603, 12607 and 12609 (the chat manager reads them first). Rows are the manager's messages of
// the channel whose sender is not gagged, oldest first, the newest at the bottom.
class QZ_LayerChatList : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public engine::EditBoxDelegate,
                         public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_chat.ccbi";
    static constexpr int kBlockerPriority = -70;
    static constexpr int kControlPriority = -71;

    static QZ_LayerChatList* create(int channel);
    ~QZ_LayerChatList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // The shown list from the manager, then the rows.
    void resetScrollView();
    void resetScrollViewData();
    // The per-frame send countdown.
    void tickCountdown(float dt);

    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onBackClicked(engine::Ref* sender, unsigned int event);
    void onGogClicked(engine::Ref* sender, unsigned int event);
    void onSendTouch(engine::Ref* sender);
    void onGuildClicked(engine::Ref* sender);
    void onWorldClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    int getChannel() const { return m_channel; }
    int getCountdown() const { return m_countdown; }
    engine::Array* getShownList() const { return m_shown; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    engine::EditBox* getEditBox() const { return m_pNodeEdit; }
    engine::ControlButton* getSendButton() const { return m_pSend; }

private:
    QZ_LayerChatList();
    using QZ_LayerWindow::init;
    bool init(int channel);
    void switchChannel(int channel);
    void startCountdown();
    void addOwnLine(uint8_t channel);
    bool dragging() const;

    int m_channel = 1;
    std::string m_lastSent;
    int32_t m_countdown = 0;  // ms; 0: may send
    engine::Array* m_shown;   // retained
    engine::ScrollView* m_scroll = nullptr;

    engine::ControlButton* m_pBtnGog = nullptr;
    engine::ControlButton* m_pBtnClose = nullptr;
    engine::ControlButton* m_pSend = nullptr;
    engine::Menu* m_pMenuEditor = nullptr;
    engine::Menu* m_pMenuWorld = nullptr;
    engine::Node* m_pNodeChat = nullptr;
    engine::LabelTTF* m_pLabelMoney = nullptr;
    engine::MenuItemImage* m_pMenuItem = nullptr;
    engine::MenuItemImage* m_pGuildClicked = nullptr;
    engine::MenuItemImage* m_pWorldClicked = nullptr;
    engine::EditBox* m_pNodeEdit = nullptr;
};
