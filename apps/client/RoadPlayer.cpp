#include "RoadPlayer.h"

#include <chrono>
#include <cstdio>

#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "RoadPictures.h"
#include "RoadTrace.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LabelProtocol.h"
#include "engine/Scene.h"
#include "engine/TextInput.h"
#include "engine/TouchDispatcher.h"

namespace {

// The message service's confirm box on the running scene, unless it is closing.
QZ_MessageBox2* openBox() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* box = scene ? dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox)) : nullptr;
    return box && box->isVisible() && !box->isClosing() ? box : nullptr;
}

}  // namespace

void RoadPlayer::begin(const Step& step) {
    m_begun = true;
    m_stepFrames = 0;
    m_stepStarted = std::chrono::steady_clock::now();
    m_countAtStart = 0;
    if (step.kind == RoadScript::kSent) m_countAtStart = m_trace.sentCount(static_cast<uint16_t>(step.number));
    if (step.kind == RoadScript::kReceived) m_countAtStart = m_trace.receivedCount(static_cast<uint16_t>(step.number));
    if (m_trace.level() == RoadTrace::kVerbose) std::printf("road: line %d: %s\n", step.line, step.source.c_str());
}

engine::Node* RoadPlayer::target(const Step& step) {
    NodeQuery& q = m_trace.query();
    switch (step.kind) {
        case RoadScript::kScreen:
        case RoadScript::kTouch: return q.shownOfClass(step.name);
        case RoadScript::kTap: return q.shownWithLayoutName(step.name, step.text);
        case RoadScript::kPress: return q.shownWithSelector(step.name, step.text);
        case RoadScript::kPrint: {
            engine::Node* label = q.shownWithLayoutName(step.name, step.text);
            return dynamic_cast<engine::LabelProtocol*>(label) ? label : nullptr;
        }
        case RoadScript::kType:
            return q.findShown([&](engine::Node* n) {
                return n->getLayoutName() == step.name && dynamic_cast<engine::EditBox*>(n) != nullptr;
            });
        case RoadScript::kBox:
        case RoadScript::kBoxShown: return openBox();
        case RoadScript::kToast: {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            return scene ? scene->getChildByTag(QZ_Message::kTagToast) : nullptr;
        }
        default: return nullptr;
    }
}

bool RoadPlayer::holds(const Step& step, engine::Node*& node) {
    node = nullptr;
    switch (step.kind) {
        case RoadScript::kGone: return m_trace.query().shownOfClass(step.name) == nullptr;
        case RoadScript::kTop: return m_trace.topClass() == step.name;
        case RoadScript::kSent: return m_trace.sentCount(static_cast<uint16_t>(step.number)) > m_countAtStart;
        case RoadScript::kAnswered: return m_trace.answeredCount(step.name) >= static_cast<unsigned>(step.number);
        case RoadScript::kReceived:
            return m_trace.receivedCount(static_cast<uint16_t>(step.number)) > m_countAtStart;
        case RoadScript::kFrames: return m_stepFrames >= step.number;
        case RoadScript::kPicture: return true;
        case RoadScript::kWhen: {
            NodeQuery& q = m_trace.query();
            if (q.shownOfClass(step.name)) return true;
            if (!q.shownOfClass(step.text)) return false;
            m_skipBlock = true;
            return true;
        }
        default: node = target(step); return node != nullptr;
    }
}

void RoadPlayer::tapCentre(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    if (m_trace.level() != RoadTrace::kQuiet) std::printf("road: touching (%.0f, %.0f)\n", at.x, at.y);
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
}

// The touch or the typing of an acting step; false with the reason when it cannot be done.
bool RoadPlayer::act(const Step& step, engine::Node* node, std::string& why) {
    switch (step.kind) {
        case RoadScript::kTap:
        case RoadScript::kPress:
        case RoadScript::kTouch: tapCentre(node); return true;
        case RoadScript::kPicture: RoadPictures::saveCurrent(step.name); return true;
        case RoadScript::kBox: {
            auto* box = static_cast<QZ_MessageBox2*>(node);
            engine::ControlButton* button = nullptr;
            if (step.number == 1) button = box->hasTwoButtons() ? box->getOkButton() : box->getOk2Button();
            else if (box->hasTwoButtons()) button = box->getCancelButton();
            if (!button) {
                why = step.number == 2 ? "the box has one button" : "the box has no button";
                return false;
            }
            tapCentre(button);
            return true;
        }
        case RoadScript::kType: {
            auto* edit = static_cast<engine::EditBox*>(node);
            engine::TextInput* keyboard = engine::TextInput::getInstance();
            if (!edit->openKeyboard()) {
                why = "the edit box did not take the keyboard";
                return false;
            }
            // As a player would: delete what is there, type, press return.
            for (size_t guard = edit->getContentText().size(); guard > 0 && !edit->getContentText().empty(); --guard)
                keyboard->deleteBackward();
            if (!step.text.empty()) keyboard->typeText(step.text);
            keyboard->pressReturn();
            return true;
        }
        case RoadScript::kPrint:
            std::printf("road: %s \"%s\"\n", step.name.c_str(), dynamic_cast<engine::LabelProtocol*>(node)->getString().c_str());
            return true;
        default: return true;
    }
}

// The limit also holds in wall time, 1/60 s a frame: a run on the manual clock (--fast) steps
// frames faster than the network answers and must not give up on the server sooner.
bool RoadPlayer::wallTimeUp(const Step& step) const {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_stepStarted).count();
    return seconds >= static_cast<double>(step.limit) / 60.0;
}

// Once per main scene shown, after the role's record came: its name and level.
void RoadPlayer::noteRole() {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main || main == m_roleSeenIn || m_trace.receivedCount(10102) == 0) return;
    m_roleSeenIn = main;
    m_roleName = QZ_RoleData::getInstance()->getName();
    m_roleLevel = static_cast<int>(QZ_RoleData::getInstance()->getLevel());
}

void RoadPlayer::frame() {
    ++m_frame;
    noteRole();
    const auto& steps = m_script.steps();
    while (!m_failed && m_index < steps.size()) {
        const Step& step = steps[m_index];
        if (!m_begun) begin(step);
        engine::Node* node = nullptr;
        if (!holds(step, node)) {
            if (step.kind != RoadScript::kFrames && m_stepFrames >= step.limit && wallTimeUp(step)) {
                fail(step, "not done within " + std::to_string(step.limit) + " frames");
                return;
            }
            ++m_stepFrames;
            return;
        }
        bool acting = step.kind == RoadScript::kTap || step.kind == RoadScript::kPress || step.kind == RoadScript::kTouch ||
                      step.kind == RoadScript::kType || step.kind == RoadScript::kBox || step.kind == RoadScript::kPicture;
        if (acting && RoadPictures::holdsTheRoad()) return;  // the frames held do not count
        std::string why;
        if (step.kind == RoadScript::kPrint) act(step, node, why);
        if (acting && !act(step, node, why)) {
            fail(step, why);
            return;
        }
        if (m_trace.level() != RoadTrace::kQuiet)
            std::printf("road: line %d done: %s (frame %ld)\n", step.line, step.source.c_str(), m_frame);
        m_index = m_skipBlock ? static_cast<size_t>(step.number) : m_index + 1;
        m_skipBlock = false;
        m_begun = false;
        if (acting) break;
    }
    if (m_index >= steps.size() && !m_failed && !m_reported) {
        std::printf("road: %zu steps played\n", steps.size());
        // The role the server knows, as the main scene last showed it (a later run finds the one
        // the first made; a logout has destroyed the role since).
        if (!m_roleName.empty() || m_roleLevel) std::printf("road: role \"%s\" at level %d\n", m_roleName.c_str(), m_roleLevel);
        m_reported = true;
    }
    std::fflush(stdout);
}

void RoadPlayer::stop(const std::string& why) {
    if (!finished()) fail(m_script.steps()[m_index], why);
}

void RoadPlayer::fail(const Step& step, const std::string& why) {
    m_failed = true;
    std::printf("road: FAILED at line %d \"%s\": %s\n", step.line, step.source.c_str(), why.c_str());
    std::printf("road: on top: %s\n", m_trace.screenOnTop().c_str());
    std::string messages;
    for (const std::string& m : m_trace.lastMessages()) messages += (messages.empty() ? "" : "; ") + m;
    std::printf("road: last messages: %s (heartbeats: %u sent, %u answered)\n", messages.empty() ? "none" : messages.c_str(),
                m_trace.sentCount(10013), m_trace.receivedCount(10014));
    std::fflush(stdout);
}
