// A city row of the city battle's lists: stars, name, owner, defenders, the fighting mark, and a
// button that takes the player to the city.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
class CB_CityInfo;
class QZ_LayerCityBattleMap;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_citybattle_citylist". The city is retained (a pushed 15206 replaces the manager's
// list under the row); a city without a table row is named by its id. The go button centres the
// map on the city and asks for its detail (15216); the list screen is replaced by the city's screen.
class QZ_NodeCityBattleRank2 : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_citybattle_citylist.ccbi";

    static QZ_NodeCityBattleRank2* create(const std::string& name, CB_CityInfo* city, QZ_LayerCityBattleMap* map);
    ~QZ_NodeCityBattleRank2() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onGoClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);
    void goMain(CB_CityDetail* detail, CB_CityInfo* city, const std::string& name);
    void goFight(CB_CityDetail* detail);
    void goResult(CB_CityDetail* detail);

    const engine::Size& getSize() const { return m_size; }
    CB_CityInfo* getCity() const { return m_city; }
    engine::Sprite* getStar(int i) const { return i >= 0 && i < 3 ? m_pStar[i] : nullptr; }
    engine::LabelTTF* getCityNameLabel() const { return m_pCityName; }
    engine::LabelTTF* getGuildNameLabel() const { return m_pGuildName; }
    engine::LabelTTF* getDefenceLabel() const { return m_pGuardDefenceNum; }
    engine::Node* getNodeFight() const { return m_pNodeFight; }

private:
    QZ_NodeCityBattleRank2() = default;
    bool init(const std::string& name, CB_CityInfo* city, QZ_LayerCityBattleMap* map);
    std::string cityName() const;
    void replaceList(QZ_LayerWindow* screen);

    std::string m_name;
    CB_CityInfo* m_city = nullptr;  // retained
    engine::WeakRef<QZ_LayerCityBattleMap> m_map;
    engine::Size m_size;
    engine::Node* m_pNodeSize = nullptr;
    engine::Sprite* m_pStar[3] = {};
    engine::LabelTTF* m_pCityName = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pGuardDefenceNum = nullptr;
    engine::Node* m_pNodeFight = nullptr;
};
