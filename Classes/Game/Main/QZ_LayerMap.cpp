#include "Game/Main/QZ_LayerMap.h"

#include "engine/LayoutReader.h"

// A missing map layout leaves an empty layer: the scene still works without its background.
bool QZ_LayerMap::init() {
    if (!Layer::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    if (engine::Node* root = reader->readNodeGraphFromFile(kLayout, this)) addChild(root);
    return true;
}

bool QZ_LayerMap::onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

engine::SEL_MenuHandler QZ_LayerMap::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerMap::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
