// The guild pillage and garrison data.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Dispacher.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the requests the loading and the guild hub send, the stage and the delegates
// its screens register with (the store dispatches them when it reads its replies).
class QZ_GuildPillageData : public QZ_ManagerSingleton<QZ_GuildPillageData> {
public:
    static QZ_GuildPillageData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    virtual uint8_t getstage() const { return m_stage; }
    virtual void setstage(uint8_t stage) { m_stage = stage; }

    // Registers the target's handler for each type; a type outside 1 to 255 is skipped with the
    // log "regist delegate failed while trying to regist type :%d!".
    void registDelegate(engine::Ref* target, SEL_DispachHandler handler, const std::vector<int>& types);
    // Removes those types of the target (a bad type logs "unregister delegate failed while trying
    // to unregister type :%d!"), or every registration of the target.
    void unrigistDelegate(engine::Ref* target, const std::vector<int>& types);
    void unrigistDelegate(engine::Ref* target);
    // Calls every live registration of the type; the buffer may be none.
    void dispach(int type, SerBuffer* buffer);
    // A new, empty dispatcher in place of the one in use (the old one is kept until no dispatch
    // runs, so a handler may clear).
    void clear();

    // Request 16103, no fields (reply 16104).
    void cs_familygarrison_info();
    // Request 16110, no fields (reply 16111).
    void cs_familyGarrison_trophy_list();
    // Request 16112, no fields (reply 16113).
    void cs_familyGarrison_member();
    // Request 16119, no fields (reply 16120): the garrison boss information.
    void cs_familyGarrison_boss_info();
    // Request 16127, no fields (reply 16128).
    void cs_familyGarrison_chapter_info();
    // Request 13268, no fields (reply 13269).
    void cs_family_force_info();

private:
    friend class QZ_ManagerSingleton<QZ_GuildPillageData>;
    QZ_GuildPillageData();

    uint8_t m_stage = 0;
    std::unique_ptr<Dispacher> m_dispacher;
    std::vector<std::unique_ptr<Dispacher>> m_retired;
    int m_dispatching = 0;
};
