// One row of the special-activity screen: a money-event unit drawn on the screen's own layouts.
#pragma once

#include "Game/Activity/QZ_LayerEventUnit.h"

// Layout by the event type: 5 "obj_event_unit_9", 1 "obj_event_unit_8", others
// "obj_event_unit_10"; members m_pTimeLeft (draws left), m_pName (the unit's text),
// m_pCollectBt, size, m_pMoney0..3, m_pIcon0..3; selector "onClickCollect". Its reward popups go
// on the special-activity screen above it.
class QZ_NodeSaUnit : public QZ_LayerEventUnit {
public:
    // Rows by the event type: 5 exchange, 1 item exchange, the others.
    static constexpr const char* kExchangeLayout = "ccbfiles/obj_event_unit_9.ccbi";
    static constexpr const char* kItemExchangeLayout = "ccbfiles/obj_event_unit_8.ccbi";
    static constexpr const char* kLayout = "ccbfiles/obj_event_unit_10.ccbi";

    static QZ_NodeSaUnit* create(int type);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void setActivityAndUnit(uint16_t activityID, uint16_t drawID);

protected:
    QZ_NodeSaUnit() = default;
    std::string layoutFile(int type) const override;
    void showPopup(QZ_LayerWindow* popup) override;
};
