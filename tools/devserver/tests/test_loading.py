"""Entering the game on the dev server: login fallbacks, role creation, first general, notices,
identification, gift codes, the loading's shortest replies and the connection drop."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import account, loading  # noqa: E402
from qzdev.registry import GAME_HANDLERS  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import Client, ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class LoadingTest(ServerCase):
    def login(self, name="zhuge", account_id=1):
        ticket = account.hand_out_ticket(account_id)
        self.client.send(10001, Writer().u32(account_id).u32(2).string(name).string(ticket).string("m").u16(7)
                         .bytes())
        number, r = self.client.recv()
        self.assertEqual(number, 10002)
        self.assertEqual(r.u16(), 1)
        return r.u8(), r.u8()

    def test_a_new_account_has_no_role(self):
        self.assertEqual(self.login(), (0, 0))

    def test_role_and_first_general_are_kept_for_the_next_login(self):
        self.login()
        self.client.send(10003, Writer().string("孔明").u8(1).bytes())
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(10182, Writer().u16(1001).bytes())
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(10182, Writer().u16(1003).bytes())
        self.assertEqual(self.client.recv()[1].u8(), 3)
        self.client.close()
        self.client = Client(self.server.port)
        self.assertEqual(self.login(), (1, 1))

    def test_notices_above_the_id_held(self):
        self.client.send(10302, Writer().u32(0).bytes())
        number, r = self.client.recv()
        self.assertEqual(number, 10303)
        self.assertEqual((r.u16(), r.u32(), r.u32()), (2, 1, 2))
        self.assertEqual(r.u16(), 2)
        self.assertEqual((r.u32(), r.string(), r.string()), (1, "", "开服公告"))
        self.client.send(10302, Writer().u32(2).bytes())
        _, r = self.client.recv()
        r.u16(), r.u32(), r.u32()
        self.assertEqual(r.u16(), 0)

    def test_phone_identification_gift_and_push_setting(self):
        self.login()
        self.client.send(10133, Writer().string("1380013800").bytes())
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(10133, Writer().string("13800138000").bytes())
        _, r = self.client.recv()
        self.assertEqual((r.u8(), r.string()), (0, "13800138000"))
        self.client.send(10135, Writer().string("").string("1").bytes())
        self.assertEqual(self.client.recv()[1].u8(), 2)
        self.client.send(10135, Writer().string("曹操").string("1101").bytes())
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(12201, Writer().string("NOPE").bytes())
        self.assertEqual(self.client.recv()[1].u8(), 2)
        self.client.send(12201, Writer().string(loading.GIFT_CODE).bytes())
        _, r = self.client.recv()
        self.assertEqual((r.u8(), r.u16(), r.u32()), (1, 0, 500))
        self.client.send(12201, Writer().string(loading.GIFT_CODE).bytes())
        self.assertEqual(self.client.recv()[1].u8(), 4)
        self.client.send(10150, Writer().u8(2).u16(1).bytes())
        _, r = self.client.recv()
        self.assertEqual((r.u8(), r.u8(), r.u16()), (1, 2, 1))

    def test_every_loading_request_gets_its_reply(self):
        # The numbers an area module answers itself are that module's to test.
        for request, reply in sorted(loading.LOADING_REPLIES.items()):
            if request in GAME_HANDLERS:
                continue
            self.client.send(request)
            number, r = self.client.recv()
            self.assertEqual(number, reply, request)
            self.assertEqual(r.data, loading.SHORTEST.get(reply, b""), request)

    def test_drop_on_count_closes_the_connection_once(self):
        self.server.scenario["drop_on_count"] = {"10013": 2}
        self.client.send(10013)
        self.assertEqual(self.client.recv()[0], 10014)
        self.client.send(10013)
        with self.assertRaises(Exception):
            self.client.recv()
        self.client = Client(self.server.port)
        for _ in range(3):
            self.client.send(10013)
            self.assertEqual(self.client.recv()[0], 10014)


if __name__ == "__main__":
    unittest.main()
