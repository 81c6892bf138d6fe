// A pair of layout nodes of which one is shown: the "on" node or the "off" node.
#pragma once

#include "engine/Ref.h"

namespace engine {
class Node;
}

class CStatusButton : public engine::Ref {
public:
    static CStatusButton* create();
    ~CStatusButton() override;

    bool init() { return true; }

    // The setters retain the node and release the one held before.
    void setOnNode(engine::Node* node);
    void setOffNode(engine::Node* node);
    engine::Node* getOnNode() const { return m_onNode; }
    engine::Node* getOffNode() const { return m_offNode; }

    // Both do nothing while either node is missing.
    void open();
    void close();

private:
    CStatusButton() = default;
    static void hold(engine::Node*& slot, engine::Node* node);

    engine::Node* m_onNode = nullptr;
    engine::Node* m_offNode = nullptr;
};
