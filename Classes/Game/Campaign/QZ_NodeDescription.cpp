/*
 * Fills a window with a chapter's story text and answers the layout's one button. Reading the
 * layout binds the label and the button through the resolver methods, so the text can be set only
 * after the read.
 */
#include "Game/Campaign/QZ_NodeDescription.h"

#include "Common/QZ_WeChatManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LayoutReader.h"

using namespace CampaignIds;

namespace {
constexpr float kStoryWait = 6000.0f;
}

QZ_NodeDescription* QZ_NodeDescription::create(QZ_ChapterData* chapter) {
    auto* panel = new QZ_NodeDescription();
    return engine::autoreleasedIfInit(panel, panel->init(chapter));
}

QZ_NodeDescription::~QZ_NodeDescription() { engine::safeRelease(m_pStory); }

bool QZ_NodeDescription::init(QZ_ChapterData* chapter) {
    if (!QZ_LayerWindow::init()) return false;
    // Plain pointer, no reference taken: the chapter has to outlive the panel's use of it.
    m_chapter = chapter;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    // A layout that yields no root adds nothing, and init still succeeds with an empty window.
    if (engine::Node* root = reader->readNodeGraphFromFile(kStoryLayout, this)) addChild(root, 1);
    // Without a chapter the label keeps the text that the layout gave it.
    if (m_pStory && chapter) m_pStory->setString(chapter->description);
    return true;
}

bool QZ_NodeDescription::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_story", LabelFX*, m_pStory);
    return false;
}

// The button is a control, not a menu item, so no menu selector is resolved here.
engine::SEL_MenuHandler QZ_NodeDescription::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDescription::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("playStory", QZ_NodeDescription::onplayStoryClick);
    return nullptr;
}

void QZ_NodeDescription::onplayStoryClick(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage(" ", kStoryWait);
    QZ_WeChatManager::getInstance()->sendText("12312312", 1);
}
