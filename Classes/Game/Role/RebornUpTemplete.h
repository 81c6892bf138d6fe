// The bonuses of one rebirth count ("xml/reborn_up.xml").
#pragma once

#include "engine/Ref.h"

// Percent bonuses a rebirth count gives: ladder, title rewards and morale.
class RebornUpTemplete : public engine::Ref {
public:
    virtual int getRebornNum() const { return m_RebornNum; }
    virtual void setRebornNum(int v) { m_RebornNum = v; }
    virtual int getPvpUp() const { return m_PvpUp; }
    virtual void setPvpUp(int v) { m_PvpUp = v; }
    virtual int getTitleUp() const { return m_TitleUp; }
    virtual void setTitleUp(int v) { m_TitleUp = v; }
    virtual int getMoraleUp() const { return m_MoraleUp; }
    virtual void setMoraleUp(int v) { m_MoraleUp = v; }

private:
    int m_RebornNum = 0;
    int m_PvpUp = 0;
    int m_TitleUp = 0;
    int m_MoraleUp = 0;
};
