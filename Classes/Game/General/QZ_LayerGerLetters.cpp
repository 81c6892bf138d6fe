/*
 * Shows one general's current and next letter rank with the price of the next step, and asks the
 * server to raise it. A general's uid, restored from the settings or set through resetGerID, is
 * the key to every lookup. onResetWnd blanks the layout, fills it from the managers and lets
 * showCosts compare prices with holdings; the resulting m_shortage and the colour of the coin
 * label then steer onActionClicked. The upgrade request is answered through onServerMsgRecv, where
 * success plays the effects and raises the local level, and failure shows a text.
 */
#include "Game/General/QZ_LayerGerLetters.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerLetterData.h"
#include "Game/General/GerLetterExData.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"

using namespace general_ids;

namespace {

constexpr uint16_t kLetterUpgrade = 14505, kLetterUpgradeReply = 14506;
constexpr float kUpgradeWaitSeconds = 15.0f;
constexpr int kAchieveLetter = 130;
constexpr int kChooserMode = 7;
constexpr const char* kSequence = "rankup";
// kRed is more than decoration: showCosts paints an unaffordable coin price with it, and
// onActionClicked compares the label's colour with it to choose the coin warning. Both places must
// keep using the same value.
const engine::Color3B kRed(255, 0, 0), kOrange(255, 127, 0);

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// Null labels are tolerated here, and null nodes in show(), so the redraw code can run even when
// the layout has not bound every member.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// The settings' decimal text as a uid; anything but a whole unsigned decimal reads as none.
uint64_t parseUID(const std::string& digits) {
    // strtoull by itself would skip leading blanks and accept a sign, turning "-1" into the
    // largest 64-bit value, so the first character must be a digit.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') return 0;
    // strtoull sets errno on overflow but never clears it, so an older error would make a good
    // number look bad. With it cleared, "18446744073709551616", one above the 64-bit maximum,
    // gives ERANGE and reads as 0, while "12a" is refused because end stops at the 'a'.
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(digits.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return 0;
    return v;
}

// Coin, gold and reputation are counters of the role; every other id is counted by the item
// manager. showCosts measures each price against this figure, so a new currency needs a case here
// and, for its own shortage code, one in shortageOf.
int64_t heldOf(uint16_t id) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    switch (id) {
        case kItemCoin: return role->getCoin();
        // Both gold counters pay together. The first is widened before the addition so that the
        // sum is formed in 64 bits.
        case kItemGold: return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
        case kItemReputation: return role->getReputation();
        default: return ItemManager::getInstance()->getItemEntityCostableCount(id);
    }
}

int shortageOf(uint16_t id) {
    switch (id) {
        case kItemCoin: return QZ_LayerGerLetters::kShortCoin;
        case kItemReputation: return QZ_LayerGerLetters::kShortReputation;
        case kItemGold: return QZ_LayerGerLetters::kShortGold;
        default: return QZ_LayerGerLetters::kShortItem;
    }
}

}  // namespace

QZ_LayerGerLetters* QZ_LayerGerLetters::create() {
    auto* screen = new QZ_LayerGerLetters();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGerLetters::~QZ_LayerGerLetters() {
    // Replies are unregistered and the animation callback cleared before anything is released,
    // because either could otherwise call into a layer that is being destroyed. The animation
    // manager may live on if something else still holds it.
    QZ_Replies::unregisterAll(this);
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pCurRankName);
    engine::safeRelease(m_pNextRankName);
    engine::safeRelease(m_pCard);
    engine::safeRelease(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pTextAttack);
    engine::safeRelease(m_pTextLife);
    QZ_RELEASE_MEMBER_ARRAY(m_pCostIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextCostName);
    QZ_RELEASE_MEMBER_ARRAY(m_pCover);
    engine::safeRelease(m_pCostMoney);
    engine::safeRelease(m_pCostRepu);
    engine::safeRelease(m_pNodeAction);
    engine::safeRelease(m_pEffect);
    engine::safeRelease(m_pEffect1);
}

// The order matters: reading the layout fills the node members and m_animationManager, so the
// effects can be hidden only after it, and the uid must be restored before onResetWnd draws with
// it.
bool QZ_LayerGerLetters::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_GerManager::getInstance();
    QZ_Replies::registerAll(this, {kLetterUpgradeReply}, callfuncND_selector(QZ_LayerGerLetters::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    show(m_pEffect, false);
    show(m_pEffect1, false);
    // Starts as a shortage so that an upgrade cannot be sent until showCosts has checked the real
    // prices.
    m_shortage = kShortItem;
    m_gerID = parseUID(engine::SettingsStore::getInstance()->getStringForKey(kLastGerKey, "0"));
    onResetWnd();
    return true;
}

void QZ_LayerGerLetters::onExit() {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// Connects layout names to members. The macros work on the parameters target, memberName and node
// by name, so these must not be renamed; a name that nothing here takes ends in false.
bool QZ_LayerGerLetters::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::Node*, m_pTitle);
    QZ_BIND_MEMBER("m_pCurRankName", engine::LabelTTF*, m_pCurRankName);
    QZ_BIND_MEMBER("m_pNextRankName", engine::LabelTTF*, m_pNextRankName);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pTextAttack", engine::LabelTTF*, m_pTextAttack);
    QZ_BIND_MEMBER("m_pTextLife", engine::LabelTTF*, m_pTextLife);
    QZ_BIND_MEMBER_ARRAY("m_pCostIcon%d", engine::Node*, m_pCostIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTextCostName%d", engine::LabelTTF*, m_pTextCostName, 1);
    QZ_BIND_MEMBER_ARRAY("nodeCover%d", engine::Node*, m_pCover, 1);
    QZ_BIND_MEMBER("m_pCostMoney", engine::LabelTTF*, m_pCostMoney);
    QZ_BIND_MEMBER("m_pCostRepu", engine::LabelTTF*, m_pCostRepu);
    QZ_BIND_MEMBER("m_pNodeAction", engine::Node*, m_pNodeAction);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    QZ_BIND_MEMBER("m_pEffect1", engine::Node*, m_pEffect1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerLetters::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGerLetters::onCloseClicked);
    // The four detail selectors lead to one handler, so the selector name is lost on the way and
    // only the sender can tell which slot was tapped.
    QZ_BIND_MENU("on0DetailClick", QZ_LayerGerLetters::onDetailClick);
    QZ_BIND_MENU("on1DetailClick", QZ_LayerGerLetters::onDetailClick);
    QZ_BIND_MENU("on2DetailClick", QZ_LayerGerLetters::onDetailClick);
    QZ_BIND_MENU("on3DetailClick", QZ_LayerGerLetters::onDetailClick);
    QZ_BIND_MENU("onChangeGer", QZ_LayerGerLetters::onChangeGer);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerLetters::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onActionClicked", QZ_LayerGerLetters::onActionClicked);
    return nullptr;
}

// Looks a label up by its layout name. Names outside this list, the numbered cost names among
// them, give null, so callers must check.
engine::LabelTTF* QZ_LayerGerLetters::getLabel(const std::string& member) const {
    if (member == "m_pGerName") return m_pGerName;
    if (member == "m_pCurRankName") return m_pCurRankName;
    if (member == "m_pNextRankName") return m_pNextRankName;
    if (member == "m_pTextLevel") return m_pTextLevel;
    if (member == "m_pTextAttack") return m_pTextAttack;
    if (member == "m_pTextLife") return m_pTextLife;
    if (member == "m_pCostMoney") return m_pCostMoney;
    if (member == "m_pCostRepu") return m_pCostRepu;
    return nullptr;
}

// The same uid again returns early, with no redraw and no write to the settings. A new one is
// stored as decimal text, the form parseUID reads back in init, and flushed at once; 0 is stored
// as "0" and reads back as no general.
void QZ_LayerGerLetters::resetGerID(unsigned long long uid) {
    if (uid == m_gerID) return;
    m_gerID = uid;
    dirty();
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setStringForKey(kLastGerKey, std::to_string(uid));
    settings->flush();
}

// ---------------------------------------------------------------- redraw

void QZ_LayerGerLetters::clearScreen() {
    for (engine::Sprite* s : m_pStar) show(s, false);
    setText(m_pGerName, "");
    setText(m_pCurRankName, "");
    setText(m_pNextRankName, text("70000034"));
    for (engine::LabelTTF* l : {m_pTextLevel, m_pTextAttack, m_pTextLife, m_pCostMoney, m_pCostRepu}) setText(l, "");
    for (int i = 0; i < kSlots; ++i) {
        if (m_pCostIcon[i]) {
            m_pCostIcon[i]->setVisible(false);
            // showCosts adds a new icon child on each redraw, so the old ones must go first or
            // they would pile up in the holder.
            m_pCostIcon[i]->removeAllChildren();
        }
        setText(m_pTextCostName[i], "");
        show(m_pCover[i], false);
    }
}

// Everything is blanked before the first lookup, so that an early return leaves no rank, stars or
// prices of the previous general. A uid that cannot be resolved is set to 0, which makes later
// redraws stop right after the blanking.
void QZ_LayerGerLetters::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    clearScreen();
    if (m_gerID == 0) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(m_gerID);
    if (!ger) {
        m_gerID = 0;
        return;
    }
    const GerLetterData* letter = gers->getGerLetterDataByUID(m_gerID);
    const GerLetterExData* rank = gers->getGerLetterExDataByUID(m_gerID);
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    if (!letter || !rank || !t) {
        m_gerID = 0;
        dirty();
        return;
    }
    // At the top level there is no next rank to look up. With a maximum of 10, level 9 fetches the
    // record of level 10, while level 10 leaves next null, empties the level requirement and shows
    // the fixed closing text in place of a next rank.
    const bool belowTop = ger->getGerLetterLevel() < gers->getGerLetterMaxLevel();
    const GerLetterExData* next = belowTop ? gers->getGerLetterExData(ger->getGerTypeID(), ger->getGerLetterLevel() + 1) : nullptr;
    const int star = t->getGerStar();
    GerRankHead::showName(m_pGerName, ger, star);
    GerRankHead::showStars(m_pStar, star, ger->getGerQuallity());
    GerRankHead::showCard(m_pCard, m_gerID);
    setText(m_pTextLevel, belowTop ? QZ_Format::fillKey("70000035", static_cast<int>(letter->getLevelUpLimitLevel())) : "");
    setText(m_pCurRankName, QZ_Format::fillKey("70000036", rank->getRankName()));
    if (belowTop)
        setText(m_pNextRankName, QZ_Format::fillKey("70000037", next ? next->getRankName() : std::string()));
    else
        setText(m_pNextRankName, text("70000038"));
    setText(m_pTextAttack, getAddAttrString(m_gerID, 0));
    setText(m_pTextLife, getAddAttrString(m_gerID, 1));
    showCosts(*letter);
}

// Expects the labels and slots as clearScreen left them. The two cost lists run in parallel:
// entries 0 and 1 are the currencies, entries from 2 on fill the item slots. m_shortage starts at
// kEnough and each shortage overwrites it, so it names the last one found; the upgrade button only
// tests whether it is still kEnough.
void QZ_LayerGerLetters::showCosts(const GerLetterData& letter) {
    m_shortage = kEnough;
    setText(m_pCostMoney, "");
    setText(m_pCostRepu, "");
    // Stops at the shorter list, so an id without a number is never read: 5 ids with 4 numbers
    // give n = 4, which is two currencies and item slots 0 and 1.
    const size_t n = std::min(letter.costItemIDs.size(), letter.costItemNums.size());
    for (size_t i = 0; i < n && i < 2; ++i) {
        const uint16_t id = letter.costItemIDs[i];
        const uint32_t number = letter.costItemNums[i];
        // The label is picked by id and not by position, so coin and reputation may come in either
        // order.
        engine::LabelTTF* label = id == kItemCoin ? m_pCostMoney : id == kItemReputation ? m_pCostRepu : nullptr;
        if (!label) continue;
        label->setString(QZ_Format::fillKey(id == kItemCoin ? "70000039" : "70000040", number));
        // Holding exactly the price is enough: for a price of 5000 coins, 5000 held gives orange,
        // while 4999 gives red and kShortCoin.
        const bool enough = heldOf(id) >= static_cast<int64_t>(number);
        label->setColor(enough ? kOrange : kRed);
        if (!enough) m_shortage = shortageOf(id);
    }
    ItemManager* items = ItemManager::getInstance();
    for (size_t i = 2; i < n && i - 2 < static_cast<size_t>(kSlots); ++i) {
        const size_t slot = i - 2;
        const uint16_t id = letter.costItemIDs[i];
        const uint32_t number = letter.costItemNums[i];
        ItemTemplete* t = id ? items->findItemTemplete(id) : nullptr;
        // An entry with id 0 or an unknown template leaves its slot blank, and later items do not
        // move up: entry 3 belongs to slot 1 even when entry 2 was skipped.
        if (!t) continue;
        if (engine::Node* holder = m_pCostIcon[slot]) {
            if (QZ_NodeItem* icon = QZ_NodeItem::create(id)) holder->addChild(icon);
            holder->setVisible(true);
        }
        engine::LabelTTF* name = m_pTextCostName[slot];
        setText(name, QZ_Format::fill("%s*%d", t->getItemName(), number));
        if (heldOf(id) >= static_cast<int64_t>(number)) {
            GerDisplay::tint(name, t->getItemStar(), 0);
            show(m_pCover[slot], false);
        } else {
            if (name) name->setColor(kRed);
            show(m_pCover[slot], true);
            m_shortage = shortageOf(id);
        }
    }
}

// Builds one attribute line, present value and next value, or the present value alone at the top
// level. The index only picks the position in the rank record; the type stored there, 0 or 1,
// picks the wording, and other types give an empty string. Missing records or an index past either
// list also give an empty string.
std::string QZ_LayerGerLetters::getAddAttrString(uint64_t uid, uint16_t index) const {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(uid);
    if (!ger || !gers->getGerTempleteByID(ger->getGerTypeID()) || !gers->getGerLetterDataByUID(uid)) return "";
    const GerLetterExData* rank = gers->getGerLetterExDataByUID(uid);
    if (!rank || index >= rank->attrTypes.size() || index >= rank->attrValues.size()) return "";
    const uint16_t type = rank->attrTypes[index];
    const int v = rank->attrValues[index];
    const bool belowTop = ger->getGerLetterLevel() < gers->getGerLetterMaxLevel();
    // Stays 0 when the next record is missing or has no value at this index, so the line is still
    // built.
    int n = 0;
    if (belowTop) {
        const GerLetterExData* next = gers->getGerLetterExData(ger->getGerTypeID(), ger->getGerLetterLevel() + 1);
        if (next && index < next->attrValues.size()) n = next->attrValues[index];
    }
    if (type != 0 && type != 1) return "";
    // Stored values are hundredths and the integer division drops the rest: 1250 now and 1899 next
    // are shown as 12 and 18.
    if (belowTop) return QZ_Format::fillKey(type == 0 ? "70000041" : "70000043", v / 100, n / 100);
    return QZ_Format::fillKey(type == 0 ? "70000042" : "70000044", v / 100);
}

// ---------------------------------------------------------------- upgrade

void QZ_LayerGerLetters::onActionClicked(engine::Ref*, unsigned int) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    GerData* ger = gers->getGerDataByUID(m_gerID);
    const GerLetterData* letter = ger ? gers->getGerLetterDataByUID(m_gerID) : nullptr;
    if (!ger) {
        message->showMessage(text("70000045"));
    } else if (!letter) {
        message->showMessage(text("70000046"));
    } else if (ger->getGerLetterLevel() >= gers->getGerLetterMaxLevel()) {
        message->showMessage(text("70000047"));
    } else if (QZ_RoleData::getInstance()->getLevel() < letter->getLevelUpLimitLevel()) {
        message->showMessage(text("70000048"));
    } else if (m_shortage == kEnough) {
        cs_ger_letter_level_upgrade();
    } else if (m_pCostMoney && m_pCostMoney->getColor() == kRed) {
        WarningManager::getInstance()->GoNoticeWarning(this, 5, 0);
    } else {
        message->showMessage(text("70000049"));
    }
}

// u64 the general.
void QZ_LayerGerLetters::cs_ger_letter_level_upgrade() {
    // The waiting message goes up before the request is sent; the reply handler takes it down with
    // removeALLMessage.
    QZ_Message::sharedQZ_Message()->showMessage(text("70000050"), kUpgradeWaitSeconds);
    SocketRequest* r = SocketClient::getInstance()->newRequest(kLetterUpgrade);
    r->getBuffer()->WriteUINT64(m_gerID);
    SocketClient::getInstance()->sendRequest(r);
}

void QZ_LayerGerLetters::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // A null buffer or another message number is dropped before any of the payload is read.
    SerBuffer* b = QZ_Replies::open(data, number);
    if (b && number == kLetterUpgradeReply) sc_ger_letter_level_upgrade(b);
}

// 14506: u8 result. 1: upgraded ("rankup", achievement 130, the letter level + 1 below the top);
// 2-5 and any other value: a failure text in a box.
void QZ_LayerGerLetters::sc_ger_letter_level_upgrade(SerBuffer* b) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Done before the result is read, so that a reply without a readable result still takes the
    // waiting message off the screen.
    message->removeALLMessage();
    ReplyReader r(b);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        if (m_animationManager && m_animationManager->findSequence(kSequence)) {
            // The callback is set before the sequence starts so that its completion cannot be
            // missed; onAnimation then hides the two effects shown below.
            m_animationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerGerLetters::onAnimation));
            m_animationManager->runAnimationsForSequenceNamed(kSequence);
        }
        show(m_pEffect, true);
        show(m_pEffect1, true);
        QZ_AchievementManager::getInstance()->addTime(kAchieveLetter, 1);
        dirty();
        QZ_GerManager* gers = QZ_GerManager::getInstance();
        // The reply carries no level, so the client advances its own copy. The general is looked
        // up again because it may no longer be in the manager, and the comparison with the maximum
        // keeps the level from passing the top.
        if (GerData* ger = gers->getGerDataByUID(m_gerID))
            if (ger->getGerLetterLevel() < gers->getGerLetterMaxLevel())
                ger->setGerLetterLevel(static_cast<uint16_t>(ger->getGerLetterLevel() + 1));
        return;
    }
    static const char* const kFailures[] = {"70000051", "70000052", "70000053", "70000054"};
    // Result 2 maps to index 0, so 3 gives "70000052" and 5 gives "70000054"; 0 or 9 falls to
    // "70000055". The range test has to come before the subtraction is used as an index.
    const char* key = result >= 2 && result <= 5 ? kFailures[result - 2] : "70000055";
    const std::string& failure = QZ_TextMgr::getText(key);
    // A key with an empty text opens no box.
    if (!failure.empty()) message->showMessage(text("10000162"), failure.c_str(), text("10000014"));
}

// Runs once per upgrade animation: it removes itself as the callback, so a later sequence of the
// same manager does not call it, and then hides the effects.
void QZ_LayerGerLetters::onAnimation() {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    show(m_pEffect, false);
    show(m_pEffect1, false);
}

void QZ_LayerGerLetters::onChangeGer(engine::Ref*) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(kChooserMode)) pushLayer(list, true);
}

void QZ_LayerGerLetters::onCloseClicked(engine::Ref*) { popLayer(true); }
