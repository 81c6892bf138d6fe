// The lord's talents: the five talent pages, their opening costs, the portraits, the role's
// talent state and the requests of the talent module (15401-15408).
#pragma once

#include <string>
#include <vector>

#include "Game/Role/OneLevelAllInfo.h"
#include "Game/Role/OnePageTemplete.h"
#include "Game/Role/PicTemplete.h"
#include "Game/Role/RoleCurrentTalentInfo.h"
#include "Game/Role/newTalentOpenTemplete.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class SerBuffer;

// Created by the loading (which sends cs_talent_info) and destroyed when the player leaves the
// game. A talent travels as one u32 code, talent id x 100 + level. Position i (0-4) of the role's
// state holds the talent of page i; a table of fewer than five pages leaves the remaining
// positions without a talent (id 0), which no code reaches. Main thread only.
class QZ_MajestyData : public engine::Ref {
public:
    static QZ_MajestyData* getInstance();
    static void destroyInstance();
    static const std::vector<uint16_t>& replyNumbers();

    virtual int getCurrentChooseId() const { return m_currentChooseId; }
    virtual void setCurrentChooseId(int v) { m_currentChooseId = v; }
    virtual int getCurrentChooseLv() const { return m_currentChooseLv; }
    virtual void setCurrentChooseLv(int v) { m_currentChooseLv = v; }
    virtual bool getIsInfoRequest() const { return m_isInfoRequest; }
    virtual void setIsInfoRequest(bool v) { m_isInfoRequest = v; }

    // The talent code's parts.
    static int codeId(unsigned code) { return static_cast<int>(code / 100); }
    static int codeLevel(unsigned code) { return static_cast<int>(code % 100); }

    // ------------------------------------------------------------ look-ups
    OnePageTemplete* getPageTempleteById(int id) const;
    OneLevelAllInfo* getLevelInfoByIdAndLevel(int id, int level) const;
    int getTalentCurrentLvById(int id) const;
    int getTalentPosById(int id) const;
    int getTalentIdByPos(int pos) const;
    int getNowTalentMaxLv() const;
    std::string getPicById(int id) const;

    engine::Array* getPageArray() const { return m_pages; }
    engine::Array* getCostArray() const { return m_costs; }
    engine::Array* getPicArray() const { return m_pictures; }
    RoleCurrentTalentInfo* getRoleTalentInfo() const { return m_state; }

    // ------------------------------------------------------------ messages
    void cs_talent_info();
    void cs_talent_activated(unsigned code);
    void cs_talent_upgrade(unsigned code);
    void cs_talent_change(unsigned code);

    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_talent_info(SerBuffer* b);
    void sc_talent_activated(SerBuffer* b);
    void sc_talent_upgrade(SerBuffer* b);
    void sc_talent_change(SerBuffer* b);

    // ------------------------------------------------------------ tables
    bool initTalentTemplete();
    bool initCostTemplete();
    bool initPicTemplete();
    void initTalentInfoId();

private:
    QZ_MajestyData();
    ~QZ_MajestyData() override;

    void send(uint16_t number, const unsigned* code);
    // Sets the code's level on every position holding its talent (none for talent 0).
    void applyLevel(unsigned code);
    // Calls refreshTalentPc on the running main scene's role info header, when there is one.
    static void refreshHeader();

    engine::Array* m_costs;
    engine::Array* m_pages;
    engine::Array* m_pictures;
    RoleCurrentTalentInfo* m_state;
    int m_currentChooseId = 0;
    int m_currentChooseLv = 0;
    bool m_isInfoRequest = false;
};
