/*
 * Builds the map, the role header and the main layer alone, then the whole main scene, to show
 * that each can be created and stepped without failing.
 */
#include "MainFixture.h"

#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKPlatform.h"
#include "Game/Main/QZ_LayerMap.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"

namespace maintest {
namespace {

class SmokeTest : public MainTest {};

TEST_F(SmokeTest, MapAlone) { QZ_LayerMap::create(); step(); }
TEST_F(SmokeTest, HeaderAlone) { QZ_LayerRoleInfoHeader::create(); step(); }
TEST_F(SmokeTest, LayerMainAlone) { QZ_LayerMain::create(); step(); }
TEST_F(SmokeTest, MainScene) {
    runMain();
    EXPECT_NE(layer(), nullptr);
}

}  // namespace
}  // namespace maintest
