REM What the extension adds to every view of a Writer document: the lookup
REM in its context menu (Vorda.bas) and the shortcuts under a Cyrillic
REM keyboard layout alone (Keys.bas). The application's event OnViewCreated
REM runs AttachToView for each new view.

Option Explicit

Sub AttachToView(Optional Event As Object)
	REM A view that cannot take them goes on without them, silently.
	On Error GoTo Done
	If IsMissing(Event) Then Exit Sub
	Dim Document As Object, Controller As Object
	Document = Event.Source
	If IsNull(Document) Then Exit Sub
	If Not Document.supportsService("com.sun.star.text.TextDocument") Then Exit Sub
	Controller = Event.ViewController
	If IsNull(Controller) Then Controller = Document.getCurrentController()
	Controller.registerContextMenuInterceptor(NewContextMenu())
	Controller.addKeyHandler(NewKeyHandler())
Done:
End Sub
