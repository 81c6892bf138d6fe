// The resource update screen: runs the resource updater, shows its progress and, once the
// resources are current, puts the first-login screen in its place.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
}
class VersionManager;

// Layout "ccbfiles/gui_start_launcher.ccbi": "description" and "percent" labels and the retry
// button "m_pInitButton" ("onInitClicked"). Every refresh (onResetWnd) starts a new check with a
// new updater; the download question is asked once per check (not on Wi-Fi, where the download
// starts at once).
class QZ_LayerVersionCheck : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_LayerVersionCheck)
    ~QZ_LayerVersionCheck() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onResetWnd() override;
    void updateStatus(float dt);
    void onCommit(engine::Ref* sender = nullptr);
    void onCancel(engine::Ref* sender = nullptr);
    void onInitClicked(engine::Ref* sender);

    // "%.1f%%" of part × 100 / whole; a whole of 0 shows "0.0%".
    static std::string percentText(double part, double whole);

    VersionManager* getUpdater() const { return m_updater; }
    bool isDownloading() const { return m_downloading; }
    bool isAsked() const { return m_asked; }
    engine::LabelTTF* getDescriptionLabel() const { return m_description; }
    engine::LabelTTF* getPercentLabel() const { return m_percent; }
    engine::MenuItem* getInitButton() const { return m_pInitButton; }

private:
    void setDescription(const std::string& text);
    void setPercent(const std::string& text);

    VersionManager* m_updater = nullptr;  // owned
    bool m_downloading = false;
    bool m_asked = false;
    bool m_finished = false;
    engine::LabelTTF* m_description = nullptr;  // retained
    engine::LabelTTF* m_percent = nullptr;      // retained
    engine::MenuItem* m_pInitButton = nullptr;  // retained
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
