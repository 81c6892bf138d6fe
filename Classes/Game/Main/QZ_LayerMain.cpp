/*
 * Builds the main screen from many small layouts, opens sub screens from it and turns server
 * replies into redraws and pushes. The constructor registers the fixed message numbers; init reads
 * the layouts, whose named nodes land in m_nodes and m_labels, sends some requests and draws.
 * enterLayer hands a route to the scene, while enterSubLayer pushes a screen at once or asks the
 * server first. In the second case onServerMsgRecv drops the on-demand registration and pushes
 * when the reply comes. m_currentChannel tells commonTail which screen is still pending, and
 * onResetWnd sets it back to 0.
 */
#include "Game/Main/QZ_LayerMain.h"

#include <memory>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeOnlineReward.h"
#include "Game/Dungeon/QZ_LayerMinePartnerInvite.h"
#include "Game/Dungeon/QZ_NodeMineInviteTip.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Main/MainIds.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerCharts.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_LayerInviteHelp.h"
#include "Game/Social/QZ_LayerShowPic.h"
#include "Game/Social/QZ_MailEnter.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrame.h"

namespace {
// This number and the next three are not in registeredNumbers, so their replies reach this layer
// only while registerOnDemand has them listed. The charts and mine invite numbers below are in the
// fixed list and need no such step.
constexpr uint16_t kFriendList = 11702;
constexpr uint16_t kGuildList = 13206;
constexpr uint16_t kFactoryInfo = 15002;
constexpr uint16_t kActivityInfo = 11911;
constexpr uint16_t kChartsOpen = 15111;
constexpr uint16_t kMineInviteList = 13721;
// Seconds the waiting mask may stay up when no reply comes; the reply's case removes it earlier.
constexpr float kFriendWait = 15.0f;
constexpr float kGuildWait = 16.0f;
constexpr const char* kOldUserNotice = "iback_msg_main";

// Pairs a name used in the layouts with its index in m_nodes or m_labels. A new member needs a row
// with the layout's exact spelling and an index constant of the class.
struct MemberName {
    const char* name;
    int index;
};

// "adventure" and "m_pNodeAdventure" bind the same lock node.
const MemberName kNodeNames[] = {
    {"main1", QZ_LayerMain::kMain1}, {"main2", QZ_LayerMain::kMain2},
    {"MailPosition", QZ_LayerMain::kMailPosition}, {"invitePosition", QZ_LayerMain::kInvitePosition},
    {"adventure", QZ_LayerMain::kAdventureLock}, {"m_pNodeAdventure", QZ_LayerMain::kAdventureLock},
    {"m_pNodeNormal", QZ_LayerMain::kNormalLock}, {"m_pNodeCarbon", QZ_LayerMain::kCarbonLock},
    {"m_pNodePvp", QZ_LayerMain::kPvpLock}, {"m_pNodePlunder", QZ_LayerMain::kPlunderLock},
    {"m_pNodePvpKing", QZ_LayerMain::kPvpKingLock}, {"reward_title", QZ_LayerMain::kRewardTitle},
    {"reward_online", QZ_LayerMain::kRewardOnline}, {"mineInvitePos", QZ_LayerMain::kMineInvitePos},
    {"combakPos", QZ_LayerMain::kCombakPos}, {"fisrtChargePos", QZ_LayerMain::kFisrtChargePos},
    {"m_pSevenconsumePosition", QZ_LayerMain::kSevenconsumePosition}, {"m_pNodeSpecialAct", QZ_LayerMain::kSpecialAct},
    {"m_pwealth", QZ_LayerMain::kWealth}, {"m_pNodeAnniversary", QZ_LayerMain::kAnniversary},
    {"m_pRank", QZ_LayerMain::kRank},
    {"m_pNodeFctSysEfc", QZ_LayerMain::kFctSysEfc}, {"m_pNodeExploreEffect", QZ_LayerMain::kExploreEffect},
    {"m_pNodeMissionEffect", QZ_LayerMain::kMissionEffect}, {"m_pNodeAchievementNum", QZ_LayerMain::kAchievementNum},
    {"m_pNodeSignEfc", QZ_LayerMain::kSignEfc}, {"m_pNodeDailyNum", QZ_LayerMain::kDailyNum},
    {"m_pNodeCoinNum", QZ_LayerMain::kCoinNum}, {"m_pNodeCoinEfc", QZ_LayerMain::kCoinEfc},
    {"m_pNodeRewardLvUpNum", QZ_LayerMain::kRewardLvUpNum}, {"m_pNodeGer", QZ_LayerMain::kGerDot},
    {"m_pNodeEq", QZ_LayerMain::kEqDot}, {"m_pNodeTre", QZ_LayerMain::kTreDot}, {"m_pNodeItem", QZ_LayerMain::kItemDot},
    {"m_pWarningGuild", QZ_LayerMain::kWarningGuild}, {"m_pWaringGerLetter", QZ_LayerMain::kWaringGerLetter},
    {"m_pWaringHome", QZ_LayerMain::kWaringHome}, {"m_pNodeChartsNum", QZ_LayerMain::kChartsNum},
    {"m_pNodeInviteEfc", QZ_LayerMain::kInviteEfc}, {"m_pNodeSpecialEffect", QZ_LayerMain::kSpecialEffect},
    {"m_pNodeSevenNum", QZ_LayerMain::kSevenNum}, {"m_pNodeAnniversaryWarn", QZ_LayerMain::kAnniversaryWarn},
    {"m_pNodeEnhance", QZ_LayerMain::kTrayEnhance}, {"m_pNodeWelware", QZ_LayerMain::kTrayWelware},
    {"m_pNodeEnhanceNum", QZ_LayerMain::kEnhanceNum}, {"m_pNodeWelwareNum", QZ_LayerMain::kWelwareNum},
    {"coinPosition", QZ_LayerMain::kUnusedFirst + 0}, {"scrollsize", QZ_LayerMain::kUnusedFirst + 1},
    {"activity", QZ_LayerMain::kUnusedFirst + 2}, {"pvpRanking", QZ_LayerMain::kUnusedFirst + 3},
    {"pvpTreasure", QZ_LayerMain::kUnusedFirst + 4}, {"event", QZ_LayerMain::kUnusedFirst + 5},
    {"activityCount", QZ_LayerMain::kUnusedFirst + 6}, {"pvpRankingCount", QZ_LayerMain::kUnusedFirst + 7},
    {"pvpTreasureCount", QZ_LayerMain::kUnusedFirst + 8}, {"adventureCount", QZ_LayerMain::kUnusedFirst + 9},
    {"eventCount", QZ_LayerMain::kUnusedFirst + 10}, {"CoinNum", QZ_LayerMain::kUnusedFirst + 11},
    {"reward_daily", QZ_LayerMain::kUnusedFirst + 12}, {"reward_level", QZ_LayerMain::kUnusedFirst + 13},
    {"reward_mission", QZ_LayerMain::kUnusedFirst + 14}, {"Achievement", QZ_LayerMain::kUnusedFirst + 15},
    {"ExplorePos", QZ_LayerMain::kUnusedFirst + 16}, {"m_pNodeExplore", QZ_LayerMain::kUnusedFirst + 17},
    {"Evolution", QZ_LayerMain::kUnusedFirst + 18}, {"signPosition", QZ_LayerMain::kUnusedFirst + 19},
    {"m_pprecious", QZ_LayerMain::kUnusedFirst + 20}, {"m_pNodeIcon", QZ_LayerMain::kUnusedFirst + 21},
    {"m_pNodeAutoMatic", QZ_LayerMain::kUnusedFirst + 22},
};

// Apart from the node table because these members are bound as LabelTTF, into an array of their
// own.
const MemberName kLabelNames[] = {
    {"m_pInfo", QZ_LayerMain::kInfo}, {"m_pNormalNotice", QZ_LayerMain::kNormalNotice},
    {"m_pCarbornNotice", QZ_LayerMain::kCarbornNotice}, {"m_pPvpNotice", QZ_LayerMain::kPvpNotice},
    {"m_pPlunderNotice", QZ_LayerMain::kPlunderNotice}, {"m_pPvpKingNotice", QZ_LayerMain::kPvpKingNotice},
    {"m_pAdventureNotice", QZ_LayerMain::kAdventureNotice}, {"m_pLabelTime", QZ_LayerMain::kLabelTime},
    {"m_pTaskNum", QZ_LayerMain::kTaskNum}, {"m_pDailyNum", QZ_LayerMain::kDailyNumLabel},
    {"m_pLabelRewardLvUpNum", QZ_LayerMain::kRewardLvUpNumLabel}, {"m_pGerNumber", QZ_LayerMain::kGerNumber},
    {"m_pEqNumber", QZ_LayerMain::kEqNumber}, {"m_pTreNumber", QZ_LayerMain::kTreNumber},
    {"m_pItemNumber", QZ_LayerMain::kItemNumber}, {"m_pWarningGuildText", QZ_LayerMain::kWarningGuildText},
    {"m_pWaringGerLetterText", QZ_LayerMain::kWaringGerLetterText},
    {"m_pLabelEnhanceNum", QZ_LayerMain::kEnhanceNumLabel}, {"m_pLabelWelwareNum", QZ_LayerMain::kWelwareNumLabel},
};

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
}  // namespace

// The numbers this layer listens to from construction to destruction. One without a case in
// onServerMsgRecv falls to commonTail, so adding a number here is enough to make its reply redraw
// a visible layer.
const std::vector<uint16_t>& QZ_LayerMain::registeredNumbers() {
    static const std::vector<uint16_t> kNumbers = {
        10106, 10132, 11902, 10107, 10115, 10116, 10117, 11251, 11361, 11421, 13233, 13216, 13214,
        13220, 13224, 13249, 13253, 13251, 13247, 13210, 13228, 13245, 13719, 13721, 14002, 13231,
        13212, 11004, 14802, 14902, 15111, 15103, 15605, 15902, 17504, 17806, 17804, 17802};
    return kNumbers;
}

// Registering here and not in init means that a layer whose init fails is registered too; the
// destructor undoes both cases alike.
QZ_LayerMain::QZ_LayerMain() {
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : registeredNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_LayerMain::onServerMsgRecv), this);
}

QZ_LayerMain::~QZ_LayerMain() {
    // Timers and observers go first, so that neither can call into the layer while its members are
    // being released.
    unscheduleAllSelectors();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_nodes);
    QZ_RELEASE_MEMBER_ARRAY(m_labels);
    engine::safeRelease(m_pSpecialActivityMenu);
    engine::safeRelease(m_pMenuEnhance);
    engine::safeRelease(m_pMenuWelware);
    QZ_RELEASE_MEMBER_ARRAY(m_toggleNormalFrame);
    QZ_RELEASE_MEMBER_ARRAY(m_toggleSelectedFrame);
    // The list holds the addresses of the members, so each release acts on the member itself and
    // not on a copy of the pointer.
    for (engine::LayoutAnimationManager** m : {&m_titleAnimation, &m_inviteAnimation, &m_dailyAnimation,
                                               &m_achievementAnimation, &m_signAnimation, &m_levelUpAnimation})
        engine::safeRelease(*m);
    // Unregistering by target drops the fixed and the on-demand numbers together. The alive check
    // keeps a teardown at shutdown from using the socket manager after the client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// ---------------------------------------------------------------- binding

bool QZ_LayerMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Names that belong to another target must not overwrite members of this layer, even when they
    // are spelled the same.
    if (target != this) return false;
    QZ_BIND_MEMBER_ARRAY("ger%d", engine::Node*, m_pGer, 1);
    for (const MemberName& m : kNodeNames) QZ_BIND_MEMBER(m.name, engine::Node*, m_nodes[m.index]);
    for (const MemberName& m : kLabelNames) QZ_BIND_MEMBER(m.name, engine::LabelTTF*, m_labels[m.index]);
    QZ_BIND_MEMBER("m_pSpecialActivityMenu", engine::MenuItemImage*, m_pSpecialActivityMenu);
    QZ_BIND_MEMBER("m_pMenuEnhance", engine::MenuItemImage*, m_pMenuEnhance);
    QZ_BIND_MEMBER("m_pMenuWelware", engine::MenuItemImage*, m_pMenuWelware);
    // Handled by hand because it needs a setting besides the pointer. With swallowing off, a touch
    // on the menu also reaches what lies under it, such as a scroll view waiting for a drag. The
    // name counts as handled even when the node is not a Menu; that case is logged.
    if (memberName == "scrollmenu") {
        m_pScrollMenu = dynamic_cast<engine::Menu*>(node);
        if (m_pScrollMenu) m_pScrollMenu->setSwallowsTouches(false);
        else QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    // The string is the layout's spelling and need not agree with the method: onScrollTeamClicked
    // leads to onScrollGuildClicked, and OnChartsClick to OnClickCharts. A method can be renamed
    // freely, but a changed string cuts its button off.
    QZ_BIND_MENU("onGer1Click", QZ_LayerMain::onGer1Click);
    QZ_BIND_MENU("onGer2Click", QZ_LayerMain::onGer2Click);
    QZ_BIND_MENU("onGer3Click", QZ_LayerMain::onGer3Click);
    QZ_BIND_MENU("onGer4Click", QZ_LayerMain::onGer4Click);
    QZ_BIND_MENU("onGer5Click", QZ_LayerMain::onGer5Click);
    QZ_BIND_MENU("onGer6Click", QZ_LayerMain::onGer6Click);
    QZ_BIND_MENU("onBattleClicked", QZ_LayerMain::onBattleClicked);
    QZ_BIND_MENU("onContactClicked", QZ_LayerMain::onContactClicked);
    QZ_BIND_MENU("onHuLaoClicked", QZ_LayerMain::onHuLaoClicked);
    QZ_BIND_MENU("onPVPRankClicked", QZ_LayerMain::onPVPRankClicked);
    QZ_BIND_MENU("onPVPTreasureClicked", QZ_LayerMain::onPVPTreasureClicked);
    QZ_BIND_MENU("onPVPKingClicked", QZ_LayerMain::onPVPKingClicked);
    QZ_BIND_MENU("onActivityClicked", QZ_LayerMain::onActivityClicked);
    QZ_BIND_MENU("onScrollSettingClicked", QZ_LayerMain::onScrollSettingClicked);
    QZ_BIND_MENU("onScrollGerClicked", QZ_LayerMain::onScrollGerClicked);
    QZ_BIND_MENU("onScrollEquipClicked", QZ_LayerMain::onScrollEquipClicked);
    QZ_BIND_MENU("onScrollTreasureClicked", QZ_LayerMain::onScrollTreasureClicked);
    QZ_BIND_MENU("onScrollItemClicked", QZ_LayerMain::onScrollItemClicked);
    QZ_BIND_MENU("onScrollFriendClicked", QZ_LayerMain::onScrollFriendClicked);
    QZ_BIND_MENU("onScrollTeamClicked", QZ_LayerMain::onScrollGuildClicked);
    QZ_BIND_MENU("onScrollHomeClicked", QZ_LayerMain::onScrollHomeClicked);
    QZ_BIND_MENU("onScrollGerLetterClicked", QZ_LayerMain::onScrollGerLetterClicked);
    QZ_BIND_MENU("onScrollClanClicked", QZ_LayerMain::onScrollClanClicked);
    QZ_BIND_MENU("onScrollActiveClicked", QZ_LayerMain::onScrollActiveClicked);
    QZ_BIND_MENU("onScrollGonglveClicked", QZ_LayerMain::onScrollGonglveClicked);
    QZ_BIND_MENU("onDailyRewardClicked", QZ_LayerMain::onDailyRewardClicked);
    QZ_BIND_MENU("onTitleRewardClicked", QZ_LayerMain::onTitleRewardClicked);
    QZ_BIND_MENU("onLevelRewardClicked", QZ_LayerMain::onLevelRewardClicked);
    QZ_BIND_MENU("OnClickOpenMission", QZ_LayerMain::onClickOpenMission);
    QZ_BIND_MENU("OnClickAchievement", QZ_LayerMain::OnClickAchievement);
    QZ_BIND_MENU("OnChartsClick", QZ_LayerMain::OnClickCharts);
    QZ_BIND_MENU("onEvolutClick", QZ_LayerMain::onEvolutClick);
    QZ_BIND_MENU("OnClickExplore", QZ_LayerMain::onExploreClick);
    QZ_BIND_MENU("onFactorySystemClicked", QZ_LayerMain::onFactorySystemClicked);
    QZ_BIND_MENU("OnClickOpenCoin", QZ_LayerMain::onClickOpenCoin);
    QZ_BIND_MENU("OnClickSevenConsume", QZ_LayerMain::OnClickSevenConsume);
    QZ_BIND_MENU("OnOldUserReturnClick", QZ_LayerMain::onOldUserReturnClick);
    QZ_BIND_MENU("onFisrtChargeClick", QZ_LayerMain::onFisrtChargeClick);
    QZ_BIND_MENU("onInviteClicked", QZ_LayerMain::onInviteClicked);
    QZ_BIND_MENU("onMineInviteClick", QZ_LayerMain::onMineInviteClick);
    QZ_BIND_MENU("OnClickOpenAuto", QZ_LayerMain::OnClickOpenAuto);
    QZ_BIND_MENU("OnClickSign", QZ_LayerMain::OnClickSign);
    QZ_BIND_MENU("OnClickPrecious", QZ_LayerMain::OnClickPrecious);
    QZ_BIND_MENU("OnClickMammon", QZ_LayerMain::OnClickMammon);
    QZ_BIND_MENU("OnClickSpecial", QZ_LayerMain::OnClickSpecial);
    QZ_BIND_MENU("OnClickAnniversary", QZ_LayerMain::OnClickAnniversary);
    QZ_BIND_MENU("OnClickEnhance", QZ_LayerMain::OnClickEnhance);
    QZ_BIND_MENU("OnClickWalwere", QZ_LayerMain::OnClickWalwere);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// ---------------------------------------------------------------- set-up

// Reads a layout with this layer as owner (its members and selectors bind here) and adds its root
// to the container when the container exists.
void QZ_LayerMain::readInto(NodeMember container, const char* file, engine::LayoutAnimationManager** manager) {
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    engine::Node* root = reader->readNodeGraphFromFile(file, this);
    if (!root) return;
    // The container has to be bound by an earlier read. Without it the root stays unattached and
    // goes with its last reference, although names inside it may already have been bound to this
    // layer.
    if (engine::Node* parent = m_nodes[container]) parent->addChild(root);
    if (manager) {
        engine::LayoutAnimationManager* read = reader->getAnimationManager();
        // Retain comes before release: if the new manager were the one already held, the opposite
        // order could destroy it before it is stored again.
        engine::safeRetain(read);
        engine::safeRelease(*manager);
        *manager = read;
    }
}

// Containers come first and their contents after: the index layout supplies nodes on which the
// later reads hang theirs, and each read can bind more. Entries that depend on level or data are
// left out or hidden on the way. The trays and onResetWnd come after all of this because they work
// on the nodes bound above.
bool QZ_LayerMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_RoleData* r = role();
    {
        engine::LayoutReader* reader = engine::LayoutReader::create();
        engine::RetainScope keep(reader);
        if (engine::Node* root = reader->readNodeGraphFromFile("ccbfiles/gui_main_index.ccbi", this)) addChild(root);
    }
    readInto(kMain1, "ccbfiles/obj_index_main_1.ccbi");
    readInto(kMain2, "ccbfiles/obj_index_main_2.ccbi");
    // Below the ranking level the charts entry is not read at all; from that level on it is read
    // but starts hidden. The hidden state matters later, as the 15111 reply requests the charts
    // only while this node is invisible.
    if (r->getLevel() >= r->getRankingLevelLimit()) {
        readInto(kRank, "ccbfiles/obj_reward_charts.ccbi");
        setNodeVisible(kRank, false);
    }
    readInto(kRewardTitle, "ccbfiles/obj_reward_title.ccbi", &m_titleAnimation);
    // One setting of value 2 is enough, and the break keeps a second match from adding the layout
    // twice. The loop ends at the announced length or the array's capacity, whichever is smaller,
    // so an oversized length cannot read past the array.
    for (uint16_t i = 0; i < r->getSettinglength() && i < QZ_RoleData::kSettingsCapacity; ++i) {
        if (r->getSettings()[i] != 2) continue;
        readInto(kInvitePosition, "ccbfiles/obj_reward_invent.ccbi", &m_inviteAnimation);
        break;
    }
    readInto(kCombakPos, "ccbfiles/obj_index_oldcomeback.ccbi");
    // Left out as soon as getGoldPay is not 0; the container then stays empty.
    if (r->getGoldPay() == 0) readInto(kFisrtChargePos, "ccbfiles/obj_index_fristdouble.ccbi");
    readInto(kSpecialAct, "ccbfiles/obj_index_special.ccbi");
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    // With a list already held the icon shows at once and takes its frames from it. With an empty
    // one the list is requested and the icon hides, since there would be nothing to open.
    if (!events->getSpecialList()->empty()) {
        setNodeVisible(kSpecialAct, true);
        applySpecialIconFrames();
    } else {
        events->cs_activity_get_list();
        setNodeVisible(kSpecialAct, false);
    }
    if (QZ_NodeMineInviteTip* tip = QZ_NodeMineInviteTip::create())
        if (m_nodes[kMineInvitePos]) m_nodes[kMineInvitePos]->addChild(tip, 0, MainIds::kTagMineInviteTip);
    // The limit itself is excluded: with a limit of 30, level 29 gets the online reward and level
    // 30 does not.
    if (m_nodes[kRewardOnline] && r->getLevel() < QZ_FactorySystemData::getInstance()->getLevelLimit()) {
        if (QZ_NodeOnlineReward* online = QZ_NodeOnlineReward::create()) {
            online->SetCallBack(this, callfunc_selector(QZ_LayerMain::onOnlineRewardClick));
            m_nodes[kRewardOnline]->addChild(online);
            m_onlineReward = online;
        }
    }
    updateSevenConsumeNode();
    readInto(kWealth, "ccbfiles/obj_index_wealth.ccbi");
    // The icon starts hidden, and the request goes out after the read, so its node is bound before
    // an answer can arrive.
    setNodeVisible(kWealth, false);
    QZ_MammonData::getInstance()->cs_fortune_info();
    QZ_DataAnniversary* anniversary = QZ_DataAnniversary::getInstance();
    if (anniversary->isAnyOpen()) {
        readInto(kAnniversary, "ccbfiles/obj_index_threeyear.ccbi");
        checkAnniversary();
    }
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Clearing first keeps a repeated init from leaving two observers, which would handle each
    // notice twice.
    center->removeAllObservers(this);
    center->addObserver(this, notification_selector(QZ_LayerMain::OldUserMessageCB), kOldUserNotice);
    if (QZ_MailEnter* mail = QZ_MailEnter::create()) {
        if (m_nodes[kMailPosition]) m_nodes[kMailPosition]->addChild(mail);
        m_mailEnter = mail;
    }
    setNodeVisible(kWaringGerLetter, false);
    setUpTrays();
    onResetWnd();

    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    // The star data is requested in one round. The flag goes up after the loop even when no
    // general qualified, so later builds of this screen skip the round until something clears the
    // flag.
    if (!stars->getStarGerUpdateInfo()) {
        QZ_TeamData* team = QZ_TeamData::getInstance();
        for (int pos = 0; pos < team_ids::kBattlePositions; ++pos) {
            GerData* ger = team->m_pTeamPos[pos].getGer();
            // Both limits are strict. Quality 9 is skipped while 10 goes on to the template, where
            // 3 stars are too few and 4 send the request.
            if (!ger || ger->getGerQuallity() <= 9) continue;
            GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
            if (t && t->getGerStar() > 3) stars->cs_gerstar_info(ger->getGerID());
        }
        stars->setStarGerUpdateInfo(true);
    }
    return true;
}

void QZ_LayerMain::onResetWnd() {
    // A redraw drops the pending channel. A reply that comes later finds 0 here, so commonTail
    // redraws and does not open the achievement or charts screen.
    m_currentChannel = 0;
    rebuildSlots();
    refreshDots();
}

// Generals fill the slots from the first on; then the open places the role's level allows show
// the add layout, the rest the locked layout with the level that opens them.
void QZ_LayerMain::rebuildSlots() {
    // Emptied first, as every pass below adds children and a redraw would otherwise stack them on
    // the old ones.
    for (engine::Node* slot : m_pGer)
        if (slot) slot->removeAllChildrenWithCleanup(true);
    int filled = 0;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Empty positions are skipped, so the slots close up and m_slotMap keeps the way back:
    // generals at positions 0, 2 and 5 fill slots 0, 1 and 2, whose entries read 0, 2 and 5.
    for (int pos = 0; pos < team_ids::kBattlePositions && filled < kSlots; ++pos) {
        GerData* ger = team->m_pTeamPos[pos].getGer();
        if (!ger) continue;
        if (m_pGer[filled])
            if (QZ_NodeGer* head = QZ_NodeGer::create(static_cast<unsigned long long>(ger->getGerID())))
                m_pGer[filled]->addChild(head);
        // Written even when the slot node is absent or the head could not be created, so the
        // numbering does not depend on what was drawn.
        m_slotMap[filled++] = pos;
    }
    auto addLayout = [this](int slot, const char* file) {
        engine::LayoutReader* reader = engine::LayoutReader::create();
        engine::RetainScope keep(reader);
        engine::Node* root = reader->readNodeGraphFromFile(file, this);
        if (root && m_pGer[slot]) m_pGer[slot]->addChild(root);
    };
    int open = team->getLimitGer();
    // filled carries on from the generals. With 2 generals, a limit of 4 and six slots, slots 2
    // and 3 become empty and 4 and 5 locked. When the generals already reach the limit, this loop
    // does nothing.
    for (; filled < open && filled < kSlots; ++filled) {
        addLayout(filled, "ccbfiles/obj_general_add.ccbi");
        m_slotMap[filled] = kSlotEmpty;
    }
    for (; filled < kSlots; ++filled) {
        addLayout(filled, "ccbfiles/obj_general_locked.ccbi");
        m_slotMap[filled] = kSlotLocked;
        // The locked layout was just read with this layer as owner, so kInfo now stands for the
        // label of this slot. The text has to be set before the next read binds the name again;
        // after the loop only the last slot's label could be reached.
        if (engine::LabelTTF* info = m_labels[kInfo])
            info->setString(engine::formatString("%d级\n开启", team->getLimitLevelByIndex(filled)));
    }
}

// ---------------------------------------------------------------- routes

void QZ_LayerMain::enterLayer(int group, int screen) {
    // Without a running main scene the route has no effect.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(group, screen, false);
}

void QZ_LayerMain::pushInPlace(QZ_LayerWindow* screen) {
    // A screen that could not be created arrives as null, and the current one then stays.
    if (screen) pushLayer(screen, true);
}

// The plain cases only choose a screen, which the tail records and pushes at once. Channel 7, and
// channel 8 without a clan, need a list from the server first, so they return early and leave the
// push to onServerMsgRecv.
void QZ_LayerMain::enterSubLayer(int channel) {
    engine::log("QZ_LayerMain::enterSubLayer %d", channel);
    QZ_LayerWindow* screen = nullptr;
    switch (channel) {
        case 2: screen = QZ_NodeGerList::create(0, 0, 1); break;
        case 3: screen = QZ_LayerListEquip::create(0); break;
        case 4: screen = QZ_LayerListTreasure::create(1); break;
        case 5: screen = QZ_LayerListOther::create(); break;
        case 6: screen = QZ_LayerShowPic::create(); break;
        case 7:
            m_currentChannel = channel;
            // Registered before the request goes out, so that the reply finds a listener. Its case
            // takes down both the registration and the mask before it queues the friend screen.
            registerOnDemand(kFriendList);
            QZ_Message::sharedQZ_Message()->showMessage("", kFriendWait);
            QZ_FriendManager::getInstance()->cs_friend_get_list(1);
            return;
        case 8:
            m_currentChannel = channel;
            // A role with a clan needs no reply and goes straight to the clan's screen. With clan
            // 0, the 13206 reply opens QZ_LayerGuild on its list page.
            if (role()->getClan() > 0) {
                pushInPlace(QZ_LayerGuildMain::create());
            } else {
                QZ_Message::sharedQZ_Message()->showMessage(" ", kGuildWait);
                registerOnDemand(kGuildList);
                QZ_GuildDataManager::getInstance()->cs_family_get_list(0, 10);
            }
            return;
        case 9: screen = QZ_LayerGerUnion::create(); break;
        case 10: screen = QZ_LayerListEquip::create(3); break;
        case 11: screen = QZ_LayerGerLetters::create(); break;
        case 14: screen = QZ_LayerInviteHelp::create(); break;
        case 16: screen = QZ_LayerTalentMain::create(); break;
        case 57: screen = QZ_LayerHome::create(); break;
        // An unknown number changes nothing, not even m_currentChannel. Channels 12 and 13 end
        // here too, because their screens are opened by commonTail when a reply comes.
        default: return;
    }
    // Stored before the push, because pushing in place may take this layer off the screen.
    m_currentChannel = channel;
    pushInPlace(screen);
}

// ---------------------------------------------------------------- replies

void QZ_LayerMain::registerOnDemand(uint16_t number) {
    // A second click before the reply must not register the number again, or one reply could be
    // handled twice and push two screens.
    for (uint16_t n : m_onDemand)
        if (n == number) return;
    m_onDemand.push_back(number);
    SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_LayerMain::onServerMsgRecv), this);
}

void QZ_LayerMain::unregisterOnDemand(uint16_t number) {
    for (size_t i = 0; i < m_onDemand.size(); ++i) {
        if (m_onDemand[i] != number) continue;
        // Erasing shifts the later entries, so the index would no longer fit. The return right
        // after is enough, since registerOnDemand keeps the numbers unique.
        m_onDemand.erase(m_onDemand.begin() + static_cast<long>(i));
        if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(number, this);
        return;
    }
}

// The screen waits (retained) in the action until the next action step pushes it.
void QZ_LayerMain::deferredPush(QZ_LayerWindow* screen) {
    if (!screen) return;
    // The extra reference keeps an autoreleased screen alive beyond this frame. The shared pointer
    // gives it back once, when the last copy of the lambda goes, whether the action ran or was
    // dropped with the layer.
    screen->retain();
    std::shared_ptr<QZ_LayerWindow> held(screen, [](QZ_LayerWindow* w) { w->release(); });
    // The captured this lasts as long as the action needs it, since the action runs on this node
    // and goes with it. Waiting for the action step also keeps the push out of the dispatch that
    // is still calling the reply handler.
    runAction(engine::CallFunc::create([this, held] { pushLayerWithParentHiden(held.get()); }));
}

void QZ_LayerMain::requestCharts() {
    QZ_ChartsManager* charts = QZ_ChartsManager::getInstance();
    // Types 101, 102 and 103 with two requests each, so one call sends six messages.
    for (uint32_t type = 101; type <= 103; ++type) {
        charts->cs_ranking_info(type);
        charts->cs_ranking_reward_config(type);
    }
}

// Reads nothing but the number: the managers registered for the same numbers have stored the data.
void QZ_LayerMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    static_cast<SocketResponse*>(data)->startReading(number);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Only numbers without a case of their own reach commonTail. The cases return by themselves,
    // so a pending achievement or charts screen waits past them for another reply.
    switch (number) {
        // These mark the layer dirty even while it is hidden, whereas commonTail leaves a hidden
        // layer alone.
        case 14802:
        case 15605:
        case 15902:
            dirty();
            return;
        case 17504:
        case 17802:
        case 17804:
        case 17806: {
            QZ_DataAnniversary* a = QZ_DataAnniversary::getInstance();
            auto* parent = dynamic_cast<QZ_LayerWindow*>(getParent());
            // Four numbers share this case, and the screen opens on whichever reply finds all four
            // tags set, so their order does not matter. Looking at the parent's sub layer keeps a
            // repeated reply from pushing a second anniversary screen over the first.
            if (a->getTag1() && a->getTag2() && a->getTag3() && a->getTag4() && parent &&
                !dynamic_cast<QZ_LayerAnniversary*>(parent->getSubLayer()))
                pushInPlace(QZ_LayerAnniversary::create());
            return;
        }
        case kFactoryInfo:
            // The registration goes first, so a repeated reply without a new request opens
            // nothing. The friend and guild cases below follow the same order.
            unregisterOnDemand(kFactoryInfo);
            message->removeALLMessage();
            deferredPush(QZ_LayerFactorySystem::create(1, true));
            return;
        case kFriendList:
            unregisterOnDemand(kFriendList);
            message->removeALLMessage();
            deferredPush(QZ_LayerFriend::create());
            return;
        case kGuildList:
            unregisterOnDemand(kGuildList);
            message->removeALLMessage();
            deferredPush(QZ_LayerGuild::create(kmGuildPageList));
            return;
        case kMineInviteList:
            // Only the answer to a click: the loading's own request may be answered after this screen is up.
            if (QZ_MiningDataManager::getInstance()->takeInviteListToShow())
                deferredPush(QZ_LayerMinePartnerInvite::create());
            return;
        case kActivityInfo:
            // Counts the answers still due. With 3 pending, the first two replies leave 2 and 1
            // and return; the third reaches 0 and opens the screen.
            if (--m_specialPending > 0) return;
            // A reply with nothing pending makes the count -1, and starting the next round from
            // there would open the screen one answer too early.
            m_specialPending = 0;
            unregisterOnDemand(kActivityInfo);
            // Pushed at once and not through deferredPush, so the mask comes down only after the
            // new screen has been pushed. What follows uses the local message pointer and no
            // member of this layer.
            pushInPlace(QZ_LayerSpecialActivity::create());
            message->removeALLMessage();
            return;
        case kChartsOpen:
            // Asks only while the ranking is open and its icon still hidden. Once the icon shows,
            // further replies of this number send nothing.
            if (m_nodes[kRank] && QZ_ChartsManager::getInstance()->getRankingOpen() && !m_nodes[kRank]->isVisible())
                requestCharts();
            return;
        default:
            commonTail();
            return;
    }
}

// A pending achievement or charts screen opens on any registered reply; otherwise a visible layer
// redraws.
void QZ_LayerMain::commonTail() {
    // The channel is cleared before the push is queued. Otherwise another reply before the action
    // step would queue the same screen a second time.
    if (m_currentChannel == 12) {
        m_currentChannel = 0;
        deferredPush(QZ_LayerAchievement::create());
        QZ_Message::sharedQZ_Message()->removeALLMessage();
    } else if (m_currentChannel == 13) {
        m_currentChannel = 0;
        deferredPush(QZ_LayerCharts::create());
    } else if (isVisible()) {
        dirty();
    }
}

// ---------------------------------------------------------------- small helpers

void QZ_LayerMain::setNodeVisible(NodeMember m, bool visible) const {
    // An absent node is a normal case, as its layout may have been left out by level or data, so
    // callers need no test of their own.
    if (m_nodes[m]) m_nodes[m]->setVisible(visible);
}

// A member that was never bound counts as hidden, just like a node that is switched off.
bool QZ_LayerMain::nodeVisible(NodeMember m) const { return m_nodes[m] && m_nodes[m]->isVisible(); }

// A number label is never given a number: a shown dot's label reads " ".
void QZ_LayerMain::markNumber(LabelMember m) const {
    if (m_labels[m]) m_labels[m]->setString(" ");
}
