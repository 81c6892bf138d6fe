/*
 * Puts prompts on the running scene and keeps a text log of what was requested. The overloads for
 * confirm boxes and wait masks fill in nulls or defaults and lead to one full form, which records
 * the call, creates the box and adds it to the scene. Boxes that end by time run a sequence whose
 * last step is removeSelf. No box is kept in a field: a later call finds the earlier one by its
 * tag on the scene that is running then. Recording comes before the scene check, so the log also
 * holds requests that showed nothing.
 */
#include "Game/UI/QZ_Message.h"

#include "Game/UI/QZ_MessageAchvDone.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace {
// Upper limit of the call log; record drops the oldest line once it is reached.
constexpr size_t kMaxCalls = 1000;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }
engine::Point winCentre() {
    engine::Size w = winSize();
    return engine::Point(w.width / 2, w.height / 2);
}
// Keeps a null pointer from reaching a %s in the recorded lines.
const char* text(const char* s) { return s ? s : ""; }

// The end of a box: removed with cleanup, its timeline callback cleared (a call on the box held
// weakly, so a box that has gone ends nothing).
engine::FiniteTimeAction* endOf(QZ_MessageBoxBase* box) {
    return engine::CallFunc::create(box, callfunc_selector(QZ_MessageBoxBase::removeSelf));
}
}  // namespace

QZ_Message* QZ_Message::m_sharedQZ_Message = nullptr;

QZ_Message* QZ_Message::sharedQZ_Message() {
    if (!m_sharedQZ_Message) m_sharedQZ_Message = new QZ_Message();
    return m_sharedQZ_Message;
}

// The recorded calls go with the instance, so the log is empty after the next sharedQZ_Message.
void QZ_Message::purge() { engine::safeRelease(m_sharedQZ_Message); }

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

// Records itself too, so a confirm request leaves two lines, "removeALLMessage" and then
// "confirm(...)". Taking one child is enough, because each box with this tag is added only after
// this call. Cleanup also stops the box's running sequence, so the callback of a timed box removed
// early is not called.
void QZ_Message::removeALLMessage() {
    record("removeALLMessage");
    if (engine::Scene* scene = runningScene())
        if (engine::Node* box = scene->getChildByTag(kTagBox)) box->removeFromParentAndCleanup(true);
}

// --- confirm box

void QZ_Message::showMessage(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Ref* target, engine::SEL_MenuHandler callback1,
                             engine::SEL_MenuHandler callback2, const engine::Point* point) {
    removeALLMessage();
    // Only a null button2 selects the short form; an empty string still counts as a second button
    // and is logged as "confirm(title|text|ok|)".
    record(button2 ? engine::formatString("confirm(%s|%s|%s|%s)", text(title), text(message), text(button1), button2)
                   : engine::formatString("confirm(%s|%s|%s)", text(title), text(message), text(button1)));
    engine::Scene* scene = runningScene();
    QZ_MessageBox2* box = scene ? QZ_MessageBox2::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder, kTagBox);
    box->set(title, message, button1, button2, target, callback1, callback2);
    // Only the point's y is used, as an offset from the middle: with a window 640 high and y 400
    // the box moves to (0, 80). Without a point the position is left alone.
    if (point) box->setPosition(engine::Point(0, point->y - winSize().height / 2));
}

void QZ_Message::showMessage(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Ref* target, engine::SEL_MenuHandler callback1,
                             engine::SEL_MenuHandler callback2) {
    showMessage(title, message, button1, button2, target, callback1, callback2, nullptr);
}

void QZ_Message::showMessage(const char* title, const char* message, const char* button1, const char* button2) {
    showMessage(title, message, button1, button2, nullptr, nullptr, nullptr, nullptr);
}

// The one-button forms pass null as button2, which is what makes the log line and the box treat
// the second button as missing.
void QZ_Message::showMessage(const char* title, const char* message, const char* button1, engine::Ref* target,
                             engine::SEL_MenuHandler callback1, const engine::Point* point) {
    showMessage(title, message, button1, nullptr, target, callback1, nullptr, point);
}

void QZ_Message::showMessage(const char* title, const char* message, const char* button1, engine::Ref* target,
                             engine::SEL_MenuHandler callback1) {
    showMessage(title, message, button1, nullptr, target, callback1, nullptr, nullptr);
}

void QZ_Message::showMessage(const char* title, const char* message, const char* button1,
                             const engine::Point* point) {
    showMessage(title, message, button1, nullptr, nullptr, nullptr, nullptr, point);
}

void QZ_Message::showMessage(const char* title, const char* message, const char* button1) {
    showMessage(title, message, button1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// --- wait mask, invisible mask, timed box

void QZ_Message::showMessage(const char*, float seconds, const engine::Point*) {
    removeALLMessage();
    record(engine::formatString("wait(%g)", seconds));
    engine::Scene* scene = runningScene();
    QZ_MessageBox3* box = scene ? QZ_MessageBox3::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder);
    box->setPosition(winCentre());
    box->setTag(kTagBox);
    // The fade comes on top of the wait, so a request for 15 s blocks for about 15.2 s. The
    // closing nullptr ends the argument list.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::FadeOut::create(kFadeSeconds),
                                            endOf(box), nullptr));
}

void QZ_Message::showMessage(const char* message, const engine::Point* point) {
    showMessage(message, kDefaultWaitSeconds, point);
}

void QZ_Message::showMessage(const char* message, float seconds) { showMessage(message, seconds, nullptr); }

void QZ_Message::showMessage(float seconds) {
    removeALLMessage();
    record(engine::formatString("mask(%g)", seconds));
    engine::Scene* scene = runningScene();
    QZ_MessageBox3* box = scene ? QZ_MessageBox3::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder);
    // Takes away the box's children but leaves the box itself on the scene, where it stays until
    // the sequence below ends it.
    box->removeAllChildren();
    box->setPosition(winCentre());
    box->setTag(kTagBox);
    // No fade here, unlike the wait mask, as the emptied box has nothing to fade; it ends right
    // after the seconds.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), endOf(box), nullptr));
}

void QZ_Message::showMessage(const char* message, float seconds, engine::Ref* target, engine::SEL_CallFunc callback,
                             const engine::Point* point) {
    removeALLMessage();
    record(engine::formatString("timed(%s|%g)", text(message), seconds));
    engine::Scene* scene = runningScene();
    QZ_MessageBox3* box = scene ? QZ_MessageBox3::create() : nullptr;
    if (!box) return;
    scene->addChild(box, kZOrder);
    box->set(message);
    // Here the point is the full position, x included, unlike the confirm box, which takes only
    // its y.
    box->setPosition(point ? *point : winCentre());
    box->setTag(kTagBox);
    // Both a target and a callback are needed; with either one missing the box just ends without a
    // call.
    engine::FiniteTimeAction* call = target && callback ? engine::CallFunc::create(target, callback) : nullptr;
    // The list stops at its first null, so a null call must not stand before the end step, or the
    // box would never be removed. With a callback the steps are delay, fade, call, end; without
    // one the end moves up into the call's place and the null after it closes the list. The
    // callback runs while the box is still on the scene.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::FadeOut::create(kFadeSeconds),
                                            call ? call : endOf(box), call ? endOf(box) : nullptr, nullptr));
}

// --- toasts

void QZ_Message::showMessage(const char* message) {
    record(engine::formatString("toast(%s)", text(message)));
    // The line count has no effect here, because scaled is false.
    showToast(message, 1.0f, false);
}

void QZ_Message::showNeedMessage(const char* message, float lines) {
    record(engine::formatString("need(%s|%g)", text(message), lines));
    showToast(message, lines, true);
}

// Shared by both toast forms. It does not call removeALLMessage, so a wait mask or confirm box
// stays up beneath a toast. Old toasts are looked up again until none is left, and no sequence is
// run here to end the new one.
void QZ_Message::showToast(const char* message, float lines, bool scaled) {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    while (engine::Node* old = scene->getChildByTag(kTagToast)) old->removeFromParentAndCleanup(true);
    QZ_MessageBox4* toast = QZ_MessageBox4::create();
    if (!toast) return;
    if (scaled) toast->scaleColorLayer(lines);
    scene->addChild(toast, kZOrder);
    toast->set(message);
    // The tag is what lets the next toast find and remove this one.
    toast->setTag(kTagToast);
}

// --- edit box, achievement banner

void QZ_Message::showEditBox(const char* title, const char* placeholder, const char* buttonTitle,
                             QZ_MessageEditDeleate* delegate) {
    record(engine::formatString("editbox(%s|%s|%s)", text(title), text(placeholder), text(buttonTitle)));
    engine::Scene* scene = runningScene();
    QZ_MessageBox5* box = scene ? QZ_MessageBox5::create() : nullptr;
    if (!box) return;
    // Added without a tag, so removeALLMessage does not take the prompt away, and a second request
    // does not replace the first.
    scene->addChild(box, kZOrder);
    box->set(title, placeholder, buttonTitle, delegate);
}

void QZ_Message::showAcvDone(uint32_t achievementId, engine::Ref* target, engine::SEL_CallFunc callback,
                             const char*, float) {
    record(engine::formatString("achievement(%u)", achievementId));
    engine::Scene* scene = runningScene();
    QZ_MessageAchvDone* banner = scene ? QZ_MessageAchvDone::create() : nullptr;
    if (!banner) return;
    // The id is set before the banner joins the scene.
    banner->setId(achievementId);
    engine::Size w = winSize();
    scene->addChild(banner, kZOrder);
    // Starts below the bottom edge: with a height of 640 the banner goes from y -128 to 384 and
    // leaves at 768, above the top.
    banner->setPosition(engine::Point(w.width / 2, -0.2f * w.height));
    banner->setTag(kTagAchievement);
    // As in the timed box, a missing call lets the end step take its place. The callback comes 2 s
    // after the start (0.5 + 1 + 0.5). Earlier banners are not removed first, so two requests
    // close together overlap.
    engine::FiniteTimeAction* call = target && callback ? engine::CallFunc::create(target, callback) : nullptr;
    banner->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, engine::Point(w.width / 2, 0.6f * w.height)), engine::DelayTime::create(1.0f),
        engine::MoveTo::create(0.5f, engine::Point(w.width / 2, 1.2f * w.height)), call ? call : endOf(banner),
        call ? endOf(banner) : nullptr, nullptr));
}
