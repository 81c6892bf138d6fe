/*
 * Shows the reward of one collect encounter and asks the server to collect it at once, without
 * waiting for a click. init fills the card and texts, starts the layout's animation and sends the
 * request last. The reply and the end of the animation can then come in either order, and
 * m_replied and m_animationOver let whichever comes second close the popup in auto mode. Outside
 * auto mode the commit button closes it. The creator sets the Pre values after create returns, and
 * they are read at commit.
 */
#include "Game/Campaign/QZ_LayerAdventureCollectReward.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_reward_chapter.ccbi";
constexpr const char* kTimeline = "Default Timeline";
constexpr const char* kAutoKey = "autoGoDiscovery";
constexpr float kWaitSeconds = 60.0f;
constexpr uint8_t kCollectItem = 1;
constexpr uint8_t kCollectGeneral = 2;
}  // namespace

QZ_LayerAdventureCollectReward* QZ_LayerAdventureCollectReward::create(QZ_ExplorerData* record) {
    auto* popup = new QZ_LayerAdventureCollectReward();
    return engine::autoreleasedIfInit(popup, popup->init(record));
}

QZ_LayerAdventureCollectReward::~QZ_LayerAdventureCollectReward() {
    // The reply listener and the animation callback both hold this object as their target, so both
    // are withdrawn before its members are released.
    CampaignWire::unlisten(this, CampaignIds::kCollectReply);
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    for (engine::Node* n : std::initializer_list<engine::Node*>{card, m_pChapterName, name}) engine::safeRelease(n);
}

bool QZ_LayerAdventureCollectReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("card", engine::Node*, card);
    QZ_BIND_MEMBER("m_pChapterName", engine::LabelTTF*, m_pChapterName);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, name);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAdventureCollectReward::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                       const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAdventureCollectReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerAdventureCollectReward::onCommitClicked);
    return nullptr;
}

// The card and "name*count" of the collect reward: an item card (collect type 1) or a general card
// (2); a missing template leaves the name as the layout has it.
bool QZ_LayerAdventureCollectReward::init(QZ_ExplorerData* record) {
    // A null record fails here, before the layout is read or a request is sent.
    if (!record || !QZ_LayerWindow::init()) return false;
    m_chapterID = record->getID();
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    uint16_t value = record->getCollectValue();
    auto count = static_cast<uint32_t>(record->getCollectNum());
    if (record->getCollectType() == kCollectItem) {
        QZ_ItemCard* itemCard = QZ_ItemCard::create(0);
        itemCard->setItemID(value);
        if (card) card->addChild(itemCard);
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(value);
        if (t && name) name->setString(QZ_Format::fill("%s*%u", t->name, count));
    } else if (record->getCollectType() == kCollectGeneral) {
        QZ_NodeGerCard* gerCard = QZ_NodeGerCard::createWithType(value);
        if (gerCard && card) card->addChild(gerCard);
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(value);
        if (t && name) name->setString(QZ_Format::fill("%s*%u", t->getGerName(), count));
    }
    if (m_pChapterName) m_pChapterName->setString(record->description);
    // Without the timeline no end callback would ever come, so the animation counts as over at
    // once and in auto mode the reply alone commits.
    if (m_animation && m_animation->findSequence(kTimeline)) {
        m_animation->setAnimationCompletedCallback(this,
                                                   callfunc_selector(QZ_LayerAdventureCollectReward::animationOver));
        m_animation->runAnimationsForSequenceNamed(kTimeline);
    } else {
        m_animationOver = true;
    }
    // The popup keeps the encounter's id and not the record, because a successful reply takes that
    // record off the manager's list while the popup is still open.
    cs_explore_collect(m_chapterID);
    return true;
}

// Read from the settings at each call, so a switch changed while the popup is open counts at the
// next event.
bool QZ_LayerAdventureCollectReward::autoMode() {
    return engine::SettingsStore::getInstance()->getBoolForKey(kAutoKey, false);
}

void QZ_LayerAdventureCollectReward::cs_explore_collect(uint16_t chapterID) {
    QZ_Message::sharedQZ_Message()->showMessage(" ", kWaitSeconds);
    // The listener is registered before the request goes out, so the reply cannot come unheard.
    CampaignWire::listen(this, CampaignIds::kCollectReply,
                         callfuncND_selector(QZ_LayerAdventureCollectReward::onServerMsgRecv));
    CampaignWire::sendU16(CampaignIds::kCollectRequest, chapterID);
}

// 10515: u16 encounter id, u8 result (1 collected). Another encounter's reply is ignored; a
// failure leaves the encounter and the popup until the player commits.
void QZ_LayerAdventureCollectReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != CampaignIds::kCollectReply) return;
    CampaignWire::unlisten(this, number);
    // The wait message goes before the result is checked, so a refused collect does not hold the
    // player for the rest of the 60 seconds.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint16_t id = 0;
    uint8_t result = 0;
    if (!r.u16(id) || !r.u8(result) || id != m_chapterID || result != 1) return;
    QZ_ExplorerManager::getInstance()->removeExplorerByChapterId(id);
    // The animation ended first, so the reply commits here. Otherwise m_replied records the
    // success and animationOver commits when its turn comes.
    if (autoMode() && m_animationOver) onCommitClicked(nullptr, 0);
    else m_replied = true;
}

// The other half of the pair in onServerMsgRecv. m_replied is set for a successful reply only, so
// after a refusal the end of the animation does not close the popup.
void QZ_LayerAdventureCollectReward::animationOver() {
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    if (m_replied && autoMode()) onCommitClicked(nullptr, 0);
    else m_animationOver = true;
}

void QZ_LayerAdventureCollectReward::onCommitClicked(engine::Ref*, unsigned int) {
    // With m_PreLevel 11 and the role now at 12 the level-up opens over the scene; with equal
    // levels the popup just closes. Auto commits pass through here too, with a null sender.
    if (m_PreLevel < static_cast<int>(QZ_RoleData::getInstance()->getLevel())) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene) scene->addChild(QZ_LayerRoleLevelUp::create(m_PreLevel, m_PreDis, m_PreEnergy), kZOrder);
    }
    closeDeferred();
}
