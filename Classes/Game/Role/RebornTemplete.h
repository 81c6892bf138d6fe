// One rebirth of the rebirth table ("xml/reborn_info.xml").
#pragma once

#include <string>

#include "engine/Ref.h"

// Rebirth k (counted from 1) is the role's row k - 1. The costs pair by place: the k-th id read
// with the k-th count read.
class RebornTemplete : public engine::Ref {
public:
    static constexpr int kCostSlots = 8;

    virtual int getRebornNum() const { return m_RebornNum; }
    virtual void setRebornNum(int v) { m_RebornNum = v; }
    virtual std::string getRebornNeed() const { return m_RebornNeed; }
    virtual void setRebornNeed(std::string v) { m_RebornNeed = std::move(v); }
    virtual std::string getRebornIntro() const { return m_RebornIntro; }
    virtual void setRebornIntro(std::string v) { m_RebornIntro = std::move(v); }
    virtual std::string getFramePic() const { return m_FramePic; }
    virtual void setFramePic(std::string v) { m_FramePic = std::move(v); }

    // Item type ids and counts the rebirth costs (0 past the last one read).
    int CostId[kCostSlots] = {};
    int CostNum[kCostSlots] = {};

private:
    int m_RebornNum = 0;
    std::string m_RebornNeed;
    std::string m_RebornIntro;
    std::string m_FramePic;
};
