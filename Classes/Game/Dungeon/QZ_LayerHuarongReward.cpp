/*
 * Runs the card choice after a passed floor, from the click through the server's answer to the
 * reveal. A click stores the card's index in the event manager and sends the claim; onClaimReply
 * then fills the cards and m_rewards and turns the clicked card. When that card reports back
 * through onCardTurned, the rewards are shown in a popup, and that popup's callback turns the
 * remaining cards. The index kept in the event manager ties these steps together, so it must not
 * change between click and reveal.
 */
#include "Game/Dungeon/QZ_LayerHuarongReward.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_NodeHuarongCard.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

using namespace EventIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_huarong_passreward.ccbi";
// Details are added to the running scene, the same parent showOnce gives the popup, so they cover
// it only while the popup's own z-order is not above this value.
constexpr int kZDetail = 4;
// An entry: u16 type, u32 id, u16 number, u8 taken.
constexpr uint32_t kEntryBytes = 2 + 4 + 2 + 1;
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
QZ_EventData2* climb() { return QZ_EventManager::getInstence()->getClimb(); }

// One entry of either list in the 11371 reply. It is read field by field, because the 9 bytes on
// the wire do not match the padded size of the struct.
struct Entry {
    uint16_t type = 0;
    uint32_t id = 0;
    uint16_t number = 0;
    uint8_t taken = 0;
};
bool readEntry(ReplyReader& r, Entry& e) { return r.u16(e.type) && r.u32(e.id) && r.u16(e.number) && r.u8(e.taken); }
}  // namespace

QZ_LayerHuarongReward* QZ_LayerHuarongReward::create() {
    auto* popup = new QZ_LayerHuarongReward();
    return engine::autoreleasedIfInit(popup, popup->init());
}

// Only direct children of the scene are searched, which is where the popup is added below. When
// one is found it is returned as it stands and zOrder is ignored.
QZ_LayerHuarongReward* QZ_LayerHuarongReward::showOnce(int zOrder) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Ref* child : *scene->getChildren())
        if (auto* shown = dynamic_cast<QZ_LayerHuarongReward*>(child)) return shown;
    QZ_LayerHuarongReward* popup = create();
    if (popup) scene->addChild(popup, zOrder);
    return popup;
}

// Undoes what init set up: the reply subscription, the retained reward array and the nodes bound
// from the layout. The cards are not released here, since they belong to their slot nodes.
QZ_LayerHuarongReward::~QZ_LayerHuarongReward() {
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_rewards);
    engine::safeRelease(m_pNodeCommit);
    engine::safeRelease(m_pNextRewardLevel);
    QZ_RELEASE_MEMBER_ARRAY(m_pRewardItem);
}

bool QZ_LayerHuarongReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_rewards = engine::Array::create();
    // The array comes from create autoreleased; this reference keeps it alive across the replies
    // and callbacks until the destructor.
    m_rewards->retain();
    // Makes sure the event manager exists before this popup starts listening, which keeps the
    // order in which the manager hears 11371 first.
    QZ_EventManager::getInstence();
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Hidden until the claim has been answered: onClaimReply shows it on a refusal, turnAllFront
    // after the clicked card has turned.
    if (m_pNodeCommit) m_pNodeCommit->setVisible(false);
    getNexNum();
    for (int i = 0; i < kCards; ++i) {
        if (!m_pRewardItem[i]) continue;
        m_pRewardItem[i]->removeAllChildren();
        QZ_NodeHuarongCard* card = QZ_NodeHuarongCard::create();
        if (!card) continue;
        // The index equals the slot in m_cards; the click index and the filled flags in
        // onClaimReply both depend on that.
        card->setIndex(i);
        m_pRewardItem[i]->addChild(card);
        // Stays null when the slot or the card is missing, so users of m_cards have to check it.
        m_cards[i] = card;
    }
    CampaignWire::listen(this, kClimbPassRewardReply, callfuncND_selector(QZ_LayerHuarongReward::onServerMsgRecv));
    return true;
}

bool QZ_LayerHuarongReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeCommit", engine::Node*, m_pNodeCommit);
    QZ_BIND_MEMBER("m_pNextRewardLevel", engine::LabelTTF*, m_pNextRewardLevel);
    QZ_BIND_MEMBER_ARRAY("m_pRewardItem%d", engine::Node*, m_pRewardItem, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHuarongReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerHuarongReward::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHuarongReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// "pass" rows whose first attribute is "levelreward", in file order.
void QZ_LayerHuarongReward::getNexNum() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kPassTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root || !m_pNextRewardLevel) return;
    // Without a record the search starts from floor 0. The comparison is strict: with rows 5, 10
    // and 15 and current floor 10, the label shows 15. The first match is the nearest one only as
    // long as the file lists its levels in ascending order.
    int floor = climb() ? climb()->getCurDungeonNum() : 0;
    for (xmlNode* row : QZ_XmlElements(root, "pass")) {
        QZ_XmlAttrCursor c(row);
        int level = 0;
        if (c.take("levelreward", level) && level > floor) {
            m_pNextRewardLevel->setString(QZ_Format::fill("%d", level));
            return;
        }
    }
    m_pNextRewardLevel->setString(QZ_TextMgr::getText("10000833"));
}

// A card that is not yet front starts the claim; a front card opens the detail of what it holds.
void QZ_LayerHuarongReward::onCardClicked(QZ_NodeHuarongCard* card) {
    QZ_EventData2* record = climb();
    if (!card || !record) return;
    if (!card->getIsFront()) {
        if (record->getIsHaveSyccReward() == 1) return;
        // Set at once, so a second click on the same card falls through to the detail branch
        // instead of sending another claim.
        card->setIsFront(true);
        messages()->showMessage("", 15.0f);
        // Stored before the request goes out, because the reply handling reads the chosen index
        // back from the manager.
        QZ_EventManager::getInstence()->setHRClickIndex(static_cast<uint8_t>(card->getIndex()));
        QZ_EventManager::getInstence()->cs_hron_succ_reward();
        return;
    }
    // A clicked card counts as front before the server has said what it holds, so there is no
    // detail to open until it is shown.
    if (!card->getIsShown()) return;
    // A turned card: the detail of a general (type 1) or of an item on the running scene.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Node* detail = nullptr;
    if (card->gettype() == 1) detail = QZ_LayerGerDetail::create(static_cast<short>(card->getTypeID()), 0);
    else detail = QZ_LayerItemDetail::createByType(card->getTypeID());
    if (detail) scene->addChild(detail, kZDetail);
}

void QZ_LayerHuarongReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != kClimbPassRewardReply) return;
    ReplyReader r(buffer);
    onClaimReply(r);
}

// 11371: u8 result (0 collected); for 0: u16 n card entries, u16 m reward entries (u16 type, u32
// id, u16 number, u8 taken). The taken entry fills the clicked card and turns it; the others fill
// the other cards in order, face down. Entries past three cards are ignored.
void QZ_LayerHuarongReward::onClaimReply(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 0) {
        // Removes the message put up by the click; doing this after the next line would remove the
        // refusal text too.
        messages()->removeALLMessage();
        messages()->showMessage(QZ_TextMgr::getText("10000834").c_str());
        if (m_pNodeCommit) m_pNodeCommit->setVisible(true);
        return;
    }
    // An accepted claim clears the pending value in the record; a refusal returns above and leaves
    // it as it was.
    if (QZ_EventData2* record = climb()) record->setIsHaveSyccReward(0);
    int clicked = QZ_EventManager::getInstence()->getHRClickIndex();
    bool filled[kCards] = {};
    QZ_NodeHuarongCard* turned = nullptr;
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        if (!readEntry(r, e)) return;
        QZ_NodeHuarongCard* card = nullptr;
        if (e.taken) {
            card = getCard(clicked);
        } else {
            // Takes the lowest free slot other than the clicked one. With card 1 clicked, the two
            // entries not taken go to cards 0 and 2, wherever the taken entry stands in the list.
            for (int k = 0; k < kCards && !card; ++k)
                if (k != clicked && !filled[k]) card = m_cards[k];
        }
        if (!card) continue;
        filled[card->getIndex()] = true;
        card->settype(e.type);
        card->setTypeID(static_cast<uint16_t>(e.id));
        card->setNum(e.number);
        card->setIsGet(e.taken != 0);
        if (e.taken) turned = card;
    }
    m_rewards->removeAllObjects();
    uint16_t m = 0;
    r.u16(m);
    count = r.bounded(m, kEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        // A broken entry ends the list but keeps the rewards read so far, and the clicked card
        // still turns.
        if (!readEntry(r, e)) break;
        RewardTempleteValue* value = RewardTempleteValue::create();
        // The reply and RewardTempleteValue number their types differently: a general is 1 here
        // and 2 there, an item 2 here and 1 there. Types 3 to 5 become items with a fixed ID, and
        // the entry's own id is not used.
        switch (e.type) {
            case 1: value->setType(2)->setValueID(static_cast<uint16_t>(e.id))->setNumber(e.number); break;
            case 2: value->setType(1)->setValueID(static_cast<uint16_t>(e.id))->setNumber(e.number); break;
            case 3: value->setType(1)->setValueID(ItemID::kGold)->setNumber(e.number); break;
            case 4: value->setType(1)->setValueID(ItemID::kCoin)->setNumber(e.number); break;
            case 5: value->setType(1)->setValueID(ItemID::kReputation)->setNumber(e.number); break;
            default: break;  // kept as an empty value
        }
        m_rewards->addObject(value);
    }
    // Comes last because the end of the turn leads to turnAllFront, which chooses its path by the
    // contents of m_rewards.
    if (turned) turned->onTurnFronAmination();
}

// The clicked card moves on to the rewards. Any other card is part of the final reveal, and its
// turn clears the message put up by onTurnCallback.
void QZ_LayerHuarongReward::onCardTurned(QZ_NodeHuarongCard* card) {
    if (card && card->getIndex() == QZ_EventManager::getInstence()->getHRClickIndex()) turnAllFront();
    else messages()->removeALLMessage();
}

// Shows the commit button before anything else, so the popup can be closed even if no reward popup
// can be created. With no rewards the other cards turn right away; one reward gets the single
// popup and several get the list, and both return through onTurnCallback.
void QZ_LayerHuarongReward::turnAllFront() {
    if (m_pNodeCommit) m_pNodeCommit->setVisible(true);
    unsigned count = m_rewards->count();
    if (count == 0) {
        turnOthers();
        return;
    }
    messages()->removeALLMessage();
    if (count == 1) {
        auto* v = static_cast<RewardTempleteValue*>(m_rewards->objectAtIndex(0));
        if (QZ_LayerRewardOne* one = QZ_LayerRewardOne::create(v->getType(), v->getValueID(), v->getNumber())) {
            one->setTarget(this, callfuncO_selector(QZ_LayerHuarongReward::onTurnCallback));
            pushLayer(one, false);
        }
        return;
    }
    if (QZ_LayerRewardMore* more = QZ_LayerRewardMore::create(m_rewards, 0)) {
        more->setCallBack(this, callfuncO_selector(QZ_LayerHuarongReward::onTurnCallback));
        pushLayer(more, false);
    }
}

void QZ_LayerHuarongReward::onTurnCallback(engine::Ref*) {
    messages()->showMessage("", 0.5f);
    // With an empty list turnAllFront has already turned the other cards itself.
    if (m_rewards->count() != 0) turnOthers();
}

// Turns each existing card except the clicked one and those already shown, so calling it again
// does not replay a finished card.
void QZ_LayerHuarongReward::turnOthers() {
    int clicked = QZ_EventManager::getInstence()->getHRClickIndex();
    for (int k = 0; k < kCards; ++k)
        if (k != clicked && m_cards[k] && !m_cards[k]->getIsShown()) m_cards[k]->onTurnFronAmination();
}

void QZ_LayerHuarongReward::onCommitClicked(engine::Ref*) { closeDeferred(); }
