"""Pieces of the project's layout format (docs/architecture.md, "Layout files") for the generators.

Nodes are dictionaries as the layout reader reads them; a member name makes the node an owner
member. Positions are points from the parent's lower left unless said otherwise.
"""
import os
import plistlib

OWNER = 2
TOUCH_UP_INSIDE = 32


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(base, member="", props=(), children=(), custom=""):
    return {"baseClass": base, "customClass": custom, "memberVarAssignmentName": member,
            "memberVarAssignmentType": OWNER if member else 0, "properties": list(props),
            "animatedProperties": [], "children": list(children)}


def at(x, y, kind=0):
    return prop("position", "Position", [float(x), float(y), kind])


def sized(w, h, kind=0):
    return prop("contentSize", "Size", [float(w), float(h), kind])


def hidden():
    return prop("visible", "Check", False)


def group(member, x=0, y=0, w=0, h=0, children=(), shown=True):
    """A plain node; with a size, a list area or a row's size."""
    props = [at(x, y)] + ([sized(w, h)] if w or h else []) + ([] if shown else [hidden()])
    return node("Node", member, props, children)


def text(member, x, y, value="", size=12, shown=True):
    props = [at(x, y), prop("string", "Text", value), prop("fontName", "FontTTF", "Helvetica"),
             prop("fontSize", "FloatScale", float(size))] + ([] if shown else [hidden()])
    return node("LabelTTF", member, props)


def picture(member, x, y, w=20, h=20, shown=True, frame=None):
    """A sprite with a size of its own (the sample set has no pictures), or a frame of a sheet."""
    props = [at(x, y), sized(w, h)] + ([] if shown else [hidden()])
    if frame:
        props.append(prop("displayFrame", "SpriteFrame", list(frame)))
    return node("Sprite", member, props)


def control(selector, x, y, title, member="", w=90, h=30, shown=True):
    props = [at(x, y), prop("title|1", "String", title), prop("titleTTFSize|1", "FloatScale", 12.0),
             prop("preferedSize", "Size", [float(w), float(h), 0]),
             prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])]
    return node("ControlButton", member, props + ([] if shown else [hidden()]), custom="ButtonWithFX")


def item(selector, x, y, w=60, h=30, member="", frames=None, children=()):
    """A menu item; frames (sheet, normal, selected) give it pictures."""
    props = [at(x, y), sized(w, h), prop("block", "Block", [selector, OWNER])]
    if frames:
        sheet, normal, selected = frames
        props += [prop("normalSpriteFrame", "SpriteFrame", [sheet, normal]),
                  prop("selectedSpriteFrame", "SpriteFrame", [sheet, selected])]
    return node("MenuItemImage", member, props, children)


def menu(items, member="", x=0, y=0):
    return node("Menu", member, [at(x, y)], items)


def edit(member, x, y, w=180, h=30, placeholder=""):
    return node("EditBox", member, [at(x, y), prop("preferedSize", "Size", [float(w), float(h), 0]),
                                    prop("fontName", "FontTTF", "Helvetica"), prop("fontSize", "FloatScale", 14.0),
                                    prop("placeholder", "String", placeholder)])


def shade(r, g, b):
    return node("LayerColor", "", [sized(100, 100, 1), prop("color", "Color3", [r, g, b])])


def screen(children):
    """A full-window layer."""
    return {"nodeGraph": node("Layer", "", [sized(100, 100, 1)], children), "sequences": []}


def row(children):
    """A list row drawn around its own origin (lists put it at the centre of a cell)."""
    return {"nodeGraph": node("Node", "", [], children), "sequences": []}


def write_all(docs, folder):
    os.makedirs(folder, exist_ok=True)
    for name, doc in sorted(docs.items()):
        path = os.path.join(folder, name + ".ccbi")
        with open(path + ".tmp", "wb") as f:
            plistlib.dump(doc, f, sort_keys=False)
        os.replace(path + ".tmp", path)
        print(path)
