#include "Game/Login/QZ_LayerVersionCheck.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/VersionManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {

constexpr double kMiB = 1048576.0;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

}  // namespace

QZ_LayerVersionCheck::~QZ_LayerVersionCheck() {
    engine::safeRelease(m_updater);
    engine::safeRelease(m_description);
    engine::safeRelease(m_percent);
    engine::safeRelease(m_pInitButton);
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_LayerVersionCheck::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, LoginIds::kLauncherLayout, this, m_pAnimationManager);
    schedule(schedule_selector(QZ_LayerVersionCheck::updateStatus));
    onResetWnd();
    return true;
}

bool QZ_LayerVersionCheck::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("description", engine::LabelTTF*, m_description);
    QZ_BIND_MEMBER("percent", engine::LabelTTF*, m_percent);
    QZ_BIND_MEMBER("m_pInitButton", engine::MenuItem*, m_pInitButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerVersionCheck::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onInitClicked", QZ_LayerVersionCheck::onInitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerVersionCheck::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerVersionCheck::setDescription(const std::string& t) {
    if (m_description) m_description->setString(t);
}

void QZ_LayerVersionCheck::setPercent(const std::string& t) {
    if (m_percent) m_percent->setString(t);
}

std::string QZ_LayerVersionCheck::percentText(double part, double whole) {
    return engine::formatString("%.1f%%", whole > 0 ? part * 100.0 / whole : 0.0);
}

// A new check: the previous updater goes, a new one starts with the version lists.
void QZ_LayerVersionCheck::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::log("check create");
    setPercent("0%");
    setDescription(text("10000746"));
    m_asked = false;
    m_downloading = false;
    if (m_pInitButton) m_pInitButton->setEnabled(false);
    engine::safeRelease(m_updater);
    m_updater = new VersionManager();
    m_updater->init();
}

void QZ_LayerVersionCheck::updateStatus(float) {
    if (!m_updater || m_finished) return;
    if (m_updater->m_bDone) {
        engine::log("go ");
        m_finished = true;
        if (m_pInitButton) m_pInitButton->setEnabled(false);
        if (QZ_LayerFirstLogin* next = QZ_LayerFirstLogin::create()) replaceLayer(next, false);
        return;
    }
    switch (m_updater->getStatus()) {
        case VersionManager::kComparing:
            setDescription(text("10000746"));
            setPercent(percentText(m_updater->getCheckedCount(), m_updater->getTotalCount()));
            break;
        case VersionManager::kFailed:
            m_downloading = false;
            setDescription(text("10000751"));
            if (m_pInitButton) m_pInitButton->setEnabled(true);
            break;
        case VersionManager::kListReady: {
            if (!m_asked) {
                m_asked = true;
                if (PlatformHelper::isconnectWIFI()) {
                    onCommit();
                } else {
                    std::string question =
                        QZ_Format::fillKey("10000747", static_cast<double>(m_updater->getTotalSize()) / kMiB);
                    QZ_Message::sharedQZ_Message()->showMessage("", question.c_str(), text("10000748"),
                                                                text("10000749"), this,
                                                                menu_selector(QZ_LayerVersionCheck::onCommit),
                                                                menu_selector(QZ_LayerVersionCheck::onCancel));
                }
            }
            if (m_downloading) {
                double done = static_cast<double>(m_updater->getCompleteSize());
                double total = static_cast<double>(m_updater->getTotalSize());
                setPercent(percentText(done, total));
                setDescription(QZ_Format::fillKey("10000750", done / kMiB, total / kMiB));
            }
            break;
        }
        default:
            break;
    }
}

void QZ_LayerVersionCheck::onCommit(engine::Ref*) {
    m_downloading = true;
    if (m_updater) m_updater->download();
}

void QZ_LayerVersionCheck::onCancel(engine::Ref*) {
    m_downloading = false;
    setDescription(text("10000752"));
    if (m_pInitButton) m_pInitButton->setEnabled(true);
}

void QZ_LayerVersionCheck::onInitClicked(engine::Ref*) {
    engine::log("touchChlick");
    dirty();
}
