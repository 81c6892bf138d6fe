"""The invitation answers of the dev server, played through a real connection to it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402
from qzdev.handlers.invite import code_of  # noqa: E402
from qzdev.wire import Writer  # noqa: E402


class InviteTest(ServerCase):
    def ask(self, message, body=b""):
        self.client.send(message, body)
        return self.client.recv()

    def test_codes_are_six_base_36_digits_lowest_first(self):
        self.assertEqual([code_of(i) for i in (0, 35, 36, 1000, 4294967295)],
                         ["0zzzzz", "zzzzzz", "01zzzz", "srzzzz", "3z141z"])

    def test_a_known_code_is_taken_once_and_the_info_keeps_it(self):
        _, unknown = self.ask(11820, Writer().string("nobody").bytes())
        self.assertEqual(unknown.u8(), 2)
        _, own = self.ask(11820, Writer().string(code_of(10001)).bytes())
        self.assertEqual(own.u8(), 3)
        number, taken = self.ask(11820, Writer().string(code_of(20001)).bytes())
        self.assertEqual((number, taken.u8(), taken.string()), (11821, 1, "Zhao Yun"))
        _, again = self.ask(11820, Writer().string(code_of(20002)).bytes())
        self.assertEqual(again.u8(), 4)
        number, info = self.ask(11801)
        self.assertEqual((number, info.u8(), info.u8(), info.u16(), info.string()), (11802, 0, 1, 2, "Zhao Yun"))

    def test_the_invitee_list(self):
        number, r = self.ask(11830)
        self.assertEqual((number, r.u16()), (11831, 2))
        self.assertEqual((r.u32(), r.u8(), r.u8(), r.u8(), r.string(), r.u8()), (30001, 1, 12, 3, "Xu Shu", 1))


if __name__ == "__main__":
    unittest.main()
