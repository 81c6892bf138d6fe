/*
 * Holds the part of the gem screen that both views use: a table of layout nodes addressed by group
 * and number, the buttons that open lists, the reply dispatcher and the timelines. Layout nodes
 * are bound while initScreen reads the layout, and from then on the views change them through
 * show, setText and empty. A reply comes in at onServerMsgRecv, which updates the chosen hole and
 * the display and may call play. From play until onTimelineOver the busy flag makes the handlers
 * that ask busyIgnores drop their press.
 */
#include "Game/Item/QZ_LayerPrecious.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerHelpInlay.h"
#include "Game/Item/QZ_LayerPreciousEquipList.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerPreciousPiece.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

using namespace PreciousScreen;

namespace {
// The constructor registers these numbers in a loop. A number added here also needs a case in
// onServerMsgRecv, or its reply only removes the wait mask.
const uint16_t kReplies[] = {PreciousMsg::kPunchReply,   PreciousMsg::kRefreshReply, PreciousMsg::kDownReply,
                             PreciousMsg::kComposeReply, PreciousMsg::kInlaidReply,  PreciousMsg::kComposeOnekeyReply};

// Tells whether a layout node may be stored under a group's kind. A null node fits no kind, as
// dynamic_cast of null gives null. The static_casts in label, item and sprite rely on this test
// having been made at binding time.
bool ofKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Label: return dynamic_cast<engine::LabelTTF*>(node) != nullptr;
        case Kind::Item: return dynamic_cast<engine::MenuItem*>(node) != nullptr;
        case Kind::Sprite: return dynamic_cast<engine::Sprite*>(node) != nullptr;
        case Kind::Node: return node != nullptr;
    }
    return false;
}
}  // namespace

QZ_LayerPrecious* QZ_LayerPrecious::create() {
    QZ_LayerPrecious* screen = new QZ_LayerPrecious();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

QZ_LayerPrecious::QZ_LayerPrecious() : m_materials(engine::Array::create()) {
    // Balanced by the safeRelease in the destructor; the array is emptied and refilled during the
    // screen's life but not replaced.
    m_materials->retain();
    for (uint16_t number : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerPrecious::onServerMsgRecv), this);
}

QZ_LayerPrecious::~QZ_LayerPrecious() {
    // The registrations name this object as their target, so they have to go before it does. Once
    // the socket client is gone the manager is not touched.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Release only gives up this screen's own reference. Clearing the callback first keeps a
    // manager that lives on from calling onTimelineOver on a destroyed screen.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_materials);
    for (auto& group : m_members)
        for (engine::Node*& node : group) engine::safeRelease(node);
}

bool QZ_LayerPrecious::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    // Binding happens during this read, so it has to precede the show calls below: on an unbound
    // member they do nothing, and the effects would stay as the layout has them.
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    show(NodeComposeEffect, 1, false);
    showAll(NodeInlayEffect, false);
    showAll(NodeRecastEffect, false);
    showAll(NodeUnlockEffect, false);
    checkPieceCompose();
    // The inlay view is the one the screen opens with.
    showInlayView();
    return true;
}

// --- members

engine::Node* QZ_LayerPrecious::member(Member group, int number) const {
    // Numbers count from 1 as in the layout names, the array from 0: number 3 is entry 2, and
    // number 0 or one above the group's count gives null. A member the layout did not supply is
    // null as well.
    if (group >= kMemberCount || number < 1 || number > kMembers[group].count) return nullptr;
    return m_members[group][number - 1];
}
engine::LabelTTF* QZ_LayerPrecious::label(Member group, int number) const {
    // The table is indexed before member checks the range, so group must be a real entry below
    // kMemberCount. Asking for a group of another kind gives null instead of a wrong cast.
    return kMembers[group].kind == Kind::Label ? static_cast<engine::LabelTTF*>(member(group, number)) : nullptr;
}
engine::MenuItem* QZ_LayerPrecious::item(Member group, int number) const {
    return kMembers[group].kind == Kind::Item ? static_cast<engine::MenuItem*>(member(group, number)) : nullptr;
}
engine::Sprite* QZ_LayerPrecious::sprite(Member group, int number) const {
    return kMembers[group].kind == Kind::Sprite ? static_cast<engine::Sprite*>(member(group, number)) : nullptr;
}
void QZ_LayerPrecious::show(Member group, int number, bool on) const {
    // An unbound node is passed over, so a layout lacking it still works.
    if (engine::Node* n = member(group, number)) n->setVisible(on);
}
void QZ_LayerPrecious::showAll(Member group, bool on) const {
    for (int i = 1; i <= kMembers[group].count; ++i) show(group, i, on);
}
void QZ_LayerPrecious::setText(Member group, int number, const std::string& text) const {
    if (engine::LabelTTF* l = label(group, number)) l->setString(text);
}
void QZ_LayerPrecious::empty(Member group, int number) const {
    // Takes the icons out of the holder but leaves the holder in place. Callers do this before
    // adding a new icon, so that icons do not pile up.
    if (engine::Node* n = member(group, number)) n->removeAllChildren();
}

bool QZ_LayerPrecious::busyIgnores(const char* what) const {
    // The argument serves the log only; a handler calls this first and returns when it is true.
    if (m_busy) engine::log("QZ_LayerPrecious busy: %s ignored", what);
    return m_busy;
}

// Every member of the table, each of its kind; one of another kind is logged and left empty.
bool QZ_LayerPrecious::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    if (target != this) return false;
    for (int g = 0; g < kMemberCount; ++g) {
        const MemberGroup& group = kMembers[g];
        // A group of one matches its bare name, a larger group its name with a number from 1 to
        // count. A result below 0 means no match and the search goes on; otherwise it is the array
        // index that member reads back as number - 1.
        int index = group.count == 1 ? (memberName == group.name ? 0 : -1)
                                     : QZ_LayoutBinding::numberedIndex(memberName, group.name, 1, group.count);
        if (index < 0) continue;
        engine::Node*& field = m_members[g][index];
        // The reference from an earlier binding of the same name is given up before the new node
        // takes the field.
        engine::safeRelease(field);
        if (ofKind(node, group.kind)) {
            field = node;
            field->retain();
        } else {
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        }
        // The name counts as handled even when the node had the wrong kind.
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerPrecious::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    // The strings have to equal the callback names stored in the layout; a name found in neither
    // table resolves to nullptr.
    QZ_BIND_MENU("onCloseClick", QZ_LayerPrecious::onCloseClick);
    QZ_BIND_MENU("OnClickComposeHelp", QZ_LayerPrecious::OnClickComposeHelp);
    QZ_BIND_MENU("OnClickInlayHelp", QZ_LayerPrecious::OnClickInlayHelp);
    QZ_BIND_MENU("onInlaySystemClick", QZ_LayerPrecious::onInlaySystemClick);
    QZ_BIND_MENU("onComposeSystemClick", QZ_LayerPrecious::onComposeSystemClick);
    QZ_BIND_MENU("onClickOneKey", QZ_LayerPrecious::onClickOneKey);
    QZ_BIND_MENU("onClickCompose", QZ_LayerPrecious::onClickCompose);
    QZ_BIND_MENU("onClickComposeIcon1", QZ_LayerPrecious::onClickComposeIcon1);
    QZ_BIND_MENU("onClickComposeIcon2", QZ_LayerPrecious::onClickComposeIcon2);
    QZ_BIND_MENU("onClickComposeIcon3", QZ_LayerPrecious::onClickComposeIcon3);
    QZ_BIND_MENU("onClickComposeIcon4", QZ_LayerPrecious::onClickComposeIcon4);
    QZ_BIND_MENU("onClickComposeIcon5", QZ_LayerPrecious::onClickComposeIcon5);
    QZ_BIND_MENU("onClickChooseEquip", QZ_LayerPrecious::onClickChooseEquip);
    QZ_BIND_MENU("onClickInlayIcon1", QZ_LayerPrecious::onClickInlayIcon1);
    QZ_BIND_MENU("onClickInlayIcon2", QZ_LayerPrecious::onClickInlayIcon2);
    QZ_BIND_MENU("onClickInlayIcon3", QZ_LayerPrecious::onClickInlayIcon3);
    QZ_BIND_MENU("onClickInlayIcon4", QZ_LayerPrecious::onClickInlayIcon4);
    QZ_BIND_MENU("onClickInlayIcon5", QZ_LayerPrecious::onClickInlayIcon5);
    QZ_BIND_MENU("onClickPunch", QZ_LayerPrecious::onClickPunch);
    QZ_BIND_MENU("onClickInlay", QZ_LayerPrecious::onClickInlay);
    QZ_BIND_MENU("onClickRemove", QZ_LayerPrecious::onClickRemove);
    QZ_BIND_MENU("onClickBag", QZ_LayerPrecious::onClickBag);
    QZ_BIND_MENU("onPieceClick", QZ_LayerPrecious::onPieceClick);
    // Five names share one handler, which gets only the sender to tell the holes apart, unlike the
    // numbered inlay and compose icons with a handler each.
    QZ_BIND_MENU("onClickRecast1", QZ_LayerPrecious::onClickRecastHole);
    QZ_BIND_MENU("onClickRecast2", QZ_LayerPrecious::onClickRecastHole);
    QZ_BIND_MENU("onClickRecast3", QZ_LayerPrecious::onClickRecastHole);
    QZ_BIND_MENU("onClickRecast4", QZ_LayerPrecious::onClickRecastHole);
    QZ_BIND_MENU("onClickRecast5", QZ_LayerPrecious::onClickRecastHole);
    QZ_BIND_MENU("onClickComposeOne", QZ_LayerPrecious::onClickComposeOne);
    QZ_BIND_MENU("onClickComposeAll", QZ_LayerPrecious::onClickComposeAll);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPrecious::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onChooseStuff", QZ_LayerPrecious::onChooseStuff);
    QZ_BIND_CONTROL("onClickNewPrecious", QZ_LayerPrecious::onClickNewPrecious);
    return nullptr;
}

// --- the lists

void QZ_LayerPrecious::checkPieceCompose() {
    // The mark is hidden first and comes back at the first stack large enough, so one pass gives
    // the right state after pieces were used up. Owning exactly the needed number is enough: 10
    // pieces of a kind that needs 10 show it. A piece without a template is skipped.
    show(NodeTip, 1, false);
    ItemManager* items = ItemManager::getInstance();
    for (ItemData* piece : *items->preciousPieceArray) {
        const ItemTemplete* t = items->findItemTemplete(piece->getItemID());
        if (t && piece->getItemNumber() >= t->getComposeNum()) {
            show(NodeTip, 1, true);
            return;
        }
    }
}

void QZ_LayerPrecious::onClickChooseEquip(engine::Ref*) {
    if (busyIgnores("onClickChooseEquip")) return;
    engine::log("选择了装备");
    // The current equipment goes along with the screen; the uid is 0 when none is chosen.
    if (auto* list = QZ_LayerPreciousEquipList::create(m_equipUid, this)) pushLayer(list, true);
}

void QZ_LayerPrecious::onClickBag(engine::Ref*) {
    if (busyIgnores("onClickBag")) return;
    engine::log("选择了宝石背包");
    if (auto* list = QZ_LayerPreciousList::create(kListBrowse, this)) pushLayer(list, true);
}

void QZ_LayerPrecious::OnClickInlayHelp(engine::Ref*) {
    if (busyIgnores("OnClickInlayHelp")) return;
    engine::log("镶嵌系统说明");
    if (auto* help = QZ_LayerHelpInlay::create()) pushLayer(help, true);
}

// The compose help's button stays hidden in both views; nothing opens that help.
void QZ_LayerPrecious::OnClickComposeHelp(engine::Ref*) { engine::log("QZ_LayerPrecious::OnClickComposeHelp"); }

void QZ_LayerPrecious::onPieceClick(engine::Ref*) {
    if (auto* list = QZ_LayerPreciousPiece::create(this)) pushLayer(list, true);
}

void QZ_LayerPrecious::onCloseClick(engine::Ref*) {
    // Closing waits for a running timeline, whose completion callback points at this screen.
    if (busyIgnores("onCloseClick")) return;
    popLayer(true);
}

// --- replies

// 16207, 16209, 16215: uint16 result; 16211: uint64 result (0 done); 16213, 16219: the compose
// replies. The wait mask goes first; a cut result changes nothing.
void QZ_LayerPrecious::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    // Has to run before the cases below, since the compose replies raise toasts of their own that
    // this call would otherwise remove.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t result = 0;
    switch (number) {
        case PreciousMsg::kPunchReply:
            // The read is tested first because result starts at 0, which would pass for success
            // when the reply is cut short.
            if (!r.u16(result) || result != 0) return;
            // The position goes to play before it is cleared. With hole 3 chosen, effect 3 lights
            // up and m_pos then returns to 0, meaning no hole.
            play(Timeline::Unlock, m_pos);
            m_pos = 0;
            hideChoiceMarks();
            dirtyShowByEquipId();
            return;
        case PreciousMsg::kRefreshReply:
            // A refresh keeps the chosen hole and its mark and plays nothing; only the display is
            // renewed.
            if (r.u16(result) && result == 0) dirtyShowByEquipId();
            return;
        case PreciousMsg::kDownReply: {
            // This reply carries eight bytes where the others carry two, so it needs its own
            // variable.
            uint64_t wide = 1;
            if (!r.u64(wide) || wide != 0) return;
            m_pos = 0;
            hideChoiceMarks();
            dirtyShowByEquipId();
            return;
        }
        case PreciousMsg::kInlaidReply:
            if (!r.u16(result) || result != 0) return;
            engine::log("进入了镶嵌的界面刷新函数");
            // No redraw follows here: onTimelineOver does it for the inlay timeline, so the holes
            // change after the effect has ended.
            play(Timeline::Inlay, m_pos);
            m_pos = 0;
            hideChoiceMarks();
            return;
        case PreciousMsg::kComposeReply: composeReply(r); return;
        case PreciousMsg::kComposeOnekeyReply: composeAllReply(r); return;
        default: return;
    }
}

// --- timelines

void QZ_LayerPrecious::play(Timeline which, int pos) {
    // A compose effect gives way to a timeline already running; the inlay and unlock ones start
    // regardless.
    if (which == Timeline::Compose && m_busy) return;
    m_busy = true;
    // Set before the early exit below, because onTimelineOver reads it to know which effect to
    // hide.
    m_playing = which;
    m_playingPos = pos;
    const char* name = which == Timeline::Compose ? kComposeTimeline
                       : which == Timeline::Inlay ? kInlayTimeline
                                                  : kUnlockTimeline;
    if (which == Timeline::Compose) show(NodeComposeEffect, 1, true);
    else show(which == Timeline::Inlay ? NodeInlayEffect : NodeUnlockEffect, pos, true);
    if (!m_pAnimationManager || !m_pAnimationManager->findSequence(name)) {
        onTimelineOver();  // a layout without the timeline does not keep the screen busy
        return;
    }
    // The callback is in place before the run starts; it is what ends the busy state.
    m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerPrecious::onTimelineOver));
    m_pAnimationManager->runAnimationsForSequenceNamed(name);
}

void QZ_LayerPrecious::onTimelineOver() {
    // Copied because the field is reset before the effect is chosen. The state is cleared first,
    // so the redraw at the end already runs on a screen that is no longer busy.
    const Timeline done = m_playing;
    m_busy = false;
    m_playing = Timeline::None;
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    if (done == Timeline::Compose) show(NodeComposeEffect, 1, false);
    else if (done == Timeline::Inlay) showAll(NodeInlayEffect, false);
    else if (done == Timeline::Unlock) showAll(NodeUnlockEffect, false);
    if (done == Timeline::Inlay) dirtyShowByEquipId();
}
