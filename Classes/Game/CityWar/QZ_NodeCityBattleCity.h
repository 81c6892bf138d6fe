// One city button of the city battle's map: name, owner or "no owner", highest bid, the bid and
// own-city marks and the fighting mark.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_CityInfo;
class QZ_LayerCityBattleMap;
namespace engine {
class LabelTTF;
class Sprite;
}

// The layout by city id: 10001-19999 "obj_citybattle_city2", 20001-29999 "obj_citybattle_city1",
// else "obj_citybattle_city". The city info is retained (none: the server has no such city; the
// button then only names it and takes no tap). A tap asks for the city's detail (15216; the wait
// mask is removed on every reply) and opens the city's screen on the map by the detail's phase.
class QZ_NodeCityBattleCity : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleCity* create(CB_CityInfo* city, QZ_LayerCityBattleMap* map, uint32_t cityID);
    static const char* layoutOf(uint32_t cityID);
    ~QZ_NodeCityBattleCity() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCityClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    uint32_t getCityID() const { return m_cityID; }
    CB_CityInfo* getCityInfo() const { return m_city; }
    bool getBidFlag() const { return m_bid; }
    engine::Sprite* getSpriteParticle() const { return m_pSpriteParticle; }
    engine::LabelTTF* getHighestPriceLabel() const { return m_pGuarderHighestPrice; }
    engine::LabelTTF* getGuarderNameLabel() const { return m_pGuarderName; }
    engine::LabelTTF* getCityNameLabel() const { return m_pCityName; }
    engine::Node* getNodeParticle() const { return m_pNodeParticle; }
    engine::Node* getNodeFight() const { return m_pNodeFight; }

private:
    QZ_NodeCityBattleCity() = default;
    bool init(CB_CityInfo* city, QZ_LayerCityBattleMap* map, uint32_t cityID);

    uint32_t m_cityID = 0;
    CB_CityInfo* m_city = nullptr;  // retained
    engine::WeakRef<QZ_LayerCityBattleMap> m_map;
    bool m_bid = false;
    engine::Sprite* m_pSpriteParticle = nullptr;
    engine::LabelTTF* m_pGuarderHighestPrice = nullptr;
    engine::LabelTTF* m_pGuarderName = nullptr;
    engine::LabelTTF* m_pCityName = nullptr;
    engine::Node* m_pNodeParticle = nullptr;
    engine::Node* m_pNodeFight = nullptr;
};
