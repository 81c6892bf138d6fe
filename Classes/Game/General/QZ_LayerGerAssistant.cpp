/*
 * Runs a page of slots drawn from the shared line-up data, where a slot can be opened, filled, or
 * have its skill locked or re-rolled, and cards can be dragged. Unlocks, moves and re-rolls go to
 * QZ_TeamData as requests under a wait message; onServerMsgRecv() takes the replies, clears the
 * message and marks the page dirty. onResetWnd() rebuilds the slots and ends in
 * showSkillLockState(), which prices the re-roll from the current locks. The slots of a drag are
 * page state that has to outlive the touch, because the move reply still needs them.
 */
#include "Game/General/QZ_LayerGerAssistant.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_layerGerAssisBackup.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LockCost.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace assistant_ids;

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

// A name absent from the layouts leaves its member null, so labels and nodes are mostly written
// through these null-checking helpers.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

int roleLevel() { return QZ_RoleData::getInstance()->getLevel(); }

// Takes the slot index as it is, while generalAt() has to shift it by kFirstPosition to reach the
// line-up record.
GerAssisPosData* place(int slot) { return QZ_TeamData::getInstance()->getAssisPosData(slot); }

// Null both when the line-up has no record for the position and when the record holds no general;
// callers treat the two alike as an empty slot.
GerData* generalAt(int slot) {
    TeamDataStruct* record = QZ_TeamData::getInstance()->getTeamPos(kFirstPosition + slot);
    return record ? record->getGer() : nullptr;
}

// Null when the image is missing or is not a sprite; showSkillLockState() then leaves that look
// unchanged.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

}  // namespace

QZ_LayerGerAssistant* QZ_LayerGerAssistant::create(int type) {
    auto* page = new QZ_LayerGerAssistant();
    return engine::autoreleasedIfInit(page, page->init(type));
}

QZ_LayerGerAssistant::~QZ_LayerGerAssistant() {
    // Unregistering comes first, so no reply can be delivered to a page whose members are already
    // released.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_cards);
    // The frames are two-dimensional, so the array macro runs once per slot on its pair of looks.
    for (auto& frames : m_lockFrames) QZ_RELEASE_MEMBER_ARRAY(frames);
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pTitle);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pShowNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pLevelLimit);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerSelMenu);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerSelMenuItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pInfoPannel);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerLevel);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerSkillName);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerSkillDes);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pLock);
    engine::safeRelease(m_pNodeRefresh);
    engine::safeRelease(m_pRefreshButton);
    engine::safeRelease(m_pRefreshCost);
    engine::safeRelease(m_pRefreshLeft);
}

bool QZ_LayerGerAssistant::init(int type) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    QZ_TeamData* team = QZ_TeamData::getInstance();  // registered first, so it parses before the page
    // Both layouts use this object as owner, so one set of binding methods serves the two. Only
    // the second read hands back an animation manager.
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    QZ_LayoutFile::readInto(this, kPageLayout, this, m_animation);
    if (m_animation) m_animation->runAnimationsForSequenceNamed(kOpenTimeline);
    for (int i = 0; i < kSlots; ++i) {
        // Cards are added at z-order 0; at 1, an info panel under the same parent stays readable
        // above its card.
        if (m_pInfoPannel[i] && m_pInfoPannel[i]->getParent())
            m_pInfoPannel[i]->getParent()->reorderChild(m_pInfoPannel[i], 1);
        // Both looks are saved before the first onResetWnd(), because showSkillLockState()
        // overwrites the frame of the normal image. Saved later, the unlocked look could already
        // be the locked one.
        if (m_pLock[i]) {
            engine::assignRetained(m_lockFrames[i][0], frameOf(m_pLock[i]->getNormalImage()));
            engine::assignRetained(m_lockFrames[i][1], frameOf(m_pLock[i]->getSelectedImage()));
        }
    }
    // Starts from whatever lock state the line-up data holds now, before the first draw reads
    // m_locks.
    takeLocksFromServer();
    // Registration precedes the request below, so its reply finds the page listening.
    QZ_Replies::registerAll(this, {team_ids::kGerMovePosReply, team_ids::kReinPosInfoReply,
                                   team_ids::kReinActivePosReply, team_ids::kReinRefreshSkillReply},
                            callfuncND_selector(QZ_LayerGerAssistant::onServerMsgRecv));
    team->cs_reinforcements_pos_info();
    // Draws at once from the data already held; the reply to the request marks the page dirty for
    // another draw.
    onResetWnd();
    return true;
}

bool QZ_LayerGerAssistant::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    // The trailing 1 starts the numbered names at 1, while the arrays start at 0: m_pNode1 fills
    // slot 0 and m_pNode3 slot 2.
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("m_pShowNode%d", engine::Node*, m_pShowNode, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLevelLimit%d", engine::LabelTTF*, m_pLevelLimit, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerSelMenu%d", engine::Menu*, m_pGerSelMenu, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerSelMenuItem%d", engine::MenuItemImage*, m_pGerSelMenuItem, 1);
    QZ_BIND_MEMBER_ARRAY("m_pInfoPannel%d", engine::Node*, m_pInfoPannel, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerName%d", engine::LabelTTF*, m_pGerName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerLevel%d", engine::LabelTTF*, m_pGerLevel, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerSkillName%d", engine::LabelTTF*, m_pGerSkillName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerSkillDes%d", engine::LabelTTF*, m_pGerSkillDes, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLock%d", engine::Node*, m_pNodeLock, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLock%d", engine::MenuItemImage*, m_pLock, 1);
    QZ_BIND_MEMBER("m_pNodeRefresh", engine::Node*, m_pNodeRefresh);
    QZ_BIND_MEMBER("m_pRefreshButton", engine::ControlButton*, m_pRefreshButton);
    QZ_BIND_MEMBER("m_pRefreshCost", engine::LabelTTF*, m_pRefreshCost);
    QZ_BIND_MEMBER("m_pRefreshLeft", engine::LabelTTF*, m_pRefreshLeft);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerAssistant::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGerAssistant::onCloseClicked);
    QZ_BIND_MENU("onGerSelMenuClick1", QZ_LayerGerAssistant::onGerSelMenuClick1);
    QZ_BIND_MENU("onGerSelMenuClick2", QZ_LayerGerAssistant::onGerSelMenuClick2);
    QZ_BIND_MENU("onGerSelMenuClick3", QZ_LayerGerAssistant::onGerSelMenuClick3);
    QZ_BIND_MENU("onLockClick1", QZ_LayerGerAssistant::onLockClick1);
    QZ_BIND_MENU("onLockClick2", QZ_LayerGerAssistant::onLockClick2);
    QZ_BIND_MENU("onLockClick3", QZ_LayerGerAssistant::onLockClick3);
    return nullptr;
}

// Control events are resolved apart from menu items because their handlers have another signature,
// with an event argument.
engine::SEL_ControlHandler QZ_LayerGerAssistant::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onGerSkillChooseClick1", QZ_LayerGerAssistant::onGerSkillChooseClick1);
    QZ_BIND_CONTROL("onGerSkillChooseClick2", QZ_LayerGerAssistant::onGerSkillChooseClick2);
    QZ_BIND_CONTROL("onGerSkillChooseClick3", QZ_LayerGerAssistant::onGerSkillChooseClick3);
    QZ_BIND_CONTROL("onRefreshClick", QZ_LayerGerAssistant::onRefreshClick);
    return nullptr;
}

// The marker is the slot's menu, which onResetWnd() makes visible only for an opened slot without
// a general. Null outside the slot range.
engine::Node* QZ_LayerGerAssistant::getAddMarker(int slot) const {
    return slot >= 0 && slot < kSlots ? m_pGerSelMenu[slot] : nullptr;
}

engine::MenuItem* QZ_LayerGerAssistant::getSlotItem(int slot) const {
    return slot >= 0 && slot < kSlots ? m_pGerSelMenuItem[slot] : nullptr;
}

// Overwrites all page locks, including toggles the player made since. A slot without data counts
// as unlocked, and any nonzero skill lock as locked.
void QZ_LayerGerAssistant::takeLocksFromServer() {
    for (int i = 0; i < kSlots; ++i) {
        GerAssisPosData* p = place(i);
        m_locks[i] = p && p->getSkillLock() != 0;
    }
}

// A slot counts as usable only with data, an opened lock and a general in it. The range check
// comes first, so callers may pass any index.
bool QZ_LayerGerAssistant::isPosValid(int slot) const {
    if (slot < 0 || slot >= kSlots) return false;
    GerAssisPosData* p = place(slot);
    return p && p->getLock() != 0 && generalAt(slot);
}

// ---------------------------------------------------------------- drawing

void QZ_LayerGerAssistant::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    setText(m_pTitle, QZ_TextMgr::getText(kTitleText));
    show(m_pNodeRefresh, true);
    show(m_pRefreshCost, true);
    show(m_pRefreshLeft, false);
    setTouchEnabled(true);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // Each slot is first put back to a blank state and then one branch shows what applies; without
    // the reset, a slot that changed state would show two states at once.
    for (int i = 0; i < kSlots; ++i) {
        show(m_pShowNode[i], true);
        show(m_pLevelLimit[i], false);
        if (m_pGerSelMenu[i]) {
            // The menu takes no touches of its own. The page's touch methods handle the slot,
            // since one press may turn out to be a tap or a drag.
            m_pGerSelMenu[i]->setTouchEnabled(false);
            m_pGerSelMenu[i]->setVisible(false);
        }
        show(m_pInfoPannel[i], false);
        if (m_cards[i]) {
            // The page's own retain keeps the card alive through its removal from the parent; the
            // release after it gives that hold up.
            m_cards[i]->removeFromParent();
            engine::safeRelease(m_cards[i]);
        }
        GerAssisPosData* p = place(i);
        if (!p) continue;
        GerData* ger = generalAt(i);
        // The order of the tests decides what the player is told. With role level 20 and a lock
        // level of 30, the level text shows even if the slot is also unopened; at level 30 the
        // reputation price takes its place.
        if (roleLevel() < p->getLockLevel()) {
            setText(m_pLevelLimit[i], QZ_Format::fillKey(kLevelLockText, static_cast<int>(p->getLockLevel())));
            show(m_pLevelLimit[i], true);
        } else if (p->getLock() == 0) {
            setText(m_pLevelLimit[i], QZ_Format::fillKey(kPriceLockText, p->getReputation()));
            show(m_pLevelLimit[i], true);
        } else if (!ger) {
            show(m_pGerSelMenu[i], true);
        } else {
            show(m_pInfoPannel[i], true);
            QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(ger->getGerID()));
            // The card is placed only where its anchor node has a parent. It joins that same
            // parent, so the anchor's position can be used without conversion.
            if (card && m_pNode[i] && m_pNode[i]->getParent()) {
                engine::assignRetained(m_cards[i], card);
                card->setPosition(m_pNode[i]->getPosition());
                card->setScale(kCardScale);
                // With the anchor point at the lower left corner, that corner lands on the anchor
                // node's position.
                card->setAnchorPoint(engine::Point(0, 0));
                m_pNode[i]->getParent()->addChild(card, 0);
            }
            // Zeroed, with one byte more than kNameBytes to leave room for the terminator.
            char name[QZ_GerManager::kNameBytes + 1] = {};
            setText(m_pGerName[i], gers->getGerRealNameNoSpace(name, ger->getGerID()));
            setText(m_pGerLevel[i], equip_view::levelText(ger->getGerLevel()));
        }
        // Runs for unopened and empty slots too. An unknown skill id writes empty strings, so text
        // from an earlier draw does not linger.
        const GerAssisSkillConfig* skill = team->getGerAssisSkillConfigByID(p->getSkillID());
        setText(m_pGerSkillName[i], skill ? skill->name : std::string());
        setText(m_pGerSkillDes[i], skill ? skill->description : std::string());
        if (skill) {
            GerDisplay::tint(m_pGerSkillName[i], skill->grade, 0);
            GerDisplay::tint(m_pGerSkillDes[i], skill->grade, 0);
        }
    }
    // Has to come after the loop: it hides the lock holders of unusable slots and works out the
    // re-roll price over all slots together.
    showSkillLockState();
}

// Counts usable and locked slots in one pass, then derives from the counts which lock holders show
// and what a re-roll costs. It runs after each redraw and each toggle, so price and button follow
// the locks.
void QZ_LayerGerAssistant::showSkillLockState() {
    int valid = 0, locked = 0, lastUnlocked = 0;
    for (int i = 0; i < kSlots; ++i) {
        show(m_pNodeLock[i], true);
        // Unusable slots drop out of both counts, so a lock left on one does not raise the price.
        if (!isPosValid(i)) {
            show(m_pNodeLock[i], false);
            continue;
        }
        ++valid;
        if (m_locks[i]) ++locked;
        else lastUnlocked = i;
        if (m_pLock[i]) {
            // Only the normal image is swapped, and its frame comes from the saved pair, so
            // toggling back restores the unlocked look.
            if (auto* normal = dynamic_cast<engine::Sprite*>(m_pLock[i]->getNormalImage()))
                if (engine::SpriteFrame* frame = m_lockFrames[i][m_locks[i] ? 1 : 0]) normal->setDisplayFrame(frame);
        }
    }
    // With 3 usable slots and 2 locked, 3 <= 2 + 1 holds and the one unlocked slot loses its lock
    // button; with 1 locked, 3 <= 2 fails and all three stay. With fewer than 2 usable slots there
    // is nothing to choose between, so every holder is hidden.
    if (valid <= locked + 1) {
        show(m_pNodeLock[lastUnlocked], false);  // the last unlocked skill cannot be locked
        if (valid < 2)
            for (engine::Node* holder : m_pNodeLock) show(holder, false);
    }
    setText(m_pRefreshCost, "");
    setText(m_pRefreshLeft, "");
    // The price row is looked up by the number of locked slots, which is why a toggle has to come
    // through here.
    const LockCost* cost = QZ_TeamData::getInstance()->getAssisCostByLockNum(locked);
    if (!cost) return;
    // Assumed affordable until the item count says otherwise. At a cost of 3, holding 3 is enough,
    // while holding 2 clears the flag, turns the price red and disables the button.
    m_canReroll = true;
    ItemManager* items = ItemManager::getInstance();
    if (ItemTemplete* t = items->findItemTemplete(cost->costType)) {
        const uint32_t held = items->getItemEntityCount(cost->costType);
        if (held < cost->costNum) m_canReroll = false;
        setText(m_pRefreshCost, QZ_Format::fillKey(kCostText, t->getItemName(), static_cast<int>(cost->costNum)));
        setText(m_pRefreshLeft, QZ_Format::fillKey(kCostText, t->getItemName(), held));
    }
    if (m_pRefreshCost) m_pRefreshCost->setColor(m_canReroll ? kWhite : kRed);
    if (m_pRefreshButton) m_pRefreshButton->setEnabled(m_canReroll);
}

// ---------------------------------------------------------------- slots

void QZ_LayerGerAssistant::onGerSelMenuClick(int slot) {
    GerAssisPosData* p = place(slot);
    if (!p) return;
    if (roleLevel() < p->getLockLevel()) {
        QZ_Message::sharedQZ_Message()->showMessage(
            QZ_Format::fillKey(kTapLevelText, static_cast<int>(p->getLockLevel())).c_str());
    } else if (p->getLock() == 0) {
        // The popup's callback carries no slot, so the slot is remembered here for goUnlock().
        m_unlockSlot = slot;
        showUnlockPopup(p->getReputation());
    } else {
        check_posAndChangeCand(kFirstPosition + slot);
    }
}

// Takes a line-up position, not a slot index. An empty position leads to the general list, a
// filled one to the equipment page.
void QZ_LayerGerAssistant::check_posAndChangeCand(int position) {
    TeamDataStruct* record = QZ_TeamData::getInstance()->getTeamPos(position);
    GerData* ger = record ? record->getGer() : nullptr;
    if (!ger) {
        onEnterNodeGerList(m_type, position, 0);
        return;
    }
    // Set before the page switch, so that the chosen general is already current when the equipment
    // page opens.
    QZ_TeamData::getInstance()->setNowGer(ger->getGerID());
    onEquipClicked2(this);
}

void QZ_LayerGerAssistant::onEnterNodeGerList(int type, int position, int mode) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(type, position, mode)) pushLayer(list, true);
}

// Works only beneath a QZ_LayerGerCommand, which owns the page switch; elsewhere it does nothing.
// An open tutorial is notified before the switch.
void QZ_LayerGerAssistant::onEquipClicked2(engine::Ref*) {
    QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this);
    if (!menu) return;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(true);
    menu->enterGerEquip();
}

// Refuses when reputation is below the cost; exactly the cost is enough. Nothing is sent from
// here: the request goes out in goUnlock(), once the player confirms.
void QZ_LayerGerAssistant::showUnlockPopup(int cost) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (QZ_RoleData::getInstance()->getReputation() < cost) {
        message->showMessage(QZ_TextMgr::getText(kShortReputationText).c_str());
        return;
    }
    const std::string text = QZ_Format::fillKey(kUnlockText, static_cast<long long>(cost));
    message->showMessage(QZ_TextMgr::getText(kUnlockTitle).c_str(), text.c_str(), QZ_TextMgr::getText(kUnlockTitle).c_str(),
                         QZ_TextMgr::getText(kUnlockCancel).c_str(), this,
                         menu_selector(QZ_LayerGerAssistant::goUnlock), nullptr);
}

void QZ_LayerGerAssistant::goUnlock(engine::Ref*) {
    // m_unlockSlot starts at -1, so a call without a slot chosen beforehand sends nothing.
    if (m_unlockSlot < 0 || m_unlockSlot >= kSlots) return;
    QZ_Message::sharedQZ_Message()->showMessage(" ", kUnlockWaitSeconds);
    // The server counts positions from kFirstWirePosition, not from the slot index: with 7 as the
    // first, slot 1 goes out as 8.
    QZ_TeamData::getInstance()->cs_reinforcements_active_pos(static_cast<unsigned char>(m_unlockSlot + kFirstWirePosition));
}

// Flips the lock in the page only; no request is sent. The server learns of locks indirectly, by
// the slots that a re-roll request leaves out.
void QZ_LayerGerAssistant::onSkillLockStateChange(int slot) {
    if (!isPosValid(slot)) return;
    m_locks[slot] = !m_locks[slot];
    showSkillLockState();
}

void QZ_LayerGerAssistant::onGerSkillChoose(int slot) {
    if (QZ_layerGerAssisBackup* page = QZ_layerGerAssisBackup::create(slot)) pushLayer(page, true);
}

void QZ_LayerGerAssistant::onCloseClicked(engine::Ref*) {
    // Inside the command menu the page is one of the menu's pages, so closing returns to the team
    // page; without that ancestor the page pops itself.
    if (QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this)) {
        menu->enterTeamPage();
        return;
    }
    popLayer(true);
}

void QZ_LayerGerAssistant::onRefreshClick(engine::Ref*, unsigned int) {
    // Relies on the flag from the last showSkillLockState(), so the test covers the price for the
    // current locks.
    if (!m_canReroll) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kNoRerollText).c_str());
        return;
    }
    // The request lists the slots to re-roll, not those to keep. With only slot 1 locked and 7 as
    // the first wire position, it carries 7 and 9.
    std::vector<uint8_t> positions;
    for (int i = 0; i < kSlots; ++i)
        if (!m_locks[i]) positions.push_back(static_cast<uint8_t>(kFirstWirePosition + i));
    // Reached when all slots are locked, which m_locks can hold after taking the server's state;
    // an empty request is not sent.
    if (positions.empty()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kAllLockedText).c_str());
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", kRerollWaitSeconds);
    QZ_TeamData::getInstance()->cs_reinforcements_refresh_skill(positions);
}

// Handler names count from 1 and slots from 0, so each of these wrappers passes its number less
// one.
void QZ_LayerGerAssistant::onGerSelMenuClick1(engine::Ref*) { onGerSelMenuClick(0); }
void QZ_LayerGerAssistant::onGerSelMenuClick2(engine::Ref*) { onGerSelMenuClick(1); }
void QZ_LayerGerAssistant::onGerSelMenuClick3(engine::Ref*) { onGerSelMenuClick(2); }
void QZ_LayerGerAssistant::onLockClick1(engine::Ref*) { onSkillLockStateChange(0); }
void QZ_LayerGerAssistant::onLockClick2(engine::Ref*) { onSkillLockStateChange(1); }
void QZ_LayerGerAssistant::onLockClick3(engine::Ref*) { onSkillLockStateChange(2); }
void QZ_LayerGerAssistant::onGerSkillChooseClick1(engine::Ref*, unsigned int) { onGerSkillChoose(0); }
void QZ_LayerGerAssistant::onGerSkillChooseClick2(engine::Ref*, unsigned int) { onGerSkillChoose(1); }
void QZ_LayerGerAssistant::onGerSkillChooseClick3(engine::Ref*, unsigned int) { onGerSkillChoose(2); }

// ---------------------------------------------------------------- touches and moves

void QZ_LayerGerAssistant::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Looks for the slot by comparing the touch with each item's own rectangle, edges included; if
// items overlap, the lowest slot wins. It asks whether an item is enabled, not whether it is
// visible, so slots whose marker is hidden still react.
engine::MenuItem* QZ_LayerGerAssistant::itemForTouch(engine::Touch* touch) {
    for (int i = 0; i < kSlots; ++i) {
        engine::MenuItemImage* item = m_pGerSelMenuItem[i];
        if (!item || !item->isEnabled()) continue;
        const engine::Point local = item->convertToNodeSpace(touch->getLocation());
        const engine::Size size = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
            // The tag is how the slot index reaches the callers, so nothing else should rely on
            // the tags of these items.
            item->setTag(i);
            return item;
        }
    }
    return nullptr;
}

// Returning true claims the touch; a touch outside the slots is let through to others and brings
// no later move or end calls here.
bool QZ_LayerGerAssistant::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_pressed = item->getTag();
    // The card is lifted above its siblings for the drag; ccTouchEnded() puts it back to z-order
    // 0.
    if (QZ_NodeGerCard* card = m_cards[m_pressed]) card->getParent()->reorderChild(card, kRaisedZOrder);
    return true;
}

void QZ_LayerGerAssistant::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    // For type 0 the press still counts as a tap, but the card stays put.
    if (m_type == 0 || m_pressed < 0) return;
    if (QZ_NodeGerCard* card = m_cards[m_pressed])
        card->setPosition(card->getParent()->convertToNodeSpace(touch->getLocation()));
}

void QZ_LayerGerAssistant::moveCardTo(QZ_NodeGerCard* card, int slot) {
    if (!card || !m_pNode[slot]) return;
    // A slide still running would go on moving the card, so it is stopped before the new one
    // starts.
    card->stopAllActions();
    card->runAction(engine::MoveTo::create(kMoveSeconds, m_pNode[slot]->getPosition()));
}

// Decides between three outcomes by the slot under the finger: the same slot is a tap, another
// opened slot is a move, anything else sends the card home.
void QZ_LayerGerAssistant::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_pressed < 0) return;
    const int pressed = m_pressed;
    QZ_NodeGerCard* card = m_cards[pressed];
    if (card) card->getParent()->reorderChild(card, 0);
    engine::MenuItem* item = itemForTouch(touch);
    m_drop = item ? item->getTag() : -1;
    if (m_drop == pressed) {
        moveCardTo(card, pressed);
        // The drag state is cleared before the tap is handled, as the tap may push or switch
        // pages.
        m_pressed = m_drop = -1;
        onGerSelMenuClick(pressed);
        return;
    }
    // An empty slot has no card to move, and type 0 allows no drags, so a release on another slot
    // ends here without a request.
    if (!card || m_type == 0) {
        m_pressed = m_drop = -1;
        return;
    }
    GerAssisPosData* target = m_drop >= 0 ? place(m_drop) : nullptr;
    // A target needs to be opened but may be empty; whether a general stands there is not asked.
    if (!target || target->getLock() == 0) {
        moveCardTo(card, pressed);  // outside, or onto a slot not opened
        m_pressed = m_drop = -1;
        return;
    }
    moveCardTo(card, m_drop);
    // The card slides to its target ahead of the server's answer. m_pressed and m_drop stay set on
    // this path alone, because sc_ger_move_pos() reads them when the reply arrives. With 7 as the
    // first wire position, slot 0 dropped on slot 2 sends 7 and 9.
    cs_ger_move_pos(static_cast<unsigned char>(pressed + kFirstWirePosition),
                    static_cast<unsigned char>(m_drop + kFirstWirePosition));
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kMoveWaitText).c_str(), kMoveWaitSeconds);
}

void QZ_LayerGerAssistant::cs_ger_move_pos(unsigned char from, unsigned char to) {
    QZ_TeamData::getInstance()->cs_ger_move_pos(from, to);
}

// The line-up data has applied the move (or not); the page redraws from it.
void QZ_LayerGerAssistant::sc_ger_move_pos() {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // A move reply without a completed drag on this page only clears the message and the drag
    // state; nothing is redrawn.
    if (m_pressed < 0 || m_pressed >= kSlots || m_drop < 0 || m_drop >= kSlots) {
        m_pressed = m_drop = -1;
        return;
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    if (team->getCurIndex() == m_pressed) team->setCurIndex(m_drop);
    m_pressed = m_drop = -1;
    // Redrawing recreates the cards at their slots, which also corrects a card that slid to a
    // target the server did not grant.
    dirty();
}

// Replies (the line-up data has read their fields): 10410 the move, 15302 the list, 15305 an
// opened slot, 15307 a re-roll.
void QZ_LayerGerAssistant::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    // Keeps the page alive until the handler returns, even if something called from here drops the
    // last other reference.
    engine::RetainScope keep(this);
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    switch (number) {
        case team_ids::kGerMovePosReply: sc_ger_move_pos(); break;
        // Only a re-roll reply reloads the locks from the line-up data, since the request was
        // built from them.
        case team_ids::kReinRefreshSkillReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            takeLocksFromServer();
            dirty();
            break;
        // These two replies redraw but leave m_locks alone, so locks set on the page survive the
        // opening of a slot.
        case team_ids::kReinPosInfoReply:
        case team_ids::kReinActivePosReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            dirty();
            break;
        default: break;
    }
}
