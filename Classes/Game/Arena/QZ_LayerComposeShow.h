// The treasure page of the rob screen: up to eight treasures and the buttons under the selected one.
#pragma once

#include "Game/Arena/TreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
}
class QZ_NodeTreasureUint;
class QZ_TreasureDelegate;

// Layout "gui_treasure_unit". One unit per recipe, ascending by compose id (none at all past eight
// recipes); the first complete one starts selected, else the first. A complete unit offers
// compose, another rob (single, or one-key by "plundKind" and the VIP level). Every button hands
// the selected unit to the nearest ancestor that is a treasure delegate; with no unit they do
// nothing. Building a page writes "plundKind" 1.
class QZ_LayerComposeShow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kUnits = TreasureIds::kUnits;

    static QZ_LayerComposeShow* create();
    ~QZ_LayerComposeShow() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual void initCompose();
    void onSelect(QZ_NodeTreasureUint* unit);
    void refreshWindow();
    void setPlundKind(int kind);
    int getPlundKind() const { return m_robKind; }
    void onChangeClick(engine::Ref* sender);
    void runChangeAnimation() { onChangeClick(nullptr); }

    void OnClickRob(engine::Ref* sender);
    void OnComposeClick(engine::Ref* sender);
    void OnOneKeyRob(engine::Ref* sender);

    QZ_NodeTreasureUint* getSelected() const { return m_selected; }
    QZ_NodeTreasureUint* getUnit(int i) const;
    // Whether the selected unit's buttons are the one-key rob ones.
    bool showsOneKey() const;

private:
    QZ_LayerComposeShow();
    bool init() override;
    QZ_TreasureDelegate* delegate() const;
    // False (with the box to open the bag) when the treasure bag is full.
    bool bagHasRoom();
    void openTreasureBag(engine::Ref* sender);

    engine::Node* m_pPlaces[kUnits] = {};
    engine::Node* m_pRob[kUnits] = {};
    engine::Node* m_pCompose[kUnits] = {};
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeRob = nullptr;
    engine::Node* m_pNodeCompose = nullptr;
    engine::Node* m_pNodeOneKeyRob = nullptr;
    QZ_NodeTreasureUint* m_selected = nullptr;  // a child of one of the places
    engine::Menu* m_robMenu = nullptr;          // in "m_pNodeRob"
    int m_robKind = TreasureIds::kSingleRob;
    engine::LabelTTF* m_pChangeIntro = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::Node* m_pNodeEffect = nullptr;
};
