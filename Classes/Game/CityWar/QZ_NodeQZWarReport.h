// One fight of a kingdom war battle in the report: both line-ups' leading generals, names and
// powers, the loser's dead marks, and the replay button.
#pragma once

#include <cstdint>

#include "Game/CityWar/QZWarRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_tripartite_report.ccbi"; made with a fight (read once) or none (hidden).
class QZ_NodeQZWarReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_report.ccbi";
    static QZ_NodeQZWarReport* create(const p_alliance_fight_record* fight);
    ~QZ_NodeQZWarReport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onReplayClick(engine::Ref* sender);
    uint64_t getReplayId() const { return m_replayId; }

private:
    struct Side {
        engine::Node* ger = nullptr;
        engine::Node* head = nullptr;
        engine::Node* maskDead = nullptr;
        engine::Node* textDead = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::LabelTTF* power = nullptr;
    };
    QZ_NodeQZWarReport() = default;
    bool init(const p_alliance_fight_record* fight);
    static void showSide(Side& side, uint32_t roleId, uint16_t gerType, uint8_t quality, bool dead,
                         const std::string& name, uint64_t power);
    static void releaseSide(Side& side);

    uint64_t m_replayId = 0;
    engine::Node* m_root = nullptr;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pReplayMenu = nullptr;
    engine::Node* m_pReplayText = nullptr;
    Side m_atk;
    Side m_def;
};
