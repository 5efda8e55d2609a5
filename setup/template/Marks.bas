REM The Church-Slavonic marks and the service-rank signs of the Typikon,
REM inserted at the cursor of the document. Each Insert... macro has its
REM keyboard shortcut in the template (ShowHelp lists them).

Option Explicit

REM Inserts `Text` at the view cursor, replacing a selection; with `Rubric`
REM the inserted text gets the character style "Киноварь" (red).
Sub InsertAtCursor(Text As String, Optional Rubric As Boolean)
	Dim Cursor As Object, Inserted As Object
	Cursor = ThisComponent.getCurrentController().getViewCursor()
	Inserted = Cursor.getText().createTextCursorByRange(Cursor)
	Inserted.setString(Text)
	If Not IsMissing(Rubric) Then
		If Rubric Then Inserted.CharStyleName = "Киноварь"
	End If
	Cursor.gotoRange(Inserted.getEnd(), False)
End Sub

Sub InsertTitlo : InsertAtCursor(ChrW(&H0483)) : End Sub
Sub InsertPokrytie : InsertAtCursor(ChrW(&H0487)) : End Sub
Sub InsertOxia : InsertAtCursor(ChrW(&H0301)) : End Sub
Sub InsertVaria : InsertAtCursor(ChrW(&H0300)) : End Sub
Sub InsertKamora : InsertAtCursor(ChrW(&H0311)) : End Sub
Sub InsertBreathing : InsertAtCursor(ChrW(&H0486)) : End Sub
Sub InsertIso : InsertAtCursor(ChrW(&H0486) & ChrW(&H0301)) : End Sub
Sub InsertApostrof : InsertAtCursor(ChrW(&H0486) & ChrW(&H0300)) : End Sub
Sub InsertDobroTitlo : InsertAtCursor(ChrW(&H2DE3)) : End Sub
Sub InsertGlagolTitlo : InsertAtCursor(ChrW(&H2DE2)) : End Sub
Sub InsertOnTitlo : InsertAtCursor(ChrW(&H2DEA)) : End Sub
Sub InsertRcyTitlo : InsertAtCursor(ChrW(&H2DEC)) : End Sub
Sub InsertSlovoTitlo : InsertAtCursor(ChrW(&H2DED)) : End Sub
Sub InsertHerTitlo : InsertAtCursor(ChrW(&H2DEF)) : End Sub
Sub InsertGreatFeast : InsertAtCursor(ChrW(&HF500), True) : End Sub
Sub InsertVigil : InsertAtCursor(ChrW(&HF501), True) : End Sub
Sub InsertPolyeleos : InsertAtCursor(ChrW(&HF502), True) : End Sub
Sub InsertDoxology : InsertAtCursor(ChrW(&HF503), True) : End Sub
Sub InsertSixStichera : InsertAtCursor(ChrW(&HF504)) : End Sub
Sub InsertOrdinary : InsertAtCursor(ChrW(&HF505)) : End Sub

REM The template's short help: what it is for and its shortcuts.
Sub ShowHelp
	MsgBox HelpText(), 64, "Шаблон Tarvel"
End Sub
