#include "Game/Guild/QZ_LayerGuildContribution.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildContributionLogTemplete.h"
#include "Game/Guild/QZ_GuildContributionTemplete.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_RewardInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/RichBox.h"
#include "Game/UI/WarningManager.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kRegistered[] = {GuildMsg::kKickReply,   GuildMsg::kGetContributeInfoReply,
                                    GuildMsg::kDoContributeReply, GuildMsg::kUpdateExp,
                                    GuildMsg::kUpdateFamilyInfo, GuildMsg::kUpdateContributeLog};
// The kinds' label names: "m_pGuild" + kind + field + suffix.
const char* const kKindNames[] = {"Low", "Medium", "High", "High", "High", "High", "High"};
const char* const kKindSuffixes[] = {"", "", "", "1", "2", "3", "4"};
const char* const kFieldNames[] = {"Money", "Reputation", "Contribution", "Rice", "Mility"};
constexpr uint8_t kPaidInCoins = 1;
constexpr int kLogBoxTag = 1;
constexpr float kLogWidthShare = 0.95f;
const int kNoticeSubtypeCoins = 6;

QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }

// Cocos-style braces of a language text become the rich text's tag brackets.
std::string bracesTurned(std::string text) {
    for (char& c : text) {
        if (c == '{') c = '<';
        else if (c == '}') c = '>';
    }
    return text;
}

// Stops a control from swallowing, so the strip's scroll view still sees the touches of its buttons.
void letTouchesThrough(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node)) control->setSwallowsTouches(false);
    for (engine::Ref* child : *node->getChildren()) letTouchesThrough(static_cast<engine::Node*>(child));
}
}  // namespace

QZ_LayerGuildContribution* QZ_LayerGuildContribution::create() {
    auto* screen = new QZ_LayerGuildContribution();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGuildContribution::QZ_LayerGuildContribution() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuildContribution::onServerMsgRecv), this);
}

QZ_LayerGuildContribution::~QZ_LayerGuildContribution() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pGuildLevel);
    engine::safeRelease(m_pGuildContribution);
    engine::safeRelease(m_pScrolledCommand);
    engine::safeRelease(cellSize);
    engine::safeRelease(m_pScrolledMessage);
    for (auto& kind : m_kindLabels) QZ_RELEASE_MEMBER_ARRAY(kind);
}

bool QZ_LayerGuildContribution::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pScrolledCommand) {
        m_strip = ScrollViewEX::create(m_pScrolledCommand->getContentSize(), nullptr);
        m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
        m_pScrolledCommand->addChild(m_strip);
        if (engine::Node* strip = QZ_LayoutFile::readInto(m_strip, kStripLayout, this)) {
            if (cellSize) strip->setContentSize(cellSize->getContentSize());
            m_strip->setContentSize(strip->getContentSize());
            letTouchesThrough(strip);
        }
    }
    if (m_pScrolledMessage) m_logCellSize = engine::Size(m_pScrolledMessage->getContentSize().width, kLogRowHeight);
    m_logTable = GuildScreenKit::addTable(m_pScrolledMessage, this, this);
    onResetWnd();
    return true;
}

bool QZ_LayerGuildContribution::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGuildLevel", engine::LabelTTF*, m_pGuildLevel);
    QZ_BIND_MEMBER("m_pGuildContribution", engine::LabelTTF*, m_pGuildContribution);
    QZ_BIND_MEMBER("m_pScrolledCommand", engine::Node*, m_pScrolledCommand);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("m_pScrolledMessage", engine::Node*, m_pScrolledMessage);
    if (target != this) return false;
    for (int k = 0; k < kKinds; ++k)
        for (int f = 0; f < kLabels; ++f) {
            if (memberName != std::string("m_pGuild") + kKindNames[k] + kFieldNames[f] + kKindSuffixes[k]) continue;
            if (!QZ_LayoutBinding::bindMember(m_kindLabels[k][f], node))
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
            return true;
        }
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildContribution::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildContribution::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onLowContributionClicked", QZ_LayerGuildContribution::onLowContributionClicked);
    QZ_BIND_CONTROL("onMediumContributionClicked", QZ_LayerGuildContribution::onMediumContributionClicked);
    QZ_BIND_CONTROL("onHighContributionClicked", QZ_LayerGuildContribution::onHighContributionClicked);
    QZ_BIND_CONTROL("onHighContribution1Clicked", QZ_LayerGuildContribution::onHighContribution1Clicked);
    QZ_BIND_CONTROL("onHighContribution2Clicked", QZ_LayerGuildContribution::onHighContribution2Clicked);
    QZ_BIND_CONTROL("onHighContribution3Clicked", QZ_LayerGuildContribution::onHighContribution3Clicked);
    QZ_BIND_CONTROL("onHighContribution4Clicked", QZ_LayerGuildContribution::onHighContribution4Clicked);
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerGuildContribution::onCloseClicked);
    return nullptr;
}

// With L the level, E(x) its experience table (1 below level 2, 0 past the top) and C the
// experience within the level: "30000136" with L, or "30000135" at the top; "30000137" with C and
// E(L + 1) at level 1, else C and E(L + 1) - E(L); at the top E(L) - E(L - 1) twice.
void QZ_LayerGuildContribution::drawLevel() {
    QZ_GuildDataManager* data = guild();
    int level = data->getGuildLevel();
    int next = data->getGuildExperienceByLevel(level + 1);
    int here = data->getGuildExperienceByLevel(level);
    if (m_pGuildLevel)
        m_pGuildLevel->setString(next != 0 ? QZ_Format::fillKey("30000136", level) : GuildPrompts::text("30000135"));
    if (!m_pGuildContribution) return;
    int contribution = static_cast<int>(data->getGuildContribution());
    if (next != 0) {
        m_pGuildContribution->setString(QZ_Format::fillKey("30000137", contribution, here == 1 ? next : next - here));
    } else {
        int span = here - data->getGuildExperienceByLevel(level - 1);
        m_pGuildContribution->setString(QZ_Format::fill("%d/%d", span, span));
    }
}

// The first seven types by ascending id; a type from 1001 to 1007 fills its kind's labels.
void QZ_LayerGuildContribution::drawKinds() {
    int walked = 0;
    for (const auto& entry : guild()->getContributionTable()) {
        if (walked++ >= kKinds) break;
        QZ_GuildContributionTemplete* t = entry.second;
        int kind = static_cast<int>(entry.first) - GuildIds::kFirstContribution;
        if (!t || kind < 0 || kind >= kKinds) continue;
        engine::LabelTTF** labels = m_kindLabels[kind];
        auto set = [](engine::LabelTTF* label, const std::string& text) {
            if (label) label->setString(text);
        };
        set(labels[0], QZ_Format::fill("%d", t->getNeedValue()));
        set(labels[1], QZ_Format::fill("+%d", t->getRewardInfo()->getReputationValue()));
        set(labels[2], QZ_Format::fill("+%d", t->getContributionGet()));
        set(labels[3], QZ_Format::fill("+%d", t->getRiceGet()));
        set(labels[4], QZ_Format::fill("+%d", t->getMilityGet()));
    }
}

void QZ_LayerGuildContribution::reloadLog() {
    m_logRows = guild()->getGuildContributionLogArray()->count();
    if (m_logTable) m_logTable->reloadData();
}

void QZ_LayerGuildContribution::onResetWnd() {
    if (!GuildScreenKit::inGuild()) {
        popLayer(false);
        return;
    }
    drawLevel();
    drawKinds();
    reloadLog();
    QZ_GuildDataManager* data = guild();
    uint32_t day = data->getGuildLastContributionTime();
    engine::log("Time is  %d", SocketClient::getInstance()->getServerTime());
    engine::log("Time is  %ld", static_cast<long>(static_cast<int64_t>(day) * 86400));
    engine::log("Time is year %s , %s  , ", GuildPrompts::localDate(SocketClient::getInstance()->getServerTime()).c_str(),
                GuildPrompts::localDate(static_cast<int64_t>(day) * 86400).c_str());
    if (!GuildPrompts::isToday(day)) data->setGuildCanContribution(true);
}

engine::Size QZ_LayerGuildContribution::cellSizeForTable(TableView*) { return m_logCellSize; }

unsigned QZ_LayerGuildContribution::numberOfCellsInTableView(TableView*) { return m_logRows; }

// "50000121" (its braces turned into tags) with the contributor's name (escaped: another player's
// text in markup), the cost ("30000143" in coins, else "30000144") and the four gains; "30000142"
// with the name for an entry of no known type.
std::string QZ_LayerGuildContribution::logText(const QZ_GuildContributionLogTemplete* entry) {
    std::string name = Util::escapeRbfText(entry->getRoleName());
    QZ_GuildContributionTemplete* t =
        entry->getTypeID() != 0 ? guild()->getContrbutionTempleteByType(entry->getTypeID()) : nullptr;
    if (!t) return QZ_Format::fillKey("30000142", name);
    std::string cost = QZ_Format::fillKey(t->getNeedType() == kPaidInCoins ? "30000143" : "30000144", t->getNeedValue());
    return QZ_Format::fill(bracesTurned(GuildPrompts::text("50000121")), name, cost,
                           t->getRewardInfo()->getReputationValue(), t->getContributionGet(), t->getRiceGet(),
                           t->getMilityGet());
}

TableViewCell* QZ_LayerGuildContribution::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* logs = guild()->getGuildContributionLogArray();
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    RichBox* box = dynamic_cast<RichBox*>(cell->getChildByTag(kLogBoxTag));
    if (!box) {
        box = RichBox::create();
        sRbfContent& content = box->getRbContent();
        content.lockWidth = table->getViewSize().width * kLogWidthShare;
        content.lockHeight = kLogRowHeight;
        content.isLockHeight = false;
        cell->addChild(box, 0, kLogBoxTag);
    }
    if (idx < logs->count()) {
        box->getRbContent().text = logText(static_cast<QZ_GuildContributionLogTemplete*>(logs->objectAtIndex(idx)));
        box->reparse();
    }
    box->setPosition(engine::Point(0, 0));
    return cell;
}

void QZ_LayerGuildContribution::onContributionClicked(uint16_t type) {
    if (m_strip && m_strip->isDragged()) return;
    QZ_GuildDataManager* data = guild();
    QZ_GuildContributionTemplete* t = data->getContrbutionTempleteByType(type);
    if (!t) return;
    if (!data->getGuildCanContribution()) {
        GuildPrompts::toast("30000141");
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int64_t need = t->getNeedValue();
    if (t->getNeedType() == kPaidInCoins) {
        if (static_cast<int64_t>(role->getCoin()) < need)
            WarningManager::getInstance()->GoNoticeWarning(this, kNoticeSubtypeCoins, 0);
        else
            data->cs_family_do_contribute(type);
        return;
    }
    if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() >= need) {
        data->cs_family_do_contribute(type);
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(
        "", GuildPrompts::text("30000153").c_str(), GuildPrompts::text("30000154").c_str(),
        GuildPrompts::text("30000155").c_str(), role, menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_LayerGuildContribution::onLowContributionClicked(engine::Ref*, unsigned int) { onContributionClicked(1001); }
void QZ_LayerGuildContribution::onMediumContributionClicked(engine::Ref*, unsigned int) { onContributionClicked(1002); }
void QZ_LayerGuildContribution::onHighContributionClicked(engine::Ref*, unsigned int) { onContributionClicked(1003); }
void QZ_LayerGuildContribution::onHighContribution1Clicked(engine::Ref*, unsigned int) { onContributionClicked(1004); }
void QZ_LayerGuildContribution::onHighContribution2Clicked(engine::Ref*, unsigned int) { onContributionClicked(1005); }
void QZ_LayerGuildContribution::onHighContribution3Clicked(engine::Ref*, unsigned int) { onContributionClicked(1006); }
void QZ_LayerGuildContribution::onHighContribution4Clicked(engine::Ref*, unsigned int) { onContributionClicked(1007); }

void QZ_LayerGuildContribution::onCloseClicked(engine::Ref*, unsigned int) { popLayer(true); }

// Read after the manager applied them; every one removes the messages first. 13220, 13233: a
// player no longer in a guild sees the screen close. 13237: u8 result, 0 redraws. 13238: the
// level texts. 13255: the log rows. 13243: nothing.
void QZ_LayerGuildContribution::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader reader(buffer);
    uint8_t result = 0xFF;
    switch (number) {
        case GuildMsg::kKickReply:
        case GuildMsg::kGetContributeInfoReply:
            if (!GuildScreenKit::inGuild()) popLayer(false);
            return;
        case GuildMsg::kDoContributeReply:
            if (reader.u8(result) && result == 0) dirty();
            return;
        case GuildMsg::kUpdateExp:
            drawLevel();
            return;
        case GuildMsg::kUpdateContributeLog:
            reloadLog();
            return;
        default:
            return;
    }
}
