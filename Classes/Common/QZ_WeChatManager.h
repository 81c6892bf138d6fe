// The chat-app sharing manager that talks to the shell's "WeChatSDkManager" class.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the chat-app manager: the application id stays empty until its
// configuration reader lands, and the results only log their names.
class QZ_WeChatManager : public engine::Ref {
public:
    static QZ_WeChatManager* getInstance();
    static void destroyInstance();

    const std::string& AppID() const { return m_appID; }
    void onSendSuccess();
    void onFail();

private:
    QZ_WeChatManager() = default;
    static QZ_WeChatManager* m_pSharedManager;
    std::string m_appID;
};
