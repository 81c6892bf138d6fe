/*
 * Shows one part of the opening story and then replaces the running scene. initWithPart loads the
 * part's layout and waits for its timeline; actionOver looks up the text and opens the dialog, and
 * onStoryOver picks the next scene. actionOver runs its body once, whether the timeline's callback
 * or onEnterTransitionDidFinish reaches it first.
 */
#include "Game/Login/QZ_SceneStory.h"

#include <cstdlib>
#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

namespace {

// The dialog's z-order on the running scene.
constexpr int kDialogZOrder = 4;

}  // namespace

QZ_SceneStory::~QZ_SceneStory() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
}

QZ_SceneStory* QZ_SceneStory::create(kStoryPart part) {
    auto* story = new QZ_SceneStory();
    return engine::autoreleasedIfInit(story, story->initWithPart(part));
}

engine::Scene* QZ_SceneStory::scene(kStoryPart part) {
    // The scene is returned even when the layer could not be created; it is then empty.
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneStory* story = create(part)) scene->addChild(story);
    return scene;
}

bool QZ_SceneStory::initWithPart(kStoryPart part) {
    if (!QZ_LayerWindow::init()) return false;
    m_part = part;
    // Any part other than 1 gets the second layout, while onStoryOver has a next scene only for 1
    // and 2.
    const char* file = part == 1 ? LoginIds::kStory1Layout : LoginIds::kStory2Layout;
    QZ_LayoutFile::readInto(this, file, this, m_pAnimationManager);
    engine::log("story init %s", file);
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_SceneStory::actionOver));
    return true;
}

// Refreshes once entered; a layout without a running timeline goes on to the story at once.
void QZ_SceneStory::onEnterTransitionDidFinish() {
    QZ_LayerWindow::onEnterTransitionDidFinish();
    dirty();
    // The timeline may have ended before the transition did, in which case m_actionDone is already
    // set and the dialog is not opened twice.
    if (!m_actionDone && (!m_pAnimationManager || !m_pAnimationManager->isRunning())) actionOver();
}

engine::SEL_MenuHandler QZ_SceneStory::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneStory::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// On false both output arguments keep the caller's values, as they are written only after a full
// match. The document stays in a local for the whole search because the rows and cursors point
// into it.
bool QZ_SceneStory::findStoryText(kStoryPart part, std::string& text, bool& left) {
    QZ_XmlDoc doc = QZ_XmlReader::load(LoginIds::kStoryTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "tutorial")) {
        bool idMatches = false;
        bool hasText = false;
        bool isLeft = false;
        std::string found;
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (std::strcmp(c.name(), "id") == 0) {
                int id = 0;
                c.read(id);
                idMatches = id == part;
                // A text read before the "id" is dropped with the row, since the row's locals
                // start afresh on the next pass.
                if (!idMatches) break;
            } else if (std::strcmp(c.name(), "isleft") == 0) {
                int value = 0;
                c.read(value);
                isLeft = value == 1;
            } else if (std::strcmp(c.name(), "text") == 0) {
                c.read(found);
                hasText = true;
            }
        }
        // Also skips a row that has no "id" at all.
        if (!idMatches) continue;
        // The first row with the right id decides: if its text is missing or empty, later rows
        // with the same id are not tried.
        if (!hasText || found.empty()) return false;
        text = found;
        left = isLeft;
        return true;
    }
    return false;
}

void QZ_SceneStory::actionOver() {
    if (m_actionDone) return;
    m_actionDone = true;
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    std::string text;
    bool left = false;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The lookup runs first and fills text and left, which create then uses; without a running
    // scene no dialog is made.
    QZ_LayerTutorialDialog* dialog = findStoryText(m_part, text, left) && running
                                         ? QZ_LayerTutorialDialog::create(text, left)
                                         : nullptr;
    // No text, no running scene or a failed dialog all go straight to the next scene, so the
    // player is not left waiting here.
    if (!dialog) {
        onStoryOver();
        return;
    }
    dialog->setPosition(engine::Point::ZERO);
    dialog->setCallBack(this, callfunc_selector(QZ_SceneStory::onStoryOver));
    // The dialog becomes a child of the running scene, not of this layer, so it goes away when
    // onStoryOver replaces that scene.
    running->addChild(dialog, kDialogZOrder);
}

void QZ_SceneStory::onStoryOver() {
    // actionOver has normally cleared this already; repeating it covers a direct call while the
    // timeline still runs.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::Director* director = engine::Director::getInstance();
    if (m_part == 1)
        director->replaceScene(QZ_SceneRoleCreate::scene());
    else if (m_part == 2)
        director->replaceScene(QZ_SceneInitGer::scene());
    else
        engine::log("error story part:");
}
