// The destinies' table.
#pragma once

#include "Game/General/QZ_DestinyData.h"
#include "engine/Ref.h"

// TODO: stand-in of the destiny manager: it reads no table, so every id is unknown.
class QZ_DestinyManager : public engine::Ref {
public:
    static QZ_DestinyManager* getInstance();
    static void destroyInstance();

    // The destiny record, or null. TODO: always null until the destiny table is read.
    QZ_DestinyData* getDestinyDataByID(int id) const;

private:
    QZ_DestinyManager() = default;
};
