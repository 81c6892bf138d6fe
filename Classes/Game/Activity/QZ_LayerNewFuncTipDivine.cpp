/*
 * A variant of the feature tip with a fixed layout and its own go. The base class binds the go
 * button to a virtual method, so the override below receives the press without any binding here.
 */
#include "Game/Activity/QZ_LayerNewFuncTipDivine.h"

#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_tutorial_rank10.ccbi";
}  // namespace

// Skips the base init, which would choose a layout by the role's level.
bool QZ_LayerNewFuncTipDivine::init() { return initWithLayout(kLayout); }

void QZ_LayerNewFuncTipDivine::onGoIndexClick(engine::Ref*, unsigned int) {
    const int limit = QZ_RoleData::getInstance()->getRoleDivineLimit();
    engine::Array* gers = QZ_GerManager::getInstance()->getGerDataArray();
    // A missing array counts as empty, so the press only closes the tip.
    const unsigned count = gers ? gers->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* ger = static_cast<GerData*>(gers->objectAtIndex(i));
        if (!ger || ger->getGerQuallity() < limit) continue;
        if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(2, 27, true);
        QZ_DiviningData::getInstance()->cs_augur_info(false);
        // One general that reaches the limit is enough; going on would enter the screen and send
        // the request again.
        break;
    }
    closeTip();
}
