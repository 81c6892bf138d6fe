// The role creation screen: the lord's sex, a typed or random name, an invitation code and a phone
// number, committed to the game server.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Scene.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class EditBox;
class LayoutAnimationManager;
class MenuItemImage;
class ParticleSystem;
class SpriteFrame;
}

// Construction registers the screen for 10004 and 10134 and reads the name table
// "xml/role_name.xml" (elements "name": "type" first when present, 0 surname, 1 male, 2 female; an
// element without it takes the type of the one before, 1 at the start). The layout depends on the
// server list's show-code flag; the invitation and phone boxes are optional. The screen opens with
// the female button selected and a random female name. Commit checks the name, binds nothing yet
// and sends 10003; success binds the phone number first (10133) when one was typed, then story
// part 2 follows.
class QZ_SceneRoleCreate : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_role_create.ccbi";
    static constexpr const char* kLayoutWithCode = "ccbfiles/gui_role_create_android.ccbi";
    static constexpr const char* kNameTable = "xml/role_name.xml";
    static constexpr unsigned char kMale = 1;
    static constexpr unsigned char kFemale = 2;

    ENGINE_CREATE_FUNC(QZ_SceneRoleCreate)
    // A new scene holding one new role creation layer.
    static engine::Scene* scene();
    QZ_SceneRoleCreate();
    ~QZ_SceneRoleCreate() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void randomName();
    void onMaleClicked(engine::Ref* sender);
    void onFemaleClicked(engine::Ref* sender);
    void onRandomClicked(engine::Ref* sender, unsigned int controlEvent = 0);
    void onCommitClicked(engine::Ref* sender, unsigned int controlEvent = 0);
    void cs_account_create();
    // Sends 10133 when the text is a valid number (with the wait mask); false when nothing went.
    bool cs_role_phone_number(const char* text);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_account_create(SerBuffer* b);
    void sc_role_phone_number(SerBuffer* b);
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    unsigned char getSex() const { return m_sex; }
    const std::vector<std::string>& getNames(int type) const;
    engine::EditBox* getNameBox() const { return m_pAccount; }
    engine::EditBox* getKeyBox() const { return m_pKey; }
    engine::EditBox* getPhoneBox() const { return m_pPhoneNumber; }

private:
    void readNameTable();
    void showEffects(bool male);
    void gotoStoryPart2();
    static const std::string& pick(const std::vector<std::string>& list);

    unsigned char m_sex = kFemale;
    std::vector<std::string> m_surnames;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
    bool m_phonePending = false;

    engine::MenuItemImage* m_pMale = nullptr;
    engine::MenuItemImage* m_pFemale = nullptr;
    engine::EditBox* m_pAccount = nullptr;
    engine::EditBox* m_pKey = nullptr;
    engine::EditBox* m_pPhoneNumber = nullptr;
    engine::Node* m_pNodeEffectFemale = nullptr;
    engine::Node* m_pNodeEffectMale = nullptr;
    engine::ParticleSystem* m_pEffect[4] = {};
    engine::SpriteFrame* m_maleNormal = nullptr;  // the four pictures, retained
    engine::SpriteFrame* m_maleSelected = nullptr;
    engine::SpriteFrame* m_femaleNormal = nullptr;
    engine::SpriteFrame* m_femaleSelected = nullptr;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
