// The event dungeons' state.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class Node;
}

// TODO: stand-in of the event dungeons' manager; only the save on entering the background, the
// Changban dungeon's info request and the on-line flags of the two time-limited boss modes (push
// 12501) are here. Creating it registers 12501, so it hears the push before the main scene does.
class QZ_EventManager : public engine::Ref {
public:
    static constexpr uint16_t kBossStatePush = 12501;

    static QZ_EventManager* getInstence();
    static void destroyInstance();

    // Saves the event dungeons' state (logs "QZ_EventManager::saveEvent" here).
    void saveEvent();
    // Request 13403, no fields (reply 13404).
    void cs_cbpo_info();

    bool getIsHulaoOnLine() const { return m_hulaoOnLine; }
    void setIsHulaoOnLine(bool on) { m_hulaoOnLine = on; }
    bool getIsNanMOnLine() const { return m_nanMOnLine; }
    void setIsNanMOnLine(bool on) { m_nanMOnLine = on; }

    // 12501: u8 kind (1 HuLao, 2 NanMan), u8 state (1 on line, otherwise off line); a cut push
    // changes nothing.
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    QZ_EventManager();
    ~QZ_EventManager() override;
    static QZ_EventManager* s_instance;
    bool m_hulaoOnLine = false;
    bool m_nanMOnLine = false;
};
