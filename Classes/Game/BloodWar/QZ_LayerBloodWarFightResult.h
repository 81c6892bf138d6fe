// The blood war's series result: both names, each fight's generals and outcome, the series outcome.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Scene;
}

// Layout "gui_bloodwar_result". Kind 0 shows the live series (outcome: the fight push's compete
// result), 1 the replay item (outcome 1 when its winner is the player, else 2); fights past the
// list's end leave their slots and marks as they are. Confirm over a fight scene, or on a scene of
// its own, pops that scene (once); as the main screen's sub-screen it brings the preparation
// screen back.
class QZ_LayerBloodWarFightResult : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 10, kFights = 3;

    static QZ_LayerBloodWarFightResult* create(int kind);
    // The result on a scene of its own, for a series none of whose fights could be played.
    static engine::Scene* scene(int kind);
    ~QZ_LayerBloodWarFightResult() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onConfirmClick(engine::Ref* sender, unsigned int event);

    int getKind() const { return m_kind; }
    int getOutcome() const;
    engine::Node* getSelfSlot(int i) const { return i >= 0 && i < kSlots ? m_selfND[i] : nullptr; }
    engine::Node* getOtherSlot(int i) const { return i >= 0 && i < kSlots ? m_otherND[i] : nullptr; }
    engine::Node* getSuccess(int f) const { return f >= 0 && f < kFights ? m_successND[f] : nullptr; }
    engine::Node* getFail(int f) const { return f >= 0 && f < kFights ? m_failND[f] : nullptr; }
    engine::Node* getResultSuccess() const { return m_resultSuccess; }
    engine::Node* getResultFailed() const { return m_resultFailed; }
    engine::LabelTTF* getSelfName() const { return m_selfNameLab; }

private:
    QZ_LayerBloodWarFightResult() = default;
    bool init(int kind);

    int m_kind = 0;
    bool m_closing = false;
    bool m_ownScene = false;
    engine::Node* m_resultFailed = nullptr;
    engine::Node* m_resultSuccess = nullptr;
    engine::LabelTTF* m_selfNameLab = nullptr;
    engine::LabelTTF* m_otherNameLab = nullptr;
    engine::Node* m_selfND[kSlots] = {};
    engine::Node* m_otherND[kSlots] = {};
    engine::Node* m_successND[kFights] = {};
    engine::Node* m_failND[kFights] = {};
};
