// The chapter story panel: the chapter's story and a share button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class LabelFX;
class QZ_ChapterData;

// Layout "obj_dungeon_description" at z-order 1; "text_story" shows the chapter's description
// (the record is not owned). "playStory" shows the timed wait box for 6000 s and shares the
// literal "12312312" (as the shipped game does; nothing opens the panel).
class QZ_NodeDescription : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeDescription* create(QZ_ChapterData* chapter);
    ~QZ_NodeDescription() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onplayStoryClick(engine::Ref* sender, unsigned int event);
    LabelFX* getStory() const { return m_pStory; }

private:
    using QZ_LayerWindow::init;
    bool init(QZ_ChapterData* chapter);

    QZ_ChapterData* m_chapter = nullptr;
    LabelFX* m_pStory = nullptr;
};
