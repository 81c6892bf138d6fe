#include "Game/UI/QZ_Message.h"

#include "engine/Log.h"

namespace {
QZ_Message* g_message = nullptr;
constexpr size_t kMaxCalls = 1000;
}

QZ_Message* QZ_Message::sharedQZ_Message() {
    if (!g_message) g_message = new QZ_Message();
    return g_message;
}

void QZ_Message::purge() {
    if (g_message) g_message->release();
    g_message = nullptr;
}

void QZ_Message::record(std::string line) {
    if (m_calls.size() >= kMaxCalls) m_calls.erase(m_calls.begin());
    m_calls.push_back(std::move(line));
}

std::string QZ_Message::transcript() const {
    std::string out;
    for (const std::string& c : m_calls) {
        if (!out.empty()) out += '\n';
        out += c;
    }
    return out;
}

// TODO: remove the running scene's child tagged kTagBox (UI toolkit).
void QZ_Message::removeALLMessage() { record("removeALLMessage"); }

// TODO: put the confirm box on the running scene (UI toolkit).
void QZ_Message::showMessage(const char* title, const char* text, const char* button1) {
    record(engine::formatString("confirm(%s|%s|%s)", title ? title : "", text ? text : "", button1 ? button1 : ""));
}

// TODO: put the confirm box with its callback on the running scene (UI toolkit).
void QZ_Message::showMessage(const char* title, const char* text, const char* button1, engine::Ref*,
                             engine::SEL_MenuHandler) {
    record(engine::formatString("confirm(%s|%s|%s)", title ? title : "", text ? text : "", button1 ? button1 : ""));
}

// TODO: put the wait mask on the running scene (UI toolkit).
void QZ_Message::showMessage(const char*, float seconds) { record(engine::formatString("wait(%g)", seconds)); }

// TODO: put the lite toast on the running scene (UI toolkit).
void QZ_Message::showMessage(const char* text) { record(engine::formatString("toast(%s)", text ? text : "")); }
