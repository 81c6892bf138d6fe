#!/usr/bin/env python3
"""Writes the sample layouts of entering the game, role creation and the settings screen.

The layouts are property lists in the project's layout format (see docs/architecture.md, "Layout
files"): a "nodeGraph" of node dictionaries and "sequences". Members are assigned to the owner
(type 2); selectors target the owner. Run from anywhere: python3 tools/layouts/loading_layouts.py
"""
import os
import plistlib

OUT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "ccbfiles"))


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(base, member="", custom="", props=(), children=()):
    return {"baseClass": base, "customClass": custom, "memberVarAssignmentName": member,
            "memberVarAssignmentType": 2 if member else 0, "properties": list(props),
            "animatedProperties": [], "children": list(children)}


def pos(x, y, kind=0):
    return prop("position", "Position", [float(x), float(y), kind])


def size(w, h, kind=0):
    return prop("contentSize", "Size", [float(w), float(h), kind])


def label(member, x, y, text, font_size=14.0):
    return node("LabelTTF", member, props=[pos(x, y), prop("fontName", "FontTTF", "Helvetica"),
                                           prop("fontSize", "FloatScale", font_size), prop("string", "Text", text)])


def button(member, x, y, title, selector, w=100, h=32):
    return node("ControlButton", member, "ButtonWithFX", props=[
        pos(x, y), prop("title|1", "String", title), prop("titleTTFSize|1", "FloatScale", 14.0),
        prop("preferedSize", "Size", [float(w), float(h), 0]), prop("ccControl", "BlockCCControl", [selector, 2, 32])])


def menu_item(member, x, y, selector):
    return node("MenuItemImage", member, props=[pos(x, y), prop("block", "Block", [selector, 2])])


def menu(items):
    return node("Menu", props=[pos(0, 0)], children=items)


def edit_box(member, x, y, w=200, h=30, placeholder=""):
    return node("EditBox", member, props=[pos(x, y), prop("preferedSize", "Size", [float(w), float(h), 0]),
                                          prop("fontName", "FontTTF", "Helvetica"),
                                          prop("fontSize", "FloatScale", 14.0),
                                          prop("placeholder", "String", placeholder)])


def backdrop(w, h, color=(40, 30, 20)):
    return node("LayerColor", props=[pos(-w / 2, -h / 2), size(w, h), prop("color", "Color3", list(color)),
                                     prop("opacity", "Byte", 235)])


def centred(children):
    """A node at the middle of the window holding the children."""
    return node("Node", props=[pos(50, 50, 4)], children=children)


def write(name, root, sequences=()):
    doc = {"nodeGraph": root, "sequences": list(sequences)}
    with open(os.path.join(OUT, name), "wb") as f:
        plistlib.dump(doc, f, sort_keys=False)


def layer(children):
    return node("Layer", props=[size(100, 100, 1)], children=children)


def unit(name, children):
    """A setting unit: its "size" node (300 x 56) and its widgets about the unit's origin."""
    write(name, node("Node", children=[node("Node", "size", props=[pos(-150, -28), size(300, 56)])] + children))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("gui_main_loading.ccbi", layer([
        node("LayerColor", props=[size(100, 100, 1), prop("color", "Color3", [10, 10, 30])]),
        centred([label("", 0, 0, "loading", 16.0)])]))
    write("gui_warning_login.ccbi", layer([centred([
        backdrop(300, 400),
        label("", 0, 180, "公告", 16.0),
        node("Node", "Title", props=[pos(-130, 130), size(260, 30)]),
        node("Sprite", "m_pTopUp", props=[pos(130, 160)]),
        node("Sprite", "m_pTopDown", props=[pos(130, 130)]),
        node("Node", "Content", props=[pos(-130, -130), size(260, 250)]),
        node("Sprite", "m_pNoticeUp", props=[pos(130, 120)]),
        node("Sprite", "m_pNoticeDown", props=[pos(130, -130)]),
        button("m_pEnterGame", 0, -170, "进入游戏", "onClickEnterGame", 120)])]))
    for name, with_phone in (("gui_role_create.ccbi", False), ("gui_role_create_android.ccbi", True)):
        widgets = [
            backdrop(300, 420),
            menu([menu_item("Male", -70, 120, "onMaleClicked"), menu_item("Female", 70, 120, "onFemaleClicked")]),
            node("Node", "m_pNodeEffectFemale", props=[pos(70, 120)], children=[
                node("ParticleSystem", "m_pEffect0"), node("ParticleSystem", "m_pEffect1")]),
            node("Node", "m_pNodeEffectMale", props=[pos(-70, 120)], children=[
                node("ParticleSystem", "m_pEffect2"), node("ParticleSystem", "m_pEffect3")]),
            edit_box("Account", -20, 40, 180),
            button("m_pRandom", 110, 40, "随机", "onRandomClicked", 60),
            edit_box("key", 0, -10, 240, placeholder="邀请码"),
        ]
        if with_phone:
            widgets.append(edit_box("PhoneNumber", 0, -60, 240, placeholder="手机号码"))
        widgets.append(button("m_pCommit", 0, -150, "创建", "onCommitClicked", 120))
        write(name, layer([centred(widgets)]))
    write("gui_role_chooseger.ccbi", layer([centred([
        backdrop(300, 420),
        node("Node", "m_pNodeChoose", props=[pos(0, 40)]),
        menu([menu_item("m_nButtonOne", -105, 40, "onClickOne"), menu_item("m_nButtonTwo", -35, 40, "onClickTwo"),
              menu_item("m_nButtonThree", 35, 40, "onClickThree"), menu_item("m_nButtonFour", 105, 40, "onClickFour")]),
        button("m_pCommit", 0, -150, "选择", "onCommitClicked", 120)])]))
    for n in range(1, 5):
        write("gui_chooseger_unit0%d.ccbi" % n, layer([centred([
            backdrop(260, 200),
            label("m_pGerName", 0, 60, "武将 %d" % n, 16.0),
            button("m_pBuy", -60, -60, "确定", "onGerBuyClick"),
            button("m_pCancel", 60, -60, "取消", "onGerBuyCancle")])]))
    write("gui_login_identification1.ccbi", layer([centred([
        backdrop(280, 220),
        label("", 0, 80, "实名认证", 16.0),
        edit_box("m_nameBox", 0, 30, 220, placeholder="姓名"),
        edit_box("m_numBox", 0, -20, 220, placeholder="身份证号码"),
        button("m_pIdentify", 0, -80, "提交", "onIdentifyClick")])]))
    write("gui_login_identification2.ccbi", layer([centred([
        backdrop(260, 160),
        label("", 0, 30, "认证成功", 16.0),
        button("m_pConfirm", 0, -40, "确定", "onConfirmClick")])]))
    # The units' panel sits on the layer itself, above the command bar (60 points high): the screen
    # fits it to the window's height in its parent's space, whose origin must be the window's.
    write("gui_main_setting.ccbi", layer([
        centred([backdrop(320, 440), menu([menu_item("m_pBack", 130, 200, "onSoldClick")])]),
        node("Node", "panel", props=[pos(10, 60), size(300, 360)])]))
    # "obj_setting_unit01.ccbi" is the microblog unit's layout; the settings screen reads only its "size".
    unit("obj_setting_unit03.ccbi", [label("", -80, 0, "礼包码"), button("m_pCode", 90, 0, "领取", "onCodeRewardClick", 80)])
    unit("obj_setting_unit04_2.ccbi", [button("m_pApp", -60, 0, "帮助", "on91AppClick", 80),
                                       button("m_pBBS", 60, 0, "论坛", "onBBSClick", 80)])
    unit("obj_setting_unit05.ccbi", [label("", -80, 0, "常见问题"), button("m_pFAQ", 90, 0, "查看", "onFAQClick", 80)])
    unit("obj_setting_unit06.ccbi", [
        label("", -110, 12, "音乐"), button("musicOpen", 0, 12, "开", "onMusicOnClick", 60),
        button("musicClose", 0, 12, "关", "onMusicOffClick", 60),
        label("", -110, -12, "音效"), button("soundOpen", 90, -12, "开", "onSoundOnClick", 60),
        button("soundClose", 90, -12, "关", "onSoundOffClick", 60)])
    unit("obj_setting_unit07.ccbi", [
        label("", -110, 12, "夜间免打扰"), button("TimeTipOpen", 0, 12, "开", "onTimeTipOpenClick", 60),
        button("TimeTipClose", 0, 12, "关", "onTimeTipCloseClick", 60),
        label("", -110, -12, "锁屏"), button("m_pLockScreenOpen", 90, -12, "开", "onLockScreenOpenClick", 60),
        button("m_pLockScreenClose", 90, -12, "关", "onLockScreenCloseClick", 60)])
    unit("obj_setting_unit08.ccbi", [label("", -80, 0, "注册账号"), button("m_pRegist", 90, 0, "注册", "onRegistClick", 80)])
    unit("obj_setting_unit09.ccbi", [label("", -80, 0, "注销"), button("m_pLogout", 90, 0, "注销", "onUNRegistClick", 80)])
    unit("obj_setting_unit11.ccbi", [label("", -80, 0, "绑定手机"), button("m_pPhone", 90, 0, "绑定", "onShowPicClick", 80)])


if __name__ == "__main__":
    main()
