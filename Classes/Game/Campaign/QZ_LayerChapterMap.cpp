/*
 * Builds a chapter map from its Design and leads to the other two. init reads the frame layout
 * first, then the map layout, whose root becomes the container of a scroll view placed in the
 * frame. The chapters of the chosen set then become place nodes under the anchors, and the scroll
 * position is restored from the settings, where scrollViewDidScroll keeps it. The tab handlers
 * differ only in the limit and screen they pass to goToSet.
 */
#include "Game/Campaign/QZ_LayerChapterMap.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"

using namespace CampaignIds;

QZ_LayerChapterMap::~QZ_LayerChapterMap() {
    // m_scrollView and m_marker are missing here on purpose: the first belongs to the scroll area
    // as its child, the second is a weak reference.
    QZ_RELEASE_MEMBER_ARRAY(m_pChapter);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pChapter1, m_pScrollArea, m_pWorldMap, m_pNormalBt,
                                                                m_pAdvanceBt, m_pHardBt})
        engine::safeRelease(n);
}

bool QZ_LayerChapterMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // "chapter1" first: the anchors are "chapter01" to "chapter19".
    QZ_BIND_MEMBER("chapter1", engine::Node*, m_pChapter1);
    QZ_BIND_MEMBER_ARRAY("chapter%d", engine::Node*, m_pChapter, 1);
    QZ_BIND_MEMBER("myScollerView", engine::Node*, m_pScrollArea);
    QZ_BIND_MEMBER("worldMap", engine::Node*, m_pWorldMap);
    QZ_BIND_MEMBER("m_pNormalBt", engine::MenuItemImage*, m_pNormalBt);
    QZ_BIND_MEMBER("m_pAdvanceBt", engine::MenuItemImage*, m_pAdvanceBt);
    QZ_BIND_MEMBER(m_design.hardTab, engine::MenuItemImage*, m_pHardBt);
    return false;
}

// A map binds the two tabs that lead away from it.
engine::SEL_MenuHandler QZ_LayerChapterMap::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    if (m_design.setKind != QZ_ChapterManager::kNormal) QZ_BIND_MENU("onNormalClick", QZ_LayerChapterMap::onNormalClick);
    if (m_design.setKind != QZ_ChapterManager::kElite) QZ_BIND_MENU("onAdvanceClick", QZ_LayerChapterMap::onAdvanceClick);
    if (m_design.setKind != QZ_ChapterManager::kHard) QZ_BIND_MENU("onHardClick", QZ_LayerChapterMap::onHardClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChapterMap::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerChapterMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kMapFrameLayout, this);
    // The map's own tab cannot be tapped but has to look selected. A disabled item would show its
    // disabled image, so that and the normal image are hidden and the selected one is forced
    // visible. Any kind other than normal and elite takes the hard tab.
    engine::MenuItemImage* own = m_design.setKind == QZ_ChapterManager::kNormal  ? m_pNormalBt
                                 : m_design.setKind == QZ_ChapterManager::kElite ? m_pAdvanceBt
                                                                                 : m_pHardBt;
    if (own) {
        own->setZoomOnTouchDown(false);
        own->setEnabled(false);
        for (engine::Node* image : {own->getNormalImage(), own->getDisabledImage()})
            if (image) image->setVisible(false);
        if (engine::Node* selected = own->getSelectedImage()) selected->setVisible(true);
    }

    // Read without a parent, because the scroll view adopts the root as its container. The frame
    // must be loaded before this, since it supplies m_pScrollArea.
    engine::Node* map = QZ_LayoutFile::readInto(nullptr, m_design.mapLayout, this);
    if (m_pScrollArea && map) {
        // Has to come before the scroll view is created, which takes its view size from the area's
        // content size at that moment.
        PlatformHelper::convertScollerViewSuitable(m_pScrollArea);
        m_scrollView = engine::ScrollView::create(m_pScrollArea->getContentSize(), map);
        map->setPosition(engine::Point(0, 0));
        m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
        m_scrollView->setSwallowsTouches(false);
        // The scroll range follows the picture's size, not that of the layout root.
        if (m_pWorldMap) m_scrollView->setContentSize(m_pWorldMap->getContentSize());
        m_pScrollArea->addChild(m_scrollView);
    }

    engine::Node* marker = nullptr;
    if (m_design.chapterMarker && m_pChapter[0]) {
        marker = m_pChapter[0]->getChildByTag(kTagChapterMarker);
        if (marker) {
            // The marker is laid out under the first anchor. The extra reference keeps it alive
            // while it has no parent, and removal without cleanup keeps its running actions.
            marker->retain();
            marker->removeFromParentAndCleanup(false);
        }
    }
    QZ_ChapterManager* manager = QZ_ChapterManager::getInstance();
    QZ_ChapterSet& set = manager->set(static_cast<QZ_ChapterManager::SetKind>(m_design.setKind));
    for (engine::Ref* o : *set.chapters()) {
        auto* chapter = static_cast<QZ_ChapterData*>(o);
        // getAnchor returns null for a Pos outside 1 to 19, so a chapter with Pos 20 is skipped,
        // as is one whose anchor was not bound.
        engine::Node* anchor = getAnchor(chapter->getPos());
        if (!anchor) continue;
        QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(m_design.nodeType);
        if (!place) continue;
        place->setNodeId(chapter->getID());
        place->setLabel(chapter->name);
        place->setTag(kTagPlaceNode);
        anchor->addChild(place);
        if (marker && chapter->getID() == set.nowChapter()) {
            anchor->addChild(marker);
            m_marker = marker;
            // The anchor holds the marker now, so the reference taken above is given back. The
            // pointer must be null after this: the test above and the release after the loop both
            // rely on it.
            engine::safeRelease(marker);
        }
    }
    engine::safeRelease(marker);  // a marker that found no chapter

    if (m_scrollView && m_pWorldMap) {
        float saved = engine::SettingsStore::getInstance()->getFloatForKey(m_design.settingKey, 0.0f);
        float top = m_scrollView->getViewSize().height - m_pWorldMap->getContentSize().height;
        // Scrolled positions are negative. With a view of 800 and a picture of 2000 the top is
        // -1200: a saved -500 is restored as it is, while 0, also the default when nothing was
        // saved, opens the map at the top.
        m_scrollView->getContainer()->setPosition(engine::Point(0, saved >= 0 ? top : saved));
        // Attached last, so that nothing done while the map is set up can reach
        // scrollViewDidScroll and overwrite the saved position.
        m_scrollView->setDelegate(this);
    }
    return true;
}

// The resting place only: a move by the player's touch is not written.
void QZ_LayerChapterMap::scrollViewDidScroll(engine::ScrollView* view) {
    if (!view || view->isDragging()) return;
    engine::SettingsStore::getInstance()->setFloatForKey(m_design.settingKey, view->getContainer()->getPositionY());
}

void QZ_LayerChapterMap::scrollViewDidZoom(engine::ScrollView*) {}

void QZ_LayerChapterMap::goToSet(engine::Ref* sender, int limit, int screen) {
    // The limit itself is enough: with a limit of 30, level 29 gets the message and level 30
    // passes. The hub is searched for from the sender, and when none is found the tap has no
    // effect.
    if (static_cast<int>(QZ_RoleData::getInstance()->getLevel()) < limit) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey("10000220", limit).c_str());
        return;
    }
    if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(dynamic_cast<engine::Node*>(sender)))
        hub->entersubLayer(screen);
}

// A limit of 0 never blocks, so the normal map is open at every level.
void QZ_LayerChapterMap::onNormalClick(engine::Ref* sender) { goToSet(sender, 0, kScreenNormalMap); }

void QZ_LayerChapterMap::onAdvanceClick(engine::Ref* sender) {
    goToSet(sender, QZ_RoleData::getInstance()->getRoleAdvanceLimit(), kScreenEliteMap);
}

void QZ_LayerChapterMap::onHardClick(engine::Ref* sender) {
    goToSet(sender, QZ_RoleData::getInstance()->getRoleHardLimit(), kScreenHardMap);
}
