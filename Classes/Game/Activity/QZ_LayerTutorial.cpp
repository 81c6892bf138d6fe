/*
 * Puts a pointer over a given node for the current tutorial step and, if the step's row permits, a
 * button that skips the guide. The permission is read once in init and then governs the second
 * layout, the button's selector and its placement. The skip node stays hidden until a redraw has
 * placed it.
 */
#include "Game/Activity/QZ_LayerTutorial.h"

#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Activity/TutorialIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Menu.h"

QZ_LayerTutorial* QZ_LayerTutorial::create(engine::Node* node) {
    auto* layer = new QZ_LayerTutorial();
    return engine::autoreleasedIfInit(layer, layer->init(node));
}

QZ_LayerTutorial::~QZ_LayerTutorial() {
    engine::safeRelease(m_pMenu);
    engine::safeRelease(m_pSkip);
    engine::safeRelease(m_pSkipButton);
}

bool QZ_LayerTutorial::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("skip", engine::Node*, m_pSkip);
    QZ_BIND_MEMBER("skipbutton", engine::ControlButton*, m_pSkipButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTutorial::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTutorial::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // Resolved while the skip layout is being read, so m_showSkip must be set before that read.
    if (m_showSkip) QZ_BIND_CONTROL("onSkipClicked", QZ_LayerTutorial::onSkipClicked);
    return nullptr;
}

bool QZ_LayerTutorial::init(engine::Node* node) {
    // A null node fails creation before any layout is read.
    if (!node || !QZ_LayerWindow::init()) return false;
    m_target = node;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    QZ_TutorialTemplete* row = tutorial->getTempleteByID(tutorial->getCurTypeID(tutorial->getTutorialTpye()));
    // A step with no row counts as one that can't be skipped.
    m_showSkip = row && row->getIsShow() == 1;
    QZ_LayoutFile::readInto(this, TutorialIds::kPointerLayout, this);
    if (m_pMenu) m_pMenu->setTouchPriority(TutorialIds::kLayerTouchPriority);
    if (m_showSkip) {
        QZ_LayoutFile::readInto(this, TutorialIds::kSkipLayout, this);
        if (m_pSkipButton) m_pSkipButton->setTouchPriority(TutorialIds::kLayerTouchPriority);
        if (m_pSkip) m_pSkip->setVisible(false);
    }
    dirty();
    return true;
}

// The skip button sits at the window's top left whatever the marked node's position.
void QZ_LayerTutorial::onResetWnd() {
    if (!m_showSkip || !m_pSkip) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Ten units in from the left and top, as y grows upwards: in a window 640 high this is (10,
    // 630). It is then converted, because setPosition works in the parent's coordinates.
    engine::Point at(10.0f, win.height - 10.0f);
    if (engine::Node* parent = m_pSkip->getParent()) at = parent->convertToNodeSpace(at);
    m_pSkip->setPosition(at);
    m_pSkip->setVisible(true);
}

void QZ_LayerTutorial::onSkipClicked(engine::Ref*, unsigned int) {
    // Skipping may take this layer off the scene, so the scope keeps it alive for the calls below.
    engine::RetainScope keep(this);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->skipTutorial();
    // Retain with autorelease prolongs the layer's life past this method, as the button inside it
    // is still handling the tap.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
