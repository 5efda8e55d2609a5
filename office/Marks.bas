REM The Church-Slavonic marks and the service-rank signs of the Typikon,
REM inserted at the cursor of the document. Each Insert... macro has its
REM keyboard shortcut in Writer (ShowHelp lists them).

Option Explicit

REM Inserts `Text` at the view cursor, replacing a selection; with `Rubric`
REM the inserted text, one sign, gets the character style "Киноварь" (red).
REM The cursor ends after it.
Sub InsertAtCursor(Text As String, Optional Rubric As Boolean)
	Dim Cursor As Object, Inserted As Object
	Cursor = ThisComponent.getCurrentController().getViewCursor()
	Inserted = Cursor.getText().createTextCursorByRange(Cursor)
	Inserted.setString(Text)
	Cursor.gotoRange(Inserted.getEnd(), False)
	If Not IsMissing(Rubric) Then
		If Rubric Then
			RubricStyle(ThisComponent)
			REM The range setString leaves reaches as many characters back as
			REM the text has UTF-16 units, one too many for a sign beyond the
			REM BMP: the sign is taken anew, as the one character it is.
			Inserted.collapseToEnd()
			Inserted.goLeft(1, True)
			Inserted.CharStyleName = "Киноварь"
			REM What is typed next is plain text again, not red.
			Cursor.setPropertyToDefault("CharStyleName")
		End If
	End If
End Sub

REM The red character style "Киноварь" of the template Tarvel.ott, added to
REM a document that was not made from it.
Sub RubricStyle(Document As Object)
	Dim Styles As Object, Style As Object
	Styles = Document.getStyleFamilies().getByName("CharacterStyles")
	If Styles.hasByName("Киноварь") Then Exit Sub
	Style = Document.createInstance("com.sun.star.style.CharacterStyle")
	Styles.insertByName("Киноварь", Style)
	Style.CharColor = RGB(&HC0, 0, 0)
End Sub

Sub InsertTitlo : InsertAtCursor(Chr(&H0483&)) : End Sub
Sub InsertPokrytie : InsertAtCursor(Chr(&H0487&)) : End Sub
Sub InsertOxia : InsertAtCursor(Chr(&H0301&)) : End Sub
Sub InsertVaria : InsertAtCursor(Chr(&H0300&)) : End Sub
Sub InsertKamora : InsertAtCursor(Chr(&H0311&)) : End Sub
Sub InsertBreathing : InsertAtCursor(Chr(&H0486&)) : End Sub
Sub InsertIso : InsertAtCursor(Chr(&H0486&) & Chr(&H0301&)) : End Sub
Sub InsertApostrof : InsertAtCursor(Chr(&H0486&) & Chr(&H0300&)) : End Sub
Sub InsertDobroTitlo : InsertAtCursor(Chr(&H2DE3&)) : End Sub
Sub InsertGlagolTitlo : InsertAtCursor(Chr(&H2DE2&)) : End Sub
Sub InsertOnTitlo : InsertAtCursor(Chr(&H2DEA&)) : End Sub
Sub InsertRcyTitlo : InsertAtCursor(Chr(&H2DEC&)) : End Sub
Sub InsertSlovoTitlo : InsertAtCursor(Chr(&H2DED&)) : End Sub
Sub InsertHerTitlo : InsertAtCursor(Chr(&H2DEF&)) : End Sub
REM The first four signs go in at their Unicode code points, U+1F540 to
REM U+1F543, as UTF-16 surrogate pairs (Chr makes one UTF-16 unit); Tarvel
REM maps its older Private Use code points U+F500 to U+F503 to the same glyphs.
Sub InsertGreatFeast : InsertAtCursor(Chr(&HD83D&) & Chr(&HDD40&), True) : End Sub
Sub InsertVigil : InsertAtCursor(Chr(&HD83D&) & Chr(&HDD41&), True) : End Sub
Sub InsertPolyeleos : InsertAtCursor(Chr(&HD83D&) & Chr(&HDD42&), True) : End Sub
Sub InsertDoxology : InsertAtCursor(Chr(&HD83D&) & Chr(&HDD43&), True) : End Sub
Sub InsertSixStichera : InsertAtCursor(Chr(&HF504&)) : End Sub
Sub InsertOrdinary : InsertAtCursor(Chr(&HF505&)) : End Sub

REM The short help: what the commands are for, and their shortcuts.
Sub ShowHelp
	MsgBox HelpText(), 64, "Церковнославянский набор Tarvel"
End Sub
