/*
 * Turns guild war replies and ids into what the screens show. openReport reads the result byte and
 * hands the same reader on to readRecords, so the records must follow that byte directly. The
 * remaining functions build texts from the server list, the local calendar and the prompt table.
 */
#include "Game/Guild/UnionWarKit.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_LayerUnionWarReport.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/Array.h"

namespace UnionWarKit {

engine::Array* readRecords(ReplyReader& r) {
    engine::Array* records = engine::Array::create();
    // The count comes from the reply, so it passes through bounded with the least entry size, 24
    // bytes, before it drives the loop.
    uint32_t n = r.bounded(r.get<uint16_t>(), kRecordBytes);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        QZ_UnionFighteRecord* record = QZ_UnionFighteRecord::create(r);
        // The reader is tested again because the data may end inside this entry; such a record is
        // not added, and the loop stops.
        if (r.ok()) records->addObject(record);
    }
    return records;
}

bool openReport(QZ_LayerWindow* from, SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return false;
    GuildPrompts::removeAll();
    if (result != 1) return false;
    engine::Array* records = readRecords(r);
    if (QZ_LayerUnionWarReport* report = QZ_LayerUnionWarReport::create(records)) from->pushLayer(report, true);
    return true;
}

std::string unionLine(const char* key, const std::string& name, uint32_t serverId) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(static_cast<int>(serverId));
    if (!server) return "--";
    return QZ_Format::fillKey(key, name.c_str(), serverId, server->name.c_str());
}

std::string serverLine(const char* key, uint32_t serverId) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(static_cast<int>(serverId));
    if (!server) return "";
    return QZ_Format::fillKey(key, serverId, server->name.c_str());
}

std::string dateText(int64_t time) {
    time_t at = static_cast<time_t>(time);
    struct tm local {};
    localtime_r(&at, &local);
    // tm_mon counts from 0, hence the + 1: 5 March gives "3.5".
    return QZ_Format::fill("%d.%d", local.tm_mon + 1, local.tm_mday);
}

namespace {
std::string digit(int d) { return GuildPrompts::text(std::to_string(50000090 + d).c_str()); }
std::string numeral(int n) {
    const std::string ten = GuildPrompts::text("50000100");
    // digit must only get 1 to 9, because key 50000090 + 0 is the closing text of ordinal. That is
    // why 10 and the round tens have their own branches: 14 gives ten, digit 4; 40 gives digit 4,
    // ten; 47 gives digit 4, ten, digit 7. Zero and negative numbers come out in decimal.
    if (n >= 100 || n < 1) return std::to_string(n);
    if (n < 10) return digit(n);
    if (n == 10) return ten;
    if (n < 20) return ten + digit(n % 10);
    if (n % 10 == 0) return digit(n / 10) + ten;
    return digit(n / 10) + ten + digit(n % 10);
}
}  // namespace

std::string ordinal(int n) { return GuildPrompts::text("50000089") + numeral(n) + GuildPrompts::text("50000090"); }

}  // namespace UnionWarKit
