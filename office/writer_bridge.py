#!/usr/bin/python3
"""The dictionary's side of the bridge to LibreOffice Writer. Writer with the
extension Tarvel.oxt listens on a local pipe of the user (LibreOffice keeps
its socket in /tmp, readable and writable by the user alone); this script
reaches it through LibreOffice's own Python bridge and

    writer_bridge.py activate        brings the Writer window forward
    writer_bridge.py insert SIZE     pastes the RTF on standard input at the
                                     cursor of the active Writer document in
                                     SIZE points, goes on after it in the
                                     font the cursor had, types one space and
                                     brings the window forward

It exits 0 on success; else 1 with the reason, in Russian, on standard
error. PIPE in the environment QUELL_WRITER_PIPE names another pipe (tests).
"""

import os
import sys
import tempfile

PIPE = os.environ.get("QUELL_WRITER_PIPE", "quell-writer")


class Failure(Exception):
    pass


def connect():
    try:
        import uno
        from com.sun.star.connection import NoConnectException
    except ImportError:
        raise Failure("Не установлен мост Python к LibreOffice (пакет python3-uno)")
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    try:
        return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % PIPE)
    except NoConnectException:
        raise Failure("Не могу найти окно LibreOffice Writer")


def writer_document(context):
    """The active Writer document, or the last one."""
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    current = desktop.getCurrentComponent()
    candidates = [current] if current is not None else []
    enumeration = desktop.getComponents().createEnumeration()
    while enumeration.hasMoreElements():
        candidates.append(enumeration.nextElement())
    for document in candidates:
        if document is not None and document.supportsService(
                "com.sun.star.text.TextDocument"):
            return document
    raise Failure("В LibreOffice нет открытого документа Writer")


def bring_forward(document):
    window = document.getCurrentController().getFrame().getContainerWindow()
    window.setVisible(True)
    window.toFront()
    window.setFocus()


def insert(document, rtf, size):
    import uno

    def prop(name, value):
        p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
        p.Name, p.Value = name, value
        return p

    view = document.getCurrentController().getViewCursor()
    text = view.getText()
    # The selection is replaced, as a paste replaces it; two private-use
    # characters hold the place, so that the inserted text is found between
    # them, whatever paragraphs it brings.
    text.insertString(view, "\ue000\ue001", True)
    height = view.getPropertyValue("CharHeight")
    first = text.createTextCursorByRange(view.getStart())
    first.goRight(1, True)
    last = text.createTextCursorByRange(first.getEnd())
    last.goRight(1, True)
    # Writer's RTF import takes a last paragraph only when it is ended; the
    # break that ends it is taken out again below.
    rtf = rtf.rstrip()
    if rtf.endswith(b"}"):
        rtf = rtf[:-1] + b"\\par}"
    folder = tempfile.mkdtemp(prefix="vorda-writer-")
    path = os.path.join(folder, "insert.rtf")
    try:
        with open(path, "wb") as rtf_file:
            rtf_file.write(rtf)
        at = text.createTextCursorByRange(first.getEnd())
        at.insertDocumentFromURL(uno.systemPathToFileUrl(path),
                                 (prop("FilterName", "Rich Text Format"),))
    finally:
        os.remove(path)
        os.rmdir(folder)
    # The insertion moved the inner ends of the two cursors: each takes its
    # one character again from its outer end.
    first = text.createTextCursorByRange(first.getStart())
    first.goRight(1, True)
    last = text.createTextCursorByRange(last.getEnd())
    last.goLeft(1, True)
    ended = text.createTextCursorByRange(last.getStart())
    ended.goLeft(1, True)
    if ended.getString() in ("\n", "\r\n", "\u2029"):
        ended.setString("")
    inserted = text.createTextCursorByRange(first.getEnd())
    inserted.gotoRange(last.getStart(), True)
    if size > 0:
        inserted.setPropertyValue("CharHeight", float(size))
    first.setString("")
    # Typing goes on after it in the font the cursor had.
    last.setString(" ")
    last.setPropertyValue("CharHeight", height)
    view.gotoRange(last.getEnd(), False)


def main(argv):
    try:
        if len(argv) == 2 and argv[1] == "activate":
            bring_forward(writer_document(connect()))
            return 0
        if len(argv) == 3 and argv[1] == "insert":
            size = int(argv[2])
            rtf = sys.stdin.buffer.read()
            document = writer_document(connect())
            insert(document, rtf, size)
            bring_forward(document)
            return 0
        sys.stderr.write(__doc__)
        return 2
    except Failure as failure:
        sys.stderr.write(str(failure) + "\n")
        return 1
    except Exception as error:  # a bridge or document error, said as it came
        sys.stderr.write("Ошибка LibreOffice Writer: %s\n" % error)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
