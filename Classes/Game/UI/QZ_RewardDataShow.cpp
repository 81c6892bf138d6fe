// How a reward block shows itself: the shared reward popups, pushed on a window.
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace {

// On the parent window when there is one, else on the main screen's current window.
void push(QZ_LayerWindow* parent, QZ_LayerWindow* popup) {
    if (parent)
        parent->pushLayer(popup, false);
    else
        QZ_RewardData::pushRewardLayer(popup);
}

}  // namespace

// One value: the single-reward popup (a general in its general form, number 1); more: the list
// popup in style 0 with the font size when it is above 0. 0 when there is nothing to show.
int QZ_RewardData::showReward(QZ_LayerWindow* parent, int fontSize) const {
    engine::Array* values = engine::Array::create();
    convert2TemplateValueArray(values);
    if (values->count() == 0) return 0;
    QZ_LayerWindow* popup = nullptr;
    if (values->count() == 1) {
        auto* v = static_cast<RewardTempleteValue*>(values->objectAtIndex(0));
        engine::log("ValueID : %d , Number : %d ", v->getValueID(), static_cast<int>(v->getNumber()));
        if (v->getType() == QZ_RewardData::kTypeGer)
            popup = QZ_LayerRewardOne::createGer(2, v->getValueID(), 1);
        else
            popup = QZ_LayerRewardOne::create(1, v->getValueID(), v->getNumber());
    } else {
        QZ_LayerRewardMore* more = QZ_LayerRewardMore::create(values, 0);
        if (more && fontSize > 0) more->setLabelFontSize(fontSize);
        popup = more;
    }
    if (popup) push(parent, popup);
    return 1;
}

int QZ_RewardData::showWorshipReward(QZ_LayerWindow* parent, int fontSize, uint32_t cityNumber) const {
    engine::Array* values = engine::Array::create();
    convert2TemplateValueArray(values);
    if (values->count() == 0) return 0;
    QZ_LayerCityBattleWorshipAllReward* popup = QZ_LayerCityBattleWorshipAllReward::create(values);
    if (!popup) return 1;
    if (fontSize > 0) popup->setLabelFontSize(fontSize);
    popup->setCityNumber(cityNumber);
    push(parent, popup);
    return 1;
}

// On the current window of the main scene (the running scene's child with tag 101); without a main
// scene or a current window the popup goes nowhere (a log line says so).
void QZ_RewardData::pushRewardLayer(QZ_LayerWindow* popup) {
    if (!popup) return;
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    QZ_LayerWindow* current = main ? main->getSubLayer() : nullptr;
    if (!current) {
        engine::log("QZ_RewardData::pushRewardLayer: no main screen, the reward popup is not shown");
        return;
    }
    current->pushLayer(popup, false);
}
