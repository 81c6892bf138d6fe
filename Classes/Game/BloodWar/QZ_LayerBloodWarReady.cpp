/*
 * Shows the two opponents of the coming fight, then hands over to the fight series after a fixed
 * delay. onResetWnd fills names, servers and faces from the manager's first fight and starts the
 * timer; update_time fires once, starts the series and asks for the preparation screen. The
 * m_started flag keeps a later redraw from starting the series again. The player has no buttons
 * here: both selector resolvers return null.
 */
#include "Game/BloodWar/QZ_LayerBloodWarReady.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarSeries.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Integer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace BloodWarIds;

namespace {

// "(name)" of the server list's entry; a server the list lacks shows its number.
std::string serverText(uint16_t id) {
    const QZ_ServerEntry* entry = QZ_ServerList::getInstance()->getServerListByID(id);
    return entry ? engine::formatString("(%s)", entry->name.c_str()) : engine::formatString("(%d)", id);
}

// Gives up quietly when the slot is missing, the title has no row or the frame isn't in the cache,
// so a side without a picture still shows its name and server.
void showFace(engine::Node* slot, uint8_t title, uint8_t sex) {
    if (!slot) return;
    QZ_TitleTemplete* row = QZ_TitleManager::getInstance()->getTitleByID(title);
    if (!row) return;
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->findSpriteFrame(sex == 1 ? row->getMFaceFrame() : row->getFFaceFrame());
    if (frame) slot->addChild(engine::Sprite::createWithSpriteFrame(frame));
}

}  // namespace

QZ_LayerBloodWarReady* QZ_LayerBloodWarReady::create() {
    auto* screen = new QZ_LayerBloodWarReady();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarReady::~QZ_LayerBloodWarReady() {
    // The delay may still be running when the screen goes away, and its callback must not reach a
    // destroyed object.
    unscheduleAllSelectors();
    engine::safeRelease(m_iconND0);
    engine::safeRelease(m_nameLab0);
    engine::safeRelease(m_serverLab0);
    engine::safeRelease(m_iconND1);
    engine::safeRelease(m_nameLab1);
    engine::safeRelease(m_serverLab1);
}

bool QZ_LayerBloodWarReady::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The labels and icon slots are bound during this read, so the redraw has to follow it.
    QZ_LayoutFile::readInto(this, kReadyLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarReady::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_iconND0", engine::Node*, m_iconND0);
    QZ_BIND_MEMBER("m_nameLab0", engine::LabelTTF*, m_nameLab0);
    QZ_BIND_MEMBER("m_serverLab0", engine::LabelTTF*, m_serverLab0);
    QZ_BIND_MEMBER("m_iconND1", engine::Node*, m_iconND1);
    QZ_BIND_MEMBER("m_nameLab1", engine::LabelTTF*, m_nameLab1);
    QZ_BIND_MEMBER("m_serverLab1", engine::LabelTTF*, m_serverLab1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarReady::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarReady::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerBloodWarReady::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Without a first fight the labels and slots are left as they are, but the timer below is
    // still set, so the screen moves on either way.
    if (bwFightStruct* f = QZ_ManagerBloodWar::getInstance()->fightAt(false, 0)) {
        BloodWarView::setText(m_nameLab0, f->m_myName);
        BloodWarView::setText(m_serverLab0, serverText(f->m_myServerID));
        BloodWarView::setText(m_nameLab1, f->m_otherName);
        BloodWarView::setText(m_serverLab1, serverText(f->m_otherServerID));
        // The title sheet must be loaded before showFace, which looks its frames up in the cache
        // and draws nothing for one it can't find.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTitleSheet);
        showFace(m_iconND0, f->m_myTitleID, f->m_mySex);
        showFace(m_iconND1, f->m_otherTitleID, f->m_otherSex);
    }
    // Dropping a pending timer first makes each redraw begin a full delay: a redraw 3 s after the
    // first puts the start at 8 s, not 5 s.
    unschedule(schedule_selector(QZ_LayerBloodWarReady::update_time));
    schedule(schedule_selector(QZ_LayerBloodWarReady::update_time), kDelay);
}

void QZ_LayerBloodWarReady::update_time(float) {
    // The scheduled selector would repeat every kDelay seconds, so it removes itself on its first
    // call.
    unschedule(schedule_selector(QZ_LayerBloodWarReady::update_time));
    if (m_started) return;
    // Set before the series starts, so this screen can't start it a second time even if a redraw
    // sets the timer again.
    m_started = true;
    BloodWarSeries::start(false);
    engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer, engine::Integer::create(kLayerPrepare));
}
