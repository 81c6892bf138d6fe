// One challenge of a challenge-god run as a sweep row, with the lost tip and the won details.
#pragma once

#include "Game/Campaign/QZ_NodeSweepUnit.h"

// Reads "ccbfiles/obj_sweep_crusadelist2.ccbi"; the base's members first, then its own two.
class QZ_NodeChallengeGodSweepUint : public QZ_NodeSweepUnit {
public:
    static QZ_NodeChallengeGodSweepUint* create(p_reward* reward, int index);
    ~QZ_NodeChallengeGodSweepUint() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Called after init: the outcome, not the experience, sets the final marks.
    void setResultType(bool won);
    engine::Node* getFailTip() const { return m_pFailTip; }
    engine::Node* getDetailHideNode() const { return m_pDetailHideNode; }

protected:
    QZ_NodeChallengeGodSweepUint() = default;
    const char* layoutFile() const override;

    engine::Node* m_pFailTip = nullptr;
    engine::Node* m_pDetailHideNode = nullptr;
};
