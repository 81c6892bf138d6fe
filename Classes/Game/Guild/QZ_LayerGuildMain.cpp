/*
 * Runs the guild's main screen: it shows the guild's figures and warning dots and leads to the
 * other guild screens. onResetWnd redraws everything from the data managers and closes the hub if
 * the player has left the guild. Some buttons push a screen at once; others send a request,
 * usually under a wait mask, and leave the rest to the reply. Replies needed throughout are
 * registered in the constructor, others when their button is pressed, and the destructor drops
 * them all together. The main scene's command bar is hidden while the hub lives.
 */
#include "Game/Guild/QZ_LayerGuildMain.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerGuildContribution.h"
#include "Game/Guild/QZ_LayerGuildDeclaration.h"
#include "Game/Guild/QZ_LayerGuildLog.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
// Registered while the hub lives.
constexpr uint16_t kRegistered[] = {UnionWarMsg::kFighterInfoReply, UnionWarMsg::kFightInfoReply,
                                    UnionWarMsg::kResultReply,      GuildMsg::kLeaveReply,
                                    10102 /* the role record */,    UnionShopMsg::kBuyNumReply,
                                    GuildMsg::kWalletReply,         UnionShopMsg::kBuyReply,
                                    GuildMsg::kKickReply,           GuildMsg::kShipInfoReply};
// Seconds for which the wait mask is asked to stay up, one value per kind of request.
constexpr float kMemberWait = 15, kRankWait = 15, kStorageWait = 30, kScienceWait = 9, kShopWait = 9;
constexpr float kWarWait = 30, kBossWait = 30, kPillageWait = 30;

QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
// "wait n" of the hub shows the mask with a blank, "wait0 n" with an empty text.
void wait(float seconds) { message()->showMessage(" ", seconds); }
void wait0(float seconds) { message()->showMessage("", seconds); }
// Labels and nodes come from the layout and are null when it lacks them, so this helper and the
// next skip null and callers need no test.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerGuildMain* QZ_LayerGuildMain::create() {
    auto* hub = new QZ_LayerGuildMain();
    return engine::autoreleasedIfInit(hub, hub->init());
}

QZ_LayerGuildMain::QZ_LayerGuildMain() {
    // These are only the replies wanted from the start. A button whose reply is not listed has to
    // call registerReply itself before it sends.
    for (uint16_t number : kRegistered) registerReply(number);
}

QZ_LayerGuildMain::~QZ_LayerGuildMain() {
    // One call covers the constructor's registrations and those added by button presses, so no
    // press needs to undo its own.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // exists() is asked first so that closing the hub does not call getInstance() on a manager
    // that is not there.
    if (QZ_GuildPillageData::exists()) QZ_GuildPillageData::getInstance()->unrigistDelegate(this);
    // Undoes the hideCommand of init. The running scene need not be the main scene, hence the null
    // test.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->showCommand();
    // Together the two lists name every member bound in onAssignCCBMemberVariable. A newly bound
    // member has to be added to one of them, or its reference is never given up.
    for (engine::Node** n : {&m_pWarningContribution, &m_pWarningStorage, &m_pWarningTechnology, &m_pWarningTranscript,
                             &m_pWarningWar, &m_pChange, &m_pWarningMember, &m_pWarningManager,
                             &m_pCoalitionSecretBtn, &m_pCoalitionScienceBtn, &m_pNodeGuildInfo, &m_pNodeGuildInfoShow})
        engine::safeRelease(*n);
    for (engine::LabelTTF** l :
         {&m_pWarningContributionText, &m_pWarningStorageText, &m_pWarningTechnologyText, &m_pWarningTranscriptText,
          &m_pWarningWarText, &m_pLabelTeamName, &m_pLabelTeamRank, &m_pLabelTeamWarGrade, &m_pLabelCityGet,
          &m_pLabelTeamLevel, &m_pLabelTeamExperience, &m_pLabelTeamMembers, &m_pLabelTeamNotice,
          &m_pWarningMemberText, &m_pWarningManagerText, &m_pMility, &m_pRice})
        engine::safeRelease(*l);
}

bool QZ_LayerGuildMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Must follow readInto: before the layout is read all labels are null and the drawing would
    // have no effect.
    onResetWnd();
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->hideCommand();
    setZOrder(GuildIds::kHubZOrder);
    return true;
}

void QZ_LayerGuildMain::registerReply(uint16_t number) {
    SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_LayerGuildMain::onServerMsgRecv),
                                                         this);
}

bool QZ_LayerGuildMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    // The binders compare memberName one after another; a name that matches none ends at the false
    // below.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pWarningContributionText", engine::LabelTTF*, m_pWarningContributionText);
    QZ_BIND_MEMBER("m_pWarningContribution", engine::Node*, m_pWarningContribution);
    QZ_BIND_MEMBER("m_pWarningStorage", engine::Node*, m_pWarningStorage);
    QZ_BIND_MEMBER("m_pWarningStorageText", engine::LabelTTF*, m_pWarningStorageText);
    QZ_BIND_MEMBER("m_pWarningTechnology", engine::Node*, m_pWarningTechnology);
    QZ_BIND_MEMBER("m_pWarningTechnologyText", engine::LabelTTF*, m_pWarningTechnologyText);
    QZ_BIND_MEMBER("m_pWarningTranscriptText", engine::LabelTTF*, m_pWarningTranscriptText);
    QZ_BIND_MEMBER("m_pWarningTranscript", engine::Node*, m_pWarningTranscript);
    QZ_BIND_MEMBER("m_pWarningWar", engine::Node*, m_pWarningWar);
    QZ_BIND_MEMBER("m_pWarningWarText", engine::LabelTTF*, m_pWarningWarText);
    QZ_BIND_MEMBER("m_pLabelTeamName", engine::LabelTTF*, m_pLabelTeamName);
    QZ_BIND_MEMBER("m_pLabelTeamRank", engine::LabelTTF*, m_pLabelTeamRank);
    QZ_BIND_MEMBER("m_pLabelTeamWarGrade", engine::LabelTTF*, m_pLabelTeamWarGrade);
    QZ_BIND_MEMBER("m_pLabelCityGet", engine::LabelTTF*, m_pLabelCityGet);
    QZ_BIND_MEMBER("m_pLabelTeamLevel", engine::LabelTTF*, m_pLabelTeamLevel);
    QZ_BIND_MEMBER("m_pLabelTeamExperience", engine::LabelTTF*, m_pLabelTeamExperience);
    QZ_BIND_MEMBER("m_pLabelTeamMembers", engine::LabelTTF*, m_pLabelTeamMembers);
    QZ_BIND_MEMBER("m_pLabelTeamNotice", engine::LabelTTF*, m_pLabelTeamNotice);
    QZ_BIND_MEMBER("m_pChange", engine::Node*, m_pChange);
    QZ_BIND_MEMBER("m_pWarningMember", engine::Node*, m_pWarningMember);
    QZ_BIND_MEMBER("m_pWarningMemberText", engine::LabelTTF*, m_pWarningMemberText);
    QZ_BIND_MEMBER("m_pWarningManager", engine::Node*, m_pWarningManager);
    QZ_BIND_MEMBER("m_pWarningManagerText", engine::LabelTTF*, m_pWarningManagerText);
    QZ_BIND_MEMBER("m_pMility", engine::LabelTTF*, m_pMility);
    QZ_BIND_MEMBER("m_pRice", engine::LabelTTF*, m_pRice);
    QZ_BIND_MEMBER("m_pCoalitionSecretBtn", engine::Node*, m_pCoalitionSecretBtn);
    QZ_BIND_MEMBER("m_pCoalitionScienceBtn", engine::Node*, m_pCoalitionScienceBtn);
    QZ_BIND_MEMBER("m_pNodeGuildInfo", engine::Node*, m_pNodeGuildInfo);
    QZ_BIND_MEMBER("m_pNodeGuildInfoShow", engine::Node*, m_pNodeGuildInfoShow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onTeamChangeClicked", QZ_LayerGuildMain::onTeamChangeClicked);
    // The selector strings must match the layout letter for letter, including spellings such as
    // "onManagerlicked"; a corrected name here would leave its button without a handler.
    QZ_BIND_MENU("onManagerlicked", QZ_LayerGuildMain::onManagerlicked);
    QZ_BIND_MENU("onMemberlicked", QZ_LayerGuildMain::onMemberlicked);
    QZ_BIND_MENU("onChatClicked", QZ_LayerGuildMain::onChatClicked);
    QZ_BIND_MENU("onRankClicked", QZ_LayerGuildMain::onRankClicked);
    QZ_BIND_MENU("onLogClicked", QZ_LayerGuildMain::onLogClicked);
    QZ_BIND_MENU("onHideClick", QZ_LayerGuildMain::onHideClick);
    QZ_BIND_MENU("onShowClick", QZ_LayerGuildMain::onShowClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onContributionClicked", QZ_LayerGuildMain::onContributionClicked);
    QZ_BIND_CONTROL("onStorageClicked", QZ_LayerGuildMain::onStorageClicked);
    QZ_BIND_CONTROL("onTechnologyClicked", QZ_LayerGuildMain::onTechnologyClicked);
    QZ_BIND_CONTROL("onWarClicked", QZ_LayerGuildMain::onWarClicked);
    QZ_BIND_CONTROL("onTranscriptClicked", QZ_LayerGuildMain::onTranscriptClicked);
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerGuildMain::onCloseClick);
    QZ_BIND_CONTROL("onSecretShopClicked", QZ_LayerGuildMain::onSecretShopClicked);
    QZ_BIND_CONTROL("onUnrivalledClick", QZ_LayerGuildMain::onUnrivalledClick);
    QZ_BIND_CONTROL("onBaseClick", QZ_LayerGuildMain::onBaseClick);
    QZ_BIND_CONTROL("onRespackClick", QZ_LayerGuildMain::onRespackClick);
    QZ_BIND_CONTROL("onPracticeClick", QZ_LayerGuildMain::onPracticeClick);
    QZ_BIND_CONTROL("onShipyardClick", QZ_LayerGuildMain::onShipyardClick);
    return nullptr;
}

// With X(n) the experience of level n: below the top level (X(L + 1) not 0) the guild's
// experience within its level over X(L + 1) at level 1, else over X(L + 1) - X(L); at the top
// level the last level's span twice (a full bar).
void QZ_LayerGuildMain::experienceShown(int level, int& shown, int& span) {
    QZ_GuildDataManager* data = guild();
    // A value of 0 for the next level is the sign that there is no next level.
    int next = data->getGuildExperienceByLevel(level + 1);
    int here = data->getGuildExperienceByLevel(level);
    if (next != 0) {
        shown = static_cast<int>(data->getGuildContribution());
        // The test is on the table's value for this level, not on the level number. With X(1) = 1
        // and X(2) = 100 the span is 100, not 99; with X(2) = 100 and X(3) = 300 it is 200, and a
        // contribution of 40 shows as 40/200.
        span = here == 1 ? next : next - here;
    } else {
        // With X(4) = 1000, X(5) = 1500 and X(6) = 0, level 5 shows 500/500, and the guild's own
        // contribution is not used.
        shown = span = here - data->getGuildExperienceByLevel(level - 1);
    }
}

void QZ_LayerGuildMain::onResetWnd() {
    QZ_GuildDataManager* data = guild();
    int level = data->getGuildLevel();
    // Computed once because it is written twice, among the defaults and among the final values.
    std::string mility = QZ_Format::fill("%u", ItemManager::getInstance()->getItemEntityCount(GuildIds::kMilitarySupplyItem));
    // From here to the membership test the labels get defaults, so the screen holds no layout text
    // even when it is about to close. Inside a guild the lines further down overwrite them.
    setText(m_pLabelCityGet, GuildPrompts::text("30000028"));
    setText(m_pLabelTeamRank, "--");
    setText(m_pLabelTeamMembers, "1/20");
    setText(m_pLabelTeamLevel, "1");
    setText(m_pLabelTeamExperience,
            QZ_Format::fill("%d/%d", data->getGuildContribution(), data->getGuildExperienceByLevel(level + 1)));
    setText(m_pLabelTeamName, data->getGuildName());
    setText(m_pLabelTeamWarGrade, "0");
    setText(m_pMility, mility);
    setText(m_pRice, "0");
    show(m_pWarningContribution, true);
    setText(m_pWarningContributionText, "1");
    // Everything after this relies on the guild's data, so a player without a guild leaves here
    // with only the defaults drawn.
    if (!GuildScreenKit::inGuild()) {
        popLayer(true);
        return;
    }
    // Also takes back the contribution dot that the defaults switched on, unless the player may
    // still contribute.
    showRedDots();
    show(m_pChange, false);

    setText(m_pLabelTeamName, data->getGuildName());
    // The top level shows a fixed text in place of its number, by the same zero test that
    // experienceShown uses.
    setText(m_pLabelTeamWarGrade, QZ_Format::fill("%d", data->getGuildWarScore()));
    setText(m_pLabelTeamLevel, data->getGuildExperienceByLevel(level + 1) == 0 ? GuildPrompts::text("30000029")
                                                                               : QZ_Format::fill("%d", level));
    int shown = 0, span = 0;
    experienceShown(level, shown, span);
    setText(m_pLabelTeamExperience, QZ_Format::fill("%d/%d", shown, span));
    setText(m_pLabelCityGet, GuildPrompts::text("30000028"));
    // Current members over the number allowed at this level, for example 18/25.
    setText(m_pLabelTeamMembers,
            QZ_Format::fill("%d/%d", data->getGuildMemberNumber(), data->getGuildMembersByLevel(level)));
    setText(m_pLabelTeamNotice, data->getGuildNotice());
    uint32_t rank = data->getGuildWorldRank();
    // Rank 0 stands for no rank and is drawn as "--".
    setText(m_pLabelTeamRank, rank == 0 ? std::string("--") : QZ_Format::fill("%d", rank));
    // The change button needs both the notice right and an office; position 0 means no office.
    show(m_pChange, data->getGuildCanChangeNotice() && data->getGuildOfficalPosition() != 0);
    setText(m_pMility, mility);
    setText(m_pRice, QZ_Format::fill("%lld", data->getRice()));
    // Every redraw returns the info panel to its starting state, even if the player had switched
    // it. The handler ignores its sender, so null is fine.
    onHideClick(nullptr);
}

// Every dot hidden; the contribution dot while the player may contribute today, the member dot
// with the gifts waiting and, for a player with an office, the join requests.
void QZ_LayerGuildMain::showRedDots() {
    // All dots are cleared first so that a dot from an earlier draw cannot linger. Of the seven,
    // only the contribution and member dots are switched on again below.
    for (engine::Node* dot : {m_pWarningContribution, m_pWarningStorage, m_pWarningTechnology, m_pWarningTranscript,
                              m_pWarningWar, m_pWarningMember, m_pWarningManager})
        show(dot, false);
    QZ_GuildDataManager* data = guild();
    if (data->getGuildCanContribution()) {
        show(m_pWarningContribution, true);
        setText(m_pWarningContributionText, "1");
    }
    unsigned count = data->getGuildGetEnergyArray()->count();
    // With 3 gifts and 2 join requests, a player with an office sees 5 and one without sees 3. At
    // 0 the dot stays hidden.
    if (data->getGuildOfficalPosition() != 0) count += data->getGuildRequestArray()->count();
    if (count > 0) {
        show(m_pWarningMember, true);
        setText(m_pWarningMemberText, QZ_Format::fill("%d", count));
    }
}

// This handler and onShowClick set both nodes each time, so exactly one of the two panels is
// visible after either.
void QZ_LayerGuildMain::onHideClick(engine::Ref*) {
    show(m_pNodeGuildInfo, true);
    show(m_pNodeGuildInfoShow, false);
}

void QZ_LayerGuildMain::onShowClick(engine::Ref*) {
    show(m_pNodeGuildInfo, false);
    show(m_pNodeGuildInfoShow, true);
}

void QZ_LayerGuildMain::onTeamChangeClicked(engine::Ref*) {
    // The false asks for the editor as a child of the hub, which stays beneath it.
    if (guild()->getGuildCanChangeNotice()) pushLayer(QZ_LayerGuildDeclaration::create(), false);
    else GuildPrompts::toast("30000033");
}

void QZ_LayerGuildMain::onManagerlicked(engine::Ref*) {
    if (GuildScreenKit::inGuild()) pushLayer(QZ_LayerGuildManager::create(), false);
    else GuildScreenKit::showNotInGuildBox();
}

void QZ_LayerGuildMain::onMemberlicked(engine::Ref*) {
    if (!GuildScreenKit::inGuild()) {
        GuildScreenKit::showNotInGuildBox();
        return;
    }
    // The handler is registered before the request is sent, so the reply cannot arrive without a
    // receiver. The member screen is not opened here; this press only asks for the data.
    registerReply(GuildMsg::kGetInfoReply);
    wait(kMemberWait);
    guild()->cs_family_get_info();
}

void QZ_LayerGuildMain::onChatClicked(engine::Ref*) {
    if (!GuildScreenKit::inGuild()) {
        GuildScreenKit::showNotInGuildBox();
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    QZ_LayerChatList* chat = QZ_LayerChatList::create(GuildIds::kChatChannel);
    if (!running || !chat) return;
    chat->setTag(GuildIds::kChatTag);
    // The chat is added to the running scene and not pushed from the hub, so it is placed by its
    // own z-order among the scene's children. The tag lets other code find it there.
    running->addChild(chat, GuildIds::kChatZOrder);
}

void QZ_LayerGuildMain::onRankClicked(engine::Ref*) {
    if (!GuildScreenKit::inGuild()) {
        GuildScreenKit::showNotInGuildBox();
        return;
    }
    // Same pattern as the member button, but with the empty-text mask; the press only requests the
    // ranking.
    wait0(kRankWait);
    registerReply(GuildMsg::kFightRankerListReply);
    guild()->cs_familyfight_rankerlist();
}

// There is no membership test here because the log screen makes it itself in onResetWnd.
void QZ_LayerGuildMain::onLogClicked(engine::Ref*) { pushLayer(QZ_LayerGuildLog::create(), false); }

void QZ_LayerGuildMain::onContributionClicked(engine::Ref*, unsigned int) {
    // The true puts the contribution screen in the hub's place, unlike the notice editor and the
    // log, which are pushed as children.
    pushLayer(QZ_LayerGuildContribution::create(), true);
}

void QZ_LayerGuildMain::onStorageClicked(engine::Ref*, unsigned int) {
    // The storage, science and shop buttons share one pattern: mask up, info reply registered,
    // request sent last. Nothing is opened until the server has answered.
    wait(kStorageWait);
    registerReply(UnionStorageMsg::kInfoReply);
    QZ_UnionStorageData::getInstance()->cs_family_storage_info();
}

void QZ_LayerGuildMain::onTechnologyClicked(engine::Ref*, unsigned int) {
    wait(kScienceWait);
    registerReply(UnionScienceMsg::kInfoReply);
    QZ_UnionScienceData::getInstance()->cs_familytek_info();
}

void QZ_LayerGuildMain::onSecretShopClicked(engine::Ref*, unsigned int) {
    engine::log("onSecretShopClicked");
    registerReply(UnionShopMsg::kInfoReply);
    wait(kShopWait);
    QZ_UnionShopData::getInstance()->cs_shop_family_info();
}

void QZ_LayerGuildMain::onWarClicked(engine::Ref*, unsigned int) {
    wait(kWarWait);
    // No registration is needed, since the fight info reply is already in kRegistered.
    QZ_UnionWarDataManager::getInstance()->cs_family_fight_info();
}

bool QZ_LayerGuildMain::storageFull() const {
    QZ_UnionStorageData* storage = QZ_UnionStorageData::getInstance();
    // Equality counts as full: 50 items of 50 is full, 49 of 50 is not, and 0 of 0 is full as
    // well.
    return storage->getStorageItemLen() >= storage->getStorageMaxLen();
}

void QZ_LayerGuildMain::showStorageFullBox() {
    message()->showMessage(GuildPrompts::text("30000030").c_str(), GuildPrompts::text("30000031").c_str(),
                           GuildPrompts::text("30000032").c_str());
}

void QZ_LayerGuildMain::onTranscriptClicked(engine::Ref*, unsigned int) {
    // Tested before the mask and the request, so a full storage ends in the box alone and nothing
    // is sent.
    if (storageFull()) {
        showStorageFullBox();
        return;
    }
    registerReply(UnionBossMsg::kBaseInfoReply);
    wait(kBossWait);
    QZ_UnionBossData::getInstance()->cs_familyBoss_base_info();
}

void QZ_LayerGuildMain::onUnrivalledClick(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The limit is the first level let in: with a limit of 40, level 39 gets the box naming 40 and
    // level 40 goes on.
    if (role->getLevel() < role->getUnrivaledLimit()) {
        message()->showMessage(QZ_Format::fillKey("50000082", role->getUnrivaledLimit()).c_str());
        return;
    }
    // The order is static and shared by all users of that class, so it is set back to 0 before
    // this entry asks for its data.
    QZ_NodeChapterFight::m_nLayerOrder = 0;
    QZ_UnrivaledManager::getInstance()->cs_through_schedule();
    QZ_UnrivaledManager::getInstance()->cs_through_ger_list();
}

// Sends without a mask. The ship info reply is registered for the hub's whole life, so the press
// adds no registration.
void QZ_LayerGuildMain::onShipyardClick(engine::Ref*, unsigned int) { guild()->cs_familyShip_QzInfo(); }

void QZ_LayerGuildMain::onBaseClick(engine::Ref*, unsigned int) {
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    // The base screen draws on several sets of data, so six requests go out for one press, under a
    // single mask.
    pillage->cs_familyGarrison_boss_info();
    pillage->cs_familyGarrison_chapter_info();
    pillage->cs_familyGarrison_member();
    pillage->cs_familyGarrison_trophy_list();
    pillage->cs_family_force_info();
    pillage->cs_familygarrison_info();
    wait0(kPillageWait);
    // Pillage data does not come through onServerMsgRecv: the manager calls refresh for the ids in
    // the braces. The destructor withdraws this with unrigistDelegate.
    pillage->registDelegate(this, dispach_selector(QZ_LayerGuildMain::refresh), {GuildIds::kPillageBase});
}

void QZ_LayerGuildMain::onRespackClick(engine::Ref*, unsigned int) {
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    // The delegate is in place before the requests go out. Two requests are sent, but the hub asks
    // to be told only of the trophy list.
    pillage->registDelegate(this, dispach_selector(QZ_LayerGuildMain::refresh), {GuildIds::kPillageTrophyList});
    wait0(kPillageWait);
    pillage->cs_familyGarrison_trophy_list();
    pillage->cs_familygarrison_info();
}

void QZ_LayerGuildMain::onPracticeClick(engine::Ref*, unsigned int) {
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    // Only the id differs from the trophy button, and it tells refresh which request was answered,
    // so each button must pass its own.
    pillage->registDelegate(this, dispach_selector(QZ_LayerGuildMain::refresh), {GuildIds::kPillageForceInfo});
    wait0(kPillageWait);
    pillage->cs_family_force_info();
}

void QZ_LayerGuildMain::onCloseClick(engine::Ref*, unsigned int) {
    // The daily list is asked for before the hub goes, so that the data is requested afresh each
    // time the player leaves by this button.
    ItemManager::getInstance()->cs_daily_get_list();
    popLayer(true);
}
