// The login notice: the operator's announcement shown after loading, with the button that enters
// the game.
#pragma once

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Scene.h"

class RichBox;
namespace engine {
class Sprite;
}

// Layout "ccbfiles/gui_warning_login.ccbi": containers "Title" and "Content" for the two rich text
// boxes, more-text marks "m_pTopUp"/"m_pTopDown" (title) and "m_pNoticeUp"/"m_pNoticeDown"
// (content). The texts come from the public notice store. When the role is not identified yet the
// identification popup opens over it. The first press of "onClickEnterGame" enters the main scene.
class QZ_LoginNotice : public QZ_LayerWindowEx {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_login.ccbi";

    ENGINE_CREATE_FUNC(QZ_LoginNotice)
    // A new scene holding a new login notice.
    static engine::Scene* scene();
    QZ_LoginNotice();
    ~QZ_LoginNotice() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onInitDidFinish() override;
    void onResetWnd() override;
    void onExit() override;
    void onClickEnterGame(engine::Ref* sender, unsigned int controlEvent = 0);

    RichBox* getTitleBox() const { return m_titleBox; }
    RichBox* getContentBox() const { return m_contentBox; }
    bool hasEntered() const { return m_entered; }
    // The more-text marks: up and down of the title, up and down of the content.
    engine::Sprite* getTopUp() const { return m_pTopUp; }
    engine::Sprite* getTopDown() const { return m_pTopDown; }
    engine::Sprite* getNoticeUp() const { return m_pNoticeUp; }
    engine::Sprite* getNoticeDown() const { return m_pNoticeDown; }

private:
    // The box takes the text laid out in its container; the marks show when it needs more height.
    static void fill(RichBox* box, engine::Node* container, const std::string& text, engine::Sprite* up,
                     engine::Sprite* down);

    RichBox* m_titleBox = nullptr;    // retained
    RichBox* m_contentBox = nullptr;  // retained
    bool m_entered = false;
    engine::Node* m_pContent = nullptr;
    engine::Node* m_pTitle = nullptr;
    engine::Sprite* m_pTopUp = nullptr;
    engine::Sprite* m_pTopDown = nullptr;
    engine::Sprite* m_pNoticeUp = nullptr;
    engine::Sprite* m_pNoticeDown = nullptr;
};
