/*
 * Adds up the rewards of several fights and shows them in one result panel with a commit button.
 * init takes the fights, countReward merges them into an item list, a general list and the coin
 * and experience totals, and the number of entries picks the small or large layout. initWindow
 * then fills the slots: items first, then generals, then coins. The commit button runs the
 * callback given by setCallBack and removes the panel.
 */
#include "Game/Campaign/QZ_NodeNewSweep.h"

#include "Common/QZ_Format.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Fight/FightRecord.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace CampaignIds;
using CampaignText::setText;
using CampaignText::show;

namespace {
constexpr uint16_t kCoinID = 21100;

// Adds n to the value of that id in the list, or appends one.
void addTo(engine::Array* list, uint8_t type, uint16_t id, uint32_t n) {
    // Entries are matched by ID alone and the type is used only for a new one, so items and
    // generals need separate lists to keep equal IDs apart.
    for (engine::Ref* o : *list) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        if (v->getValueID() == id) {
            // Summed in 64 bits and capped: 4294967290 plus 10 is stored as 4294967295 instead of
            // wrapping to 4.
            uint64_t sum = static_cast<uint64_t>(v->getNumber()) + n;
            v->setNumber(sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum));
            return;
        }
    }
    list->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(n));
}
}  // namespace

QZ_NodeNewSweep::QZ_NodeNewSweep() : m_items(engine::Array::create()), m_gers(engine::Array::create()) {
    // Array::create returns an autoreleased object, so the lists are retained to last as long as
    // the panel.
    m_items->retain();
    m_gers->retain();
}

QZ_NodeNewSweep* QZ_NodeNewSweep::create(p_reward* fights, uint16_t count, uint32_t bonus) {
    auto* panel = new QZ_NodeNewSweep();
    return engine::autoreleasedIfInit(panel, panel->init(fights, count, bonus));
}

QZ_NodeNewSweep::~QZ_NodeNewSweep() {
    deleteFightRewards(m_fights, m_count);
    m_items->release();
    m_gers->release();
    engine::safeRelease(m_pLabelExp);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_NodeNewSweep::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelExp", engine::LabelTTF*, m_pLabelExp);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::Node*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeNewSweep::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeNewSweep::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_NodeNewSweep::onCommitClicked);
    return nullptr;
}

// The panel owns the fights from here on, also when init fails.
bool QZ_NodeNewSweep::init(p_reward* fights, uint16_t count, uint32_t bonus) {
    // Stored before anything can fail, so the destructor frees the fights on each path.
    m_fights = fights;
    // A null list forces the count to 0, which keeps countReward from reading it.
    m_count = fights ? count : 0;
    m_bonus = bonus;
    if (!QZ_LayerWindow::init()) return false;
    countReward();
    // The extra entry is the coins, which are shown even when they are 0.
    m_entries = m_items->count() + m_gers->count() + 1;
    m_layout = m_entries > static_cast<unsigned>(kSmallSlots) ? kSweepLargeLayout : kSweepSmallLayout;
    // The layout depends on the entry count, so the rewards are counted before it is read, and the
    // slots are filled after.
    QZ_LayoutFile::readInto(this, m_layout, this);
    initWindow();
    return true;
}

void QZ_NodeNewSweep::countReward() {
    m_items->removeAllObjects();
    m_gers->removeAllObjects();
    m_coins = 0;
    m_exp = 0;
    for (unsigned i = 0; i < m_count; ++i) {
        const p_reward& fight = m_fights[i];
        m_coins += fight.coin;
        m_exp += fight.roleExp;
        for (const p_reward_unit* u = fight.rewardList; u; u = u->next) {
            // A positive number is an item count; anything else marks one general. Two units of 3
            // for one item give 6, two units of 0 for one general give 2.
            if (u->num > 0) addTo(m_items, 1, u->typeID, static_cast<uint32_t>(u->num));
            else addTo(m_gers, 2, u->typeID, 1);
        }
    }
}

void QZ_NodeNewSweep::fillSlot(int slot, engine::Node* icon, const std::string& name) {
    show(m_pIcon[slot], true);
    show(m_pName[slot], true);
    if (m_pIcon[slot] && icon) m_pIcon[slot]->addChild(icon);
    setText(m_pName[slot], name);
}

void QZ_NodeNewSweep::initWindow() {
    // The same test as in init, so the slot count matches the layout that was read.
    int slots = m_entries > static_cast<unsigned>(kSmallSlots) ? kSlots : kSmallSlots;
    for (int i = 0; i < slots; ++i) {
        // Hides each slot first; fillSlot shows the used ones again, so spare slots stay hidden.
        show(m_pIcon[i], false);
        show(m_pName[i], false);
    }
    int slot = 0;
    ItemManager* items = ItemManager::getInstance();
    for (engine::Ref* o : *m_items) {
        // The last slot is kept for the coins: with 4 slots, at most 3 hold items and generals,
        // and further entries are left out.
        if (slot >= slots - 1) break;
        auto* v = static_cast<RewardTempleteValue*>(o);
        fillSlot(slot++, QZ_NodeItem::create(v->getValueID()),
                 QZ_Format::fill("%s*%d", items->getItemNameByTid(v->getValueID()), v->getNumber()));
    }
    for (engine::Ref* o : *m_gers) {
        if (slot >= slots - 1) break;
        auto* v = static_cast<RewardTempleteValue*>(o);
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID());
        fillSlot(slot++, QZ_NodeGer::create(v->getValueID(), 0, 0),
                 QZ_Format::fill("%s*%d", t ? t->getGerName() : " ", v->getNumber()));
    }
    // Takes the next free slot, which the limits above guarantee to exist.
    fillSlot(slot, QZ_NodeItem::create(kCoinID), QZ_Format::fill("%s*%d", items->getItemNameByTid(kCoinID), m_coins));
    if (m_pLabelExp)
        m_pLabelExp->setString(
            QZ_Format::fillKey("60000260", static_cast<int64_t>(m_exp) - static_cast<int64_t>(m_bonus), m_bonus));
}

void QZ_NodeNewSweep::setCallBack(engine::Ref* target, engine::SEL_CallFunc operation) {
    // Holds one callback; a later call replaces the former one.
    m_target = target;
    m_operation = operation;
}

void QZ_NodeNewSweep::onCommitClicked(engine::Ref*, unsigned int) {
    // The callback may drop the last reference to this panel, so it is kept alive until the
    // removal below is done.
    engine::RetainScope keep(this);
    // A null target or operation skips the callback, yet the panel still closes.
    if (engine::Ref* target = m_target.get())
        if (m_operation) (target->*m_operation)();
    removeFromParentAndCleanup(true);
}
