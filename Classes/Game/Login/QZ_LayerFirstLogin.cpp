#include "Game/Login/QZ_LayerFirstLogin.h"

#include "engine/Log.h"

void QZ_LayerFirstLogin::onLoginStart(const std::string& loginText) {
    m_loginText = loginText;
    engine::log("QZ_LayerFirstLogin::onLoginStart");
}
