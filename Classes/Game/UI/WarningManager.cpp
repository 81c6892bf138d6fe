/*
 * Turns a shortage of coins into a two-button message box and its first button into a way to get
 * more. GoNoticeWarning builds the message and hands the box this object as the target of
 * JumpBuySilver. That callback runs on the press, so it judges the purchase limit as it stands
 * then, not as it stood when the prompt opened.
 */
#include "Game/UI/WarningManager.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
WarningManager* g_warnings = nullptr;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
}  // namespace

WarningManager* WarningManager::getInstance() {
    if (!g_warnings) g_warnings = new WarningManager();
    return g_warnings;
}

void WarningManager::destroyInstance() { engine::safeRelease(g_warnings); }

const char* WarningManager::subTypeTextKey(int subtype) {
    // Sub-types count from 1, so sub-type 1 reads index 0, "80000110". The order is not a plain
    // sequence: 9 and 10 share "80000119", 11 gives "80000120" and 12 gives "80000118".
    static const char* const kKeys[] = {"80000110", "80000111", "80000112", "80000113", "80000114", "80000115",
                                        "80000116", "80000117", "80000119", "80000119", "80000120", "80000118"};
    return subtype >= 1 && subtype <= 12 ? kKeys[subtype - 1] : "80000109";
}

void WarningManager::GoNoticeWarning(engine::Node*, int subtype, int type) {
    engine::log("WarningManager::GoNoticeWarning subtype=%d type=%d", subtype, type);
    if (type != kNoticeWarningCoin) return;
    std::string message = QZ_Format::fillKey("80000107", QZ_TextMgr::getText(subTypeTextKey(subtype)),
                                             QZ_TextMgr::getText("80000108"));
    QZ_Message::sharedQZ_Message()->showMessage("", message.c_str(), text("10000014"), text("10000003"), this,
                                                menu_selector(WarningManager::JumpBuySilver), nullptr);
}

void WarningManager::JumpBuySilver(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getCoinBuyTimes() < role->getNowBuyLimit(kBuyTimesCoin)) {
        // Without a running main scene the press does nothing; the return keeps the recharge
        // prompt for a used-up limit.
        if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(6, 68, false);
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(text("30000532"), text("30000533"), text("30000410"), text("30000411"),
                                                role, menu_selector(QZ_RoleData::goCharge), nullptr);
}
