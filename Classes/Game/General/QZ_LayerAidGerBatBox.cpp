/*
 * Runs the window where a batch of candidate attribute sets is compared and one is kept, re-rolled
 * away or given up. The candidates stay in the line-up data; the window itself remembers the
 * picked row in m_selected, where 0 means no pick and row n stands for candidate n - 1. Clicks
 * change the pick, ask a question or send a request, and onReply takes in the answers. Drawing
 * goes through onResetWnd, which must count the locks before reSetCost prices them, and ends in
 * showRows. The m_canReroll flag left by reSetCost decides whether a later re-roll click gets past
 * its first check.
 */
#include "Game/General/QZ_LayerAidGerBatBox.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/LockCost.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamIds.h"
#include "Game/Team/p_ger_lieu_info.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

constexpr const char* kLayout = "ccbfiles/gui_main_propertyrefresh_01.ccbi";
constexpr const char* kValueFormat = "+%0.1f%%";
constexpr const char* kSpecialText = "10000321";  // the asked general's name
constexpr const char* kCostText = "10000369";     // cost count, item name
constexpr const char* kShortText = "70000301";
constexpr const char* kTitle = "10000316";
constexpr const char* kWarnText = "10000380";
constexpr const char* kRerollCandidatesText = "10000379";
constexpr const char* kPickedText = "10000377";
constexpr const char* kKeepButton = "10000374";
constexpr const char* kRerollButton = "10000383";
constexpr const char* kRerollGoOn = "10000381";
constexpr const char* kRerollStop = "10000382";
constexpr const char* kNoCandidatesText = "10000384";
constexpr const char* kNoPickText = "10000385";
constexpr const char* kGiveUpText = "70000012";
constexpr const char* kGiveUpButton = "10000372";
constexpr const char* kGiveUpCancel = "10000373";
constexpr float kLockWaitSeconds = 60.0f;
constexpr float kWaitSeconds = 15.0f;
constexpr int kBatchFactor = 5;
constexpr unsigned char kBatch = 2;

// Members that the layout does not bind keep their null default, so this and show() let the
// drawing code go on without them.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// The cast turns both a null image and one that is not a sprite into nullptr, and showRows then
// leaves that button's look alone.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

// An empty array is how the rest of this code recognises that no batch is waiting.
engine::Array* candidates() { return QZ_TeamData::getInstance()->getBatRefreshData(); }

// "10000321" with the special's general name in its star colour; attack and HP values in their
// entries' star colours.
void showSet(engine::LabelTTF* special, engine::LabelTTF* attack, engine::LabelTTF* hp, uint16_t specialID,
             uint16_t attackID, uint16_t hpID) {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // A special entry's value is the type ID of a general, unlike attack and HP entries, whose
    // value is the bonus itself. That is why the special needs a second lookup for its name and
    // star.
    if (LiBoxTemlete* box = team->getLiBoxTemleteByID(specialID)) {
        if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(box->getValue())) {
            setText(special, QZ_Format::fillKey(kSpecialText, t->getGerName()));
            GerDisplay::tint(special, t->getGerStar(), 0);
        }
    }
    for (auto [label, id] : {std::pair{attack, attackID}, std::pair{hp, hpID}}) {
        LiBoxTemlete* box = team->getLiBoxTemleteByID(id);
        // An unknown ID leaves the label with the text and colour it already had.
        if (!box) continue;
        setText(label, equip_view::bonusText(kValueFormat, box->getValue()));
        GerDisplay::tint(label, box->getStar(), 0);
    }
}

}  // namespace

QZ_LayerAidGerBatBox* QZ_LayerAidGerBatBox::create(int position) {
    auto* box = new QZ_LayerAidGerBatBox();
    return engine::autoreleasedIfInit(box, box->init(position));
}

QZ_LayerAidGerBatBox::~QZ_LayerAidGerBatBox() {
    // These frames were retained one by one in init, so each needs its release here.
    for (auto& frames : m_rowFrames) QZ_RELEASE_MEMBER_ARRAY(frames);
    QZ_RELEASE_MEMBER_ARRAY(m_pRow);
    QZ_RELEASE_MEMBER_ARRAY(m_pRowSpecial);
    QZ_RELEASE_MEMBER_ARRAY(m_pRowAtk);
    QZ_RELEASE_MEMBER_ARRAY(m_pRowHp);
    QZ_RELEASE_MEMBER_ARRAY(m_pPick);
    engine::safeRelease(m_pLabelSpecialName);
    engine::safeRelease(m_pSpecialName);
    engine::safeRelease(m_pAtkName);
    engine::safeRelease(m_pHpName);
    engine::safeRelease(m_pLabelAtkNum);
    engine::safeRelease(m_pLabelHpNum);
    engine::safeRelease(m_pNode0);
}

bool QZ_LayerAidGerBatBox::init(int position) {
    // The slot is stored in a uint8_t, so anything outside 0-255 is refused before the cast; 256
    // would otherwise wrap to slot 0.
    if (!QZ_LayerWindow::init() || position < 0 || position > UINT8_MAX) return false;
    m_position = static_cast<uint8_t>(position);
    // Fills the bound members, so it has to come before the code below that hides effects and
    // reads button images.
    QZ_LayoutFile::readInto(this, kLayout, this);
    for (engine::Node* effect : m_pPar) show(effect, false);
    keepLockFrames();
    for (int n = 0; n < kRows; ++n) {
        if (m_pPick[n]) {
            // Both looks are saved now because showRows later overwrites the frame of the normal
            // image. Without the saved copy, a row that was picked once could not get its unpicked
            // look back.
            engine::assignRetained(m_rowFrames[n][0], frameOf(m_pPick[n]->getNormalImage()));
            engine::assignRetained(m_rowFrames[n][1], frameOf(m_pPick[n]->getSelectedImage()));
        }
        show(m_pRow[n], false);
    }
    // Waiting candidates belong to their own lieutenant.
    if (auto* first = dynamic_cast<p_ger_lieu_info*>(candidates()->count() ? candidates()->objectAtIndex(0) : nullptr))
        m_position = first->getPos();
    // Drawn only after the position is final, since waiting candidates may just have replaced the
    // slot that was passed in.
    onResetWnd();
    listen();
    // Hidden again after the first drawing, so the window opens without effects whatever that
    // drawing did to them. A successful re-roll reply is what turns them on in onReply.
    for (engine::Node* effect : m_pPar) show(effect, false);
    return true;
}

bool QZ_LayerAidGerBatBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerAidBoxBase);
    // The trailing 1 is the first number in the layout's names, so "refresh1" lands in m_pRow[0]
    // and the row number is always one above the array index.
    QZ_BIND_MEMBER_ARRAY("refresh%d", engine::Node*, m_pRow, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelSpecialName%d", engine::LabelTTF*, m_pRowSpecial, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelSpecialAttr%d", engine::LabelTTF*, m_pRowAtk, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelSpecialHP%d", engine::LabelTTF*, m_pRowHp, 1);
    // The same layout names serve twice: here they bind the button objects, and in the menu
    // resolver below they select the click handlers.
    QZ_BIND_MEMBER_ARRAY("onUseThisAttr%d", engine::MenuItemImage*, m_pPick, 1);
    QZ_BIND_MEMBER("m_pLabelSpecialName", engine::LabelTTF*, m_pLabelSpecialName);
    QZ_BIND_MEMBER("m_pSpecialName", engine::LabelTTF*, m_pSpecialName);
    QZ_BIND_MEMBER("m_pAtkName", engine::LabelTTF*, m_pAtkName);
    QZ_BIND_MEMBER("m_pHpName", engine::LabelTTF*, m_pHpName);
    QZ_BIND_MEMBER("m_pLabelAtkNum", engine::LabelTTF*, m_pLabelAtkNum);
    QZ_BIND_MEMBER("m_pLabelHpNum", engine::LabelTTF*, m_pLabelHpNum);
    QZ_BIND_MEMBER("m_pNode0", engine::Node*, m_pNode0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAidGerBatBox::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onLockSpecialRoleClick", QZ_LayerAidGerBatBox::onLockSpecialRoleClick);
    QZ_BIND_MENU("onLockAtkClick", QZ_LayerAidGerBatBox::onLockAtkClick);
    QZ_BIND_MENU("onLockHpClick", QZ_LayerAidGerBatBox::onLockHpClick);
    QZ_BIND_MENU("onBatRefreshClick", QZ_LayerAidGerBatBox::onBatRefreshClick);
    QZ_BIND_MENU("onSaveClick", QZ_LayerAidGerBatBox::onSaveClick);
    QZ_BIND_MENU("onUseThisAttr1", QZ_LayerAidGerBatBox::onUseThisAttr1);
    QZ_BIND_MENU("onUseThisAttr2", QZ_LayerAidGerBatBox::onUseThisAttr2);
    QZ_BIND_MENU("onUseThisAttr3", QZ_LayerAidGerBatBox::onUseThisAttr3);
    QZ_BIND_MENU("onUseThisAttr4", QZ_LayerAidGerBatBox::onUseThisAttr4);
    QZ_BIND_MENU("onUseThisAttr5", QZ_LayerAidGerBatBox::onUseThisAttr5);
    QZ_BIND_MENU("onUseThisAttr6", QZ_LayerAidGerBatBox::onUseThisAttr6);
    QZ_BIND_MENU("onUseThisAttr7", QZ_LayerAidGerBatBox::onUseThisAttr7);
    QZ_BIND_MENU("onUseThisAttr8", QZ_LayerAidGerBatBox::onUseThisAttr8);
    QZ_BIND_MENU("onUseThisAttr9", QZ_LayerAidGerBatBox::onUseThisAttr9);
    QZ_BIND_MENU("onUseThisAttr10", QZ_LayerAidGerBatBox::onUseThisAttr10);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAidGerBatBox::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClick", QZ_LayerAidGerBatBox::onBackClick);
    return nullptr;
}

void QZ_LayerAidGerBatBox::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Must precede reSetCost, which looks up the price by the m_lockCount that is counted here.
    showLockState();
    reSetCost();
    LieutenantData* lieu = lieutenant();
    if (lieu) {
        if (m_pNode0) {
            // The window is redrawn many times; without clearing the holder first, each redraw
            // would stack another head on the last.
            m_pNode0->removeAllChildren();
            if (GerData* ger = lieu->getGer())
                if (QZ_NodeGerAid* head = QZ_NodeGerAid::createType(ger->getGerTypeID())) m_pNode0->addChild(head);
        }
        // Despite its name, getHP() yields the ID of the HP entry, not a number of hit points;
        // showSet looks it up like the attack ID.
        showSet(m_pLabelSpecialName, m_pLabelAtkNum, m_pLabelHpNum, lieu->getSpecialID(), lieu->getAtkID(), lieu->getHP());
        QZ_TeamData* team = QZ_TeamData::getInstance();
        for (auto [label, id] : {std::pair{m_pAtkName, lieu->getAtkID()}, std::pair{m_pHpName, lieu->getHP()}}) {
            LiBoxTemlete* box = team->getLiBoxTemleteByID(id);
            if (!box) continue;
            setText(label, box->name);
            GerDisplay::tint(label, box->getStar(), 0);
        }
    }
    // Stands outside the lieutenant check because the candidates come from the line-up data and
    // can be drawn without him.
    showRows();
}

void QZ_LayerAidGerBatBox::showRows() {
    engine::Array* sets = candidates();
    // Everything is hidden first, so rows left from a larger earlier batch, and rows 6-10, cannot
    // stay on screen.
    for (int n = 0; n < kRows; ++n) show(m_pRow[n], false);
    if (!sets->count()) return;
    // Stops at five rows or at the end of the array, whichever comes first: three candidates show
    // rows 1-3, and a sixth would not be drawn.
    for (int n = 0; n < kShownRows && static_cast<unsigned>(n) < sets->count(); ++n) {
        auto* set = dynamic_cast<p_ger_lieu_info*>(sets->objectAtIndex(static_cast<unsigned>(n)));
        if (!set) continue;
        const bool picked = m_selected == n + 1;
        // With no pick all filled rows show; with m_selected 3 only index 2 matches, so just row 3
        // stays visible. The hidden rows still get their texts below.
        show(m_pRow[n], m_selected == 0 || picked);
        if (m_pPick[n]) {
            auto* normal = dynamic_cast<engine::Sprite*>(m_pPick[n]->getNormalImage());
            // The pick is shown by putting the selected frame on the button's normal image, so it
            // lasts after the finger is lifted.
            if (engine::SpriteFrame* frame = m_rowFrames[n][picked ? 1 : 0])
                if (normal) normal->setDisplayFrame(frame);
        }
        showSet(m_pRowSpecial[n], m_pRowAtk[n], m_pRowHp[n], set->getSpecialID(), set->getAtkID(), set->getHP());
    }
}

void QZ_LayerAidGerBatBox::reSetCost() {
    const LockCost* cost = QZ_TeamData::getInstance()->getCostByLockNum(m_lockCount);
    ItemManager* items = ItemManager::getInstance();
    ItemTemplete* t = cost ? items->findItemTemplete(cost->costType) : nullptr;
    // Stays true when there is no cost entry or its item is unknown; the cost and wealth labels
    // then keep their old text.
    m_canReroll = true;
    if (t) {
        const uint32_t held = items->getItemEntityCount(cost->costType);
        // A batch costs five times the single price for the current lock count. With a costNum of
        // 20, 100 items are needed, so holding 99 clears m_canReroll and holding 100 keeps it.
        const int needed = kBatchFactor * cost->costNum;
        m_canReroll = held >= static_cast<uint32_t>(needed);
        if (m_pCostInfo) m_pCostInfo->setString(QZ_Format::fillKey(kCostText, needed, t->getItemName()));
        showWealth(held);
    }
    // Once two attributes are locked, the third one's lock button disappears. With special and HP
    // locked, only the attack holder is hidden; the locked ones stay so that they can be unlocked.
    for (int k = 1; k <= 3; ++k) show(m_pNodeLock[k - 1], m_lockCount < 2 || lockOf(k) == 1);
}

void QZ_LayerAidGerBatBox::onUseThisAttr(int row) {
    // Clicking the picked row again clears the pick: with m_selected 3, row 3 gives 0, while row 4
    // gives 4.
    m_selected = m_selected == row ? 0 : row;
    dirty();
}

void QZ_LayerAidGerBatBox::reroll() {
    // The old pick would otherwise point into the new batch and hide all of its rows but one.
    m_selected = 0;
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // Slots count from 0 here but from 1 in the request, so slot 0 is sent as 1. The second value,
    // 2, asks for a batch; the single box sends 1 in its place.
    QZ_TeamData::getInstance()->cs_ger_lieu_refresh_clo(static_cast<unsigned char>(m_position + 1), kBatch);
}

void QZ_LayerAidGerBatBox::goReroll(engine::Ref*) { reroll(); }

void QZ_LayerAidGerBatBox::goKeep(engine::Ref*) {
    // Without this guard, 0 - 1 would be cast to 255 and sent as a candidate index. Row 1 is sent
    // as 0. The pick is not cleared here but in onReply, once the keep has succeeded.
    if (m_selected == 0) return;
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_TeamData::getInstance()->cs_ger_select_refresh_info(static_cast<unsigned char>(m_selected - 1));
}

void QZ_LayerAidGerBatBox::onBatRefreshClick(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Checked before any question is asked, so nobody confirms a re-roll that the held items
    // cannot pay for.
    if (!m_canReroll) {
        message->showMessage(QZ_TextMgr::getText(kShortText).c_str());
        return;
    }
    if (!candidates()->count()) {
        // The warning about good current attributes belongs to this branch alone; when candidates
        // are waiting, the questions below concern them instead.
        if (warnsBeforeReroll()) askBeforeReroll(kWarnText, menu_selector(QZ_LayerAidGerBatBox::goReroll));
        else reroll();
        return;
    }
    if (m_selected == 0) {
        // Nothing is picked, so going on would discard the whole batch. The second button has no
        // handler and leaves the candidates as they are.
        message->showMessage(QZ_TextMgr::getText(kTitle).c_str(), QZ_TextMgr::getText(kRerollCandidatesText).c_str(),
                             QZ_TextMgr::getText(kRerollGoOn).c_str(), QZ_TextMgr::getText(kRerollStop).c_str(), this,
                             menu_selector(QZ_LayerAidGerBatBox::goReroll), nullptr);
        return;
    }
    // Here both buttons act: the first keeps the picked set, the second re-rolls and drops the
    // pick.
    message->showMessage(QZ_TextMgr::getText(kTitle).c_str(), QZ_TextMgr::getText(kPickedText).c_str(),
                         QZ_TextMgr::getText(kKeepButton).c_str(), QZ_TextMgr::getText(kRerollButton).c_str(), this,
                         menu_selector(QZ_LayerAidGerBatBox::goKeep), menu_selector(QZ_LayerAidGerBatBox::goReroll));
}

void QZ_LayerAidGerBatBox::onSaveClick(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Tested before the pick, because without candidates a request to choose a row would make no
    // sense.
    if (!candidates()->count()) {
        message->showMessage(QZ_TextMgr::getText(kNoCandidatesText).c_str());
        return;
    }
    if (m_selected == 0) {
        message->showMessage(QZ_TextMgr::getText(kNoPickText).c_str());
        return;
    }
    goKeep(this);
}

void QZ_LayerAidGerBatBox::onCloseClick() {
    // With no batch waiting there is nothing to lose and the window closes at once. Otherwise
    // closing means giving the batch up, which has to be confirmed first.
    if (!candidates()->count()) {
        popLayer(true);
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(
        QZ_TextMgr::getText(kTitle).c_str(), QZ_TextMgr::getText(kGiveUpText).c_str(),
        QZ_TextMgr::getText(kGiveUpButton).c_str(), QZ_TextMgr::getText(kGiveUpCancel).c_str(), this,
        menu_selector(QZ_LayerAidGerBatBox::onGiveUp), nullptr);
}

void QZ_LayerAidGerBatBox::onGiveUp(engine::Ref*) {
    LieutenantData* lieu = lieutenant();
    GerData* ger = lieu ? lieu->getGer() : nullptr;
    // Sends the general's own ID, not the type ID used for the head picture, or 0 when the
    // lieutenant or his general is missing. The window closes right after, without waiting for a
    // reply.
    QZ_TeamData::getInstance()->cs_ger_giveup_refresh_info(ger ? ger->getGerID() : 0);
    popLayer(true);
}

// Takes the same path as closing, so the back button cannot skip the give-up question.
void QZ_LayerAidGerBatBox::onBackClick(engine::Ref*, unsigned int) { onCloseClick(); }
void QZ_LayerAidGerBatBox::onLockSpecialRoleClick(engine::Ref*) { lockClick(1, kLockWaitSeconds); }
void QZ_LayerAidGerBatBox::onLockAtkClick(engine::Ref*) { lockClick(2, kLockWaitSeconds); }
void QZ_LayerAidGerBatBox::onLockHpClick(engine::Ref*) { lockClick(3, kLockWaitSeconds); }
// A menu handler receives only its sender, so each row has its own method to supply the row
// number.
void QZ_LayerAidGerBatBox::onUseThisAttr1(engine::Ref*) { onUseThisAttr(1); }
void QZ_LayerAidGerBatBox::onUseThisAttr2(engine::Ref*) { onUseThisAttr(2); }
void QZ_LayerAidGerBatBox::onUseThisAttr3(engine::Ref*) { onUseThisAttr(3); }
void QZ_LayerAidGerBatBox::onUseThisAttr4(engine::Ref*) { onUseThisAttr(4); }
void QZ_LayerAidGerBatBox::onUseThisAttr5(engine::Ref*) { onUseThisAttr(5); }
void QZ_LayerAidGerBatBox::onUseThisAttr6(engine::Ref*) { onUseThisAttr(6); }
void QZ_LayerAidGerBatBox::onUseThisAttr7(engine::Ref*) { onUseThisAttr(7); }
void QZ_LayerAidGerBatBox::onUseThisAttr8(engine::Ref*) { onUseThisAttr(8); }
void QZ_LayerAidGerBatBox::onUseThisAttr9(engine::Ref*) { onUseThisAttr(9); }
void QZ_LayerAidGerBatBox::onUseThisAttr10(engine::Ref*) { onUseThisAttr(10); }

void QZ_LayerAidGerBatBox::onReply(uint16_t number, uint8_t first, uint8_t second) {
    // The success mark differs by message: locks report 1 in the first value, a re-roll reports 1
    // in the second, and a keep reports 0 in the first. Other results change nothing here, so a
    // failed keep leaves the pick in place.
    if ((number == kLockReply || number == kUnlockReply) && first == 1) {
        showLockState();
        reSetCost();
    } else if (number == kRerollReply && second == 1) {
        QZ_TaskManager::getInstance()->addTime(team_ids::kTaskLieuRefresh, 1);
        showLockState();
        const bool waiting = candidates()->count() > 0;
        // Effects appear only on attributes that could have changed: with attack locked, those of
        // special and HP are shown.
        for (int k = 1; k <= 3; ++k)
            if (lockOf(k) != 1) show(m_pPar[k - 1], waiting);
        dirty();
    } else if (number == kKeepReply && first == 0) {
        // The kept row number must not carry over to the next batch, where showRows would hide the
        // other rows.
        m_selected = 0;
        dirty();
    }
}
