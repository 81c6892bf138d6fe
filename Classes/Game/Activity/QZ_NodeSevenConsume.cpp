/*
 * Draws one spending task in a cell and turns its button clicks into a recharge or a claim
 * request. The layout read in init binds the nodes, onResetWnd gives them sample content, and
 * setData then replaces that with a real task. setData also keeps the day index and the task,
 * which a later claim click sends to the manager. The cell does not mark a task as claimed itself:
 * the claimed button appears when setData gets a task with received set.
 */
#include "Game/Activity/QZ_NodeSevenConsume.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_LayerSevenConsume.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/QualityColour.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace SevenConsumeIds;
namespace T = SevenConsumeText;

namespace {
std::string text(const std::string& key) { return QZ_TextMgr::getText(key); }
// Text keys that follow one another are reached by number: a first key of "100" with offset 3
// gives "103". The first key must be numeric, since std::stoi throws otherwise, and leading zeros
// would be lost.
std::string keyAt(const char* first, int offset) { return std::to_string(std::stoi(first) + offset); }
// Layout nodes may be absent, so a null node is skipped here rather than at each call.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_NodeSevenConsume::~QZ_NodeSevenConsume() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pBg);
    engine::safeRelease(m_pTitleText);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIconSample);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemName);
    engine::safeRelease(m_pButtonRecharge);
    engine::safeRelease(m_pButtonGetReward);
    engine::safeRelease(m_pButtonRewardAlreadyGet);
}

bool QZ_NodeSevenConsume::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pBg", engine::Node*, m_pBg);
    QZ_BIND_MEMBER("m_pTitleText", engine::LabelTTF*, m_pTitleText);
    QZ_BIND_MEMBER_ARRAY("m_pItemIconSample%d", engine::Sprite*, m_pItemIconSample, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItemIcon%d", engine::Sprite*, m_pItemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItemName%d", engine::LabelTTF*, m_pItemName, 1);
    QZ_BIND_MEMBER("m_pButtonRecharge", engine::Node*, m_pButtonRecharge);
    QZ_BIND_MEMBER("m_pButtonGetReward", engine::Node*, m_pButtonGetReward);
    QZ_BIND_MEMBER("m_pButtonRewardAlreadyGet", engine::Node*, m_pButtonRewardAlreadyGet);
    return false;
}

engine::SEL_MenuHandler QZ_NodeSevenConsume::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSevenConsume::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("OnRechargeClick", QZ_NodeSevenConsume::OnRechargeClick);
    QZ_BIND_CONTROL("OnGetRewardClick", QZ_NodeSevenConsume::OnGetRewardClick);
    return nullptr;
}

bool QZ_NodeSevenConsume::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kCellLayout, this);
    // Keeps the position that the layout gave the size node, for getSizePosition.
    if (m_pNodeSize) m_sizePosition = m_pNodeSize->getPosition();
    // Must follow the layout read: before it the members are null and the reset would touch
    // nothing.
    onResetWnd();
    return true;
}

engine::Size QZ_NodeSevenConsume::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

void QZ_NodeSevenConsume::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    show(m_pNodeSize, true);
    show(m_pBg, true);
    if (m_pTitleText) m_pTitleText->setString(text(T::kSampleTitle));
    for (int i = 0; i < kCellSlots; ++i) {
        // The sample icons belong to this placeholder state only; setData hides them for each
        // slot.
        show(m_pItemIconSample[i], true);
        show(m_pItemIcon[i], true);
        if (m_pItemName[i]) m_pItemName[i]->setString(QZ_Format::fillKey(T::kSampleName, i));
    }
    show(m_pButtonRecharge, true);
    show(m_pButtonGetReward, false);
    show(m_pButtonRewardAlreadyGet, false);
}

// Types 1 to 3 have their own rules, 4 to 16 share a run of consecutive keys, and every other type
// gets the general title.
std::string QZ_NodeSevenConsume::titleOf(const RandomTaskData& t) {
    switch (t.taskType) {
    // The target is passed twice because the text takes it before and after the progress: a target
    // of 100 with 40 reached fills in 100, 40, 100.
    case 1: return QZ_Format::fillKey(T::kTitleSpend, t.target, t.progress, t.target);
    case 2: return text(T::kTitleSpendDays);
    case 3: {
        // Only the low 16 bits of the parameter name the chapter, so 65537 looks up chapter 1. An
        // id without a chapter falls back to a title of its own.
        QZ_ChapterData* chapter =
            QZ_ChapterManager::getInstance()->getChapterDataByID(static_cast<uint16_t>(t.parameter & 0xFFFF));
        return chapter ? QZ_Format::fillKey(T::kTitleChapter, chapter->name.c_str()) : text(T::kTitleNoChapter);
    }
    default: break;
    }
    // Type 4 uses the key kTitleFourth itself and type 16 the key 12 after it. The texts must stay
    // in that order, without gaps, for the arithmetic to hold.
    if (t.taskType >= 4 && t.taskType <= 16)
        return QZ_Format::fill(text(keyAt(T::kTitleFourth, t.taskType - 4)), t.target, t.progress, t.target);
    return text(T::kTitleOther);
}

// May be called again on the same cell, so it first clears what an earlier task left: buttons,
// icons and names.
void QZ_NodeSevenConsume::setData(int dayIndex, int listIndex, const RandomTaskData& task) {
    m_dayIndex = dayIndex;
    m_listIndex = listIndex;
    m_task = task;
    if (m_pTitleText) m_pTitleText->setString(titleOf(task));
    show(m_pButtonRecharge, false);
    show(m_pButtonGetReward, false);
    show(m_pButtonRewardAlreadyGet, false);
    // At most one button shows. Received is tested first, so a finished task that was already
    // claimed does not offer its reward again. An unfinished task gets the recharge button only
    // for type 1; other types show none.
    if (task.received)
        show(m_pButtonRewardAlreadyGet, true);
    else if (task.isDone())
        show(m_pButtonGetReward, true);
    else if (task.taskType == 1)
        show(m_pButtonRecharge, true);
    // Slots without a reward stay blank, and rewards past kCellSlots are not drawn.
    for (int i = 0; i < kCellSlots; ++i) {
        engine::Sprite* icon = m_pItemIcon[i];
        engine::LabelTTF* name = m_pItemName[i];
        show(m_pItemIconSample[i], false);
        show(icon, false);
        if (name) name->setString("");
        if (size_t(i) >= task.rewards.size()) {
            engine::log("item null at %d", i);
            continue;
        }
        const RewardValue& r = task.rewards[i];
        const RewardLook look = lookOf(r);
        // The slot stays hidden for an unsupported type. An icon node from an earlier task may
        // still hang under the sprite, but it is hidden along with it.
        if (!look.known) {
            engine::log("unkown type:%d, valueID:%d", int(r.type), int(r.typeID));
            continue;
        }
        const std::string& label = look.name;
        const int star = look.star;
        engine::Node* node = look.node;
        if (icon) {
            icon->setVisible(true);
            // The tag finds the icon added by the previous call; without the removal, icons would
            // pile up in a reused cell.
            if (engine::Node* old = icon->getChildByTag(kCellIconTag)) old->removeFromParentAndCleanup(true);
            if (node) {
                const engine::Size s = icon->getContentSize();
                // The middle of the sprite's content box: a box of 80 by 60 puts the icon at (40,
                // 30).
                node->setPosition(engine::Point(s.width / 2, s.height / 2));
                icon->addChild(node, 0, kCellIconTag);
            }
        }
        if (name) {
            // Name and number are joined with nothing between them, so any separator has to come
            // from the name.
            name->setString(QZ_Format::fill("%s%u", label.c_str(), r.number));
            engine::Color3B colour;
            // A star of -1 means no template was found; the label then keeps the colour it has.
            if (star >= 0 && QualityColour::of(star, colour)) name->setColor(colour);
        }
    }
}

// Whether a reward is known depends on its type alone. With a supported type but no template, the
// name is empty and the star is -1, yet the icon is still requested. The caller has to add the
// node to a parent soon, or the autorelease pool frees it.
QZ_NodeSevenConsume::RewardLook QZ_NodeSevenConsume::lookOf(const RewardValue& r) {
    RewardLook look;
    if (r.type == QZ_RewardData::kTypeItem) {
        if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(r.typeID)) {
            look.name = t->getItemName();
            look.star = t->getItemStar();
        }
        look.node = QZ_NodeItem::create(r.typeID);
        look.known = true;
    } else if (r.type == QZ_RewardData::kTypeGer) {
        if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(r.typeID)) {
            look.name = t->getGerName();
            look.star = t->getGerStar();
        }
        look.node = QZ_NodeGer::create(r.typeID, 0, 0);
        look.known = true;
    }
    return look;
}

void QZ_NodeSevenConsume::OnRechargeClick(engine::Ref*, unsigned) {
    engine::log("QZ_NodeSevenConsume::OnRechargeClick");
    QZ_LayerSevenConsume::openCharge();
}

// Runs once, kClickLockSeconds after the click that set the lock.
void QZ_NodeSevenConsume::unlock(float) { m_locked = false; }

void QZ_NodeSevenConsume::OnGetRewardClick(engine::Ref*, unsigned) {
    engine::log("QZ_NodeSevenConsume::OnGetRewardClick");
    if (m_locked) return;
    // The lock is set before the reward layer is checked, so a click cancelled below also blocks
    // further ones until the timer ends.
    m_locked = true;
    scheduleOnce(schedule_selector(QZ_NodeSevenConsume::unlock), kClickLockSeconds);
    if (QZ_SevenConsumeManager::isRewardLayerShow()) {
        engine::log("===QZ_SevenConsumeManager::isRewardLayerShow=== reward cancel");
        return;
    }
    // Sends the day index and the task's own id; the position in the list plays no part.
    QZ_SevenConsumeManager::getInstance()->cs_sevenConsume_reward(m_dayIndex, m_task.taskID);
}
