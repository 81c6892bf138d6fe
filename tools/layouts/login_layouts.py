#!/usr/bin/env python3
"""Writes the sample layouts of the login road into resources/ccbfiles/.

  python3 tools/layouts/login_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md).
"""
import os
import plistlib
import sys

OWNER = 2
TOUCH_UP_INSIDE = 32


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(base, member=None, props=(), children=(), custom="", animated=()):
    return {
        "baseClass": base,
        "customClass": custom,
        "memberVarAssignmentName": member or "",
        "memberVarAssignmentType": OWNER if member else 0,
        "properties": list(props),
        "animatedProperties": list(animated),
        "children": list(children),
    }


def pos(x, y, kind=0):
    return prop("position", "Position", [float(x), float(y), kind])


def size(w, h, kind=0):
    return prop("contentSize", "Size", [float(w), float(h), kind])


def label(member, x, y, text="", font_size=14.0, animated=()):
    return node("LabelTTF", member, [pos(x, y), prop("fontName", "FontTTF", "Helvetica"),
                                     prop("fontSize", "FloatScale", float(font_size)), prop("string", "Text", text)],
                animated=animated)


def button(selector, x, y, title, member=None):
    return node("ControlButton", member, [pos(x, y), prop("title|1", "String", title),
                                          prop("titleTTFSize|1", "FloatScale", 14.0),
                                          prop("preferedSize", "Size", [100.0, 32.0, 0]),
                                          prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])],
                custom="ButtonWithFX")


def menu(items, x=0, y=0, member=None):
    return node("Menu", member, [pos(x, y)], items)


def item(selector, x, y, w=100, h=32, member=None):
    return node("MenuItemImage", member, [pos(x, y), size(w, h), prop("block", "Block", [selector, OWNER])])


def edit_box(member, x, y, placeholder=""):
    return node("EditBox", member, [pos(x, y), prop("preferedSize", "Size", [180.0, 30.0, 0]),
                                    prop("fontName", "FontTTF", "Helvetica"), prop("fontSize", "FloatScale", 14.0),
                                    prop("placeholder", "String", placeholder)])


def backdrop(r, g, b):
    return node("LayerColor", None, [size(100, 100, 1), prop("color", "Color3", [r, g, b])])


def fade_in(seconds):
    return [{"sequenceId": 0, "name": "opacity",
             "keyframes": [{"time": 0.0, "value": 0}, {"time": float(seconds), "value": 255}]}]


def sequence(seq_id, name, length, auto_play=False):
    return {"name": name, "length": float(length), "autoPlay": auto_play, "sequenceId": seq_id,
            "chainedSequenceId": -1}


def layer(children, sequences=()):
    return {"nodeGraph": node("Layer", None, [size(100, 100, 1)], children), "sequences": list(sequences)}


def layouts():
    out = {}
    out["gui_start_loading"] = layer(
        [backdrop(0, 0, 0), label(None, 160, 240, "三国", 28, animated=fade_in(0.5))],
        [sequence(0, "Default Timeline", 0.5, True)])
    out["gui_login_main"] = layer(
        [backdrop(30, 20, 10), label(None, 160, 400, "三国", 28), label("m_pLabelVersion", 290, 15, "", 10)],
        [sequence(0, "Default Timeline", 0.5), sequence(1, "dianji", 0.3)])
    for part in (1, 2):
        out["dlg_start_%d" % part] = layer(
            [backdrop(0, 0, 0), label(None, 160, 240, "...", 16, animated=fade_in(1.0))],
            [sequence(0, "Default Timeline", 1.0, True)])
    out["gui_login_first"] = layer([
        node("Node", "m_pNodeID", [pos(160, 300)], [
            label("LabelAccount", 0, 0, "", 14),
            menu([item("onClickInputAccount", 110, 0, 60, 30)]),
        ]),
        node("Node", "m_pNodeGuest", [pos(160, 250)], [
            button("onLoginClicked", 0, 0, "游客", member="m_pGuest"),
            menu([item("onClickInputAccountGuest", 110, 0, 60, 30)]),
        ]),
        node("Node", "m_pNodeServer", [pos(160, 200)], [
            label("ServerID", -90, 0, "", 12),
            label("ServerName", 0, 0, "", 14),
            label("ServerStatus", 90, 0, "", 12),
            button("onClickServerList", 0, -30, "选服"),
            menu([item("onClickServerList", 0, 0, 240, 30)]),
        ]),
        button("onLoginClicked", 160, 120, "登录"),
    ], [sequence(0, "Default Timeline", 0.3), sequence(1, "dianjixiaoguo", 0.2)])
    out["gui_login_login"] = layer([
        backdrop(20, 20, 30),
        menu([item("onExistAccountLogin", 60, 440, 80, 30), item("onNewAccountRegist", 160, 440, 80, 30),
              item("onChangePassword", 260, 440, 80, 30)]),
        node("Node", "node_exist_login", [pos(160, 300)], [
            edit_box("ExistAccount", 0, 60, "账号"), edit_box("ExistPassword", 0, 20, "密码"),
            button("onFilledAccountClick", 0, -30, "登录"),
        ]),
        node("Node", "node_account_regist", [pos(160, 300)], [
            edit_box("NewAccount", 0, 90, "账号"), edit_box("NewPassword1", 0, 50, "密码"),
            edit_box("NewPassword2", 0, 10, "确认密码"), edit_box("MobilephoneNumber", 0, -30, "手机号"),
            button("onCommitClicked", 0, -80, "注册"),
        ]),
        node("Node", "node_change_password", [pos(160, 300)], [
            edit_box("ChangeOfAccount", 0, 90, "账号"), edit_box("ChangeOfPassword1", 0, 50, "旧密码"),
            edit_box("ChangeOfPassword2", 0, 10, "新密码"), edit_box("ChangeOfPasswordAffirm", 0, -30, "确认新密码"),
            button("onChangeAffirmClicked", 0, -80, "修改"),
        ]),
        node("Node", None, [pos(160, 120)], [
            edit_box("Account", 0, 40, "账号"), edit_box("Password", 0, 0, "密码"),
            button("onLoginClicked", -60, -40, "登录"), button("onRegistClicked", 60, -40, "注册"),
        ]),
        button("onReturnBack", 60, 30, "返回"),
        button("onBackClicked", 260, 30, "选服"),
    ])
    out["obj_gameserver"] = {"nodeGraph": node("Node", None, [size(140, 40)], [
        node("Node", "CellSize", [size(140, 40)]),
        label("ServerZone", 30, 20, "", 12),
        label("ServerName", 80, 20, "", 12),
        label("ServerStatus", 125, 20, "", 10),
        menu([item("onZoneNodeClick", 70, 20, 140, 40)], member="scoller"),
    ]), "sequences": []}
    out["gui_login_choosegs"] = layer([
        backdrop(10, 10, 20),
        label(None, 160, 455, "选择服务器", 16),
        node("Node", "ServerList", [pos(10, 40), size(300, 400)]),
    ])
    out["gui_start_launcher"] = layer([
        backdrop(0, 0, 0),
        label("description", 160, 80, "", 12),
        label("percent", 160, 55, "0%", 12),
        menu([item("onInitClicked", 160, 20, 100, 30, member="m_pInitButton")]),
    ])
    for name in ("gui_main_regist", "gui_login_regist"):
        out[name] = layer([
            backdrop(20, 20, 30),
            edit_box("Account", 160, 330, "账号"), edit_box("Password", 160, 290, "密码"),
            edit_box("Password2", 160, 250, "确认密码"), edit_box("MobilephoneNumber", 160, 210, "手机号(可不填)"),
            button("onCommitClicked", 100, 150, "注册"), button("onBackClicked", 220, 150, "返回"),
        ])
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    os.makedirs(folder, exist_ok=True)
    for name, doc in sorted(layouts().items()):
        path = os.path.join(folder, name + ".ccbi")
        with open(path + ".tmp", "wb") as f:
            plistlib.dump(doc, f, sort_keys=False)
        os.replace(path + ".tmp", path)
        print(path)


if __name__ == "__main__":
    main()
