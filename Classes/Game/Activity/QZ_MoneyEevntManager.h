// The money events' data: the energy gift windows among them.
#pragma once

#include "Game/Activity/QZ_MoneyEventEnergy.h"
#include "engine/Ref.h"

// TODO: stand-in of the money events manager; only the three energy windows are here.
class QZ_MoneyEevntManager : public engine::Ref {
public:
    static QZ_MoneyEevntManager* getInstance();
    static void destroyInstance();

    // Window 0 (noon), 1 (evening) or 2; nullptr for any other index.
    QZ_MoneyEventEnergy* getEventEnergyByIndex(int index);

private:
    QZ_MoneyEevntManager();
    ~QZ_MoneyEevntManager() override;
    static QZ_MoneyEevntManager* s_instance;
    QZ_MoneyEventEnergy* m_energy[3];
};
