/*
 * Shows one day's reward of the returning-player list and lets the player collect it. init copies
 * the entry, reads the layout, whose callbacks fill the member pointers, then fills the reward
 * slots once and sets the button and texts. onResetWnd works these out again from the shared
 * QZ_OldUserReturnData whenever it is called, while a press sends the request and disables the
 * button at once.
 */
#include "Game/Activity/QZ_UnitOldUserReturn.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_LayerOldUserReturn.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

using namespace OldUserReturnIds;

QZ_UnitOldUserReturn* QZ_UnitOldUserReturn::create(const QZ_OldUserReturnRewardData& entry, int index) {
    auto* row = new QZ_UnitOldUserReturn();
    return engine::autoreleasedIfInit(row, row->init(entry, index));
}

QZ_UnitOldUserReturn::~QZ_UnitOldUserReturn() {
    engine::safeRelease(m_pMutilCollect);
    engine::safeRelease(m_pCancollect);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pMoney);
    engine::safeRelease(m_pCollectBt);
}

// The quoted names must match the member names in the layout. A member added here also needs its
// release in the destructor.
bool QZ_UnitOldUserReturn::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMutilCollect", engine::LabelTTF*, m_pMutilCollect);
    QZ_BIND_MEMBER("m_pCancollect", engine::LabelTTF*, m_pCancollect);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pMoney%d", engine::LabelTTF*, m_pMoney, 0);
    QZ_BIND_MEMBER("m_pCollectBt", engine::MenuItemImage*, m_pCollectBt);
    return false;
}

engine::SEL_MenuHandler QZ_UnitOldUserReturn::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onClickCollect", QZ_UnitOldUserReturn::onClickCollect);
    return nullptr;
}

engine::SEL_ControlHandler QZ_UnitOldUserReturn::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_UnitOldUserReturn::init(const QZ_OldUserReturnRewardData& entry, int index) {
    if (!QZ_LayerWindow::init()) return false;
    // The entry is copied because the row needs the reward id after init has returned: onResetWnd
    // looks it up and a press sends it.
    m_rewardID = entry.rewardID;
    m_reward = entry.reward;
    m_index = index;
    // Has to come before the next two calls, which write to the nodes it binds. A node the layout
    // lacks stays null, hence the checks before each use.
    QZ_LayoutFile::readInto(this, kRowLayout, this);
    fillSlots();
    onResetWnd();
    return true;
}

// The first three reward values, by slot: an item or a general with "name*number".
void QZ_UnitOldUserReturn::fillSlots() {
    // Every slot starts hidden, so those without a reward stay out of sight. Icons are added
    // further down and old ones are not removed, so a second call would lay new icons over the
    // first.
    for (int i = 0; i < kSlots; ++i) {
        if (m_pIcon[i]) m_pIcon[i]->setVisible(false);
        if (m_pMoney[i]) {
            m_pMoney[i]->setVisible(false);
            m_pMoney[i]->setFontSize(kFontSize);
        }
    }
    engine::Array* values = engine::Array::create();
    m_reward.convert2TemplateValueArray(values);
    // With five values and three slots the first three are shown; with two values the third slot
    // stays hidden.
    const unsigned shown = std::min<unsigned>(values->count(), kSlots);
    for (unsigned i = 0; i < shown; ++i) {
        auto* value = static_cast<RewardTempleteValue*>(values->objectAtIndex(i));
        engine::Node* icon = nullptr;
        std::string name;
        bool known = true;
        if (value->getType() == QZ_RewardData::kTypeItem) {
            icon = QZ_NodeItem::create(static_cast<uint16_t>(value->getValueID()));
            if (const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(value->getValueID()))
                name = t->getItemName();
        } else if (value->getType() == QZ_RewardData::kTypeGer) {
            icon = QZ_NodeGer::create(value->getValueID(), 0, 0);
            if (const GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(value->getValueID()))
                name = t->getGerName();
        } else {
            engine::log("unkown type:%d, valueID:%d", int(value->getType()), int(value->getValueID()));
            known = false;
        }
        // An unknown kind still uses up its place: if the second of three values is unknown, slots
        // 0 and 2 are filled and slot 1 stays hidden.
        if (!known) continue;
        if (icon && m_pIcon[i]) {
            m_pIcon[i]->addChild(icon);
            m_pIcon[i]->setVisible(true);
        }
        if (m_pMoney[i]) {
            // Without a template there is no name, and the label stays empty instead of showing a
            // bare "*5".
            m_pMoney[i]->setString(name.empty() ? std::string() : QZ_Format::fill("%s*%u", name.c_str(), value->getNumber()));
            m_pMoney[i]->setVisible(true);
        }
    }
}

void QZ_UnitOldUserReturn::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_OldUserReturnData* data = QZ_OldUserReturnData::getInstance();
    const std::vector<uint8_t>& taken = data->getReceived();
    const bool received = std::find(taken.begin(), taken.end(), m_rewardID) != taken.end();
    // m_index is the day the row stands for. A row for day 3 stays disabled at a day count of 2
    // and can be pressed from 3 on, until its id is in the received list.
    if (m_pCollectBt) m_pCollectBt->setEnabled(!received && data->getBackDayCnt() >= m_index);
    // Shows 1/1 while the reward is not taken, even if its day has not come yet, and 0/1
    // afterwards.
    if (m_pCancollect) m_pCancollect->setString(QZ_Format::fill("%d/1", received ? 0 : 1));
    if (m_pMutilCollect) m_pMutilCollect->setString(QZ_Format::fillKey(kDayText, m_index));
}

void QZ_UnitOldUserReturn::onClickCollect(engine::Ref*) { onGetItem(); }

void QZ_UnitOldUserReturn::onGetItem() {
    QZ_LayerOldUserReturn::m_lastGetItem = m_rewardID;
    QZ_OldUserReturnData::getInstance()->cs_iback_get_reward(m_rewardID);
    // Keeps a second press from sending the request again. The received list is not touched here,
    // so the next onResetWnd decides from the shared data whether the button stays disabled.
    if (m_pCollectBt) m_pCollectBt->setEnabled(false);
}
