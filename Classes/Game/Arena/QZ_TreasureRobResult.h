// The treasure-robbing fight result node.
#pragma once

#include "Game/Arena/ArenaFightRecords.h"
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the robbed treasure come with the arena subsystem. It records
// the result it was given.
class QZ_TreasureRobResult : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_TreasureRobResult)
    void setTreasureRobData(sTreasureRobResult* data) {
        if (data) m_data = *data;
    }
    const sTreasureRobResult& getTreasureRobData() const { return m_data; }

private:
    sTreasureRobResult m_data;
};
