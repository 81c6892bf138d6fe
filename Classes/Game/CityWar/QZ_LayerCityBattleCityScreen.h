// The base of the three screens of one city (bidding, fight, result), which share the layout
// "gui_citybattle_main": the shown detail, the members, and following a refreshed detail to the
// screen of its phase.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// The members of the shared layout: name, type, field.
#define QZ_CITY_SCREEN_MEMBERS(X) \
    X("m_pCityName", engine::LabelTTF, m_pCityName) \
    X("m_pResult", engine::Node, m_pResult) \
    X("m_pAdmire", engine::Node, m_pAdmire) \
    X("m_pFight", engine::Node, m_pFight) \
    X("m_pBuild", engine::Node, m_pBuild) \
    X("m_pBuyFirst", engine::Node, m_pBuyFirst) \
    X("m_pBuyOther", engine::Node, m_pBuyOther) \
    X("m_pControlGuardList", engine::ControlButton, m_pControlGuardList) \
    X("m_pControlPriceList", engine::ControlButton, m_pControlPriceList) \
    X("m_pControlMap", engine::ControlButton, m_pControlMap) \
    X("m_pBtnShowInfo", engine::ControlButton, m_pBtnShowInfo) \
    X("m_pBtnAdmire", engine::ControlButton, m_pBtnAdmire) \
    X("m_pBtnAdmire2", engine::ControlButton, m_pBtnAdmire2) \
    X("m_pBtnAdmireBuy", engine::ControlButton, m_pBtnAdmireBuy) \
    X("m_pBtnAdmireBuild", engine::ControlButton, m_pBtnAdmireBuild) \
    X("m_pLabelMap", engine::LabelTTF, m_pLabelMap) \
    X("m_pLabelGuardList", engine::LabelTTF, m_pLabelGuardList) \
    X("m_pChapterText", engine::LabelTTF, m_pChapterText) \
    X("m_pGuarderAttackBuff", engine::LabelTTF, m_pGuarderAttackBuff) \
    X("m_pGuarderLifeBuff", engine::LabelTTF, m_pGuarderLifeBuff) \
    X("m_pGuarderFoodNumber", engine::LabelTTF, m_pGuarderFoodNumber) \
    X("m_pGuarderName", engine::LabelTTF, m_pGuarderName) \
    X("m_pGuarderName1", engine::LabelTTF, m_pGuarderName1) \
    X("m_pGuarderUnionName", engine::LabelTTF, m_pGuarderUnionName) \
    X("m_pGuarderHighestPrice", engine::LabelTTF, m_pGuarderHighestPrice) \
    X("m_pGuarderCountDown", engine::LabelTTF, m_pGuarderCountDown) \
    X("m_pMyGiveRice", engine::LabelTTF, m_pMyGiveRice) \
    X("m_pGuarderRank", engine::LabelTTF, m_pGuarderRank) \
    X("m_pGuarderResouce", engine::LabelTTF, m_pGuarderResouce) \
    X("m_pAttackName", engine::LabelTTF, m_pAttackName) \
    X("m_pAttackNum", engine::LabelTTF, m_pAttackNum) \
    X("m_pDefName", engine::LabelTTF, m_pDefName) \
    X("m_pDefNum", engine::LabelTTF, m_pDefNum) \
    X("m_pCountDown", engine::LabelTTF, m_pCountDown) \
    X("m_pAttackHead", engine::Node, m_pAttackHead) \
    X("m_pDefenceHead", engine::Node, m_pDefenceHead) \
    X("m_pAdmireHead", engine::Node, m_pAdmireHead) \
    X("m_pAdmireName", engine::LabelTTF, m_pAdmireName) \
    X("m_pAdmireTime", engine::LabelTTF, m_pAdmireTime) \
    X("m_pAdmireTime2", engine::LabelTTF, m_pAdmireTime2) \
    X("m_pNodeAdmire", engine::Node, m_pNodeAdmire) \
    X("m_pNodeAdmireVip", engine::Node, m_pNodeAdmireVip)

class CB_CityDetail;
class ReplyReader;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class Sprite;
}

// The detail is retained. A refreshed detail of the shown city is followed on the next frame
// (goMain, goFight, goResult by its phase); the screen it opens takes this one's place.
class QZ_LayerCityBattleCityScreen : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_citybattle_main.ccbi";

    ~QZ_LayerCityBattleCityScreen() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // By default a bidding detail opens the bidding screen in this one's place (a detail with bids
    // only when the map's bidding rule lets the player open the city, else "30000837" and back to
    // the map), and a result detail with an owner the result screen ("30000838" without).
    virtual void goMain(CB_CityDetail* detail);
    virtual void goFight(CB_CityDetail* detail) = 0;
    virtual void goResult(CB_CityDetail* detail);

    // Pushes the guard list on this screen, which stays behind it.
    void goGuardlist(engine::Array* guards);

    CB_CityDetail* getDetail() const { return m_detail; }
    // A member of the layout by name (for tests and the runner), or none.
    engine::Node* member(const std::string& name) const;
    engine::LabelTTF* label(const std::string& name) const;

protected:
    QZ_LayerCityBattleCityScreen() = default;
    void setDetail(CB_CityDetail* detail);
    uint32_t cityID() const;
    // 15216 after the number: u32 city id, u8 result; on 0 the detail, followed on the next frame
    // when it is of the shown city. The wait mask goes; result 1 shows the key's text (when given).
    void onDetailReply(ReplyReader& r, const char* failureKey);
    // 15214: u32 city id, u8 result; on 0 u16 count and CB_FighterInfo guards, the guard list
    // pushed on the next frame. The wait mask goes. The result, or -1 without one.
    int onGuardReply(ReplyReader& r);
    // 15234: u32 city id, u8 result; on 0 for the shown city u32 buff remain. The wait mask goes;
    // dirty when stored.
    void onBuffReply(ReplyReader& r);
    void followLater(CB_CityDetail* detail);
    // Gives the nearest map its touches back and pops this screen.
    void backToMap(bool refreshParent);
    // The refused text, then back to the map.
    void refuse(const char* key);
    void showBuffs();

    CB_CityDetail* m_detail = nullptr;  // retained

#define QZ_CITY_SCREEN_FIELD(NAME, TYPE, FIELD) TYPE* FIELD = nullptr;
    QZ_CITY_SCREEN_MEMBERS(QZ_CITY_SCREEN_FIELD)
#undef QZ_CITY_SCREEN_FIELD

private:
    void follow();
    CB_CityDetail* m_pending = nullptr;  // retained until followed
    engine::Array* m_pendingGuards = nullptr;  // retained until pushed
};
