/*
 * Shows the guild's garrison page and lets the player choose a station picture. The store's
 * delegate calls land in refresh, which only sets bits in m_redraw and marks the screen dirty;
 * onResetWnd then does the work for the set bits and clears them. Two bits depend on the panel
 * shown: the member table reloads only while the chooser is closed, and a picture outcome is
 * judged only while it is open. A choice runs from onClick through onClickComfirm to the store,
 * and its outcome comes back through refresh.
 */
#include "Game/Guild/QZ_LayerGuildMemberInfo.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodeGuildMemberInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// The force row whose pictures the chooser offers. pictureIndexOf and onClickComfirm must read the
// same row, since one turns an id into a place and the other a place into an id.
constexpr int kPictureLevel = 4;
constexpr float kWait = 30;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
}  // namespace

QZ_LayerGuildMemberInfo* QZ_LayerGuildMemberInfo::create() {
    auto* screen = new QZ_LayerGuildMemberInfo();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registered before init, so a notice may come before the layout is read. That works because
// refresh touches no node, only the bits.
QZ_LayerGuildMemberInfo::QZ_LayerGuildMemberInfo() {
    store()->registDelegate(this, dispach_selector(QZ_LayerGuildMemberInfo::refresh),
                            {plgDelegateTypeHeadChanged, plgDelegateTypeMemberList, plgDelegateTypeOwnBase,
                             plgDelegateTypeOwnMember});
}

QZ_LayerGuildMemberInfo::~QZ_LayerGuildMemberInfo() {
    // Ends the notices to this object, and asks exists() first so that a store already gone is
    // left alone.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    // Gives back the references held on the nodes bound from the layout; names the layout lacked
    // are still null. m_table is not bound from the layout and is not released here.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pScroll, m_pScrollBack, m_pGuildInfo, m_pChangeHead,
                                                                m_pGuildName, m_pResources, m_pAtcTimes, m_pGotRes,
                                                                m_pDefTimes, m_pSucDef})
        if (n) n->release();
    QZ_RELEASE_MEMBER_ARRAY(m_pBtn);
    QZ_RELEASE_MEMBER_ARRAY(m_pLevel);
    QZ_RELEASE_MEMBER_ARRAY(m_pActive);
}

// With picture ids 10, 20 and 30, id 20 gives place 2. An id not in the row gives 1, as does a
// missing row, so the result is always usable as m_selected.
int QZ_LayerGuildMemberInfo::pictureIndexOf(uint32_t headId) {
    const ForceTemplate* row = store()->getForceTemplateByLevel(kPictureLevel);
    if (!row) return 1;
    int place = 1;
    for (const auto& entry : row->pictures) {
        if (static_cast<uint32_t>(entry.first) == headId) return place;
        ++place;
    }
    return 1;
}

bool QZ_LayerGuildMemberInfo::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The probe row is built for member 0, so it is only made when the list has a first member.
    if (!store()->getMembers().empty())
        if (QZ_NodeGuildMemberInfo* probe = QZ_NodeGuildMemberInfo::create(0)) m_cellSize = probe->getRowSize();
    if (m_pScroll) {
        PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScrollBack);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    }
    m_redraw |= kStation | kTable | kCounters;
    // Opens the chooser's mark on the picture the station already wears.
    if (const pillageBase* own = store()->getOwnStation()) {
        m_selected = pictureIndexOf(own->headId);
        markSelected();
    }
    // Levels count from 0 and button i opens at level i: level 2 enables buttons 0, 1 and 2.
    // Without force data the buttons keep the state the layout gave them.
    if (const p_guildForce* force = store()->getForceData())
        for (int i = 0; i < kPictures; ++i)
            if (m_pBtn[i]) m_pBtn[i]->setEnabled(static_cast<uint32_t>(i) <= force->level);
    showChooser(false);
    onResetWnd();
    return true;
}

bool QZ_LayerGuildMemberInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScrollBack", engine::Node*, m_pScrollBack);
    QZ_BIND_MEMBER("m_pGuildInfo", engine::Node*, m_pGuildInfo);
    QZ_BIND_MEMBER("m_pChangeHead", engine::Node*, m_pChangeHead);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pResources", engine::LabelTTF*, m_pResources);
    QZ_BIND_MEMBER("m_pAtcTimes", engine::LabelTTF*, m_pAtcTimes);
    QZ_BIND_MEMBER("m_pGotRes", engine::LabelTTF*, m_pGotRes);
    QZ_BIND_MEMBER("m_pDefTimes", engine::LabelTTF*, m_pDefTimes);
    QZ_BIND_MEMBER("m_pSucDef", engine::LabelTTF*, m_pSucDef);
    QZ_BIND_MEMBER_ARRAY("m_pBtn%d", engine::MenuItemImage*, m_pBtn, 0);
    QZ_BIND_MEMBER_ARRAY("m_pLevel%d", engine::LabelTTF*, m_pLevel, 0);
    QZ_BIND_MEMBER_ARRAY("m_pActive%d", engine::Node*, m_pActive, 0);
    // False leaves a name unclaimed. The strings above must match the layout's names exactly, or
    // the member stays null; later uses therefore go through null checks or the show and setText
    // helpers.
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildMemberInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuildMemberInfo::onCloseClick);
    QZ_BIND_MENU("onClick1", QZ_LayerGuildMemberInfo::onClick1);
    QZ_BIND_MENU("onClick2", QZ_LayerGuildMemberInfo::onClick2);
    QZ_BIND_MENU("onClick3", QZ_LayerGuildMemberInfo::onClick3);
    QZ_BIND_MENU("onClick4", QZ_LayerGuildMemberInfo::onClick4);
    QZ_BIND_MENU("onClick5", QZ_LayerGuildMemberInfo::onClick5);
    QZ_BIND_MENU("onClickComfirm", QZ_LayerGuildMemberInfo::onClickComfirm);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildMemberInfo::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onChangeHeaderClick", QZ_LayerGuildMemberInfo::onChangeHeaderClick);
    return nullptr;
}

// Exactly one of the two panels shows. The flag also decides which bits onResetWnd may handle and
// what the close button does.
void QZ_LayerGuildMemberInfo::showChooser(bool on) {
    m_chooser = on;
    show(m_pChangeHead, on);
    show(m_pGuildInfo, !on);
}

void QZ_LayerGuildMemberInfo::markSelected() {
    // m_selected counts from 1 and the array from 0: selection 3 shows m_pActive[2] and hides the
    // rest.
    for (int i = 0; i < kPictures; ++i) show(m_pActive[i], i == m_selected - 1);
}

void QZ_LayerGuildMemberInfo::onResetWnd() {
    // While the chooser is open the bit stays set, so the reload is put off and not lost.
    if ((m_redraw & kTable) && !m_chooser) {
        m_redraw &= ~kTable;
        if (m_table) m_table->reloadData();
    }
    const pillageBase* own = store()->getOwnStation();
    if (m_redraw & kStation) {
        m_redraw &= ~kStation;
        if (own) {
            setText(m_pResources, QZ_Format::fill("%u", own->resources));
            setText(m_pGuildName, own->guildName);
        }
    }
    if (m_redraw & kCounters) {
        m_redraw &= ~kCounters;
        // Zeros go in first, so a player missing from the member list shows 0 and not the figures
        // of an earlier redraw.
        for (engine::LabelTTF* l : {m_pDefTimes, m_pGotRes, m_pSucDef, m_pAtcTimes}) setText(l, "0");
        if (const pillageGuildMember* self =
                store()->findMember(static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))) {
            setText(m_pDefTimes, QZ_Format::fill("%d", static_cast<int>(self->defenceTimes)));
            setText(m_pGotRes, QZ_Format::fill("%d", static_cast<int>(self->gotResources)));
            setText(m_pSucDef, QZ_Format::fill("%d", static_cast<int>(self->successfulDefences)));
            setText(m_pAtcTimes, QZ_Format::fill("%d", static_cast<int>(self->attacksLeft)));
        }
    }
    // The station's picture tells the outcome. If 20 was asked for and the station now has 20, the
    // chooser closes with a toast; if it still has 10, the chooser stays open with the mark
    // redrawn. While the chooser is closed the bit waits.
    if (m_chooser && (m_redraw & kOutcome)) {
        m_redraw &= ~kOutcome;
        if (own && own->headId == m_chosen) {
            showChooser(false);
            GuildPrompts::toast("80000177");
            // The table block ran earlier in this same pass with the chooser still open, so a
            // waiting list needs one more redraw.
            if (m_redraw & kTable) dirty();  // a list that came while choosing
        } else {
            markSelected();
        }
        // The request is settled: 0 means no picture is asked for, and m_current takes the
        // station's real picture so that onClickComfirm won't send it again.
        m_chosen = 0;
        if (own) m_current = own->headId;
    }
}

// The buffer is not read; the redraw takes its values from the store. A type without a case
// returns before dirty(), so it costs no redraw.
void QZ_LayerGuildMemberInfo::refresh(int type, SerBuffer*) {
    switch (type) {
        case plgDelegateTypeHeadChanged:
        case plgDelegateTypeOwnMember: m_redraw |= kOutcome; break;
        case plgDelegateTypeMemberList: m_redraw |= kTable | kCounters; break;
        case plgDelegateTypeOwnBase: m_redraw |= kStation; break;
        default: return;
    }
    dirty();
}

engine::Size QZ_LayerGuildMemberInfo::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGuildMemberInfo::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(store()->getMembers().size());
}

// The row gets only its index, which must mean the same place in the store's member list that
// numberOfCellsInTableView counted.
TableViewCell* QZ_LayerGuildMemberInfo::tableCellAtIndex(TableView* table, unsigned idx) {
    return GuildScreenKit::cellWithRow(table, QZ_NodeGuildMemberInfo::create(static_cast<int>(idx)), m_cellSize);
}

void QZ_LayerGuildMemberInfo::onChangeHeaderClick(engine::Ref*, unsigned int) {
    showChooser(true);
    const p_guildForce* force = store()->getForceData();
    // At level 2 three pictures are open, 0 to 2; buttons 3 and 4 are disabled and labelled with
    // their own index, which is the level that opens them. Without force data the count is 0 and
    // all five are locked.
    int unlocked = force ? static_cast<int>(force->level) + 1 : 0;
    engine::log("%d", unlocked);
    for (int i = 0; i < kPictures; ++i) {
        bool open = i < unlocked;
        setText(m_pLevel[i], open ? std::string() : QZ_Format::fillKey("80000178", i));
        if (m_pBtn[i]) m_pBtn[i]->setEnabled(open);
    }
}

// Moves the mark only; nothing is sent until onClickComfirm.
void QZ_LayerGuildMemberInfo::onClick(int n) {
    m_selected = n;
    markSelected();
}

void QZ_LayerGuildMemberInfo::onClickComfirm(engine::Ref*) {
    const ForceTemplate* row = store()->getForceTemplateByLevel(kPictureLevel);
    // The size check keeps the iterator inside the row: place 3 advances by 2 and needs at least
    // three pictures. If the row is missing or too short, m_chosen keeps its earlier value.
    if (row && static_cast<int>(row->pictures.size()) >= m_selected) {
        auto it = row->pictures.begin();
        std::advance(it, m_selected - 1);
        m_chosen = static_cast<uint32_t>(it->first);
    }
    // Picking the picture already worn sends nothing. Otherwise m_chosen is kept, as onResetWnd
    // compares it with the station's picture when the outcome comes.
    if (m_chosen != 0 && m_chosen != m_current) {
        GuildPrompts::wait(kWait);
        store()->cs_familyGarrison_change_head(m_chosen);
    }
}

// The button works in two stages: from the chooser it goes back to the guild panel, loading a
// member list that came meanwhile, and from there it closes the screen.
void QZ_LayerGuildMemberInfo::onCloseClick(engine::Ref*) {
    if (m_chooser) {
        showChooser(false);
        if (m_redraw & kTable) dirty();
        return;
    }
    popLayer(false);
}
