/*
 * Lets the player fill the kinds of general a task requires, previews the reward and sends the
 * start request. setInfo() stores the task and draws its required kinds; after that
 * afterChooseGer() swaps in one general at a time, or onOneKeyClick() replaces the whole set. Both
 * go through choose(), then ready() decides whether a preview is asked for, and askPreview() sends
 * a grade worked out from m_chosen. Replies come back through onServerMsgRecv(), which draws the
 * preview or closes the popup. The task has to be set first, because the required kinds are read
 * from it on every call.
 */
#include "Game/Arena/QZ_NodeWantedIntro.h"

#include <cmath>

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/QZ_NodeWantedGerIcon.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/IdTemplete.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/WantedIds.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace WantedUi;

namespace {
QZ_DataWanted* wanted() { return QZ_DataWanted::getInstance(); }
// Null places are skipped, and labels may be null as a whole for places that have no captions.
// Labels are hidden, not emptied, so their old text stays in them.
void clearPlaces(engine::Node* const* places, engine::LabelTTF* const* labels, int count) {
    for (int i = 0; i < count; ++i) {
        if (places[i]) places[i]->removeAllChildrenWithCleanup(true);
        if (labels && labels[i]) labels[i]->setVisible(false);
    }
}
}  // namespace

QZ_NodeWantedIntro* QZ_NodeWantedIntro::create() {
    auto* popup = new QZ_NodeWantedIntro();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeWantedIntro::~QZ_NodeWantedIntro() {
    // Unregistering comes first, so that no reply is delivered to a popup whose members are
    // already released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_task);
    // Gives back the one reference per general that choose() took.
    for (GerData* g : m_chosen) g->release();
    for (engine::LabelTTF** l : {&m_pLabelName, &m_pLabelTime, &m_pLabelPercent, &m_pLabelNeedGold})
        engine::safeRelease(*l);
    engine::safeRelease(m_pSpriteChose);
    engine::safeRelease(m_pSpriteUnchose);
    engine::safeRelease(m_pItemBegin);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_NodeWantedIntro::init() {
    if (!QZ_LayerWindow::init()) return false;
    wanted();  // its handlers run first
    QZ_Replies::registerAll(this, {WantedIds::kInfoReply, WantedIds::kStartReply, WantedIds::kViewRewardReply},
                            callfuncND_selector(QZ_NodeWantedIntro::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kIntroLayout, this);
    // Begin stays off until a line-up covers all required kinds; afterChooseGer() and
    // onOneKeyClick() turn it on.
    if (m_pItemBegin) m_pItemBegin->setEnabled(false);
    // Sets both sprites from m_double, so the first picture does not depend on the visibility
    // saved in the layout.
    showToggle();
    setTouchEnabled(true);
    return true;
}

// A name the layout does not supply leaves its member null, which is why the code tests labels,
// sprites and nodes before using them.
bool QZ_NodeWantedIntro::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelPercent", engine::LabelTTF*, m_pLabelPercent);
    QZ_BIND_MEMBER("m_pLabelNeedGold", engine::LabelTTF*, m_pLabelNeedGold);
    QZ_BIND_MEMBER("m_pSpriteChose", engine::Sprite*, m_pSpriteChose);
    QZ_BIND_MEMBER("m_pSpriteUnchose", engine::Sprite*, m_pSpriteUnchose);
    QZ_BIND_MEMBER("m_pItemBegin", ButtonWithFX*, m_pItemBegin);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWantedIntro::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onLockClick", QZ_NodeWantedIntro::onLockClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWantedIntro::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onBeginClick", QZ_NodeWantedIntro::onBeginClick);
    QZ_BIND_CONTROL("onOneKeyClick", QZ_NodeWantedIntro::onOneKeyClick);
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeWantedIntro::onCloseClick);
    return nullptr;
}

void QZ_NodeWantedIntro::setInfo(WantedServerInfo* task) {
    engine::assignRetained(m_task, task);
    // Runs before the null check, so a null task also resets the stars.
    WantedText::showStars(m_pStar, 0);
    if (!task) return;
    if (WantedInfoTemplete* row = wanted()->getWantedTempleteById(task->getTaskId())) {
        if (m_pLabelName) m_pLabelName->setString(row->getTaskName());
        // Integer division drops the remainder: 5400 gives 90, 119 gives 1 and 59 gives 0.
        if (m_pLabelTime) m_pLabelTime->setString(QZ_Format::fillKey(kMinutes, task->getFinishTime() / 60));
        WantedText::showStars(m_pStar, row->getStar());
        if (m_pLabelPercent) m_pLabelPercent->setString(WantedText::success(row->getSuccessRate(), task->getSuccessRate()));
        if (m_pLabelNeedGold) m_pLabelNeedGold->setString(QZ_Format::fill("%d", wanted()->getDoubleNeedGold()));
        clearPlaces(m_pIcon, m_pName, kRowRewards);
    }
    // Independent of the template row: when the row is not found the texts keep their content, but
    // the required kinds are still drawn. Kind i goes to place i.
    std::vector<uint16_t> kinds = requiredKinds();
    for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(kPlaces); ++i) {
        engine::log("需要武将的id%d", static_cast<int>(kinds[i]));
        if (!m_pNodeGer[i]) continue;
        m_pNodeGer[i]->removeAllChildrenWithCleanup(true);
        if (QZ_NodeWantedGerIcon* icon = QZ_NodeWantedGerIcon::create(kinds[i])) {
            icon->setMenuTouch(true);
            m_pNodeGer[i]->addChild(icon);
        }
    }
}

// Keeps the order of the task's need list, which is also the order of the places on screen. Empty
// without a task. The cast is unchecked, so that list may hold nothing but IdTemplete objects.
std::vector<uint16_t> QZ_NodeWantedIntro::requiredKinds() const {
    std::vector<uint16_t> kinds;
    if (m_task)
        for (engine::Ref* o : *m_task->getNeedGerList()) kinds.push_back(static_cast<IdTemplete*>(o)->getGerTypeId());
    return kinds;
}

// Looks only for presence: one chosen general satisfies every entry of its kind, and the order of
// m_chosen does not matter. With no required kinds the result is true.
bool QZ_NodeWantedIntro::ready() const {
    for (uint16_t kind : requiredKinds()) {
        bool found = false;
        for (GerData* g : m_chosen) found = found || g->getGerTypeID() == kind;
        if (!found) return false;
    }
    return true;
}

int QZ_NodeWantedIntro::grade(uint32_t qualitySum, size_t kinds, bool capped) {
    if (kinds == 0) return 1;  // no kind to average over
    // The division is done in double so that ceil() has a fraction to round up. A sum of 27 over 2
    // kinds is 27 / 18 = 1.5, giving 2; a sum of 60 is 3.33, giving 4, or 3 when capped.
    int g = static_cast<int>(std::ceil(qualitySum / (static_cast<double>(kinds) * 9.0)));
    if (g == 0) g = 1;
    if (capped && g > 2) g = 3;
    return g;
}

void QZ_NodeWantedIntro::choose(std::vector<GerData*> chosen) {
    // The new generals are retained before the old ones are released, because a general can be in
    // both lists and could otherwise lose its last reference in between.
    for (GerData* g : chosen) g->retain();
    for (GerData* g : m_chosen) g->release();
    m_chosen = std::move(chosen);
}

// Reads m_chosen, so choose() has to run first. The reply reaches onPreviewReply(), which draws
// the icons.
void QZ_NodeWantedIntro::askPreview(bool capped) {
    uint32_t sum = 0;
    for (GerData* g : m_chosen) sum += g->getGerQuallity();
    int g = grade(sum, requiredKinds().size(), capped);
    engine::log("总品阶%d", static_cast<int>(sum));
    engine::log("计算出来的平均品阶%d", g);
    if (m_task) wanted()->cs_rewardTask_viewReward(m_task->getTaskId(), static_cast<uint8_t>(g));
}

void QZ_NodeWantedIntro::afterChooseGer(uint64_t gerId) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerId);
    if (!ger) return;
    uint16_t kind = ger->getGerTypeID();
    std::vector<uint16_t> kinds = requiredKinds();
    size_t place = 0;
    // No break, so if a kind is listed twice the later place is used.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind) place = i;
    if (place < static_cast<size_t>(kPlaces) && m_pNodeGer[place]) {
        m_pNodeGer[place]->removeAllChildrenWithCleanup(true);
        if (QZ_NodeWantedGerIcon* icon = QZ_NodeWantedGerIcon::create(gerId)) {
            icon->setMenuTouch(true);
            m_pNodeGer[place]->addChild(icon);
        }
    }
    // Leaving out generals of the same kind makes the new one replace its predecessor, which keeps
    // one general per kind. The new one goes to the end, so m_chosen follows the order of
    // choosing, not the order of the places.
    std::vector<GerData*> chosen;
    for (GerData* g : m_chosen)
        if (g->getGerTypeID() != kind) chosen.push_back(g);
    chosen.push_back(ger);
    choose(std::move(chosen));
    // Must follow choose(), since ready() checks m_chosen.
    bool isReady = ready();
    if (m_pItemBegin) m_pItemBegin->setEnabled(isReady);
    if (isReady) askPreview(true);
}

// One-key: per required kind the first owned general of that kind that works on no task and is
// not in the line-up; nothing when some kind has none. Its grade has no upper cut.
void QZ_NodeWantedIntro::onOneKeyClick(engine::Ref*, unsigned int) {
    // Collected in a local list, so the early return below leaves the earlier line-up, its icons
    // and the button as they were.
    std::vector<GerData*> chosen;
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (uint16_t kind : requiredKinds()) {
        GerData* free = nullptr;
        if (owned)
            for (engine::Ref* o : *owned) {
                auto* g = static_cast<GerData*>(o);
                if (g->getGerTypeID() == kind && !wanted()->checkGerIsWorking(g->getGerID()) && !team->checkInTeam(g)) {
                    free = g;
                    break;
                }
            }
        if (!free) return;
        chosen.push_back(free);
    }
    choose(std::move(chosen));
    clearPlaces(m_pNodeGer, nullptr, kPlaces);
    // Here m_chosen was built in the order of the required kinds, so index i is also the place.
    for (size_t i = 0; i < m_chosen.size() && i < static_cast<size_t>(kPlaces); ++i)
        if (m_pNodeGer[i])
            if (QZ_NodeWantedGerIcon* icon = QZ_NodeWantedGerIcon::create(static_cast<uint64_t>(m_chosen[i]->getGerID()))) {
                icon->setMenuTouch(true);
                m_pNodeGer[i]->addChild(icon);
            }
    if (!ready()) return;
    if (m_pItemBegin) m_pItemBegin->setEnabled(true);
    askPreview(false);
}

void QZ_NodeWantedIntro::onBeginClick(engine::Ref*, unsigned int) {
    // The popup stays open after sending; it closes when the start reply arrives.
    if (m_task) wanted()->cs_rewardTask_start(m_task->getTaskId(), m_double, m_chosen);
}

void QZ_NodeWantedIntro::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_NodeWantedIntro::onLockClick(engine::Ref*) {
    // Changes only local state. The server learns of the choice when onBeginClick() sends
    // m_double.
    m_double = !m_double;
    showToggle();
}

void QZ_NodeWantedIntro::showToggle() {
    if (m_pSpriteChose) m_pSpriteChose->setVisible(m_double);
    if (m_pSpriteUnchose) m_pSpriteUnchose->setVisible(!m_double);
}

void QZ_NodeWantedIntro::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Prompts are cleared for each reply that could be opened, before its number is looked at.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case WantedIds::kInfoReply:
        case WantedIds::kStartReply:
            // Without a parent there is no layer to pop, and the reply is ignored.
            if (getParent()) popLayer(false);
            return;
        case WantedIds::kViewRewardReply: onPreviewReply(r); return;
        default: return;
    }
}

// 17613: u8 result; 1: u16 n reward blocks (five u32 amounts as 21100, 21103, 21104, 21101, 21102,
// u16 n items {u16 id, u8, u8, u16 number}, u16 n generals {u16, u16, u16 id} of number 1). The
// first three rewards are shown as items.
void QZ_NodeWantedIntro::onPreviewReply(ReplyReader& r) {
    uint8_t result = 0;
    // A failed result returns before anything is cleared, so the previous preview stays visible.
    if (!r.u8(result) || result != 1) return;
    engine::Array* rewards = engine::Array::create();
    for (auto list = r.entries(r.get<uint16_t>(), QZ_RewardData::kEmptyBlockBytes); list.next();) {
        QZ_RewardData block;
        block.read(r);
        // A block that was cut short is not converted, but the complete blocks before it are still
        // shown.
        if (r.failed()) break;
        block.convert2TemplateValueArray(rewards);
    }
    // Cleared first, so that a shorter reward list does not leave icons or names of the previous
    // preview behind.
    clearPlaces(m_pIcon, m_pName, kRowRewards);
    WantedText::showRewards(rewards, m_pIcon, m_pName, kRowRewards);
}
