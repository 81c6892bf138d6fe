/*
 * Shows one general's star screen: the first entry of the star manager's list is the step on
 * offer, with its cost and the attribute it would give, and the button pays for it. A press leads
 * to a single request, the auto dialog or a shortfall message. A good server reply clears the
 * general's cached attributes, may schedule the next step of an automatic run and marks the window
 * dirty. The step pointer, the run counter and the cached shortfall texts are shared between these
 * paths, so the step is fetched again before each use that spends anything.
 */
#include "Game/General/QZ_LayerStarGer.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/General/GerData.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/GeneralText.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_GerStarDel.h"
#include "Game/General/QZ_GerStarDelTemplete.h"
#include "Game/General/QZ_LayerStarGerAuto.h"
#include "Game/General/QZ_LayerStarGerHelp.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
const std::string& text(const std::string& key) { return QZ_TextMgr::getText(key); }

// A null label is skipped, so a layout that lacks one of the labels still works.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

std::string plus(long long v) { return "+" + std::to_string(v); }

uint32_t held(uint16_t item) { return ItemManager::getInstance()->getItemEntityCount(item); }

// The bonus indices of the eight attribute labels, in their member order.
constexpr int kBonusIndex[QZ_LayerStarGer::kBonuses] = {0, 1, 2, 3, 8, 9, 10, 11};
// Runs parallel to kBonusIndex: position i in both tables and in m_pBonus means the same label.
// For example m_pPDAdd stands at position 4 and so shows attribute index 8. Adding or moving an
// entry in one table alone would put values under the wrong label.
const char* const kBonusMembers[QZ_LayerStarGer::kBonuses] = {"m_pCritic", "m_pCriticRed", "m_pDoom", "m_pMiss",
                                                              "m_pPDAdd",  "m_pPDRed",     "m_pMDAdd", "m_pMDRed"};
}  // namespace

// One generator for the whole process, seeded from the clock at the first call, so later screens
// go on with the same sequence instead of seeding again within the same second.
std::minstd_rand& QZ_LayerStarGer::randomSource() {
    static std::minstd_rand source(static_cast<uint32_t>(std::time(nullptr)));
    return source;
}

// The id must be set before init(), because init() looks up the general's name, icon and
// attributes through m_uid. The reply handler is registered for this object here and taken back in
// the destructor.
QZ_LayerStarGer* QZ_LayerStarGer::create(unsigned long long uid) {
    QZ_LayerStarGer* screen = new QZ_LayerStarGer();
    SocketManager::getInstance()->registerResponseObject(
        general_ids::kGerStarRefreshOnceReply, callfuncND_selector(QZ_LayerStarGer::onServerMsgRecv), screen);
    screen->setGerId(uid);
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerStarGer::~QZ_LayerStarGer() {
    // The socket manager is only touched while the client is alive, since this layer can be
    // destroyed during shutdown after the network side has gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    // These are the frames init() retained itself, apart from the icon sprites released further
    // down.
    QZ_RELEASE_MEMBER_ARRAY(m_frame);
    engine::safeRelease(m_pStarNum);
    engine::safeRelease(m_pCostDetail);
    engine::safeRelease(m_pCostReDetail);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pGetStar);
    engine::safeRelease(m_pLabelName);
    engine::safeRelease(m_pNodeIcon);
    engine::safeRelease(m_pAttack);
    engine::safeRelease(m_pHp);
    QZ_RELEASE_MEMBER_ARRAY(m_pBonus);
    engine::safeRelease(m_pGetStarName);
    engine::safeRelease(m_pGetStarAttri);
    engine::safeRelease(m_pFloor);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    engine::safeRelease(m_pSpriteBack);
}

// The order matters: the layout fills the members first, then the icons' original frames are
// saved, and only then does onResetWnd() run, because it replaces the frames on those icons.
bool QZ_LayerStarGer::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    if (m_animationManager) {
        m_animationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerStarGer::onAnimationDone));
        if (m_animationManager->findSequence(kIdle)) m_animationManager->runAnimationsForSequenceNamed(kIdle);
    }
    // Frame 0 comes from the third icon, frame 1 from the first and frame 2 from the second.
    // onResetWnd() picks from m_frame by these indices, so this order has to match its mapping
    // from attribute type to middle icon.
    engine::Sprite* const sources[3] = {m_pIcon[2], m_pIcon[0], m_pIcon[1]};
    for (int i = 0; i < 3; ++i)
        if (sources[i] && (m_frame[i] = sources[i]->displayFrame())) m_frame[i]->retain();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // An unknown general leaves the name label as the layout made it; a general without a template
    // is shown with star 0.
    if (GerData* ger = gers->getGerDataByUID(m_uid)) {
        GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
        GerRankHead::showName(m_pGerName, ger, t ? t->getGerStar() : 0);
    }
    if (m_pNodeIcon)
        if (QZ_NodeGer* node = QZ_NodeGer::create(static_cast<unsigned long long>(m_uid))) m_pNodeIcon->addChild(node);
    onResetWnd();
    return true;
}

void QZ_LayerStarGer::onExit() {
    // Cleared before the base class leaves, so that a sequence ending later cannot call into a
    // layer that is no longer on screen.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// Runs whenever a sequence ends: the idle sequence thereby repeats itself, and the active one
// started after a successful step falls back to idle.
void QZ_LayerStarGer::onAnimationDone() {
    if (m_animationManager && m_animationManager->findSequence(kIdle)) m_animationManager->runAnimationsForSequenceNamed(kIdle);
}

// Null when the list is missing or empty; callers treat that as no step being left. The pointer is
// borrowed from the manager's array and not retained.
QZ_GerStarDel* QZ_LayerStarGer::firstStep() const {
    engine::Array* stars = QZ_StarGerManager::getInstance()->getStarArray();
    return stars && stars->count() ? static_cast<QZ_GerStarDel*>(stars->objectAtIndex(0)) : nullptr;
}

// Fills the screen from the current first step. Everything that depends on a step is blanked
// first, since the early returns below would otherwise leave the cost and reward of the previous
// step standing.
void QZ_LayerStarGer::onResetWnd() {
    // Drops the cached shortfall texts, so the next failed payment is worked out from the new step
    // and the amounts held by then.
    m_shortfallReady = false;
    m_itemShort.clear();
    m_repuShort.clear();
    m_step = nullptr;
    setText(m_pStarNum, std::to_string(held(general_ids::kItemStarStone)));
    setText(m_pGetStarName, " ");
    setText(m_pGetStarAttri, " ");
    setText(m_pCostDetail, " ");
    setText(m_pCostReDetail, "0");
    if (m_pSpriteBack) m_pSpriteBack->setVisible(true);

    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(m_uid);
    GerTemplete* t = ger ? gers->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    // A general can have two attribute tables, found by the two ids of its template. The first is
    // required for the cost and the reward; the second only fills gaps in it.
    QZ_GerStarDelTemplete* a = t ? stars->getGerStarDelTempleteByOpenID(t->getSuperGer()) : nullptr;
    QZ_GerStarDelTemplete* b = t ? stars->getGerStarDelTempleteByOpenID(t->getSuperGer2()) : nullptr;
    if (!(m_step = firstStep())) return;
    for (int i = 0; i < kBonuses; ++i) setText(m_pBonus[i], plus(m_step->getAddAttr(kBonusIndex[i])));
    setText(m_pAttack, plus(m_step->getAddAttack()));
    setText(m_pHp, plus(m_step->getAddHp()));
    // Only the last three digits of the step id are shown: an id of 2005 gives floor 5. The
    // attribute lookup below uses the full id.
    setText(m_pFloor, QZ_Format::fillKey("30000225", m_step->getOpenID() % 1000));
    if (!a) return;
    ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(m_step->getOpenNeedItem());
    setText(m_pCostDetail, item ? item->getItemName() + "*" + std::to_string(m_step->getOpenNeedItemNum()) : " ");
    setText(m_pCostReDetail, QZ_Format::fillKey("50000060", m_step->getOpenCostRepu()));

    const int pos = static_cast<int>(m_step->getOpenID());
    QZ_GerstarAttri* attri = a->getAttriByPos(pos);
    // A value of -1 in the first table marks a position without an attribute there, so it is
    // treated like a missing entry and the second table is asked.
    if ((!attri || attri->getValue() == -1) && b) attri = b->getAttriByPos(pos);
    if (!attri) {
        QZ_Message::sharedQZ_Message()->showMessage(text("50000049").c_str());
        // Undoes the setVisible(true) from the top of this method, so the back sprite stays hidden
        // only while no attribute exists for the step.
        if (m_pSpriteBack) m_pSpriteBack->setVisible(false);
        return;
    }
    for (engine::Sprite* icon : m_pIcon)
        if (icon) icon->setVisible(true);
    const int type = attri->getType();
    // The type is added to two base keys: type 2 reads text 50000072 for the name and 50000062 for
    // the attribute line, which then gets the value appended.
    setText(m_pGetStarName, text(general_text::key(50000070LL + type)));
    setText(m_pGetStarAttri, text(general_text::key(50000060LL + type)) + "+" + std::to_string(attri->getValue()));
    // The middle icon shows the type's frame; the outer two the other frames, in a drawn order.
    const int middle = type == 1 ? 0 : type == 2 ? 1 : 2;
    // The two indices other than the middle one, in rising order: middle 0 gives 1 and 2, middle 1
    // gives 0 and 2, middle 2 gives 0 and 1. All three icons therefore always get different
    // frames.
    const int first = middle == 0 ? 1 : 0, second = middle == 2 ? 1 : 2;
    const bool straight = randomSource()() % 2 == 1;
    engine::SpriteFrame* outer1 = m_frame[straight ? first : second];
    engine::SpriteFrame* outer3 = m_frame[straight ? second : first];
    if (m_pIcon[1] && m_frame[middle]) m_pIcon[1]->setDisplayFrame(m_frame[middle]);
    if (m_pIcon[0] && outer1) m_pIcon[0]->setDisplayFrame(outer1);
    if (m_pIcon[2] && outer3) m_pIcon[2]->setDisplayFrame(outer3);
}

// ---------------------------------------------------------------- steps

bool QZ_LayerStarGer::canPay(const QZ_GerStarDel* step) const {
    // Both the item and the reputation must suffice; holding exactly the needed amount is enough.
    return held(step->getOpenNeedItem()) >= step->getOpenNeedItemNum() &&
           static_cast<uint32_t>(QZ_RoleData::getInstance()->getReputation()) >= step->getOpenCostRepu();
}

// Below the VIP limit a press sends one request at once. From the limit on, an affordable step
// opens the auto dialog instead, and an unaffordable one goes straight to the shortfall message.
void QZ_LayerStarGer::onBtClicked(engine::Ref*, unsigned int) {
    m_step = firstStep();
    if (!m_step || m_step->getOpenID() > kLastStep) {
        QZ_Message::sharedQZ_Message()->showMessage(text("50000049").c_str());
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getVipLevel() < role->getStarGerAutoUpdataVipLimit()) {
        autoGerStarUpdate(0);
        return;
    }
    if (canPay(m_step)) {
        if (QZ_LayerStarGerAuto* dialog = QZ_LayerStarGerAuto::create()) pushLayer(dialog, false);
        return;
    }
    showShortfall(m_step);
}

// Used both directly for a single step and as the scheduled callback of a run, hence the unused
// float. It fetches the first step and checks the cost each time, because the step before has
// changed both.
void QZ_LayerStarGer::autoGerStarUpdate(float) {
    m_step = firstStep();
    if (!m_step) {
        QZ_Message::sharedQZ_Message()->showMessage(text("50000049").c_str());
        return;
    }
    if (canPay(m_step)) {
        // The empty message with a long duration stands as a wait notice while the request is
        // under way.
        QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
        QZ_StarGerManager::getInstance()->cs_gerstar_refresh_once(1, m_uid, m_step->getOpenID());
        return;
    }
    showShortfall(m_step);
    // Running out of items or reputation ends an automatic run.
    m_autoCount = 0;
}

// With items missing it opens a box whose first button goes to messageboxTipGo(); with only
// reputation missing it shows a plain message; with neither it shows nothing.
void QZ_LayerStarGer::showShortfall(const QZ_GerStarDel* step) {
    if (!m_shortfallReady) {
        // Computed in signed 64 bits so that a surplus becomes negative instead of wrapping
        // around. Needing 5 and holding 3 gives "*2 "; needing 5 and holding 8 gives -3 and an
        // empty text.
        const long long items = static_cast<long long>(step->getOpenNeedItemNum()) - held(step->getOpenNeedItem());
        const long long repu = static_cast<long long>(step->getOpenCostRepu()) - QZ_RoleData::getInstance()->getReputation();
        m_itemShort = items > 0 ? "*" + std::to_string(items) + " " : "";
        m_repuShort = repu > 0 ? "*" + std::to_string(repu) + " " : "";
        m_shortfallReady = true;
    }
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (m_itemShort.empty()) {
        if (!m_repuShort.empty()) message->showMessage((text("60000015") + m_repuShort).c_str());
        return;
    }
    // The pieces are joined in a fixed order: with 2 items and 300 reputation missing, the body is
    // text 60000013, "*2 ", text 60000016, "*300 ", text 60000014.
    std::string body = text("60000013") + m_itemShort;
    if (!m_repuShort.empty()) body += text("60000016") + m_repuShort;
    body += text("60000014");
    message->showMessage("", body.c_str(), text("60000010").c_str(), text("60000011").c_str(), this,
                         menu_selector(QZ_LayerStarGer::messageboxTipGo), nullptr);
}

// The divination counts are the divining data's, filled by its 13902.
void QZ_LayerStarGer::messageboxTipGo(engine::Ref*) {
    QZ_DiviningData* divining = QZ_DiviningData::getInstance();
    if (divining->getAugurTimes() >= divining->getAugurTimesLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage(text("80000042").c_str());
        return;
    }
    const uint16_t limit = QZ_RoleData::getInstance()->getRoleDivineLimit();
    bool found = false;
    for (engine::Ref* r : *QZ_GerManager::getInstance()->getGerDataArray())
        found = found || static_cast<GerData*>(r)->getGerQuallity() >= limit;
    if (!found) {
        QZ_Message::sharedQZ_Message()->showMessage(text("50000051").c_str());
        return;
    }
    // Without a running main scene nothing happens.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(2, 27, false);
}

// 13809: u8 result (the rest is the manager's). 1: the detail cache goes, the run takes its next
// step; a success while the counter is already 0 (a single step, or the VIP level raised since)
// schedules nothing. Other results end the run.
void QZ_LayerStarGer::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    // A reply whose result cannot be read is ignored and leaves the run counter as it is.
    if (!QZ_Replies::result(data, result)) return;
    if (result != 1) {
        m_autoCount = 0;
        return;
    }
    // The cached attributes predate the new star bonus, so they must go before the general is
    // shown again.
    if (GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_uid)) ger->clearGerAttribute();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getVipLevel() >= role->getStarGerAutoUpdataVipLimit() && m_autoCount > 0) {
        // The counter drops before the test: from 3 it goes to 2 and 1, each scheduling another
        // step, and at 0 the run stops. The short delay sends the next request from the scheduler
        // rather than from inside this reply handler.
        if (--m_autoCount > 0) scheduleOnce(schedule_selector(QZ_LayerStarGer::autoGerStarUpdate), 0.01f);
    }
    if (m_animationManager && m_animationManager->findSequence(kActive)) m_animationManager->runAnimationsForSequenceNamed(kActive);
    dirty();
}

// ---------------------------------------------------------------- buttons

void QZ_LayerStarGer::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

void QZ_LayerStarGer::onDetailClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerStarGerHelp* help = QZ_LayerStarGerHelp::create()) pushLayer(help, true);
}

// Looks a label up by its layout member name; an unknown name gives null. The pair table is built
// on each call, so it holds the pointers as they are now.
engine::LabelTTF* QZ_LayerStarGer::getLabel(const std::string& member) const {
    for (int i = 0; i < kBonuses; ++i)
        if (member == kBonusMembers[i]) return m_pBonus[i];
    const std::pair<const char*, engine::LabelTTF*> labels[] = {
        {"m_pStarNum", m_pStarNum},       {"m_pCostDetail", m_pCostDetail},     {"m_pCostReDetail", m_pCostReDetail},
        {"m_pGerName", m_pGerName},       {"m_pAttack", m_pAttack},             {"m_pHp", m_pHp},
        {"m_pGetStarName", m_pGetStarName}, {"m_pGetStarAttri", m_pGetStarAttri}, {"m_pFloor", m_pFloor}};
    for (const auto& l : labels)
        if (member == l.first) return l.second;
    return nullptr;
}

// ---------------------------------------------------------------- binding

bool QZ_LayerStarGer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pStarNum", engine::LabelTTF*, m_pStarNum);
    QZ_BIND_MEMBER("m_pCostDetail", engine::LabelTTF*, m_pCostDetail);
    QZ_BIND_MEMBER("m_pCostReDetail", engine::LabelTTF*, m_pCostReDetail);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pGetStar", engine::Node*, m_pGetStar);
    QZ_BIND_MEMBER("m_pLabelName", engine::Node*, m_pLabelName);
    QZ_BIND_MEMBER("m_pNodeIcon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pAttack", engine::LabelTTF*, m_pAttack);
    QZ_BIND_MEMBER("m_pHp", engine::LabelTTF*, m_pHp);
    // Uses the same name table as getLabel(), which keeps label i tied to bonus i.
    for (int i = 0; i < kBonuses; ++i) QZ_BIND_MEMBER(kBonusMembers[i], engine::LabelTTF*, m_pBonus[i]);
    QZ_BIND_MEMBER("m_pGetStarName", engine::LabelTTF*, m_pGetStarName);
    QZ_BIND_MEMBER("m_pGetStarAttri", engine::LabelTTF*, m_pGetStarAttri);
    QZ_BIND_MEMBER("m_pFloor", engine::LabelTTF*, m_pFloor);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Sprite*, m_pIcon, 1);
    QZ_BIND_MEMBER("m_pSpriteBack", engine::Node*, m_pSpriteBack);
    return false;
}

// The screen handles no menu items; its buttons are controls, resolved below.
engine::SEL_MenuHandler QZ_LayerStarGer::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The names must match the selectors in the layout exactly, as a name not listed here resolves to
// null.
engine::SEL_ControlHandler QZ_LayerStarGer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerStarGer::onCloseClick);
    QZ_BIND_CONTROL("onDetailClicked", QZ_LayerStarGer::onDetailClicked);
    QZ_BIND_CONTROL("onBtClicked", QZ_LayerStarGer::onBtClicked);
    return nullptr;
}
