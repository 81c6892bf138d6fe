/*
 * Reads layout files through a reader made for each call, either to show the root under a parent
 * or only to fill an owner's members. The shorter readInto passes through the full one and drops
 * the manager it gets back. readMembersOnly puts a proxy in the owner's place that forwards member
 * binding and nothing else.
 */
#include "Game/UI/QZ_LayoutFile.h"

#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/MemberAssigner.h"

namespace QZ_LayoutFile {

engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner,
                       engine::LayoutAnimationManager*& manager) {
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keepReader(reader);
    engine::Node* root = reader->readNodeGraphFromFile(file, owner);
    engine::LayoutAnimationManager* read = root ? reader->getAnimationManager() : nullptr;
    // Retained before the old one is released, so that passing in the manager already held cannot
    // destroy it in between.
    engine::safeRetain(read);
    engine::safeRelease(manager);
    manager = read;
    if (root && parent) parent->addChild(root, 0);
    return root;
}

engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner) {
    // Must start as null, because the full form releases whatever the variable holds.
    engine::LayoutAnimationManager* manager = nullptr;
    engine::Node* root = readInto(parent, file, owner, manager);
    engine::safeRelease(manager);
    return root;
}

namespace {
// The reader's owner for readMembersOnly: binds through the real owner, resolves nothing.
class MembersOnly : public engine::Ref, public engine::MemberAssigner {
public:
    explicit MembersOnly(engine::MemberAssigner* owner) : m_owner(owner) {}
    bool onAssignCCBMemberVariable(engine::Ref*, const std::string& memberName, engine::Node* node) override {
        // The real owner is passed as target in place of the proxy, since binding hooks compare
        // the target with this and would turn the proxy down. An owner that is not a Ref gives a
        // null target.
        return m_owner->onAssignCCBMemberVariable(dynamic_cast<engine::Ref*>(m_owner), memberName, node);
    }

private:
    engine::MemberAssigner* m_owner;
};
}  // namespace

void readMembersOnly(const std::string& file, engine::MemberAssigner* owner) {
    if (!owner) return;
    MembersOnly* proxy = new MembersOnly(owner);
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keepReader(reader);
    reader->readNodeGraphFromFile(file, proxy);
    // Gives up the reference from new, once the read no longer needs the proxy.
    proxy->release();
}

}  // namespace QZ_LayoutFile
