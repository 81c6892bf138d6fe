/*
 * Shows achievement records in a two-tab table and carries a claimed reward through to its popup.
 * onResetWnd copies the manager's list for the current tab into m_records, and the table callbacks
 * read only that copy and m_count. A claim takes two replies: the reward reply stores the id in
 * s_claimInFlight and asks for the records, and the info reply turns it into m_lastId and
 * m_lastType, queues the popup and marks the window dirty. The following reset uses those two
 * values to find a successor worth a toast.
 */
#include "Game/Activity/QZ_LayerAchievement.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/AchievementIds.h"
#include "Game/Activity/CounterRowKit.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_NodeAchievementUnit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

using namespace AchievementIds;

// 0 means no claim is waiting. Being static, it is shared by the instances, so whichever handles
// the info reply first settles the claim and clears it.
uint32_t QZ_LayerAchievement::s_claimInFlight = 0;

namespace {
QZ_AchievementManager* manager() { return QZ_AchievementManager::getInstance(); }

// The caller owns one reference to the returned frame; the destructor gives it back. A node that
// is not a sprite yields null.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    engine::safeRetain(frame);
    return frame;
}

void showFrame(engine::MenuItemImage* button, engine::SpriteFrame* frame) {
    if (button && frame) button->setNormalSpriteFrame(frame);
}
}  // namespace

// With m_lastId at 0, a record of id 1 passes the successor's id test before anything was claimed,
// so it is the comparison with kNoClaimType that has to hold the toast back.
QZ_LayerAchievement::QZ_LayerAchievement() : m_records(engine::Array::create()), m_lastType(kNoClaimType) {
    m_records->retain();
}

QZ_LayerAchievement* QZ_LayerAchievement::create() {
    auto* screen = new QZ_LayerAchievement();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Replies are unregistered first, so none can be delivered to a screen that is being torn down.
// The releases balance the retain in the constructor and those in frameOf.
QZ_LayerAchievement::~QZ_LayerAchievement() {
    QZ_Replies::unregisterAll(this);
    m_records->release();
    for (engine::SpriteFrame* f : m_unfinishedFrames) engine::safeRelease(f);
    for (engine::SpriteFrame* f : m_finishedFrames) engine::safeRelease(f);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pScroBg);
    engine::safeRelease(m_pImageUnfinished);
    engine::safeRelease(m_pImageFinished);
    engine::safeRelease(m_pButton);
    engine::safeRelease(m_pCompleteRate);
}

bool QZ_LayerAchievement::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {AchievementMsg::kInfoReply, AchievementMsg::kRewardReply},
                            callfuncND_selector(QZ_LayerAchievement::onServerMsgRecv));
    // Reading the layout fills the m_p members through onAssignCCBMemberVariable, so everything
    // below that uses them has to come after it.
    QZ_LayoutFile::readInto(this, kLayout, this);
    PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScroBg);
    // This row is created only to be measured. The size must be known before the table exists,
    // because cellSizeForTable returns it.
    if (QZ_NodeAchievementUnit* sample = QZ_NodeAchievementUnit::create()) m_cellSize = sample->getCellSize();
    m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    // The frames are taken before the first onResetWnd, since ResetButtonShow overwrites the
    // buttons' normal image and the original could not be read back from it afterwards.
    if (m_pImageUnfinished) {
        m_unfinishedFrames[0] = frameOf(m_pImageUnfinished->getNormalImage());
        m_unfinishedFrames[1] = frameOf(m_pImageUnfinished->getSelectedImage());
    }
    if (m_pImageFinished) {
        m_finishedFrames[0] = frameOf(m_pImageFinished->getNormalImage());
        m_finishedFrames[1] = frameOf(m_pImageFinished->getSelectedImage());
    }
    onResetWnd();
    return true;
}

bool QZ_LayerAchievement::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScroBg", engine::Node*, m_pScroBg);
    QZ_BIND_MEMBER("m_pImageUnfinished", engine::MenuItemImage*, m_pImageUnfinished);
    QZ_BIND_MEMBER("m_pImageFinished", engine::MenuItemImage*, m_pImageFinished);
    QZ_BIND_MEMBER("m_pButton", engine::Node*, m_pButton);
    QZ_BIND_MEMBER("m_pCompleteRate", engine::LabelTTF*, m_pCompleteRate);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAchievement::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerAchievement::onCloseClick);
    QZ_BIND_MENU("OnClickUnfinished", QZ_LayerAchievement::OnClickUnfinished);
    QZ_BIND_MENU("OnClickFinished", QZ_LayerAchievement::OnClickFinished);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAchievement::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The tab's records: the finished ones, or the sorted current ones, among which the successor of
// the last claimed achievement (id + 1, same type, complete) is toasted 0.1 s later while armed.
void QZ_LayerAchievement::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_records->removeAllObjects();
    engine::Array* taken = nullptr;
    if (m_tab == kTabFinished) {
        taken = manager()->getFinishedAchievementArray();
    } else {
        // Sorting works on the manager's own array, so it has to precede the copy into m_records
        // for the rows to appear in that order.
        manager()->SortAchievementArray();
        taken = manager()->getAchievementArray();
        for (engine::Ref* ref : *taken) {
            auto* record = static_cast<QZ_AchievementData*>(ref);
            // After a claim of id 12 only record 13 is considered, and it must also share the
            // claimed type.
            if (record->getAchievementsId() != m_lastId + 1) continue;
            QZ_AchievementTemplete* t = manager()->getTempleteByAchievementID(record->getAchievementsId());
            if (!t || static_cast<int>(t->getAchievementType()) != m_lastType) continue;
            int32_t progress = record->getAchievementCompleteTimes();
            // A rank improves downwards: with a goal of 100, rank 80 is complete and 120 is not.
            // Other types count upwards, so 10 of 10 is complete and 9 is not.
            bool complete = m_lastType == kTypeRank ? progress <= t->getAchievementTimes()
                                                    : progress >= t->getAchievementTimes();
            if (!complete) continue;
            // The delay matters because this method ends by removing all messages, which would
            // wipe a toast shown right here. The armed flag is tested when the action fires, so
            // several resets may queue it and still show one toast.
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kToastDelaySeconds),
                engine::CallFunc::create(this, callfunc_selector(QZ_LayerAchievement::showAchievementCompleteMessage))));
            break;
        }
    }
    if (taken) m_records->addObjectsFromArray(taken);
    // Set before reloadData, which asks numberOfCellsInTableView for it.
    m_count = m_records->count();
    if (m_table) m_table->reloadData();
    ResetButtonShow();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

// The flag is used up by the first call and is set again only by a claim with a single reward.
void QZ_LayerAchievement::showAchievementCompleteMessage() {
    if (!m_toastArmed) return;
    m_toastArmed = false;
    manager()->ShowAchieveCompleteMessage(m_lastId + 1);
}

// Index 0 is the normal look and 1 the selected one. The open tab's button gets its selected frame
// as its normal image, so it stays highlighted without being pressed.
void QZ_LayerAchievement::ResetButtonShow() {
    if (m_tab == kTabUnfinished) {
        showFrame(m_pImageFinished, m_finishedFrames[0]);
        showFrame(m_pImageUnfinished, m_unfinishedFrames[1]);
    } else if (m_tab == kTabFinished) {
        showFrame(m_pImageFinished, m_finishedFrames[1]);
        showFrame(m_pImageUnfinished, m_unfinishedFrames[0]);
    } else {
        engine::log("Achievement button show state error");
    }
}

void QZ_LayerAchievement::switchTab(int tab) {
    if (m_tab == tab) return;
    m_tab = tab;
    onResetWnd();
}

void QZ_LayerAchievement::OnClickUnfinished(engine::Ref*) { switchTab(kTabUnfinished); }

void QZ_LayerAchievement::OnClickFinished(engine::Ref*) { switchTab(kTabFinished); }

void QZ_LayerAchievement::onCloseClick(engine::Ref*) {
    // Only a home screen as parent has its list marked for renewal; under another parent the cast
    // gives null and the layer just closes.
    if (auto* home = dynamic_cast<QZ_LayerHome*>(getLogicParent())) home->dirtyListNode();
    popLayer(false);
}

engine::Size QZ_LayerAchievement::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerAchievement::numberOfCellsInTableView(TableView*) { return m_count; }

// The row is put into the cell before it is filled, so a record without a template leaves the
// cell empty.
TableViewCell* QZ_LayerAchievement::tableCellAtIndex(TableView* table, unsigned idx) {
    auto* record = idx < m_records->count() ? static_cast<QZ_AchievementData*>(m_records->objectAtIndex(idx)) : nullptr;
    QZ_NodeAchievementUnit* row = record ? QZ_NodeAchievementUnit::create() : nullptr;
    TableViewCell* cell = GuildScreenKit::cellWithRow(table, row, m_cellSize);
    if (!row) return cell;
    row->setAchievementData(record);
    // A row without a parent was not kept in the cell, so the finished look is skipped for it.
    if (m_tab == kTabFinished && row->getParent()) row->setFinished();
    return cell;
}

void QZ_LayerAchievement::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_LayerAchievement::pushReward(engine::Ref* popup) {
    if (auto* window = dynamic_cast<QZ_LayerWindow*>(popup)) pushLayer(window, false);
}

// 14904: u32 claimed id. 14902: the records (the manager's); the claim in flight settles here.
void QZ_LayerAchievement::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == AchievementMsg::kRewardReply) {
        ReplyReader r(buffer);
        uint32_t id = 0;
        if (!r.u32(id)) return;
        // Stored before the records are requested, so that the info reply finds it. An id without
        // a template is stored too, but sends no request; the next info reply finds no template
        // for it and merely clears it.
        s_claimInFlight = id;
        if (manager()->getTempleteByAchievementID(id))
            manager()->cs_achievement_info();
        else
            QZ_Message::sharedQZ_Message()->showMessage(kClaimRefused);
        return;
    }
    if (number != AchievementMsg::kInfoReply) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Records that arrive without a claim leave t null, so they only refresh the list and keep the
    // last claimed values.
    QZ_AchievementTemplete* t = s_claimInFlight ? manager()->getTempleteByAchievementID(s_claimInFlight) : nullptr;
    if (t) {
        m_lastType = static_cast<int>(t->getAchievementType());
        m_lastId = s_claimInFlight;
        engine::Array* rewards = t->getRewardArray();
        // One reward gives a popup and arms the toast again. With two or more, neither happens,
        // though m_lastId and m_lastType still move on.
        RewardTempleteValue* only = rewards->count() == 1 ? CounterRowKit::firstReward(rewards) : nullptr;
        if (only) {
            if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(only->getType(), only->getValueID(), only->getNumber()))
                runAction(engine::CallFuncO::create(this, callfuncO_selector(QZ_LayerAchievement::pushReward), popup));
            m_toastArmed = true;
        }
    }
    // Cleared so that a later info reply does not present the same reward again.
    s_claimInFlight = 0;
    // Array and count are emptied together, so the table callbacks agree that there are no rows
    // until the reset fills them from the manager.
    m_records->removeAllObjects();
    m_count = 0;
    dirty();
}
