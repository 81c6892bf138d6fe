// The mail icon of the main layer: the unread mail of the system, personal and guild tabs.
#pragma once

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

class LabelFX;

// Layout "obj_index_mail": the counter "MailNum" in "m_pNodeNum", the effect "m_pNodeEffect", both
// shown only while mail is unread; "OnClickOpenMail" pushes the mail window on the main layer it
// sits in. The main layer marks it dirty on its own redraws.
class QZ_MailEnter : public QZ_LayerWindowEx {
public:
    static QZ_MailEnter* create();
    ~QZ_MailEnter() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onMessage(uint32_t msgId, engine::Ref* object) override;
    // Unread mail of tabs 1 to 3 (reports do not count).
    static int unreadMail();

    void OnClickOpenMail(engine::Ref* sender);

protected:
    QZ_MailEnter();

private:
    LabelFX* m_pMailNum = nullptr;
    engine::Node* m_pNodeNum = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
};
