"""The chat and friend answers of the dev server, played through a real connection to it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402
from qzdev.wire import Writer  # noqa: E402


class ChatTest(ServerCase):
    def ask(self, message, body=b""):
        self.client.send(message, body)
        return self.client.recv()

    def test_a_sent_message_is_answered_echoed_and_listed(self):
        number, r = self.ask(12601, Writer().u8(1).string("hello").bytes())
        self.assertEqual((number, r.u8(), r.u8()), (12602, 1, 1))
        number, echo = self.client.recv()
        self.assertEqual((number, echo.u8(), echo.string(), echo.string()), (12603, 1, "主公", "hello"))
        number, r = self.ask(12608, Writer().u8(1).bytes())
        self.assertEqual((number, r.u8(), r.u16()), (12609, 1, 1))
        self.assertEqual((r.u8(), r.string(), r.string()), (1, "主公", "hello"))
        _, guild = self.ask(12608, Writer().u8(3).bytes())
        self.assertEqual((guild.u8(), guild.u16(), guild.remaining()), (3, 0, 0))

    def test_gag_list_keeps_each_name_once(self):
        for number, name in ((12604, "a"), (12604, "a"), (12604, "b"), (12605, "a")):
            self.client.send(number, Writer().string(name).bytes())
        number, r = self.ask(12606)
        self.assertEqual((number, r.u16(), r.string(), r.remaining()), (12607, 1, "b", 0))

    def test_adding_a_friend_answers_then_pushes_and_delete_removes(self):
        number, r = self.ask(11708, Writer().u32(20001).bytes())
        self.assertEqual((number, r.u8()), (11709, 1))
        number, push = self.client.recv()
        self.assertEqual((number, push.u8(), push.u32(), push.u8()), (11740, 1, 20001, 11))
        _, again = self.ask(11708, Writer().u32(20001).bytes())
        self.assertEqual(again.u8(), 2)
        _, listed = self.ask(11701, Writer().u8(1).bytes())
        self.assertEqual((listed.u8(), listed.u16(), listed.u32()), (1, 1, 20001))
        _, deleted = self.ask(11730, Writer().u8(1).u32(20001).bytes())
        self.assertEqual((deleted.u8(), deleted.u8(), deleted.u32()), (1, 1, 20001))
        _, gone = self.ask(11730, Writer().u8(1).u32(20001).bytes())
        self.assertEqual(gone.u8(), 2)


if __name__ == "__main__":
    unittest.main()
