// The divining mode's data: divinations, alterations and star souls as the server last sent them.
#pragma once

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

class ReplyReader;

// One handler for 13902, 13904, 13906, 13908 and 13910 (the screen registers for them itself and
// runs after the manager). Main thread only.
class QZ_DiviningData : public QZ_ManagerSingleton<QZ_DiviningData> {
public:
    static QZ_DiviningData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(int, AugurTimesLimit)
    QZ_PROPERTY(int, AugurTimes)
    QZ_PROPERTY(int, AugurState)  // 0: nothing waits; else a divination waits to be altered or collected
    QZ_PROPERTY(int, AlterTimesLimit)
    QZ_PROPERTY(int, AlterTimes)
    QZ_PROPERTY(int, AlterCost)
    QZ_PROPERTY(int, StarSoul)
    QZ_PROPERTY(int, StarSoulTotal)
    QZ_PROPERTY(unsigned, AutoAlterCost)

public:
    // True until an info answer says the divining tip was shown.
    virtual bool getFirstIn() const { return m_firstIn; }
    virtual void setFirstIn(bool firstIn) { m_firstIn = firstIn; }

    // 13901 with u8 2 when the flag is true (right after the tip), else 1.
    void cs_augur_info(bool flag);
    void cs_augur_start();    // 13903
    void cs_augur_alter();    // 13905
    void cs_augur_collect();  // 13907
    void cs_augur_raids();    // 13909

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DiviningData>;
    QZ_DiviningData();

    void sc_augur_info(ReplyReader& r);
    bool m_firstIn = true;
};
