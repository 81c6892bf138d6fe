// The result screen over a finished replay: who won, both names, both sides' generals as they
// ended, and the choice to watch again or leave.
#pragma once

#include <string>

#include "Game/Fight/FightNodes.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

class QZ_SceneGame;

// Layout "ccbfiles/gui_result_compareteam3.ccbi"; a child of the fight scene it shows.
class QZ_LayerResultRepLay : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_result_compareteam3.ccbi";

    static QZ_LayerResultRepLay* create(QZ_SceneGame* scene);
    ~QZ_LayerResultRepLay() override;
    using QZ_LayerWindow::init;
    bool init(QZ_SceneGame* scene);

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return nullptr; }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override;

    // The fight scene replays (its rePlay), then the screen goes.
    void onReplayClicked(engine::Ref* sender, unsigned int events);
    // Once: the main music, the scene popped, unused frames and textures dropped.
    void onBackClicked(engine::Ref* sender, unsigned int events);

    engine::Node* getMyColumn() const { return m_pMyPos; }
    engine::Node* getEnemyColumn() const { return m_pEnemyPos; }
    engine::Node* getMember(const std::string& name) const;

private:
    QZ_LayerResultRepLay() = default;
    void addHeads(QZ_SceneGame* scene, int side, engine::Node* column);
    struct MemberTable;
    friend struct MemberTable;

    bool m_backPressed = false;
    engine::Node* m_pEnemyName = nullptr;
    engine::Node* m_pMyName = nullptr;
    engine::Node* m_pEnemyPos = nullptr;
    engine::Node* m_pMyPos = nullptr;
    engine::Node* m_pFailed = nullptr;
    engine::Node* m_pSuccess = nullptr;
};
