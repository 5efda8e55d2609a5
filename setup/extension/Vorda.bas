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
REM comes forward with its article.
Sub LookUpInVorda
	If CopyWordAtCursor() Then CallVorda("WordSearch", "1", False)
End Sub

REM «Вставить статью из Vorda»: the dictionary's open article at the cursor.
Sub PasteVordaArticle
	CallVorda("GetArticle", "", True)
	Dim Dispatcher As Object
	Dispatcher = createUnoService("com.sun.star.frame.DispatchHelper")
	Dispatcher.executeDispatch(ThisComponent.getCurrentController().getFrame(), ".uno:Paste", "", 0, Array())
End Sub
