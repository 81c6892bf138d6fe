/*
 * Asks the server for a quick pass of the climb and turns the answer into a reward popup or a
 * refusal toast. The start button first calls changeLayerStatu on the floor screen, then puts up a
 * message and sends the request. The reply comes back through onServerMsgRecv, which clears the
 * messages and hands the body to onPassResult. On success the rewards go into a
 * QZ_LayerHuarongQuickReward that takes the dialog's place.
 */
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_LayerHuarongQuickReward.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

using namespace EventIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_huarong_quclymessage.ccbi";
constexpr int kClimbTask = 19;
// A reward entry's least size: its type byte.
constexpr uint32_t kRewardEntryBytes = 1;
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

QZ_LayerHuarongQuick* QZ_LayerHuarongQuick::create() {
    auto* dialog = new QZ_LayerHuarongQuick();
    return engine::autoreleasedIfInit(dialog, dialog->init());
}

QZ_LayerHuarongQuick::~QZ_LayerHuarongQuick() {
    // Ends the subscription made in init; otherwise a later reply would be delivered to a
    // destroyed dialog.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(quickLevel);
}

bool QZ_LayerHuarongQuick::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    CampaignWire::listen(this, kClimbQuickPassReply, callfuncND_selector(QZ_LayerHuarongQuick::onServerMsgRecv));
    return true;
}

bool QZ_LayerHuarongQuick::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("quickLevel", engine::LabelTTF*, quickLevel);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHuarongQuick::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerHuarongQuick::onCloseClick);
    QZ_BIND_MENU("onQuickClicked", QZ_LayerHuarongQuick::onQuickClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHuarongQuick::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Keeps the number even when the layout gave no label; floor 12 is shown as "12关".
void QZ_LayerHuarongQuick::setCanReachLevel(uint32_t floor) {
    m_floor = floor;
    if (quickLevel) quickLevel->setString(QZ_Format::fill("%d关", static_cast<int>(floor)));
}

// Looks for the floor screen among the dialog's ancestors, so it has to run while the dialog is
// still attached to it; without such an ancestor it does nothing.
void QZ_LayerHuarongQuick::endBusy() {
    if (auto* floor = engine::findAncestor<QZ_NodeHuaRong>(this)) return floor->changeLayerStatu();
}

void QZ_LayerHuarongQuick::onCloseClick(engine::Ref*) {
    endBusy();
    popLayer(false);
}

void QZ_LayerHuarongQuick::onQuickClicked(engine::Ref*) {
    endBusy();
    messages()->showMessage("", 5.0f);
    // The reply number passed here is the one init listens for, so the two must change together.
    sendEmptyRequest(kClimbQuickPass, kClimbQuickPassReply);
}

void QZ_LayerHuarongQuick::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != kClimbQuickPassReply) return;
    ReplyReader r(buffer);
    // Cleared before the result is handled, so that a refusal toast from onPassResult is not wiped
    // along with the waiting message.
    messages()->removeALLMessage();
    onPassResult(r);
}

// 11376: u8 result (0 passed), u32 floor reached, u32 morale; for 0: u16 n, n rewards (u8 type;
// types 1-7 a u32: 1-5 currencies, 6 item and 7 general as id << 16 | number; another type carries
// nothing), u16 item consumed, u16 its count. Rewards of number 0 are dropped; the consumed count
// is removed whole.
void QZ_LayerHuarongQuick::onPassResult(ReplyReader& r) {
    uint8_t result = 0;
    uint32_t floor = 0, morale = 0;
    if (!r.u8(result)) return;
    r.u32(floor);
    r.u32(morale);
    if (result != 0) {
        static const char* const kRefusals[] = {"当前关卡数已经超过能够扫荡的最高关卡数", "请求失败,活动结束了",
                                                "还没开始闯关", "今天挑战次数没有了", "未知原因",
                                                "上一关卡的翻牌奖励没领"};
        // Result 1 picks the first text and 6 the last; a higher code shows nothing and leaves the
        // dialog open.
        if (result <= 6) messages()->showMessage(kRefusals[result - 1]);
        return;
    }
    QZ_TaskManager::getInstance()->addTime(kClimbTask, 1);
    engine::Array* rewards = engine::Array::create();
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kRewardEntryBytes);
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        // An entry of number 0 still has to be read in full, because the next one starts where it
        // ends.
        RewardTempleteValue* value = ItemManager::read_p_reward_view(r);
        if (value && r.ok() && value->getNumber() != 0) rewards->addObject(value);
    }
    uint16_t itemID = 0, used = 0;
    // The item is taken away only when both fields were read and neither is 0, so a pass that
    // consumed nothing changes nothing.
    if (r.u16(itemID) && r.u16(used) && itemID != 0 && used != 0) ItemManager::getInstance()->removeItemByTypeID(itemID, used);
    engine::log("reveive the data length is %d", static_cast<int>(rewards->count()));
    QZ_LayerHuarongQuickReward* popup = QZ_LayerHuarongQuickReward::create(rewards);
    if (!popup) return;
    engine::log("rewardarray count = %d", static_cast<int>(popup->getMerged()->count()));
    // The texts are set after create because initList clears all messages, and setDungeon may put
    // up the achievement's completion message.
    popup->setMorale(morale);
    popup->setDungeon(floor);
    replaceLayer(popup, false);
}
