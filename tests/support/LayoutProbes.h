// Owners and nodes for layout tests: every binding, selector and node-loaded hook they get goes
// into a transcript.
#pragma once

#include <map>
#include <string>

#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/NodeLoadedListener.h"
#include "engine/NodeLoader.h"
#include "engine/SelectorResolver.h"
#include "support/Transcript.h"

namespace testsupport {

// An owner that binds every member it is offered by name and resolves the selectors it knows.
class OwnerProbe : public engine::Ref,
                   public engine::MemberAssigner,
                   public engine::SelectorResolver,
                   public engine::NodeLoadedListener {
public:
    OwnerProbe(Transcript* t, std::string name) : m_t(t), m_name(std::move(name)) {}
    static OwnerProbe* create(Transcript* t, const std::string& name) {
        return engine::autoreleased(new OwnerProbe(t, name));
    }
    ~OwnerProbe() override {
        for (auto& kv : members) kv.second->release();
    }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override {
        if (target != this) return false;
        // The member's own children (internal ones of a widget count too) and whether it has a parent.
        m_t->add(m_name + ".member(" + name + ":" + std::to_string(node->getChildrenCount()) +
                 (node->getParent() ? ",parented" : "") + ")");
        node->retain();
        auto it = members.find(name);
        if (it != members.end()) it->second->release();
        members[name] = node;
        return true;
    }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& name) override {
        m_t->add(m_name + ".menu(" + name + ")");
        if (target == this && name == "onOk") return menu_selector(OwnerProbe::onOk);
        return nullptr;
    }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override {
        m_t->add(m_name + ".control(" + name + ")");
        if (target == this && name == "onPress") return control_selector(OwnerProbe::onPress);
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const std::string& name) override {
        m_t->add(m_name + ".callfunc(" + name + ")");
        if (target == this && name == "onMark") return callfuncN_selector(OwnerProbe::onMark);
        return nullptr;
    }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override {
        m_t->add(m_name + ".loaded(" + std::to_string(node->getTag()) + ")");
    }

    void onOk(engine::Ref*) { m_t->add(m_name + ".onOk"); }
    void onPress(engine::Ref*, unsigned event) { m_t->add(m_name + ".onPress(" + std::to_string(event) + ")"); }
    void onMark(engine::Node*) { m_t->add(m_name + ".onMark"); }
    void onDone() { m_t->add(m_name + ".done"); }

    engine::Node* member(const std::string& name) const {
        auto it = members.find(name);
        return it == members.end() ? nullptr : it->second;
    }

    std::map<std::string, engine::Node*> members;  // retained

private:
    Transcript* m_t;
    std::string m_name;
};

// A layer of a custom class that reports its own node-loaded hook; its loader is LoadedLayerLoader.
class LoadedLayer : public engine::Layer, public engine::NodeLoadedListener {
public:
    ENGINE_CREATE_FUNC(LoadedLayer)
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override {
        if (s_transcript) s_transcript->add("node.loaded(" + std::to_string(node->getTag()) + ")");
    }
    static Transcript* s_transcript;
};

class LoadedLayerLoader : public engine::NodeLoader {
public:
    ENGINE_CREATE_FUNC(LoadedLayerLoader)
    ENGINE_LOADER_NODE(LoadedLayer)
};

}  // namespace testsupport
