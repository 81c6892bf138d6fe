#include "Game/UI/QZ_LayoutFile.h"

#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"

namespace QZ_LayoutFile {

engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner,
                       engine::LayoutAnimationManager*& manager) {
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keepReader(reader);
    engine::Node* root = reader->readNodeGraphFromFile(file, owner);
    engine::LayoutAnimationManager* read = root ? reader->getAnimationManager() : nullptr;
    engine::safeRetain(read);
    engine::safeRelease(manager);
    manager = read;
    if (root && parent) parent->addChild(root, 0);
    return root;
}

engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner) {
    engine::LayoutAnimationManager* manager = nullptr;
    engine::Node* root = readInto(parent, file, owner, manager);
    engine::safeRelease(manager);
    return root;
}

}  // namespace QZ_LayoutFile
