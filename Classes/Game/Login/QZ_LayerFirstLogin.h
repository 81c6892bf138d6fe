// The first-login screen: it takes the platform's login text and asks the account server.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the first-login screen; the login subsystem builds the screen, its
// registration as the platform's delegate and the server-list request.
class QZ_LayerFirstLogin : public engine::Ref {
public:
    // Keeps the platform's login text (the screen then sends the server-list request).
    virtual void onLoginStart(const std::string& loginText);
    const std::string& getLoginText() const { return m_loginText; }

private:
    std::string m_loginText;
};
