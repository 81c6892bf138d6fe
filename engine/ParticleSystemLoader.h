// Layout loader of ParticleSystem (also registered as ParticleSystemQuad): the node properties and
// blendFunc, plistFile (String: the system's settings from a particle file, in file order with the
// rest), texture (Texture), duration (Float, -1 for endless), totalParticles (Integer), life
// (FloatVar: life and its variance), autoRemoveOnFinish (Check) and positionType (IntegerLabeled:
// 0 free, 1 relative, 2 grouped).
//
// Nothing is drawn, so the emitter's drawing-only values are taken without effect and without a log
// line: emitterMode (IntegerLabeled), posVar and gravity (Point), emissionRate (Float), speed,
// tangentialAccel, radialAccel, startSize, endSize, startSpin, endSpin, angle, startRadius,
// endRadius and rotatePerSecond (FloatVar), startColor and endColor (Color4FVar).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class ParticleSystemLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(ParticleSystemLoader)
    // An empty endless system until "plistFile" or the other values set it up.
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name, const FloatVar& value,
                                  LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                               LayoutReader* reader) override;
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name, const Color4FVar& value,
                                    LayoutReader* reader) override;
};

}  // namespace engine
