#include "RoadPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKPlatform.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "RoadPictures.h"
#include "RoadScreens.h"
#include "RoadTrace.h"
#include "TouchReach.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/LabelProtocol.h"
#include "engine/Scene.h"
#include "engine/TextFieldTTF.h"
#include "engine/TextInput.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

namespace {

// The message service's confirm box on the running scene, unless it is closing.
QZ_MessageBox2* openBox() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* box = scene ? dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox)) : nullptr;
    return box && box->isVisible() && !box->isClosing() ? box : nullptr;
}

// The text field a node frames (its child), or none.
engine::TextFieldTTF* textFieldIn(engine::Node* node) {
    engine::Array* children = node ? node->getChildren() : nullptr;
    if (!children) return nullptr;
    for (engine::Ref* child : *children)
        if (auto* field = dynamic_cast<engine::TextFieldTTF*>(child)) return field;
    return nullptr;
}

}  // namespace

// The answer of a "post" step, filled on the main thread by the HTTP client.
struct RoadPlayer::PostState {
    bool answered = false;
    bool ok = false;
    long code = 0;
    std::string error;
};

RoadPlayer::RoadPlayer(std::vector<Step> steps, RoadTrace& trace, std::string serverBase)
    : m_steps(std::move(steps)), m_trace(trace), m_serverBase(std::move(serverBase)) {}

void RoadPlayer::append(const std::vector<Step>& steps) { m_steps.insert(m_steps.end(), steps.begin(), steps.end()); }

void RoadPlayer::begin(const Step& step) {
    m_begun = true;
    m_stepFrames = 0;
    m_stepStarted = std::chrono::steady_clock::now();
    m_post.reset();
    if (m_trace.level() == RoadTrace::kVerbose) std::printf("road: %s: %s\n", step.where.c_str(), step.source.c_str());
}

// Of several nodes a finger could mean, the topmost one that can act, else the topmost.
engine::Node* RoadPlayer::reachable(const std::vector<engine::Node*>& nodes) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (TouchReach::of(*it).reaches) return *it;
    return nodes.empty() ? nullptr : nodes.back();
}

std::vector<engine::Node*> RoadPlayer::candidates(RoadScript::Kind kind, const std::string& name, const std::string& within) {
    NodeQuery& q = m_trace.query();
    return q.allShown([&](engine::Node* n) {
        bool named = kind == RoadScript::kTouch ? q.classOf(n) == name
                     : kind == RoadScript::kPress ? n->getLayoutSelector() == name
                                                  : n->getLayoutName() == name;
        return named && (within.empty() || q.isUnder(n, within));
    });
}

engine::Node* RoadPlayer::target(const Step& step) {
    NodeQuery& q = m_trace.query();
    switch (step.kind) {
        case RoadScript::kTouch:
        case RoadScript::kTap:
        case RoadScript::kPress: return reachable(candidates(step.kind, step.name, step.text));
        case RoadScript::kDrag: return q.shownWithLayoutName(step.name, step.text);
        case RoadScript::kScroll: {
            std::vector<engine::Node*> nodes = candidates(RoadScript::kPress, step.name, step.text);
            return nodes.empty() ? nullptr : nodes.back();
        }
        case RoadScript::kType:
            return q.findShown([&](engine::Node* n) {
                return n->getLayoutName() == step.name && (dynamic_cast<engine::EditBox*>(n) || textFieldIn(n));
            });
        case RoadScript::kBox: return openBox();
        default: return nullptr;
    }
}

bool RoadPlayer::holds(const RoadScript::Condition& c, engine::Node*& node) {
    NodeQuery& q = m_trace.query();
    node = nullptr;
    switch (c.kind) {
        case RoadScript::kScreen: return (node = q.shownOfClass(c.name)) != nullptr;
        case RoadScript::kGone: return q.shownOfClass(c.name) == nullptr;
        case RoadScript::kTop: return m_trace.topClass() == c.name;
        case RoadScript::kNode:
            node = q.findShown([&](engine::Node* n) {
                return n->getLayoutName() == c.name && (c.text.empty() || NodeQuery::textOf(n) == c.text);
            });
            return node != nullptr;
        case RoadScript::kText:
            node = q.findShown([&](engine::Node* n) { return NodeQuery::textOf(n) == c.text &&
                                                             dynamic_cast<engine::LabelProtocol*>(n) != nullptr; });
            return node != nullptr;
        case RoadScript::kBoxShown: return (node = openBox()) != nullptr;
        case RoadScript::kToast: {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            return (node = scene ? scene->getChildByTag(QZ_Message::kTagToast) : nullptr) != nullptr;
        }
        case RoadScript::kSent: {
            auto n = static_cast<uint16_t>(c.number);
            return m_trace.sentCount(n) > m_mark.sent[n];
        }
        case RoadScript::kReceived: {
            // Read, and handled: nothing read waits for its dispatch any more.
            auto n = static_cast<uint16_t>(c.number);
            bool dispatched = SocketConnection::get().responseCount() == 0 &&
                              (!SocketManager::exists() || SocketManager::getInstance()->queuedResponses() == 0);
            return m_trace.receivedCount(n) > m_mark.received[n] && dispatched;
        }
        case RoadScript::kAnswered: return m_trace.answeredCount(c.name) >= static_cast<unsigned>(c.number);
        case RoadScript::kPressable:
            node = reachable(candidates(RoadScript::kPress, c.name, ""));
            return node && TouchReach::isButton(node) && TouchReach::of(node).reaches;
        default: return false;
    }
}

bool RoadPlayer::holdsStep(const Step& step, engine::Node*& node) {
    node = nullptr;
    if (step.isWait()) return holds(step.cond, node);
    switch (step.kind) {
        case RoadScript::kFrames: return m_stepFrames >= step.number;
        case RoadScript::kWhen:
            if (holds(step.cond, node)) return true;
            if (!holds(step.other, node)) return false;
            m_skipBlock = true;
            return true;
        case RoadScript::kPost: return !m_post || m_post->answered;
        case RoadScript::kPrint: return holds(step.cond, node);
        case RoadScript::kPlatform:
        case RoadScript::kOpen:
        case RoadScript::kPicture:
        case RoadScript::kBackground:
        case RoadScript::kHelp: return true;
        default: node = target(step); return node != nullptr;
    }
}

// A tap at the node's centre, as a finger would, unless it cannot act there: false with the reason,
// and nothing touched, when the node is disabled, off the screen or covered as far as the handlers
// tell; a button that does not take the touch once it began (a window's own touch code claimed it
// first) has its touch cancelled.
bool RoadPlayer::tapCentre(engine::Node* node, std::string& why) {
    TouchReach::Verdict verdict = TouchReach::of(node);
    if (!verdict.reaches) {
        why = TouchReach::isButton(node) || !verdict.disabled ? verdict.why : "it cannot act";
        return false;
    }
    engine::Point at = TouchReach::centreOf(node);
    if (m_trace.level() == RoadTrace::kVerbose) std::printf("road: touching (%.0f, %.0f)\n", at.x, at.y);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    engine::RetainScope keep(node);
    touches->injectTouchBegan(1, at);
    if (!TouchReach::tookTheTouch(node)) {
        touches->injectTouchCancelled(1, at);
        if (m_trace.level() == RoadTrace::kVerbose)
            for (engine::TouchDelegate* d : touches->getTargetedDelegates())
                if (auto* n = dynamic_cast<engine::Node*>(d))
                    std::printf("road: handler %s (priority %d%s)\n", m_trace.query().classOf(n).c_str(),
                                touches->getPriority(d), touches->swallowsTouches(d) ? ", swallows" : "");
        why = engine::formatString("covered: another node took the touch at its centre (%.0f, %.0f) first (on top: %s)",
                                   at.x, at.y, m_trace.topClass().c_str());
        return false;
    }
    touches->injectTouchEnded(1, at);
    return true;
}

// A finger's drag of the list the node stands in, from a spot no button takes, so that the node's
// centre comes to the middle of the list's view as far as the list goes. The move that crosses the
// threshold starts the drag (decision 21), the last one stands still so the list does not coast.
bool RoadPlayer::scrollTo(engine::Node* node, std::string& why) {
    engine::ScrollView* view = nullptr;
    for (engine::Node* p = node->getParent(); p && !view; p = p->getParent()) view = dynamic_cast<engine::ScrollView*>(p);
    if (!view || !view->getContainer()) {
        why = "it stands in no list";
        return false;
    }
    engine::Rect rect = view->getViewRect();
    engine::Point centre = TouchReach::centreOf(node);
    if (rect.containsPoint(centre) && TouchReach::of(node).reaches) return true;
    engine::Point middle(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
    engine::Point offset = view->getContentOffset();
    engine::Point wanted = view->clampedOffset(offset + (middle - centre));
    engine::Point delta = wanted - offset;
    if (view->getDirection() == engine::ScrollViewDirection::Horizontal) delta.y = 0;
    if (view->getDirection() == engine::ScrollViewDirection::Vertical) delta.x = 0;
    engine::Point at;
    if (!TouchReach::freeSpot(view, at)) {
        why = "no spot of its list takes a finger's drag";
        return false;
    }
    float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (length < 1) {
        why = "its list goes no further";
        return false;
    }
    engine::Point unit(delta.x / length, delta.y / length);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTouchBegan(1, at);
    at = at + unit * 8;  // past the threshold: not applied
    touches->injectTouchMoved(1, at);
    for (float done = 0; done < length;) {
        float step = std::min(10.0f, length - done);
        at = at + unit * step;
        done += step;
        touches->injectTouchMoved(1, at);
    }
    touches->injectTouchMoved(1, at);
    touches->injectTouchEnded(1, at);
    return true;
}

// The touch or the typing of an acting step; false with the reason when it cannot be done. The
// messages that follow count from here (what "sent" and "received" wait for).
bool RoadPlayer::act(const Step& step, engine::Node* node, std::string& why) {
    m_mark = m_trace.counts();
    switch (step.kind) {
        case RoadScript::kTap:
        case RoadScript::kPress:
        case RoadScript::kTouch: return tapCentre(node, why);
        case RoadScript::kDrag: {
            engine::Point at = TouchReach::centreOf(node);
            engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
            touches->injectTouchBegan(1, at);
            for (int i = 0; i < 4; ++i) {
                at = engine::Point(at.x + step.dx / 4, at.y + step.dy / 4);
                touches->injectTouchMoved(1, at);
            }
            touches->injectTouchEnded(1, at);
            return true;
        }
        case RoadScript::kScroll: return scrollTo(node, why);
        case RoadScript::kOpen: return RoadScreens::open(step.name, why);
        case RoadScript::kPicture: RoadPictures::saveCurrent(step.name); return true;
        case RoadScript::kBackground: {
            engine::Application* app = engine::Application::getInstance();
            if (!app) {
                why = "no application";
                return false;
            }
            app->enterBackground();
            app->enterForeground();
            return true;
        }
        case RoadScript::kBox: {
            auto* box = static_cast<QZ_MessageBox2*>(node);
            engine::ControlButton* button = nullptr;
            if (step.number == 1) button = box->hasTwoButtons() ? box->getOkButton() : box->getOk2Button();
            else if (box->hasTwoButtons()) button = box->getCancelButton();
            if (!button) {
                why = step.number == 2 ? "the box has one button" : "the box has no button";
                return false;
            }
            return tapCentre(button, why);
        }
        case RoadScript::kType: {
            engine::TextInput* keyboard = engine::TextInput::getInstance();
            auto* edit = dynamic_cast<engine::EditBox*>(node);
            if (!edit) {
                // A text field framed by the node: it takes the keyboard, the text and return.
                engine::TextFieldTTF* field = textFieldIn(node);
                if (!field || !field->attachWithIME()) {
                    why = "the text field did not take the keyboard";
                    return false;
                }
                if (!step.text.empty()) keyboard->typeText(step.text);
                keyboard->pressReturn();
                return true;
            }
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

void RoadPlayer::endStep(bool failed) {
    ++m_ended;
    m_lastFailed = failed;
    m_begun = false;
    m_post.reset();
}

void RoadPlayer::frame() {
    ++m_frame;
    noteRole();
    while (!m_failed && m_index < m_steps.size()) {
        const Step& step = m_steps[m_index];
        if (!m_begun) begin(step);
        if (step.kind == RoadScript::kPost && !m_post) {
            // Sent once; the step holds when the answer came.
            m_mark = m_trace.counts();
            auto state = std::make_shared<PostState>();
            m_post = state;
            auto* request = new engine::HttpRequest();
            request->setRequestType(engine::HttpRequest::Type::Post);
            std::string base = m_serverBase;
            if (!base.empty() && base.back() == '/') base.pop_back();
            request->setUrl(base + step.name);
            request->setTag("road post");
            request->setResponseCallback([state](engine::HttpClient*, engine::HttpResponse* response) {
                state->answered = true;
                state->ok = response && response->isSucceed();
                state->code = response ? response->getResponseCode() : 0;
            });
            if (m_serverBase.empty()) {
                state->answered = true;
                state->error = "no dev server (--account-server) to post to";
            } else {
                engine::HttpClient::getInstance()->send(request);
            }
            request->release();
        }
        engine::Node* node = nullptr;
        if (!holdsStep(step, node)) {
            if (step.kind != RoadScript::kFrames && m_stepFrames >= step.limit && wallTimeUp(step)) {
                fail(step, "not done within " + std::to_string(step.limit) + " frames");
                if (m_failed) return;
                continue;
            }
            ++m_stepFrames;
            return;
        }
        // Each picture shows its screen before the next touch changes it; the frames held count
        // against the step's limit like any other.
        if (step.isActing() && RoadPictures::holdsTheRoad()) {
            if (m_stepFrames >= step.limit && wallTimeUp(step)) {
                fail(step, "the picture it waits for was not taken within " + std::to_string(step.limit) + " frames");
                if (m_failed) return;
                continue;
            }
            ++m_stepFrames;
            return;
        }
        std::string why;
        if (step.kind == RoadScript::kPost && !m_post->ok)
            why = !m_post->error.empty() ? m_post->error
                                         : "the dev server answered " + std::to_string(m_post->code);
        else if (step.isActing() && step.kind != RoadScript::kPost && !act(step, node, why) && why.empty())
            why = "it could not be done";
        if (!why.empty()) {
            fail(step, why);
            if (m_failed) return;
            continue;
        }
        if (step.kind == RoadScript::kPlatform) {
            QZ_SDKFactory::getInstance()->getSDKPlatform()->setPlatformType(static_cast<TYPE_PLATFRORM>(step.number));
        } else if (step.kind == RoadScript::kHelp) {
            std::printf("%s", RoadScript::help());
        } else if (step.kind == RoadScript::kPrint) {
            std::printf("road: %s \"%s\"\n", step.cond.name.c_str(), NodeQuery::textOf(node).c_str());
        }
        if (m_trace.level() != RoadTrace::kQuiet)
            std::printf("road: %s done: %s (frame %ld)\n", step.where.c_str(), step.source.c_str(), m_frame);
        bool acting = step.isActing();
        m_index = m_skipBlock ? static_cast<size_t>(step.number) : m_index + 1;
        m_skipBlock = false;
        endStep(false);
        if (acting) break;
    }
    if (!m_interactive && m_index >= m_steps.size() && !m_failed && !m_reported) checkLinkAtTheEnd();
    std::fflush(stdout);
}

void RoadPlayer::checkLinkAtTheEnd() {
    if (m_reported || m_failed) return;
    // A road that ends on a lost link has not been played against the server.
    SocketHeartBit* heart = SocketClient::isAlive() ? SocketClient::getInstance()->getHeartBit() : nullptr;
    if (heart && (heart->isDialogShown() || heart->isReconnecting())) {
        Step end;
        end.where = m_steps.empty() ? "script" : m_steps.back().where;
        end.source = "(the end of the script)";
        m_interactive = false;
        fail(end, heart->isDialogShown() ? "the game link is lost: the reconnect dialog is up"
                                         : "the game link is lost: its reconnection is not answered");
        return;
    }
    reportEnd();
}

void RoadPlayer::reportEnd() {
    std::printf("road: %zu steps played\n", m_steps.size());
    // The role the server knows, as the main scene last showed it (a later run finds the one
    // the first made; a logout has destroyed the role since).
    if (!m_roleName.empty() || m_roleLevel) std::printf("road: role \"%s\" at level %d\n", m_roleName.c_str(), m_roleLevel);
    m_reported = true;
}

void RoadPlayer::stop(const std::string& why) {
    if (!finished()) fail(m_steps[m_index], why);
}

// In a person's session the step ends and the next one is played; a script's run fails.
void RoadPlayer::fail(const Step& step, const std::string& why) {
    std::printf("road: FAILED at %s \"%s\": %s\n", step.where.c_str(), step.source.c_str(), why.c_str());
    std::printf("road: on top: %s\n", m_trace.screenOnTop().c_str());
    std::string messages;
    for (const std::string& m : m_trace.lastMessages()) messages += (messages.empty() ? "" : "; ") + m;
    std::printf("road: last messages: %s (heartbeats: %u sent, %u answered)\n", messages.empty() ? "none" : messages.c_str(),
                m_trace.sentCount(10013), m_trace.receivedCount(10014));
    std::fflush(stdout);
    endStep(true);
    ++m_failures;
    if (m_interactive) {
        if (m_index < m_steps.size()) ++m_index;
        return;
    }
    m_failed = true;
}
