/*
 * Lets the player fill six line-up slots, sends the challenge for one dungeon and turns the reply
 * into a fight scene. The manager holds the generals' states; onResetWnd() rebuilds the cards from
 * them, and m_cards then tells which slots are taken. A slot click stores m_chosenSlot and opens
 * the chooser, whose answer comes back through resetGerID(). m_dungeonId is both the dungeon to
 * challenge and the value that schedule replies are compared with, so it must follow the server's
 * progress after a fight. Endings go through endRun(), directly or after a box.
 */
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/QZ_LayerUnrivalHelp.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

using namespace UnrivaledMsg;
using namespace UnrivaledUi;

namespace {
QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { messages()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// The label may be null when the layout has no node for it, so callers need no check of their own.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
// Looks at the fighting value alone; a general counts even if its position would give it no card.
bool anyoneOut() {
    for (const GerState& s : mode()->getGerStates())
        if (s.fighting != 0) return true;
    return false;
}
}  // namespace

QZ_LayerUnrivaledPrepare* QZ_LayerUnrivaledPrepare::create(unsigned dungeonID) {
    auto* screen = new QZ_LayerUnrivaledPrepare(dungeonID);
    // build() takes the place of a public init() because the dungeon id has to be set by the
    // constructor before the first refresh.
    return engine::autoreleasedIfInit(screen, screen->build());
}

QZ_LayerUnrivaledPrepare::~QZ_LayerUnrivaledPrepare() {
    // Ends the reply callbacks before the bound nodes are released. The cards are not released
    // here, as the slots' parents own them.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(text_attackCount);
    engine::safeRelease(menu_SelectGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pTxtGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pTxtGerLv);
}

bool QZ_LayerUnrivaledPrepare::build() {
    if (!QZ_LayerWindow::init()) return false;
    mode();  // its handlers store a reply before this screen reads it
    QZ_Replies::registerAll(this, {kScheduleReply, kGerListReply, kStandupReply, kChallengeReply, kDailyRefresh},
                            callfuncND_selector(QZ_LayerUnrivaledPrepare::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLineupLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerUnrivaledPrepare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_attackCount", engine::LabelTTF*, text_attackCount);
    QZ_BIND_MEMBER("menu_SelectGer", engine::Menu*, menu_SelectGer);
    // The last argument is the number the names start from: "ger1" lands in m_pGer[0], the slot
    // that ger1Change passes on as 0.
    QZ_BIND_MEMBER_ARRAY("ger%d", engine::Node*, m_pGer, 1);
    QZ_BIND_MEMBER_ARRAY("txt_ger%d", engine::LabelTTF*, m_pTxtGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::MenuItem*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("txt_gerlv%d", engine::LabelTTF*, m_pTxtGerLv, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnrivaledPrepare::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("ger1Change", QZ_LayerUnrivaledPrepare::ger1Change);
    QZ_BIND_MENU("ger2Change", QZ_LayerUnrivaledPrepare::ger2Change);
    QZ_BIND_MENU("ger3Change", QZ_LayerUnrivaledPrepare::ger3Change);
    QZ_BIND_MENU("ger4Change", QZ_LayerUnrivaledPrepare::ger4Change);
    QZ_BIND_MENU("ger5Change", QZ_LayerUnrivaledPrepare::ger5Change);
    QZ_BIND_MENU("ger6Change", QZ_LayerUnrivaledPrepare::ger6Change);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerUnrivaledPrepare::onDetailClicked);
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnrivaledPrepare::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnrivaledPrepare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onFightClicked", QZ_LayerUnrivaledPrepare::onFightClicked);
    return nullptr;
}

void QZ_LayerUnrivaledPrepare::setEndCallback(engine::Ref* target, engine::SEL_CallFuncO callback) {
    // Since the target is held weakly, it may be destroyed before this screen; endRun() then skips
    // the callback.
    m_endTarget = engine::WeakRef<engine::Ref>(target);
    m_endCallback = callback;
}

// A card per owned general of fighting value not 0 at positions 0 to 5, on its slot's place.
void QZ_LayerUnrivaledPrepare::onResetWnd() {
    // All slots are emptied first, because a general may have left one since the last refresh. The
    // pointers must be null before the next loop, which skips a position that already has a card.
    for (int i = 0; i < kLineupSlots; ++i) {
        setText(m_pTxtGer[i], "");
        setText(m_pTxtGerLv[i], "");
        if (m_cards[i]) m_cards[i]->removeFromParentAndCleanup(true);
        m_cards[i] = nullptr;
    }
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    for (const GerState& s : mode()->getGerStates()) {
        // The position comes from stored server data and is used as an index, so a value outside 0
        // to kLineupSlots - 1 is dropped here.
        if (s.fighting == 0 || s.position < 0 || s.position >= kLineupSlots) continue;
        GerData* ger = gers->getGerDataByUID(s.uid);
        engine::Node* slot = m_pGer[s.position];
        // If two generals claim the same position, the first one in the list gets it. The parent
        // is needed because the card is added beside the slot node, not inside it.
        if (!ger || !slot || !slot->getParent() || m_cards[s.position]) continue;
        QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(s.uid));
        if (!card) continue;
        // The slot's position can be copied unchanged because card and slot share a parent. With
        // the anchor at (0, 0), the card's lower left corner sits on that point.
        card->setPosition(slot->getPosition());
        card->setScale(0.5f);
        card->setAnchorPoint(engine::Point(0, 0));
        slot->getParent()->addChild(card, 0);
        m_cards[s.position] = card;
        // One byte more than kNameBytes, all zero, keeps the text terminated even when the name
        // fills every byte.
        char name[QZ_GerManager::kNameBytes + 1] = {};
        gers->getGerRealNameNoSpace(name, s.uid);
        setText(m_pTxtGer[s.position], name);
        setText(m_pTxtGerLv[s.position], QZ_Format::fill("%d", static_cast<int>(ger->getGerLevel())));
    }
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(mode()->getPower(), power);
    setText(text_attackCount, power);
}

void QZ_LayerUnrivaledPrepare::onSlotClick(int slot) {
    // A slot with a card ignores the click, so the chooser opens for empty slots only.
    if (slot < 0 || slot >= kLineupSlots || m_cards[slot]) return;
    // Stored before the chooser opens, since its answer brings a uid and no slot.
    m_chosenSlot = static_cast<uint8_t>(slot);
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(kChooserType, slot, kChooserMode)) pushLayer(list, true);
}

// Uid 0 comes from a chooser that picked nobody: the toast's key is one digit short of the mode's
// other keys, and the shipped texts give it the stand-up failure's wording.
void QZ_LayerUnrivaledPrepare::resetGerID(unsigned long long uid) {
    if (uid == 0) {
        toast(kNoGeneral);
        return;
    }
    // Slots count from 0 here and from 1 in the request: the third slot has m_chosenSlot 2 and is
    // sent as 3.
    mode()->cs_through_ger_standup(uid, static_cast<uint8_t>(m_chosenSlot + 1));
    // The stand-up reply removes this wait message and refreshes the cards; the timeout covers a
    // reply that does not come.
    messages()->showMessage("", kWaitSeconds);
}

void QZ_LayerUnrivaledPrepare::onFightClicked(engine::Ref*, unsigned int) {
    // Checked against the stored states, so an empty line-up costs no request and shows no wait
    // message.
    if (!anyoneOut()) {
        toast(kNobodyOut);
        return;
    }
    mode()->cs_through_dungeon_challenge(m_dungeonId);
    messages()->showMessage("", kFightWaitSeconds);
}

void QZ_LayerUnrivaledPrepare::onDetailClicked(engine::Ref*) {
    if (QZ_LayerUnrivalHelp* help = QZ_LayerUnrivalHelp::create(kBattleHelpKind)) pushLayer(help, true);
}

// Leaves without the end callback, so whoever set it is not told that the run has ended. That is
// the difference from endRun().
void QZ_LayerUnrivaledPrepare::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerUnrivaledPrepare::endRun(engine::Ref*) {
    // The callback runs before the pop, while this screen is still in place to be passed as the
    // sender.
    if (engine::Ref* target = m_endTarget.get())
        if (m_endCallback) (target->*m_endCallback)(this);
    // The parent is tested after the callback, which may itself have taken this screen off; a
    // second pop could then hit another layer.
    if (getParent()) popLayer(true);
}

void QZ_LayerUnrivaledPrepare::endingBox(const char* key) {
    // endRun is handed over as the box's handler, so the screen stays until the player answers
    // instead of closing as soon as the reply arrives.
    messages()->showMessage("", QZ_TextMgr::getText(key).c_str(), QZ_TextMgr::getText(kOk).c_str(), this,
                            menu_selector(QZ_LayerUnrivaledPrepare::endRun));
}

void QZ_LayerUnrivaledPrepare::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // One reader is passed on by reference, so each handler continues where the previous read
    // stopped.
    ReplyReader r(buffer);
    switch (number) {
        case kScheduleReply: onScheduleReply(r); return;
        case kGerListReply: dirty(); return;
        case kStandupReply:
            messages()->removeALLMessage();
            dirty();
            return;
        case kChallengeReply: onChallengeReply(r); return;
        case kDailyRefresh: endingBox(kRunEnded); return;
        default: return;
    }
}

// 15704: u32 progress id (the manager has stored it and the availability). Taking the first row
// also ends a waiting daily-refresh box's hold: after a reset the screen stays on the first dungeon.
void QZ_LayerUnrivaledPrepare::onScheduleReply(ReplyReader& r) {
    uint32_t progress = 0;
    if (!r.u32(progress)) return;
    // Availability is tested first: a closed mode ends the run whatever the progress says.
    if (mode()->getAvailability() == 0) {
        endingBox(kNotOpen);
    } else if (progress > m_dungeonId) {
        endingBox(kRunEnded);
    } else if (const UnrivalTemplate* first = mode()->getChapterByIndex(0); first && progress == first->id) {
        m_dungeonId = progress;
        messages()->removeALLMessage();
        dirty();
    }
}

// 15711: u8 result, u32 progress id; for 0 and 1 the fight record and its reward follow. 3, 255,
// other results and a dungeon without its row leave the fight's wait mask to run out.
void QZ_LayerUnrivaledPrepare::onChallengeReply(ReplyReader& r) {
    uint8_t result = 0;
    uint32_t progress = 0;
    if (!r.u8(result)) return;
    r.u32(progress);
    engine::log("fight result is %d", static_cast<int>(result));
    switch (result) {
        case 0:
        case 1:
            // The two requests below go out only when a fight was really played. They are sent
            // through the manager, so they do not depend on this screen, which endRun() may have
            // popped by then.
            if (!playFight(r, result, progress)) return;
            mode()->cs_through_schedule();
            mode()->cs_through_ger_list();
            return;
        case 2:
            m_dungeonId = progress;
            endingBox(kRunEnded);
            return;
        case 3:
            m_dungeonId = progress;
            toast(kCannotFight);
            return;
        case 4: endingBox(kNotOpen); return;
        case 255:
            m_dungeonId = progress;
            toast(kDayOver);
            return;
        default: return;
    }
}

// The fought row is looked up before the id moves on to the progress. False when nothing was
// played (no row, a fight record cut short or without fighters).
bool QZ_LayerUnrivaledPrepare::playFight(ReplyReader& r, uint8_t result, uint32_t progress) {
    // Example: dungeon 5 was fought and the reply carries progress 6. Row 5 supplies the boss
    // position and level for the scene, then m_dungeonId becomes 6. Swapping the two lines would
    // play the fight with row 6's data.
    UnrivalTemplate* row = mode()->getChapterByChapterId(m_dungeonId);
    // Done even when the row is missing. It also keeps the schedule reply requested after the
    // fight from seeing a progress above the id and reporting the run as ended.
    m_dungeonId = progress;
    if (!row) return false;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_NetStructFight parser(role->getLevel(), static_cast<int64_t>(role->getEXP()), row->bossPosition.c_str(),
                             role->getEnergy(), role->getDiscoveryTimes(), 0, row->dungeonLevel);
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_LayerUnrivaledPrepare::playFight");
    // Without a playable record no scene is pushed, but the wait message is removed so the player
    // can go on.
    if (!fight) {
        messages()->removeALLMessage();
        return false;
    }
    fight->fightType = fight::kTypePve;
    // The reward follows the fight record in the same buffer, so it can be read only after
    // sc_fight_playable() has moved the reader past that record.
    p_reward* reward = parser.sc_fight_reward(r);
    reward->mode = 3;  // the display kind; the record has no field for the flag byte (0)
    // Completes both records, so it must run before the scene is created from them.
    parser.fillBeforeValues(fight, reward);
    engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight, reward, row->dungeonLevel));
    messages()->removeALLMessage();
    // Result 1 ends the run without a box. Result 0 keeps this screen, and the next challenge uses
    // the id just taken from the reply.
    if (result == 1) endRun();
    return true;
}
