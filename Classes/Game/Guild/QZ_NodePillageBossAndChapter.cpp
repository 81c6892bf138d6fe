/*
 * Draws one entry of the garrison, either the boss or a chapter, and opens the matching screen
 * when clicked. The kind given at creation decides what a click opens, while the setData overload
 * that is called decides what is drawn, so the caller has to keep the two in step. Both overloads
 * test their argument only for null and take the content from the first entry in the store. In the
 * boss case a tick updates the countdown and stops itself when the time is over.
 */
#include "Game/Guild/QZ_NodePillageBossAndChapter.h"

#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Guild/QZ_NodePillageBoss.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;

namespace {
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Null while the store has no boss. It is looked up again on each tick, so no pointer is kept
// between frames.
const pillageBoss* firstBoss() {
    const auto& bosses = store()->getBosses();
    return bosses.empty() ? nullptr : bosses.front().get();
}
}  // namespace

QZ_NodePillageBossAndChapter* QZ_NodePillageBossAndChapter::create(int kind) {
    auto* node = new QZ_NodePillageBossAndChapter();
    return engine::autoreleasedIfInit(node, node->init(kind));
}

QZ_NodePillageBossAndChapter::~QZ_NodePillageBossAndChapter() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pName, m_pTime, m_pIcon, m_pBtn}) engine::safeRelease(n);
}

bool QZ_NodePillageBossAndChapter::init(int kind) {
    if (!QZ_LayerWindow::init()) return false;
    m_kind = kind;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Lets a touch on the button also reach what lies beneath it, such as a view that handles
    // dragging.
    if (m_pBtn) m_pBtn->setSwallowsTouches(false);
    return true;
}

bool QZ_NodePillageBossAndChapter::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pIcon", engine::Sprite*, m_pIcon);
    QZ_BIND_MEMBER("m_pBtn", engine::Menu*, m_pBtn);
    return false;
}

engine::SEL_MenuHandler QZ_NodePillageBossAndChapter::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onChapterClick", QZ_NodePillageBossAndChapter::onChapterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageBossAndChapter::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                       const std::string&) {
    return nullptr;
}

void QZ_NodePillageBossAndChapter::setData(pillageBoss* boss) {
    if (!boss) return;
    const pillageBoss* first = firstBoss();
    // The template is null both for an empty store and for an unknown boss id; the label then
    // keeps its text.
    if (const pillageBossTemplate* t = first ? store()->getBossTemplateById(first->bossId) : nullptr)
        setText(m_pName, t->name);
    // Dropping an earlier schedule first keeps it to one tick when setData is called again.
    // Without an interval the tick runs every frame, and the direct call comes last so that it can
    // stop the schedule if the time is already over.
    unschedule(schedule_selector(QZ_NodePillageBossAndChapter::tick));
    schedule(schedule_selector(QZ_NodePillageBossAndChapter::tick));
    tick(0);
}

void QZ_NodePillageBossAndChapter::setData(p_pillageChapter* chapter) {
    if (!chapter) return;
    // A chapter is drawn without a countdown, so its time label is hidden.
    GuildScreenKit::show(m_pTime, false);
    const auto& chapters = store()->getChapters();
    if (QZ_ExplorerData* t = chapters.empty() ? nullptr : store()->getChapterTemplateById(chapters.front()->chapterId))
        setText(m_pName, t->name);
}

void QZ_NodePillageBossAndChapter::tick(float) {
    const pillageBoss* boss = firstBoss();
    // An end time of 5000 at 4990 leaves 10. A negative rest, or -1 when the boss is gone, is
    // drawn once more and then ends the tick; 0 keeps it running.
    int64_t remaining = boss ? static_cast<int64_t>(boss->endTime) - GuildScreenKit::now() : -1;
    setText(m_pTime, PillageKit::countdownText(remaining));
    if (remaining < 0) unschedule(schedule_selector(QZ_NodePillageBossAndChapter::tick));
}

void QZ_NodePillageBossAndChapter::onChapterClick(engine::Ref*) {
    // Both kinds need an own station, so this test comes before any request.
    if (!store()->getOwnStation()) {
        GuildPrompts::toast("80000159");
        return;
    }
    // The new screen is pushed on this layer, not on the entry itself. It can be null, which both
    // branches test before pushing.
    QZ_LayerPillageBackground* main = QZ_LayerPillageBackground::of(this);
    if (m_kind == kBoss) {
        // The request goes out even when no screen can open, so that a later click may find data.
        // A screen opened now starts from what the store already holds and is redrawn when the
        // answer arrives.
        store()->cs_familyGarrison_boss_info();
        if (store()->getBosses().empty() || !main) return;
        if (QZ_NodePillageBoss* screen = QZ_NodePillageBoss::create()) main->pushLayer(screen, false);
        return;
    }
    store()->cs_familyGarrison_chapter_info();
    // As with the boss, the first chapter already in the store is used without waiting for the
    // answer to the request above.
    const auto& chapters = store()->getChapters();
    if (chapters.empty() || !main) return;
    QZ_ExplorerData* t = store()->getChapterTemplateById(chapters.front()->chapterId);
    if (QZ_LayerPillageDungeon* screen = QZ_LayerPillageDungeon::create(t, kChapterScreenType))
        main->pushLayer(screen, false);
}
