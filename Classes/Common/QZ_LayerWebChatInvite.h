// The invitation card drawn off screen into the picture a chat-app invitation sends.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_warning_share_3.ccbi" (labels "m_pLabelDetail", "m_pInviteCode",
// "m_pLabelVersion", node "m_pFile"), with the platform's background layout read into "m_pFile"
// and the application version shown.
class QZ_LayerWebChatInvite : public QZ_LayerWindow {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_share_3.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerWebChatInvite)
    ~QZ_LayerWebChatInvite() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void setInviteCode(const std::string& code);
    void setTextDetail(const std::string& text);

protected:
    engine::LabelTTF* m_pLabelDetail = nullptr;
    engine::Node* m_pFile = nullptr;
    engine::LabelTTF* m_pInviteCode = nullptr;
    engine::LabelTTF* m_pLabelVersion = nullptr;
};
