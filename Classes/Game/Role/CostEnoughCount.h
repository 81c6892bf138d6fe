// One item cost of the next rebirth and whether the player holds enough of it.
#pragma once

#include "engine/Ref.h"

// Carries one item cost, its amount and a flag for whether it is covered, as a reference-counted
// object that engine containers can hold.
class CostEnoughCount : public engine::Ref {
public:
    // The caller works out isEnough; it isn't updated when holdings change. The result is
    // autoreleased, so retain it to keep it.
    static CostEnoughCount* create(int propId, int needNum, bool isEnough) {
        CostEnoughCount* cost = new CostEnoughCount();
        cost->setPropId(propId);
        cost->setNeedNum(needNum);
        cost->setIsEnough(isEnough);
        return engine::autoreleased(cost);
    }

    virtual int getPropId() const { return m_PropId; }
    virtual void setPropId(int v) { m_PropId = v; }
    virtual int getNeedNum() const { return m_NeedNum; }
    virtual void setNeedNum(int v) { m_NeedNum = v; }
    virtual bool getIsEnough() const { return m_IsEnough; }
    virtual void setIsEnough(bool v) { m_IsEnough = v; }

private:
    int m_PropId = 0;
    int m_NeedNum = 0;
    bool m_IsEnough = false;
};
