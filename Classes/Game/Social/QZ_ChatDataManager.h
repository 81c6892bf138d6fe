// The chat channels' data.
#pragma once

#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the first requests the loading sends, and the guild channel's list, which the
// guild manager empties when the player leaves the guild (its lines come with the chat subsystem).
class QZ_ChatDataManager : public QZ_ManagerSingleton<QZ_ChatDataManager> {
public:
    static QZ_ChatDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12606, no fields (reply 12607).
    void cs_get_gag_list();

    // The guild channel's chat lines (never null).
    engine::Array* getGuildArray() const { return m_guildLines; }

private:
    friend class QZ_ManagerSingleton<QZ_ChatDataManager>;
    QZ_ChatDataManager();
    ~QZ_ChatDataManager() override;
    engine::Array* m_guildLines;
};
