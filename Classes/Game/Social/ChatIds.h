// Message numbers, channels and limits of the chat.
#pragma once

#include <cstdint>

namespace ChatIds {
constexpr uint16_t kTalk = 12601;        // send a message
constexpr uint16_t kTalkReply = 12602;   // the send's result
constexpr uint16_t kTalkPush = 12603;    // a message pushed by the server
constexpr uint16_t kGag = 12604;         // gag a name (no handler)
constexpr uint16_t kUngag = 12605;       // ungag a name (no handler)
constexpr uint16_t kGagList = 12606;
constexpr uint16_t kGagListReply = 12607;
constexpr uint16_t kRecentList = 12608;
constexpr uint16_t kRecentListReply = 12609;

constexpr uint8_t kWorld = 1;
constexpr uint8_t kGuild = 3;

constexpr unsigned kListCapacity = 50;
// u8 channel, u16 name, u16 text, u8 title, u64 time, u32 role id, u8 guild job.
constexpr uint32_t kMessageMinBytes = 19;

constexpr float kSendWaitSeconds = 15.0f;
constexpr float kRecentWaitSeconds = 3.0f;

constexpr const char* kTemplateFile = "xml/description/chat_content.xml";
constexpr const char* kIntervalFile = "xml/talk_interval.xml";
constexpr const char* kBuiltInTemplate =
    "{prop fffbbe03-12}[%s]{prop ffc3800a-12}[%s]{prop fffbbe03-12}说：{prop ffffffff-12}%s。"
    "{prop ffffffff-12}[%02d:%02d:%02d] ";

// Template ids of the chat row.
constexpr int kTemplateOther = 0;
constexpr int kTemplateOwn = 1;
constexpr int kTemplateEmperor = 2;
constexpr int kTemplateGuild = 3;
}  // namespace ChatIds
