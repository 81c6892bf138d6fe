// The compare scene: another player's generals against the player's own (or two given teams).
#pragma once

#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"

namespace engine {
class Scene;
}
class GerData;
class QZ_NodeTeamCompare;

// Built from "ccbfiles/gui_result_compareteam.ccbi". Three modes: one team (the reply 10420), one
// team with the detail buttons shown or hidden (the red cliff's ship view), and two teams (the
// world war: the first on the player's side, the second on the other, every card in alien mode).
// Each side shows at most six cards, the k-th at (w / 2, h / 2 - k h) of its container. The layer
// retains its teams; the back button pops the scene once, however often it is pressed.
class QZ_SceneTeamCompare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    enum class Mode { OneTeam, ShowDetail, TwoTeams };
    static constexpr const char* kLayout = "ccbfiles/gui_result_compareteam.ccbi";
    static constexpr int kMaxCards = 6;

    // A new scene holding one new compare layer (none when the layer cannot be made).
    static engine::Scene* scene(QZ_DataTeamCompare* data);
    static engine::Scene* scene(QZ_DataTeamCompare* data, bool showDetail);
    static engine::Scene* scene(QZ_DataTeamCompare* first, QZ_DataTeamCompare* second);
    // The flag as a number (callers pass 0), which would otherwise read as a null second team.
    static engine::Scene* scene(QZ_DataTeamCompare* data, int showDetail) { return scene(data, showDetail != 0); }
    static QZ_SceneTeamCompare* create(QZ_DataTeamCompare* data);
    static QZ_SceneTeamCompare* create(QZ_DataTeamCompare* data, bool showDetail);
    static QZ_SceneTeamCompare* create(QZ_DataTeamCompare* first, QZ_DataTeamCompare* second);
    static QZ_SceneTeamCompare* create(QZ_DataTeamCompare* data, int showDetail) {
        return create(data, showDetail != 0);
    }
    ~QZ_SceneTeamCompare() override;

    QZ_DECLARE_LAYOUT_BINDING();

    // The other team, and (two-team mode) the team on the player's side; both retained.
    QZ_DataTeamCompare* getData() const { return m_data; }
    void setData(QZ_DataTeamCompare* data) { engine::assignRetained(m_data, data); }
    QZ_DataTeamCompare* getTargetData() const { return m_targetData; }
    void setTargetData(QZ_DataTeamCompare* data) { engine::assignRetained(m_targetData, data); }
    Mode getMode() const { return m_mode; }
    engine::Node* getEnemyPos() const { return m_enemyPos; }
    engine::Node* getMyPos() const { return m_myPos; }

    void onTeamClicked(engine::Ref* sender, unsigned int controlEvent);
    void onBackClicked(engine::Ref* sender, unsigned int controlEvent);

private:
    QZ_SceneTeamCompare() = default;
    static engine::Scene* wrap(QZ_SceneTeamCompare* layer);
    bool initWith(Mode mode, bool showDetail);
    void fillLabels();
    void placeCards();
    // Adds the card of the k-th general of a side to its container.
    QZ_NodeTeamCompare* addCard(engine::Node* container, int k, GerData* ger);

    Mode m_mode = Mode::OneTeam;
    bool m_showDetail = false;
    bool m_backPressed = false;
    QZ_DataTeamCompare* m_data = nullptr;        // retained
    QZ_DataTeamCompare* m_targetData = nullptr;  // retained
    engine::LabelTTF* m_enemyName = nullptr;
    engine::LabelTTF* m_enemyLevel = nullptr;
    engine::LabelTTF* m_enemyPower = nullptr;
    engine::LabelTTF* m_myName = nullptr;
    engine::LabelTTF* m_myLevel = nullptr;
    engine::LabelTTF* m_myPower = nullptr;
    engine::LabelTTF* m_pLabelMyPeri = nullptr;
    engine::LabelTTF* m_pLabelEnemyPeri = nullptr;
    engine::Node* m_enemyPos = nullptr;
    engine::Node* m_myPos = nullptr;
};
