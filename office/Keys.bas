REM The shortcuts under a Cyrillic keyboard layout alone. Writer knows a key
REM by the Latin letter some loaded layout gives it; where no loaded layout
REM gives one (ru or ru(chu) alone), Ctrl+Alt and a key reach Writer as a
REM Cyrillic letter without a key code, and no shortcut answers them. This
REM handler takes such a key press back to the Latin key it was pressed on
REM (LatinKey, made from cyrillic_keys.tsv) and runs that shortcut's command
REM (ShortcutCommand, made from the table of shortcuts). A key press that
REM has a key code is left to Writer's own shortcuts.

Option Explicit

REM A handler of the key presses of one view.
Function NewKeyHandler() As Object
	NewKeyHandler = CreateUnoListener("TarvelKeys_", "com.sun.star.awt.XKeyHandler")
End Function

Function TarvelKeys_keyPressed(Event As Object) As Boolean
	TarvelKeys_keyPressed = False
	If Event.KeyCode <> 0 Then Exit Function
	REM Shift 1, Ctrl 2 (MOD1), Alt 4 (MOD2): the shortcuts are Ctrl+Alt.
	Dim Modifiers As Integer
	Modifiers = Event.Modifiers
	If (Modifiers And 6) <> 6 Then Exit Function
	Dim Key As String, Keys As String, Command As String
	Key = LatinKey(Event.KeyChar)
	If Key = "" Then Exit Function
	Keys = "Ctrl+Alt+"
	If (Modifiers And 1) <> 0 Then Keys = Keys & "Shift+"
	Command = ShortcutCommand(Keys & Key)
	If Command = "" Then Exit Function
	Dim Dispatcher As Object
	Dispatcher = createUnoService("com.sun.star.frame.DispatchHelper")
	Dispatcher.executeDispatch(ThisComponent.getCurrentController().getFrame(), Command, "", 0, Array())
	TarvelKeys_keyPressed = True
End Function

Function TarvelKeys_keyReleased(Event As Object) As Boolean
	TarvelKeys_keyReleased = False
End Function

Sub TarvelKeys_disposing(Event As Object)
End Sub
