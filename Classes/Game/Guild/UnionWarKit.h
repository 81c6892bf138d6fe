// What the guild war's screens share: record lists, the report list, server names, dates and the
// ordinal of an attempt.
#pragma once

#include <cstdint>
#include <string>

class QZ_LayerWindow;
class ReplyReader;
class SerBuffer;
namespace engine {
class Array;
}

namespace UnionWarKit {

// The least bytes of one fight record entry (three empty names).
constexpr uint32_t kRecordBytes = 1 + 1 + 2 + 2 + 2 + 8 + 4 + 4;

// u16 n, then n fight record entries; only whole entries are kept, in the order read.
engine::Array* readRecords(ReplyReader& reader);
// 13516 as a screen reads it: u8 result, for 1 the records. Removes every message; on 1 the
// report list is pushed over the window (hiding it). False for any other result (the war
// manager has shown its text) and for a cut reply.
bool openReport(QZ_LayerWindow* from, SerBuffer* buffer);
// The text of the key filled with (name, server id, server name), or "--" when the server is not
// in the server list.
std::string unionLine(const char* key, const std::string& name, uint32_t serverId);
// The text of the key filled with (server id, server name), or "" when the server is unknown.
std::string serverLine(const char* key, uint32_t serverId);
// "%d.%d" (month, day of month) of the time's local date.
std::string dateText(int64_t time);
// The attempt number written out: "50000089", the numeral, "50000090". Digits d are the texts
// 50000090 + d and ten "50000100" (10: ten; 11-19: ten, ones; tens from 20: tens digit, ten,
// ones digit); from 100 on the number in decimal digits.
std::string ordinal(int n);

}  // namespace UnionWarKit
