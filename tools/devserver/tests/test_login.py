"""The account server's ten requests and the game server's login, played over loopback."""
import hashlib
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import account  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import Client, DevCase  # noqa: E402

log.quiet = True
handlers.load_all()


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


class LoginTest(DevCase):
    def key(self, name, secret, t="100"):
        return md5(name + secret + t + account.DEFAULT_LOGIN_KEY_SALT)

    def digest(self, password):
        return md5(password + account.DEFAULT_PASSWORD_SALT)

    def test_salts_have_the_lengths_the_client_expects(self):
        self.assertEqual(len(account.DEFAULT_PASSWORD_SALT), 15)
        self.assertEqual(len(account.DEFAULT_LOGIN_KEY_SALT), 12)

    def test_the_list_names_the_own_game_server(self):
        reply = self.get("/account/server_list", srctype="1", version="1.0.5")
        self.assertEqual(reply["result"], 0)
        self.assertEqual(reply["server_list"], "2,Dev,1,127.0.0.1,%d" % self.dev.game.port)

    def test_a_guest_is_remembered_and_checked_with_its_plain_password(self):
        g = self.get("/account/guest", macaddr="d", devid="d", version="1")
        self.assertEqual(g["result"], 1)
        ok = self.get("/account/baseinfo/", account=g["account"], loginkey=self.key(g["account"], g["password"]),
                      curtime="100")
        self.assertEqual(ok["result"], 0)
        self.assertIsInstance(ok["accid"], int)
        self.assertIsInstance(ok["valid_time"], str)
        bad = self.get("/account/baseinfo/", account=g["account"], loginkey="0" * 32, curtime="100")
        self.assertEqual(bad["result"], 1)

    def test_a_created_account_logs_in_changes_its_password_and_a_guest_binds(self):
        self.assertEqual(self.post("/account/create/", account="cao", password=self.digest("pw"), phoneNum="",
                                   devid="d")["result"], 0)
        self.assertEqual(self.post("/account/create/", account="cao", password=self.digest("x"), phoneNum="",
                                   devid="d")["result"], 1)
        self.assertEqual(self.get("/account/baseinfo/", account="cao", loginkey=self.key("cao", self.digest("pw")),
                                  curtime="100", version="1")["result"], 0)
        self.assertEqual(self.get("/account/change_password/", account="cao",
                                  loginkey=self.key("cao", self.digest("pw")), newpassword=self.digest("new"),
                                  curtime="100")["result"], 3)
        self.assertEqual(self.get("/account/baseinfo/", account="cao", loginkey=self.key("cao", self.digest("new")),
                                  curtime="100")["result"], 0)
        g = self.get("/account/guest", macaddr="d", devid="d", version="1")
        self.assertEqual(self.get("/account/bind", account=g["account"], loginkey=self.key(g["account"], g["password"]),
                                  curtime="100", newaccount="liu", newpassword=self.digest("p2"), phoneNum="",
                                  devid="d")["result"], 0)
        self.assertEqual(self.get("/account/baseinfo/", account="liu", loginkey=self.key("liu", self.digest("p2")),
                                  curtime="100")["result"], 0)

    def test_the_game_server_seeds_and_logs_in_with_the_handed_out_ticket(self):
        reply = self.get("/account/loginmi", uid="77", sessionid="s", devid="d", version="1")
        self.assertEqual(reply["result"], 0)
        client = Client(self.dev.game.port)
        try:
            client.send(12301, Writer().string("1.0.5").bytes())
            number, r = client.recv()
            self.assertEqual(number, 12302)
            self.assertEqual(r.u8(), 1)
            seeds = [(r.string(), r.u16())[1] for _ in range(4)]
            self.assertNotIn(0, seeds[2:3])
            for ticket, result in (("wrong", 3), (reply["login_ticket"], 1)):
                client.send(10001, Writer().u32(reply["accid"]).u32(86400).string('{"arg1":"77"}').string(ticket)
                            .string("m").u16(1).bytes())
                number, r = client.recv()
                self.assertEqual((number, r.u16()), (10002, result))
            self.assertEqual((r.u8(), r.u8()), (0, 0))  # a new account: no role yet
        finally:
            client.close()

    def test_server_choices_come_back_as_the_login_history_last_played_first(self):
        listed = self.get("/account/server_list", srctype="1", version="1.0.5")
        self.assertEqual((listed["login_history"], listed["login_ticket"]), ("", ""))
        g = self.get("/account/guest", macaddr="d", devid="d", version="1")
        login = self.get("/account/baseinfo/", account=g["account"], loginkey=self.key(g["account"], g["password"]),
                         curtime="100")
        self.assertEqual(login["login_history"], "")
        for server in ("1", "7", "1", "x"):
            self.get_text("/account/select", accid=str(login["accid"]), serverID=server)
        again = self.get("/account/baseinfo/", account=g["account"], loginkey=self.key(g["account"], g["password"]),
                         curtime="100")
        self.assertEqual(again["login_history"], "1,7")
        self.assertTrue(again["login_ticket"])

    def test_the_update_check_answers_no_update_by_default(self):
        self.assertEqual(self.get("/check/update_info", name="", projectID="")["type"], "0")


if __name__ == "__main__":
    unittest.main()
