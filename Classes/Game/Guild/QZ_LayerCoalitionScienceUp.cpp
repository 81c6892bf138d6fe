/*
 * Shows what the next level of one science brings and costs, and sends the upgrade request. init
 * keeps the science id, and onResetWnd uses it to fill the labels and m_cost from the science
 * store. onOverClick checks the player's office and the guild's grain against m_cost before it
 * sends. The reply redraws the popup first, which renews m_cost, and a success then schedules
 * checkClose, which compares the grain with that new cost.
 */
#include "Game/Guild/QZ_LayerCoalitionScienceUp.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

using GuildScreenKit::setText;

namespace {
QZ_UnionScienceData* science() { return QZ_UnionScienceData::getInstance(); }
// Title and bonus kind by science id - 1001.
const char* const kTitles[] = {"70000018", "70000020", "70000022", "70000023",
                               "70000024", "70000025", "70000026", "70000027"};
// The second office allowed to upgrade, next to QZ_GuildDataManager::kOwnerOffice.
constexpr uint8_t kViceOffice = 2;
}  // namespace

QZ_LayerCoalitionScienceUp* QZ_LayerCoalitionScienceUp::create(uint16_t tek_type) {
    auto* popup = new QZ_LayerCoalitionScienceUp();
    return engine::autoreleasedIfInit(popup, popup->init(tek_type));
}

QZ_LayerCoalitionScienceUp::QZ_LayerCoalitionScienceUp() {
    SocketManager::getInstance()->registerResponseObject(
        UnionScienceMsg::kUpLevelReply, callfuncND_selector(QZ_LayerCoalitionScienceUp::onServerMsgRecv), this);
}

QZ_LayerCoalitionScienceUp::~QZ_LayerCoalitionScienceUp() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The list holds copies of the pointers, converted to engine::Node*, so the members are not
    // reset by the loop. A new bound member has to be added here as well.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             close, m_pTitle, node_scrollview, m_pCurrentLevel, m_pNextLevel, m_pBuffTitle, m_pCurrentBuffPercent,
             m_pCurrentPercentFlage, m_pNextBuffPercent, m_pCostTitle, m_pCost, m_pNextPercentFlage, NodeClickOk})
        engine::safeRelease(n);
}

bool QZ_LayerCoalitionScienceUp::init(uint16_t tek_type) {
    if (!QZ_LayerWindow::init()) return false;
    // The id must be stored before onResetWnd runs, because each lookup there goes by m_id.
    m_id = tek_type;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    onResetWnd();
    return true;
}

bool QZ_LayerCoalitionScienceUp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("close", engine::MenuItem*, close);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("node_scrollview", engine::Node*, node_scrollview);
    QZ_BIND_MEMBER("m_pCurrentLevel", engine::LabelTTF*, m_pCurrentLevel);
    QZ_BIND_MEMBER("m_pNextLevel", engine::LabelTTF*, m_pNextLevel);
    QZ_BIND_MEMBER("m_pBuffTitle", engine::LabelTTF*, m_pBuffTitle);
    QZ_BIND_MEMBER("m_pCurrentBuffPercent", engine::LabelTTF*, m_pCurrentBuffPercent);
    QZ_BIND_MEMBER("m_pCurrentPercentFlage", engine::Node*, m_pCurrentPercentFlage);
    QZ_BIND_MEMBER("m_pNextBuffPercent", engine::LabelTTF*, m_pNextBuffPercent);
    QZ_BIND_MEMBER("m_pCostTitle", engine::LabelTTF*, m_pCostTitle);
    QZ_BIND_MEMBER("m_pCost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("m_pNextPercentFlage", engine::Node*, m_pNextPercentFlage);
    QZ_BIND_MEMBER("NodeClickOk", ButtonWithFX*, NodeClickOk);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCoalitionScienceUp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCoalitionScienceUp::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCoalitionScienceUp::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onOverClick", QZ_LayerCoalitionScienceUp::onOverClick);
    return nullptr;
}

void QZ_LayerCoalitionScienceUp::onResetWnd() {
    const QZ_UnionScienceDetailTemplete* s = science()->getUnionScienceDetailTemplete(m_id);
    int k = m_id - 1001;
    // The title and bonus kind depend on the id alone, so they are set even when the science has
    // no record. Id 1001 gives k = 0, an even value and the attack text; id 1004 gives k = 3 and
    // the life text.
    if (k >= 0 && k < 8) {
        setText(m_pTitle, GuildPrompts::text(kTitles[k]));
        setText(m_pBuffTitle, GuildPrompts::text(k % 2 == 0 ? "70000019" : "70000021"));
    }
    // The template one level up holds the step to buy: a science at level 4 looks up level 5. A
    // missing record also gives null here, so the single test below covers both cases and s can be
    // used freely after it.
    const QZ_UnionScienceTemplete* next =
        s ? science()->getUnionScienceTemplete(static_cast<uint16_t>(s->getTekLevel() + 1), m_id) : nullptr;
    if (!next) {
        engine::log("can not find templete ");
        // Leaving here keeps the level, bonus and cost labels, and m_cost, as the last full redraw
        // set them.
        return;
    }
    setText(m_pCurrentLevel, QZ_Format::fill("%d", s->getTekLevel()));
    setText(m_pNextLevel, QZ_Format::fill("%d", s->getTekLevel() + 1));
    setText(m_pCurrentBuffPercent, QZ_Format::fill("%d", s->getTekAdd() / 100));
    // The template's value is the gain of that one level, added to the total so far. The sum is
    // taken before the division so that fractions carry: 350 and 150 show 5, where dividing each
    // first would give 3 + 1 = 4.
    setText(m_pNextBuffPercent, QZ_Format::fill("%d", (s->getTekAdd() + next->getTekAdd()) / 100));
    // Kept as a member because onOverClick and checkClose compare the grain with it.
    m_cost = static_cast<int32_t>(next->getTekConsume());
    setText(m_pCost, QZ_Format::fill("%d", m_cost));
}

void QZ_LayerCoalitionScienceUp::onCloseClicked(engine::Ref*) { popLayer(false); }

void QZ_LayerCoalitionScienceUp::onOverClick(engine::Ref*, unsigned int) {
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    uint8_t office = guild->getGuildOfficalPosition();
    // Both refusals in this method show a toast and close the popup without sending anything.
    if (office != QZ_GuildDataManager::kOwnerOffice && office != kViceOffice) {
        GuildPrompts::toast("70000029");
        popLayer(false);
        return;
    }
    // A negative cost counts as 0. Cast directly to uint64_t, -1 would become 18446744073709551615
    // and no amount of grain would cover it.
    if (guild->getRice() < static_cast<uint64_t>(m_cost < 0 ? 0 : m_cost)) {
        GuildPrompts::toast("70000028");
        popLayer(false);
        return;
    }
    // The wait prompt goes up before the request is sent; onServerMsgRecv calls removeAll when the
    // reply arrives.
    GuildPrompts::wait(45);
    science()->cs_familytek_uplevel(m_id);
}

// 14205 (after the store applied it): u8 result; the popup redraws; result 1 checks the next
// frame, once, whether it should close. A refusal leaves it open.
void QZ_LayerCoalitionScienceUp::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    // Starts at 0 so that only a 1 actually read from the reply leads to the closing check.
    uint8_t result = 0;
    r.u8(result);
    // This has to run before checkClose, which needs the cost of the level after the one just
    // reached.
    onResetWnd();
    GuildPrompts::removeAll();
    // m_closing stays set until checkClose runs, so a second success within the same frame does
    // not schedule it again.
    if (result == 1 && !m_closing) {
        m_closing = true;
        scheduleOnce(schedule_selector(QZ_LayerCoalitionScienceUp::checkClose), 0);
    }
}

// Closes the popup when no further upgrade is possible. With a new cost of 500, grain of 400
// closes it and grain of 500 leaves it open for another upgrade. The flag is cleared first so that
// a later success can schedule the check again.
void QZ_LayerCoalitionScienceUp::checkClose(float) {
    m_closing = false;
    const QZ_UnionScienceDetailTemplete* s = science()->getUnionScienceDetailTemplete(m_id);
    // Without a record atMax is false and the grain alone decides.
    bool atMax = s && s->getTekLevel() >= science()->getUnionScienceTempleteMaxLevel(m_id);
    if (atMax || QZ_GuildDataManager::getInstance()->getRice() < static_cast<uint64_t>(m_cost < 0 ? 0 : m_cost))
        popLayer(false);
}
