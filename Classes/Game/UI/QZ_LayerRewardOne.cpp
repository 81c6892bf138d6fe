/*
 * Shows a single reward as a card with its name and count, in one of several layouts. Each way of
 * creating the popup leads to its own init variant, which has the shared build step store the
 * reward and read the layout, then sets its extras, and ends with a window reset that draws the
 * card. The button handlers run the stored callback where they need it, and then close the popup
 * or put the share screen in its place. Labels and buttons which the chosen layout lacks stay
 * null, so they are checked before use.
 */
#include "Game/UI/QZ_LayerRewardOne.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

namespace {
// The shared and the plain layout have the same file name and differ only in their folder, so the
// folder part must be kept.
const char* const kLayoutShared = "ccbfiles/gui_reward_one.ccbi";
const char* const kLayoutPlain = "ccbfiles_2/gui_reward_one.ccbi";
const char* const kLayoutGer = "ccbfiles/gui_reward_one_s.ccbi";
const char* const kLayoutGetGer = "ccbfiles/gui_reward_banshucard1.ccbi";
const char* const kLayoutExplore = "ccbfiles_2/gui_main_explorecountone.ccbi";
// Played by initGer and initGetGer only; the other two variants stay silent even for a general.
constexpr int kGerSound = 5;
// Roles above this level get the layout with the share button.
constexpr int kShareLevel = 9;
}  // namespace

QZ_LayerRewardOne* QZ_LayerRewardOne::create(uint8_t type, uint16_t typeID, uint32_t num) {
    QZ_LayerRewardOne* p = new QZ_LayerRewardOne();
    return engine::autoreleasedIfInit(p, p->init(type, typeID, num));
}

QZ_LayerRewardOne* QZ_LayerRewardOne::createGer(uint8_t type, uint16_t typeID, uint32_t num) {
    QZ_LayerRewardOne* p = new QZ_LayerRewardOne();
    return engine::autoreleasedIfInit(p, p->initGer(type, typeID, num));
}

// The variant that also shows an amount of money and a countdown.
QZ_LayerRewardOne* QZ_LayerRewardOne::createGetGer(uint8_t type, uint16_t typeID, uint32_t num, uint32_t money,
                                                   uint32_t countDownEnd) {
    QZ_LayerRewardOne* p = new QZ_LayerRewardOne();
    return engine::autoreleasedIfInit(p, p->initGetGer(type, typeID, num, money, countDownEnd));
}

QZ_LayerRewardOne* QZ_LayerRewardOne::createNoShare(uint8_t type, uint16_t typeID, uint32_t num, uint8_t style) {
    QZ_LayerRewardOne* p = new QZ_LayerRewardOne();
    return engine::autoreleasedIfInit(p, p->initNoShare(type, typeID, num, style));
}

// Covers the members bound in onAssignCCBMemberVariable; a new one has to be added in both places.
QZ_LayerRewardOne::~QZ_LayerRewardOne() {
    engine::safeRelease(m_pBtnYes);
    engine::safeRelease(m_pBtnNo);
    engine::safeRelease(card);
    engine::safeRelease(name);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pExp);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pMoney);
    engine::safeRelease(m_pCountDown);
}

// The common part of the four init variants. It does not draw the card: the caller does that
// through onResetWnd once its own labels are set. If the layout gives no root, the result is still
// true and the popup has no content of its own.
bool QZ_LayerRewardOne::build(uint8_t type, uint16_t typeID, uint32_t num, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    // onResetWnd draws from these three fields, so they must be set before it runs.
    m_type = type;
    m_typeID = typeID;
    m_num = num;
    // The blocker takes touches at kBlockerPriority, which is why onResetWnd gives the buttons a
    // priority of their own.
    QZ_PopupFrame::addModalBackdrop(this, kBlockerPriority);
    QZ_PopupFrame::addTapCatcher(this);
    m_layoutFile = layout;
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(layout, this)) addChild(root);
    return true;
}

// The layout with the share button for roles above level 9.
bool QZ_LayerRewardOne::init(uint8_t type, uint16_t typeID, uint32_t num) {
    // Level 9 still gets the plain layout, level 10 the shared one. The level is looked at once,
    // so a change while the popup is open does not switch layouts.
    bool shared = QZ_RoleData::getInstance()->getLevel() > kShareLevel;
    if (!build(type, typeID, num, shared ? kLayoutShared : kLayoutPlain)) return false;
    onResetWnd();
    return true;
}

bool QZ_LayerRewardOne::initGer(uint8_t type, uint16_t typeID, uint32_t num) {
    if (!build(type, typeID, num, kLayoutGer)) return false;
    // After build, so a popup that failed to build makes no sound.
    QZ_PopupFrame::playSoundEffect(kGerSound);
    onResetWnd();
    return true;
}

bool QZ_LayerRewardOne::initGetGer(uint8_t type, uint16_t typeID, uint32_t num, uint32_t money,
                                   uint32_t countDownEnd) {
    if (!build(type, typeID, num, kLayoutGetGer)) return false;
    QZ_PopupFrame::playSoundEffect(kGerSound);
    if (m_pMoney) m_pMoney->setString(std::to_string(money));
    startCountDown(countDownEnd);
    onResetWnd();
    return true;
}

// Style 2 is the explore layout; style 1 titles it with text "80000101", style 3 with "80000133".
bool QZ_LayerRewardOne::initNoShare(uint8_t type, uint16_t typeID, uint32_t num, uint8_t style) {
    // The share layout is not chosen here at any role level.
    if (!build(type, typeID, num, style == 2 ? kLayoutExplore : kLayoutPlain)) return false;
    if (m_pTitle && style == 1) m_pTitle->setString(QZ_TextMgr::getText("80000101"));
    if (m_pTitle && style == 3) m_pTitle->setString(QZ_TextMgr::getText("80000133"));
    onResetWnd();
    return true;
}

// Only stores the value and starts the one-second timer; the label is written by tickCountDown.
// The old timer is removed first, so a repeated call does not leave two running.
void QZ_LayerRewardOne::startCountDown(uint32_t countDownEnd) {
    m_countDownTick = countDownEnd;
    unschedule(schedule_selector(QZ_LayerRewardOne::tickCountDown));
    schedule(schedule_selector(QZ_LayerRewardOne::tickCountDown), 1.0f);
}

void QZ_LayerRewardOne::tickCountDown(float) {
    if (m_pCountDown) m_pCountDown->setString(Util::getTimeString(m_countDownTick, false));
}

// The target is held weakly: the popup does not keep it alive, and the callback lapses when it is
// gone.
void QZ_LayerRewardOne::setTarget(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

// The target itself is the argument, not the pressed button as in QZ_LayerRewardMore, so the
// receiver cannot tell commit from share by it.
void QZ_LayerRewardOne::runCallback() {
    engine::Ref* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(target);
}

// The buttons above the blocker, then the card and "name*count": an item card (type 1) or a
// general card (type 2). A missing template leaves the name as the layout has it. The holder is
// emptied first, so a refresh does not stack cards.
void QZ_LayerRewardOne::onResetWnd() {
    if (m_pBtnYes) m_pBtnYes->setTouchPriority(kButtonPriority);
    if (m_pBtnNo) m_pBtnNo->setTouchPriority(kButtonPriority);
    if (card) card->removeAllChildren();
    if (m_type == 1) {
        QZ_ItemCard* itemCard = QZ_ItemCard::create(0);
        itemCard->setItemID(m_typeID);
        if (card) card->addChild(itemCard);
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(m_typeID);
        if (t && name) name->setString(QZ_Format::fill("%s*%u", t->name, m_num));
    } else if (m_type == 2) {
        if (QZ_NodeGerCard* gerCard = QZ_NodeGerCard::createWithType(m_typeID))
            if (card) card->addChild(gerCard);
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(m_typeID);
        if (t && name) name->setString(QZ_Format::fill("%s*%u", t->getGerName(), m_num));
    } else {
        // An unknown type clears the name, whereas a known type without a template leaves it
        // alone.
        if (name) name->setString("");
        engine::log("unkown type: %d, typeId: %d", m_type, m_typeID);
    }
}

// Finishes the tutorial step and runs the callback before the popup goes. This is the only button
// that heeds m_isHideHead.
void QZ_LayerRewardOne::onCommitClicked(engine::Ref*, unsigned int) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    runCallback();
    engine::log("onCommitClicked");
    if (m_isHideHead) QZ_PopupFrame::hideRoleInfoHeader();
    popLayer(false);
}

// Dismisses the popup without running the callback or completing a tutorial step.
void QZ_LayerRewardOne::onCloseClicked(engine::Ref*, unsigned int) {
    engine::log("onCloseClicked");
    popLayer(false);
}

// The share screen takes this popup's place: the share text of entry 2 filled with the role's name
// and the reward's name label, and the role level x 10 + 1000 as its second string.
void QZ_LayerRewardOne::onShareClicked(engine::Ref*, unsigned int) {
    // Runs before the share screen is created, so the receiver is told even when there is no
    // screen and the popup stays open.
    runCallback();
    engine::log("onShareClicked");
    QZ_LayerWeiboShare* share = QZ_LayerWeiboShare::create();
    if (!share) return;
    share->setType(m_shareType);
    WeiboManager* weibo = WeiboManager::getInstance();
    // The second argument is 1 for Weibo type 2 and 0 for any other type.
    const std::string& format = weibo->getRandmessage(kShareEntry, weibo->getWeiboType() == 2 ? 1 : 0);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The label's text includes the count, since onResetWnd wrote it as "Sword*5"; without a label
    // the reward part is empty.
    std::string text = QZ_Format::fill(format, role->getName(), name ? name->getString() : std::string());
    // A role of level 12 gives 12 x 10 + 1000, so "1120".
    std::string second = std::to_string(static_cast<int>(role->getLevel()) * 10 + 1000);
    share->setString(text.c_str(), second.c_str());
    replaceLayer(share, false);
}

// The quoted names have to match those in the layout files, including "card" and "name", which
// carry no prefix. Changing one leaves its member null, and the code using it is then passed over
// without an error.
bool QZ_LayerRewardOne::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBtnYes", engine::ControlButton*, m_pBtnYes);
    QZ_BIND_MEMBER("m_pBtnNo", engine::ControlButton*, m_pBtnNo);
    QZ_BIND_MEMBER("card", engine::Node*, card);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, name);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pExp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("m_pCountDown", engine::LabelTTF*, m_pCountDown);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRewardOne::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The buttons of these layouts are control buttons, so their handlers are found here, while the
// menu resolver above has none to offer.
engine::SEL_ControlHandler QZ_LayerRewardOne::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerRewardOne::onCommitClicked);
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerRewardOne::onCloseClicked);
    QZ_BIND_CONTROL("onShareClicked", QZ_LayerRewardOne::onShareClicked);
    return nullptr;
}
