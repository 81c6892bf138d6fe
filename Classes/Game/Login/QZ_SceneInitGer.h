// The first-general choice: four offered generals, one of which the new role takes.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Scene.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class MenuItemImage;
}

// Construction registers the screen for 10183; init reads the layout and the offer table
// "xml/chooseger.xml" (elements "ger" whose first attribute is "typeid", in file order: button n
// offers entry n - 1). A button opens the confirmation popup; its confirm sends the choice (10182)
// with the four buttons disabled. A refused choice enables them again; a success adds a loading
// layer to this screen.
class QZ_SceneInitGer : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_role_chooseger.ccbi";
    static constexpr const char* kOfferTable = "xml/chooseger.xml";
    static constexpr int kButtons = 4;

    ENGINE_CREATE_FUNC(QZ_SceneInitGer)
    // A new scene holding one new choice layer.
    static engine::Scene* scene();
    QZ_SceneInitGer();
    ~QZ_SceneInitGer() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void addGerInList();
    void onClickOne(engine::Ref* sender);
    void onClickTwo(engine::Ref* sender);
    void onClickThree(engine::Ref* sender);
    void onClickFour(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender, unsigned int controlEvent = 0);
    // The offer at that index; an index without an entry sends nothing and takes the wait mask
    // of the confirmation away.
    void chooseGerback(int index);
    void cs_role_select_ger(uint16_t typeId);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_role_select_ger(SerBuffer* b);

    const std::vector<std::string>& getOffers() const { return m_offers; }
    engine::MenuItemImage* getButton(int index) const { return index >= 0 && index < kButtons ? m_buttons[index] : nullptr; }

private:
    void openConfirm(int button);
    void setButtonsEnabled(bool enabled);

    std::vector<std::string> m_offers;
    bool m_choicePending = false;
    engine::Node* m_pNodeChoose = nullptr;
    engine::MenuItemImage* m_buttons[kButtons] = {};
};
