REM Vorda from Writer: the word at the cursor (or the selection) is looked up
REM in the dictionary, which is started when it does not run; its article
REM can come back to the cursor. The dictionary reads the word from the
REM clipboard, as it does for every program that asks it over the session
REM bus (org.quell.Vorda).

Option Explicit

REM Runs gdbus with the arguments of a call to the dictionary's `Member`,
REM waiting for it when `Wait`.
Sub CallVorda(Member As String, Arguments As String, Wait As Boolean)
	Shell("gdbus", 0, "call --session --dest org.quell.Vorda --object-path /VordaDictionary2 " & _
		"--method org.quell.Vorda.IVordaDictionary2." & Member & " " & Arguments, Wait)
End Sub

REM The selection, or else the word at the cursor, selected and copied.
Function CopyWordAtCursor() As Boolean
	Dim Cursor As Object, Word As Object
	Cursor = ThisComponent.getCurrentController().getViewCursor()
	If Cursor.isCollapsed() Then
		Word = Cursor.getText().createTextCursorByRange(Cursor)
		If Not Word.isStartOfWord() Then Word.gotoStartOfWord(False)
		Word.gotoEndOfWord(True)
		If Word.getString() = "" Then
			CopyWordAtCursor = False
			Exit Function
		End If
		ThisComponent.getCurrentController().select(Word)
	End If
	Dim Dispatcher As Object
	Dispatcher = createUnoService("com.sun.star.frame.DispatchHelper")
	Dispatcher.executeDispatch(ThisComponent.getCurrentController().getFrame(), ".uno:Copy", "", 0, Array())
	CopyWordAtCursor = True
End Function

REM «Найти в словаре Vorda»: the word goes to the dictionary, whose window
REM comes forward with its article. vorda-lookup.sh, in the extension's own
REM folder, starts the dictionary when it does not run and waits for it.
Sub LookUpInVorda
	If Not CopyWordAtCursor() Then Exit Sub
	Dim Packages As Object, Script As String
	Packages = GetDefaultContext().getByName( _
		"/singletons/com.sun.star.deployment.PackageInformationProvider")
	Script = ConvertFromURL(Packages.getPackageLocation("org.quell.tarvel")) & "/vorda-lookup.sh"
	Shell("/bin/sh", 0, """" & Script & """", False)
End Sub

REM «Вставить статью из Vorda»: the dictionary's open article at the cursor,
REM as the Unicode text the dictionary puts beside its rich text (which is
REM set in the dictionary's own Greek fonts).
Sub PasteVordaArticle
	CallVorda("GetArticle", "", True)
	Dim Dispatcher As Object
	Dispatcher = createUnoService("com.sun.star.frame.DispatchHelper")
	Dispatcher.executeDispatch(ThisComponent.getCurrentController().getFrame(), ".uno:PasteUnformatted", "", 0, Array())
End Sub

REM «Найти в словаре Vorda» in the context menu of a view (Views.bas adds
REM it to every Writer view).
Function NewContextMenu() As Object
	NewContextMenu = CreateUnoListener("VordaMenu_", "com.sun.star.ui.XContextMenuInterceptor")
End Function

REM The lookup first in the menu, with a line below it.
Function VordaMenu_notifyContextMenuExecute(Event As Object) As Variant
	Dim Menu As Object, Item As Object, Separator As Object
	Menu = Event.ActionTriggerContainer
	Item = Menu.createInstance("com.sun.star.ui.ActionTrigger")
	REM Properties by name: Basic does not see them as members of these objects.
	Item.setPropertyValue("Text", "Найти в словаре Vorda")
	Item.setPropertyValue("CommandURL", _
		"vnd.sun.star.script:TarvelMarks.Vorda.LookUpInVorda?language=Basic&location=application")
	Separator = Menu.createInstance("com.sun.star.ui.ActionTriggerSeparator")
	Separator.setPropertyValue("SeparatorType", com.sun.star.ui.ActionTriggerSeparatorType.LINE)
	Menu.insertByIndex(0, Separator)
	Menu.insertByIndex(0, Item)
	VordaMenu_notifyContextMenuExecute = com.sun.star.ui.ContextMenuInterceptorAction.EXECUTE_MODIFIED
End Function
