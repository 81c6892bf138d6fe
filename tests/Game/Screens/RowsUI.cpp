// Rows of the toolkit's windows and the message service (Classes/Game/UI).
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerCommonHelp.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageEditDeleate.h"
#include "Game/UI/QZ_MessageUnit.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "Game/UI/QZ_RewardData.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "engine/Scene.h"

namespace screentest {

// The help popup is abstract: its subclasses give the text.
class HelpRow : public QZ_LayerCommonHelp {
public:
    // Supplies the static create() that the help row calls. The class stands outside the unnamed
    // namespace below, and the expected text names it as screentest::HelpRow; moving or renaming
    // it changes that text.
    ENGINE_CREATE_FUNC(HelpRow)
    void loadDetail(std::string& text) override { text = "{prop ffffff00-14}Help"; }
};

namespace {

// n rewards, items and generals in turn.
engine::Array* rewards(int n) {
    // Even positions give kind 1 with id 30001, odd ones kind 2 with id 1001, each with a 2 as the
    // last value. So rewards(3) is item, general, item, and rewards(0) is an empty array.
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) a->addObject(QZ_RewardData::makeValue(i % 2 ? 2 : 1, i % 2 ? 1001 : 30001, 2));
    return a;
}

// An array the multi-box popup takes over: the caller's own reference (it releases it).
engine::Array* owned(engine::Array* a) {
    // Adds the reference that the popup will give up. Without it that release would take away a
    // reference belonging to somebody else. The array is returned so that the call can be nested
    // in create(); only the multi-box rows use it, the other popups get rewards(n) directly.
    a->retain();
    return a;
}

// The message service's window on the running scene.
engine::Node* shown(Ctx& c, int tag) { return c.scene()->getChildByTag(tag); }

// Made for a role of that level (the single-reward popup's layout follows it).
QZ_LayerWindow* atLevel(int level, const std::function<QZ_LayerWindow*()>& make) {
    // The popup is passed as a factory and not as a finished object, because arguments are
    // evaluated before the body runs: a ready-made popup would have been laid out for the old
    // level. The new level stays in the role data after the call.
    QZ_RoleData::getInstance()->setLevel(static_cast<uint16_t>(level));
    return make();
}

// The edit-box prompt's delegate; the typed text is not looked at.
class EditProbe : public QZ_MessageEditDeleate {
public:
    // The override exists so that the class can be instantiated; the prompt only needs a delegate
    // to point at.
    void setString(const char*) override {}
};
// Has static storage because showEditBox is given its address and the prompt stays on the scene
// after the row's lambda has returned.
EditProbe s_edit;

}  // namespace

// Several rows share a class and differ in the factory or in the data, so the second field must
// tell them apart. Some rows carry a number after the expected text, and the achievement row also
// a string that assigns selectors to a nested class.
QZ_SCREEN_ROWS(ui) = {
    {"QZ_LayerRewardOne", "share", [](Ctx& c) {
         // The target is set before the push, so both buttons are expected to end in "callback".
         // The other QZ_LayerRewardOne rows set no target, and their expectations lack that word.
         auto* p = QZ_LayerRewardOne::create(1, 30001, 2);
         p->setTarget(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         return c.push(p); },
        "onCommitClicked: -QZ_LayerRewardOne, callback\n"
        "onShareClicked: +QZ_LayerWeiboShare, -QZ_LayerRewardOne, callback\n"},
    {"QZ_LayerRewardOne", "level9", [](Ctx& c) {
         // At level 9 the popup is expected to offer onCloseClicked where the "share" row has
         // onShareClicked, though both are created with the same arguments.
         return c.push(atLevel(9, [] { return QZ_LayerRewardOne::create(1, 30001, 2); })); },
        "onCommitClicked: -QZ_LayerRewardOne\n"
        "onCloseClicked: -QZ_LayerRewardOne\n"},
    {"QZ_LayerRewardOne", "ger", [](Ctx& c) { return c.push(QZ_LayerRewardOne::createGer(2, 1001, 1)); },
        "onCommitClicked: -QZ_LayerRewardOne\n"
        "onShareClicked: +QZ_LayerWeiboShare, -QZ_LayerRewardOne\n"},
    {"QZ_LayerRewardOne", "getGer", [](Ctx& c) { return c.push(QZ_LayerRewardOne::createGetGer(2, 1001, 1, 500, 1700000600)); },
        "onCommitClicked: -QZ_LayerRewardOne\n"
        "onCloseClicked: -QZ_LayerRewardOne\n"},
    {"QZ_LayerRewardOne", "noShare", [](Ctx& c) { return c.push(QZ_LayerRewardOne::createNoShare(1, 30001, 1, 1)); },
        "onCommitClicked: -QZ_LayerRewardOne\n"
        "onCloseClicked: -QZ_LayerRewardOne\n"},
    {"QZ_LayerRewardOne", "explore", [](Ctx& c) { return c.push(QZ_LayerRewardOne::createNoShare(1, 30001, 1, 2)); },
        "onCommitClicked: -QZ_LayerRewardOne\n"
        "onCloseClicked: -QZ_LayerRewardOne\n"},
    {"QZ_LayerRewardMore", "", [](Ctx& c) { return c.push(QZ_LayerRewardMore::create(rewards(3), 0)); },
        "onIconClick: disabled\n"
        "onCommitClicked: -QZ_LayerRewardMore\n"},
    {"QZ_LayerRewardMore", "large", [](Ctx& c) { return c.push(QZ_LayerRewardMore::create(rewards(6), 0)); },
        "onIconClick: disabled\n"
        "onIconClick#2: disabled\n"
        "onIconClick#3: disabled\n"
        "onCommitClicked: -QZ_LayerRewardMore\n"},
    {"QZ_LayerRewardMore", "explore", [](Ctx& c) { return c.push(QZ_LayerRewardMore::create(rewards(2), 2)); },
        "onIconClick: disabled\n"
        "onCommitClicked: -QZ_LayerRewardMore\n"},
    {"QZ_LayerRewardTen", "", [](Ctx& c) {
         // Of the three buttons only onBuyClicked is expected to reach this target. The "getGer"
         // row sets none, so its onBuyClicked line ends without the callback.
         auto* p = QZ_LayerRewardTen::create(rewards(10));
         p->setTarget(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         return c.push(p); },
        "onCommitClicked: -QZ_LayerRewardTen, removeALLMessage, wait(0.5), removeALLMessage\n"
        "onBuyClicked: -QZ_LayerRewardTen, removeALLMessage, callback\n"
        "onCloseClicked: -QZ_LayerRewardTen, removeALLMessage\n"},
    {"QZ_LayerRewardTen", "getGer", [](Ctx& c) { return c.push(QZ_LayerRewardTen::createGetGer(rewards(2), 300, 1700000600)); },
        "onCommitClicked: -QZ_LayerRewardTen, removeALLMessage, wait(0.5), removeALLMessage\n"
        "onBuyClicked: -QZ_LayerRewardTen, removeALLMessage\n"
        "onCloseClicked: -QZ_LayerRewardTen, removeALLMessage\n"},
    {"QZ_LayerMultiBoxShow", "", [](Ctx& c) { return c.push(QZ_LayerMultiBoxShow::create(owned(rewards(6)), false)); },
        "onIconClick: disabled\n"
        "onConfirmClick: -QZ_LayerMultiBoxShow\n"},
    {"QZ_LayerMultiBoxShow", "explore", [](Ctx& c) { return c.push(QZ_LayerMultiBoxShow::create(owned(rewards(3)), true)); },
        "onIconClick: disabled\n"
        "onConfirmClick: -QZ_LayerMultiBoxShow\n"},
    {"QZ_NodeRewardUnit", "", [](Ctx& c) {
         // The unit is created empty and gets its kind, id and amount afterwards; it has no
         // selectors, so the row covers building and showing it.
         auto* u = QZ_NodeRewardUnit::create();
         u->setInfo(1, 30001, 4);
         return c.add(u); },
        "(no selectors)\n"},
    {"QZ_LayerCommonHelp", "", [](Ctx& c) { return c.push(HelpRow::create()); },
        "onCloseClick: -screentest::HelpRow\n"},
    {"QZ_LayerWarningHeader", "", [](Ctx& c) { return c.add(QZ_LayerWarningHeader::create()); },
        "onCommitClicked: ran\n"},
    {"QZ_MessageBox2", "", [](Ctx& c) {
         // The service puts the window on the running scene itself and the row uses no return
         // value, so the window is looked up by its tag afterwards. Only the confirm button is
         // expected to reach the probe.
         QZ_Message::sharedQZ_Message()->showMessage("title", "text", "ok", "cancel", c.probe(),
                                                     menu_selector(CallbackProbe::calledO), nullptr);
         return shown(c, QZ_Message::kTagBox); },
        "onConfirmClicked: callback\n"
        "onBackClicked: ran\n"
        "onConfirmClicked2: hidden\n"},
    {"QZ_MessageBox3", "", [](Ctx& c) {
         // A text and a float select another overload of showMessage. Its window is looked up
         // under the same tag as the title-and-buttons box, but belongs to another class.
         QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
         return shown(c, QZ_Message::kTagBox); },
        "(no selectors)\n", 0.5f},
    {"QZ_MessageBox4", "", [](Ctx& c) {
         // The overload with a single text makes the toast, which is looked up under a tag of its
         // own.
         QZ_Message::sharedQZ_Message()->showMessage("toast");
         return shown(c, QZ_Message::kTagToast); },
        "(no selectors)\n", 0.2f},
    {"QZ_MessageBox5", "", [](Ctx& c) {
         QZ_Message::sharedQZ_Message()->showEditBox("title", "type here", "ok", &s_edit);
         // Starts as null, so the row returns null if no such window has appeared on the scene.
         engine::Node* found = nullptr;
         // The prompt is found by its class name instead of a tag. The loop does not stop at a
         // hit, so with several matching children the last one is returned.
         for (engine::Ref* r : *c.scene()->getChildren())
             if (static_cast<engine::Node*>(r)->getClassName() == "QZ_MessageBox5") found = static_cast<engine::Node*>(r);
         return found; },
        "onConfirmClicked2: ran\n"},
    {"QZ_MessageAchvDone", "", [](Ctx& c) {
         // The window holds a QZ_NodeAchievementUnit, and both selectors belong to it and not to
         // the window. The string at the end of the row names that class with its two selectors,
         // and the expected lines refer to it.
         QZ_Message::sharedQZ_Message()->showAcvDone(1001, c.probe(), callfunc_selector(CallbackProbe::called), "", 0);
         return shown(c, QZ_Message::kTagAchievement); },
        "onGetRewardClick: QZ_NodeAchievementUnit's\n"
        "onGoAchievementClick: QZ_NodeAchievementUnit's\n", 0.3f,
        "QZ_NodeAchievementUnit: onGetRewardClick onGoAchievementClick"},
    {"QZ_MessageUnit", "", [](Ctx& c) { return c.add(QZ_MessageUnit::create()); },
        "(no selectors)\n"},
};

}  // namespace screentest
