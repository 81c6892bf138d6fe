"""The dev server's data folder under faults: damaged files are logged with their path, moved aside
and never overwritten, their accounts refused with a clear reply; ids are never shared; a folder
that cannot be written refuses what needs a write; one dev server per folder."""
import errno
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

from qzdev import handlers, log, store  # noqa: E402
from qzdev.handlers import account, login  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import Client, DevCase, captured_log  # noqa: E402

log.quiet = True
handlers.load_all()

CUT = '{"login": {"has_role": 1, "has_first_gen'


def record_name(name):
    return hashlib.md5(("account:" + name).encode("utf-8")).hexdigest() + ".json"


class DataFolderTest(DevCase):
    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def write(self, text, *parts):
        os.makedirs(os.path.dirname(self.path(*parts)), exist_ok=True)
        with open(self.path(*parts), "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, *parts):
        with open(self.path(*parts), encoding="utf-8") as f:
            return f.read()

    def game_login(self, accid):
        """The 10001 result of the account with a freshly handed-out ticket."""
        client = Client(self.dev.game.port)
        try:
            client.send(10001, Writer().u32(accid).u32(1).string("n").string(account.hand_out_ticket(accid))
                        .string("m").u16(1).bytes())
            number, r = client.recv()
            self.assertEqual(number, 10002)
            return r.u16()
        finally:
            client.close()

    def platform_login(self, uid):
        return self.get("/account/loginmi", uid=uid, sessionid="s", devid="d", version="1")

    def test_a_cut_player_file_is_moved_aside_and_its_account_refused(self):
        self.write(CUT, "acc1500.json")
        with captured_log() as out:
            self.assertEqual(self.game_login(1500), login.LOGIN_REFUSED)
            self.assertEqual(self.game_login(1500), login.LOGIN_REFUSED)   # and again, from the copy aside
        self.assertIn("DAMAGED FILE %s" % self.path("acc1500.json"), out.getvalue())
        self.assertEqual(self.read("acc1500.json.damaged"), CUT)
        self.assertFalse(os.path.exists(self.path("acc1500.json")))
        self.assertIn("account login 1500 refused", out.getvalue())

    def test_a_damaged_account_record_refuses_its_login_and_keeps_its_player(self):
        self.write('{"accid": 1200, "platf', "accounts", record_name("platform:77"))
        self.write('{"login": {"has_role": 1}}', "acc1200.json")
        with captured_log() as out:
            reply = self.platform_login("77")
        self.assertEqual(reply["result"], account.REFUSED)
        self.assertIn("accounts", reply["reason"])
        self.assertIn("DAMAGED FILE %s" % self.path("accounts", record_name("platform:77")), out.getvalue())
        self.assertEqual(self.read("acc1200.json"), '{"login": {"has_role": 1}}')
        self.assertEqual(self.platform_login("77")["result"], account.REFUSED)
        # The id of the damaged record is not handed out again.
        self.assertGreater(self.platform_login("78")["accid"], 1200)

    def test_ids_are_never_shared_whatever_the_counter_says(self):
        cases = [("{", "damaged"), ('{"next": 1000}', "behind"), ('{"next": "x"}', "not a number")]
        for counter, what in cases:
            with self.subTest(what):
                accounts = self.path("accounts")
                for name in os.listdir(accounts) if os.path.isdir(accounts) else []:
                    os.unlink(os.path.join(accounts, name))
                self.write(json.dumps({"accid": 1005, "platform": True}), "accounts", record_name("platform:1"))
                self.write("{}", "acc1007.json")   # a player whose account record is gone
                self.write(counter, "accounts", "_next_id.json")
                with captured_log() as out:
                    first = self.get("/account/guest", macaddr="m", devid="d", version="1")
                    second = self.platform_login("2")
                self.assertEqual(first["result"], 1)
                ids = {json.loads(self.read("accounts", record_name(first["account"])))["accid"], second["accid"]}
                self.assertEqual(ids, {1008, 1009})
                self.assertIn("the next id", out.getvalue())

    def test_first_logins_of_one_user_at_once_get_one_id_and_one_record(self):
        start = threading.Barrier(8)
        answers, records, errors = [], [], []

        def login():
            try:
                start.wait(5)
                reply = self.platform_login("88")
                # The record on disk is whole once an answer is out.
                records.append(json.loads(self.read("accounts", record_name("platform:88"))))
                answers.append(reply)
            except Exception as e:   # noqa: BLE001 - reported below
                errors.append(e)

        # Each write takes a moment, as a loaded disk's would: without one lock around the look-up
        # and the creation, every login finds no record and makes its own.
        save = store.Store.save

        def slow_save(self, *args, **kwargs):
            time.sleep(0.02)
            return save(self, *args, **kwargs)

        with mock.patch.object(store.Store, "save", slow_save):
            threads = [threading.Thread(target=login) for _ in range(8)]
            for t in threads:
                t.start()
            for t in threads:
                t.join(10)
        self.assertEqual(errors, [])
        self.assertEqual(len(answers), 8)
        ids = {a["accid"] for a in answers}
        self.assertEqual(len(ids), 1, ids)
        self.assertEqual({r["accid"] for r in records}, ids)
        names = [n for n in os.listdir(self.path("accounts")) if not n.startswith("_")]
        self.assertEqual(names, [record_name("platform:88")])

    def test_a_stray_temp_file_is_logged_and_left_alone(self):
        self.write("{", "acc1300.json.tmp4242")
        with captured_log() as out:
            kept = store.Store(self.folder)
        self.assertIn("ignoring %s" % self.path("acc1300.json.tmp4242"), out.getvalue())
        self.assertEqual(kept.load("acc1300"), {})
        self.assertEqual(self.game_login(1300), 1)
        self.assertEqual(self.read("acc1300.json.tmp4242"), "{")

    def test_a_folder_that_cannot_be_written_refuses_what_needs_a_write(self):
        self.write("{}", "acc1400.json")
        refused = PermissionError(errno.EACCES, "Permission denied")
        with mock.patch.object(store.tempfile, "mkstemp", side_effect=refused), captured_log() as out:
            guest = self.get("/account/guest", macaddr="m", devid="d", version="1")
            new_platform = self.platform_login("90")
            game = self.game_login(1400)
        self.assertEqual(guest["result"], account.REFUSED)
        self.assertEqual(new_platform["result"], account.REFUSED)
        self.assertEqual(game, login.LOGIN_REFUSED)
        self.assertIn("CANNOT WRITE %s" % self.path("acc1400.json"), out.getvalue())
        self.assertIn("CANNOT WRITE %s" % self.path("accounts", "_next_id.json"), out.getvalue())
        self.assertEqual(sorted(os.listdir(self.path("accounts"))), [])
        self.assertEqual(self.read("acc1400.json"), "{}")


class OneServerPerFolderTest(unittest.TestCase):
    def test_a_second_dev_server_on_the_same_folder_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            held = store.FolderLock(folder)
            try:
                with self.assertRaisesRegex(store.StoreError, "in use by another dev server"):
                    store.FolderLock(folder)
                run = subprocess.run([sys.executable, os.path.join(HERE, "..", "devserver.py"), "--data", folder],
                                     capture_output=True, text=True, timeout=30)
                self.assertEqual(run.returncode, 3)
                self.assertIn("the data folder %s is in use by another dev server" % os.path.abspath(folder),
                              run.stderr)
            finally:
                held.release()
            store.FolderLock(folder).release()


if __name__ == "__main__":
    unittest.main()
