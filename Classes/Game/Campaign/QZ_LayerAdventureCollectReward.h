// Collects one collect encounter (10514/10515) and shows its reward card.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerData;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}  // namespace engine

// Layout "ccbfiles/gui_reward_chapter.ccbi" over a modal backdrop: the collect reward's card
// (item for collect type 1, general for 2) with "name*count" and the encounter's description.
// It sends 10514 once made; on its own id's 10515 with result 1 the encounter leaves the current
// list. In auto mode it commits by itself once both the animation and the reply are done.
// Commit opens the level-up when the level rose, then closes.
class QZ_LayerAdventureCollectReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kZOrder = 4;

    static QZ_LayerAdventureCollectReward* create(QZ_ExplorerData* record);
    ~QZ_LayerAdventureCollectReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    QZ_PROPERTY(int32_t, PreLevel)
    QZ_PROPERTY(int32_t, PreDis)
    QZ_PROPERTY(int32_t, PreEnergy)

public:
    // Wait mask for 60 s, registers 10515, sends 10514 with the id.
    void cs_explore_collect(uint16_t chapterID);
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    // The end of the layout's animation.
    void animationOver();
    uint16_t getChapterID() const { return m_chapterID; }

protected:
    QZ_LayerAdventureCollectReward() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_ExplorerData* record);

private:
    void onServerMsgRecv(engine::Node* sender, void* data);
    static bool autoMode();

    uint16_t m_chapterID = 0;
    bool m_animationOver = false;
    bool m_replied = false;
    engine::LayoutAnimationManager* m_animation = nullptr;  // owned
    engine::Node* card = nullptr;
    engine::LabelTTF* m_pChapterName = nullptr;
    engine::LabelTTF* name = nullptr;
};
