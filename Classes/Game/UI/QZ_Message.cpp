#include "Game/UI/QZ_Message.h"

namespace {
QZ_Message* g_message = nullptr;
}

QZ_Message* QZ_Message::sharedQZ_Message() {
    if (!g_message) g_message = new QZ_Message();
    return g_message;
}

void QZ_Message::purge() {
    if (g_message) g_message->release();
    g_message = nullptr;
}

// TODO: put the confirm box on the running scene (UI toolkit).
void QZ_Message::showMessage(const char*, const char*, const char*) {}

// TODO: put the lite toast on the running scene (UI toolkit).
void QZ_Message::showMessage(const char*) {}
