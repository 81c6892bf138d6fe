#!/usr/bin/env python3
"""Writes the sample layouts of the side modes into resources/ccbfiles/: the mining map (also the
report tab) with its seven marker layouts (stars 1 to 6 and the empty place), the own mine, the
attack popup, the mining result, the partner row and list, the invitation tip, the buff popup, the terrace screen with its three
timelines, the page picture and the fight scene's peri.

  python3 tools/layouts/side_mode_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds, on the 320 x 480
design. The page frame ("m_pNodeScroll") takes the swipes, so every button stands below it.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, picture, prop, sized, text, write_all  # noqa: E402


def timelines(doc, names, length=0.5):
    doc["sequences"] = [{"name": name, "length": float(length), "autoPlay": False, "sequenceId": i,
                         "chainedSequenceId": -1} for i, name in enumerate(names)]
    return doc


def full(children):
    return {"nodeGraph": node("Layer", "", [sized(100, 100, 1)], children), "sequences": []}


def terrace():
    unlocked = group("m_pNodeFunctionUnlock", 0, 0, 320, 150, [
        menu([item("onUpdateClick", 60, 60, 80, 30, "m_pUpdateItem"),
              item("onPlayClick", 160, 60, 80, 30, "m_pPlayItem"),
              item("onBattleClick", 260, 60, 80, 30, "m_pBattleItem"),
              item("onBattleClick", 260, 20, 80, 30, "m_pHasBattleItem")]),
        picture("m_pLabelBattle", 260, 60, 60, 20), picture("m_pLabelHasBattle", 260, 20, 60, 20),
        picture("m_pSpriteUpCost1", 20, 120), picture("m_pSpriteUpCost2", 60, 120),
        picture("m_pSpriteUpCost3", 100, 120), picture("m_pSpriteUpCost4", 100, 120),
        text("m_pLabelUpCost1", 40, 105), text("m_pLabelUpCost2", 80, 105), text("m_pLabelUpdateCost3", 120, 105),
        picture("m_pSpriteFavorCost1", 180, 120), picture("m_pSpriteFavorCost2", 220, 120),
        text("m_pLabelFavorCost1", 180, 105), text("m_pLabelFavorCost2", 220, 105),
        text("m_pLabelPlayTimes", 160, 35),
    ])
    locked = group("m_pNodeFunctionLock", 0, 0, 320, 150, [
        text("m_pLabelUnlockIntro", 160, 110, " ", 11),
        control("onUnlockClick", 160, 60, "解锁"),
    ])
    return timelines(full([
        picture("", 160, 240, 320, 480),
        group("m_pNodeScroll", 10, 160, 300, 250),
        group("m_pNodeUnlock", 0, 410, 320, 30, [text("m_pLabelLevel", 60, 15), text("m_pLabelSkillIntro", 200, 15)]),
        group("m_pNodeLock", 0, 410, 320, 30, [picture("", 160, 15, 120, 20)]),
        group("m_pNodeCurtain", 10, 160, 300, 250),
        text("m_pLabelName", 160, 448), text("m_pLabelSealSkillIntro", 160, 430, " ", 10),
        text("m_pLabelFlowNum", 280, 400), picture("m_pSpriteMoney", 255, 400), picture("m_pSpriteFlower", 255, 400),
        text("m_pLabelUnlockSay", 160, 300), text("m_pLabelPlaySay", 160, 300),
        group("m_pNodeFavor", 160, 280, 50, 50), group("m_pNodeRid", 160, 280, 50, 50), group("m_pNodeUp", 160, 280, 50, 50),
        unlocked, locked,
        menu([item("onCloseClick", 30, 455, 50, 30), item("OnClickHelp", 90, 455, 50, 30)]),
    ]), ["favorAnim", "ridAnim", "shengjiAnim"])


def peri_node():
    return {"nodeGraph": node("Node", "", [sized(300, 250)], [
        picture("m_pSpritePeri1", 150, 125, 120, 200), picture("m_pSpritePeri2", 150, 125, 120, 200),
        picture("m_pSpritePeri3", 150, 125, 120, 200)]), "sequences": []}


def battle_peri():
    return {"nodeGraph": node("Node", "", [sized(60, 60)], [
        picture("m_pSpritePeri1", 30, 30, 50, 50), picture("m_pSpritePeri2", 30, 30, 50, 50),
        picture("m_pSpritePeri3", 30, 30, 50, 50)]), "sequences": []}


PLACES = [(80, 330), (240, 330), (80, 250), (240, 250), (80, 170), (240, 170)]


def mining_map():
    return full([
        picture("", 160, 240, 320, 480),
        menu([item("onMineAreaBtnClick", 60, 440, 80, 30, "m_pMineAreaBtn"),
              item("onFightReportBtnClick", 150, 440, 80, 30, "m_pFightReportBtn"),
              item("onHelpClick", 235, 440, 50, 30), item("onCloseClick", 30, 400, 50, 30)]),
        group("m_pNodeNewHistNum", 185, 455, 20, 20, [text("m_pLabelHistNumber", 10, 10, "0")]),
        text("m_pLabelRemainAttackNum", 120, 400, "0"), text("m_pLabelRemainDigNum", 200, 400, "0"),
        text("m_pMineDigTime", 120, 385), text("m_pLabelMineBufTime", 200, 385),
        group("m_pNodeTips", 160, 370, 200, 20), group("m_pNodeMineBtn", 0, 0, 320, 90, [
            control("onMineDigBtnClick", 60, 60, "挖矿", "m_pMineDigBtn", 80, 30),
            control("onMineBufBtnClick", 160, 60, "加成", "m_pMineBufBtn", 80, 30),
            control("onMineRefreshBtnClick", 260, 60, "刷新", "m_pMineRefreshBtn", 80, 30)]),
        group("m_pReportContainer", 10, 90, 300, 290),
    ] + [group("m_pMinePlace%d" % i, x, y) for i, (x, y) in enumerate(PLACES)])


def mine_self():
    slots = []
    for n in range(1, 7):
        y = 330 - (n - 1) * 35
        slots += [text("m_pLabelMineName%d" % n, 60, y), text("m_pLabelCost%d" % n, 160, y),
                  group("m_pNodeHasMine%d" % n, 200, y, 20, 20), group("m_pNodeHighLight%d" % n, 10, y - 15, 300, 30),
                  control("onBtnBuyClick", 260, y, "购买", "m_pBtnBuy%d" % n, 60, 28)]
    return timelines(full([
        picture("", 160, 240, 320, 480),
        text("m_pLabelCurMineName", 100, 440), text("m_pLabelCurMineTime", 100, 425),
        text("m_pLabelCurMineCoin", 100, 410), text("m_pLabelCurMineRate", 100, 395),
    ] + [picture("m_pStar_%d" % n, 180 + n * 14, 440, 12, 12) for n in range(1, 7)] + slots + [
        group("m_pNodeDigging", 160, 120, 60, 30),
        text("m_pLabelRefresh", 160, 95),
        menu([item("onCloseClick", 30, 455, 50, 30), item("onBtnGuadClick", 270, 410, 50, 50, "m_pBtnGuard")]),
        picture("m_pSpriteAdd", 270, 410, 20, 20), picture("m_pCancelInvite", 270, 410, 20, 20),
        picture("m_pRoleIcon", 270, 410, 40, 40),
        control("onStartDigBtnClick", 80, 60, "挖矿", "m_pBtnStartDig", 80, 30),
        control("onRefreshBtnClick", 240, 60, "刷新", "m_pBtnRefresh", 80, 30),
    ]), ["digging"])


def mine_attack():
    """A popup over a backdrop: the mine's details and the attack button."""
    return {"nodeGraph": node("Node", "", [sized(100, 100, 1)], [
        picture("", 160, 240, 260, 260),
        text("m_pLabelMineName", 120, 345),
    ] + [picture("m_pStar%d" % n, 180 + n * 14, 345, 12, 12) for n in range(1, 7)] + [
        text("m_pLabelAttackNum", 160, 320), text("m_pLabelBenefit", 160, 300),
        text("m_pLabelGuardName", 160, 280), text("m_pLabelGuardLv", 120, 260), text("m_pLabelGuardFight", 200, 260),
        text("m_pLabelDigTime", 160, 240, "00:00:00"),
        control("onAttackBtnClick", 160, 150, "攻击", "m_pAttackBtn", 90, 30),
        menu([item("onCloseClick", 270, 350, 30, 30)]),
    ]), "sequences": []}


def mine_result():
    return timelines(full([
        picture("", 160, 240, 260, 160), text("text_coin", 160, 240, "+0", 16),
        menu([item("onCloseClick", 160, 150, 120, 40)]),
    ]), ["win", "lose"])


def partner_row():
    """Drawn around its own origin (the lists centre it in a cell); the three buttons stand apart."""
    return {"nodeGraph": node("Node", "", [sized(300, 70), prop("anchorPoint", "Point", [0.5, 0.5])], [
        group("cellSize", 0, 0, 300, 70), picture("", 150, 35, 296, 66),
        picture("m_pRoleIcon", 30, 35, 44, 44), picture("m_pIsEmper", 12, 58, 14, 14),
        text("m_pLabelName", 100, 52), text("m_pLabelLv", 100, 35), text("m_pLabelPower", 100, 18),
        text("m_pLabelFriend", 170, 52, "好友"), text("m_pLabelAlliance", 170, 52, "盟友"), text("m_pUnion", 170, 35),
        menu([item("onInviteClicked", 260, 50, 60, 24, "m_pBtnInvite"), item("onAgreeClicked", 230, 18, 50, 24, "m_pBtnAgree"),
              item("onDeclineClicked", 280, 18, 40, 24, "m_pBtnDecline")]),
        text("m_pLabelInvite", 260, 50, "邀请"), text("m_pLabelAgree", 230, 18, "同意"), text("m_pLabelDecline", 280, 18, "拒绝"),
    ]), "sequences": []}


def partner_list():
    return full([
        picture("", 160, 240, 320, 480),
        group("PositionSign", 10, 60, 300, 340),
        menu([item("OnClose", 285, 440, 40, 30)]),
    ])


def invite_tip():
    """Drawn from its lower left in the main layer's place for it."""
    return {"nodeGraph": node("Node", "", [sized(40, 40)], [
        menu([item("onMineInviteClick", 20, 20, 40, 40)]),
        group("m_pNodeNum", 32, 32, 12, 12, [text("m_pInviteNum", 6, 6, " ", 10)]),
    ]), "sequences": []}


def mine_buff():
    return {"nodeGraph": node("Node", "", [sized(100, 100, 1)], [
        picture("", 160, 240, 260, 240),
        text("m_pLabelTitleDes", 160, 335, "挖矿加成"), text("m_pLabelBuffDes", 160, 305), text("m_pLabelReward", 160, 285),
        text("m_pLabelBuffLife", 160, 265), text("m_pLabelBuffEff", 160, 245, " "), text("m_pLabelCost", 160, 225),
        control("onUseBuffBtnClick", 160, 160, "购买", "m_pBtnUseBuff", 90, 30),
        menu([item("onCloseClick", 270, 340, 30, 30)]),
    ]), "sequences": []}


def mine_marker(star):
    """A marker drawn around its place: the mine's picture is its button."""
    return {"nodeGraph": node("Node", "", [], [
        menu([item("onMineBtnClicked", 0, 0, 60, 50)]), picture("", -20, 20, 12, 12) if star <= 6 else picture("", 0, 0, 1, 1),
        text("m_pLabelName", 0, -32), text("m_pLabelAttackNum", 0, -44, "0/0")]), "sequences": []}


def layouts():
    docs = {"gui_main_treeace": terrace(), "obj_treeace": peri_node(), "obj_treeace_attack": battle_peri(),
            "gui_main_mining": mining_map(), "gui_main_mining02": mine_self(),
            "gui_mining_info": mine_attack(), "gui_result_mining": mine_result(),
            "obj_mining_unit": partner_row(), "gui_mining_friend": partner_list(), "obj_mining_chat": invite_tip(),
            "gui_main_mining03": mine_buff()}
    for star in range(1, 8):
        docs["obj_mining_coordinate%02d" % star] = mine_marker(star)
    return docs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
