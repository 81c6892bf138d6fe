// The warning header: the strip of the main scene through which server broadcasts scroll.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/NodeLoadedListener.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine
class QZ_HeadMessage;

// Receives the nine broadcast pushes itself, queues them (at most 51, the one on screen included)
// and scrolls one at a time from right to left at a tenth of the view width per second. Layout
// "ccbfiles/gui_warning_header.ccbi": label "headerInfo" (its font, size and colour are every
// banner text's), node "m_pNode" (the scroll area), menu selector "onCommitClicked".
class QZ_LayerWarningHeader : public engine::Layer,
                              public engine::MemberAssigner,
                              public engine::SelectorResolver,
                              public engine::NodeLoadedListener {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_header.ccbi";
    static constexpr unsigned kQueueLimit = 50;  // a push is taken while at most this many wait

    ENGINE_CREATE_FUNC(QZ_LayerWarningHeader)
    QZ_LayerWarningHeader();
    ~QZ_LayerWarningHeader() override;
    bool init() override;

    // The most recently made header (none once it is destroyed).
    static QZ_LayerWarningHeader* getSharedLayerWarningHeader() { return m_pSharedLayer; }

    void onServerMsgRecv(engine::Node* node, void* data);
    void goShowMessage(QZ_HeadMessage* message);
    void onCommitClicked(engine::Ref* sender);

    // The notice text of an id in "xml/head_notice_message.xml" (read at every lookup), or "".
    static std::string getMessageByID(int id);

    QZ_DECLARE_LAYOUT_BINDING();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Array* getQueue() const { return m_queue; }
    QZ_HeadMessage* getMessageOnScreen() const { return m_current; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getRootNode() const { return m_root; }
    float getMessageWidth() const { return m_messageWidth; }
    const engine::Color3B& getHeaderColor() const { return m_headerColor; }

    // The segments of a message as labels: the first is the root, the others its children to its
    // right, centred on it. Null when the message has nothing to show; sets the message width.
    engine::LabelTTF* buildMessage(QZ_HeadMessage* message);

private:
    struct Segment {
        std::string text;
        engine::Color3B color;
    };

    void onPopItem();
    void onStartMessageMove(engine::LabelTTF* label);
    void onMoevMessageOver(engine::Node* label);

    bool segmentsOf(QZ_HeadMessage* message, std::vector<Segment>& out);
    bool noticeSegments(QZ_HeadMessage* message, std::vector<Segment>& out);
    bool paramSegment(engine::Ref* param, Segment& out);
    engine::LabelTTF* chain(const std::vector<Segment>& segments);
    engine::Color3B qualityColor(int key, const engine::Color3B& fallback) const;
    std::string itemText(uint16_t itemID, uint8_t rank, bool withPrefix) const;
    static std::string rankSuffix(uint8_t rank);

    static QZ_LayerWarningHeader* m_pSharedLayer;

    engine::LabelTTF* m_pHeaderInfo = nullptr;  // retained
    engine::Node* m_pNode = nullptr;            // retained
    engine::Node* m_root = nullptr;             // the layout's root, a child
    engine::ScrollView* m_scrollView = nullptr;  // a child of m_pNode
    engine::Color3B m_headerColor = engine::Color3B::WHITE;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 12.0f;
    float m_messageWidth = 0.0f;
    engine::Array* m_queue;                     // retained
    QZ_HeadMessage* m_current = nullptr;        // first in the queue while shown
};
