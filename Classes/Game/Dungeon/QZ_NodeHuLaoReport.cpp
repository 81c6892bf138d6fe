/*
 * Fills a fixed table of names and damage shares from the harm list of one boss record. The kind
 * given at creation picks both the layout and the record. Reading the layout binds the labels, and
 * onResetWnd then copies the list into them, so a later call redraws from whatever the record
 * holds by then. Nothing is requested from the server here.
 */
#include "Game/Dungeon/QZ_NodeHuLaoReport.h"

#include <cstring>

#include "Common/QZ_Format.h"
#include "Common/Util.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_NodeWorldBoss.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeHuLaoReport* QZ_NodeHuLaoReport::create() { return create(EventIds::kFirstBoss); }

QZ_NodeHuLaoReport* QZ_NodeHuLaoReport::create(int kind) {
    auto* popup = new QZ_NodeHuLaoReport();
    return engine::autoreleasedIfInit(popup, popup->init(kind));
}

QZ_NodeHuLaoReport::~QZ_NodeHuLaoReport() {
    QZ_RELEASE_MEMBER_ARRAY(m_pAttack);
    QZ_RELEASE_MEMBER_ARRAY(m_pUserName);
    QZ_RELEASE_MEMBER_ARRAY(m_pSprite);
}

bool QZ_NodeHuLaoReport::init() { return init(EventIds::kFirstBoss); }

bool QZ_NodeHuLaoReport::init(int kind) {
    if (!QZ_LayerWindow::init()) return false;
    // Set before onResetWnd, which looks the boss up by it. Any kind but the second boss gets the
    // first layout.
    m_kind = kind;
    QZ_LayoutFile::readInto(this, kind == EventIds::kSecondBoss ? "ccbfiles/gui_nanman_rank.ccbi"
                                                                : "ccbfiles/gui_hulao_rank.ccbi",
                            this);
    onResetWnd();
    return true;
}

bool QZ_NodeHuLaoReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pAttack%d", engine::LabelTTF*, m_pAttack, 0);
    QZ_BIND_MEMBER_ARRAY("m_pUserName%d", engine::LabelTTF*, m_pUserName, 0);
    QZ_BIND_MEMBER_ARRAY("m_pSprite%d", engine::Node*, m_pSprite, 0);
    return false;
}

std::string QZ_NodeHuLaoReport::shareText(QZ_EventHarm* entry, uint64_t maximum) {
    // The lowered value is written back, so later readers of the entry see it too: 1200 against a
    // maximum of 1000 leaves 1000 stored.
    if (entry->getHarm() > maximum) entry->setHarm(maximum);
    double percent = QZ_NodeWorldBoss::percentOf(entry->getHarm(), maximum);
    return QZ_Format::fillKey("70000151", Util::getShortDesc(entry->getHarm()), percent);
}

void QZ_NodeHuLaoReport::onResetWnd() {
    QZ_EventData* boss = QZ_EventManager::getInstence()->getBoss(m_kind);
    engine::Array* list = boss ? boss->getHarmList() : nullptr;
    const char* own = QZ_RoleData::getInstance()->getName();
    for (int i = 0; i < kRows; ++i) {
        // A missing boss or a short list gives a null entry and a blank row: with three entries,
        // rows 3 to 9 show a space instead of the layout's text.
        auto* entry = list && i < static_cast<int>(list->count()) ? static_cast<QZ_EventHarm*>(list->objectAtIndex(i))
                                                                  : nullptr;
        if (m_pUserName[i]) m_pUserName[i]->setString(entry ? entry->getName() : " ");
        if (m_pAttack[i]) m_pAttack[i]->setString(entry ? shareText(entry, boss->getMaxHp()) : " ");
        if (entry && m_pSprite[i] && entry->getName() == own) m_pSprite[i]->setColor(engine::Color3B(0, 255, 0));
    }
}
