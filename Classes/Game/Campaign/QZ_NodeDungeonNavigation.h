// One row of the navigation list: a chapter row, or an encounter row with its day-share timeline.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Layout "obj_dungeon_navigation" (timelines "adventure_lefttime_100", "_87", "_75", "_62",
// "_50", "_37", "_25"). Kind 0 shows "m_pCampaign", kind 1 "m_pAdvernture" and counts down the
// encounter's close time every second while the row lives.
class QZ_NodeDungeonNavigation : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeDungeonNavigation* create();
    ~QZ_NodeDungeonNavigation() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setTypeAndIndex(int kind, int index);
    void onClickGo(engine::Ref* sender) { (void)sender; }
    void tickTimeCout(float dt);
    // The timeline of a share of one day left, in percent.
    static const char* timelineOf(float percent);
    const std::string& getTimeline() const { return m_timeline; }

protected:
    QZ_NodeDungeonNavigation() = default;
    bool init() override;

private:
    void play(const char* timeline);

    int m_kind = 0;
    int m_index = 0;
    // Server seconds, kept whole: as a float it would lose up to two minutes.
    int64_t m_closeTime = 0;
    std::string m_timeline;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    engine::LabelTTF* num = nullptr;
    engine::Node* m_pAdvernture = nullptr;
    engine::Node* m_pCampaign = nullptr;
    engine::Node* m_pLeftone = nullptr;
};
