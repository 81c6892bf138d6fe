#!/usr/bin/env python3
"""The handler-owner check (fuzz-coverage.py) on small trees: an owner without a target fails it."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz-coverage.py")

OWNER_H = "class {name} : public {base} {{\npublic:\n    void onServerMsgRecv(engine::Node*, void*);\n}};\n"
OWNER_CPP = '#include "{name}.h"\nvoid {name}::listen() {{ {how}(10001, nullptr, this); }}\n'
PLAIN_H = "class {name} : public {base} {{\n}};\n"


class Tree:
    """A Classes/, fuzz/ and rows folder in a temp folder."""

    def __init__(self, root):
        self.root = root
        for d in ("Classes/Game/UI", "fuzz", "rows"):
            os.makedirs(os.path.join(root, d))
        self.write("fuzz/screens_all.cpp", 'QZ_SCREEN_FAMILY("RowsUI.cpp")\n')
        self.write("rows/RowsUI.cpp", 'QZ_SCREEN_ROWS(ui) = {\n    {"QZ_LayerKnown", "", nullptr, ""},\n};\n')
        self.owner("QZ_LayerKnown")

    def write(self, name, text):
        with open(os.path.join(self.root, name), "w") as f:
            f.write(text)

    def owner(self, name, base="QZ_LayerWindow", how="SocketManager::getInstance()->registerResponseObject"):
        self.write(f"Classes/Game/UI/{name}.h", OWNER_H.format(name=name, base=base))
        self.write(f"Classes/Game/UI/{name}.cpp", OWNER_CPP.format(name=name, how=how))

    def plain(self, name, base):
        self.write(f"Classes/Game/UI/{name}.h", PLAIN_H.format(name=name, base=base))

    def check(self):
        r = subprocess.run([sys.executable, SCRIPT, "--classes", os.path.join(self.root, "Classes"),
                            "--fuzz", os.path.join(self.root, "fuzz"), "--rows", os.path.join(self.root, "rows")],
                           capture_output=True, text=True)
        return r.returncode, r.stdout.split()


class FuzzCoverageTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.tree = Tree(self._dir.name)

    def tearDown(self):
        self._dir.cleanup()

    def test_owners_reached_by_a_row_pass(self):
        self.assertEqual(self.tree.check(), (0, []))

    def test_an_owner_added_without_a_target_fails_with_its_name(self):
        self.tree.owner("QZ_LayerNew")
        self.tree.owner("QZ_NodeListens", how="QZ_Replies::registerAll")
        self.tree.owner("QZ_LayerWired", how="CampaignWire::listen")
        self.assertEqual(self.tree.check(), (1, ["QZ_LayerNew", "QZ_LayerWired", "QZ_NodeListens"]))

    def test_a_target_that_names_the_owner_reaches_it_and_a_comment_does_not(self):
        self.tree.owner("QZ_LayerNew")
        self.tree.write("fuzz/new_replies.cpp", "// QZ_LayerNew is fuzzed elsewhere\n")
        self.assertEqual(self.tree.check(), (1, ["QZ_LayerNew"]))
        self.tree.write("fuzz/new_replies.cpp", "auto* s = QZ_LayerNew::create();\n")
        self.assertEqual(self.tree.check(), (0, []))

    def test_a_base_is_reached_through_a_reached_subclass(self):
        self.tree.owner("QZ_LayerListBase")
        self.tree.plain("QZ_LayerKnownList", "QZ_LayerListBase")
        self.assertEqual(self.tree.check(), (1, ["QZ_LayerListBase"]))
        self.tree.write("rows/RowsUI.cpp", 'QZ_SCREEN_ROWS(ui) = {\n    {"QZ_LayerKnown", "", nullptr, ""},\n'
                        '    {"QZ_LayerKnownList", "", nullptr, ""},\n};\n')
        self.assertEqual(self.tree.check(), (0, []))

    def test_an_omission_of_the_table_reaches_nothing(self):
        self.tree.owner("QZ_LayerNew")
        self.tree.write("rows/RowsUI.cpp", 'QZ_SCREEN_ROWS(ui) = {\n    {"QZ_LayerKnown", "", nullptr, ""},\n};\n'
                        'QZ_SCREEN_OMISSIONS(ui) = {\n    {"QZ_LayerNew", "opened by another screen"},\n};\n')
        self.assertEqual(self.tree.check(), (1, ["QZ_LayerNew"]))

    def test_the_rows_of_a_file_in_no_family_reach_nothing(self):
        self.tree.owner("QZ_LayerNew")
        self.tree.write("rows/RowsNew.cpp", 'QZ_SCREEN_ROWS(n) = {\n    {"QZ_LayerNew", "", nullptr, ""},\n};\n')
        code, out = self.tree.check()
        self.assertEqual(code, 2)
        self.assertIn("RowsNew.cpp:", out)


if __name__ == "__main__":
    unittest.main()
