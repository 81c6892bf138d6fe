// What a row of the king's and the emperor's fight lists is: a fight or a separator on the row
// layouts, with its labels, its size probe and its replay control.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"

class QZ_KingFightUnitDescrible;
namespace engine {
class Control;
class LabelTTF;
class LayoutAnimationManager;
}  // namespace engine

class KingReplayRow : public QZ_LayerWindow {
public:
    ~KingReplayRow() override;
    // "m_pFighter", "m_pWiner", "m_pLabelWait", "cellSize", "m_pControl".
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::Size getUnitSize() const;

protected:
    KingReplayRow() = default;
    // A separator's typed row layout, else the fight row's.
    static std::string layoutOf(const QZ_KingFightUnitDescrible* separator);
    // After the row's layout: a separator's text in "m_pFighter"; the control lets touches through.
    void finishRow(const QZ_KingFightUnitDescrible* separator);
    // The fighters' text and the winner's; a new fight plays "Default Timeline" (the wait label
    // stays), another shows the winner at once.
    void showFight(const std::string& fighters, const std::string& winner, bool isNew,
                   engine::LayoutAnimationManager* manager);
    void releaseMembers();

    engine::LayoutAnimationManager* m_manager = nullptr;
    engine::LabelTTF* m_pFighter = nullptr;
    engine::LabelTTF* m_pWiner = nullptr;
    engine::LabelTTF* m_pLabelWait = nullptr;
    engine::Node* m_cellSize = nullptr;
    engine::Control* m_pControl = nullptr;
};
