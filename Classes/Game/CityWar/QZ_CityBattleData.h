// The guild city battle's data.
#pragma once

class CB_Replay;

// TODO: stand-in; the map, guards, prices, records and the other city battle messages come with
// its own subsystem. Only the replay request the fight scene sends is here.
class QZ_CityBattleData {
public:
    static QZ_CityBattleData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_CityBattleData()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 15231: a city duel's replay (reply 15232); nothing without a record.
    void cs_family_city_fight_replay(CB_Replay* replay);

private:
    inline static QZ_CityBattleData* s_instance = nullptr;
};
