// The notice editor: an officer with the notice right rewrites the guild's notice.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"
#include "engine/TextFieldDelegate.h"

namespace engine {
class TextFieldTTF;
}

// Layout "ccbfiles/gui_coalition_bulletin_01.ccbi" over the guild popups' dimmed backdrop; pushed
// as a child of the hub. A one-line field inside "TeamAD" holds at most 30 counted bytes (1, 2 or
// 3 per character by its code point); dirty words become "*", spaces go when the keyboard closes.
// One change request at a time; registered for 13226 while it lives.
class QZ_LayerGuildDeclaration : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public engine::TextFieldDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalition_bulletin_01.ccbi";

    static QZ_LayerGuildDeclaration* create();
    QZ_LayerGuildDeclaration();
    ~QZ_LayerGuildDeclaration() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;

    void onCloseClicked(engine::Ref* sender);
    void Input(engine::Ref* sender);
    void onChangeClicked(engine::Ref* sender, unsigned int controlEvent);
    void Cannel(engine::Ref* sender, unsigned int controlEvent);
    void onServerMsgRecv(engine::Node* node, void* response);

    engine::TextFieldTTF* getField() const { return m_field; }
    bool isWaiting() const { return m_waiting; }

private:
    bool init() override;
    // The field's text with its dirty words replaced, written back.
    std::string cleanedText();

    engine::Node* TeamAD = nullptr;
    engine::TextFieldTTF* m_field = nullptr;  // a child of "TeamAD"
    bool m_waiting = false;
};
