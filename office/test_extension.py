#!/usr/bin/python3
"""Tarvel.oxt as LibreOffice takes it. Its parts parse and agree with the
table of shortcuts: every command has a menu item, a toolbar button, a
shortcut of Writer's and a macro of the module. Installed with unopkg into a
throwaway profile, a headless Writer (on a private session bus, reached by a
local pipe) runs its commands in a new document, in the same document saved
and reopened, and finds its shortcuts; the saved document holds no macros."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_extension  # noqa: E402

OOR = "{http://openoffice.org/2001/registry}"
FONT = os.path.join(HERE, "..", "setup", "Tarvel.ttf")


def connect(pipe, office):
    """The component context of the LibreOffice `office` that accepts on
    `pipe`, once it does."""
    import uno
    from com.sun.star.connection import NoConnectException

    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 90
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if time.monotonic() > deadline or office.poll() is not None:
                raise
            time.sleep(0.2)  # LibreOffice is still starting


def prepare_office(folder):
    """In `folder`: the extension, a profile to install it into and a gdbus
    that notes the calls to the dictionary instead of making them. Answers
    (the extension, the profile's URL, the folder of the gdbus, the file of
    its calls)."""
    oxt = os.path.join(folder, "Tarvel.oxt")
    make_extension.write(oxt)
    tools = os.path.join(folder, "bin")
    os.mkdir(tools)
    calls = os.path.join(folder, "gdbus-calls")
    write_gdbus(tools, calls, ["(true,)"], ["(1,)"])
    return oxt, "file://" + os.path.join(folder, "profile"), tools, calls


def write_gdbus(tools, calls, running, answers):
    """A gdbus in `tools` that notes each call in `calls` and answers
    whether the dictionary runs with `running`, and its lookups with
    `answers`, each list in turn (its last answer again and again)."""

    def answer_in_turn(counter, replies):
        return """n=$(cat %(counter)s 2>/dev/null || echo 0); echo $((n + 1)) > %(counter)s
    set -- %(replies)s
    while [ "$n" -gt 0 ] && [ $# -gt 1 ]; do shift; n=$((n - 1)); done
    echo "$1" ;;""" % {"counter": counter, "replies": " ".join("'%s'" % r for r in replies)}

    script = """#!/bin/sh
echo "$@" >> %s
case "$*" in
*NameHasOwner*) %s
*WordSearch*) %s
esac
""" % (calls, answer_in_turn(calls + ".running", running),
       answer_in_turn(calls + ".count", answers))
    with open(os.path.join(tools, "gdbus"), "w") as gdbus:
        gdbus.write(script)
    os.chmod(os.path.join(tools, "gdbus"), 0o755)


# The calls the Writer side makes of the dictionary over the session bus.
RUNNING_CALL = ("call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus"
                " --method org.freedesktop.DBus.NameHasOwner org.quell.Vorda")
VORDA_CALL = ("call --session --dest org.quell.Vorda --object-path /VordaDictionary2 "
              "--method org.quell.Vorda.IVordaDictionary2.")


def inserted_texts(source):
    """What each Insert... macro of the Basic source puts in: macro -> text,
    its Chr(&H...&) UTF-16 units joined and decoded."""
    texts = {}
    for macro, arguments in re.findall(r"^Sub (Insert\w+) : InsertAtCursor\((.*)\) : End Sub$",
                                       source, re.M):
        units = [int(unit, 16) for unit in re.findall(r"Chr\(&H([0-9A-F]+)&\)", arguments)]
        texts[macro] = struct.pack("<%dH" % len(units), *units).decode("utf-16-le")
    return texts


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.folder.name, "Tarvel.oxt")
        make_extension.write(cls.path)
        cls.package = zipfile.ZipFile(cls.path)

    @classmethod
    def tearDownClass(cls):
        cls.package.close()
        cls.folder.cleanup()

    def test_the_same_bytes_at_every_run(self):
        again = os.path.join(self.folder.name, "again.oxt")
        make_extension.write(again)
        with open(again, "rb") as second, open(self.path, "rb") as first:
            self.assertEqual(second.read(), first.read())

    def test_every_part_parses_and_the_manifest_names_the_library_and_the_data(self):
        for name in self.package.namelist():
            if not name.endswith(".sh"):
                ET.fromstring(self.package.read(name))
        manifest = self.package.read("META-INF/manifest.xml").decode()
        for entry in ("TarvelMarks/", "Addons.xcu", "Accelerators.xcu", "Setup.xcu"):
            self.assertIn('full-path="%s"' % entry, manifest)

    def test_every_command_has_its_menu_item_button_shortcut_and_macro(self):
        addons = self.package.read("Addons.xcu").decode()
        accelerators = ET.fromstring(self.package.read("Accelerators.xcu"))
        keys = {node.get(OOR + "name"): node.find(".//value").text
                for node in accelerators.iter("node") if node.find("prop") is not None}
        rows = make_extension.commands()
        self.assertEqual(len(rows), len(make_extension.shortcuts()) + 2)
        self.assertEqual(len(keys), len(rows))  # no two commands on one key
        for shortcut, module, macro, _ in rows:
            url = make_extension.command_url(macro, module)
            self.assertEqual(addons.count(">%s<" % url.replace("&", "&amp;")), 2, macro)
            self.assertEqual(keys[make_extension.accelerator_key(shortcut)], url)
            code = self.package.read("TarvelMarks/%s.xba" % module).decode()
            self.assertIn("Sub %s" % macro, code)
        self.assertEqual(make_extension.accelerator_key("Ctrl+Alt+Shift+D"), "D_SHIFT_MOD1_MOD2")
        self.assertEqual(make_extension.accelerator_key("Ctrl+Alt+1"), "1_MOD1_MOD2")


    def test_the_macros_insert_what_the_help_says_and_tarvel_has(self):
        from fontTools.ttLib import TTFont
        cmap = TTFont(FONT).getBestCmap()
        texts = inserted_texts(make_extension.marks_source())
        rows = [(macro, what) for _, macro, what in make_extension.shortcuts()
                if macro.startswith("Insert")]
        self.assertEqual({macro for macro, _ in rows}, set(texts))
        for macro, what in rows:
            text = texts[macro]
            self.assertTrue(text, macro)
            # The help names the code points in order; "прежде" the older one.
            named = re.findall(r"U\+([0-9A-F]{4,5})", what.split("прежде")[0])
            self.assertEqual(["%04X" % ord(c) for c in text], named, macro)
            for character in text:
                self.assertIn(ord(character), cmap, (macro, "U+%04X" % ord(character)))
        # The Typikon signs that Unicode has go in at its code points.
        self.assertEqual([texts[m] for m in ("InsertGreatFeast", "InsertVigil",
                                             "InsertPolyeleos", "InsertDoxology")],
                         [chr(c) for c in range(0x1F540, 0x1F544)])

    def test_the_help_lists_every_shortcut_once_and_what_the_signs_take_from_writer(self):
        source = make_extension.marks_source()
        keys = [keys for keys, _, _, _ in make_extension.commands()]
        self.assertEqual(len(keys), len(set(keys)))
        for key in keys:
            self.assertEqual(source.count('"%s — ' % key), 1, key)
        self.assertIn("боковой панели", source)
        self.assertIn("ru(chu)", source)
        # Every Sub and Function opened on a line of its own is closed.
        for module in (source, make_extension.read("Vorda.bas"), make_extension.keys_source(),
                       make_extension.read("Views.bas")):
            lines = module.splitlines()
            for kind in ("Sub", "Function"):
                opened = [line for line in lines
                          if re.match(r"\s*%s\s" % kind, line) and "End " + kind not in line]
                closed = [line for line in lines if line.strip() == "End " + kind]
                self.assertEqual(len(opened), len(closed), kind)

    def test_every_view_is_given_the_context_menu_and_the_key_handler(self):
        events = ET.fromstring(self.package.read("Events.xcu"))
        bound = events.find(".//node[@%sname='OnViewCreated']//value" % OOR).text
        self.assertEqual(bound, make_extension.command_url(make_extension.VIEW_MACRO,
                                                           make_extension.VIEWS_MODULE))
        views = self.package.read("TarvelMarks/Views.xba").decode()
        self.assertIn("Sub %s(" % make_extension.VIEW_MACRO, views)
        self.assertIn("NewContextMenu()", views)
        self.assertIn("NewKeyHandler()", views)
        code = make_extension.read("Vorda.bas")
        entry = make_extension.command_url("LookUpInVorda", make_extension.VORDA_MODULE)
        self.assertIn('"%s")' % entry, code)

    def test_the_russian_letters_lead_back_to_their_keys_and_every_shortcut(self):
        keys = dict(make_extension.cyrillic_keys())
        # Under ru and ru(chu), a letter and its capital; a letter on two
        # keys counts for the first; digits are left to Writer.
        for letter, key in (("е", "T"), ("Е", "T"), ("в", "D"), ("р", "H"), ("л", "K"),
                            ("ꙋ", "E"), ("у", "E"), ("ѧ", "Z"), ("ѡ", "1"), ("ѵ", "6"),
                            ("Ѡ", "1")):
            self.assertEqual(keys.get(letter), key, letter)
        self.assertNotIn("1", keys)
        source = make_extension.keys_source()
        for shortcut, module, macro, _ in make_extension.commands():
            self.assertEqual(source.count('Case "%s" : ShortcutCommand = "%s"'
                                          % (shortcut, make_extension.command_url(macro, module))),
                             1, shortcut)
        # Every key a shortcut names is reached from some Russian letter.
        named = {shortcut.split("+")[-1] for shortcut, _, _, _ in make_extension.commands()}
        self.assertLessEqual(named, set(keys.values()))


class LookupScriptTest(unittest.TestCase):
    """vorda-lookup.sh, which «Найти в словаре Vorda» runs, with stand-ins
    for gdbus and the dictionary."""

    def run_script(self, running, answers, vorda=True):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        tools = os.path.join(folder, "bin")
        os.mkdir(tools)
        calls = os.path.join(folder, "calls")
        write_gdbus(tools, calls, running, answers)
        started = os.path.join(folder, "started")
        if vorda:
            with open(os.path.join(tools, "vorda"), "w") as program:
                program.write("#!/bin/sh\necho \"$@\" >> %s\n" % started)
            os.chmod(os.path.join(tools, "vorda"), 0o755)
        done = subprocess.run(
            ["/bin/sh", os.path.join(HERE, "vorda-lookup.sh")], capture_output=True, text=True,
            timeout=60, env=dict(os.environ, PATH=tools + ":/usr/bin:/bin",
                                 XDG_DATA_HOME=os.path.join(folder, "data")))
        with open(calls) as lines:
            made = lines.read().splitlines()
        if not vorda or "(false,)" not in running[0]:
            # Nothing was started in the background: what is there is all.
            return done, made, (["started"] if os.path.exists(started) else None)
        # The dictionary goes on by itself after the script: its note may
        # come a moment later.
        deadline = time.monotonic() + 30
        while not os.path.exists(started) and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(started) as lines:
            return done, made, lines.read().splitlines()

    def test_a_running_dictionary_is_asked_once_and_not_started(self):
        done, calls, starts = self.run_script(["(true,)"], ["(-1,)"])
        self.assertEqual((done.returncode, calls, starts),
                         (0, [RUNNING_CALL, VORDA_CALL + "WordSearch 1"], None))

    def test_a_dictionary_that_does_not_run_is_started_as_a_program_and_asked_until_loaded(self):
        # It takes its name on the bus a moment later, and loads a moment
        # after that; meanwhile it is not asked, lest the bus start another.
        done, calls, starts = self.run_script(["(false,)", "(false,)", "(true,)"],
                                              ["(-1,)", "(2,)"])
        # Started once, with no arguments (not -automation): the reader's
        # own program.
        self.assertEqual((done.returncode, starts), (0, [""]))
        ask = VORDA_CALL + "WordSearch 1"
        self.assertEqual(calls, [RUNNING_CALL, RUNNING_CALL, RUNNING_CALL, ask, RUNNING_CALL, ask])

    def test_no_dictionary_to_start_is_a_failure_that_says_so(self):
        done, calls, starts = self.run_script(["(false,)"], ["(1,)"], vorda=False)
        self.assertEqual((done.returncode, done.stderr, calls, starts),
                         (1, "vorda-lookup: Vorda is not installed\n", [RUNNING_CALL], None))


class WriterTest(unittest.TestCase):
    """The extension in a headless Writer."""

    @classmethod
    def setUpClass(cls):
        import uno  # noqa: F401  (python3-uno: LibreOffice's own bridge)

        cls.folder = tempfile.mkdtemp(prefix="tarvel-oxt-")
        cls.oxt, profile, tools, cls.calls = prepare_office(cls.folder)
        environment = dict(os.environ, HOME=cls.folder,
                           PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        subprocess.run(["unopkg", "add", "-s", "-env:UserInstallation=" + profile, cls.oxt],
                       check=True, env=environment, timeout=120)
        cls.pipe = "tarvel_test_%d" % os.getpid()
        cls.office = subprocess.Popen(
            ["dbus-run-session", "--", "soffice", "--headless", "--norestore", "--nologo",
             "--nodefault", "-env:UserInstallation=" + profile,
             "--accept=pipe,name=%s;urp;" % cls.pipe],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.context = connect(cls.pipe, cls.office)
        manager = cls.context.ServiceManager
        cls.desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", cls.context)
        cls.dispatcher = manager.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", cls.context)
        # LibreOffice ends with its last document: one stays open throughout.
        cls.keeper = cls.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())

    @classmethod
    def tearDownClass(cls):
        try:
            cls.desktop.terminate()
        except Exception:  # the bridge goes down as LibreOffice ends
            pass
        try:
            cls.office.wait(timeout=60)
        except subprocess.TimeoutExpired:
            cls.office.kill()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def run_command(self, document, macro, module=make_extension.MODULE):
        frame = document.getCurrentController().getFrame()
        self.dispatcher.executeDispatch(frame, make_extension.command_url(macro, module), "", 0,
                                        ())

    def type_at_end(self, document, text):
        cursor = document.getCurrentController().getViewCursor()
        cursor.gotoEnd(False)
        cursor.getText().insertString(cursor, text, False)

    def test_commands_insert_their_marks_in_a_new_and_in_a_reopened_document(self):
        import uno

        def prop(name, value):
            p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
            p.Name, p.Value = name, value
            return p

        document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        self.type_at_end(document, "Бг")
        self.run_command(document, "InsertTitlo")
        self.assertEqual(document.getText().getString(), "Бг\u0483")
        saved = os.path.join(self.folder, "psalm.odt")
        document.storeAsURL(uno.systemPathToFileUrl(saved), (prop("FilterName", "writer8"),))
        document.close(True)

        document = self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(saved), "_blank", 0,
                                                     ())
        for macro, text in (("InsertPokrytie", "\u0487"), ("InsertIso", "\u0486\u0301"),
                            ("InsertDobroTitlo", "\u2DE3"),
                            ("InsertGreatFeast", "\U0001F540")):
            before = document.getText().getString()
            self.type_at_end(document, "а")
            self.run_command(document, macro)
            self.assertEqual(document.getText().getString(), before + "а" + text, macro)
        # The sign is red in the template's style, which a document not made
        # from the template is given; what is typed next is not.
        self.type_at_end(document, "б")
        sign = document.getText().createTextCursor()
        sign.gotoEnd(False)
        sign.goLeft(1, True)
        self.assertEqual((sign.getString(), sign.CharStyleName), ("б", ""))
        sign.collapseToStart()
        sign.goLeft(1, True)  # the sign is one character of two UTF-16 units
        self.assertEqual((sign.getString(), sign.CharStyleName), ("\U0001F540", "Киноварь"))
        sign.collapseToStart()
        sign.goLeft(1, True)
        self.assertEqual((sign.getString(), sign.CharStyleName), ("а", ""))
        self.assertEqual(document.getStyleFamilies().getByName("CharacterStyles")
                         .getByName("Киноварь").CharColor, 0xC00000)
        document.close(True)
        with zipfile.ZipFile(saved) as package:
            self.assertFalse([n for n in package.namelist() if n.startswith("Basic")])

    def test_the_dictionarys_bridge_inserts_rich_text_at_the_cursor(self):
        bridge = os.path.join(HERE, "writer_bridge.py")
        document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        self.type_at_end(document, "См. ")
        rtf = (b"{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 "
               b"\\b \\u955?\\u972?\\u947?\\u959?\\u962?\\b0 , \\u1089?\\u1083?"
               b"\\u1086?\\u1074?\\u1086?}")
        environment = dict(os.environ, QUELL_WRITER_PIPE=self.pipe)
        done = subprocess.run([sys.executable, "-B", bridge, "insert", "18"], input=rtf,
                              env=environment, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertEqual(document.getText().getString(), "См. λόγος, слово ")
        # The article in its size, what follows in the cursor's.
        cursor = document.getText().createTextCursor()
        cursor.gotoStart(False)
        cursor.goRight(4, False)
        cursor.goRight(1, True)
        self.assertEqual(cursor.getString(), "λ")
        self.assertEqual(cursor.getPropertyValue("CharHeight"), 18.0)
        view = document.getCurrentController().getViewCursor()
        self.assertTrue(document.getText().compareRegionEnds(view, cursor.getText().getEnd()) == 0)
        done = subprocess.run([sys.executable, "-B", bridge, "activate"], env=environment,
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        document.close(True)
        # Writer waits on the bridge's own pipe too, from its start.
        own = dict(os.environ)
        own.pop("QUELL_WRITER_PIPE", None)
        done = subprocess.run([sys.executable, "-B", bridge, "activate"], env=own,
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        # Nobody listens on another pipe: the reader is told so.
        done = subprocess.run([sys.executable, "-B", bridge, "activate"],
                              env=dict(os.environ, QUELL_WRITER_PIPE="tarvel_none"),
                              capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, "Не могу найти окно LibreOffice Writer\n"))

    def clipboard_text(self):
        clipboard = self.context.ServiceManager.createInstanceWithContext(
            "com.sun.star.datatransfer.clipboard.SystemClipboard", self.context)
        contents = clipboard.getContents()
        for flavor in contents.getTransferDataFlavors():
            if flavor.MimeType.startswith("text/plain;charset=utf-16"):
                return contents.getTransferData(flavor)
        return None

    def vorda_calls(self, count):
        """The first `count` calls to the dictionary, once they are made."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(self.calls):
                with open(self.calls) as calls:
                    lines = calls.read().splitlines()
                if len(lines) >= count:
                    return lines[:count]
            time.sleep(0.1)  # Shell starts gdbus without waiting for it
        self.fail("the dictionary was not called")

    def test_the_word_at_the_cursor_is_looked_up_in_vorda_and_its_article_pasted(self):
        for stale in (self.calls, self.calls + ".count", self.calls + ".running"):
            if os.path.exists(stale):
                os.remove(stale)
        document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        self.type_at_end(document, "Слово λόγος здесь")
        view = document.getCurrentController().getViewCursor()
        view.gotoStart(False)
        view.goRight(8, False)  # inside λόγος
        self.run_command(document, "LookUpInVorda", make_extension.VORDA_MODULE)
        self.assertEqual(self.vorda_calls(2), [RUNNING_CALL, VORDA_CALL + "WordSearch 1"])
        self.assertEqual(self.clipboard_text(), "λόγος")
        # What the dictionary put on the clipboard comes in at the cursor.
        self.type_at_end(document, " ")
        self.run_command(document, "PasteVordaArticle", make_extension.VORDA_MODULE)
        self.assertEqual(self.vorda_calls(3)[2].rstrip(), VORDA_CALL + "GetArticle")
        # As Unicode text: the dictionary's rich text is set in its own fonts.
        self.assertEqual(document.getText().getString(), "Слово λόγος здесь λόγος")
        document.close(True)

    def test_writers_shortcuts_call_the_commands(self):
        supplier = self.context.ServiceManager.createInstanceWithContext(
            "com.sun.star.ui.ModuleUIConfigurationManagerSupplier", self.context)
        keys = supplier.getUIConfigurationManager(
            "com.sun.star.text.TextDocument").getShortCutManager()
        for shortcut, module, macro, _ in make_extension.commands():
            self.assertEqual(keys.getCommandByKeyEvent(self.key_event(shortcut)),
                             make_extension.command_url(macro, module), shortcut)

    @staticmethod
    def key_event(shortcut):
        """The key event of "Ctrl+Alt+Shift+D" as Writer receives it."""
        import uno

        parts = shortcut.split("+")
        event = uno.createUnoStruct("com.sun.star.awt.KeyEvent")
        key = parts[-1].upper()
        event.KeyCode = uno.getConstantByName(
            "com.sun.star.awt.Key." + ("NUM" + key if key.isdigit() else key))
        modifiers = {"Shift": "SHIFT", "Ctrl": "MOD1", "Alt": "MOD2"}
        for part in parts[:-1]:
            event.Modifiers |= uno.getConstantByName(
                "com.sun.star.awt.KeyModifier." + modifiers[part])
        return event


def main(script):
    """Runs the tests of `script`; as nobody when started as root, since
    unopkg and soffice refuse root's own profile and the test's client of
    the pipe must be Writer's user (pipes are per user)."""
    if os.geteuid() == 0:
        os.execvp("runuser", ["runuser", "-u", "nobody", "--", "env",
                              "PYTHONDONTWRITEBYTECODE=1", "HOME=/tmp",
                              sys.executable, os.path.abspath(script)] + sys.argv[1:])
    unittest.main(module="__main__")


if __name__ == "__main__":
    main(__file__)
