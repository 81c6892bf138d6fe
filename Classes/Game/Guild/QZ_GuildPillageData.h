// The guild garrison mode's store.
#pragma once

// TODO: stand-in with the one request the banner sends; the garrison's records, delegates and
// replies (16120 among them) belong to the guild subsystem.
class QZ_GuildPillageData {
public:
    static QZ_GuildPillageData* getInstance();
    static void destroyInstance();

    // Request 16119, no fields (reply 16120): the garrison boss information.
    void cs_familyGarrison_boss_info();

private:
    QZ_GuildPillageData() = default;
    static QZ_GuildPillageData* s_instance;
};
