// The settings unit that binds a mobile phone number to the role.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"
#include "Game/UI/QZ_MessageEditDeleate.h"

class SerBuffer;

// Layout "ccbfiles/obj_setting_unit11.ccbi". Its button opens the edit-box prompt; a valid number
// is sent (10133) with the wait mask. The unit is registered for 10134 while it lives; whatever
// the result, the settings screen rebuilds (and drops this unit once a number is stored).
class QZ_NodeUnitPhoneNumber : public QZ_NodeSettingUnit, public QZ_MessageEditDeleate {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitPhoneNumber)
    QZ_NodeUnitPhoneNumber();
    ~QZ_NodeUnitPhoneNumber() override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onShowPicClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void setString(const char* text) override;
    void cs_role_phone_number(const char* number);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_role_phone_number(SerBuffer* b);

private:
    bool m_pending = false;
};
