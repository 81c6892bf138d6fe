/*
 * Turns named layout properties into calls on an edit box. Each handler casts the node, compares
 * the name with the ones it knows for that value type, and sets the box; anything else goes on to
 * the same handler of ControlLoader, so inherited properties keep working. These handlers keep no
 * state, so properties take effect in the order they arrive, and a later one that writes the same
 * field wins.
 */
#include "engine/EditBoxLoader.h"

#include <cmath>

#include "engine/EditBox.h"

namespace engine {

namespace {
// Null for a null node or one of another type; the handlers then leave the property to the base
// class.
EditBox* asBox(Node* node) { return dynamic_cast<EditBox*>(node); }
}  // namespace

Node* EditBoxLoader::createNode(Node*, LayoutReader*) { return EditBox::create(); }

void EditBoxLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                         LayoutReader* reader) {
    // Setting the size also refits the background, so it does not matter whether the size or the
    // frame arrives first.
    if (EditBox* box = asBox(node); box && name == "preferedSize")
        box->setPreferredSize(value);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                                LayoutReader* reader) {
    if (EditBox* box = asBox(node); box && name == "backgroundSpriteFrame")
        box->setBackgroundSpriteFrame(value);
    else
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                            const std::string& value, LayoutReader* reader) {
    EditBox* box = asBox(node);
    if (box && name == "fontName")
        box->setFontName(value.c_str());
    else if (box && name == "placeholderFontName")
        box->setPlaceholderFontName(value.c_str());
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                          LayoutReader* reader) {
    EditBox* box = asBox(node);
    // Font sizes are whole numbers in the box: 17.5 becomes 18 and 17.4 becomes 17. The base class
    // gets the value unrounded.
    int size = static_cast<int>(std::lround(value));
    if (box && name == "fontSize")
        box->setFontSize(size);
    else if (box && name == "placeholderFontSize")
        box->setPlaceholderFontSize(size);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                               LayoutReader* reader) {
    // The two font sizes are treated as plain floats, so both property types share the rounding
    // above.
    if (asBox(node) && (name == "fontSize" || name == "placeholderFontSize"))
        onHandlePropTypeFloat(node, parent, name, value, reader);
    else
        ControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                           LayoutReader* reader) {
    EditBox* box = asBox(node);
    if (box && name == "fontColor")
        box->setFontColor(value);
    else if (box && name == "placeholderFontColor")
        box->setPlaceholderFontColor(value);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

// Returns whether the property was taken instead of calling the base class itself, since its two
// callers fall back to different handlers.
bool EditBoxLoader::setText(Node* node, const std::string& name, const std::string& value) {
    EditBox* box = asBox(node);
    // Text set this way is neither cut to maxLength nor reported to the delegate, whichever of the
    // two properties comes first.
    if (box && name == "text")
        box->setText(value);
    else if (box && name == "placeholder")
        box->setPlaceHolder(value.c_str());
    else
        return false;
    return true;
}

void EditBoxLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                           const std::string& value, LayoutReader* reader) {
    if (!setText(node, name, value)) ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                         LayoutReader* reader) {
    if (!setText(node, name, value)) ControlLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                            LayoutReader* reader) {
    // Zero or less lifts the limit; a limit only affects later typing, not text already in the
    // box.
    if (EditBox* box = asBox(node); box && name == "maxLength")
        box->setMaxLength(value);
    else
        ControlLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                   LayoutReader* reader) {
    EditBox* box = asBox(node);
    // The numbers are stored without a range check, and inputFlag 0 makes a password box just as
    // the password property does.
    if (box && name == "inputMode")
        box->setInputMode(value);
    else if (box && name == "inputFlag")
        box->setInputFlag(value);
    else if (box && name == "returnType")
        box->setReturnType(value);
    else
        ControlLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                          LayoutReader* reader) {
    EditBox* box = asBox(node);
    if (box && name == "password") {
        // False resets only a box that is a password box now: flag 0 becomes 4, while a flag of 2
        // set through inputFlag stays 2. Both properties write one field, so password true
        // replaces an earlier inputFlag.
        if (value)
            box->setInputFlag(kEditBoxInputFlagPassword);
        else if (box->isPassword())
            box->setInputFlag(EditBox::kDefaultInputFlag);
    } else {
        ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

}  // namespace engine
