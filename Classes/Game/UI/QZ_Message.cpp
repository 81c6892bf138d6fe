#include "Game/UI/QZ_Message.h"

#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
QZ_Message* g_message = nullptr;
constexpr size_t kMaxCalls = 1000;
constexpr int kZOrder = 21;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
}  // namespace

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

void QZ_Message::removeALLMessage() {
    record("removeALLMessage");
    if (engine::Scene* scene = runningScene()) {
        if (engine::Node* box = scene->getChildByTag(kTagBox)) box->removeFromParentAndCleanup(true);
    }
}

void QZ_Message::showMessage(const char* title, const char* text, const char* button1) {
    showMessage(title, text, button1, nullptr, nullptr);
}

// The confirm box with one button; TODO: the forms with a position.
void QZ_Message::showMessage(const char* title, const char* text, const char* button1, engine::Ref* target,
                             engine::SEL_MenuHandler callback1) {
    showMessage(title, text, button1, nullptr, target, callback1, nullptr);
}

// The confirm box: one button when button2 is null, else two.
void QZ_Message::showMessage(const char* title, const char* text, const char* button1, const char* button2,
                             engine::Ref* target, engine::SEL_MenuHandler callback1,
                             engine::SEL_MenuHandler callback2) {
    removeALLMessage();
    std::string line = engine::formatString("confirm(%s|%s|%s", title ? title : "", text ? text : "", button1 ? button1 : "");
    if (button2) line += std::string("|") + button2;
    record(line + ")");
    engine::Scene* scene = runningScene();
    QZ_MessageBox2* box = scene ? QZ_MessageBox2::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder, kTagBox);
    box->set(title, text, button1, button2, target, callback1, callback2);
}

void QZ_Message::showMessage(const char*, float seconds) {
    removeALLMessage();
    record(engine::formatString("wait(%g)", seconds));
    engine::Scene* scene = runningScene();
    QZ_MessageBox3* box = scene ? QZ_MessageBox3::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder, kTagBox);
    box->closeAfter(seconds);
}

void QZ_Message::showMessage(const char* text) {
    record(engine::formatString("toast(%s)", text ? text : ""));
    engine::Scene* scene = runningScene();
    if (!scene) return;
    while (engine::Node* old = scene->getChildByTag(kTagToast)) old->removeFromParentAndCleanup(true);
    QZ_MessageBox4* toast = QZ_MessageBox4::create();
    if (!toast) return;
    scene->addChild(toast, kZOrder, kTagToast);
    toast->set(text);
}
