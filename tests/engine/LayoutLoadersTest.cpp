// The base loaders read their kinds' properties, value encodings resolve against the parent, and a
// custom loader takes a property before its base loader.
#include <gtest/gtest.h>

#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LabelTTFLoader.h"
#include "engine/LayerColor.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/ParticleSystem.h"
#include "engine/PlistWriter.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"
#include "support/WidgetFixture.h"

using namespace engine;

namespace {

// A label kind of the game's sort: a LabelTTF with a fill colour of its own.
class FillLabel : public LabelTTF {
public:
    ENGINE_CREATE_FUNC(FillLabel)
    Color3B fill = Color3B::WHITE;
};

class FillLabelLoader : public LabelTTFLoader {
public:
    ENGINE_CREATE_FUNC(FillLabelLoader)
    ENGINE_LOADER_NODE(FillLabel)
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                LayoutReader* reader) override {
        if (name == "fillColor")
            static_cast<FillLabel*>(node)->fill = value;
        else
            LabelTTFLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
};

class LayoutLoadersTest : public testsupport::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        writePng("ui/sheet.png", 256, 256);
        writeResource("ui/sheet.plist", testsupport::sheetPlist("sheet.png", {{"btn_n.png", 0, 0, 60, 20},
                                                                               {"btn_h.png", 0, 20, 60, 20},
                                                                               {"panel.png", 0, 40, 30, 30}}));
    }
    Node* read(const LayoutNodeBuilder& root) {
        return LayoutReader::create()->readNodeGraphFromDocument(LayoutBuilder(root).build(), nullptr, Size(400, 200));
    }
};

TEST_F(LayoutLoadersTest, NodePropertiesAndRelativeEncodings) {
    Node* root = read(LayoutNodeBuilder("Node").contentSize(50, 25, LayoutSizeKind::Percent).child(
        LayoutNodeBuilder("Node").tag(1).position(10, 20, LayoutPositionKind::TopRight)
            .contentSize(20, 10, LayoutSizeKind::ParentLess).anchorPoint(0.5f, 1).scale(2, 3).rotation(45).zOrder(-2)
            .visible(false).color(Color3B(1, 2, 3)).opacity(7)
            .child(LayoutNodeBuilder("Node").tag(2).position(50, 50, LayoutPositionKind::Percent))));
    EXPECT_EQ(root->getContentSize(), Size(200, 50));
    Node* n = root->getChildByTag(1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getPosition(), Point(190, 30));
    EXPECT_EQ(n->getContentSize(), Size(180, 40));
    EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
    EXPECT_FLOAT_EQ(n->getRotation(), 45);
    EXPECT_EQ(n->getZOrder(), -2);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(n->getOpacity(), 7);
    EXPECT_EQ(n->getChildByTag(2)->getPosition(), Point(90, 20));
}

TEST_F(LayoutLoadersTest, LabelsSpritesAndColourLayers) {
    writeResource("fonts/num.fnt", "info size=16\n");
    Node* root = read(
        LayoutNodeBuilder("Node")
            .child(LayoutNodeBuilder("LabelTTF").tag(1).string("Hello").fontName("Heiti").fontSize(20).dimensions(100, 0)
                       .prop("horizontalAlignment", "IntegerLabeled", 2).prop("verticalAlignment", "IntegerLabeled", 1)
                       .prop("blendFunc", "Blendmode", PlistValue::arrayOf({0x302, 1})))
            .child(LayoutNodeBuilder("LabelBMFont").tag(2).prop("fntFile", "FntFile", "fonts/num.fnt").string("123"))
            .child(LayoutNodeBuilder("Sprite").tag(3).displayFrame("ui/sheet.plist", "panel.png")
                       .prop("flip", "Flip", PlistValue::arrayOf({true, false})))
            .child(LayoutNodeBuilder("LayerColor").tag(4).contentSize(30, 40).color(Color3B(9, 8, 7)).opacity(128))
            .child(LayoutNodeBuilder("Scale9Sprite").tag(5).spriteFrame("spriteFrame", "ui/sheet.plist", "panel.png")
                       .prop("preferedSize", "Size", LayoutValues::ofSize(90, 60)).prop("insetLeft", "Float", 4.0f)));
    auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontName(), "Heiti");
    EXPECT_EQ(label->getContentSize(), Size(100, 25));
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Center);
    EXPECT_EQ(label->getBlendFunc(), BlendFunc::additive());
    auto* bm = dynamic_cast<LabelBMFont*>(root->getChildByTag(2));
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->getContentSize(), Size(24, 20));
    auto* sprite = dynamic_cast<Sprite*>(root->getChildByTag(3));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 40, 30, 30));
    EXPECT_TRUE(sprite->isFlipX());
    auto* layer = dynamic_cast<LayerColor*>(root->getChildByTag(4));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor4B(), Color4B(9, 8, 7, 128));
    EXPECT_EQ(layer->getContentSize(), Size(30, 40));
    auto* nine = dynamic_cast<Scale9Sprite*>(root->getChildByTag(5));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getContentSize(), Size(90, 60));
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    EXPECT_FLOAT_EQ(nine->getInsetLeft(), 4);
}

TEST_F(LayoutLoadersTest, MenuItemsAndControlButtonsFromSheetFrames) {
    Node* root = read(
        LayoutNodeBuilder("Node")
            .child(LayoutNodeBuilder("Menu").tag(1).position(0, 0).prop("enabled", "Check", false).child(
                LayoutNodeBuilder("MenuItemImage").tag(2).spriteFrame("normalSpriteFrame", "ui/sheet.plist", "btn_n.png")
                    .spriteFrame("selectedSpriteFrame", "ui/sheet.plist", "btn_h.png")
                    .prop("zoomOnTouchDown", "Check", false).prop("isEnabled", "Check", false)))
            .child(LayoutNodeBuilder("ControlButton").tag(3).prop("title|1", "String", "Buy")
                       .prop("title|3", "String", "Sold out").prop("titleTTF|1", "FontTTF", "Heiti")
                       .prop("titleTTFSize|1", "FloatScale", 24.0f).prop("titleColor|1", "Color3", LayoutValues::ofColor(Color3B::RED))
                       .spriteFrame("backgroundSpriteFrame|1", "ui/sheet.plist", "btn_n.png")
                       .spriteFrame("backgroundSpriteFrame|2", "ui/sheet.plist", "btn_h.png")
                       .prop("preferedSize", "Size", LayoutValues::ofSize(120, 44))
                       .prop("labelAnchorPoint", "Point", LayoutValues::ofPoint(0, 0.5f))
                       .prop("zoomOnTouchDown", "Check", false).prop("enabled", "Check", false)));
    Node* menu = root->getChildByTag(1);
    auto* item = dynamic_cast<MenuItemImage*>(menu->getChildByTag(2));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(60, 20));
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_FALSE(item->getZoomOnTouchDown());
    EXPECT_FALSE(item->isEnabled());
    auto* button = dynamic_cast<ControlButton*>(root->getChildByTag(3));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCurrentTitle(), "Sold out");
    EXPECT_EQ(button->getTitleTTFForState(ControlState::Normal), "Heiti");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(ControlState::Normal), 24);
    EXPECT_EQ(button->getTitleColorForState(ControlState::Disabled), Color3B::RED);
    EXPECT_EQ(button->getPreferredSize(), Size(120, 44));
    // The background is 120 wide about the centre; the title ("Sold out", 8 x 12) starts at the centre.
    EXPECT_EQ(button->getContentSize(), Size(60 + 96, 44));
    EXPECT_EQ(button->getLabelAnchorPoint(), Point(0, 0.5f));
    EXPECT_NE(button->getBackgroundSpriteForState(ControlState::Highlighted),
              button->getBackgroundSpriteForState(ControlState::Normal));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(LayoutLoadersTest, ScrollViewWithItsContainerFromASubLayout) {
    ASSERT_TRUE(LayoutBuilder(LayoutNodeBuilder("Layer").contentSize(300, 900).child(LayoutNodeBuilder("Node").tag(7)))
                    .writeTo(resourceRoot() + "ccbfiles/list_body.ccbi"));
    Node* root = read(LayoutNodeBuilder("Node").child(
        LayoutNodeBuilder("ScrollView").tag(1).contentSize(300, 200).prop("container", "CCBFile", "list_body")
            .prop("direction", "IntegerLabeled", 1).prop("clipsToBounds", "Check", false)
            .prop("bounces", "Check", false)));
    auto* view = dynamic_cast<ScrollView*>(root->getChildByTag(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(300, 200));
    EXPECT_EQ(view->getContentSize(), Size(300, 900));
    EXPECT_NE(view->getContainer()->getChildByTag(7), nullptr);
    EXPECT_EQ(view->getDirection(), ScrollViewDirection::Vertical);
    EXPECT_FALSE(view->isClippingToBounds());
    EXPECT_FALSE(view->isBounceable());
}

TEST_F(LayoutLoadersTest, EditBoxesReadTheirFontsTextsLimitsAndBackground) {
    Node* root = read(
        LayoutNodeBuilder("Node")
            .child(LayoutNodeBuilder("EditBox").tag(1).prop("preferedSize", "Size", LayoutValues::ofSize(200, 40))
                       .spriteFrame("backgroundSpriteFrame", "ui/sheet.plist", "panel.png")
                       .prop("fontName", "FontTTF", "Arial").prop("fontSize", "FloatScale", 14.4f)
                       .prop("fontColor", "Color3", LayoutValues::ofColor(Color3B::RED))
                       .prop("placeholder", "Text", "name").prop("placeholderFontName", "FontTTF", "Heiti")
                       .prop("placeholderFontSize", "Float", 13.0f)
                       .prop("placeholderFontColor", "Color3", LayoutValues::ofColor(Color3B(1, 2, 3)))
                       .prop("maxLength", "Integer", 8).prop("inputMode", "IntegerLabeled", 7)
                       .prop("returnType", "IntegerLabeled", 2).prop("password", "Check", true)
                       .prop("text", "String", "abc").prop("enabled", "Check", false))
            .child(LayoutNodeBuilder("EditBox").tag(2).contentSize(80, 20)
                       .prop("inputFlag", "IntegerLabeled", static_cast<int>(kEditBoxInputFlagSensitive)).prop("password", "Check", false))
            .child(LayoutNodeBuilder("EditBox").tag(3).prop("password", "Check", true).prop("password", "Check", false)));
    auto* box = dynamic_cast<EditBox*>(root->getChildByTag(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(200, 40));
    ASSERT_NE(box->getBackground(), nullptr);
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(200, 40));
    EXPECT_EQ(box->getBackground()->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(box->getFontName(), "Arial");
    EXPECT_EQ(box->getFontSize(), 14);
    EXPECT_EQ(box->getFontColor(), Color3B::RED);
    EXPECT_STREQ(box->getPlaceHolder(), "name");
    EXPECT_EQ(box->getPlaceholderFontName(), "Heiti");
    EXPECT_EQ(box->getPlaceholderFontSize(), 13);
    EXPECT_EQ(box->getPlaceholderFontColor(), Color3B(1, 2, 3));
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_EQ(box->getInputMode(), 7);
    EXPECT_EQ(box->getReturnType(), 2);
    EXPECT_TRUE(box->isPassword());
    EXPECT_STREQ(box->getText(), "abc");
    EXPECT_EQ(box->getDisplayedText(), "***");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->getTouchPriority(), 0);
    EXPECT_TRUE(box->isSwallowsTouches());

    auto* plain = dynamic_cast<EditBox*>(root->getChildByTag(2));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(80, 20));
    EXPECT_EQ(plain->getBackground(), nullptr);
    EXPECT_EQ(plain->getInputFlag(), kEditBoxInputFlagSensitive) << "password false keeps another flag";
    EXPECT_EQ(dynamic_cast<EditBox*>(root->getChildByTag(3))->getInputFlag(), EditBox::kDefaultInputFlag);
    EXPECT_FALSE(m_log.contains("is not read by this loader"));
}

TEST_F(LayoutLoadersTest, ParticleSystemsReadTheirFileThenTheValuesAfterIt) {
    ASSERT_TRUE(PlistWriter::writeFile(PlistValue::dict()
                                           .with("duration", 1.5)
                                           .with("maxParticles", 80)
                                           .with("particleLifespan", 0.7)
                                           .with("textureFileName", "fire.png"),
                                       resourceRoot() + "particles/fire.plist"));
    Scene* scene = runNewScene();
    Node* root = read(
        LayoutNodeBuilder("Node")
            .child(LayoutNodeBuilder("ParticleSystemQuad").tag(1).prop("plistFile", "String", "particles/fire.plist")
                       .prop("duration", "Float", 0.5f).prop("totalParticles", "Integer", 30)
                       .prop("life", "FloatVar", PlistValue::arrayOf({0.25, 0.05}))
                       .prop("texture", "Texture", "ui/sheet.png").prop("autoRemoveOnFinish", "Check", true)
                       .prop("positionType", "IntegerLabeled", 2)
                       .prop("blendFunc", "Blendmode", PlistValue::arrayOf({0x302, 1}))
                       .prop("emitterMode", "IntegerLabeled", 0).prop("gravity", "Point", LayoutValues::ofPoint(0, -10))
                       .prop("emissionRate", "Float", 60.0f)
                       .prop("speed", "FloatVar", PlistValue::arrayOf({100, 10}))
                       .prop("startColor", "Color4FVar",
                             PlistValue::arrayOf({PlistValue::arrayOf({1, 0, 0, 1}), PlistValue::arrayOf({0, 0, 0, 0})})))
            .child(LayoutNodeBuilder("ParticleSystem").tag(2).prop("duration", "Float", -3.0f)
                       .prop("positionType", "IntegerLabeled", 5).prop("plistFile", "String", "particles/none.plist")));
    auto* fire = dynamic_cast<ParticleSystem*>(root->getChildByTag(1));
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getFileName(), "particles/fire.plist");
    EXPECT_EQ(fire->getTextureFileName(), "fire.png");
    EXPECT_FLOAT_EQ(fire->getDuration(), 0.5f);
    EXPECT_EQ(fire->getTotalParticles(), 30u);
    EXPECT_FLOAT_EQ(fire->getLife(), 0.25f);
    EXPECT_FLOAT_EQ(fire->getLifeVar(), 0.05f);
    EXPECT_NE(fire->getTexture(), nullptr);
    EXPECT_TRUE(fire->isAutoRemoveOnFinish());
    EXPECT_EQ(fire->getPositionType(), kParticlePositionTypeGrouped);
    EXPECT_EQ(fire->getBlendFunc(), BlendFunc::additive());
    EXPECT_FALSE(m_log.contains("is not read by this loader")) << "drawing-only values are taken quietly";

    auto* endless = dynamic_cast<ParticleSystem*>(root->getChildByTag(2));
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->getDuration(), kParticleDurationInfinity);
    EXPECT_EQ(endless->getPositionType(), kParticlePositionTypeFree);
    EXPECT_TRUE(m_log.contains("particle position type 5"));
    EXPECT_TRUE(m_log.contains("particles/none.plist"));

    // On the scene the loaded system runs out its duration, then its particles' life, and goes.
    scene->addChild(root);
    frames().runFor(0.4);
    EXPECT_TRUE(fire->isActive());
    frames().runFor(0.2);
    EXPECT_FALSE(fire->isActive());
    frames().runFor(0.4);
    EXPECT_EQ(root->getChildByTag(1), nullptr);
    EXPECT_NE(root->getChildByTag(2), nullptr);
}

TEST_F(LayoutLoadersTest, ProgressTimersReadTheirSpriteTypeAndFill) {
    Node* root = read(
        LayoutNodeBuilder("Node")
            .child(LayoutNodeBuilder("ProgressTimer").tag(1).color(Color3B(9, 8, 7)).opacity(100)
                       .spriteFrame("sprite", "ui/sheet.plist", "btn_n.png").prop("type", "IntegerLabeled", 1)
                       .prop("midpoint", "Point", LayoutValues::ofPoint(0, 1))
                       .prop("barChangeRate", "Point", LayoutValues::ofPoint(1, 0))
                       .prop("percentage", "Float", 25.0f).prop("reverseDirection", "Check", true).anchorPoint(0, 0))
            .child(LayoutNodeBuilder("ProgressTimer").tag(2).prop("type", "IntegerLabeled", 3)
                       .prop("percentage", "Float", 150.0f)));
    auto* bar = dynamic_cast<ProgressTimer*>(root->getChildByTag(1));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getSprite(), nullptr);
    EXPECT_EQ(bar->getSprite()->getTextureRect(), Rect(0, 0, 60, 20));
    EXPECT_EQ(bar->getContentSize(), Size(60, 20));
    EXPECT_EQ(bar->getSprite()->getColor(), Color3B(9, 8, 7)) << "a colour set before the sprite stays";
    EXPECT_EQ(bar->getOpacity(), 100);
    EXPECT_EQ(bar->getType(), kProgressTimerTypeBar);
    EXPECT_EQ(bar->getMidpoint(), Point(0, 1));
    EXPECT_EQ(bar->getBarChangeRate(), Point(1, 0));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 25);
    EXPECT_TRUE(bar->isReverseDirection());
    EXPECT_EQ(bar->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(bar->getVisibleRect(), Rect(0, 0, 15, 20));

    auto* radial = dynamic_cast<ProgressTimer*>(root->getChildByTag(2));
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(radial->getType(), kProgressTimerTypeRadial);
    EXPECT_FLOAT_EQ(radial->getPercentage(), 100);
    EXPECT_EQ(radial->getContentSize(), Size(0, 0));
    EXPECT_TRUE(m_log.contains("progress timer type 3"));
}

TEST_F(LayoutLoadersTest, ACustomLoaderTakesItsPropertyBeforeTheBase) {
    NodeLoaderLibrary::getInstance()->registerNodeLoader("FillLabel", FillLabelLoader::create());
    Node* root = read(LayoutNodeBuilder("Node").child(
        LayoutNodeBuilder("LabelTTF").customClass("FillLabel").tag(1).string("x")
            .prop("fillColor", "Color3", LayoutValues::ofColor(Color3B(10, 20, 30))).color(Color3B(1, 1, 1))));
    auto* label = dynamic_cast<FillLabel*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fill, Color3B(10, 20, 30));
    EXPECT_EQ(label->getColor(), Color3B(1, 1, 1)) << "color is the base loader's";
    EXPECT_EQ(label->getString(), "x");
}

TEST_F(LayoutLoadersTest, PropertiesNobodyReadsAndUnknownTypesAreLogged) {
    read(LayoutNodeBuilder("Node").prop("sparkle", "Check", true).prop("position", "Vector9", 1));
    EXPECT_TRUE(m_log.contains("property \"sparkle\" (Check) is not read by this loader"));
    EXPECT_TRUE(m_log.contains("property \"position\" has an unknown type \"Vector9\""));
}

TEST_F(LayoutLoadersTest, MissingFramesNeverReachTheHandlers) {
    Node* root = read(LayoutNodeBuilder("Sprite").displayFrame("ui/sheet.plist", "gone.png"));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(m_log.contains("frame \"gone.png\" not found"));
    EXPECT_EQ(root->getContentSize(), Size(0, 0));
}

}  // namespace
