/*
 * Resolves a boss position to a display name and puts that name into the notice chosen by kind,
 * which then goes to the message service; nothing is stored here.
 */
#include "Game/Guild/UnionBossKit.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/UI/QZ_Message.h"

namespace UnionBossKit {

std::string bossName(int pos, const char* fallback) {
    const QZ_UnionBossInfoUnit* boss = QZ_UnionBossData::getInstance()->GetUnionBossInfo(pos);
    const GerTemplete* t = boss ? QZ_GerManager::getInstance()->getGerTempleteByID(boss->bossGeneral) : nullptr;
    // Either lookup may come back null and both cases end here; fallback must not be null, as it
    // becomes a std::string.
    return t ? t->getGerName() : fallback;
}

std::string killText(int pos, uint8_t kind) {
    if (kind != 1 && kind != 2) return "";
    return QZ_Format::fillKey(kind == 1 ? "80000062" : "80000063", bossName(pos, "").c_str());
}

void showKillBox(int pos, uint8_t kind) {
    // Repeats killText's test, since its empty text would otherwise still open a box.
    if (kind != 1 && kind != 2) return;
    QZ_Message::sharedQZ_Message()->showMessage("", killText(pos, kind).c_str(), GuildPrompts::text("10000014").c_str());
}

}  // namespace UnionBossKit
