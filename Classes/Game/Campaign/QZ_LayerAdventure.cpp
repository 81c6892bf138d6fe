/*
 * Shows the explorer manager's current encounters on the adventure map, along with the explore
 * count, its recovery countdown and the auto explore switch. Creation binds the layout and fills
 * the places; a later reset empties them and fills them again, keeping each encounter where it was
 * through the position stored in its record. Shops go to spots of their own, other encounters to
 * the numbered places, and what stays empty is drawn as free or locked. On a first visit the reset
 * also starts a chain of dialogues, each one calling back for the next.
 */
#include "Game/Campaign/QZ_LayerAdventure.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Campaign/QZ_NodeQuickSearch.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace ExplorerIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_chapter_1.ccbi";
constexpr const char* kAutoKey = "autoGoDiscovery";
constexpr int kDialogZ = 10086;
// The number of places shown locked when the role's free number is 0.
constexpr int kLockedMax = 3;
const char* const kDialogKeys[] = {"70000011", "10000362", "10000363", "10000364", "10000365", "10000366"};

// The place node's box takes the frame of "pic_32.plist" (loaded at creation), when it has it.
void showBoxFrame(QZ_NodeDungeonCooinate* node, const char* frameName) {
    engine::Sprite* box = node->getSpriteBox();
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName))
        if (box) box->setDisplayFrame(frame);
}

// A switch that was never stored reads as off.
bool autoOn() { return engine::SettingsStore::getInstance()->getBoolForKey(kAutoKey, false); }
}  // namespace

QZ_LayerAdventure* QZ_LayerAdventure::create(bool isFirst) {
    auto* map = new QZ_LayerAdventure();
    return engine::autoreleasedIfInit(map, map->init(isFirst));
}

QZ_LayerAdventure::~QZ_LayerAdventure() {
    QZ_RELEASE_MEMBER_ARRAY(m_pChapter);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pSearchCount, m_pSearchRecover, m_pSearchVipLimit, m_pNodeFind, m_pChapterItem, m_pChapterGer,
             m_pChapterSter, m_pChapterCommon, m_pItemShopBack, m_pGerShopBack, m_pSterShopBack, m_pCommonShopBack,
             m_pMenuAuto})
        engine::safeRelease(n);
    engine::safeRelease(m_placeNodes);
}

bool QZ_LayerAdventure::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("chapter1%d", engine::Node*, m_pChapter, 1);
    QZ_BIND_MEMBER("m_pSearchCount", engine::LabelTTF*, m_pSearchCount);
    QZ_BIND_MEMBER("m_pSearchRecover", engine::LabelTTF*, m_pSearchRecover);
    QZ_BIND_MEMBER("m_pSearchVipLimit", engine::LabelTTF*, m_pSearchVipLimit);
    QZ_BIND_MEMBER("m_pNodeFind", engine::Node*, m_pNodeFind);
    QZ_BIND_MEMBER("chapter_item", engine::Node*, m_pChapterItem);
    QZ_BIND_MEMBER("chapter_ger", engine::Node*, m_pChapterGer);
    QZ_BIND_MEMBER("chapter_ster", engine::Node*, m_pChapterSter);
    QZ_BIND_MEMBER("chapter_common", engine::Node*, m_pChapterCommon);
    QZ_BIND_MEMBER("m_pItemShopBack", engine::Node*, m_pItemShopBack);
    QZ_BIND_MEMBER("m_pGerShopBack", engine::Node*, m_pGerShopBack);
    QZ_BIND_MEMBER("m_pSterShopBack", engine::Node*, m_pSterShopBack);
    QZ_BIND_MEMBER("m_pCommonShopBack", engine::Node*, m_pCommonShopBack);
    QZ_BIND_MEMBER("m_pMenuAuto", engine::MenuItemImage*, m_pMenuAuto);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAdventure::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onAotuResearchClick", QZ_LayerAdventure::onAotuResearchClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAdventure::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerAdventure::init(bool isFirst) {
    if (!QZ_LayerWindow::init()) return false;
    // The switch lives in the settings store, which outlives this layer, so it is turned off here:
    // each newly created map starts without auto explore.
    engine::SettingsStore::getInstance()->setBoolForKey(kAutoKey, false);
    setTag(kTag);
    // fill adds to this array and clearPlaces empties it, so it has to exist before either runs.
    // The retain is paired with the release in the destructor.
    m_placeNodes = engine::Array::create();
    m_placeNodes->retain();
    // The labels, places and spots are bound while the layout is read, so everything below that
    // touches them has to come after this line.
    QZ_LayoutFile::readInto(this, kLayout, this);
    showSearchCount();
    if (m_pSearchVipLimit)
        m_pSearchVipLimit->setString(
            QZ_Format::fillKey("70000010", static_cast<int>(QZ_ExplorerManager::getInstance()->getAutoExplorerVipLimit())));
    tickTime(0);
    // Has to precede fill: showBoxFrame looks its frames up in the cache and leaves the box as it
    // is when a frame is not there.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pic_32.plist");
    // With false, positions stored in the records by an earlier map are ignored and places are
    // handed out afresh in list order.
    fill(false);
    if (m_pNodeFind)
        if (QZ_NodeQuickSearch* find = QZ_NodeQuickSearch::create(CampaignIds::kScreenAdventure)) m_pNodeFind->addChild(find);
    schedule(schedule_selector(QZ_LayerAdventure::tickTime));
    m_isFirst = isFirst;
    showAutoSwitch();
    dirty();
    return true;
}

// Null tells fill that the record belongs in a numbered place. That covers types that are not
// shops, and also a shop whose spot was not bound from the layout.
engine::Node* QZ_LayerAdventure::getShopSpot(int type) const {
    switch (type) {
        case kTypeItemShop: return m_pChapterItem;
        case kTypeGeneralShop: return m_pChapterGer;
        case kTypeMysteriousShop: return m_pChapterSter;
        case kTypeCommonShop: return m_pChapterCommon;
        default: return nullptr;
    }
}

// Has to run before a repeated fill, which takes a place without children as empty. The free and
// locked markers are children too, so without this no place would count as empty. The shop backs
// return because fill hides only those of shops it shows.
void QZ_LayerAdventure::clearPlaces() {
    for (engine::Node* place : m_pChapter)
        if (place) place->removeAllChildrenWithCleanup(true);
    for (int type : {kTypeItemShop, kTypeGeneralShop, kTypeMysteriousShop, kTypeCommonShop})
        if (engine::Node* spot = getShopSpot(type)) spot->removeAllChildrenWithCleanup(true);
    for (engine::Node* back : {m_pItemShopBack, m_pGerShopBack, m_pSterShopBack, m_pCommonShopBack})
        if (back) back->setVisible(true);
    m_placeNodes->removeAllObjects();
}

// An encounter with no empty place among the eight searched takes place 8 (at creation and on a
// refresh alike), so every current encounter can be reached.
void QZ_LayerAdventure::fill(bool refresh) {
    int64_t now = SocketClient::getInstance()->getServerTime();
    for (engine::Ref* o : *QZ_ExplorerManager::getInstance()->getExplorerArray()) {
        auto* record = static_cast<QZ_ExplorerData*>(o);
        // A close time of 0 or less counts as no limit, and an encounter closing exactly now is
        // still shown.
        if (record->getCloseTime() > 0 && record->getCloseTime() < now) continue;
        int type = record->getType();
        if (type == kTypeHidden) continue;
        QZ_NodeDungeonCooinate* node = QZ_NodeDungeonCooinate::create(CampaignIds::kTypeEncounter);
        if (!node) continue;
        node->setLabel(record->name);
        node->setNodeId(record->getID());
        node->setFrame(record->icon);
        node->setTag(record->getPos());
        if (engine::Node* spot = getShopSpot(type)) {
            // getShopSpot answers for four types only, so the last branch can only be the common
            // shop.
            engine::Node* back = type == kTypeItemShop      ? m_pItemShopBack
                                 : type == kTypeGeneralShop ? m_pGerShopBack
                                 : type == kTypeMysteriousShop ? m_pSterShopBack
                                                               : m_pCommonShopBack;
            if (back) back->setVisible(false);
            showBoxFrame(node, "pic_bkgfull11_0.png");
            spot->addChild(node);
            continue;
        }
        // On a refresh a stored position inside the range is kept. Records fresh from a reply
        // carry -1 and go through the search below, which takes the lowest empty place.
        int place = refresh && record->getPos() >= 0 && record->getPos() < kPlaces ? record->getPos() : -1;
        for (int i = 0; place < 0 && i < kSearchedPlaces; ++i)
            if (m_pChapter[i] && m_pChapter[i]->getChildrenCount() == 0) place = i;
        if (place < 0) place = kSearchedPlaces;
        // Remembered in the record, not the layer, so that the next refresh finds the encounter in
        // the same place.
        record->setPos(place);
        node->setTag(place);
        bool collect = type == kTypeCollect || type == kTypeCollect2;
        // The collect types count down to the end of collecting, although the check at the top of
        // the loop still goes by their close time.
        node->setCloseTime(collect ? record->getCollectEndTime() : record->getCloseTime());
        showBoxFrame(node, "pic_bkgfull10_0.png");
        if (m_pChapter[place]) m_pChapter[place]->addChild(node);
        m_placeNodes->addObject(node);
    }
    // A free number of 1 gives 3 - 1 = 2 locked places; 3 or more gives none, the clamp below
    // catching negative results.
    int locked = kLockedMax - static_cast<int>(QZ_RoleData::getInstance()->getEnCounterFreeNum());
    if (locked < 0) locked = 0;
    int used = 0;
    for (int i = 0; i < kSearchedPlaces; ++i)
        if (m_pChapter[i] && m_pChapter[i]->getChildrenCount() > 0) ++used;
    for (int i = 0; i < kSearchedPlaces; ++i) {
        if (!m_pChapter[i] || m_pChapter[i]->getChildrenCount() > 0) continue;
        // used counts the encounters plus the free places already handed out. With 2 locked and 3
        // encounters, the first three empty places pass (3, 4 and 5 are below 6) and the last two
        // are locked.
        bool usable = used < kSearchedPlaces - locked;
        QZ_NodeDungeonCooinate* node =
            QZ_NodeDungeonCooinate::create(usable ? CampaignIds::kTypeEmptyPlace : CampaignIds::kTypeLockedPlace);
        if (!node) continue;
        node->setTag(i);
        m_pChapter[i]->addChild(node);
        if (usable) ++used;
    }
}

// The first visit flag is cleared before the dialogues start, so a further reset refreshes the map
// without starting them again.
void QZ_LayerAdventure::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    clearPlaces();
    fill(true);
    showAutoSwitch();
    if (!m_isFirst) return;
    m_isFirst = false;
    m_dialogs.clear();
    for (const char* key : kDialogKeys) m_dialogs.push_back(QZ_TextMgr::getText(key));
    m_dialogIndex = 0;
    nextDialog();
}

// One dialogue after another; after the last the hub's first visit is over.
void QZ_LayerAdventure::nextDialog() {
    if (m_dialogIndex >= m_dialogs.size()) {
        if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this)) hub->setIsFisrt(false);
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The index moves on only when there is a running scene to show the dialogue in. After the
    // sixth text it equals the list's size, and the next call ends the chain above.
    QZ_LayerTutorialDialog* dialog = scene ? QZ_LayerTutorialDialog::create(m_dialogs[m_dialogIndex++], true) : nullptr;
    if (!dialog) return;
    dialog->setCallBack(this, callfunc_selector(QZ_LayerAdventure::nextDialog));
    scene->addChild(dialog, kDialogZ);
}

// Minutes and seconds to the next recovered explore: 125 seconds left give 2 and 5. Both are 0
// when the count is full or the recovery time has already passed.
std::pair<int, int> QZ_LayerAdventure::recoveryLeft() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int64_t left = 0;
    if (role->getDiscoveryTimes() < role->getDiscoveryTimesMax())
        left = static_cast<int64_t>(role->getNextDscvTime()) - SocketClient::getInstance()->getServerTime();
    if (left < 0) left = 0;
    return {static_cast<int>(left / 60), static_cast<int>(left % 60)};
}

// The elapsed time is ignored, since the countdown is worked out anew from the server time on each
// call; that is why init can call it with 0.
void QZ_LayerAdventure::tickTime(float) {
    if (m_pSearchRecover) {
        auto [minutes, seconds] = recoveryLeft();
        m_pSearchRecover->setString(QZ_Format::fillKey("10000360", minutes, seconds));
    }
    showSearchCount();
}

void QZ_LayerAdventure::showSearchCount() {
    if (!m_pSearchCount) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    m_pSearchCount->setString(QZ_Format::fillKey("10000361", static_cast<int>(role->getDiscoveryTimes()),
                                                 static_cast<int>(role->getDiscoveryTimesMax())));
}

// The item's selected and disabled images serve as the on and off pictures. The matching frame is
// copied onto the normal image, so the item itself stays enabled and can be clicked in both
// states.
void QZ_LayerAdventure::showAutoSwitch() {
    if (!m_pMenuAuto) return;
    engine::Node* source = autoOn() ? m_pMenuAuto->getSelectedImage() : m_pMenuAuto->getDisabledImage();
    auto* sprite = dynamic_cast<engine::Sprite*>(source);
    auto* normal = dynamic_cast<engine::Sprite*>(m_pMenuAuto->getNormalImage());
    if (sprite && normal && sprite->displayFrame()) normal->setDisplayFrame(sprite->displayFrame());
}

void QZ_LayerAdventure::onAotuResearchClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Below the VIP limit the switch stays untouched, and a box offers a button that calls
    // goCharge on the role.
    if (role->getVipLevel() < QZ_ExplorerManager::getInstance()->getAutoExplorerVipLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000009").c_str(),
                                                    QZ_TextMgr::getText("60000010").c_str(),
                                                    QZ_TextMgr::getText("60000011").c_str(), role,
                                                    menu_selector(QZ_RoleData::goCharge), nullptr, nullptr);
        return;
    }
    engine::SettingsStore::getInstance()->setBoolForKey(kAutoKey, !autoOn());
    showAutoSwitch();
}
