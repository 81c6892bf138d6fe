/*
 * Draws the kingdom war screen from what QZ_QZWarData holds and moves the player on as the war
 * stage changes. The constructor registers for the replies, init() reads the layout and draws
 * once, and a one-second timer refreshes the countdown of the current stage. Data replies only
 * mark the window dirty, and onResetWnd() then picks the node group that belongs to the stage. A
 * stage push goes through onStageChange(), which asks the server for what the new stage needs or
 * leaves for the home screen. The screen keeps little state of its own: the selected tab, the tab
 * frames and the nodes bound from the layout.
 */
#include "Game/CityWar/QZ_LayerQZWarSignUp.h"

#include <algorithm>
#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
// The constructor and the destructor both walk this list, so registration and removal stay in
// step. A number added here also needs a case in onServerMsgRecv(), or its reply falls into the
// default and does nothing.
const uint16_t kReplies[] = {QZWarMsg::kInfoReply, QZWarMsg::kSignUpFieldReply, QZWarMsg::kSignUpReply,
                             QZWarMsg::kBalanceReply, QZWarMsg::kBattleFieldReply, QZWarMsg::kStagePush};
constexpr float kEntryWait = 15.0f;
// Seconds between two requests to enter the battle field, used when the stage push for stage 3
// arrives while this screen is open.
constexpr float kRetry = 3.0f;

QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
// A member stays null when the layout has no node of its name. This helper and show() skip such
// members, so onResetWnd() and updateTime() can name each label and group without a check of their
// own.
void setLabel(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerQZWarSignUp* QZ_LayerQZWarSignUp::create() {
    auto* screen = new QZ_LayerQZWarSignUp();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registration happens here and not in init(), so the destructor has matching entries to remove
// even when init() returned false early.
QZ_LayerQZWarSignUp::QZ_LayerQZWarSignUp() {
    war();  // the manager stores a reply before the screen reads it
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerQZWarSignUp::onServerMsgRecv),
                                                             this);
}

QZ_LayerQZWarSignUp::~QZ_LayerQZWarSignUp() {
    // Both checks come before getInstance(), so a screen destroyed after the network side has gone
    // does not reach for the manager. While the manager exists the entries must go, since each
    // holds a bare pointer to this screen.
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    for (int i = 0; i < 3; ++i) {
        engine::safeRelease(m_tabNormal[i]);
        engine::safeRelease(m_tabSelected[i]);
        engine::safeRelease(m_pTab[i]);
    }
    // The wrappers bind the loop variable to the members themselves and not to copies of the
    // pointers, so safeRelease() works on the fields of this object. A new retained member has to
    // be added to one of these lists.
    for (engine::Node*& n : {std::ref(m_pNodeSignUp), std::ref(m_pNodeBattle), std::ref(m_pNodeResult),
                             std::ref(m_pNodePreSign), std::ref(m_pNodePreSigned)})
        engine::safeRelease(n);
    engine::safeRelease(m_pMenuItemSign);
    for (engine::LabelTTF*& l : {std::ref(m_pSignedNum), std::ref(m_pSignEndTime), std::ref(m_pBattleEndTime),
                                 std::ref(m_pKingdom), std::ref(m_pExploreNum), std::ref(m_pPlayerNum),
                                 std::ref(m_pScore), std::ref(m_pReward), std::ref(m_pResultEndTime)})
        engine::safeRelease(l);
}

bool QZ_LayerQZWarSignUp::init() {
    if (!QZ_LayerWindow::init()) return false;
    // This fills the m_p members through onAssignCCBMemberVariable(), so it has to come before the
    // tab loop and the first onResetWnd(), which both use them.
    QZ_LayoutFile::readInto(this, kLayout, this);
    m_tab = 0;
    for (int i = 0; i < 3; ++i) {
        if (!m_pTab[i]) continue;
        // Both looks of a tab are taken from the untouched layout. onResetWnd() later puts one of
        // these frames on the button, so after the first draw of stage 4 the normal image may
        // already be the selected look. The frames are retained and given back in the destructor.
        m_tabNormal[i] = QZWarKit::keptFrame(m_pTab[i]->getNormalImage());
        m_tabSelected[i] = QZWarKit::keptFrame(m_pTab[i]->getSelectedImage());
    }
    onResetWnd();
    schedule(schedule_selector(QZ_LayerQZWarSignUp::updateTime), 1.0f);
    return true;
}

// Called with the name of a layout node. The base window gets its chance first, then the names of
// this screen; a name nobody takes ends in false. The strings must match the layout, otherwise the
// member stays null and its part of the screen is silently skipped.
bool QZ_LayerQZWarSignUp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSignUp", engine::Node*, m_pNodeSignUp);
    QZ_BIND_MEMBER("m_pNodeBattle", engine::Node*, m_pNodeBattle);
    QZ_BIND_MEMBER("m_pNodeResult", engine::Node*, m_pNodeResult);
    QZ_BIND_MEMBER("m_pMenuItemSign", engine::MenuItem*, m_pMenuItemSign);
    QZ_BIND_MEMBER("m_pNodePreSign", engine::Node*, m_pNodePreSign);
    QZ_BIND_MEMBER("m_pNodePreSigned", engine::Node*, m_pNodePreSigned);
    QZ_BIND_MEMBER("m_pSignedNum", engine::LabelTTF*, m_pSignedNum);
    QZ_BIND_MEMBER("m_pSignEndTime", engine::LabelTTF*, m_pSignEndTime);
    QZ_BIND_MEMBER("m_pBattleEndTime", engine::LabelTTF*, m_pBattleEndTime);
    QZ_BIND_MEMBER_ARRAY("m_pTab%d", engine::MenuItemSprite*, m_pTab, 1);
    QZ_BIND_MEMBER("m_pKingdom", engine::LabelTTF*, m_pKingdom);
    QZ_BIND_MEMBER("m_pExploreNum", engine::LabelTTF*, m_pExploreNum);
    QZ_BIND_MEMBER("m_pPlayerNum", engine::LabelTTF*, m_pPlayerNum);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pReward", engine::LabelTTF*, m_pReward);
    QZ_BIND_MEMBER("m_pResultEndTime", engine::LabelTTF*, m_pResultEndTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarSignUp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onSignClick", QZ_LayerQZWarSignUp::onSignClick);
    QZ_BIND_MENU("onTopClick1", QZ_LayerQZWarSignUp::onTopClick1);
    QZ_BIND_MENU("onTopClick2", QZ_LayerQZWarSignUp::onTopClick2);
    QZ_BIND_MENU("onTopClick3", QZ_LayerQZWarSignUp::onTopClick3);
    QZ_BIND_MENU("onCloseClick", QZ_LayerQZWarSignUp::onCloseClick);
    return nullptr;
}

// The buttons of this screen are menu items, resolved in the method above, so there is no control
// handler to offer.
engine::SEL_ControlHandler QZ_LayerQZWarSignUp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

std::string QZ_LayerQZWarSignUp::timeLeft(uint32_t end) { return QZWarKit::timeLeft(end); }

void QZ_LayerQZWarSignUp::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_QZWarData* data = war();
    uint8_t stage = data->getCurStage();
    engine::log("QZ_LayerQZWarSignUp::onResetWnd cur_stage=(%d) ", stage);
    // All three groups are hidden first and the switch shows at most one again, so nothing of the
    // previous stage remains. In a stage without a case the screen shows none of them.
    show(m_pNodeSignUp, false);
    show(m_pNodeBattle, false);
    show(m_pNodeResult, false);
    bool signedUp = data->getIsSignUp() != 0;
    switch (stage) {
        case 1:
        case 2:
            show(m_pNodeSignUp, true);
            // Stage 2 shares the sign-up group but takes no more entries, so the button works only
            // in stage 1 and only for a player who has not signed up yet.
            if (m_pMenuItemSign) m_pMenuItemSign->setEnabled(stage == 1 && !signedUp);
            show(m_pNodePreSign, !signedUp);
            show(m_pNodePreSigned, signedUp);
            setLabel(m_pSignedNum, QZ_TextMgr::getText("70000173") + ":" + std::to_string(data->getCurSignUp()) + "/" +
                                       std::to_string(data->getMaxSignUp()));
            // The count is written, for example 12/100 after the caption, but the label is kept
            // hidden.
            show(m_pSignedNum, false);
            break;
        case 3:
            // A signed-up player is sent on to the battle field, while the others see the waiting
            // group. The request goes out from the scheduler and not from here, because init()
            // also calls this method while the screen is still being built.
            if (signedUp) scheduleOnce(schedule_selector(QZ_LayerQZWarSignUp::gotoBattleField), 0);
            else show(m_pNodeBattle, true);
            break;
        case 4: {
            show(m_pNodeResult, true);
            // Only the tab at m_tab gets its selected frame. With m_tab at 1, the second button is
            // highlighted and the first and third return to their normal frames.
            for (int i = 0; i < 3; ++i) QZWarKit::showFrame(m_pTab[i], i == m_tab ? m_tabSelected[i] : m_tabNormal[i]);
            const auto& balance = data->getBalance();
            // The balance is keyed from 1 and the tabs count from 0, so the third tab, m_tab 2,
            // looks up key 3. Without a record for that key the labels are left as they are.
            auto it = balance.find(static_cast<uint8_t>(m_tab + 1));
            if (it != balance.end()) {
                const p_alliance_info& a = it->second;
                setLabel(m_pKingdom, QZ_QZWarData::getKingdomString(a.alliance));
                setLabel(m_pExploreNum, std::to_string(a.explore_count));
                setLabel(m_pPlayerNum, std::to_string(a.member_count));
                setLabel(m_pScore, std::to_string(a.alliance_point));
                setLabel(m_pReward, Util::getRewardStrings(a.getReward()));
            }
            break;
        }
        case 5: closeLater(); break;
        default: break;
    }
    // Fills the countdown at once; otherwise it would stay blank or old until the next tick of the
    // one-second timer.
    updateTime(0);
}

// Runs each second and after each redraw. The time left is worked out anew from the stored end
// time, not counted down, so a late or missed tick causes no drift. Stages 1 and 2 write the same
// label with different captions.
void QZ_LayerQZWarSignUp::updateTime(float) {
    QZ_QZWarData* data = war();
    std::string left = timeLeft(data->getStageEndTime());
    switch (data->getCurStage()) {
        case 1: setLabel(m_pSignEndTime, QZ_TextMgr::getText("70000174") + "：" + left); break;
        case 2: setLabel(m_pSignEndTime, QZ_TextMgr::getText("70000175") + "：" + left); break;
        case 3: setLabel(m_pBattleEndTime, left); break;
        case 4: setLabel(m_pResultEndTime, left); break;
        default: break;
    }
}

void QZ_LayerQZWarSignUp::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        case QZWarMsg::kSignUpReply:
            // Takes away the wait message that onSignClick() put up. The result is not read here;
            // the redraw shows the outcome through getIsSignUp().
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            dirty();
            break;
        case QZWarMsg::kInfoReply:
        case QZWarMsg::kSignUpFieldReply:
        case QZWarMsg::kBalanceReply: dirty(); break;
        case QZWarMsg::kBattleFieldReply: {
            uint8_t result = 0;
            // Only a result of 1 opens the map. With another value, or a reply too short to read,
            // the player stays here, and a running retry timer asks again.
            if (buffer->ReadUINT8(result) && result == 1)
                if (QZ_SceneMain* main = QZ_SceneMain::getRunning())
                    main->enterLayer(QZWarMsg::kMainGroup, QZWarMsg::kScreenMap, false);
            break;
        }
        case QZWarMsg::kStagePush: onStageChange(); break;
        default: break;
    }
}

// The push has been stored by the manager (registered first).
void QZ_LayerQZWarSignUp::onStageChange() {
    // Stages 1 and 4 only send a request here; the redraw follows when its reply reaches
    // onServerMsgRecv(). Stage 5, stage 6 and unknown stages go to the home screen, the first two
    // with a message.
    QZ_QZWarData* data = war();
    switch (data->getCurStage()) {
        case 1: data->cs_alliance_enter_signUpField(); break;
        case 2: break;
        case 3:
            if (data->getIsSignUp())
                schedule(schedule_selector(QZ_LayerQZWarSignUp::delayEnterBattleFiled), kRetry);
            break;
        case 4: data->cs_alliance_balance(); break;
        case 5:
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000290").c_str());
            onCloseClick(nullptr);
            break;
        case 6:
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000206").c_str());
            onCloseClick(nullptr);
            break;
        default: onCloseClick(nullptr); break;
    }
}

void QZ_LayerQZWarSignUp::onSignClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int limit = role->getQZWarVipLimit();
    // The limit itself is enough: with a limit of 3, level 3 signs up and level 2 gets the dialog.
    // The cast keeps the comparison signed, as the limit is an int.
    if (static_cast<int>(role->getVipLevel()) >= limit) {
        // Shown before the request is sent, so that the reply handler has it to remove. The time
        // passed along bounds the wait should no reply come.
        QZ_Message::sharedQZ_Message()->showMessage("", kEntryWait);
        war()->cs_alliance_signUp();
        return;
    }
    std::string body = QZ_Format::fillKey("70000205", limit);
    // The dialog names the needed level, filled into the text, and hands over the role object with
    // goCharge as the callback, so confirming does not come back to this screen.
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000208").c_str(), body.c_str(),
                                                QZ_TextMgr::getText("30000154").c_str(),
                                                QZ_TextMgr::getText("30000155").c_str(), role,
                                                menu_selector(QZ_RoleData::goCharge), nullptr);
}

// No request is sent on a tab change, because the balance of all ranks is already stored; the
// redraw reads the record of the new tab.
void QZ_LayerQZWarSignUp::selectTab(int tab) {
    m_tab = tab;
    dirty();
}
void QZ_LayerQZWarSignUp::onTopClick1(engine::Ref*) { selectTab(0); }
void QZ_LayerQZWarSignUp::onTopClick2(engine::Ref*) { selectTab(1); }
void QZ_LayerQZWarSignUp::onTopClick3(engine::Ref*) { selectTab(2); }

void QZ_LayerQZWarSignUp::onCloseClick(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
}

// Puts the close off to the scheduler. onResetWnd() can run inside init(), and switching layers
// there would replace a screen that is not finished yet.
void QZ_LayerQZWarSignUp::closeLater() { scheduleOnce(schedule_selector(QZ_LayerQZWarSignUp::closeNow), 0); }
void QZ_LayerQZWarSignUp::closeNow(float) { onCloseClick(nullptr); }

void QZ_LayerQZWarSignUp::gotoBattleField(float) { war()->cs_alliance_enter_battleField(); }
void QZ_LayerQZWarSignUp::delayEnterBattleFiled(float) { gotoBattleField(); }
