/*
 * Fills a scrolling grid of pictures from the talent rows and keeps the player's choice in two
 * steps. init loads the stored id and the layout, then initpicInfo builds the units, since the
 * grid needs the bound scroll node. The pending choice sits in m_currentPicId, and only
 * onCommitClick writes it to the settings store and has the header refresh its picture. The other
 * two buttons close the popup without storing it.
 */
#include "Game/Social/QZ_LayerChangePic.h"

#include "Game/General/QZ_TalentData.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Social/PictureGrid.h"
#include "Game/Social/QZ_NodePicUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"

QZ_LayerChangePic* QZ_LayerChangePic::create() {
    auto* popup = new QZ_LayerChangePic();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerChangePic::QZ_LayerChangePic() : m_units(engine::Array::create()) { m_units->retain(); }

// m_scroll is not released here because it is a plain pointer to a child of m_pScrollNode; m_units
// has its own retain from the constructor.
QZ_LayerChangePic::~QZ_LayerChangePic() {
    engine::safeRelease(m_units);
    engine::safeRelease(m_pScrollNode);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerChangePic::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_currentPicId = static_cast<uint32_t>(engine::SettingsStore::getInstance()->getIntegerForKey(kSettingKey));
    QZ_LayoutFile::readInto(this, kLayout, this);
    initpicInfo();
    return true;
}

bool QZ_LayerChangePic::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("m_pScrollSize", engine::Node*, m_pScrollSize);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerChangePic::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChangePic::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerChangePic::onCloseClick);
    QZ_BIND_CONTROL("onCommitClick", QZ_LayerChangePic::onCommitClick);
    QZ_BIND_CONTROL("onTalentClick", QZ_LayerChangePic::onTalentClick);
    return nullptr;
}

// Can run again on an open popup: the old units and the old grid go first. Without a scroll node
// it stops there, with m_units empty and m_scroll null.
void QZ_LayerChangePic::initpicInfo() {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    m_totalLevel = talents->getTotalLevelInAllTree();
    m_units->removeAllObjects();
    m_foundFirstLocked = false;
    if (m_scroll) {
        m_scroll->removeFromParentAndCleanup(true);
        m_scroll = nullptr;
    }
    if (!m_pScrollNode) return;
    QZ_LayoutFile::readMembersOnly(QZ_NodePicUnit::kLayout, this);
    if (m_pNodeSize) m_cellSize = m_pNodeSize->getContentSize();
    const auto& rows = talents->getPicLevelList();
    // Rounds up, so a part-filled last line still gets its height: 9 rows give (9 + 3) / 4 = 3
    // lines, 8 rows give 2.
    const unsigned lines = static_cast<unsigned>((rows.size() + kColumns - 1) / kColumns);
    const float height = lines * m_cellSize.height;
    m_scroll = PictureGrid::create(m_pScrollNode->getContentSize(), height);
    const uint32_t chosen = static_cast<uint32_t>(engine::SettingsStore::getInstance()->getIntegerForKey(kSettingKey));
    for (size_t i = 0; i < rows.size(); ++i) {
        const stTalentPicData& row = rows[i];
        QZ_NodePicUnit* unit = QZ_NodePicUnit::create();
        if (!unit) continue;
        unit->unChoose();
        if (row.id == chosen) unit->choosed();
        kPicStatus state = kPicUnlocked;
        // Only the first row above the total level becomes kPicFirstLocked. With a total of 30 and
        // rows at 10, 30, 50 and 70 the states are unlocked, unlocked, first locked, locked, so
        // the order of the rows matters.
        if (m_totalLevel < row.level) {
            state = m_foundFirstLocked ? kPicLocked : kPicFirstLocked;
            m_foundFirstLocked = true;
        }
        unit->initUnit(state, row.id, row.level, row.icon);
        // The position comes from the row index, so a unit that could not be created leaves a gap
        // and the others keep their places.
        unit->setPosition(PictureGrid::position(static_cast<unsigned>(i), kColumns, m_cellSize, height));
        m_units->addObject(unit);
        m_scroll->addChild(unit);
    }
    m_pScrollNode->addChild(m_scroll);
}

void QZ_LayerChangePic::resetNodeChoose() {
    for (unsigned i = 0; i < m_units->count(); ++i)
        if (auto* unit = dynamic_cast<QZ_NodePicUnit*>(m_units->objectAtIndex(i))) unit->unChoose();
}

void QZ_LayerChangePic::onCloseClick(engine::Ref*, unsigned int) { closeDeferred(); }

void QZ_LayerChangePic::onCommitClick(engine::Ref*, unsigned int) {
    // With id 0 the tap stores nothing and the popup stays open.
    if (m_currentPicId == 0) return;
    // Stored before refreshPic, so the header is refreshed with the new id already in the store.
    engine::SettingsStore::getInstance()->setIntegerForKey(kSettingKey, static_cast<int>(m_currentPicId));
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning())
        if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) header->refreshPic();
    closeDeferred();
}

void QZ_LayerChangePic::onTalentClick(engine::Ref*, unsigned int) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 16, false);
    closeDeferred();
}
