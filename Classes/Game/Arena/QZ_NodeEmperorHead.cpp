/*
 * Shows one contest player's head and handles a click on it. init reads the layout, retains the
 * record and derives name, face and rebirth tag from it, with the title and rebirth tables
 * supplying the pictures. Where a lookup finds nothing, the laid-out picture stays. The retained
 * record is used again by onCompareClick, which needs the role id.
 */
#include "Game/Arena/QZ_NodeEmperorHead.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

QZ_NodeEmperorHead* QZ_NodeEmperorHead::create(QZ_EmperorData* record) {
    auto* head = new QZ_NodeEmperorHead();
    return engine::autoreleasedIfInit(head, head->init(record));
}

QZ_NodeEmperorHead::~QZ_NodeEmperorHead() {
    engine::safeRelease(m_record);
    engine::safeRelease(m_roleName);
    engine::safeRelease(m_roleIcon);
    engine::safeRelease(m_pSpriteRebornTag);
}

bool QZ_NodeEmperorHead::init(QZ_EmperorData* record) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, KingIds::kHeadLayout, this);
    engine::assignRetained(m_record, record);
    // A head without a record keeps its laid-out look, and its compare click does nothing because
    // m_record is null.
    if (!record) return true;
    setRoleName(record->getName());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the lookup below, which finds frames by name in this cache.
    frames->addSpriteFramesWithFile(ArenaIds::kFaceSheet);
    if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(record->getTitle())) {
        // Sex 1 takes the M frame and every other value the F frame.
        const char* face = record->getSex() == 1 ? title->getMFaceFrame() : title->getFFaceFrame();
        if (engine::SpriteFrame* frame = face ? frames->findSpriteFrame(face) : nullptr)
            if (m_roleIcon) m_roleIcon->setDisplayFrame(frame);
    }
    int reborn = record->getRebornNum();
    // A count of 0 does not touch the tag, so its visibility is then the layout's.
    if (reborn != 0 && m_pSpriteRebornTag) {
        m_pSpriteRebornTag->setVisible(true);
        const auto& rows = QZ_RoleData::getInstance()->getRebornTempleteArray();
        // Counts start at 1 and the table at 0: with three rows, count 3 uses rows[2], while count
        // 4 shows the tag with its laid-out picture. A negative count turns into a huge size_t in
        // the cast and fails the same test.
        if (static_cast<size_t>(reborn) <= rows.size() && rows[reborn - 1])
            QZ_RolePicture::apply(m_pSpriteRebornTag, rows[reborn - 1]->getFramePic());
    }
    return true;
}

bool QZ_NodeEmperorHead::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, m_roleName);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, m_roleIcon);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    return false;
}

engine::SEL_MenuHandler QZ_NodeEmperorHead::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCompareClick", QZ_NodeEmperorHead::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeEmperorHead::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeEmperorHead::setRoleName(const std::string& text) {
    if (m_roleName) m_roleName->setString(text);
}

void QZ_NodeEmperorHead::onCompareClick(engine::Ref*) {
    if (!m_record) return;
    // The player's id is narrowed to 32 bits to match the record's role id before the two are
    // compared.
    if (m_record->getRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))
        KingPrompts::toastKey("30000612");
    else
        QZ_TeamData::getInstance()->cs_ger_view_other(m_record->getRoleID(), 0);
}
