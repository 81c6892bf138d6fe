// The chat channels' data: recent world and guild messages, the gag list, line templates and the
// send interval.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_ChatInterval.h"
#include "Game/Social/QZ_ChatTemplete.h"
#include "engine/Array.h"

class ReplyReader;

// Registers 12602, 12603 and 12607; 12609 is the chat window's, which stores each of its messages
// through sc_talk_world_message(reader, true). Lists run oldest first, at most 50 each.
class QZ_ChatDataManager : public QZ_ManagerSingleton<QZ_ChatDataManager> {
public:
    static QZ_ChatDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // 12601: u8 channel (1 / 3), string text; reply 12602. A 15 s wait mask first.
    void cs_talk_world(const std::string& text);
    void cs_talk_guild(const std::string& text);
    // 12608: u8 channel; the list comes as 12609. A 3 s wait mask first.
    void cs_talk_recent_list(uint8_t channel);
    // 12604 / 12605: string name, no answer; the local list changes at once. Both return true.
    bool cs_gag_one(const std::string& name);
    bool cs_ungag_one(const std::string& name);
    // Request 12606, no fields (reply 12607).
    void cs_get_gag_list();

    // Handlers; a reply that is cut keeps what it had not read.
    void sc_talk_world(ReplyReader& r);
    // One message; false when the message was cut (nothing stored).
    bool sc_talk_world_message(ReplyReader& r, bool fromList);
    void sc_get_gag_list(ReplyReader& r);
    // 12609 as the chat window reads it: u8 channel, u16 n, n messages stored from the list; the
    // channel's asked flag is set. Returns the channel (0 when cut before it).
    uint8_t sc_talk_recent_list(ReplyReader& r);

    bool isCheckIsInGAG(const std::string& name) const;
    // The template of the id, or the built-in one.
    std::string getTempleteByID(int id) const;
    // Drops later repeats (same time and role id) in both lists.
    void clean_replace_msg();

    engine::Array* getTalkArray() const { return m_worldLines; }
    // The guild channel's chat lines (never null).
    engine::Array* getGuildArray() const { return m_guildLines; }
    engine::Array* getGagArray() const { return m_gagNames; }
    QZ_ChatInterval* getChatIntervalInstance() const { return m_interval; }
    // The list of a channel (1 world, 3 guild), or null.
    engine::Array* listOf(uint8_t channel) const;
    // Appends to the channel's list, dropping the oldest at 50.
    void appendMessage(QZ_ChatData* message);

    bool getAskWorldRecentList() const { return m_askWorld; }
    void setAskWorldRecentList(bool v) { m_askWorld = v; }
    bool getAskGuildRecentList() const { return m_askGuild; }
    void setAskGuildRecentList(bool v) { m_askGuild = v; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ChatDataManager>;
    QZ_ChatDataManager();
    ~QZ_ChatDataManager() override;
    void loadTemplates();
    void sendTalk(uint8_t channel, const std::string& text);

    engine::Array* m_worldLines;  // retained
    engine::Array* m_guildLines;  // retained
    engine::Array* m_gagNames;    // retained; engine::String
    std::map<uint16_t, QZ_ChatTemplete> m_templates;
    QZ_ChatInterval* m_interval;  // retained
    bool m_askWorld = false;
    bool m_askGuild = false;
};
