// The mail editor: a receiver by name and up to 84 bytes of text, sent through the mail store.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/TextFieldDelegate.h"

namespace engine {
class EditBox;
class MenuItemImage;
class TextFieldTTF;
}  // namespace engine

// Layout "gui_mail_edit": the receiver box "RoleName", the content frame "m_pEditBox" (the text
// field is made inside it) and the items "Preson" and "Union", which only log. 11411 with result 1
// closes the editor after the dispatch.
class QZ_MailEdit : public QZ_LayerWindowEx, public engine::EditBoxDelegate, public engine::TextFieldDelegate {
public:
    static QZ_MailEdit* create();
    static QZ_MailEdit* create(const std::string& receiver);
    ~QZ_MailEdit() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    // The bytes a text counts for the limit: 1 a character below U+0080, 2 below U+0800, 3 others.
    static size_t countedBytes(const std::string& text);
    // The longest run of whole characters from the start that counts at most limit bytes.
    static std::string fitted(const std::string& text, size_t limit);
    // The text without U+2006.
    static std::string withoutSixPerEmSpaces(const std::string& text);

    engine::TextFieldTTF* getTextField() const { return m_textField; }
    engine::EditBox* getRoleName() const { return m_pRoleName; }
    const std::string& getReceiver() const { return m_receiver; }

    void OnClickClose(engine::Ref* sender);
    void OnClickPreson(engine::Ref* sender);
    void OnClickUnion(engine::Ref* sender);
    void OnClickFriend(engine::Ref* sender);
    void onInputClick(engine::Ref* sender);
    void OnClickSend(engine::Ref* sender, unsigned int event);

protected:
    QZ_MailEdit();

private:
    std::string m_receiver;
    engine::TextFieldTTF* m_textField = nullptr;  // retained
    engine::MenuItemImage* m_pPreson = nullptr;
    engine::MenuItemImage* m_pUnion = nullptr;
    engine::EditBox* m_pRoleName = nullptr;
    engine::Node* m_pEditBox = nullptr;
};
