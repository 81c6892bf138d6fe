// The guild science's data: the science table and the guild's science levels and bonuses.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/QZ_UnionScienceDetailTemplete.h"
#include "Game/Guild/QZ_UnionScienceTemplete.h"
#include "engine/Array.h"

class ReplyReader;

// The eight sciences (tek_type): 1001 Qun attack, 1002 Qun life, 1003 Shu attack, 1004 Shu life,
// 1005 Wei attack, 1006 Wei life, 1007 Wu attack, 1008 Wu life.
enum tek_type : uint16_t {
    kTekQunAttack = 1001,
    kTekQunLife = 1002,
    kTekShuAttack = 1003,
    kTekShuLife = 1004,
    kTekWeiAttack = 1005,
    kTekWeiLife = 1006,
    kTekWuAttack = 1007,
    kTekWuLife = 1008,
};

// Process-wide, made by the loading after login (which asks for the levels) and destroyed with
// the other managers; the science screens read it and register 14205 themselves to redraw after
// it. The table is read once when it is made. Main thread only.
class QZ_UnionScienceData : public QZ_ManagerSingleton<QZ_UnionScienceData> {
public:
    static QZ_UnionScienceData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    static constexpr const char* kTable = "xml/coalition_ology.xml";

    const std::vector<QZ_UnionScienceTemplete>& getTempletes() const { return m_templetes; }
    engine::Array* getScienceArray() const { return m_sciences; }  // QZ_UnionScienceDetailTemplete

    // The first row of that science and level, or none (logged).
    const QZ_UnionScienceTemplete* getUnionScienceTemplete(uint16_t level, uint16_t id) const;
    // The highest level of the science's rows; 65535 when the table has none for it.
    uint16_t getUnionScienceTempleteMaxLevel(uint16_t id) const;
    // The guild's record of that science, or none.
    QZ_UnionScienceDetailTemplete* getUnionScienceDetailTemplete(uint16_t id) const;

    // 14201, no fields (reply 14202).
    void cs_familytek_info();
    // 14204: u16 science id (reply 14205).
    void cs_familytek_uplevel(uint16_t id);

private:
    friend class QZ_ManagerSingleton<QZ_UnionScienceData>;
    QZ_UnionScienceData();
    ~QZ_UnionScienceData() override;

    void loadTable();
    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_familytek_info(ReplyReader& r);
    void sc_familytek_uplevel(ReplyReader& r);

    std::vector<QZ_UnionScienceTemplete> m_templetes;
    engine::Array* m_sciences;
};
