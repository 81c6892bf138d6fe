/*
 * Shows one explorer record as a popup with its card, name, description and stars, and handles
 * entering it, confirming it or giving it up. The panel keeps the record's id and looks the record
 * up again in its handlers. Confirming chains to the next record still flagged for showing, and
 * hands the earlier role values along until the last panel can compare levels. Entering a fight or
 * giving up sends a request whose answer comes back through onServerMsgRecv; the other known types
 * open their panel in the hub directly.
 */
#include "Game/Campaign/QZ_NodeAdventureDetail.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/CampaignBags.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeItemShop.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerShopCommon.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace ExplorerIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_adventure_3.ccbi";
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
// Read from the settings at each call, so a change takes effect while a panel is open; without a
// stored value it is off.
bool autoOn() { return engine::SettingsStore::getInstance()->getBoolForKey("autoGoDiscovery", false); }

void addToScene(engine::Node* node, int z) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A null node is accepted, so the result of a create can be passed in unchecked. Without a
    // running scene the node is simply not attached.
    if (scene && node) scene->addChild(node, z);
}
}  // namespace

QZ_NodeAdventureDetail* QZ_NodeAdventureDetail::create(QZ_ExplorerData* record) {
    auto* panel = new QZ_NodeAdventureDetail();
    return engine::autoreleasedIfInit(panel, panel->init(record));
}

QZ_NodeAdventureDetail::~QZ_NodeAdventureDetail() {
    // The panel can be closed while an answer is still on its way; a listener left behind would
    // then be called on a destroyed object.
    CampaignWire::unlistenAll(this);
    // The animation manager may have other holders and live on after the release below, so its
    // callback to this panel is cleared first.
    if (m_animation) m_animation->setAnimationCompletedCallback(nullptr, nullptr);
    engine::safeRelease(m_animation);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pChapterCard, m_pChapterName, m_pDescribe, m_pNodeGoing})
        engine::safeRelease(n);
}

bool QZ_NodeAdventureDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pChapterCard", engine::Sprite*, m_pChapterCard);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pChapterName", engine::LabelTTF*, m_pChapterName);
    QZ_BIND_MEMBER("m_pDescribe", engine::LabelTTF*, m_pDescribe);
    QZ_BIND_MEMBER("m_pNodeGoing", engine::Node*, m_pNodeGoing);
    return false;
}

engine::SEL_MenuHandler QZ_NodeAdventureDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onChapterClick", QZ_NodeAdventureDetail::onChapterClick);
    QZ_BIND_MENU("onOKClick", QZ_NodeAdventureDetail::onOKClick);
    QZ_BIND_MENU("onGiveUpCilck", QZ_NodeAdventureDetail::onGiveUpCilck);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAdventureDetail::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeAdventureDetail::init(QZ_ExplorerData* record) {
    // The null test comes first because the next line reads the record.
    if (!record || !QZ_LayerWindow::init()) return false;
    m_id = record->getID();
    QZ_MessageBox3::addBackdrop(this, 0);
    // Reading the layout fills the bound members and m_animation, so everything that uses them has
    // to come after this line.
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (root) root->setPosition(engine::Point(win.width / 2, win.height / 2));  // drawn around its origin
    if (m_pChapterName) m_pChapterName->setString(record->name);
    if (m_pDescribe) m_pDescribe->setString(record->description);
    int rate = record->getChapterrate();
    for (int i = 0; i < 5; ++i)
        if (m_pStar[i]) m_pStar[i]->setVisible(i < rate);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet must be loaded before its frames can be found by name. If the card's frame isn't
    // found, the sprite keeps the picture from the layout.
    cache->addSpriteFramesWithFile(CampaignIds::kChapterSheet);
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(record->getChapterCard()))
        if (m_pChapterCard) m_pChapterCard->setDisplayFrame(frame);
    if (m_pNodeGoing && (record->getType() == kTypeCollect || record->getType() == kTypeCollect2))
        m_pNodeGoing->setVisible(false);
    if (m_animation && m_animation->findSequence("find")) {
        // The callback is registered before the timeline starts, so its end can't be missed. A
        // layout without a "find" timeline never reaches findOver and therefore never confirms
        // itself, even with the automatic setting on.
        m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeAdventureDetail::findOver));
        m_animation->runAnimationsForSequenceNamed("find");
    }
    return true;
}

void QZ_NodeAdventureDetail::findOver() {
    // Cleared first, so that the end of a later timeline can't confirm the panel a second time.
    if (m_animation) m_animation->setAnimationCompletedCallback(nullptr, nullptr);
    // In automatic mode each panel confirms itself after its animation. As onOKClick opens the
    // next find, a whole run of finds passes without a click.
    if (autoOn()) onOKClick(nullptr);
}

// A panel in the place of the hub's sub-screen, as the place nodes show them; the detail goes.
void QZ_NodeAdventureDetail::showInHub(QZ_LayerWindow* panel) {
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub();
    // Without a hub or a new panel the detail stays open, so a failed create leaves the player
    // where they were.
    if (!hub || !panel) return;
    hub->showSubLayer(panel);
    closeDeferred();
}

void QZ_NodeAdventureDetail::onChapterClick(engine::Ref*) {
    // The record may have been removed since the panel opened; the click then does nothing.
    QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerDataByID(m_id);
    if (!record) return;
    switch (record->getType()) {
        case kTypeFight: {
            // This message stays until the reply arrives, where onServerMsgRecv removes it. The
            // detail also stays open until then, because the dungeon popup can only be built after
            // the reply.
            message()->showMessage(text("10000601"), 600.0f);
            cs_explore_dungeon_list(m_id);
            QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
            if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
            break;
        }
        case kTypeItemShop:
            // On a refusal the shop isn't opened and the detail stays. The two selectors give the
            // player a way to the bag that needs room.
            if (CampaignBags::refuseWhenFull(this, menu_selector(QZ_NodeAdventureDetail::goTreasureBag),
                                             menu_selector(QZ_NodeAdventureDetail::goEquipmentBag)))
                return;
            showInHub(QZ_NodeItemShop::create());
            break;
        case kTypeGeneralShop: showInHub(QZ_NodeGerShop::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kTypeMysteriousShop: showInHub(QZ_NodeSteriousShop::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kTypeCommonShop: showInHub(QZ_LayerShopCommon::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kTypeCollect:
        case kTypeCollect2: showInHub(QZ_NodeFastCollect::create(m_id)); break;
        default: break;
    }
}

void QZ_NodeAdventureDetail::onOKClick(engine::Ref*) {
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    // The own flag is cleared before the next record is asked for; otherwise the search below
    // could return this same record again.
    if (QZ_ExplorerData* record = explorer->getExplorerInAllDataByID(m_id)) record->setNeedToShow(false);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The order of the cases matters: remaining finds come first, then the level-up, then the map.
    // With an earlier level of 11, a current level of 12 and one find left, this panel opens the
    // find and hands on the 11; only the OK there shows the level-up.
    if (QZ_ExplorerData* next = explorer->getNeeoToShowNode()) {
        // Cleared before the panel is made, so a record whose panel can't be created isn't offered
        // again and can't block the chain.
        next->setNeedToShow(false);
        if (QZ_NodeAdventureDetail* panel = create(next)) {
            panel->setPreLevel(m_PreLevel);
            panel->setPreDis(m_PreDis);
            panel->setPreEnergy(m_PreEnergy);
            addToScene(panel, kZOrder);
        }
    } else if (m_PreLevel < static_cast<int>(role->getLevel())) {
        addToScene(QZ_LayerRoleLevelUp::create(m_PreLevel, m_PreDis, m_PreEnergy), kZOrder);
    } else if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub()) {
        // Reached only when no find is left and no level was gained. The cast and the tag lookup
        // both give null when the map isn't the hub's current child, and then nothing is
        // refreshed.
        if (auto* map = dynamic_cast<QZ_LayerAdventure*>(hub->getChildByTag(QZ_LayerAdventure::kTag))) {
            if (autoOn()) map->onResetWnd();
            else map->dirty();
        }
    }
    // Runs in every case, also when nothing followed. This handler can be running inside the
    // panel's own animation callback, through findOver, so the panel must not be destroyed on the
    // spot.
    closeDeferred();
}

void QZ_NodeAdventureDetail::onGiveUpCilck(engine::Ref*) {
    // Nothing is removed yet: the encounter and the panel stay until the reply reports result 1.
    message()->showMessage(text("10000740"), 600.0f);
    cs_explore_giveup_encounter(m_id);
}

void QZ_NodeAdventureDetail::cs_explore_dungeon_list(uint16_t chapterID) {
    // Listening starts before the request is sent, so the reply can't come in unheard. The manager
    // is prepared for the chapter in between, since it is the one that reads this reply.
    CampaignWire::listen(this, CampaignIds::kEncounterDungeonsReply,
                         callfuncND_selector(QZ_NodeAdventureDetail::onServerMsgRecv));
    QZ_ExplorerManager::getInstance()->initDungeonsByChapterID(chapterID);
    CampaignWire::sendU16(CampaignIds::kEncounterDungeonsRequest, chapterID);
}

void QZ_NodeAdventureDetail::cs_explore_giveup_encounter(uint16_t chapterID) {
    // Both requests share one handler, which tells them apart by the reply number. Here the
    // manager does the sending, so the listener must be in place before that call.
    CampaignWire::listen(this, kGiveUpReply, callfuncND_selector(QZ_NodeAdventureDetail::onServerMsgRecv));
    QZ_ExplorerManager::getInstance()->cs_explore_giveup_encounter(chapterID);
}

// 10505 (read by the manager): the encounter's dungeon popup. 10511: u8 result; 1 given up (the
// encounter goes, the hub redraws, the panel closes); 2 and 3 refusals in a box.
void QZ_NodeAdventureDetail::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Each listener serves one reply; the next click registers a new one. The number comes from
    // the reply itself, so a listener for the other request stays in place.
    CampaignWire::unlisten(this, number);
    message()->removeALLMessage();
    if (number == CampaignIds::kEncounterDungeonsReply) {
        // If the record has gone in the meantime no popup opens and the detail stays. Otherwise
        // showInHub also closes the detail.
        if (QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerDataByID(m_id))
            showInHub(QZ_NodeDowninfo::create(record, CampaignIds::kTypeEncounter));
        return;
    }
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply too short to hold the result changes nothing more; the waiting message is already
    // gone and the panel can be used again.
    if (!r.u8(result)) return;
    if (result == 1) {
        // The encounter is removed before the hub redraws, so the redraw no longer finds it. The
        // panel closes even when no hub is running.
        QZ_ExplorerManager::getInstance()->removeExplorerByChapterId(m_id);
        if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub()) hub->onResetWnd();
        closeDeferred();
    } else if (result == 2 || result == 3) {
        message()->showMessage(text("10000647"), text(result == 2 ? "10000270" : "10000648"), text("10000014"));
    }
}

// These two have the signature of a menu handler, so that the refusal in onChapterClick can call
// them as its answers.
void QZ_NodeAdventureDetail::goTreasureBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kTreasureBag); }
void QZ_NodeAdventureDetail::goEquipmentBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kEquipmentBag); }
