// The kingdom war's message board: the kingdom's chat (channel 1) with a line to send, and the
// war's notices.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"
#include "engine/TextFieldDelegate.h"

class QZ_ChatData;
class QZ_NodeChatInformation;
class RichBox;
namespace engine {
class Array;
class ControlButton;
class EditBox;
class Menu;
class MenuItemImage;
class ScrollView;
}

// Layout "ccbfiles/gui_tripartite_chat.ccbi"; opened in the map's place. Enters channel 1 once
// made (never leaves it) and asks for the notices; redraws on 16342 and 16363; 16362 result 1
// empties the edit box (a refused send keeps the text). The chat rows walk the channel's stored
// ids in ascending order; a message's row is kept while its id holds the same message, so a
// push makes only the rows of new or changed messages.
class QZ_LayerQZWarMessage : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public engine::EditBoxDelegate,
                             public engine::ScrollViewDelegate,
                             public engine::TextFieldDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_chat.ccbi";
    static constexpr size_t kMaxInputBytes = 52;
    enum Tab { kChat = 1, kNotices = 2 };
    static QZ_LayerQZWarMessage* create();
    ~QZ_LayerQZWarMessage() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onChatClicked(engine::Ref* sender);
    void onNotifyClicked(engine::Ref* sender);
    void onSendTouch(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;

    // The chat items from channel 1; the rows rebuilt from them.
    void rebuildChat();
    int getTab() const { return m_tab; }
    engine::Array* getItems() const { return m_items; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    RichBox* getNoticeBox() const { return m_box; }
    engine::EditBox* getEditBox() const { return m_pEditChat; }

private:
    QZ_LayerQZWarMessage();
    void selectTab(int tab);

    // The item and row made for a stored id, both retained (the row only once the list had a scroll).
    struct Shown {
        QZ_ChatData* item = nullptr;
        QZ_NodeChatInformation* row = nullptr;
    };
    static void release(Shown& shown);

    int m_tab = kChat;
    engine::Array* m_items;  // retained, QZ_ChatData
    std::map<uint32_t, Shown> m_shown;
    engine::ScrollView* m_scroll = nullptr;
    RichBox* m_box = nullptr;
    engine::MenuItemImage* m_pMenuItemChat = nullptr;
    engine::MenuItemImage* m_pMenuItemNotify = nullptr;
    engine::Node* m_pNodeChat = nullptr;
    engine::ControlButton* m_pSend = nullptr;
    engine::EditBox* m_pEditChat = nullptr;
    engine::Menu* m_pMenuEditor = nullptr;
    engine::MenuItemImage* m_pMenuItem = nullptr;
};
