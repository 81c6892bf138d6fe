/*
 * Shows one name in a small layout cell: setLuckyPlayerData keeps a copy and marks the cell dirty,
 * and onResetWnd writes that copy to the label.
 */
#include "Game/Dungeon/QZ_NodeLuckyPlayer.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_boss_scorelucky.ccbi";
}

QZ_NodeLuckyPlayer* QZ_NodeLuckyPlayer::create() {
    auto* cell = new QZ_NodeLuckyPlayer();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodeLuckyPlayer::~QZ_NodeLuckyPlayer() { engine::safeRelease(m_pName); }

bool QZ_NodeLuckyPlayer::init() {
    if (!QZ_LayerWindow::init()) return false;
    // A layout that cannot be read fails the init, so create yields no cell.
    return QZ_LayoutFile::readInto(this, kLayout, this) != nullptr;
}

bool QZ_NodeLuckyPlayer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, m_pName);
    return false;
}

void QZ_NodeLuckyPlayer::setLuckyPlayerData(const char* name) {
    // A null name returns early, so the previous name stays and no redraw is asked for.
    if (!name) {
        engine::log("Name is a null point");
        return;
    }
    m_name = name;
    dirty();
}

void QZ_NodeLuckyPlayer::onResetWnd() {
    if (m_pName) m_pName->setString(m_name);
}
