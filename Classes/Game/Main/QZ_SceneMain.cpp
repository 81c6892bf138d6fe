/*
 * Runs the main scene: it holds the map, headers, command bar and chat, and routes requests for a
 * screen through enterLayer. Button clicks, a screen noted in the role data and the boss prompt
 * all end there, and putInPlace then pushes the new screen or replaces the current one. Server
 * replies enter through onServerMsgRecv and update the daily rewards, the invite code and the boss
 * effect. A one second tick refreshes the energy effect. The tag kTag ties the static methods to
 * the instance, since getRunning finds it by that tag in the running scene.
 */
#include "Game/Main/QZ_SceneMain.h"

#include <ctime>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKPlatform.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/MainIds.h"
#include "Game/Main/MainTutorial.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_LayerMap.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopMainView.h"
#include "Game/Social/QZ_LayerChatMain.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Director.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr float kRecoveryInterval = 1.0f;
constexpr float kInviteWaitSeconds = 20.0f;
constexpr float kRewardRowDelay = 0.1f;
constexpr int kRewardQualityRow = 4;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The event flag alone isn't enough: a player below the level limit sees neither effect nor
// prompt. messageboxTipGo tests flag and level separately, because it has a message for the low
// level.
bool hulaoOpen() {
    return QZ_EventManager::getInstence()->getIsHulaoOnLine() && role()->getLevel() >= role()->getRoleHulaoLimit();
}
bool nanManOpen() {
    return QZ_EventManager::getInstence()->getIsNanMOnLine() && role()->getLevel() >= role()->getRoleNanMLimit();
}

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Day of month and month of a time in the device's time zone.
std::pair<int, int> localDay(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    // tm_mon counts from 0, so 5 March gives {5, 2}. The pair is meant for comparing two days, not
    // for display.
    return {parts.tm_mday, parts.tm_mon};
}
}  // namespace

// ---------------------------------------------------------------- creation and access

engine::Scene* QZ_SceneMain::scene() {
    engine::Scene* scene = engine::Scene::create();
    // getRunning and sc_boss_state look for the layer by kTag among the scene's direct children,
    // so it has to be added with this tag. If create fails, the scene is returned without it.
    if (QZ_SceneMain* main = create(scene)) scene->addChild(main, 0, kTag);
    return scene;
}

QZ_SceneMain* QZ_SceneMain::create(engine::Scene* scene) {
    auto* main = new QZ_SceneMain();
    if (!main->init(scene)) {
        // The constructor has registered this object for replies already, so a failed init has to
        // go through the destructor, which unregisters it.
        delete main;
        return nullptr;
    }
    return engine::autoreleased(main);
}

QZ_SceneMain* QZ_SceneMain::getRunning() {
    engine::Scene* running = runningScene();
    return running ? dynamic_cast<QZ_SceneMain*>(running->getChildByTag(kTag)) : nullptr;
}

QZ_SceneMain* QZ_SceneMain::getOrMake() {
    if (QZ_SceneMain* main = getRunning()) return main;
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    engine::Scene* made = scene();
    director->replaceScene(made);
    // Read from the new scene and not through getRunning(), so the result doesn't depend on when
    // the director makes the switch. It is null when the layer couldn't be created.
    return dynamic_cast<QZ_SceneMain*>(made->getChildByTag(kTag));
}

void QZ_SceneMain::showCommonView(QZ_LayerWindow* window) {
    QZ_SceneMain* main = getRunning();
    // Without a running main scene the window is dropped and the caller isn't told.
    if (!window || !main) return;
    engine::log("QZ_SceneMain::showCommonView");
    if (QZ_LayerWindow* current = main->getLayerMain())
        current->pushLayer(window, false);
    else
        main->pushLayer(window, false);
}

// The events data registers for 12501 first (it is made here when loading has not made it), so
// its flags are stored before this scene reads them.
QZ_SceneMain::QZ_SceneMain() {
    QZ_EventManager::getInstence();
    SocketManager* registry = SocketManager::getInstance();
    registry->registerResponseObject(MainIds::kBossStatePush, callfuncND_selector(QZ_SceneMain::onServerMsgRecv), this);
    registry->registerResponseObject(MainIds::kDailyDrawReply, callfuncND_selector(QZ_SceneMain::onServerMsgRecv), this);
    // The reply is awaited only when a code is stored, the same condition under which
    // sendInviteCode sends. Registering here puts the handler in place before init sends the
    // request.
    if (!QZ_ServerList::getInstance()->getInviteCode().empty()) {
        registry->registerResponseObject(MainIds::kInviteCodeReply, callfuncND_selector(QZ_SceneMain::onServerMsgRecv),
                                         this);
        m_inviteRegistered = true;
    }
}

QZ_SceneMain::~QZ_SceneMain() {
    engine::safeRelease(m_pMenu);
    QZ_RELEASE_MEMBER_ARRAY(m_pButton);
    engine::safeRelease(m_pMenuBar);
    engine::safeRelease(m_pNodeBossEffect);
    engine::safeRelease(m_pNodeEnergyEffect);
    // Balances the retain in init.
    engine::safeRelease(m_rewardRows);
    if (SocketClient::isAlive()) {
        SocketManager* registry = SocketManager::getInstance();
        registry->unregisterResponseObject(MainIds::kBossStatePush, this);
        registry->unregisterResponseObject(MainIds::kInviteCodeReply, this);
        registry->unregisterResponseObject(MainIds::kDailyDrawReply, this);
    }
}

bool QZ_SceneMain::init(engine::Scene* scene) {
    if (!QZ_LayerWindow::init()) return false;
    m_scene = scene;
    // The map is added first, so children added later with the same z order are drawn over it.
    onEnterLayerMap();

    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keepReader(reader);
    // The read binds m_pMenu, the buttons and the effect nodes through onAssignCCBMemberVariable,
    // so the steps below that use them have to follow it. The bar becomes a child of the scene,
    // not of this layer, and therefore isn't covered by visibility or order changes made to this
    // layer's own children.
    if (engine::Node* bar = reader->readNodeGraphFromFile(kCommandLayout, this)) {
        bar->setTag(MainIds::kTagCommandBar);
        if (scene) scene->addChild(bar, MainIds::kZCommandBar, MainIds::kTagCommandBar);
    }
    if (m_pMenu) {
        // Remembers the layout's values, as the menu's order can be changed later; refreshZOrder
        // puts m_menuOrder back.
        m_menuPriority = m_pMenu->getTouchPriority();
        m_menuOrder = m_pMenu->getZOrder();
    }

    onEnterLayerRoleInfoHeader();
    onEnterLayerWarningHeader();
    showNode(m_pNodeBossEffect, bossEffectShown());
    showNode(m_pNodeEnergyEffect, false);
    // Opens the first screen. It needs the bound buttons, which updateButton marks, and the role
    // header, which enterLayer shows. As there is no current screen yet, the new one becomes this
    // layer's own sub layer.
    enterLayer(1, 0, false);
    schedule(schedule_selector(QZ_SceneMain::tickOfRecovery), kRecoveryInterval);
    if (QZ_LayerChatMain* chat = QZ_LayerChatMain::create())
        if (scene) scene->addChild(chat, MainIds::kZChat, MainIds::kTagChat);

    // showFirstLogin empties this array, so it has to exist by then. The retain keeps it beyond
    // the autorelease of create(), since replies add to it much later.
    m_rewardRows = engine::Array::create();
    m_rewardRows->retain();
    // Comes after enterLayer so that the reward window finds a current screen to be pushed over.
    showFirstLogin();
    sendInviteCode();
    return true;
}

// The code entered before the role existed goes once; the stored code is cleared at once.
void QZ_SceneMain::sendInviteCode() {
    QZ_ServerList* servers = QZ_ServerList::getInstance();
    if (servers->getInviteCode().empty()) return;
    // The wait mask lasts at most kInviteWaitSeconds; sc_invite_code removes it when the answer
    // arrives.
    message()->showMessage("", kInviteWaitSeconds);
    engine::log("Send proto:%d", MainIds::kInviteCodeRequest);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(MainIds::kInviteCodeRequest);
    r->getBuffer()->Write(servers->getInviteCode());
    client->sendRequest(r);
    // Cleared after the code has been written to the request. A main scene made later then finds
    // no code and neither registers for the reply nor sends again.
    servers->setInviteCode("");
}

bool QZ_SceneMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMenu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER_ARRAY("button%d", engine::MenuItemImage*, m_pButton, 0);
    QZ_BIND_MEMBER("m_pMenuBar", engine::Sprite*, m_pMenuBar);
    QZ_BIND_MEMBER("m_pNodeBossEffect", engine::Node*, m_pNodeBossEffect);
    QZ_BIND_MEMBER("m_pNodeEnergyEffect", engine::Node*, m_pNodeEnergyEffect);
    return false;
}

engine::SEL_MenuHandler QZ_SceneMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onMainClicked", QZ_SceneMain::onMainClicked);
    QZ_BIND_MENU("onPVEClicked", QZ_SceneMain::onPVEClicked);
    QZ_BIND_MENU("onPVPClicked", QZ_SceneMain::onPVPClicked);
    QZ_BIND_MENU("onRoleClicked", QZ_SceneMain::onRoleClicked);
    QZ_BIND_MENU("onShopClicked", QZ_SceneMain::onShopClicked);
    QZ_BIND_MENU("onOtherClicked", QZ_SceneMain::onOtherClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// ---------------------------------------------------------------- entering and leaving

// The screen a fight or another scene asked for; the sub screens of value 3 and 6 open on the new
// main layer (the main scene's child).
void QZ_SceneMain::onEnter() {
    QZ_LayerWindow::onEnter();
    QZ_RoleData* r = role();
    kSceneTipLayerType show = r->getWillShowLayer();
    if (show != kSceneTipNone) {
        // Cleared before the screen opens, so the wish is served once and the next onEnter doesn't
        // repeat it.
        r->setWillShowLayer(kSceneTipNone);
        // The layers are collected first and clicked afterwards, because a click may open or
        // replace screens and so change the child list while it is being walked. The callers run
        // enterLayer beforehand, so that the new main layer is there to be found.
        auto onMainLayers = [this](void (QZ_LayerMain::*click)(engine::Ref*)) {
            std::vector<QZ_LayerMain*> layers;
            for (engine::Ref* c : *getChildren())
                if (auto* layer = dynamic_cast<QZ_LayerMain*>(c)) layers.push_back(layer);
            for (QZ_LayerMain* layer : layers) (layer->*click)(nullptr);
        };
        switch (show) {
            case kSceneTipShopGift: enterLayer(5, 63, false); break;
            case kSceneTipActivity: enterLayer(6, 0, false); break;
            case kSceneTipGerList:
                enterLayer(1, 2, false);
                onMainLayers(&QZ_LayerMain::onScrollGerClicked);
                break;
            case kSceneTipShopGold: enterLayer(5, 60, false); break;
            case kSceneTipAdventure: enterLayer(2, 18, false); break;
            case kSceneTipEquipList:
                enterLayer(1, 3, false);
                onMainLayers(&QZ_LayerMain::onScrollEquipClicked);
                break;
            default: break;
        }
    }
    QZ_SDKFactory::getInstance()->getSDKPlatform()->showFloatWindow();
}

void QZ_SceneMain::onExit() {
    QZ_LayerWindow::onExit();
    QZ_SDKFactory::getInstance()->getSDKPlatform()->hideFloatWindow();
}

// ---------------------------------------------------------------- the router

// Puts a new screen in place of the current one: pushed (over it, or in its place), or replacing
// it. Without a current screen the new one becomes this scene's own sub layer.
void QZ_SceneMain::putInPlace(QZ_LayerWindow* screen, bool push, bool hideParent, bool dropChain) {
    // A screen that couldn't be created leaves the current one standing. hideParent matters only
    // for a push and dropChain only for a replacement; the first screen uses neither.
    if (!screen) return;
    QZ_LayerWindow* current = getLayerMain();
    if (!current) {
        pushLayer(screen, false);
    } else if (push) {
        current->pushLayer(screen, hideParent);
    } else {
        current->replaceLayer(screen, dropChain);
    }
}

//  group  screen                                 put in place
//   1     QZ_LayerMain                           first screen: this scene's child; else replaces (chain
//                                                dropped); screen 16 then opens its talent sub screen
//   2     QZ_LayerMainCampaign(screen, flag)     replaces, tag 102
//   3     QZ_LayerPVP(screen, flag)              replaces
//   4     QZ_LayerGerCommand(screen)             replaces
//   5     QZ_ShopMainView(screen)                replaces
//   6     QZ_LayerActivityEntry(screen)          replaces
//   7     QZ_LayerAchievement                    replaces, keeping the logic parent
//   8     QZ_LayerSettingMain                    replaces
//   9-11  QZ_LayerExplore / Evolution / Precious pushed over the current screen
//   12    QZ_LayerHome (screens 0, 54, 55, 56)   pushed in place; 54 bounty, 55 terrace, 56 mining
void QZ_SceneMain::enterLayer(int mainType, int subType, bool flag) {
    engine::log("QZ_SceneMain::enterLayer %d %d %d", mainType, subType, flag ? 1 : 0);
    // The status is set first because updateButton reads it. For example, enterLayer(5, 63, false)
    // stores 5 and 63, marks the fifth button, creates the shop view with 63 and replaces the
    // current screen with it.
    setMainLayerStatus(mainType);
    setSubLayerStatus(subType);
    updateButton();
    refreshZOrder();
    refreshTouchPriorty();
    // Undoes the hiding done by screens such as the homeland map's smelter and workshop.
    if (QZ_LayerRoleInfoHeader* header = getLayerRoleInfoHeader()) header->setVisible(true);

    switch (getMainLayerStatus()) {
        case 1: {
            QZ_LayerMain* layer = QZ_LayerMain::create();
            if (!layer) break;
            putInPlace(layer, false, false, true);
            // The layer is looked up again after being put in place, so the sub screen opens on
            // the one that is now current.
            if (subType == 16)
                if (auto* main = dynamic_cast<QZ_LayerMain*>(getLayerMain())) main->enterSubLayer(16);
            break;
        }
        case 2:
            if (QZ_LayerMainCampaign* campaign = QZ_LayerMainCampaign::create(subType, flag)) {
                campaign->setTag(MainIds::kTagCampaign);
                putInPlace(campaign, false, false, true);
            }
            break;
        case 3: putInPlace(QZ_LayerPVP::create(subType, flag), false, false, true); break;
        case 4: putInPlace(QZ_LayerGerCommand::create(subType), false, false, true); break;
        case 5: putInPlace(QZ_ShopMainView::create(subType), false, false, true); break;
        case 6: putInPlace(QZ_LayerActivityEntry::create(getSubLayerStatus()), false, false, true); break;
        case 7: putInPlace(QZ_LayerAchievement::create(), false, false, false); break;
        case 8: putInPlace(QZ_LayerSettingMain::create(), false, false, true); break;
        case 9: putInPlace(QZ_LayerExplore::create(), true, false, false); break;
        case 10: putInPlace(QZ_LayerEvolution::create(), true, false, false); break;
        case 11: putInPlace(QZ_LayerPrecious::create(), true, false, false); break;
        case 12: {
            // Another sub type opens nothing, though the status and the button marks have changed
            // by then.
            if (subType != 0 && subType != 54 && subType != 55 && subType != 56) break;
            QZ_LayerHome* home = QZ_LayerHome::create();
            if (!home) break;
            putInPlace(home, true, true, false);
            // The home is put in place first, so its sub screen opens on a home that is already
            // part of the scene.
            if (subType == 54) home->goWanted();
            else if (subType == 55) home->goTerrace();
            else if (subType == 56) home->goMining();
            break;
        }
        default:
            engine::log("enter layer failed. maintype:%d, subtype:%d", mainType, subType);
            break;
    }
    // Runs whichever case was taken, so an open PVE or PVP menu doesn't stay over the new screen.
    onCloseCommander();
}

// ---------------------------------------------------------------- command bar and children

void QZ_SceneMain::updateButton() {
    // Resets all buttons before one is marked, so the previous mark can't remain.
    for (engine::MenuItemImage* button : m_pButton) {
        if (!button) continue;
        button->unselected();
        if (engine::Node* image = button->getNormalImage()) image->setScale(1.0f);
        if (engine::Node* image = button->getSelectedImage()) image->setScale(1.0f);
    }
    int status = getMainLayerStatus();
    // Groups start at 1 and the array at 0: status 1 marks m_pButton[0]. A group beyond kButtons
    // has no button and leaves the bar without a mark.
    if (status < 1 || status > kButtons) return;
    engine::MenuItemImage* button = m_pButton[status - 1];
    if (!button) return;
    button->selected();
    if (engine::Node* image = button->getSelectedImage()) {
        // A running action would go on changing the scale and override the reset below.
        image->stopAllActions();
        image->setScale(1.0f);
    }
}

void QZ_SceneMain::hideCommand() {
    showNode(m_pMenu, false);
    showNode(m_pNodeEnergyEffect, false);
    showNode(m_pNodeBossEffect, false);
    showNode(m_pMenuBar, false);
    // The tick and sc_boss_state test this flag; without it they would show their effects again
    // while the bar is hidden.
    m_commandHidden = true;
}

// The energy effect is left to the next tick.
void QZ_SceneMain::showCommand() {
    m_commandHidden = false;
    showNode(m_pMenu, true);
    showNode(m_pMenuBar, true);
    showNode(m_pNodeBossEffect, bossEffectShown());
}

void QZ_SceneMain::refreshZOrder() {
    if (QZ_LayerRoleInfoHeader* header = getLayerRoleInfoHeader())
        if (header->getParent()) header->getParent()->reorderChild(header, m_roleInfoHeaderOrder);
    // Header and menu go back to the orders recorded when they were set up, undoing any raise made
    // since. Each is reordered through its own parent, because the two hang in different nodes.
    if (m_pMenu && m_pMenu->getParent()) m_pMenu->getParent()->reorderChild(m_pMenu, m_menuOrder);
}

bool QZ_SceneMain::onEnterLayerRoleInfoHeader() {
    // A second call keeps the existing header and reports success.
    if (getLayerRoleInfoHeader()) return true;
    QZ_LayerRoleInfoHeader* header = QZ_LayerRoleInfoHeader::create();
    if (!header) return false;
    addChild(header);
    m_roleInfoHeader = header;
    // refreshZOrder returns the header to this order.
    m_roleInfoHeaderOrder = header->getZOrder();
    return true;
}

bool QZ_SceneMain::onExitLayerRoleInfoHeader() {
    QZ_LayerRoleInfoHeader* header = getLayerRoleInfoHeader();
    if (!header) return false;
    // The header is held in a local and the reference is reset after the removal. False tells the
    // caller that there was no header to remove.
    header->removeFromParentAndCleanup(true);
    m_roleInfoHeader.reset();
    return true;
}

bool QZ_SceneMain::onEnterLayerWarningHeader() {
    QZ_LayerWarningHeader* warning = QZ_LayerWarningHeader::create();
    if (!warning) return false;
    // raisePrompt lifts prompts above this layer.
    addChild(warning, MainIds::kZWarningHeader);
    m_warningHeader = warning;
    return true;
}

bool QZ_SceneMain::onExitLayerWarningHeader() {
    QZ_LayerWarningHeader* warning = getLayerWarningHeader();
    if (!warning) return false;
    warning->removeFromParentAndCleanup(true);
    m_warningHeader.reset();
    return true;
}

bool QZ_SceneMain::onEnterLayerMap() {
    if (getLayerMap()) return true;
    QZ_LayerMap* map = QZ_LayerMap::create();
    if (!map) return false;
    addChild(map);
    m_layerMap = map;
    return true;
}

bool QZ_SceneMain::onExitLayerMap() {
    QZ_LayerMap* map = getLayerMap();
    if (!map) return false;
    map->removeFromParentAndCleanup(true);
    m_layerMap.reset();
    return true;
}

void QZ_SceneMain::onCloseCommander() {
    // Both menus are closed here and their references reset, so the next click on either button
    // opens a new menu instead of closing one that is gone.
    if (QZ_LayerPveCommand* pve = m_pveCommand.get()) pve->onClose();
    if (QZ_LayerPvpCommand* pvp = m_pvpCommand.get()) pvp->onClose();
    m_pveCommand.reset();
    m_pvpCommand.reset();
}

bool QZ_SceneMain::bossEffectShown() { return hulaoOpen() || nanManOpen(); }

// ---------------------------------------------------------------- buttons

bool QZ_SceneMain::tutorialBlocks(const char* selector) const {
    // During a tutorial a button works only if this scene holds the current tutorial node;
    // otherwise the click is logged and ignored. With no tutorial open, nothing is blocked.
    if (!QZ_TutorialManager::getInstance()->getIsOpen() || getCurTutorialNode()) return false;
    engine::log("%s cancel for tutornode not owned", selector);
    return true;
}

void QZ_SceneMain::onMainClicked(engine::Ref*) {
    if (tutorialBlocks("onMainClicked")) return;
    // The tutorial step is completed before the new screen is built, so the screen already sees
    // the later state.
    MainTutorial::completeStep();
    enterLayer(1, 0, false);
}

namespace {
// Opens the menu, or closes it when open; the other menu closes either way.
template <class Menu, class Other>
void toggle(QZ_SceneMain* main, engine::WeakRef<Menu>& menu, engine::WeakRef<Other>& other) {
    // An open menu is closed and forgotten; otherwise a new one is added to the scene and then
    // opened. With the PVE menu open, a click on PVP opens the PVP menu and closes the PVE one, so
    // the two don't stay open together.
    if (Menu* open = menu.get()) {
        open->onClose();
        menu.reset();
    } else if (Menu* made = Menu::create()) {
        main->addChild(made, MainIds::kZCommander);
        menu = made;
        made->onOpen();
    }
    if (Other* o = other.get()) o->onClose();
    other.reset();
}
}  // namespace

void QZ_SceneMain::toggleCommander(bool pve) {
    if (pve)
        toggle(this, m_pveCommand, m_pvpCommand);
    else
        toggle(this, m_pvpCommand, m_pveCommand);
}

void QZ_SceneMain::onPVEClicked(engine::Ref*) {
    if (tutorialBlocks("onPVEClicked")) return;
    MainTutorial::completeStep();
    toggleCommander(true);
}

void QZ_SceneMain::onPVPClicked(engine::Ref*) {
    if (tutorialBlocks("onPVPClicked")) return;
    // Doesn't complete a tutorial step, unlike the PVE button.
    toggleCommander(false);
}

void QZ_SceneMain::onRoleClicked(engine::Ref*) {
    if (tutorialBlocks("onRoleClicked")) return;
    MainTutorial::completeStep();
    enterLayer(4, 52, false);
}

void QZ_SceneMain::onShopClicked(engine::Ref*) {
    if (tutorialBlocks("onShopClicked")) return;
    MainTutorial::completeStep();
    enterLayer(5, 63, false);
}

void QZ_SceneMain::onOtherClicked(engine::Ref*) {
    if (tutorialBlocks("onOtherClicked")) return;
    enterLayer(6, 0, false);
}

// ---------------------------------------------------------------- daily rewards

// Counts the rewards still to draw (title and login rewards not taken, and the guild reward when
// its row exists) and, outside a tutorial step, opens the daily reward window in place of the
// current screen.
void QZ_SceneMain::showFirstLogin() {
    m_rewardRows->removeAllObjects();
    // Recounted from the stored rows, not carried on. With one title row not taken, one login row
    // taken and a guild reward waiting whose level has a row, the count is 2. sc_daily_draw lowers
    // it with each successful draw.
    m_pendingDailyRewards = 0;
    ItemManager* items = ItemManager::getInstance();
    for (engine::Ref* r : *items->getDailyArray()) {
        auto* daily = static_cast<DailyRewardValue*>(r);
        if ((daily->getType() == 1 || daily->getType() == 2) && daily->getIsGet() == 0) ++m_pendingDailyRewards;
    }
    // All three have to hold: the state is 1, the level isn't 0, and a reward row exists for that
    // level.
    if (items->getDailyGuildState() == 1 && items->getDailyGuildLv() != 0 &&
        ItemManager::findRewardTemplete(items->getGuildRewardArray(), items->getDailyGuildLv()))
        ++m_pendingDailyRewards;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The count above is complete before this return, so later draws are counted properly even
    // when no window opens.
    if (tutorial->getStatusID(tutorial->getTutorialTpye()) != 0) return;
    QZ_LayerDailyReward* daily = QZ_LayerDailyReward::create();
    if (!daily) return;
    if (QZ_LayerWindow* current = getLayerMain())
        current->pushLayer(daily, true);
    else
        pushLayer(daily, false);
}

// 11006: u8 result (1 success); on success u8 kind (1 title, 2 login, 4 guild), u8 value (the
// row's id), u8 got flag. In draw mode 0 (a single row drew in its own window) a success only
// lowers the pending count.
void QZ_SceneMain::sc_daily_draw(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    // An empty reply changes nothing, not even the pending count.
    if (!r.read(result)) return;
    ItemManager* items = ItemManager::getInstance();
    if (items->getGetDailyType() == 0) {
        if (result == 1) --m_pendingDailyRewards;
        return;
    }
    if (result != 1) return;
    // Lowered before the rows are built, because showTempleteMessage holds its list back while
    // draws are pending. With 2 pending, the first reply leaves 1 and stores its rows; the second
    // leaves 0 and shows both sets together.
    --m_pendingDailyRewards;
    uint8_t kind = 0, value = 0, got = 0;
    r.read(kind);
    r.read(value);
    r.read(got);
    // The kind chooses the table in which value is looked up; the same id can stand for different
    // rows in different tables. Another kind shows nothing, though it has lowered the count.
    const std::vector<RewardTemplete*>* rows = kind == 1   ? &items->getTitleRewardArray()
                                               : kind == 2 ? &items->getDailyRewardArray()
                                               : kind == 4 ? &items->getGuildRewardArray()
                                                           : nullptr;
    if (!rows) return;
    if (RewardTemplete* row = ItemManager::findRewardTemplete(*rows, value)) showTempleteMessage(row->getRewardValues());
}

void QZ_SceneMain::showTempleteMessage(const std::vector<RewardTempleteValue*>& rewards) {
    // The cap counts entries looked at, so a skipped reward uses up a place as well. It applies to
    // one draw, not to the rows gathered over several.
    for (size_t i = 0; i < rewards.size() && i < static_cast<size_t>(kMaxRewardRows); ++i) {
        RewardTempleteValue* value = rewards[i];
        std::string name;
        bool known = false;
        // Type 1 takes the name from the item table, type 2 from the ger table. An id not found
        // there gives no row, so a nameless line is never shown.
        if (value->getType() == 1) {
            if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(value->getValueID())) {
                name = item->getItemName();
                known = true;
            }
        } else if (value->getType() == 2) {
            if (GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(value->getValueID())) {
                name = ger->getGerName();
                known = true;
            }
        } else {
            engine::log("unkown type:%d, valueID:%d", value->getType(), value->getValueID());
            continue;
        }
        if (!known) continue;
        QZ_MessageTitleWithDetail* row = QZ_MessageTitleWithDetail::create();
        row->setTitle(QZ_TextMgr::getText("30000447"));
        // Three of an item named Sword read "Sword*3".
        row->setDetail(engine::formatString("%s*%u", name.c_str(), value->getNumber()));
        // Every row takes its colour from the same quality entry, whatever the quality of the
        // reward. Without that entry the row keeps its default colour.
        if (DescriptionCommonUnit* quality = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", kRewardQualityRow)) {
            int r = quality->queryValue("r")->toInt();
            int g = quality->queryValue("g")->toInt();
            int bl = quality->queryValue("b")->toInt();
            row->setDetailColor(engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(bl)));
        }
        m_rewardRows->addObject(row);
    }
    // Rows stay in m_rewardRows until the last pending draw is in.
    if (m_pendingDailyRewards > 0) return;
    // The list gets an array of its own, so emptying m_rewardRows for the next round doesn't take
    // away the rows being shown. The new array retains them before the old one lets go.
    engine::Array* rows = engine::Array::create();
    for (engine::Ref* r : *m_rewardRows) rows->addObject(r);
    m_rewardRows->removeAllObjects();
    QZ_MessageList::showMessageDetail(rows, kRewardRowDelay, this);
    dirty();
}

// ---------------------------------------------------------------- messages

void QZ_SceneMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // startReading fills in number and returns the buffer at the body, so it has to come before
    // the switch.
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
        case MainIds::kDailyDrawReply: sc_daily_draw(b); break;
        case MainIds::kInviteCodeReply: sc_invite_code(b); break;
        // Gets no buffer: the flags are read from the events data, not from this message.
        case MainIds::kBossStatePush: sc_boss_state(); break;
        default: break;
    }
}

// 11821: u8 result (1 the code was taken); on success str inviter name (a cut name keeps the
// inviter text there was).
void QZ_SceneMain::sc_invite_code(SerBuffer* b) {
    ReplyReader r(b);
    // Takes the wait mask away first. Run after showMessage, it would remove the answer's own
    // prompt too.
    message()->removeALLMessage();
    // Starting from 0 makes a reply without a result count as refused.
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        message()->showMessage(text("30000444"));
        role()->setisInputInviteCode(true);
        std::string inviter;
        if (r.str(inviter)) role()->setInviterText(inviter.c_str());
        // The prompt is found by tag, so it has to be shown before it can be raised. Success shows
        // a toast and refusal a box, hence the two tags.
        raisePrompt(QZ_Message::kTagToast);
    } else {
        message()->showMessage(text("30000445"), text("30000446"), text("30000425"));
        raisePrompt(QZ_Message::kTagBox);
    }
}

// Shows the prompt above the warning header.
void QZ_SceneMain::raisePrompt(int tag) const {
    engine::Scene* scene = runningScene();
    engine::Node* prompt = scene ? scene->getChildByTag(tag) : nullptr;
    if (!prompt || !prompt->getParent()) return;
    prompt->getParent()->reorderChild(prompt, MainIds::kZRaisedPrompt);
    // Applies the new order at once instead of leaving it to the next sorting pass.
    prompt->getParent()->sortAllChildren();
}

// 12501 carries the state of the two boss modes, which the events data has stored already; the
// prompt only shows over the main scene (not during a fight).
void QZ_SceneMain::sc_boss_state() {
    // With the bar hidden the effect is left alone; showCommand works it out again when the bar
    // returns.
    if (!m_commandHidden) showNode(m_pNodeBossEffect, bossEffectShown());
    engine::Scene* scene = runningScene();
    if (!scene || !scene->getChildByTag(kTag)) return;
    // hulaoOpen() is tested first, so with both modes open the prompt carries "60000021".
    // messageboxTipGo tests in the same order, which keeps prompt and destination together.
    const char* body = hulaoOpen() ? "60000021" : nanManOpen() ? "60000020" : nullptr;
    if (!body) return;
    message()->showMessage("", text(body), text("60000022"), text("60000024"), this,
                           menu_selector(QZ_SceneMain::messageboxTipGo), nullptr);
}

void QZ_SceneMain::messageboxTipGo(engine::Ref*) {
    // Removes the sweep result lying over the scene, which would otherwise cover the screen opened
    // next.
    if (engine::Scene* scene = runningScene()) scene->removeChildByTag(MainIds::kTagSweepResult);
    QZ_EventManager* events = QZ_EventManager::getInstence();
    QZ_RoleData* r = role();
    int screen = 0;
    uint16_t limit = 0;
    // The flags are read again, because the event can end between prompt and click; with neither
    // mode online nothing opens.
    if (events->getIsHulaoOnLine()) {
        screen = 20;
        limit = r->getRoleHulaoLimit();
    } else if (events->getIsNanMOnLine()) {
        screen = 22;
        limit = r->getRoleNanMLimit();
    } else {
        return;
    }
    // Reaching the limit is enough: with a limit of 40, level 39 gets the toast and level 40
    // enters group 2 with screen 20 or 22.
    if (r->getLevel() >= limit) {
        // The running main scene is looked up again, and nothing opens when another scene is
        // running.
        if (QZ_SceneMain* main = getRunning()) main->enterLayer(2, screen, false);
    } else {
        message()->showMessage(QZ_Format::fillKey("10000218", limit).c_str());
    }
}

// ---------------------------------------------------------------- per second

// The energy effect shows while the first gift window holding now is not taken; the emperor
// sign-in information is asked once per calendar day.
void QZ_SceneMain::tickOfRecovery(float) {
    // A hidden bar also puts off the sign-in request below until a tick after showCommand.
    if (m_commandHidden) return;
    showNode(m_pNodeEnergyEffect, false);
    int64_t now = SocketClient::getInstance()->getServerTime();
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    for (int i = 0; i < 3; ++i) {
        QZ_MoneyEventEnergy* energy = events->getEventEnergyByIndex(i);
        // The start belongs to the window and the end doesn't: for 100 to 200, second 100 counts
        // and second 200 no longer does, so of two adjoining windows exactly one holds the shared
        // moment.
        if (!energy || now < static_cast<int64_t>(energy->getStartTime()) || now >= static_cast<int64_t>(energy->getEnTime()))
            continue;
        showNode(m_pNodeEnergyEffect, energy->getIsGet() == 0);
        // The first window holding now decides, even when its gift is taken and the effect stays
        // off.
        break;
    }
    // Server time and last request time are both turned into local days. The request is made on
    // each tick until the last request time falls on the current day, and again after local
    // midnight.
    if (localDay(now) != localDay(events->getSignEmperor()->getLastRequestTime())) events->cs_activity_sign_emperor_info();
}
