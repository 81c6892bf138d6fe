// The real-name identification popup: the legal name and the identity number, sent to the server.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class EditBox;
}

// Construction registers the popup for 10136. Layout "ccbfiles/gui_login_identification1.ccbi"
// with the edit boxes "m_nameBox" and "m_numBox" (white text, at most 50 characters each). The
// name and the number are personal data: they go to the server and never into a log line.
// Success opens the confirmation over the nearest login notice above the popup (when there is
// one) and closes the popup.
class QZ_LayerIdentify : public QZ_LayerWindow, public engine::SelectorResolver, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_login_identification1.ccbi";
    static constexpr int kMaxLength = 50;
    static constexpr int kNumberInputMode = 7;

    ENGINE_CREATE_FUNC(QZ_LayerIdentify)
    QZ_LayerIdentify();
    ~QZ_LayerIdentify() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onIdentifyClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void cs_role_auth(const char* name, const char* number);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_role_auth(SerBuffer* b);
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    engine::EditBox* getNameBox() const { return m_nameBox; }
    engine::EditBox* getNumberBox() const { return m_numBox; }

private:
    engine::EditBox* m_nameBox = nullptr;
    engine::EditBox* m_numBox = nullptr;
};
