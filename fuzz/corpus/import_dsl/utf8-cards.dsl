#NAME	"Малый словарь"
#INDEX_LANGUAGE "Greek"
#CONTENTS_LANGUAGE "Russian"

λόγ(ος)
 [m1]1. [b]слово[/b]; [ex]ὁ ~ τοῦ θεοῦ[/ex]
	[m2]а) [p]филос.[/p] разум {{замечание}}

{to }go
going
  [m1]1. идти
  [m2]а) ехать [c red]быстро[/c]
@ go on
 [trn]продолжать[/trn]
@

ἄνθρωπος
 \[в скобках\] ['] ударение[/'] [s]sound.wav[/s] /ˈan.θro.pos/
