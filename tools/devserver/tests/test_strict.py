"""The game server as a strict peer: check values checked as the client computes them, frames it
cannot take skipped or (when they cannot be skipped) the connection closed, all logged."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.checkvalue import CheckValues  # noqa: E402
from qzdev.handlers import login  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import Client, ServerCase, captured_log  # noqa: E402

log.quiet = True
handlers.load_all()

ROLE_INFO = 10101


class CheckValueTest(unittest.TestCase):
    def test_the_generator_follows_the_signed_remainder(self):
        cases = [((2, 3, 5, 11), [0, 5, 9, 10]),            # x, a, b, m
                 ((65535, 65535, 0, 7), [65533]),           # a*x+b negative: remainder -3
                 ((0, 0, 0, 1), [0, 0, 0])]                 # unseeded
        for (x, a, b, m), values in cases:
            c = CheckValues()
            c.seed(x, a, b, m)
            self.assertEqual([c.next()[0] for _ in values], values, (x, a, b, m))

    def test_the_default_seeds_take_the_negative_step_on_the_first_request(self):
        seeds = dict(login.SEEDS)
        c = CheckValues()
        c.seed(seeds["x"], seeds["a"], seeds["b"], seeds["m"])
        self.assertTrue(c.next()[1])
        for _ in range(100):    # the road sends about a hundred requests
            c.next()
        self.assertGreater(c.negative_steps, 10)


class StrictPeerTest(ServerCase):
    def seed(self):
        self.client.send(12301, Writer().string("1.0.5").bytes())
        self.assertEqual(self.client.recv()[0], 12302)

    def heartbeat(self):
        self.client.send(10013)
        self.assertEqual(self.client.recv()[0], 10014)

    def role_info(self, check=None):
        self.client.send(ROLE_INFO, check=check)

    def test_right_check_values_are_answered_through_heartbeats(self):
        with captured_log() as out:
            self.seed()
            for _ in range(3):
                self.role_info()
                self.assertEqual(self.client.recv()[0], 10102)
                self.heartbeat()
        self.assertIn("came through a negative a*x+b", out.getvalue())
        self.assertNotIn("closing", out.getvalue())

    def test_a_wrong_check_value_is_logged_with_both_values_and_closes(self):
        def first_after_seeding():
            self.seed()
            return self.client.checks.next()[0] ^ 1

        def after_a_heartbeat():
            self.seed()
            self.role_info()
            self.client.recv()
            self.heartbeat()
            self.client.checks.next()   # as if the heartbeat had advanced the generator
            return self.client.checks.next()[0]

        def unseeded():
            return 5

        for setup in (first_after_seeding, after_a_heartbeat, unseeded):
            with self.subTest(setup.__name__):
                self.client.close()
                self.client = Client(self.server.port)
                with captured_log() as out:
                    wrong = setup()
                    self.role_info(check=wrong)
                    self.assertTrue(self.client.closed_by_server())
                self.assertRegex(out.getvalue(), r"closing the connection: request 10101 carries check value %d, "
                                                 r"expected \d+ \((un)?seeded" % wrong)

    def test_frames_it_cannot_take(self):
        cases = [  # raw bytes, what the log says, whether the connection stays
            (struct.pack(">HBHH", 7, 1, ROLE_INFO, 0), "request 10101 has flag 1", True),
            (struct.pack(">HBH", 5, 0, ROLE_INFO), "frame of 5 bytes is shorter than the request header", True),
            (b"\x00\x01", "frame length 1 is shorter than the length field itself", False),
            (b"\x00\x00", "frame length 0 is shorter than the length field itself", False),
        ]
        for raw, line, kept in cases:
            with self.subTest(line):
                self.client.close()
                self.client = Client(self.server.port)
                with captured_log() as out:
                    self.client.sock.sendall(raw)
                    if kept:
                        self.heartbeat()
                        self.role_info()    # the skipped frame did not advance the check values
                        self.assertEqual(self.client.recv()[0], 10102)
                    else:
                        self.assertTrue(self.client.closed_by_server())
                self.assertIn(line, out.getvalue())


if __name__ == "__main__":
    unittest.main()
