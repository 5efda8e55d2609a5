#!/usr/bin/python3
"""Tarvel.oxt in Writer's window, used with the keyboard as a typist uses it.
Writer runs on a display of its own (Xvfb) with the extension installed into
a throwaway profile; the keys are real key presses (xdotool) of the keys the
shortcuts name, under an English layout, a Russian one with the English one
loaded beside it, and the Russian and the Church-Slavonic layouts alone. A document typed, saved, closed and reopened takes every mark and sign
from its shortcut; Ctrl+Alt+H shows the help; the context menu's
«Найти в словаре Vorda» sends the word at the cursor to the dictionary."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_extension  # noqa: E402
import test_extension  # noqa: E402  (its reading of the Basic source)

def wait_for(condition, what, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("waited in vain for " + what)
        time.sleep(0.05)


class WriterWindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import uno  # noqa: F401  (python3-uno: LibreOffice's own bridge)

        cls.folder = tempfile.mkdtemp(prefix="tarvel-window-")
        oxt, profile, tools, cls.calls = test_extension.prepare_office(cls.folder)
        # A display of the test's own: Xvfb writes its number on a pipe.
        read_end, write_end = os.pipe()
        cls.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24",
             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            cls.display = ":" + display.readline().strip()
        cls.environment = dict(os.environ, HOME=cls.folder, DISPLAY=cls.display,
                               SAL_USE_VCLPLUGIN="gen",
                               PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        subprocess.run(["unopkg", "add", "-s", "-env:UserInstallation=" + profile, oxt],
                       check=True, env=cls.environment, timeout=120)
        cls.pipe = "tarvel_window_%d" % os.getpid()
        cls.office = subprocess.Popen(
            ["dbus-run-session", "--", "soffice", "--norestore", "--nologo", "--nodefault",
             "-env:UserInstallation=" + profile, "--accept=pipe,name=%s;urp;" % cls.pipe],
            env=cls.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.context = test_extension.connect(cls.pipe, cls.office)
        cls.desktop = cls.context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", cls.context)

    @classmethod
    def tearDownClass(cls):
        try:
            # A document left changed would ask whether to save it.
            components = cls.desktop.getComponents().createEnumeration()
            while components.hasMoreElements():
                components.nextElement().close(True)
            cls.desktop.terminate()
        except Exception:  # the bridge goes down as LibreOffice ends
            pass
        for process in (cls.office, cls.xvfb):
            if process is cls.xvfb:
                process.terminate()
            try:
                process.wait(timeout=60)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def x(self, *arguments):
        """Runs an X tool on the test's display; its output."""
        return subprocess.run(arguments, env=self.environment, check=True, capture_output=True,
                              text=True, timeout=60).stdout

    def windows(self, name):
        """The visible windows whose name holds `name` (none: xdotool fails)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               env=self.environment, capture_output=True, text=True, timeout=60)
        return found.stdout.split()

    def press(self, *keys):
        self.x("xdotool", "key", "--delay", "30", *keys)

    def layout(self, layouts):
        self.x("setxkbmap", "-layout", layouts)

    def reopened_document(self, name, text):
        """A document with `text` typed, saved, closed, opened again in a
        window of its own and focused, with the cursor at its end."""
        import uno

        def prop(key, value):
            p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
            p.Name, p.Value = key, value
            return p

        path = os.path.join(self.folder, name)
        document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                                     (prop("Hidden", True),))
        document.getText().setString(text)
        document.storeAsURL(uno.systemPathToFileUrl(path), (prop("FilterName", "writer8"),))
        document.close(True)
        document = self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0,
                                                     ())
        self.addCleanup(document.close, True)
        window = wait_for(lambda: self.windows(name), "the window of " + name)[0]
        self.x("xdotool", "windowfocus", "--sync", window)
        document.getCurrentController().getViewCursor().gotoEnd(False)
        return document

    def keysyms(self):
        """What each key types under the layout in force: keycode -> the
        keysym of its first group and level (xmodmap -pke)."""
        table = {}
        for line in self.x("xmodmap", "-pke").splitlines():
            code, _, keysyms = line.partition("=")
            if keysyms.split():
                table[int(code.split()[1])] = keysyms.split()[0]
        return table

    def test_every_shortcut_types_its_mark_in_a_reopened_document_under_every_layout(self):
        texts = test_extension.inserted_texts(make_extension.marks_source())
        rows = [(keys, macro) for keys, macro, _ in make_extension.shortcuts()
                if macro in texts]
        self.assertEqual(len(rows), len(texts))
        # The keys the shortcuts name, found where the English layout has
        # their letters; under another layout the same keys are pressed.
        self.layout("us")
        english = {keysym: code for code, keysym in self.keysyms().items()}
        for layouts in ("us", "ru,us", "ru", "ru(chu)"):  # the first is the active one
            with self.subTest(layouts=layouts):
                self.layout(layouts)
                typed = self.keysyms()
                document = self.reopened_document(
                    "psalm-%s.odt" % "".join(c for c in layouts if c.isalpha()), "Бг")
                expected = "Бг"
                for keys, macro in rows:
                    parts = keys.lower().split("+")
                    parts[-1] = typed[english[parts[-1]]]
                    self.press("+".join(parts))
                    expected += texts[macro]
                    wait_for(lambda: document.getText().getString() == expected,
                             "%s (%s) under %s: %r" % (macro, keys, layouts, expected),
                             seconds=10)
        self.layout("us")

    def test_ctrl_alt_h_shows_the_help(self):
        self.layout("us")
        document = self.reopened_document("help.odt", "")
        self.press("ctrl+alt+h")
        title = "Церковнославянский набор Tarvel"
        box = wait_for(lambda: self.windows(title), "the help")
        self.x("xdotool", "windowfocus", "--sync", box[0])
        self.press("Return")
        wait_for(lambda: not self.windows(title), "the help to close")

    def test_the_context_menu_looks_the_word_at_the_cursor_up_in_vorda(self):
        self.layout("us")
        if os.path.exists(self.calls):
            os.remove(self.calls)
        document = self.reopened_document("lookup.odt", "Слово λόγος здесь")
        view = document.getCurrentController().getViewCursor()
        view.gotoStart(False)
        view.goRight(8, False)  # inside λόγος
        # The context menu at the cursor; its first entry is the lookup.
        self.press("shift+F10")
        self.press("Down", "Return")
        calls = wait_for(lambda: len(self.read_calls().splitlines()) >= 2 and self.read_calls(),
                         "the calls to the dictionary")
        self.assertEqual(calls.splitlines(), [test_extension.RUNNING_CALL,
                                              test_extension.VORDA_CALL + "WordSearch 1"])
        self.assertEqual(document.getCurrentController().getSelection().getByIndex(0)
                         .getString(), "λόγος")

    def read_calls(self):
        if not os.path.exists(self.calls):
            return ""
        with open(self.calls) as calls:
            return calls.read()


if __name__ == "__main__":
    test_extension.main(__file__)
