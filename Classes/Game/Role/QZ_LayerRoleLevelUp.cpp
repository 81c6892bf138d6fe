/*
 * Fills the level-up popup once at creation and then steers every way out of it. init picks one of
 * two layouts, reads it so that the binding callbacks fill the label and node fields, and writes
 * old and new values into them; the hint rows for line-up size and title start hidden. The confirm
 * button either closes directly or offers registration to a guest, and those paths end in goClose.
 * The first goClose is handed to goCheck and a later one closes directly, with m_checked telling
 * them apart. m_registering makes the popup close itself when it is entered again after the
 * registration screen.
 */
#include "Game/Role/QZ_LayerRoleLevelUp.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RoleScreenIds.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/WeiboIds.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace {

// Accepts null because a node field stays null when the chosen layout has no member of that name.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

}  // namespace

QZ_LayerRoleLevelUp* QZ_LayerRoleLevelUp::create(int prevLevel, int prevDiscovery, int prevEnergy) {
    QZ_LayerRoleLevelUp* popup = new QZ_LayerRoleLevelUp();
    return engine::autoreleasedIfInit(popup, popup->init(prevLevel, prevDiscovery, prevEnergy));
}

// The list names the same fourteen fields that onAssignCCBMemberVariable binds, so a member added
// there belongs here too. m_root is a weak reference and has no place in the list.
QZ_LayerRoleLevelUp::~QZ_LayerRoleLevelUp() {
    for (engine::Node* member :
         std::initializer_list<engine::Node*>{m_pPreLevel, m_pNowLevel, m_pPreEngery, m_pNextEngery, m_pPreDistime,
                                              m_pNowDistime, m_pPreLimitGer, m_pLimitGer, m_pTitleDetail,
                                              m_pTitleNeed, m_pNodeLimit, m_pNodeTitle, m_onOk, m_pGoShare})
        engine::safeRelease(member);
}

bool QZ_LayerRoleLevelUp::init(int prevLevel, int prevDiscovery, int prevEnergy) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Both conditions must hold for the share layout: at level 9 the light one is used even where
    // the platform can share, and at level 10 the platform decides.
    bool share = QZ_SDKFactory::getInstance()->getSDKPlatform()->hasShare() &&
                 role->getLevel() > role_screen::kLevelUpLightMaxLevel;
    m_layoutFile = share ? kShareLayout : kLightLayout;
    // Reading the layout calls back into onAssignCCBMemberVariable and the control resolver, so it
    // has to come before the first use of a bound field. Until then they are all null, and
    // setNumber and show would silently do nothing.
    m_root = QZ_LayoutFile::readInto(this, m_layoutFile, this);

    setNumber(m_pPreLevel, prevLevel);
    setNumber(m_pNowLevel, role->getLevel());
    setNumber(m_pPreEngery, prevEnergy);
    setNumber(m_pPreDistime, prevDiscovery);
    setNumber(m_pNowDistime, role->getDiscoveryTimes());
    setNumber(m_pNextEngery, role->getEnergy());

    QZ_TeamData* team = QZ_TeamData::getInstance();
    // The old line-up size is worked out from the previous level, the new one from the team's
    // present state. With 5 before and 6 now the row appears with both numbers; with 5 and 5 it
    // stays hidden.
    int before = team->getLimitGerByLevel(prevLevel);
    int now = team->getLimitGer();
    show(m_pNodeLimit, false);
    if (before != now) {
        show(m_pNodeLimit, true);
        setNumber(m_pPreLimitGer, before);
        setNumber(m_pLimitGer, now);
    }

    show(m_pNodeTitle, false);
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(role->getTitle());
    // The comparison includes equality: a title needing level 20 still shows its row at level 20
    // and hides it from 21 on. An unknown title id gives no record and leaves the row hidden.
    if (title && title->getLeveLNeed() >= role->getLevel()) {
        show(m_pNodeTitle, true);
        if (m_pTitleDetail) m_pTitleDetail->setString(QZ_Format::fillKey("10000473", title->getLeveLNeed()));
        if (m_pTitleNeed) m_pTitleNeed->setString(QZ_Format::fillKey("10000474", title->getRankNeed()));
    }
    return true;
}

// A missing label is skipped, so init can use one sequence of calls for both layouts.
void QZ_LayerRoleLevelUp::setNumber(engine::LabelTTF* label, long long value) {
    if (label) label->setString(std::to_string(value));
}

bool QZ_LayerRoleLevelUp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pPreLevel", engine::LabelTTF*, m_pPreLevel);
    QZ_BIND_MEMBER("m_pNowLevel", engine::LabelTTF*, m_pNowLevel);
    QZ_BIND_MEMBER("m_pPreEngery", engine::LabelTTF*, m_pPreEngery);
    QZ_BIND_MEMBER("m_pNextEngery", engine::LabelTTF*, m_pNextEngery);
    QZ_BIND_MEMBER("m_pPreDistime", engine::LabelTTF*, m_pPreDistime);
    QZ_BIND_MEMBER("m_pNowDistime", engine::LabelTTF*, m_pNowDistime);
    QZ_BIND_MEMBER("m_pPreLimitGer", engine::LabelTTF*, m_pPreLimitGer);
    QZ_BIND_MEMBER("m_pLimitGer", engine::LabelTTF*, m_pLimitGer);
    QZ_BIND_MEMBER("m_pTitleDetail", engine::LabelTTF*, m_pTitleDetail);
    QZ_BIND_MEMBER("m_pTitleNeed", engine::LabelTTF*, m_pTitleNeed);
    QZ_BIND_MEMBER("m_pNodeLimit", engine::Node*, m_pNodeLimit);
    QZ_BIND_MEMBER("m_pNodeTitle", engine::Node*, m_pNodeTitle);
    QZ_BIND_MEMBER("m_onOk", engine::ControlButton*, m_onOk);
    QZ_BIND_MEMBER("m_pGoShare", engine::ControlButton*, m_pGoShare);
    return false;
}

// No selector is resolved for menu items; the two buttons are control buttons and get their
// handlers from onResolveCCBCCControlSelector.
engine::SEL_MenuHandler QZ_LayerRoleLevelUp::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRoleLevelUp::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerRoleLevelUp::onConfirmClicked);
    QZ_BIND_CONTROL("onShareClick", QZ_LayerRoleLevelUp::onShareClick);
    return nullptr;
}

// On the first entry m_registering is still false, so the reset does nothing. When the popup is
// entered again after goReguest has set the flag, the same call closes it.
void QZ_LayerRoleLevelUp::onEnter() {
    QZ_LayerWindow::onEnter();
    onResetWnd();
}

void QZ_LayerRoleLevelUp::onResetWnd() {
    if (m_registering) goClose();
}

// The running scene's child 101, its child 102, that one's child 108, when all are there.
void QZ_LayerRoleLevelUp::markMainViewDirty() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* main = scene ? scene->getChildByTag(role_screen::kMainSceneTag) : nullptr;
    engine::Node* current = main ? main->getChildByTag(role_screen::kCurrentScreenTag) : nullptr;
    // dynamic_cast turns a missing child, or one that is no QZ_LayerWindow, into null, so a scene
    // without this chain of children is left as it is.
    auto* view = dynamic_cast<QZ_LayerWindow*>(current ? current->getChildByTag(role_screen::kMainViewTag) : nullptr);
    if (view) view->dirty();
}

// The flag is set before anything else, so a further goClose takes the direct branch instead of
// asking for the tip again. The main view is marked dirty here only when no new-feature tip was
// started.
void QZ_LayerRoleLevelUp::goCheck() {
    m_checked = true;
    if (!QZ_LayerNewFuncTip::getIsGoNewTip(nullptr, nullptr)) markMainViewDirty();
    closeDeferred();
}

void QZ_LayerRoleLevelUp::goClose(engine::Ref*) {
    if (!m_checked) {
        goCheck();
        return;
    }
    markMainViewDirty();
    closeDeferred();
}

void QZ_LayerRoleLevelUp::goCancel(engine::Ref* sender) { goClose(sender); }

void QZ_LayerRoleLevelUp::goReguest(engine::Ref*) {
    // Set ahead of both branches, because onResetWnd reads it to tell a return from registration
    // from an ordinary entry.
    m_registering = true;
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    if (platform->hasGuestAccount()) {
        platform->goRegist();
        goClose();
        return;
    }
    // The popup's own content goes before the registration screen is pushed, while the popup
    // itself stays alive to receive onResetWnd. The weak reference is tested first, as the root
    // may already be gone.
    if (engine::Node* root = m_root.get()) root->removeFromParentAndCleanup(true);
    m_root = nullptr;
    pushLayer(QZ_SceneRegist::create(role_screen::kRegistKind), false);
}

// Levels up to 9 close at once; above, a guest account (the platform's, while logged in as one,
// or the server list's) is offered the registration first.
void QZ_LayerRoleLevelUp::onConfirmClicked(engine::Ref*, unsigned int) {
    if (QZ_RoleData::getInstance()->getLevel() <= role_screen::kLevelUpLightMaxLevel) {
        goClose();
        return;
    }
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    // A platform guest account counts only while its login state is set; the server list's guest
    // flag is enough by itself.
    bool guest = (platform->hasGuestAccount() && platform->getCurrentLoginState()) ||
                 QZ_ServerList::getInstance()->getIsGuest();
    if (!guest) {
        goClose();
        return;
    }
    // Both answers come back to this popup: accepting runs goReguest, and declining runs goCancel,
    // which is a plain goClose. The popup stays open until one of them is called.
    QZ_Message::sharedQZ_Message()->showMessage(text("10000475"), text("10000476"), text("10000477"), text("10000003"),
                                                this, menu_selector(QZ_LayerRoleLevelUp::goReguest),
                                                menu_selector(QZ_LayerRoleLevelUp::goCancel));
}

std::string QZ_LayerRoleLevelUp::shareText() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    WeiboManager* weibo = WeiboManager::getInstance();
    // The message kind is 1 for the Tencent type and 0 for every other type.
    int kind = weibo->getWeiboType() == weibo_ids::kTencent ? 1 : 0;
    std::string out = QZ_Format::fill(weibo->getRandmessage(weibo_ids::kShareLevelUp, kind), role->getName(),
                                      role->getLevel());
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Walks the six line-up positions in order and skips those without a record or a general, so
    // gaps leave no stray comma.
    for (int pos = 0; pos < 6; ++pos) {
        TeamDataStruct* record = team->getTeamPos(pos);
        GerData* ger = record ? record->getGer() : nullptr;
        if (!ger) continue;
        char* name = QZ_GerManager::getInstance()->getGerRealName(ger->getGerTypeID(), ger->getGerQuallity());
        out += ",";
        out += name ? name : "";
        // The name arrives as an array this function must free, once its text has been copied into
        // the result. delete[] accepts null, so the missing-name case needs no branch.
        delete[] name;
    }
    return out + QZ_TextMgr::getText("10000478");
}

void QZ_LayerRoleLevelUp::onShareClick(engine::Ref*, unsigned int) {
    QZ_LayerWeiboShare* share = QZ_LayerWeiboShare::create();
    if (!share) return;
    pushLayer(share, true);
    // The second string is a number made from the level: level 12 gives 12 * 10 + 1000 = 1120.
    std::string second = std::to_string(QZ_RoleData::getInstance()->getLevel() * 10 + 1000);
    share->setString(shareText().c_str(), second.c_str());
}
