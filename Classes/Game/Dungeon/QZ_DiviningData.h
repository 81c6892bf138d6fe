// The divining mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DiviningData : public QZ_ManagerSingleton<QZ_DiviningData> {
public:
    static QZ_DiviningData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 13901 with u8 2 when the flag is true, 1 when false (reply 13902).
    void cs_augur_info(bool flag);
    // The divining feature has not been introduced yet.
    bool getFirstIn() const { return m_firstIn; }
    void setFirstIn(bool firstIn) { m_firstIn = firstIn; }

private:
    friend class QZ_ManagerSingleton<QZ_DiviningData>;
    QZ_DiviningData();
    bool m_firstIn = false;
};
